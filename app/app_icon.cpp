/*
 * Draws the program icon at a given square size. A character is drawn bold and antialiased, white
 * on black, into one 32-bit DIB. The low byte of each of its pixels is taken as coverage, and
 * ProgramIconPixels turns that coverage into the pixels of a second DIB. The icon is then built
 * from that colour bitmap and an all-zero monochrome mask, with transparency carried by the alpha
 * channel.
 */
#include "app/app_icon.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/program_icon_art.h"
#include "ui/font.h"

namespace {

// Owns one DIB section, which is deleted in the destructor. Copying is deleted so the handle is
// never freed twice. pixels stays null when creation fails.
struct TDib {
    HBITMAP bitmap = nullptr;
    uint32_t* pixels = nullptr;
    TDib(HDC dc, int size)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = size;
        // A negative height stores rows top-down, so pixel (x, y) is pixels[y * size + x].
        info.bmiHeader.biHeight = -size;  // top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        pixels = static_cast<uint32_t*>(bits);
    }
    ~TDib()
    {
        if (bitmap)
            DeleteObject(bitmap);
    }
    TDib(const TDib&) = delete;
    TDib& operator=(const TDib&) = delete;
};

} // namespace

HICON MakeProgramIcon(int size)
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    TDib color(screen, size);
    TDib glyph(screen, size);
    ReleaseDC(nullptr, screen);
    // On failure, only the memory DC needs freeing here; the destructors free whichever bitmap was
    // made.
    if (!color.pixels || !glyph.pixels) {
        DeleteDC(dc);
        return nullptr;
    }

    // The character's coverage, white on black.
    HGDIOBJ oldBitmap = SelectObject(dc, glyph.bitmap);
    // Pixels the glyph does not touch read as zero coverage.
    std::fill(glyph.pixels, glyph.pixels + size * size, 0u);
    std::wstring face = ResolveFaceName(L"\u5B8B\u4F53");
    // A negative height asks for the character height in pixels rather than the cell height.
    HFONT font = CreateFontW(-ProgramIconGlyphHeight(size), 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                             ANTIALIASED_QUALITY, 0, face.c_str());
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    RECT r{0, 0, size, size};
    DrawTextW(dc, L"\u6210", 1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // Pending GDI drawing must reach the bitmap before its pixels are read directly.
    GdiFlush();
    SelectObject(dc, oldFont);
    DeleteObject(font);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);

    std::vector<uint8_t> coverage(static_cast<size_t>(size) * size);
    for (size_t i = 0; i < coverage.size(); ++i)
        coverage[i] = static_cast<uint8_t>(glyph.pixels[i] & 0xFF);
    const std::vector<uint32_t> pixels = ProgramIconPixels(size, coverage);
    std::copy(pixels.begin(), pixels.end(), color.pixels);

    // The alpha channel does the masking; the mask itself is all zeros.
    std::vector<uint8_t> zeros(static_cast<size_t>((size + 15) / 16 * 2 * size), 0);
    HBITMAP mask = CreateBitmap(size, size, 1, 1, zeros.data());
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmMask = mask;
    info.hbmColor = color.bitmap;
    HICON icon = CreateIconIndirect(&info);
    // CreateIconIndirect copies the bitmaps, so the mask is freed here and the colour bitmap by
    // TDib when this returns.
    DeleteObject(mask);
    return icon;
}
