// A skinned frame on a real window: its metrics and client size, the
// non-client size calculation, hit-testing, the region and the pixels it paints.
#include "tests/skin/runtime/runtime_fixture.h"

#include <algorithm>

#include "ui/skin/runtime/win_skin_menu.h"

using namespace testskin;

// A fixed window with a 400 by 300 client: its frame takes left, caption, right and bottom widths
// from the skin, and the outer size grows by exactly those widths while the client size stays as
// requested.
TEST_CASE("the frame takes its widths from the border images and keeps the client size")
{
    TRuntimeFixture f;
    HWND w = f.SkinnedWindow();
    TWinSkinForm* frame = f.Frame(w);
    REQUIRE(frame);
    // The fifth metric is the menu-strip height. It is zero here because this window has no menu;
    // the menu test below shows it equals SM_CYMENU when there is one.
    CHECK(frame->Metrics == TFrameMetrics{kL, kC, kR, kB, 0});
    CHECK(frame->BorderKind == bkFixed);
    // There is no maximize box in the caption style, and the pixel test below relies on this when
    // it finds the maximize button in its disabled cell.
    CHECK(frame->CaptionStyle == (csSysMenu | csMinBox));
    CHECK(ClientSize(w).cx == 400);
    CHECK(ClientSize(w).cy == 300);
    // Worked: the outer width is 400 + kL + kR and the outer height 300 + kC + kB, so the skinned
    // borders take nothing from the client.
    CHECK(WindowSize(w).cx == 400 + kL + kR);
    CHECK(WindowSize(w).cy == 300 + kC + kB);
    // The client origin, converted to screen coordinates and measured from the window rectangle,
    // must sit exactly kL to the right of and kC below the window's corner.
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    RECT wr;
    GetWindowRect(w, &wr);
    CHECK(origin.x - wr.left == kL);
    CHECK(origin.y - wr.top == kC);
    // The system draws no caption buttons of its own on a frame we paint.
    CHECK((GetWindowLongPtrW(w, GWL_STYLE) & WS_SYSMENU) == 0);

    // WS_OVERLAPPEDWINDOW includes a thick frame, so the frame kind becomes bkSizeable, and the
    // requested 320 by 200 client is still kept.
    SUBCASE("a sizeable window")
    {
        TWindowSpec shape;
        shape.Style = WS_OVERLAPPEDWINDOW;
        shape.ClientWidth = 320;
        shape.ClientHeight = 200;
        HWND s = f.SkinnedWindow(shape);
        CHECK(f.Frame(s)->BorderKind == bkSizeable);
        CHECK(ClientSize(s).cx == 320);
        CHECK(ClientSize(s).cy == 200);
    }
    // A WS_POPUP window has no border, so the frame kind is bkNone and all metrics are zero. Its
    // client width stays at the default 400 because no border is added around it.
    SUBCASE("a borderless pop-up gets no frame metrics")
    {
        TWindowSpec shape;
        shape.Style = WS_POPUP;
        HWND s = f.SkinnedWindow(shape);
        CHECK(f.Frame(s)->BorderKind == bkNone);
        CHECK(f.Frame(s)->Metrics == TFrameMetrics{});
        CHECK(ClientSize(s).cx == 400);
    }
}

// With wParam TRUE, rgrc[0] holds the proposed window rectangle. The handler shrinks it by the
// border widths, writes the result into rgrc[1] as well and answers WVR_VALIDRECTS. Worked:
// 100,50,600,450 becomes 100+kL, 50+kC, 600-kR, 450-kB.
TEST_CASE("WM_NCCALCSIZE gives the client rectangle inside the skin's borders")
{
    TRuntimeFixture f;
    HWND w = f.SkinnedWindow();
    // The WINDOWPOS matches the proposed rectangle: position 100,50 and size 500 by 400, which
    // puts its right and bottom at 600 and 450.
    WINDOWPOS pos{w, nullptr, 100, 50, 500, 400, 0};
    NCCALCSIZE_PARAMS params{};
    params.rgrc[0] = {100, 50, 600, 450};
    // All three rectangles start equal to the window rectangle, so finding the expected value in
    // rgrc[1] shows the handler wrote it.
    params.rgrc[1] = params.rgrc[0];
    params.rgrc[2] = params.rgrc[0];
    params.lppos = &pos;
    CHECK(SendMessageW(w, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params)) == WVR_VALIDRECTS);
    const RECT expected{100 + kL, 50 + kC, 600 - kR, 450 - kB};
    CHECK(EqualRect(&params.rgrc[0], &expected));
    CHECK(EqualRect(&params.rgrc[1], &expected));

    // With wParam FALSE, lParam points at a single RECT. It is shrunk in place by the same widths,
    // and the message returns 0.
    RECT plain{10, 20, 210, 120};
    CHECK(SendMessageW(w, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&plain)) == 0);
    const RECT inner{10 + kL, 20 + kC, 210 - kR, 120 - kB};
    CHECK(EqualRect(&plain, &inner));
}

