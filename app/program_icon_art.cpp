/*
 * Draws the icon's pixels in software. Each pixel gets its alpha from how much of it a rounded
 * square covers. Its colour blends a dark rim toward a vertical teal gradient by how much an inset
 * copy of the square covers it. The glyph's ink then pushes that colour toward cream, masked by
 * the same inner coverage so it never reaches the rim. TileCoverage measures coverage by sampling
 * each pixel on a 4 by 4 grid.
 */
#include "app/program_icon_art.h"

#include <algorithm>
#include <cmath>

namespace {

// How much of the pixel lies inside a square of the given size with rounded
// corners, inset from the icon's edge.
double TileCoverage(int x, int y, double size, double inset, double radius)
{
    // Counts which of 16 sample points fall inside, so the result comes in sixteenths.
    int inside = 0;
    constexpr int kSteps = 4;
    for (int sy = 0; sy < kSteps; ++sy)
        for (int sx = 0; sx < kSteps; ++sx) {
            double px = x + (sx + 0.5) / kSteps - inset;
            double py = y + (sy + 0.5) / kSteps - inset;
            double extent = size - 2 * inset;
            if (px < 0 || py < 0 || px > extent || py > extent)
                continue;
            // dx is how far the point lies beyond the corner circle's centre and is zero along the
            // straight edges; with extent 32 and radius 7, px 2 gives 5 and px 16 gives 0.
            double dx = std::max({radius - px, 0.0, px - (extent - radius)});
            double dy = std::max({radius - py, 0.0, py - (extent - radius)});
            if (dx * dx + dy * dy <= radius * radius)
                ++inside;
        }
    return inside / double(kSteps * kSteps);
}

uint8_t Mix(uint8_t a, uint8_t b, double t)
{
    // b - a is computed as int, so a falling blend works: Mix(0x2A, 0x0E, 0.5) is lround(42 - 14)
    // = 28.
    return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}

} // namespace

std::vector<uint32_t> ProgramIconPixels(int size, const std::vector<uint8_t>& glyph)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
    // At 32 pixels the corner radius is 7.04.
    const double radius = size * 0.22;
    const double rim = size >= 24 ? 1.0 : 0.75;
    for (int y = 0; y < size; ++y) {
        // Runs from 0 on the top row to 1 on the bottom one; a one-pixel icon takes 0 rather than
        // dividing by zero.
        double t = size > 1 ? y / double(size - 1) : 0;
        // Teal, lighter at the top.
        uint8_t tr = Mix(0x2A, 0x0E, t), tg = Mix(0x9D, 0x5E, t), tb = Mix(0x9A, 0x63, t);
        for (int x = 0; x < size; ++x) {
            const size_t at = static_cast<size_t>(y) * size + x;
            double outer = TileCoverage(x, y, size, 0, radius);
            // The radius shrinks with the inset but stays at least 0.5, so small icons keep a
            // rounded inner corner.
            double inner = TileCoverage(x, y, size, rim, std::max(radius - rim, 0.5));
            uint8_t red = Mix(0x08, tr, inner), green = Mix(0x40, tg, inner), blue = Mix(0x44, tb, inner);
            // Pixels past the end of a short glyph vector get no ink.
            double ink = (at < glyph.size() ? glyph[at] : 0) / 255.0 * inner;
            red = Mix(red, 0xFF, ink);
            green = Mix(green, 0xF4, ink);
            blue = Mix(blue, 0xD2, ink);
            // Alpha depends on the outer square alone; the colour channels are stored unscaled by
            // it.
            auto alpha = static_cast<uint32_t>(std::lround(outer * 255));
            pixels[at] = (alpha << 24) | (uint32_t(red) << 16) | (uint32_t(green) << 8) | blue;
        }
    }
    return pixels;
}
