// PNG glyphs on skinned buttons: a glyph button and a tool button of the
// "pngbitbtn" and "pngspeedbutton" kinds blend the picture of their
// "PngImage" over the skinned face, beside the caption; without a valid PNG
// they draw no glyph.
#include <doctest/doctest.h>

#include <cstdlib>

#include "tests/skin/painters/skinned_window.h"
#include "tests/support/png_file.h"
#include "ui/button.h"
#include "ui/png_property.h"
#include "ui/skin/painters/skin_button.h"
#include "ui/speed_button.h"

using namespace skin_colours;

namespace {

// The colour of the glyph's opaque pixels, the same 0, 255, 255 passed to SquareGlyphPng.
constexpr COLORREF kCyan = RGB(0, 255, 255);

// A 16 x 16 cyan square in a clear border of 2, its first opaque pixel half clear.
std::vector<uint8_t> Glyph() { return SquareGlyphPng(16, 2, 0, 255, 255); }

// Places a PNG glyph button at (40, 30) and a tool button at (40, 120), both 120 by 40, and gives
// both the same bytes. It shows the window and then skins it, so each test starts with the
// painters attached.
struct TGlyphWindow : TSkinnedWindow {
    TPngBitBtn* button = nullptr;
    TPngSpeedButton* tool = nullptr;

    explicit TGlyphWindow(const std::vector<uint8_t>& png, const std::wstring& caption = L"Go")
    {
        button = Add<TPngBitBtn>(nullptr, 40, 30, 120, 40, caption);
        button->SetPngImage(png);
        tool = Add<TPngSpeedButton>(nullptr, 40, 120, 120, 40, caption);
        tool->SetPngImage(png);
        Show();
        Skin();
    }
    HWND Handle() { return button->Handle(); }
    // Reads through the button's own window, so x and y are relative to the button.
    COLORREF Button(int x, int y) { return WindowPixel(Handle(), x, y); }
    // The tool button is read from the form's DC with its Left and Top added, so x and y are
    // relative to the tool button, as in Button.
    COLORREF Tool(int x, int y)
    {
        HDC dc = GetDC(form->Handle());
        COLORREF c = GetPixel(dc, tool->Left() + x, tool->Top() + y);
        ReleaseDC(form->Handle(), dc);
        return c;
    }
    // The middle of the caption's red pixels, across the button.
    int CaptionMiddle()
    {
        // Scans columns left to right and stops each column at its first pixel whose red exceeds
        // blue by more than 30. So first and last are the outermost columns holding such a pixel;
        // with none it returns -1. For example, columns 60 to 80 give 70.
        const TWindowShot shot(Handle());
        int first = -1, last = -1;
        for (int x = 0; x < shot.Width(); ++x)
            for (int y = 0; y < shot.Height(); ++y) {
                const COLORREF c = shot.At(x, y);
                if (GetRValue(c) > GetBValue(c) + 30) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
            }
        return first < 0 ? -1 : (first + last) / 2;
    }
};

} // namespace

TEST_CASE("A PNG glyph button blends its glyph over the skinned face, left of the caption")
{
    TGlyphWindow w(Glyph());
    auto* painter = w.PainterOf<TSkinBitButton>(w.button);
    REQUIRE(painter != nullptr);
    CHECK(painter->PngGlyph);
    // Opaque, clear and half-clear pixels of the glyph at (4, 12).
    CHECK(w.Button(10, 20) == kCyan);
    CHECK(w.Button(5, 20) == Ref(ButtonCentre(BC_NORMAL)));
    CHECK(w.Button(6, 14) == RGB(15, 148, 228));
    // The caption is centred in what the glyph leaves: (20 + 120) / 2.
    CHECK(std::abs(w.CaptionMiddle() - 70) <= 2);

    // Disabled: the glyph dimmed over the disabled cell.
    w.button->SetEnabled(false);
    // Settle lets the repaint for the disabled state finish before the pixel is sampled.
    w.Settle();
    const COLORREF dimmed = w.Button(10, 20);
    CHECK(dimmed != kCyan);
    CHECK(dimmed != Ref(ButtonCentre(BC_DISABLED)));
    // A greener pixel than the disabled face, yet not pure cyan, shows that the dimmed glyph still
    // tints the cell.
    CHECK(GetGValue(dimmed) > GetGValue(Ref(ButtonCentre(BC_DISABLED))));
}