// Hit-testing a sizeable window: the caption and client answers come from the frame, while the
// edges and corners come from the sizing borders.
TEST_CASE("hit-testing the skinned frame")
{
    TRuntimeFixture f;
    TWindowSpec shape;
    shape.Style = WS_OVERLAPPEDWINDOW;
    HWND w = f.SkinnedWindow(shape);
    // Coordinates are relative to the window's top-left corner; ScreenPoint turns them into the
    // screen point that WM_NCHITTEST expects in lParam.
    auto hit = [&](int x, int y) { return SendMessageW(w, WM_NCHITTEST, 0, ScreenPoint(w, x, y)); };
    const SIZE size = WindowSize(w);

    CHECK(hit(150, 10) == HTCAPTION);
    CHECK(hit(150, 4) == HTCAPTION);
    // kC + 20 lies 20 pixels below the caption, inside the client area.
    CHECK(hit(150, kC + 20) == HTCLIENT);
    // The top three pixels keep the previous procedure's answer: the sizing edge.
    CHECK(hit(150, 1) == HTTOP);
    // Comparing with DefWindowProcW at the same point shows that the answer at y = 1 is the
    // default handling's own.
    CHECK(hit(150, 1) == DefWindowProcW(w, WM_NCHITTEST, 0, ScreenPoint(w, 150, 1)));
    // The left edge halfway down and the last pixel of the bottom-right corner both land on the
    // sizing borders.
    CHECK(hit(0, size.cy / 2) == HTLEFT);
    CHECK(hit(size.cx - 1, size.cy - 1) == HTBOTTOMRIGHT);

    // WindowLogs keeps the hit-test codes of the WM_NCLBUTTONDOWN messages logged for the window,
    // so the test sees which code the frame passes on.
    SUBCASE("a click on the caption of a maximized window does not drag it")
    {
        TWinSkinForm* frame = f.Frame(w);
        SendMessageW(w, WM_NCLBUTTONDOWN, HTCAPTION, ScreenPoint(w, 150, 10));
        REQUIRE(WindowLogs()[w].NcLButtonDownCodes.size() == 1);
        CHECK(WindowLogs()[w].NcLButtonDownCodes.back() == HTCAPTION);
        // WindowState is set directly on the frame rather than by maximizing the window. After
        // that, the same caption click is logged as HTMENU instead of HTCAPTION.
        frame->WindowState = wsMaximized;
        SendMessageW(w, WM_NCLBUTTONDOWN, HTCAPTION, ScreenPoint(w, 150, 10));
        CHECK(WindowLogs()[w].NcLButtonDownCodes.back() == HTMENU);
        // The field is reset by hand because the window itself was never maximized.
        frame->WindowState = wsNormal;
    }
}

