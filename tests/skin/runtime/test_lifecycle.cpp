// Skinning over time: Active switched off and on at run time, a new skin
// loaded from a file, message boxes and pop-up menus that come and go.
#include "tests/skin/runtime/runtime_fixture.h"

#include <cstdlib>
#include <fstream>

#include "tests/support/temp_dir.h"
#include "ui/popup_menu.h"

using namespace testskin;

namespace {

// Sets the client size, shows the form and makes it the foreground window, since the frame is
// attached at activation. The REQUIRE fails the calling test if the frame never becomes ready.
HWND ShowForm(TRuntimeFixture& f, TForm& form, int width = 360, int height = 240)
{
    form.SetClientSize(width, height);
    form.Show();
    SetForegroundWindow(form.Handle());
    REQUIRE(f.WaitReady(form.Handle()));
    Pump();
    return form.Handle();
}

} // namespace

// The frame links back to the form, gives it the skin's face colour and handles the messages the
// form sends through Perform.
TEST_CASE("a widget-set form: its WindowProc and colour are the frame's while skinned")
{
    TRuntimeFixture f;
    TForm form(nullptr);
    HWND w = ShowForm(f, form);
    TWinSkinForm* frame = f.Frame(w);
    REQUIRE(frame);
    CHECK(frame->Form() == &form);
    CHECK(form.Color() == kFace);
    CHECK(ClientSize(w).cx == 360);
    CHECK(ClientSize(w).cy == 240);
    // Perform goes through the frame too.
    CHECK(form.Perform(SKINMSG_QUERY) == 1);
    // SKINMSG_PROBE echoes kSkinMagic when given it in lParam and returns 1 when lParam is 0.
    CHECK(form.Perform(SKINMSG_PROBE, 0, kSkinMagic) == kSkinMagic);
    CHECK(form.Perform(SKINMSG_PROBE, 0, 0) == 1);
    CHECK(ScreenPixel(w, 1, 100) == ToColorRef(kLeft));

    // SKINMSG_PAINTFRAME takes a device context in wParam and kSkinMagic in lParam, paints the
    // frame into that context and returns the magic value.
    SUBCASE("the form paints its frame into a device context it is given")
    {
        const SIZE size = WindowSize(w);
        TDibCanvas canvas(size.cx, size.cy);
        // The canvas is first filled with RGB(1, 2, 3), so any pixel the frame leaves alone keeps
        // that colour.
        canvas.Fill({0, 0, size.cx, size.cy}, RGB(1, 2, 3));
        CHECK(form.Perform(SKINMSG_PAINTFRAME, reinterpret_cast<WPARAM>(canvas.DC()), kSkinMagic) == kSkinMagic);
        CHECK(canvas.Pixel(1, 100) == ToColorRef(kLeft));
        CHECK(canvas.Pixel(size.cx - 2, 100) == ToColorRef(kRight));
        CHECK(canvas.Pixel(100, size.cy - 2) == ToColorRef(kBottom));
        // The client area is the form's to paint.
        CHECK(canvas.Pixel(kL + 20, kC + 20) == RGB(1, 2, 3));
    }
}

// The frame is attached at the first activation but becomes ready only later, and each subcase
// changes the form's state in between.
TEST_CASE("a form shows once its frame is ready, and stays hidden when hidden before that")
{
    TRuntimeFixture f;
    TForm form(nullptr);
    form.SetClientSize(360, 240);
    form.Show();
    SetForegroundWindow(form.Handle());
    HWND w = form.Handle();
    // Attached at the first activation, initialised by a posted message.
    TWinSkinForm* frame = f.Frame(w);
    REQUIRE(frame);
    // Right after activation, the frame exists but is still fsCreated.
    REQUIRE(frame->FrameState == fsCreated);

    SUBCASE("shown: visible, framed and its client painted in the face colour")
    {
        REQUIRE(f.WaitReady(w));
        Pump();
        CHECK(IsWindowVisible(w));
        CHECK(form.Visible());
        CHECK(ScreenPixel(w, 1, 100) == ToColorRef(kLeft));
        CHECK(ScreenPixel(w, kL + 20, kC + 20) == ToColorRef(kFace));
    }
    SUBCASE("hidden before the frame was ready")
    {
        // Hiding before the frame is ready wins: after the frame initialises, the window stays
        // hidden until it is shown again.
        form.Hide();
        REQUIRE(f.WaitReady(w));
        Pump();
        CHECK_FALSE(IsWindowVisible(w));
        form.Show();
        Pump();
        CHECK(IsWindowVisible(w));
        CHECK(ScreenPixel(w, 1, 100) == ToColorRef(kLeft));
    }
    SUBCASE("the skin removed before the frame was ready")
    {
        // Turning the skin off before the frame is ready removes the frame and leaves the shown
        // form visible.
        f.Data().SetActive(false);
        REQUIRE(PumpUntil([&] { return f.Frame(w) == nullptr; }));
        Pump();
        CHECK(IsWindowVisible(w));
    }
}

