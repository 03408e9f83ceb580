// Caption buttons on a real frame: which show, where, how they look in each
// state, what a click on them does, the icon's clicks and the hints.
#include "tests/skin/runtime/runtime_fixture.h"

#include <algorithm>

#include "ui/skin/runtime/skin_hint.h"

using namespace testskin;

namespace {

// Returns the first match in frame.Buttons order, or null. With visibleOnly false, hidden buttons
// match too.
TWinSysButton* ButtonWithAction(TWinSkinForm& frame, int action, bool visibleOnly = true)
{
    for (auto& b : frame.Buttons)
        if (b->Def.Action == action && (!visibleOnly || b->Visible))
            return b.get();
    return nullptr;
}

POINT Centre(const TWinSysButton& b)
{
    // The integer midpoint in window coordinates. The close button at {w-32,5,w-8,23} gives
    // (w-20,14).
    return {(b.BoundsRect.Left + b.BoundsRect.Right) / 2, (b.BoundsRect.Top + b.BoundsRect.Bottom) / 2};
}

bool Has(const std::vector<UINT>& v, UINT x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// The move comes first so the button is hot when it is pressed. The release acts only on a hot
// button, as the "release without the button being hot" subcase shows. All three messages are
// sent, so the frame's handling is done when Click returns.
void Click(HWND w, POINT p)
{
    const LPARAM at = ScreenPoint(w, p.x, p.y);
    SendMessageW(w, WM_NCMOUSEMOVE, HTCAPTION, at);
    SendMessageW(w, WM_NCLBUTTONDOWN, HTCAPTION, at);
    SendMessageW(w, WM_NCLBUTTONUP, HTCAPTION, at);
}

} // namespace

TEST_CASE("layout and visibility of the caption buttons on the main window's kind of frame")
{
    TRuntimeFixture f;
    HWND w = f.SkinnedWindow();
    TWinSkinForm& frame = *f.Frame(w);
    const int width = WindowSize(w).cx;
    // There is one frame button per SysButtons entry of the skin, whether it is shown or not.
    REQUIRE(frame.Buttons.size() == f.Data().SysButtons.size());

    TWinSysButton* close = ButtonWithAction(frame, 0);
    REQUIRE(close);
    // Close is 24×18 and sits 8 pixels from the window's right edge.
    CHECK(close->BoundsRect == TSkinRect{width - 32, 5, width - 8, 23});
    TWinSysButton* minimize = ButtonWithAction(frame, 2);
    REQUIRE(minimize);
    CHECK(minimize->BoundsRect.Left == width - 84);
    CHECK(minimize->Enabled);
    TWinSysButton* icon = ButtonWithAction(frame, 3);
    REQUIRE(icon);
    // The icon takes the small-icon metrics and sits at (8,6).
    CHECK(icon->BoundsRect == TSkinRect{8, 6, 8 + GetSystemMetrics(SM_CXSMICON), 6 + GetSystemMetrics(SM_CYSMICON)});
    // Maximize shows (code 2 and 6) but cannot act without a maximize box; restore and help stay hidden.
    int maximizes = 0;
    for (auto& b : frame.Buttons) {
        if (b->Def.Action == 1 && b->Visible) {
            ++maximizes;
            CHECK_FALSE(b->Enabled);
            CHECK(b->Def.Visibility == 2);
        }
    }
    CHECK(maximizes == 1);
    // Action 4 is the help button. It stays hidden without WS_EX_CONTEXTHELP, as the next test
    // case shows.
    CHECK(ButtonWithAction(frame, 4) == nullptr);
    // The custom button's condition 1500 is the window's to answer; it has not.
    CHECK(ButtonWithAction(frame, 50) == nullptr);

    SUBCASE("a window that answers SKINMSG_BUTTONVISIBLE shows the custom button after the caption text")
    {
        // From now on TestWindowProc returns 1 to SKINMSG_BUTTONVISIBLE. After SKINMSG_REPAINT the
        // frame lays its buttons out again and the custom button is visible.
        WindowLogs()[w].ButtonVisibleAnswer = 1;
        SendMessageW(w, SKINMSG_REPAINT, 0, 0);
        TWinSysButton* custom = ButtonWithAction(frame, 50);
        REQUIRE(custom);
        CHECK(custom->BoundsRect.Left == frame.CaptionTextRect.Right + 4);
        // The pixel 3 inside the button's top-left corner must be the custom button's colour.
        CHECK(ScreenPixel(w, custom->BoundsRect.Left + 3, custom->BoundsRect.Top + 3) == ToColorRef(kCustom));
        Click(w, Centre(*custom));
        Pump();
        // The click reaches the window as SKINMSG_BUTTONCLICK with the action, 50, in wParam.
        REQUIRE(WindowLogs()[w].ButtonClicks.size() == 1);
        CHECK(WindowLogs()[w].ButtonClicks[0] == 50);
    }
}

TEST_CASE("the buttons follow the window's boxes and frame")
{
    TRuntimeFixture f;
    SUBCASE("maximize box: maximize enabled, restore when maximized")
    {
        HWND w = f.SkinnedWindow({.Style = WS_OVERLAPPEDWINDOW});
        TWinSkinForm& frame = *f.Frame(w);
        TWinSysButton* max = ButtonWithAction(frame, 1);
        REQUIRE(max);
        CHECK(max->Enabled);
        CHECK(max->Def.Visibility == 2);
        // The state is set directly and the buttons are laid out again, without really maximizing
        // the window. The state is put back afterwards.
        frame.WindowState = wsMaximized;
        frame.LayoutCaptionButtons();
        max = ButtonWithAction(frame, 1);
        REQUIRE(max);
        CHECK(max->Def.Visibility == 1);
        frame.WindowState = wsNormal;
    }
    SUBCASE("context help without boxes: the help button, no minimize")
    {
        HWND w = f.SkinnedWindow({.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU, .ExStyle = WS_EX_CONTEXTHELP});
        TWinSkinForm& frame = *f.Frame(w);
        CHECK(ButtonWithAction(frame, 4) != nullptr);
        CHECK(ButtonWithAction(frame, 2) == nullptr);
        CHECK(ButtonWithAction(frame, 1) == nullptr);
        Click(w, Centre(*ButtonWithAction(frame, 4)));
        Pump();
        // The help click is recorded as SC_CONTEXTHELP. It is swallowed because system commands do
        // not pass by default.
        CHECK(Has(WindowLogs()[w].SysCommands, SC_CONTEXTHELP));
    }
    SUBCASE("a dialog frame has no icon; no system menu, no close")
    {
        HWND w = f.SkinnedWindow({.Style = WS_POPUP | WS_CAPTION, .ExStyle = WS_EX_DLGMODALFRAME});
        TWinSkinForm& frame = *f.Frame(w);
        // WS_EX_DLGMODALFRAME makes the frame a dialog border, with neither icon nor close button.
        CHECK(frame.BorderKind == bkDialog);
        CHECK(ButtonWithAction(frame, 3) == nullptr);
        CHECK(ButtonWithAction(frame, 0) == nullptr);
    }
}

TEST_CASE("hot, pressed and released: the close button's states and its action")
{
    TRuntimeFixture f;
    HWND w = f.SkinnedWindow();
    TWinSkinForm& frame = *f.Frame(w);
    TWinSysButton* close = ButtonWithAction(frame, 0);
    REQUIRE(close);
    const POINT c = Centre(*close);
    const LPARAM at = ScreenPoint(w, c.x, c.y);

    // A move over a button is answered 0 by the frame, and the close image's cell 3 is painted
    // there while it is hot.
    CHECK(SendMessageW(w, WM_NCMOUSEMOVE, HTCAPTION, at) == 0);
    CHECK(frame.Hot == close);
    CHECK(close->ButtonState == nbHot);
    CHECK(ScreenPixel(w, c.x, c.y) == ToColorRef(Cell(kClose, 3)));

    SendMessageW(w, WM_NCLBUTTONDOWN, HTCAPTION, at);
    CHECK(close->ButtonState == nbPressed);
    CHECK(ScreenPixel(w, c.x, c.y) == ToColorRef(Cell(kClose, 2)));
    // The frame keeps the press, so TestWindowProc never logs WM_NCLBUTTONDOWN and no system move
    // loop starts.
    CHECK(WindowLogs()[w].NcLButtonDownCodes.empty());

    SendMessageW(w, WM_NCLBUTTONUP, HTCAPTION, at);
    CHECK(close->ButtonState == nbHot);
    // SC_CLOSE arrives posted, so it is in the log only after Pump. It is not passed on, so the
    // window stays open.
    Pump();
    CHECK(Has(WindowLogs()[w].SysCommands, SC_CLOSE));

    SUBCASE("leaving the button puts it back to normal")
    {
        // (150,12) is on the caption but away from every button, so nothing is hot.
        SendMessageW(w, WM_NCMOUSEMOVE, HTCAPTION, ScreenPoint(w, 150, 12));
        CHECK(frame.Hot == nullptr);
        CHECK(close->ButtonState == nbNormal);
        CHECK(ScreenPixel(w, c.x, c.y) == ToColorRef(kClose));
    }
    SUBCASE("a release without the button being hot does nothing")
    {
        SendMessageW(w, WM_NCMOUSEMOVE, HTCAPTION, ScreenPoint(w, 150, 12));
        // The log is cleared so that only what the release itself does is checked.
        WindowLogs()[w].SysCommands.clear();
        SendMessageW(w, WM_NCLBUTTONUP, HTCAPTION, at);
        Pump();
        CHECK(WindowLogs()[w].SysCommands.empty());
    }
}

TEST_CASE("minimize, maximize and the disabled cell")
{
    TRuntimeFixture f;
    SUBCASE("minimize posts SC_MINIMIZE and gives the system menu back for the minimized window")
    {
        HWND w = f.SkinnedWindow();
        TWinSkinForm& frame = *f.Frame(w);
        Click(w, Centre(*ButtonWithAction(frame, 2)));
        Pump();
        CHECK(Has(WindowLogs()[w].SysCommands, SC_MINIMIZE));
        CHECK(frame.WindowState == wsMinimized);
        // After the minimize, the window's style has WS_SYSMENU.
        CHECK((GetWindowLongPtrW(w, GWL_STYLE) & WS_SYSMENU) != 0);
    }
    SUBCASE("a disabled maximize does nothing, pressed or not")
    {
        HWND w = f.SkinnedWindow();
        TWinSkinForm& frame = *f.Frame(w);
        TWinSysButton* max = ButtonWithAction(frame, 1);
        REQUIRE(max);
        const POINT c = Centre(*max);
        SendMessageW(w, WM_NCMOUSEMOVE, HTCAPTION, ScreenPoint(w, c.x, c.y));
        // A disabled maximize paints cell 4 even under the cursor, not a hot cell.
        CHECK(ScreenPixel(w, c.x, c.y) == ToColorRef(Cell(kMaximize, 4)));
        Click(w, c);
        Pump();
        CHECK_FALSE(Has(WindowLogs()[w].SysCommands, SC_MAXIMIZE));
    }
    SUBCASE("maximize and restore on a window that has the box")
    {
        HWND w = f.SkinnedWindow({.Style = WS_OVERLAPPEDWINDOW});
        TWinSkinForm& frame = *f.Frame(w);
        Click(w, Centre(*ButtonWithAction(frame, 1)));
        Pump();
        CHECK(Has(WindowLogs()[w].SysCommands, SC_MAXIMIZE));
        CHECK(frame.WindowState == wsMaximized);
        // After the window really maximizes, the repaint lays the buttons out again and the
        // action-1 button shows its restore visibility.
        SendMessageW(w, SKINMSG_REPAINT, 0, 0);
        TWinSysButton* restore = ButtonWithAction(frame, 1);
        REQUIRE(restore);
        CHECK(restore->Def.Visibility == 1);
        Click(w, Centre(*restore));
        Pump();
        CHECK(Has(WindowLogs()[w].SysCommands, SC_RESTORE));
        CHECK(frame.WindowState == wsNormal);
    }
    SUBCASE("a double click on the caption maximizes a window with the box")
    {
        HWND w = f.SkinnedWindow({.Style = WS_OVERLAPPEDWINDOW});
        SendMessageW(w, WM_NCLBUTTONDBLCLK, HTCAPTION, ScreenPoint(w, 150, 12));
        Pump();
        CHECK(Has(WindowLogs()[w].SysCommands, SC_MAXIMIZE));
    }
}

namespace {

// State shared between a test and the timer callback, which runs inside the system menu's modal
// loop while Click is still on the stack.
struct TMenuWatch {
    bool Seen = false;
    bool Skinned = false;
    int Ticks = 0;
};
TMenuWatch g_menuWatch;

// Ticks every 50 ms. It looks for the visible popup menu window by its system class "#32768" and
// asks it SKINMSG_QUERY, where 1 means skinned, then ends the menu. After 40 ticks, about 2
// seconds, it gives up so a menu that never shows cannot keep the timer alive. With a null window,
// SetTimer's id comes back here for KillTimer.
void CALLBACK CloseMenuSoon(HWND, UINT, UINT_PTR id, DWORD)
{
    ++g_menuWatch.Ticks;
    if (HWND menu = FindWindowW(L"#32768", nullptr); menu && IsWindowVisible(menu)) {
        g_menuWatch.Seen = true;
        g_menuWatch.Skinned = SendMessageW(menu, SKINMSG_QUERY, 0, 0) == 1;
        EndMenu();
        KillTimer(nullptr, id);
    } else if (g_menuWatch.Ticks > 40) {
        EndMenu();
        KillTimer(nullptr, id);
    }
}

} // namespace

TEST_CASE("the icon: a click opens the system menu, a double click closes the window")
{
    TRuntimeFixture f;
    HWND w = f.SkinnedWindow();
    TWinSkinForm& frame = *f.Frame(w);
    TWinSysButton* icon = ButtonWithAction(frame, 3);
    REQUIRE(icon);
    const POINT c = Centre(*icon);

    SUBCASE("a single click: the system menu, skinned, closed again by a timer")
    {
        g_menuWatch = {};
        // The timer is set before the click because Click returns only after the menu's loop has
        // ended. That is why Seen can be checked right after Click.
        SetTimer(nullptr, 0, 50, CloseMenuSoon);
        Click(w, c);
        CHECK(g_menuWatch.Seen);
        CHECK(g_menuWatch.Skinned);
        Pump();
        // After the menu is gone, the manager has no popup menus left and MenuKind is back to 0.
        CHECK(f.Manager().PopMenuCount() == 0);
        CHECK(f.Manager().MenuKind == 0);
        CHECK(IsWindow(w));
    }
    SUBCASE("a double click posts SC_CLOSE")
    {
        // A double click on the icon asks for SC_CLOSE. The command is swallowed, so the window
        // lives on.
        SendMessageW(w, WM_NCLBUTTONDBLCLK, HTCAPTION, ScreenPoint(w, c.x, c.y));
        Pump();
        CHECK(Has(WindowLogs()[w].SysCommands, SC_CLOSE));
    }
    SUBCASE("a right click on the caption opens the system menu too")
    {
        g_menuWatch = {};
        SetTimer(nullptr, 0, 50, CloseMenuSoon);
        SendMessageW(w, WM_NCRBUTTONDOWN, HTCAPTION, ScreenPoint(w, 150, 12));
        CHECK(g_menuWatch.Seen);
    }
}

TEST_CASE("the hint names the button the cursor rests on")
{
    TRuntimeFixture f;
    HWND w = f.SkinnedWindow();
    TWinSkinForm& frame = *f.Frame(w);
    TWinSysButton* close = ButtonWithAction(frame, 0);
    REQUIRE(close);
    // HintPause is saved and set to 0 so the hint shows without waiting. It is restored at the
    // end.
    TApplication& app = *Application();
    const int pause = app.HintPause;
    app.HintPause = 0;
    const POINT c = Centre(*close);
    RECT wr;
    GetWindowRect(w, &wr);
    // The real cursor is moved as well as sent the message. The "cursor leaves" subcase shows that
    // moving only the cursor is enough for the frame to notice.
    SetCursorPos(wr.left + c.x, wr.top + c.y);
    SendMessageW(w, WM_NCMOUSEMOVE, HTCAPTION, ScreenPoint(w, c.x, c.y));
    // The hint belongs to the manager's per-skin runtime state for the fixture's data.
    TSkinDataRuntime& runtime = f.Manager().Runtime(f.Data());
    CHECK(PumpUntil([&] { return runtime.Hint && runtime.Hint->Visible(); }));
    REQUIRE(runtime.Hint);
    CHECK(runtime.Hint->Text() == L"Close");
    SUBCASE("the cursor leaves: the button is normal and the hint gone")
    {
        // Only the cursor moves and no message is sent. Pumping is what lets the frame drop the
        // hot button and hide the hint.
        SetCursorPos(wr.left + 150, wr.top + 100);
        CHECK(PumpUntil([&] { return frame.Hot == nullptr; }));
        CHECK_FALSE(runtime.Hint->Visible());
        CHECK(close->ButtonState == nbNormal);
    }
    SUBCASE("without xoCaptionButtonHint no hint shows")
    {
        // The hint already shown and its counters are reset, so a hint seen from here on could
        // only come from a new showing.
        runtime.Hint->Hide();
        runtime.HintShown = false;
        runtime.HintElapsed = 0;
        f.Data().Options.Exclude(TSkinOption::xoCaptionButtonHint);
        // The predicate is never true, so this pumps for the whole 600 before checking.
        PumpUntil([] { return false; }, 600);
        CHECK_FALSE(runtime.Hint->Visible());
    }
    app.HintPause = pause;
}