// The menu is set before the window is shown, so the frame finds it when it attaches and reserves
// a strip for it between the caption and the client.
TEST_CASE("a window with a menu shows it in a skinned strip below the caption")
{
    TRuntimeFixture f;
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, 101, L"&Open");
    // The bar has two items: a pop-up "File" at index 0 and a plain command "Help" with id 102 at
    // index 1.
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
    AppendMenuW(bar, MF_STRING, 102, L"&Help");
    HWND w = f.Window();
    SetMenu(w, bar);
    // The client size is taken before the frame attaches. The checks below show that adding the
    // strip leaves it unchanged and makes the window taller instead.
    const SIZE client = ClientSize(w);
    ShowWindow(w, SW_SHOW);
    REQUIRE(f.WaitReady(w));
    Pump();
    TWinSkinForm* frame = f.Frame(w);
    REQUIRE(frame->MenuBar);
    const int m = GetSystemMetrics(SM_CYMENU);
    CHECK(frame->Metrics.MenuBar == m);
    CHECK(ClientSize(w).cx == client.cx);
    CHECK(ClientSize(w).cy == client.cy);
    // Worked: the outer height is the client height + kC + kB + m, where m is the system menu
    // height that the strip takes.
    CHECK(WindowSize(w).cy == client.cy + kC + kB + m);
    // The middle of the strip, kC + m / 2, answers HTMENU, while a point 5 pixels above the strip
    // is still caption.
    CHECK(SendMessageW(w, WM_NCHITTEST, 0, ScreenPoint(w, 150, kC + m / 2)) == HTMENU);
    CHECK(SendMessageW(w, WM_NCHITTEST, 0, ScreenPoint(w, 150, kC - 5)) == HTCAPTION);
    // An item without a pop-up sends its command.
    TMenuBtn* helpItem = nullptr;
    // Scans the strip's middle row pixel by pixel from the left border until ItemAt returns the
    // item with Index 1, the Help command.
    for (int x = kL; x < WindowSize(w).cx && !helpItem; ++x)
        if (auto* item = frame->MenuBar->ItemAt({x, kC + m / 2}); item && item->Index == 1)
            helpItem = item;
    REQUIRE(helpItem);
    // The click lands 2 pixels inside the item's left edge. The command arrives through the
    // message loop, so the test pumps until id 102 shows up in the window's log.
    SendMessageW(w, WM_NCLBUTTONDOWN, HTMENU, ScreenPoint(w, helpItem->BoundsRect.Left + 2, kC + m / 2));
    CHECK(PumpUntil([&] {
        const auto& commands = WindowLogs()[w].Commands;
        return std::find(commands.begin(), commands.end(), 102u) != commands.end();
    }));
}