TEST_CASE("Active off and on at run time detaches and re-attaches the frames, client size kept")
{
    TRuntimeFixture f;
    TForm form(nullptr);
    // The form's colour before skinning, which must come back when skinning stops.
    const TColor designed = form.Color();
    HWND w = ShowForm(f, form);
    const SIZE skinnedOuter = WindowSize(w);
    REQUIRE(f.Frame(w));

    f.Data().SetActive(false);
    // The switch is queued as a command rather than done at once, so the test pumps until the
    // manager's frame list is empty.
    CHECK(f.Manager().CommandPending());
    REQUIRE(PumpUntil([&] { return f.Manager().Frames().empty(); }));
    Pump();
    CHECK_FALSE(f.Manager().Running);
    CHECK(SendMessageW(w, SKINMSG_QUERY, 0, 0) == 0);
    CHECK(ClientSize(w).cx == 360);
    CHECK(ClientSize(w).cy == 240);
    // The outer width changes once the system frame replaces the skin's borders, while the client
    // size holds.
    CHECK(WindowSize(w).cx != skinnedOuter.cx);
    // WS_SYSMENU, which the skinned frame had cleared, is set again.
    CHECK((GetWindowLongPtrW(w, GWL_STYLE) & WS_SYSMENU) != 0);
    CHECK(form.Color() == designed);
    CHECK(InRegion(w, 0, 0));
    // GetWindowRgn returns ERROR when a window has no region, so the skin's region is gone as
    // well.
    HRGN probe = CreateRectRgn(0, 0, 0, 0);
    CHECK(GetWindowRgn(w, probe) == ERROR);
    DeleteObject(probe);
    // No window is framed while skinning is off.
    HWND other = f.Window();
    // A window shown while skinning is off gets no frame.
    ShowWindow(other, SW_SHOW);
    Pump();
    CHECK(f.Frame(other) == nullptr);
    // W is activated before skinning is switched back on, and the test then waits until its frame
    // is fsReady.
    SetForegroundWindow(w);
    Pump();

    f.Data().SetActive(true);
    REQUIRE(PumpUntil([&] {
        TWinSkinForm* frame = f.Frame(w);
        return frame && frame->FrameState == fsReady;
    }));
    Pump();
    CHECK(f.Manager().Running);
    CHECK(ClientSize(w).cx == 360);
    CHECK(ClientSize(w).cy == 240);
    // The outer size matches the one recorded earlier, so the same skin gives the same borders
    // again.
    CHECK(WindowSize(w).cx == skinnedOuter.cx);
    CHECK(WindowSize(w).cy == skinnedOuter.cy);
    CHECK(form.Color() == kFace);
}

// Writes a second skin package to a temporary file and loads it through SetSkinFile on a form
// already skinned by the first.
TEST_CASE("a new skin through SkinFile renews metrics, buttons and colours")
{
    TRuntimeFixture f;
    TForm form(nullptr);
    HWND w = ShowForm(f, form);
    int changed = 0;
    f.Data().OnSkinChanged = [&](TSkinData&) { ++changed; };

    TempDir dir;
    const auto path = dir.path() / "second.skin";
    {
        // Leaving the inner block closes the stream, so the whole file is on disk before
        // SetSkinFile reads it.
        const std::vector<uint8_t> package = Package(SecondIni(), SecondImages());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(package.data()), static_cast<std::streamsize>(package.size()));
    }
    f.Data().SetSkinFile(path.string());
    CHECK_FALSE(f.Data().SkinEmpty);
    // Loading the new skin queues a command, just like switching Active.
    CHECK(f.Manager().CommandPending());
    // The buttons follow at once; the metrics with the command.
    TWinSkinForm* frame = f.Frame(w);
    REQUIRE(frame);
    // The frame has one button for each system button of the new skin.
    CHECK(frame->Buttons.size() == f.Data().SysButtons.size());
    // The metrics change only when the queued command runs, so the test pumps until they match the
    // second skin's widths.
    REQUIRE(PumpUntil([&] { return frame->Metrics == TFrameMetrics{kL2, kC2, kR2, kB2, 0}; }));
    Pump();
    CHECK(changed >= 1);
    CHECK(ClientSize(w).cx == 360);
    CHECK(ClientSize(w).cy == 240);
    CHECK(WindowSize(w).cx == 360 + kL2 + kR2);
    CHECK(form.Color() == kFace2);
    CHECK(ScreenPixel(w, 2, 100) == ToColorRef(kLeft2));
    const int width = WindowSize(w).cx;
    // The second skin's close button is probed 10 pixels inside the point 40 from the right edge
    // and 7 from the top.
    CHECK(ScreenPixel(w, width - 40 + 10, 7 + 10) == ToColorRef(kClose2));
    // The second skin's borders are opaque: no corner is cut.
    CHECK(InRegion(w, 0, 0));
}

