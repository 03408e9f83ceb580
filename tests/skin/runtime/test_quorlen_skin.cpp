// Quorlen's own skin on a window shaped like the main window: the frame's
// pixels against the skin's images, and the long caption cut clear of the
// caption buttons. Skips when the build has not packed the skin.
#include "tests/skin/runtime/runtime_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Reads the packed skin file whose path the build defines. It returns an empty vector when the
// file cannot be opened, and both tests treat that as the signal to skip.
std::vector<uint8_t> QuorlenPackage()
{
    std::string path = QUORLEN_SKIN_PACKAGE;
    // A path that starts with '/' is a host Unix path, so Z: is put in front for the Windows file
    // API to reach it. The empty check keeps path[0] from reading past an empty string.
    if (!path.empty() && path[0] == '/')
        path = "Z:" + path;  // the Unix path as Wine's drive Z: sees it
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    if (!in)
        return {};
    // istreambuf_iterator copies every raw byte, whitespace included, which the binary package
    // needs.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Opens a form at the main window's client size, centred and shown as an app window, and waits
// until the fixture reports its frame ready. The caller owns the form, which must outlive the
// returned handle.
HWND MainLikeForm(TRuntimeFixture& f, TForm& form)
{
    form.SetClientSize(785, 595);
    form.Position = TPosition::ScreenCenter;
    form.AppWindow = true;
    form.SetCaption(L"Quorlen");
    form.Show();
    SetForegroundWindow(form.Handle());
    REQUIRE(f.WaitReady(form.Handle()));
    // Drains pending messages so the frame has painted before any pixel is read.
    Pump();
    return form.Handle();
}

} // namespace

TEST_CASE("Quorlen's skin: the frame shows the skin's own pixels")
{
    const std::vector<uint8_t> package = QuorlenPackage();
    if (package.empty()) {
        MESSAGE("Quorlen's skin is not packed in this build; skipped");
        return;
    }
    TRuntimeFixture f(package);
    // With an empty skin the images below would be empty, so the pixel loops would compare nothing
    // and still pass.
    REQUIRE_FALSE(f.Data().SkinEmpty);
    TForm form(nullptr);
    HWND w = MainLikeForm(f, form);
    TWinSkinForm& frame = *f.Frame(w);
    const TSkinData& skin = f.Data();
    const TFrameMetrics& m = frame.Metrics;
    const SIZE size = WindowSize(w);
    // A border image holds several cells side by side, so one cell's width is the frame's border.
    // For example, 12 pixels across 3 cells gives a left border 4 wide.
    CHECK(m.Left == skin.BorderLeft.Bitmap.Width() / skin.BorderLeft.Cells());
    CHECK(m.Caption == skin.BorderTop.Bitmap.Height() / skin.BorderTop.Cells());
    // Skinning changes the frame around the client area, not the client area, so the client keeps
    // the requested 785 by 595.
    CHECK(ClientSize(w).cx == 785);
    CHECK(ClientSize(w).cy == 595);
    // The comparisons below read only the images' first cell, and they run only with the frame
    // drawn active.
    REQUIRE(frame.ActiveFlag);

    SUBCASE("the left border's fixed ends are the image's first cell, its magenta cut away")
    {
        const TSkinImage& left = skin.BorderLeft.Bitmap;
        const int top = skin.BorderLeft.TopHeight, bottom = skin.BorderLeft.BottomHeight;
        int compared = 0;
        // x stays below m.Left, which is one cell wide, so every read stays inside the image's
        // first cell.
        for (int x = 0; x < m.Left; ++x) {
            // The top TopHeight rows are a fixed end: they are drawn unstretched at the window's
            // top rows, so image and window rows match one to one.
            for (int y = 0; y < top; ++y) {
                const TColour expected = left.Pixel(x, y);
                // The skin marks cut-away pixels with magenta, so such a pixel must fall outside
                // the window's region rather than be painted.
                if (expected == kClMagenta) {
                    CHECK_FALSE(InRegion(w, x, y));
                } else {
                    CHECK(ScreenPixel(w, x, y) == ToColorRef(expected));
                    // Only opaque pixels are counted, so a top end that is all magenta cannot pass
                    // with nothing compared.
                    ++compared;
                }
            }
            for (int y = 0; y < bottom; ++y) {
                // The last `bottom` image rows map to the last `bottom` window rows. For example,
                // an image 100 high with bottom 10 reads row 90 for y 0 and compares it with
                // window row size.cy - 10.
                const TColour expected = left.Pixel(x, left.Height() - bottom + y);
                if (expected != kClMagenta)
                    CHECK(ScreenPixel(w, x, size.cy - bottom + y) == ToColorRef(expected));
            }
        }
        CHECK(compared > 0);
    }
    SUBCASE("the right border and the bottom")
    {
        const TSkinImage& right = skin.BorderRight.Bitmap;
        // One cell's width, used to anchor the image at the window's right edge.
        const int cellWidth = right.Width() / skin.BorderRight.Cells();
        // Image column x lands at window column size.cx - cellWidth + x. For a window 800 wide and
        // a cell 6 wide, column 0 lands at 794.
        for (int x = 0; x < m.Right; ++x)
            for (int y = 0; y < skin.BorderRight.TopHeight; ++y) {
                const TColour expected = right.Pixel(x, y);
                if (expected == kClMagenta)
                    CHECK_FALSE(InRegion(w, size.cx - cellWidth + x, y));
                else
                    CHECK(ScreenPixel(w, size.cx - cellWidth + x, y) == ToColorRef(expected));
            }
        const TSkinImage& bottom = skin.BorderBottom.Bitmap;
        // The bottom strip is sampled in the single column just inside the left border, against
        // the image's column 0.
        for (int y = 0; y < m.Bottom; ++y)
            CHECK(ScreenPixel(w, m.Left, size.cy - m.Bottom + y) == ToColorRef(bottom.Pixel(0, y)));
    }
    SUBCASE("the caption strip is the top image stretched, and the close button its first cell")
    {
        const TSkinImage& topImage = skin.BorderTop.Bitmap;
        // At x == m.Left the stretched strip begins, so it must show the top image's column 0
        // unscaled.
        for (int y = 0; y < m.Caption; ++y)
            CHECK(ScreenPixel(w, m.Left, y) == ToColorRef(topImage.Pixel(0, y)));
        TWinSysButton* close = nullptr;
        // Action 0 picks the close button. If several match, the loop keeps the last one.
        for (auto& b : frame.Buttons)
            if (b->Def.Action == 0 && b->Visible)
                close = b.get();
        REQUIRE(close);
        const TSkinImage& image = close->Def.Bitmap;
        // The width of the close button's first cell; columns past it belong to other cells.
        const int cw = image.Width() / close->Def.Cells();
        int opaque = 0;
        for (int x = 0; x < cw; ++x)
            for (int y = 0; y < image.Height(); ++y) {
                const TColour expected = image.Pixel(x, y);
                if (expected == kClMagenta)
                    continue;
                ++opaque;
                // Each cell pixel is compared at the same offset from the button's bounds on the
                // screen.
                CHECK(ScreenPixel(w, close->BoundsRect.Left + x, close->BoundsRect.Top + y) == ToColorRef(expected));
            }
        // Guards against a button image that is all magenta, which would leave nothing compared.
        CHECK(opaque > 0);
    }
}