// Worked from the corner checks: the top-left magenta corner cuts three pixels of row 0 and one of
// row 1. The top-right corner cuts size.cx - 1 and size.cx - 3 but keeps size.cx - 4, and both
// bottom corners stay in the region.
TEST_CASE("the region cuts the skin's magenta corners and keeps the client area")
{
    TRuntimeFixture f;
    HWND w = f.SkinnedWindow();
    const SIZE size = WindowSize(w);
    CHECK_FALSE(InRegion(w, 0, 0));
    CHECK_FALSE(InRegion(w, 2, 0));
    CHECK_FALSE(InRegion(w, 0, 1));
    CHECK(InRegion(w, 3, 0));
    CHECK(InRegion(w, 1, 1));
    CHECK_FALSE(InRegion(w, size.cx - 1, 0));
    CHECK_FALSE(InRegion(w, size.cx - 3, 0));
    CHECK(InRegion(w, size.cx - 4, 0));
    CHECK(InRegion(w, 0, size.cy - 1));
    CHECK(InRegion(w, size.cx - 1, size.cy - 1));
    // Samples the client area on a 37 by 29 grid; every sample must stay inside the region.
    for (int x = kL; x < size.cx - kR; x += 37)
        for (int y = kC; y < size.cy - kB; y += 29)
            CHECK(InRegion(w, x, y));

    TWinSkinForm* frame = f.Frame(w);
    // RegionBuilds counts region constructions. The first happens when the frame is set up, so the
    // count is at least one.
    const int builds = frame->RegionBuilds;
    CHECK(builds >= 1);
    SUBCASE("moving keeps the region, resizing rebuilds it at the new edge")
    {
        SetWindowPos(w, nullptr, 80, 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
        // A move alone must not rebuild the region.
        CHECK(frame->RegionBuilds == builds);
        SetWindowPos(w, nullptr, 0, 0, size.cx + 50, size.cy + 20, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
        // Growing by 50 by 20 rebuilds the region exactly once. The cut corner moves to the new
        // top-right pixel at size.cx + 49, while the old corner column is now ordinary border.
        CHECK(frame->RegionBuilds == builds + 1);
        CHECK_FALSE(InRegion(w, size.cx + 49, 0));
        CHECK(InRegion(w, size.cx - 1, 0));
        CHECK(InRegion(w, size.cx + 49, size.cy + 19));
    }
    SUBCASE("without transparent side and top borders the region is the whole window")
    {
        // Switches LeftTrans and RightTrans from 1 to 0 in a copy of the first skin's ini;
        // key.size() + 1 covers the key and its one-digit value.
        std::string ini = FirstIni();
        for (std::string key : {"LeftTrans=", "RightTrans="})
            ini.replace(ini.find(key + "1"), key.size() + 1, key + "0");
        // A second fixture loads the edited ini, and with those keys off neither top corner is
        // cut.
        TRuntimeFixture plain(true, ini);
        HWND p = plain.SkinnedWindow();
        CHECK(InRegion(p, 0, 0));
        CHECK(InRegion(p, WindowSize(p).cx - 1, 0));
    }
}

// Each check reads one screen pixel and compares it with a colour painted into the fixture's skin
// images.
TEST_CASE("pixels: the borders, the caption and the buttons come from the skin's images")
{
    TRuntimeFixture f;
    HWND w = f.SkinnedWindow();
    const SIZE size = WindowSize(w);
    TWinSkinForm* frame = f.Frame(w);
    // The active flag must be set, because the checks below expect the active colours.
    REQUIRE(frame->ActiveFlag);
    CHECK(ScreenPixel(w, 1, 100) == ToColorRef(kLeft));
    CHECK(ScreenPixel(w, size.cx - 2, 100) == ToColorRef(kRight));
    CHECK(ScreenPixel(w, 100, size.cy - 2) == ToColorRef(kBottom));
    // The caption strip, just right of the left border, shows the top image from row 2 down to its
    // last row, kC - 1.
    CHECK(ScreenPixel(w, kL + 2, 2) == ToColorRef(kTop));
    CHECK(ScreenPixel(w, kL + 2, kC - 1) == ToColorRef(kTop));
    // The close button's first cell, its magenta corner left out.
    const int closeX = size.cx - 32;
    CHECK(ScreenPixel(w, closeX + 5, 5 + 5) == ToColorRef(kClose));
    // The button's top-left pixel shows the caption behind it.
    CHECK(ScreenPixel(w, closeX, 5) == ToColorRef(kTop));
    // Maximize shows beside minimize, in its disabled cell: the window has no maximize box.
    CHECK(ScreenPixel(w, size.cx - 58 + 5, 10) == ToColorRef(Cell(kMaximize, 4)));
    CHECK(ScreenPixel(w, size.cx - 84 + 5, 10) == ToColorRef(kMinimize));
    // The client area of a bare window is filled with the skin's face colour.
    CHECK(ScreenPixel(w, kL + 50, kC + 50) == ToColorRef(kFace));

    // A second window at x = 600 takes activation, so the first window's frame clears ActiveFlag
    // and repaints with the inactive colours.
    SUBCASE("an inactive window shows the second cells")
    {
        HWND other = f.SkinnedWindow({.X = 600});
        REQUIRE(GetActiveWindow() == other);
        Pump();
        CHECK_FALSE(frame->ActiveFlag);
        CHECK(ScreenPixel(w, 1, 100) == ToColorRef(kLeftInactive));
        CHECK(ScreenPixel(w, kL + 2, 2) == ToColorRef(kTopInactive));
        CHECK(ScreenPixel(w, 100, size.cy - 2) == ToColorRef(kBottomInactive));
        // An inactive close button shows its fourth cell, as CaptionPaintCell picks for an
        // inactive four-cell button.
        CHECK(ScreenPixel(w, closeX + 5, 10) == ToColorRef(Cell(kClose, 4)));
    }
}

// The text rectangle starts 30 pixels right of the left border. A long title is cut so that it
// stays left of the minimize button, 84 pixels from the right.
TEST_CASE("the caption text: placed by the title object, cut before the caption buttons")
{
    TRuntimeFixture f;
    HWND w = f.SkinnedWindow({.Title = L"Short"});
    TWinSkinForm* frame = f.Frame(w);
    const SIZE size = WindowSize(w);
    const TSkinRect shortText = frame->CaptionTextRect;
    CHECK(shortText.Left == kL + 30);
    CHECK(shortText.Right < size.cx / 2);
    // Searches the text rectangle for at least one pixel in the caption text colour, which shows
    // the text was drawn there.
    bool white = false;
    for (int x = shortText.Left; x < shortText.Right && !white; ++x)
        for (int y = shortText.Top; y < shortText.Bottom && !white; ++y)
            white = ScreenPixel(w, x, y) == ToColorRef(kCaptionText);
    CHECK(white);

    SetWindowTextW(w, std::wstring(200, L'W').c_str());
    Pump();
    const TSkinRect longText = frame->CaptionTextRect;
    // Worked: the cut sits kR + 92 pixels in from the outer right edge, which is left of the
    // minimize button at size.cx - 84.
    CHECK(longText.Right == size.cx - kR - 92);
    CHECK(longText.Right < size.cx - 84);
    // Nothing of the text reaches past the cut.
    for (int x = longText.Right; x < size.cx - 84; ++x)
        for (int y = longText.Top; y < longText.Bottom; ++y)
            REQUIRE(ScreenPixel(w, x, y) == ToColorRef(kTop));
}

namespace {

// Every message goes to DefMDIChildProcW, the default procedure for MDI children.
LRESULT CALLBACK MdiChildProc(HWND window, UINT msg, WPARAM wp, LPARAM lp)
{
    return DefMDIChildProcW(window, msg, wp, lp);
}

} // namespace

// The frame window clips its children. An MDICLIENT filling its client area makes the manager
// record it as the MDI client and the frame as an MDI frame.
TEST_CASE("MDI: the frame finds its client, a child is framed as it is created")
{
    TRuntimeFixture f;
    HWND frameWindow = f.Window({.Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, .ClientWidth = 500,
                                 .ClientHeight = 360});
    // No window menu is given, and child ids start at 100.
    CLIENTCREATESTRUCT ccs{nullptr, 100};
    HWND client = CreateWindowExW(0, L"MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 500, 360,
                                  frameWindow, nullptr, GetModuleHandleW(nullptr), &ccs);
    REQUIRE(client);
    ShowWindow(frameWindow, SW_SHOW);
    REQUIRE(f.WaitReady(frameWindow));
    CHECK(f.Frame(frameWindow)->FormKind == fkMdiFrame);
    CHECK(f.Manager().MdiClient == client);

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = MdiChildProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"QuorlenSkinMdiChild";
    // The class name must match the one given in MDICREATESTRUCTW below.
    RegisterClassExW(&wc);
    MDICREATESTRUCTW mcs{L"QuorlenSkinMdiChild", L"child", GetModuleHandleW(nullptr), 10, 10, 200, 150,
                         WS_OVERLAPPEDWINDOW, 0};
    // WM_MDICREATE returns the new child's handle. Its frame is already attached, as fkMdiChild,
    // before the test waits for it to become ready.
    auto child = reinterpret_cast<HWND>(SendMessageW(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    REQUIRE(child);
    TWinSkinForm* childFrame = f.Frame(child);
    REQUIRE(childFrame);
    CHECK(childFrame->FormKind == fkMdiChild);
    REQUIRE(f.WaitReady(child));
    CHECK(childFrame->BorderKind == bkSizeable);
    CHECK(SendMessageW(child, SKINMSG_QUERY, 0, 0) == 1);
    // Destroying the child through the MDI client and then pumping removes its frame from the
    // manager.
    SendMessageW(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
    Pump();
    CHECK(f.Frame(child) == nullptr);
}

// A title background image lies under the caption text, padded by 4 pixels on the left and 6 on
// the right. Its colour must appear just inside the text rectangle and the caption colour just
// outside it.
TEST_CASE("a title background image lies behind the caption text, padded on both sides")
{
    constexpr TColour kTitle = Rgb(250, 200, 60);
    std::string ini = FirstIni();
    // Inserts three keys right after TextAlignment=0. That key and its value are 15 characters
    // long, so they are replaced by themselves plus the new lines.
    ini.replace(ini.find("TextAlignment=0"), 15, "TextAlignment=0\nTextBack=title.bmp\nTXTBackleft=4\nTXTBackRight=6");
    std::map<std::string, TSkinImage> images = FirstImages();
    images["title.bmp"] = Cells(2, 20, kC, kTitle, true, Rgb(120, 100, 30));
    TRuntimeFixture f(true, ini, images);
    HWND w = f.SkinnedWindow({.Title = L"Title"});
    TWinSkinForm& frame = *f.Frame(w);
    const TSkinRect text = frame.CaptionTextRect;
    CHECK(text.Left == kL + 30);
    // One pixel inside the text rectangle's corners, the title background shows from row 1 down to
    // row kC - 2.
    CHECK(ScreenPixel(w, text.Left + 1, 1) == ToColorRef(kTitle));
    CHECK(ScreenPixel(w, text.Right - 1, kC - 2) == ToColorRef(kTitle));
    CHECK(ScreenPixel(w, text.Left - 1, 1) == ToColorRef(kTop));
    CHECK(ScreenPixel(w, text.Right, 1) == ToColorRef(kTop));
    // The text stays inside the padding.
    for (int y = 0; y < kC; ++y) {
        // Column Left + 2 lies inside the 4-pixel left padding and Right - 4 inside the 6-pixel
        // right one, so no text pixel may appear there in any row.
        CHECK(ScreenPixel(w, text.Left + 2, y) == ToColorRef(kTitle));
        CHECK(ScreenPixel(w, text.Right - 4, y) == ToColorRef(kTitle));
    }
}