namespace {

// Filled by a timer callback, because ShowInformation runs a modal loop and returns only once the
// box is closed.
struct TBoxWatch {
    HWND Box = nullptr;
    bool Framed = false;
    TFrameMetrics Metrics;
    int BorderKind = -1;
    bool Dialog = false;
    int Ticks = 0;
};
// Global because a timer callback receives no pointer to test state.
TBoxWatch g_box;

// Runs every 50 ms while the box is open. It finds the dialog-class window titled Information and
// records its frame once that frame is ready.
void CALLBACK WatchBox(HWND, UINT, UINT_PTR id, DWORD)
{
    ++g_box.Ticks;
    HWND box = FindWindowW(L"#32770", L"Information");
    TWinSkinManage* m = WinSkinManager();
    TWinSkinForm* frame = box && m ? m->FindFrame(box) : nullptr;
    if (frame && frame->FrameState == fsReady) {
        g_box.Box = box;
        g_box.Framed = SendMessageW(box, SKINMSG_QUERY, 0, 0) == 1;
        g_box.Metrics = frame->Metrics;
        g_box.BorderKind = frame->BorderKind;
        g_box.Dialog = frame->DialogClass;
    }
    // Stops after recording, or after 60 ticks (about 3 seconds). It then posts IDOK so the box
    // closes and the test continues even when no frame was seen.
    if ((frame && frame->FrameState == fsReady) || g_box.Ticks > 60) {
        KillTimer(nullptr, id);
        if (box)
            PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
}

} // namespace

TEST_CASE("the program's message box receives a skinned frame")
{
    TRuntimeFixture f;
    TForm form(nullptr);
    ShowForm(f, form);
    g_box = {};
    SetTimer(nullptr, 0, 50, WatchBox);
    ShowInformation(L"A message for the skin test.");
    CHECK(g_box.Box != nullptr);
    CHECK(g_box.Framed);
    CHECK(g_box.Dialog);
    CHECK(g_box.BorderKind == bkDialog);
    CHECK(g_box.Metrics == TFrameMetrics{kL, kC, kR, kB, 0});
    Pump();
    // Once the box is gone, PurgeDeadFrames leaves only the form's frame.
    f.Manager().PurgeDeadFrames();
    CHECK(f.Manager().Frames().size() == 1);
}

namespace {

// Filled by the timer callback while the menu's modal loop keeps Popup from returning.
struct TPopupWatch {
    bool Seen = false;
    bool Skinned = false;
    int Tracked = 0;
    int OwnerDrawn = 0;
    int Ticks = 0;
};
TPopupWatch g_popup;

// Once the pop-up menu window is visible, records whether it is skinned, how many menus the
// manager tracks and how many items are owner-drawn, then ends the menu.
void CALLBACK WatchPopup(HWND, UINT, UINT_PTR id, DWORD)
{
    ++g_popup.Ticks;
    HWND menu = FindWindowW(L"#32768", nullptr);
    if (menu && IsWindowVisible(menu)) {
        g_popup.Seen = true;
        g_popup.Skinned = SendMessageW(menu, SKINMSG_QUERY, 0, 0) == 1;
        if (TWinSkinManage* m = WinSkinManager())
            g_popup.Tracked = static_cast<int>(m->PopMenuCount());
        auto handle = reinterpret_cast<HMENU>(SendMessageW(menu, 0x01E1 /* MN_GETHMENU */, 0, 0));
        // All three items, the separator included, are expected to be owner-drawn.
        for (int i = 0; handle && i < GetMenuItemCount(handle); ++i) {
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_FTYPE;
            if (GetMenuItemInfoW(handle, static_cast<UINT>(i), TRUE, &info) && (info.fType & MFT_OWNERDRAW))
                ++g_popup.OwnerDrawn;
        }
        // EndMenu closes the menu, so Popup returns to the test.
        EndMenu();
        KillTimer(nullptr, id);
    } else if (g_popup.Ticks > 40) {
        EndMenu();
        KillTimer(nullptr, id);
    }
}

} // namespace

TEST_CASE("a form's pop-up menu is skinned while it is open")
{
    TRuntimeFixture f;
    TForm form(nullptr);
    HWND w = ShowForm(f, form);
    auto* menu = form.Make<TPopupMenu>();
    for (const wchar_t* caption : {L"全选", L"-", L"复制"}) {
        auto* item = form.Make<TMenuItem>();
        item->Caption = caption;
        menu->Add(item);
    }
    g_popup = {};
    SetTimer(nullptr, 0, 50, WatchPopup);
    RECT wr;
    GetWindowRect(w, &wr);
    // Opens the menu 60 by 80 pixels inside the window's corner; the call returns once WatchPopup
    // ends the menu.
    menu->Popup(wr.left + 60, wr.top + 80);
    CHECK(g_popup.Seen);
    CHECK(g_popup.Skinned);
    CHECK(g_popup.Tracked == 1);
    CHECK(g_popup.OwnerDrawn == 3);
    Pump();
    // After the menu closes, the manager's menu count, menu kind and tracking flag are back to
    // their idle values.
    CHECK(f.Manager().PopMenuCount() == 0);
    CHECK(f.Manager().MenuKind == 0);
    CHECK_FALSE(f.Manager().MenuTracking);
}

// ReskinWindow queues a command for one window. The test pumps until the command has run and the
// frame is ready again, then checks that the window still has exactly one frame and its client
// size.
TEST_CASE("re-skinning one window by command 7")
{
    TRuntimeFixture f;
    HWND w = f.SkinnedWindow();
    f.Manager().ReskinWindow(w, 10);
    CHECK(f.Manager().CommandPending());
    REQUIRE(PumpUntil([&] {
        TWinSkinForm* frame = f.Frame(w);
        return !f.Manager().CommandPending() && frame && frame->FrameState == fsReady;
    }));
    CHECK(f.Manager().Frames().size() == 1);
    CHECK(ClientSize(w).cx == 400);
    CHECK(ClientSize(w).cy == 300);
}

TEST_CASE("a form placed in the screen's centre stays there under its skinned frame")
{
    TRuntimeFixture f;
    TForm form(nullptr);
    form.Position = TPosition::ScreenCenter;
    HWND w = ShowForm(f, form, 500, 300);
    RECT r;
    GetWindowRect(w, &r);
    // Centred within one pixel, since integer halving of the screen and window sizes can differ by
    // one.
    CHECK(std::abs((r.left + r.right) / 2 - GetSystemMetrics(SM_CXSCREEN) / 2) <= 1);
    CHECK(std::abs((r.top + r.bottom) / 2 - GetSystemMetrics(SM_CYSCREEN) / 2) <= 1);
    CHECK(ClientSize(w).cy == 300);

    // SetBounds puts the corner at 30,40. ShowForm then resizes the client, and the corner stays
    // where it was put.
    SUBCASE("a designed position keeps its corner")
    {
        TForm placed(nullptr);
        placed.SetBounds(30, 40, 10, 10);
        HWND p = ShowForm(f, placed, 200, 100);
        GetWindowRect(p, &r);
        CHECK(r.left == 30);
        CHECK(r.top == 40);
    }
}

// A skin component owned by one form skins only that form, as soon as it loads, while the
// fixture's window stays on the shared skin.
TEST_CASE("a component for its own form only: skins that form at once and stops for it alone")
{
    TRuntimeFixture f;
    HWND other = f.SkinnedWindow();
    // The component is read with its form: Loaded runs before the form shows.
    TForm form(nullptr);
    form.SetClientSize(300, 200);
    // Handle() gives the form a window before Loaded runs, so Loaded has a window to frame.
    form.Handle();
    TWin32SkinPlatform platform;
    auto own = std::make_unique<TSkinData>(platform);
    // Active and the skin stream are set while Reading is on, and Loaded then applies them.
    own->Reading = true;
    own->Active = true;
    own->SkinFormtype = TSkinFormType::sfOnlyThisForm;
    own->ReadSkinStream(SkinStreamBytes(Package(SecondIni(), SecondImages())));
    own->Reading = false;
    // OwnerForm is set before Loaded, because the frame is checked right after it.
    own->OwnerForm = &form;
    own->Loaded();
    CHECK(f.Frame(form.Handle()) != nullptr);
    form.Show();
    REQUIRE(f.WaitReady(form.Handle()));
    CHECK(f.Frame(form.Handle())->SkinData() == own.get());
    CHECK(f.Frame(form.Handle())->Metrics == TFrameMetrics{kL2, kC2, kR2, kB2, 0});
    CHECK(f.Frame(other)->SkinData() == &f.Data());

    // Turning the component off removes only its form's frame. The other window keeps its frame,
    // and the form keeps its 300-pixel client width.
    own->SetActive(false);
    REQUIRE(PumpUntil([&] { return f.Frame(form.Handle()) == nullptr; }));
    CHECK(f.Frame(other) != nullptr);
    CHECK(ClientSize(form.Handle()).cx == 300);

    SUBCASE("the component going away first takes its frame with it")
    {
        own->SetActive(true);
        REQUIRE(PumpUntil([&] { return f.Frame(form.Handle()) != nullptr; }));
        // Destroying the component removes its frame at once, without pumping.
        own.reset();
        CHECK(f.Frame(form.Handle()) == nullptr);
        CHECK(SendMessageW(form.Handle(), SKINMSG_QUERY, 0, 0) == 0);
        CHECK(f.Frame(other) != nullptr);
    }
}

namespace {

// A subclass installed after the frame. It counts WM_COMMAND 4242 and passes every message on to
// the procedure it replaced.
struct TLaterFrameSubclass {
    static inline WNDPROC Previous = nullptr;
    static inline int Seen = 0;
    static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wp, LPARAM lp)
    {
        if (msg == WM_COMMAND && wp == 4242)
            ++Seen;
        return CallWindowProcW(Previous, window, msg, wp, lp);
    }
};

} // namespace

