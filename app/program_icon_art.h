#pragma once
// The program's icon as pixels: a cream 成 on a rounded teal tile, the teal of
// the explanation's border. The glyph comes from whatever draws text where the
// icon is made: GDI for the window's icon at run time, the icon maker for the
// icon the build puts into quorlen.exe.
#include <cstdint>
#include <vector>

// glyph: size * size coverage values (0 to 255) of the character, top row
// first. Returns size * size pixels 0xAARRGGBB, alpha not premultiplied.
std::vector<uint32_t> ProgramIconPixels(int size, const std::vector<uint8_t>& glyph);

// The character's height in pixels at an icon size, as the font is asked for it.
inline int ProgramIconGlyphHeight(int size) { return size * 13 / 16; }
