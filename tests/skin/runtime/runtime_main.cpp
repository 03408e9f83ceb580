// The runtime suite's program: the skin runtime and the application object
// start as in the program, then the tests run on this (the UI) thread.
#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include "tests/skin/runtime/runtime_fixture.h"
#include "ui/skin/painters/skinner_gdi.h"

// Function-local static, so the map exists before the first test and outlives every fixture. An
// entry is made when CreateTestWindow succeeds and erased on WM_NCDESTROY. Indexing a handle that
// has no entry with operator[] quietly makes an empty log.
std::map<HWND, TWindowLog>& WindowLogs()
{
    static std::map<HWND, TWindowLog> logs;
    return logs;
}

namespace {

// Holds, per window, whether a WM_SYSCOMMAND goes on to DefWindowProcW after it is logged. A
// handle with no entry reads as false through operator[], so a click on close or minimize is only
// recorded and does not act.
std::map<HWND, bool>& PassSysCommands()
{
    static std::map<HWND, bool> pass;
    return pass;
}

} // namespace

// Messages for windows with no log entry go straight to DefWindowProcW. For logged windows, a case
// that returns 0 stops the message here, and a case that breaks records it and still lets the
// default processing run.
LRESULT CALLBACK TestWindowProc(HWND window, UINT msg, WPARAM wp, LPARAM lp)
{
    auto it = WindowLogs().find(window);
    if (it != WindowLogs().end()) {
        TWindowLog& log = it->second;
        switch (msg) {
        case WM_SYSCOMMAND:
            // The low four bits of a system command's wParam are the system's own. Masking leaves
            // the SC_ value, for example SC_CLOSE, that the tests look for with Has.
            log.SysCommands.push_back(static_cast<UINT>(wp & 0xFFF0));
            if (!PassSysCommands()[window])
                return 0;
            break;
        case SKINMSG_BUTTONCLICK:
            log.ButtonClicks.push_back(wp);
            return 0;
        case SKINMSG_BUTTONVISIBLE:
            // A negative ButtonVisibleAnswer means this procedure gives no answer.
            if (log.ButtonVisibleAnswer >= 0)
                return log.ButtonVisibleAnswer;
            break;
        case SKINMSG_QUERY:
            // A QueryAnswer of zero leaves the query unanswered here, so a window is not taken for
            // an already skinned one.
            if (log.QueryAnswer)
                return log.QueryAnswer;
            break;
        case SKINMSG_NOTIFY:
            // Only notifications with kSkinMagic in lParam are counted. Every SKINMSG_NOTIFY is
            // swallowed either way.
            if (lp == kSkinMagic)
                ++log.Notifies;
            return 0;
        case WM_NCLBUTTONDOWN:
            log.NcLButtonDownCodes.push_back(wp);
            return 0;  // no system move or size loop in a test
        case WM_COMMAND:
            log.Commands.push_back(LOWORD(wp));
            break;
        case WM_CLOSE:
            // Returning 0 keeps the default handler from destroying the window. The fixture
            // destroys its windows itself.
            ++log.Closes;
            return 0;
        case WM_NCDESTROY:
            // WM_NCDESTROY is the last message a window gets, so both maps drop the handle here. A
            // later window that reuses the handle starts with a clean log and the default false.
            WindowLogs().erase(window);
            PassSysCommands().erase(window);
            break;
        }
    }
    return DefWindowProcW(window, msg, wp, lp);
}