TEST_CASE("Quorlen's skin: a long caption ends before the caption buttons")
{
    const std::vector<uint8_t> package = QuorlenPackage();
    if (package.empty()) {
        MESSAGE("Quorlen's skin is not packed in this build; skipped");
        return;
    }
    TRuntimeFixture f(package);
    TForm form(nullptr);
    HWND w = MainLikeForm(f, form);
    TWinSkinForm& frame = *f.Frame(w);
    // The caption is set after the frame is ready and is far wider than the strip, and Pump lets
    // the frame lay it out again.
    form.SetCaption(std::wstring(90, L'成') + L"语词典的一个很长的标题");
    Pump();
    const SIZE size = WindowSize(w);
    const TSkinRect text = frame.CaptionTextRect;
    // The text's right edge is the window width minus the right border and the title image's fixed
    // right end.
    CHECK(text.Right == size.cx - frame.Metrics.Right - f.Data().Title.RightWidth);
    // This starts at the window's right edge, and each visible button with Align 1 lowers it to
    // that button's left.
    int leftmostButton = size.cx;
    for (auto& b : frame.Buttons)
        if (b->Visible && b->Def.Align == 1)
            leftmostButton = std::min(leftmostButton, b->BoundsRect.Left);
    CHECK(text.Right <= leftmostButton);
    // Between the cut and the buttons lies only the caption strip.
    const TSkinImage& top = f.Data().BorderTop.Bitmap;
    // The width between the side borders, across which the top image is stretched.
    const int strip = size.cx - frame.Metrics.Left - frame.Metrics.Right;
    for (int x = text.Right; x < leftmostButton; ++x) {
        // Maps a window column to an image column in proportion. For example, with a strip of 800,
        // an image 200 wide and x - Left of 400, the source column is 100. int64 keeps the product
        // from overflowing int.
        const int source = static_cast<int>(static_cast<int64_t>(x - frame.Metrics.Left) * top.Width() / strip);
        for (int y = text.Top; y < text.Bottom; ++y)
            REQUIRE(ScreenPixel(w, x, y) == ToColorRef(top.Pixel(source, y)));
    }
}
