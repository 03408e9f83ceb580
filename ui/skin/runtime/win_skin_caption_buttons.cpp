// Hit-testing of the skinned frame, its caption buttons and the non-client
// mouse: what a press and a release on the frame do, and the hints the
// buttons show.
#include "ui/skin/runtime/win_skin_form.h"

#include <windowsx.h>

#include "ui/application.h"
#include "ui/skin/data/skin_data.h"
#include "ui/skin/runtime/skin_hint.h"
#include "ui/skin/runtime/win_skin_manage.h"
#include "ui/skin/runtime/win_skin_menu.h"
#include "ui/skin/win32/skin_messages.h"

namespace {

constexpr UINT_PTR kFrameTimerId = 0x3550;
constexpr UINT kFrameTimerInterval = 250;

TSkinImage CellImage(const TSkinImage& image, int cells, int cell, bool stacked = false)
{
    const TSkinRect r = CellRect(image, cells, cell, stacked);
    TSkinImage out(r.Width(), r.Height());
    out.CopyFrom(image, r, 0, 0);
    return out;
}

// Asks the application window for its small icon, then its big one; null without an application
// window.
HICON ApplicationIcon()
{
    TApplication* app = Application();
    if (!app || !app->Handle())
        return nullptr;
    auto icon = reinterpret_cast<HICON>(SendMessageW(app->Handle(), WM_GETICON, ICON_SMALL, 0));
    if (!icon)
        icon = reinterpret_cast<HICON>(SendMessageW(app->Handle(), WM_GETICON, ICON_BIG, 0));
    return icon;
}

// GetMenuState answers (UINT)-1 for an item that is not in the menu, so this is true only while
// SC_CLOSE is still there.
bool SystemMenuHasClose(HMENU menu) { return GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) != static_cast<UINT>(-1); }

} // namespace

// ---- non-client objects ----

void TNCObject::MouseDown(POINT)
{
    // Becoming Hot is what lets the release reach this object: OnNcMouse passes WM_NCLBUTTONUP
    // only to the hot caption button.
    ButtonState = nbPressed;
    Owner.Hot = this;
    Repaint();
}

void TNCObject::MouseUp(POINT)
{
    // The cursor is still over the object after a release, so it goes back to hot rather than
    // normal.
    ButtonState = nbHot;
    Repaint();
}

void TNCObject::MouseMove(POINT)
{
    Owner.Hot = this;
    // Held down, a button stays pressed while the cursor wanders over it.
    const int state = ButtonState == nbPressed && GetKeyState(VK_LBUTTON) < 0 ? nbPressed : nbHot;
    if (state != ButtonState) {
        ButtonState = state;
        Repaint();
    }
}

void TNCObject::MouseLeave()
{
    // Hot is cleared only if it still points here, because SetHot or OnNcMouse may already have
    // moved it to another object.
    ButtonState = nbNormal;
    if (Owner.Hot == this)
        Owner.Hot = nullptr;
    Repaint();
    // A hint never outlives the hover that started it.
    Owner.HideHint();
}

void TWinSysButton::MouseUp(POINT p)
{
    TNCObject::MouseUp(p);
    // MouseUp works in window coordinates, but the action may open the system menu, which needs
    // screen ones, so the window's origin is added back.
    POINT screen = p;
    RECT wr;
    GetWindowRect(Owner.Handle(), &wr);
    screen.x += wr.left;
    screen.y += wr.top;
    Owner.RunButtonAction(*this, screen);
}

void TWinSysButton::Repaint() { Owner.PaintButton(*this); }

void TWinSysButton::DrawTo(TDibCanvas& canvas, int cell)
{
    // Actions 3 and 11 draw the application's icon scaled to the button's bounds instead of an
    // image cell; without an icon, the frame's IconBitmap is drawn.
    if (Def.Action == 3 || Def.Action == 11) {
        if (HICON icon = ApplicationIcon()) {
            const int w = BoundsRect.Width(), h = BoundsRect.Height();
            DrawIconSized(canvas.DC(), BoundsRect.Left, BoundsRect.Top, icon, w, h);
            return;
        }
        canvas.Draw(Owner.IconBitmap, BoundsRect.Left, BoundsRect.Top, true);
        return;
    }
    canvas.Draw(CellImage(Def.Bitmap, Def.Cells(), cell), BoundsRect.Left, BoundsRect.Top, true);
}

