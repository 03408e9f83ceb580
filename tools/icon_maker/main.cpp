// icon_maker FONT OUT.ico: the program's icon file, the one quorlen.exe
// carries for Explorer, the Start menu and Programs and Features. The tile is
// the window icon's own (app/program_icon_art); the character is drawn from
// FONT (a TrueType file or collection) the way GDI draws it there: centred in
// its advance and line, emboldened by a pixel.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "app/program_icon_art.h"

namespace {

// Sizes Windows asks for at 100% to 200% and in large views.
constexpr int kSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
constexpr int kCharacter = 0x6210;  // 成

std::vector<uint8_t> Glyph(const stbtt_fontinfo& font, int size)
{
    const float scale = stbtt_ScaleForMappingEmToPixels(&font, static_cast<float>(ProgramIconGlyphHeight(size)));
    int ascent = 0, descent = 0, gap = 0, advance = 0, bearing = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
    stbtt_GetCodepointHMetrics(&font, kCharacter, &advance, &bearing);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&font, kCharacter, scale, scale, &x0, &y0, &x1, &y1);
    const int width = x1 - x0, height = y1 - y0;
    std::vector<uint8_t> drawn(static_cast<size_t>(std::max(width, 1)) * std::max(height, 1));
    stbtt_MakeCodepointBitmap(&font, drawn.data(), width, height, width, scale, scale, kCharacter);

    const int line = static_cast<int>(std::lround((ascent - descent) * scale));
    const int baseline = (size - line) / 2 + static_cast<int>(std::lround(ascent * scale));
    const int left = (size - static_cast<int>(std::lround(advance * scale))) / 2;
    std::vector<uint8_t> glyph(static_cast<size_t>(size) * size);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int gx = left + x0 + x, gy = baseline + y0 + y;
            if (gx < 0 || gy < 0 || gx >= size || gy >= size)
                continue;
            uint8_t& cell = glyph[static_cast<size_t>(gy) * size + gx];
            const uint8_t value = drawn[static_cast<size_t>(y) * width + x];
            cell = std::max(cell, value);
            // bold, as GDI makes it from a regular face: the stroke once more, a pixel on
            if (gx + 1 < size)
                glyph[static_cast<size_t>(gy) * size + gx + 1] = std::max(glyph[static_cast<size_t>(gy) * size + gx + 1], value);
        }
    return glyph;
}

void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// One icon image: a PNG at 256 pixels, below that a 32-bit DIB with an empty
// mask (the alpha channel masks), as every Windows version reads them.
std::vector<uint8_t> Image(int size, const std::vector<uint32_t>& pixels)
{
    std::vector<uint8_t> out;
    if (size >= 256) {
        std::vector<uint8_t> rgba;
        for (uint32_t p : pixels)
            rgba.insert(rgba.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)});
        int length = 0;
        unsigned char* png = stbi_write_png_to_mem(rgba.data(), size * 4, size, size, 4, &length);
        out.assign(png, png + length);
        STBIW_FREE(png);
        return out;
    }
    const uint32_t mask_row = static_cast<uint32_t>((size + 31) / 32 * 4);
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(size));
    Put32(out, static_cast<uint32_t>(size * 2));  // colour and mask
    Put16(out, 1);
    Put16(out, 32);
    for (int i = 0; i < 6; ++i)
        Put32(out, 0);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x)
            Put32(out, pixels[static_cast<size_t>(y) * size + x]);
    out.insert(out.end(), mask_row * size, 0);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_maker FONT OUT.ico\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> file{std::istreambuf_iterator<char>(in), {}};
    stbtt_fontinfo font{};
    const int offset = file.empty() ? -1 : stbtt_GetFontOffsetForIndex(file.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&font, file.data(), offset) || !stbtt_FindGlyphIndex(&font, kCharacter)) {
        std::fprintf(stderr, "icon_maker: %s: no font with the character 成\n", argv[1]);
        return 1;
    }

    std::vector<std::vector<uint8_t>> images;
    for (int size : kSizes)
        images.push_back(Image(size, ProgramIconPixels(size, Glyph(font, size))));
    std::vector<uint8_t> ico;
    Put16(ico, 0);
    Put16(ico, 1);  // icon
    Put16(ico, static_cast<uint32_t>(std::size(kSizes)));
    uint32_t offset_of_image = 6 + 16 * static_cast<uint32_t>(std::size(kSizes));
    for (size_t i = 0; i < images.size(); ++i) {
        const int size = kSizes[i];
        ico.push_back(uint8_t(size >= 256 ? 0 : size));
        ico.push_back(uint8_t(size >= 256 ? 0 : size));
        ico.push_back(0);
        ico.push_back(0);
        Put16(ico, 1);
        Put16(ico, 32);
        Put32(ico, static_cast<uint32_t>(images[i].size()));
        Put32(ico, offset_of_image);
        offset_of_image += static_cast<uint32_t>(images[i].size());
    }
    for (const auto& image : images)
        ico.insert(ico.end(), image.begin(), image.end());
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(ico.data()), static_cast<std::streamsize>(ico.size()));
    if (!out) {
        std::fprintf(stderr, "icon_maker: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