TEST_CASE("a window subclassed after its frame keeps every procedure when skinning goes off and on")
{
    TRuntimeFixture f;
    HWND w = f.SkinnedWindow();
    REQUIRE(f.Frame(w));
    TLaterFrameSubclass::Seen = 0;
    // SetWindowLongPtrW returns the procedure installed before the subclass, which becomes
    // Previous.
    TLaterFrameSubclass::Previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TLaterFrameSubclass::Proc)));

    f.Data().SetActive(false);
    REQUIRE(PumpUntil([&] { return f.Manager().Frames().empty(); }));
    Pump();
    // Detaching leaves the later subclass in place, and the command still reaches the subclass and
    // is logged in WindowLogs.
    CHECK(GetWindowLongPtrW(w, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&TLaterFrameSubclass::Proc));
    CHECK(SendMessageW(w, SKINMSG_QUERY, 0, 0) == 0);
    SendMessageW(w, WM_COMMAND, 4242, 0);
    CHECK(TLaterFrameSubclass::Seen == 1);
    CHECK(WindowLogs()[w].Commands == std::vector<WPARAM>{4242});

    // A window of no form is framed again when it is next activated.
    f.Data().SetActive(true);
    // Activating another window first and then w gives w a fresh activation, which attaches a new
    // frame.
    REQUIRE(PumpUntil([&] { return f.Manager().Running; }));
    HWND other = f.Window();
    ShowWindow(other, SW_SHOW);
    SetForegroundWindow(other);
    Pump();
    SetForegroundWindow(w);
    REQUIRE(PumpUntil([&] {
        TWinSkinForm* frame = f.Frame(w);
        return frame && frame->FrameState == fsReady;
    }));
    // Once framed again, the command still passes through the subclass and reaches the log once
    // more.
    CHECK(SendMessageW(w, SKINMSG_QUERY, 0, 0) == 1);
    SendMessageW(w, WM_COMMAND, 4242, 0);
    CHECK(TLaterFrameSubclass::Seen == 2);
    CHECK(WindowLogs()[w].Commands == std::vector<WPARAM>{4242, 4242});
}