TEST_CASE("A PNG tool button without a window draws its glyph the same way")
{
    TGlyphWindow w(Glyph());
    auto* painter = w.PainterOf<TSkinSpeedButton>(w.tool);
    REQUIRE(painter != nullptr);
    CHECK(painter->PngGlyph);
    // Graphic() returning the tool button itself ties the painter to the windowless control.
    CHECK(painter->Graphic() == w.tool);
    CHECK(w.Tool(10, 20) == kCyan);
    CHECK(w.Tool(6, 14) == RGB(15, 148, 228));
}

TEST_CASE("A glyph without a caption stands in the middle")
{
    // With an empty caption, (60, 20) is the middle of the 120-wide button, and column 10, which
    // held the glyph beside a caption, now shows the plain face.
    TGlyphWindow w(Glyph(), L"");
    CHECK(w.Button(60, 20) == kCyan);
    CHECK(w.Button(10, 20) == Ref(ButtonCentre(BC_NORMAL)));
}

TEST_CASE("No PNG, or no valid one: no glyph, the caption centred, the button painted")
{
    // Cut drops the last 20 bytes. Damaged XORs with 0x5A every byte from offset 41 up to 13 bytes
    // before the end, so the first 41 bytes and the last 12 stay as they were.
    std::vector<uint8_t> cut = Glyph();
    cut.resize(cut.size() - 20);
    std::vector<uint8_t> damaged = Glyph();
    for (size_t i = 41; i + 12 < damaged.size(); ++i)
        damaged[i] ^= 0x5A;
    const std::string text = "not a picture at all";
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"not a PNG", std::vector<uint8_t>(text.begin(), text.end())},
        {"cut short", cut},
        {"damaged", damaged},
    };
    // Each case builds a fresh window. The painter must still exist, column 10 must show the
    // normal face on both buttons, and the caption must centre at 60, since no room is taken for a
    // glyph.
    for (const auto& c : cases) {
        CAPTURE(c.name);
        TGlyphWindow w(c.bytes);
        REQUIRE(w.PainterOf<TSkinBitButton>(w.button) != nullptr);
        CHECK(w.Button(10, 20) == Ref(ButtonCentre(BC_NORMAL)));
        CHECK(w.Tool(10, 20) == Ref(ButtonCentre(BC_NORMAL)));
        CHECK(std::abs(w.CaptionMiddle() - 60) <= 2);
    }
}

TEST_CASE("PngImage is published as base64; a text that is not base64 is refused and changes nothing")
{
    TPngBitBtn button(nullptr);
    const std::vector<uint8_t> png = Glyph();
    button.SetPngImage(png);
    // Decoding the published text must give back the exact bytes. A text that is not base64 makes
    // SetPropValue fail and leaves the stored PNG as it was, while an empty text is accepted and
    // clears it.
    auto text = GetPropValue(button, "PngImage");
    REQUIRE(text);
    CHECK(DecodeBase64(*text) == png);
    CHECK_FALSE(SetPropValue(button, "PngImage", L"**not base64**"));
    CHECK(button.PngImage() == png);
    CHECK(SetPropValue(button, "PngImage", L""));
    CHECK(button.PngImage().empty());
    // The same text set on a tool button yields the same bytes, so both kinds read one format.
    TPngSpeedButton tool(nullptr);
    CHECK(SetPropValue(tool, "PngImage", *text));
    CHECK(tool.PngImage() == png);
}