// ---- hit-testing and the non-client mouse ----

POINT TWinSkinForm::ToWindow(POINT screen) const
{
    // Turns a client point into window coordinates by adding the frame widths. For example, with
    // Left 4, Caption 22 and MenuBar 0, client (10, 5) becomes (14, 27); a minimized MDI child
    // keeps the client point.
    POINT p = screen;
    ScreenToClient(window_, &p);
    if (!(FormKind == fkMdiChild && WindowState == wsMinimized)) {
        p.x += Metrics.Left;
        p.y += Metrics.Caption + Metrics.MenuBar;
    }
    return p;
}

void TWinSkinForm::OnNcHitTest(TMessage& m)
{
    // The previous procedure answers first. Its result is kept unless it is nowhere, the caption,
    // or one of the system's caption parts.
    Previous(m);
    // The grip answers nothing itself: over it the window is sized by its corner.
    if (SizeGripActive()) {
        RECT grip;
        GetWindowRect(SizeGrip, &grip);
        const POINT screen{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
        if (PtInRect(&grip, screen)) {
            // A right-to-left window keeps its grip in the lower left corner.
            RECT window;
            GetWindowRect(window_, &window);
            // Doubled centres are compared: a grip whose centre lies left of the window's centre
            // is in the lower left corner.
            const bool left = grip.left + grip.right < window.left + window.right;
            m.Result = left ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
            return;
        }
    }
    // The system's own caption parts (its menu bar, its buttons) are not where
    // it thinks they are on a frame we paint; the caption is ours to answer.
    const bool systemPart = m.Result == HTMENU || m.Result == HTSYSMENU || m.Result == HTMINBUTTON ||
                            m.Result == HTMAXBUTTON || m.Result == HTCLOSE || m.Result == HTHELP;
    if (m.Result != HTNOWHERE && m.Result != HTCAPTION && !systemPart)
        return;
    const POINT p = ToWindow({GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)});
    // The top three pixels stay the previous procedure's: the sizing edge.
    if (p.y > 3 || systemPart)
        m.Result = HTCAPTION;
    // The menu-bar band, from Caption up to Caption + MenuBar, answers HTMENU even where the line
    // above said caption.
    if (Metrics.MenuBar > 0 && MenuBar && p.y >= Metrics.Caption && p.y < Metrics.Caption + Metrics.MenuBar)
        m.Result = HTMENU;
}

TFrameFacts TWinSkinForm::Facts() const
{
    TFrameFacts f;
    f.Maximized = WindowState == wsMaximized;
    f.Active = ActiveFlag;
    f.MaxBox = (CaptionStyle & csMaxBox) != 0;
    f.MinBox = (CaptionStyle & csMinBox) != 0;
    f.SysMenu = (CaptionStyle & csSysMenu) != 0;
    f.ContextHelp = (CaptionStyle & csHelp) != 0;
    f.BorderKind = BorderKind;
    f.DialogClass = DialogClass;
    f.MdiChildMaximizedOnMenuBar = FormKind == fkMdiFrame && manager_.MdiMaximized && MenuBar != nullptr;
    return f;
}

bool TWinSkinForm::ButtonVisibleByWindow(int code, int action)
{
    // The window decides the codes the rules leave to it; any positive reply to
    // SKINMSG_BUTTONVISIBLE counts as visible.
    return SendMessageW(window_, SKINMSG_BUTTONVISIBLE, static_cast<WPARAM>(code), action) > 0;
}

bool TWinSkinForm::IsCaptionButtonVisible(size_t index)
{
    if (index >= Buttons.size())
        return false;
    TWinSysButton& b = *Buttons[index];
    const TButtonShow show =
        CaptionButtonShow(b.Def, Facts(), [this](int code, int action) { return ButtonVisibleByWindow(code, action); });
    // Storing Enabled here is a side effect that RunButtonAction depends on, so layout must run
    // before a click is acted on.
    b.Enabled = show.Enabled;
    return show.Visible;
}

void TWinSkinForm::LayoutCaptionButtons()
{
    RECT wr;
    GetWindowRect(window_, &wr);
    const int w = wr.right - wr.left;
    const int personalityLeft = data_ && data_->MenuBar ? data_->MenuBar->LeftWidth : 0;
    for (size_t i = 0; i < Buttons.size(); ++i) {
        TWinSysButton& b = *Buttons[i];
        // A button without an image is never visible, so it is never laid out, hit-tested or
        // painted through this list.
        b.Visible = IsCaptionButtonVisible(i) && !b.Def.Bitmap.Empty();
        if (b.Visible)
            b.BoundsRect = CaptionButtonRect(b.Def, w, Metrics, CaptionTextRect, personalityLeft);
    }
}

