/*
 * Shows a borderless hint pop-up that is created on the first Show and reused afterwards. The
 * object's address is stored in the window's GWLP_USERDATA so that the static Proc can reach
 * Paint. Proc answers the skin query with 1 and never takes activation or the mouse. Show measures
 * the text in the same stock font that Paint draws with, then sizes and shows the window. Hide
 * only hides it, and the destructor unhooks the object before destroying the window.
 */
#include "ui/skin/runtime/skin_hint.h"

#include "ui/control.h"
#include "ui/skin/painters/skinner_gdi.h"
#include "ui/skin/win32/skin_messages.h"

namespace {

constexpr wchar_t kHintClass[] = L"TSkinHintWindow";
// Horizontal inset of the text; the vertical inset in Paint is kPadding / 2, which is 1 in integer
// arithmetic.
constexpr int kPadding = 3;

// Show's measurement and Paint's drawing both select this font, so the window's size fits the
// drawn text.
HFONT HintFont()
{
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

} // namespace

TSkinHintWindow::~TSkinHintWindow()
{
    if (window_) {
        // Clearing the back-pointer first means a WM_PAINT that arrives during destruction finds
        // null and skips Paint on a dying object.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

LRESULT CALLBACK TSkinHintWindow::Proc(HWND window, UINT msg, WPARAM wp, LPARAM lp)
{
    try {
        // Null until Show stores it after creation, so messages sent during CreateWindowExW run
        // without an object.
        auto* hint = reinterpret_cast<TSkinHintWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        switch (msg) {
        case SKINMSG_QUERY:
            return 1;
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_NCHITTEST:
            return HTTRANSPARENT;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(window, &ps);
            if (hint)
                hint->Paint(dc);
            EndPaint(window, &ps);
            return 0;
        }
        }
    } catch (...) {
        // No exception may unwind into the system's message dispatch; once it is handled, the
        // message falls through to DefWindowProcW.
        HandleCallbackException();
    }
    return DefWindowProcW(window, msg, wp, lp);
}

void TSkinHintWindow::Paint(HDC dc)
{
    RECT r;
    GetClientRect(window_, &r);
    FillRect(dc, &r, GetSysColorBrush(COLOR_INFOBK));
    FrameRect(dc, &r, GetSysColorBrush(COLOR_INFOTEXT));
    HGDIOBJ old = SelectObject(dc, HintFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    InflateRect(&r, -kPadding, -kPadding / 2);
    DrawTextW(dc, text_.c_str(), -1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(dc, old);
}

void TSkinHintWindow::Show(const std::wstring& text, POINT at)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!window_) {
        EnsureWindowClass(kHintClass, Proc, CS_SAVEBITS);
        window_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kHintClass, L"", WS_POPUP,
                                  0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
        if (!window_)
            return;
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    text_ = text;
    HDC dc = GetDC(window_);
    HGDIOBJ old = SelectObject(dc, HintFont());
    RECT r{0, 0, 0, 0};
    // DT_CALCRECT draws nothing: from a zero rectangle it sets right and bottom to the text's
    // size, e.g. 60x13 gives a 66x16 window.
    DrawTextW(dc, text_.c_str(), -1, &r, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(window_, dc);
    SetWindowPos(window_, HWND_TOPMOST, at.x, at.y, r.right + 2 * kPadding, r.bottom + kPadding,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(window_, nullptr, TRUE);
}

void TSkinHintWindow::Hide()
{
    if (window_ && IsWindowVisible(window_))
        ShowWindow(window_, SW_HIDE);
}