HWND TestOwner()
{
    // Runs once, on the first call. It makes a zero-size WS_POPUP window that is never shown and
    // that owns the Owned test windows and the windows that test_decision creates with user32's
    // module handle.
    static HWND owner = [] {
        EnsureWindowClass(L"QuorlenSkinTestOwner", TestWindowProc, CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
        return CreateWindowExW(0, L"QuorlenSkinTestOwner", L"owner", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    }();
    return owner;
}

HWND CreateTestWindow(const TWindowSpec& shape)
{
    EnsureWindowClass(shape.ClassName, TestWindowProc, CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    // The spec gives the client size, so the outer size is derived from the style. If the style
    // added a 4-pixel border on each side and a 20-pixel caption, a 300×200 client would become a
    // 308×228 window.
    RECT r{0, 0, shape.ClientWidth, shape.ClientHeight};
    AdjustWindowRectEx(&r, shape.Style, FALSE, shape.ExStyle);
    // An explicit Parent wins over Owned.
    HWND parent = shape.Parent ? shape.Parent : (shape.Owned ? TestOwner() : nullptr);
    HWND window = CreateWindowExW(shape.ExStyle, shape.ClassName, shape.Title.c_str(), shape.Style, shape.X, shape.Y,
                                  r.right - r.left, r.bottom - r.top, parent, nullptr, GetModuleHandleW(nullptr),
                                  nullptr);
    if (window) {
        // The log is created only after CreateWindowExW returns, so messages sent during creation
        // are not recorded.
        WindowLogs()[window];
        PassSysCommands()[window] = shape.PassSysCommands;
    }
    return window;
}

TRuntimeFixture::TRuntimeFixture(bool active, const std::string& ini, const std::map<std::string, TSkinImage>& images)
{
    Load(active, testskin::Package(ini, images));
}

TRuntimeFixture::TRuntimeFixture(const std::vector<uint8_t>& package) { Load(true, package); }

void TRuntimeFixture::Load(bool active, const std::vector<uint8_t>& package)
{
    // A cursor left over a window by an earlier test would make its buttons hot.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2);
    data_ = std::make_unique<TSkinData>(platform_);
    data_->Reading = true;
    data_->Active = active;
    data_->ReadSkinStream(SkinStreamBytes(package));
    data_->Reading = false;
    data_->Loaded();
}

TRuntimeFixture::~TRuntimeFixture()
{
    // A test may already have destroyed some of its windows, so only the ones still alive are
    // destroyed.
    for (HWND w : windows_)
        if (IsWindow(w))
            DestroyWindow(w);
    // Messages caused by the destruction are handled first, and only then is the manager released
    // and the skin data freed, in that order.
    Pump();
    ReleaseSkinManager();
    data_.reset();
}

TWinSkinManage& TRuntimeFixture::Manager()
{
    TWinSkinManage* manager = WinSkinManager();
    // REQUIRE ends the test case here if there is no manager, so callers can use the reference
    // without checking it.
    REQUIRE(manager != nullptr);
    return *manager;
}

HWND TRuntimeFixture::Window(const TWindowSpec& shape)
{
    HWND window = CreateTestWindow(shape);
    REQUIRE(window != nullptr);
    windows_.push_back(window);
    return window;
}

TWinSkinForm* TRuntimeFixture::Frame(HWND window) { return Manager().FindFrame(window); }

bool TRuntimeFixture::WaitReady(HWND window)
{
    // True once the manager has a frame for the window and that frame has reached fsReady. It is
    // false if PumpUntil gives up first.
    return PumpUntil([&] {
        TWinSkinForm* frame = Frame(window);
        return frame && frame->FrameState == fsReady;
    });
}

HWND TRuntimeFixture::SkinnedWindow(const TWindowSpec& shape)
{
    HWND window = Window(shape);
    // Showing the window and bringing it to the foreground activates it, and activation is what
    // gives it a frame. The Pump after the wait handles what is still queued, so later checks
    // start from a settled state.
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    REQUIRE(WaitReady(window));
    Pump();
    return window;
}

SIZE WindowSize(HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    // The window rectangle includes the caption and borders, so this size matches the coordinates
    // that GetWindowDC and ScreenPoint use.
    return {r.right - r.left, r.bottom - r.top};
}

SIZE ClientSize(HWND window)
{
    RECT r;
    GetClientRect(window, &r);
    // A client rectangle always starts at 0,0, so right and bottom are the width and height.
    return {r.right, r.bottom};
}

COLORREF ScreenPixel(HWND window, int x, int y)
{
    // The window's own surface: what the system shows for it, without waiting
    // for the display to catch up.
    GdiFlush();
    // A window DC, not a client DC, so x and y are window-relative and can land on the caption
    // buttons. GdiFlush first, so GDI drawing this thread has batched is done before the read.
    HDC dc = GetWindowDC(window);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return c;
}

bool InRegion(HWND window, int x, int y)
{
    // An empty region that GetWindowRgn copies the window's region into.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const int kind = GetWindowRgn(window, region);
    // A window with no region (ERROR) counts every point as inside.
    bool inside = true;
    if (kind != ERROR)
        inside = PtInRegion(region, x, y) != FALSE;
    DeleteObject(region);
    return inside;
}

LPARAM ScreenPoint(HWND window, int x, int y)
{
    RECT r;
    GetWindowRect(window, &r);
    // Window-relative to screen coordinates, as non-client mouse messages carry them. For a window
    // at (100,50), the point (10,12) becomes (110,62).
    return MAKELPARAM(r.left + x, r.top + y);
}

// Repacks a skin colour into a COLORREF so it can be compared with what GetPixel returns.
COLORREF ToColorRef(TColour c) { return RGB(RedOf(c), GreenOf(c), BlueOf(c)); }

int main(int argc, char** argv)
{
    // The runtime and the application are ready before doctest runs any case. context.run's result
    // becomes the exit code.
    InitSkinRuntime();
    TApplication application;
    application.Initialize();
    doctest::Context context;
    context.applyCommandLine(argc, argv);
    return context.run();
}