TNCObject* TWinSkinForm::TargetAt(POINT p)
{
    // Buttons are tested in list order, so the first one wins where two overlap; buttons with a
    // negative action are skipped. Menu-bar items are tested only after all buttons.
    for (auto& b : Buttons) {
        if (!b->Visible || b->Def.Action < 0)
            continue;
        const TSkinRect& r = b->BoundsRect;
        if (p.x >= r.Left && p.x < r.Right && p.y >= r.Top && p.y < r.Bottom)
            return b.get();
    }
    if (MenuBar)
        return MenuBar->ItemAt(p);
    return nullptr;
}

void TWinSkinForm::SetHot(TNCObject* object)
{
    if (Hot && Hot != object)
        Hot->MouseLeave();
    Hot = object;
}

bool TWinSkinForm::OnNcMouse(TMessage& m)
{
    // True means the message was handled here with a result of 0; false leaves it to the previous
    // procedure.
    const POINT screen{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
    const POINT p = ToWindow(screen);
    TNCObject* target = TargetAt(p);
    switch (m.Msg) {
    case WM_NCMOUSEMOVE:
        // An inactive frame tracks no hover; it returns false before any MouseLeave, so Hot keeps
        // its state until OnTimer, which also stops while the frame is inactive.
        if (!ActiveFlag)
            return false;
        if (target) {
            if (Hot && Hot != target)
                Hot->MouseLeave();
            target->MouseMove(p);
            m.Result = 0;
            return true;
        }
        if (Hot)
            Hot->MouseLeave();
        return false;
    case WM_NCLBUTTONDOWN:
        // Any press hides the hint and resets its count.
        HideHint();
        if (target) {
            if (!ActiveFlag)
                SetForegroundWindow(window_);
            if (Hot && Hot != target)
                Hot->MouseLeave();
            target->MouseDown(p);
            m.Result = 0;
            return true;
        }
        // The system would track its own menu bar here, drawn where ours is not.
        if (m.WParam == HTMENU && GetMenu(window_)) {
            m.Result = 0;
            return true;
        }
        // A maximized window is not dragged by its caption.
        if (WindowState == wsMaximized && m.WParam == HTCAPTION) {
            if (GetMenu(window_)) {
                m.Result = 0;
                return true;
            }
            // The message is passed on as a menu-bar press rather than a caption press, so the
            // caption does not start a drag.
            m.WParam = HTMENU;
        }
        return false;
    case WM_NCLBUTTONUP:
        HideHint();
        if (!target)
            return false;
        // Only the caption button that took the press (and is still hot) acts on the release; any
        // other release over a target is swallowed.
        if (target->IsCaptionButton() && target == Hot)
            target->MouseUp(p);
        m.Result = 0;
        return true;
    case WM_NCLBUTTONDBLCLK:
        if (target && target->IsCaptionButton()) {
            auto* button = static_cast<TWinSysButton*>(target);
            if (button->Def.Action == 3 || button->Def.Action == 11) {
                // The timer stops first, so no hint or hover work runs against a window that is
                // closing.
                SetTimerRunning(false);
                PostMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
            } else {
                // The second press of a quick double click on a button is a press like the first.
                if (Hot && Hot != target)
                    Hot->MouseLeave();
                target->MouseDown(p);
            }
            m.Result = 0;
            return true;
        }
        if (target) {
            target->MouseDown(p);
            m.Result = 0;
            return true;
        }
        // A double click on empty caption restores a maximized or minimized window, and otherwise
        // maximizes only when the maximize box is there.
        if (WindowState == wsMaximized || WindowState == wsMinimized) {
            WindowState = wsNormal;
            PostMessageW(window_, WM_SYSCOMMAND, SC_RESTORE, 0);
            m.Result = 0;
            return true;
        }
        if (CaptionStyle & csMaxBox) {
            MaximizeOrRestore();
            m.Result = 0;
            return true;
        }
        return false;
    case WM_NCRBUTTONDOWN:
        // A right press on the caption opens the system menu, except in an MDI child.
        if (m.WParam == HTCAPTION && FormKind != fkMdiChild) {
            IconClick(screen);
            m.Result = 0;
            return true;
        }
        return false;
    default:
        return false;
    }
}

void TWinSkinForm::RunButtonAction(TWinSysButton& button, POINT screen)
{
    switch (button.Def.Action) {
    case 0: {
        SetTimerRunning(false);
        const DWORD v = manager_.Version ? manager_.Version : GetVersion();
        // The high bit of the GetVersion value or a major version below 5 skips the system-menu
        // test, and Close is always posted.
        const bool skipTest = (v & 0x80000000u) != 0 || LOBYTE(LOWORD(v)) < 5;
        // A program that took Close off the system menu has no close button.
        if (skipTest || !SysMenu || SystemMenuHasClose(SysMenu))
            PostMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    }
    case 1:
    case 22:
        if (button.Enabled)
            MaximizeOrRestore();
        break;
    case 2:
    case 23:
        if (button.Enabled)
            MinimizeOrRestore();
        break;
    case 3:
    case 11:
    case 12:
        // The menu opens one pixel right of and below the release point.
        IconClick({screen.x + 1, screen.y + 1});
        break;
    case 4:
        PostMessageW(window_, WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
        break;
    case 7:
    case 60:
    case 8:
    case 61:
    case 9:
    case 62: {
        // These actions work on the MDI client's active child; for example, 61 sends SC_RESTORE to
        // that child, and nothing happens without an active child.
        if (FormKind != fkMdiFrame || !manager_.MdiClient)
            break;
        auto child = reinterpret_cast<HWND>(SendMessageW(manager_.MdiClient, WM_MDIGETACTIVE, 0, 0));
        if (!child)
            break;
        const int a = button.Def.Action;
        const UINT command = a == 7 || a == 60 ? SC_MINIMIZE : a == 8 || a == 61 ? SC_RESTORE : SC_CLOSE;
        SendMessageW(child, WM_SYSCOMMAND, command, 0);
        break;
    }
    default:
        // Every other action is left to the window, with the action code in wParam.
        PostMessageW(window_, SKINMSG_BUTTONCLICK, static_cast<WPARAM>(button.Def.Action), 0);
        break;
    }
}

void TWinSkinForm::ShowSystemMenu(POINT screen)
{
    HMENU menu = SysMenu ? SysMenu : GetSystemMenu(window_, FALSE);
    if (!menu)
        return;
    SetForegroundWindow(window_);
    // Tracked as an ordinary pop-up, the menu would show the states of its last use.
    UpdateSystemMenuStates(menu, window_);
    // The skin may be removed while the menu is open, and this frame with it.
    const std::shared_ptr<const bool> alive = alive_;
    HWND window = window_;
    const UINT command = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0, window, nullptr));
    if (!IsWindow(window))
        return;
    // The frame is gone but the window lives: the command is still posted, through the local
    // handle.
    if (!*alive) {
        if (command)
            PostMessageW(window, WM_SYSCOMMAND, command, 0);
        return;
    }
    // The system menu never stays owner-drawn, whether the menu said goodbye or not.
    if (MenuPainter)
        MenuPainter->Restore(menu);
    if (command)
        PostMessageW(window_, WM_SYSCOMMAND, command, 0);
}

void TWinSkinForm::IconClick(POINT screen)
{
    const DWORD now = GetTickCount();
    // DWORD subtraction stays right across the tick counter's wrap. A click later than the
    // double-click time opens the menu; a second one within it closes the window, but only if a
    // caption button is hot.
    if (!iconClickRecorded_ || now - lastIconClick_ > GetDoubleClickTime()) {
        lastIconClick_ = now;
        iconClickRecorded_ = true;
        manager_.MenuKind = 2;
        ShowSystemMenu(screen);
        return;
    }
    if (Hot && Hot->IsCaptionButton()) {
        SetTimerRunning(false);
        PostMessageW(window_, WM_CLOSE, 0, 0);
    }
}

void TWinSkinForm::MaximizeOrRestore()
{
    if (WindowState == wsMaximized) {
        WindowState = wsNormal;
        PostMessageW(window_, WM_SYSCOMMAND, SC_RESTORE, 0);
        return;
    }
    // Marking the manager lets the MDI frame's Facts report a maximized child for the
    // caption-button rules.
    if (FormKind == fkMdiChild)
        manager_.MdiMaximized = true;
    WindowState = wsMaximized;
    PostMessageW(window_, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    // Nothing stays hot across the change of state.
    Hot = nullptr;
}

void TWinSkinForm::MinimizeOrRestore()
{
    if (WindowState == wsMinimized) {
        WindowState = wsNormal;
        PostMessageW(window_, WM_SYSCOMMAND, SC_RESTORE, 0);
        return;
    }
    WindowState = wsMinimized;
    // WS_SYSMENU is put back before minimizing, unless the caption style asks to keep the window's
    // style.
    if (!(CaptionStyle & csKeepStyle) && (CaptionStyle & csSysMenu)) {
        const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
        SetWindowLongPtrW(window_, GWL_STYLE, style | WS_SYSMENU);
    }
    PostMessageW(window_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

// ---- the timer and hints ----

void TWinSkinForm::SetTimerRunning(bool on)
{
    // Repeated calls do nothing, and no timer is set on a destroyed window; timerRunning_ records
    // whether SetTimer succeeded.
    if (on == timerRunning_ || !IsWindow(window_))
        return;
    if (on)
        timerRunning_ = SetTimer(window_, kFrameTimerId, kFrameTimerInterval, FrameTimer) != 0;
    else {
        KillTimer(window_, kFrameTimerId);
        timerRunning_ = false;
    }
}

void CALLBACK TWinSkinForm::FrameTimer(HWND window, UINT, UINT_PTR id, DWORD)
{
    if (id != kFrameTimerId)
        return;
    try {
        // The frame is found through its window property, so a window without it ignores the tick.
        if (auto* frame = static_cast<TWinSkinForm*>(GetPropW(window, kFramePropName)))
            frame->OnTimer();
    } catch (...) {
        HandleCallbackException();
    }
}

void TWinSkinForm::OnTimer()
{
    if (!ActiveFlag || !data_)
        return;
    POINT cursor;
    GetCursorPos(&cursor);
    RECT wr;
    GetWindowRect(window_, &wr);
    // The cursor is turned into window coordinates, the same space as BoundsRect.
    const POINT p{cursor.x - wr.left, cursor.y - wr.top};
    if (!Hot)
        return;
    const TSkinRect& r = Hot->BoundsRect;
    // A cursor that left the hot bounds without any non-client message (onto the client area or
    // away) is caught here, within one tick.
    if (p.x < r.Left || p.x >= r.Right || p.y < r.Top || p.y >= r.Bottom) {
        Hot->MouseLeave();
        return;
    }
    if (!Hot->IsCaptionButton() || !data_->Options.Has(TSkinOption::xoCaptionButtonHint))
        return;
    TSkinDataRuntime& runtime = manager_.Runtime(*data_);
    // The count lives in the skin data's shared runtime and only HideHint resets it. With
    // HintPause 500 and HintHidePause 2500, pause is 1000 and hide 3500, so the hint shows at the
    // fourth tick and hides from the fourteenth.
    runtime.HintElapsed += static_cast<int>(kFrameTimerInterval);
    TApplication* app = Application();
    const int pause = 2 * (app ? app->HintPause : 500);
    const int hide = pause + (app ? app->HintHidePause : 2500);
    if (runtime.HintElapsed >= pause && runtime.HintElapsed < hide) {
        if (!runtime.HintShown) {
            // Set even when the text is empty, so one hover asks for the hint only once.
            runtime.HintShown = true;
            const std::string text = CaptionButtonHint(static_cast<TWinSysButton*>(Hot)->Def.Action);
            if (!text.empty()) {
                if (!runtime.Hint)
                    runtime.Hint = std::make_unique<TSkinHintWindow>();
                // The text is widened character by character and placed at the button's left edge,
                // 24 pixels below the cursor.
                runtime.Hint->Show(std::wstring(text.begin(), text.end()), {r.Left + wr.left, cursor.y + 24});
            }
        }
    } else if (runtime.HintElapsed >= hide && runtime.Hint) {
        runtime.Hint->Hide();
    }
}

void TWinSkinForm::HideHint()
{
    // Nothing is touched without skin data or while the manager is in state 4.
    if (!data_ || manager_.ManagerState == 4)
        return;
    TSkinDataRuntime& runtime = manager_.Runtime(*data_);
    if (runtime.Hint)
        runtime.Hint->Hide();
    // The next hover counts its pause from zero.
    runtime.HintElapsed = 0;
    runtime.HintShown = false;
}
