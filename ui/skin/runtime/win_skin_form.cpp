// A skinned frame's life: subclassing, attaching to a window, the routing of
// its messages, a skin change and detaching.
#include "ui/skin/runtime/win_skin_form.h"

#include "ui/application.h"
#include "ui/control_atom.h"
#include "ui/form.h"
#include "ui/skin/data/skin_data.h"
#include "ui/skin/runtime/win_skin_manage.h"
#include "ui/skin/runtime/win_skin_menu.h"
#include "ui/skin/win32/skin_messages.h"

namespace {

// Command identifiers a program gives its own menu items; they are its own to measure and draw.
bool IsProgramCommand(UINT id) { return id >= 1 && id <= 4095; }

// GWLP_WNDPROC is read through the same W or A variant used to set it; read through the other one,
// the system may hand back a different value, and the comparison with the thunk in Unsubclass
// would fail.
LONG_PTR GetLong(HWND window, int index, bool unicode)
{
    return unicode ? GetWindowLongPtrW(window, index) : GetWindowLongPtrA(window, index);
}

} // namespace

// ---- life ----

TWinSkinForm::TWinSkinForm(TComponent* owner, TWinSkinManage& manager, HWND window, std::string className)
    : TComponent(owner), manager_(manager), window_(window), class_(std::move(className))
{
    // The painter keeps a reference to this frame, so it is made here and is reset in the
    // destructor before the manager is told the frame is gone.
    MenuPainter = std::make_unique<TSkinMenuPainter>(*this);
}

// alive_ is cleared first, so anyone holding an AliveToken, such as a modal menu loop, sees the
// frame as gone before any member is torn down.
TWinSkinForm::~TWinSkinForm()
{
    *alive_ = false;
    SetTimerRunning(false);
    timerRunning_ = false;
    Hot = nullptr;
    // The form may be half destroyed by now: only the window is put right.
    if (subclassed_ && IsWindow(window_)) {
        // Clearing the flag makes Unsubclass leave the form's WindowProc alone, since the form
        // itself may already be partly destroyed.
        windowProcReplaced_ = false;
        Unsubclass();
    }
    Buttons.clear();
    MenuBar.reset();
    MenuPainter.reset();
    ControlSkinners.clear();
    // The manager is told last, after every member that could still reach it has been released.
    manager_.FrameGone(this);
}

// ---- subclassing ----

LRESULT TWinSkinForm::SubclassProc(void* object, UINT msg, WPARAM wp, LPARAM lp)
{
    // Result starts at 0, so a handler that never sets it answers 0 to the system.
    TMessage m{msg, wp, lp, 0};
    // An exception must not cross back into the system's message dispatch, so it is caught here
    // and handed to HandleCallbackException; whatever Result holds by then is returned.
    try {
        static_cast<TWinSkinForm*>(object)->WndProc(m);
    } catch (...) {
        HandleCallbackException();
    }
    return m.Result;
}

// unicode_ is recorded first because the W or A choice made here must also be used by GetLong,
// Unsubclass and Previous for the rest of the frame's life.
void TWinSkinForm::Subclass()
{
    unicode_ = IsWindowUnicode(window_) != FALSE;
    // The property names the frame for whoever asks; messages reach it
    // through the thunk, without a property lookup each.
    SetPropW(window_, kFramePropName, this);
    thunk_ = std::make_unique<TWndProcThunk>(this, &TWinSkinForm::SubclassProc);
    const auto proc = reinterpret_cast<LONG_PTR>(thunk_->Proc());
    // SetWindowLongPtr returns the procedure it replaced; Previous calls it and Unsubclass puts it
    // back.
    previousProc_ = reinterpret_cast<WNDPROC>(unicode_ ? SetWindowLongPtrW(window_, GWLP_WNDPROC, proc)
                                                       : SetWindowLongPtrA(window_, GWLP_WNDPROC, proc));
    subclassed_ = true;
}

// Two hooks are undone: the form's WindowProc and then the window procedure. A second call finds
// subclassed_ false and does nothing more.
void TWinSkinForm::Unsubclass()
{
    if (windowProcReplaced_ && form_) {
        form_->WindowProc = previousWindowProc_;
        windowProcReplaced_ = false;
    }
    if (!subclassed_)
        return;
    subclassed_ = false;
    // A destroyed window has no procedure to restore; subclassed_ is already false, so nothing is
    // retried later.
    if (!IsWindow(window_))
        return;
    const auto current = reinterpret_cast<WNDPROC>(GetLong(window_, GWLP_WNDPROC, unicode_));
    // previousProc_ is written back only while our thunk is still on top; writing it otherwise
    // would drop whoever subclassed the window after us.
    if (thunk_ && current == thunk_->Proc()) {
        const auto previous = reinterpret_cast<LONG_PTR>(previousProc_);
        if (unicode_)
            SetWindowLongPtrW(window_, GWLP_WNDPROC, previous);
        else
            SetWindowLongPtrA(window_, GWLP_WNDPROC, previous);
    } else if (thunk_) {
        // Subclassed after us: our procedure stays in the chain, passing on.
        thunk_->Abandon(window_, previousProc_, unicode_);
    }
    RemovePropW(window_, kFramePropName);
}

// For a form, the form's previous WindowProc continues its own chain, ahead of the window
// procedure; with neither available, DefWindowProcW answers.
void TWinSkinForm::Previous(TMessage& m)
{
    if (form_ && previousWindowProc_) {
        previousWindowProc_(m);
        return;
    }
    if (previousProc_)
        m.Result = unicode_ ? CallWindowProcW(previousProc_, window_, m.Msg, m.WParam, m.LParam)
                            : CallWindowProcA(previousProc_, window_, m.Msg, m.WParam, m.LParam);
    else
        m.Result = DefWindowProcW(window_, m.Msg, m.WParam, m.LParam);
}

// ---- attaching ----

void TWinSkinForm::AttachFrame(TSkinData& data, TCustomForm* form)
{
    form_ = form;
    if (form) {
        if (data.OnBeforeSkinForm)
            data.OnBeforeSkinForm(data, window_, class_);
        if (data.SkinControls.Has(TSkinControlType::xcMenuItem))
            form->SetPublished("AutoScroll", L"False");
    }
    manager_.ManagerState = 1;
    data_ = &data;
    // The frame is skinned only when the skin covers the main menu; otherwise WndProc passes
    // everything but Stage1 straight on.
    skinning_ = data.SkinControls.Has(TSkinControlType::xcMainMenu);

    const auto ex = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE));
    // WS_EX_LEFTSCROLLBAR is the bit read as right-to-left layout.
    RightToLeft = (ex & WS_EX_LEFTSCROLLBAR) != 0;
    OwnerWindow = GetWindow(window_, GW_OWNER);
    ReadBorderStyle();
    ReadWindowState();

    ReadFormKind(data, ex);

    // A version set on the manager overrides GetVersion. The low byte of the low word is the major
    // version and its high byte the minor; bit 31 clear marks the NT family.
    const DWORD version = manager_.Version ? manager_.Version : GetVersion();
    const int major = LOBYTE(LOWORD(version));
    const int minor = HIBYTE(LOWORD(version));
    const bool nt = (version & 0x80000000u) == 0;
    // csKeepStyle is set for an NT window of a major version above 4 with minor 0 and
    // WS_EX_APPWINDOW, and for any window without an owner that is not an MDI child.
    if ((major > 4 && minor == 0 && (ex & WS_EX_APPWINDOW) && nt) || (!OwnerWindow && FormKind != fkMdiChild))
        CaptionStyle |= csKeepStyle;
    if (!nt)
        data.SkinControls.Exclude(TSkinControlType::xcSystemMenu);

    Subclass();
    if (skinning_) {
        Menu = GetMenu(window_);
        // MDI children get no menu bar of their own.
        if (Menu && FormKind != fkMdiChild)
            MenuBar = std::make_unique<TWinSkinMenu>(*this, Menu);
        ComputeFrameMetrics();
    } else {
        // An unskinned frame is ready at once; InitFrame's sizing runs only for skinned frames
        // still in fsCreated.
        FrameState = fsReady;
    }

    if (FormKind == fkMdiChild)
        SetUpMdiChild();

    // Nothing shows until the frame is initialised: what the form painted
    // now would be painted again, skinned, moments later.
    if (form && skinning_ && FormKind != fkMdiChild)
        redrawHold_.emplace(window_, *form);

    // The form's WindowProc is swapped, so messages the form handles itself pass through WndProc
    // first; Previous hands them back to the saved procedure. The colour is saved, so DetachFrame
    // can restore it.
    if (form && skinning_) {
        previousWindowProc_ = form->WindowProc;
        form->WindowProc = [this](TMessage& m) { WndProc(m); };
        windowProcReplaced_ = true;
        savedColor_ = form->Color();
        colorSaved_ = true;
        form->SetColor(data.SkinColours[SC_BUTTONFACE]);
    }
}

void TWinSkinForm::ReadBorderStyle()
{
    Style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
    const auto ex = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE));
    // Every bit is rebuilt from the style, including csKeepStyle; Reframe carries over the bits
    // that must survive.
    CaptionStyle = 0;
    if (Style & WS_SYSMENU)
        CaptionStyle |= csSysMenu;
    if (Style & WS_MINIMIZEBOX)
        CaptionStyle |= csMinBox;
    if (Style & WS_MAXIMIZEBOX)
        CaptionStyle |= csMaxBox;
    if (ex & WS_EX_CONTEXTHELP)
        CaptionStyle |= csHelp;
    // WS_CAPTION is two style bits, and both must be set. For example, WS_CAPTION with
    // WS_THICKFRAME gives bkSizeable, and WS_CAPTION alone gives bkFixed.
    if ((Style & WS_CAPTION) != WS_CAPTION)
        BorderKind = bkNone;
    else if (Style & WS_THICKFRAME)
        BorderKind = bkSizeable;
    else if (Style & DS_MODALFRAME)
        BorderKind = bkDialog;
    else
        BorderKind = bkFixed;
    // The extended dialog frame overrides whatever the plain style chose.
    if (ex & WS_EX_DLGMODALFRAME)
        BorderKind = bkDialog;
    // "#32770" is the system dialog class; both class names are treated as dialogs whatever their
    // style says.
    if (class_ == "#32770" || class_ == "TMessageForm") {
        BorderKind = bkDialog;
        DialogClass = true;
    }
}

void TWinSkinForm::Reframe()
{
    if (!skinning_ || !data_ || data_->SkinEmpty || !IsWindow(window_) || FrameState != fsReady)
        return;
    // The frame took WS_SYSMENU out of the style itself; that is not the program's change.
    const int kept = CaptionStyle & (csSysMenu | csKeepStyle);
    ReadBorderStyle();
    CaptionStyle |= kept;
    ReadWindowState();
    ComputeFrameMetrics();
    RegionSize = {0, 0};
    // SWP_FRAMECHANGED sends WM_NCCALCSIZE, so the new metrics take effect without moving or
    // resizing the window.
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    UpdateWindowRegion();
    PaintFrame(nullptr);
}

// Only a window visible at this moment has redraw switched off; a null window_ makes the
// destructor do nothing.
TWinSkinForm::TRedrawHold::TRedrawHold(HWND window, const TCustomForm& form)
    : window_(IsWindowVisible(window) ? window : nullptr), form_(form)
{
    if (window_)
        SendMessageW(window_, WM_SETREDRAW, FALSE, 0);
}

TWinSkinForm::TRedrawHold::~TRedrawHold()
{
    if (!window_ || !IsWindow(window_))
        return;
    // Turning redraw back on can leave the window visible, so a form that is not meant to be shown
    // is hidden again.
    SendMessageW(window_, WM_SETREDRAW, TRUE, 0);
    if (!form_.Visible())
        ShowWindow(window_, SW_HIDE);
}

void TWinSkinForm::ReadWindowState()
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    // If the placement cannot be read, WindowState keeps its previous value.
    if (!GetWindowPlacement(window_, &placement))
        return;
    switch (placement.showCmd) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        WindowState = wsMinimized;
        break;
    case SW_SHOWMAXIMIZED:
        WindowState = wsMaximized;
        break;
    default:
        WindowState = wsNormal;
        break;
    }
}

void TWinSkinForm::InitFrame()
{
    if (!IsWindow(window_))
        return;
    // initialised_ is recorded before any early effects of the steps below.
    initialised_ = true;
    SysMenu = GetSystemMenu(window_, FALSE);
    DrawIconBitmap();
    RECT wr, cr;
    GetWindowRect(window_, &wr);
    GetClientRect(window_, &cr);
    // While FrameState is still fsCreated, WndProc skips Stage3, so the frame measured here is the
    // system's. For example, an 816x639 window with an 800x600 client gives 16x39; DetachFrame
    // uses it to size the window back.
    NativeNonClient = {(wr.right - wr.left) - cr.right, (wr.bottom - wr.top) - cr.bottom};
    // A hold is taken only when none is held, for example when an earlier InitFrame or DetachFrame
    // already released it.
    if (form_ && skinning_ && FormKind != fkMdiChild && !redrawHold_)
        redrawHold_.emplace(window_, *form_);
    SkinChildControls();
    // The sizing runs once, on the first initialisation; later calls only redo the steps around
    // it.
    if (FrameState == fsCreated && skinning_) {
        ReadWindowState();
        const bool child = (GetWindowLongPtrW(window_, GWL_STYLE) & WS_CHILD) != 0;
        // The client area as the window has it now, under the system's frame:
        // a form that was resized, or re-framed after Active went off and on,
        // keeps what it has rather than its designed size.
        const int clientWidth = cr.right, clientHeight = cr.bottom;
        // The resize below must already see the skinned frame (its WM_NCCALCSIZE).
        if (FormKind == fkMdiChild) {
            mdiStateReported_ = WindowState;
            if (WindowState == wsMaximized)
                RequestMdiRefresh();
            if (WindowState == wsNormal) {
                // fsInitSizing marks the window as being sized by the frame itself while
                // KeepClientSize resizes it.
                FrameState = fsInitSizing;
                KeepClientSize(clientWidth, clientHeight);
                FrameState = fsReady;
                UpdateWindowRegion();
            }
        } else if (!child && BorderKind != bkNone && WindowState != wsMinimized) {
            FrameState = fsInitSizing;
            // A maximized window's size is the system's, so only the frame is recalculated and the
            // client is left as it is.
            if (WindowState == wsMaximized) {
                SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                             SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
                FrameState = fsReady;
            } else {
                KeepClientSize(clientWidth, clientHeight);
                FrameState = fsReady;
                UpdateWindowRegion();
            }
        }
    }
    // Every path ends ready, including a child, borderless or minimized window that was never
    // sized.
    FrameState = fsReady;
    ActiveFlag = GetActiveWindow() == window_;
    SetTimerRunning(true);
    // Releasing the hold turns redraw back on, and may hide the form, before the single full
    // repaint below.
    redrawHold_.reset();
    // What was painted while the frame was sizing itself was left out.
    RedrawWindow(window_, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    // The after-skin callback runs last, on a fully initialised and repainted frame.
    if (data_ && data_->OnAfterSkinForm)
        data_->OnAfterSkinForm(*data_, window_, class_);
}

// ---- routing ----

void TWinSkinForm::WndProc(TMessage& m)
{
    // Stage1 runs for every window, skinned or not.
    if (Stage1(m))
        return;
    if (!skinning_) {
        Previous(m);
        return;
    }
    const bool child = (GetWindowLongPtrW(window_, GWL_STYLE) & WS_CHILD) != 0;
    // A plain child window (WS_CHILD but not an MDI child) skips Stage2.
    if ((FormKind == fkMdiChild || !child) && Stage2(m))
        return;
    // Stage3's non-client handling waits for initialisation. A maximized MDI child, whose caption
    // the system merges into the frame's menu bar, keeps the system's handling.
    if (FrameState != fsCreated && !(FormKind == fkMdiChild && WindowState == wsMaximized) && Stage3(m))
        return;
    Previous(m);
}

bool TWinSkinForm::Stage1(TMessage& m)
{
    switch (m.Msg) {
    case WM_NCPAINT:
        // Before initialisation the system frame is never painted, so nothing flashes before the
        // skinned one replaces it.
        if (FrameState != fsCreated)
            return false;
        m.Result = 0;
        return true;
    case WM_ERASEBKGND:
        Previous(m);
        // Only a window without a form has its client filled here; a result of 1 reports the
        // background as erased.
        if (!form_ && data_ && data_->FaceBrush) {
            RECT r;
            GetClientRect(window_, &r);
            FillRect(reinterpret_cast<HDC>(m.WParam), &r, static_cast<HBRUSH>(data_->FaceBrush->Handle()));
            m.Result = 1;
        }
        return true;
    case WM_NCDESTROY:
        // A maximized child going takes its items out of the frame's menu.
        if (FormKind == fkMdiChild && WindowState == wsMaximized && skinning_)
            RequestMdiRefresh();
        // The frame is released before the message goes on; previousProc_ is still held, so
        // Previous reaches the earlier procedure. fsDestroying stops DetachFrame from restoring
        // size or colour.
        FrameState = fsDestroying;
        ReleaseFrame();
        Previous(m);
        FrameState = fsDead;
        return true;
    case WM_NCACTIVATE:
        if (FrameState != fsCreated || FormKind == fkMdiChild)
            return false;
        // TRUE: answering FALSE to a deactivation would keep the window active.
        m.Result = TRUE;
        return true;
    // Answered with 0 and no default handling in every state, so the system caption is not drawn
    // this way.
    case WM_NCUAHDRAWCAPTION:
        m.Result = 0;
        return true;
    case WM_INITMENUPOPUP: {
        const auto menu = reinterpret_cast<HMENU>(m.WParam);
        // MenuKind is 2 for the window's system menu and 1 for any other pop-up.
        manager_.MenuKind = menu && menu == SysMenu ? 2 : 1;
        lastPopup_ = menu;
        // Previous runs first, so the program can update the items before the painter prepares
        // them.
        Previous(m);
        if (!skinning_ || FrameState != fsReady || !MenuPainter || !data_ || data_->SkinEmpty)
            return true;
        if (manager_.MenuKind == 2) {
            // The program has had its say about the items; what it shows is drawn by the skin.
            if (data_->SkinControls.Has(TSkinControlType::xcSystemMenu))
                MenuPainter->Prepare(menu, true);
        } else if (data_->SkinControls.Has(TSkinControlType::xcMainMenu) ||
                   data_->SkinControls.Has(TSkinControlType::xcMenuItem)) {
            MenuPainter->Prepare(menu);
        }
        return true;
    }
    case WM_UNINITMENUPOPUP:
        if (MenuPainter)
            MenuPainter->Restore(reinterpret_cast<HMENU>(m.WParam));
        // Returning false lets the message continue through the later stages to Previous.
        return false;
    case WM_CTLCOLORBTN:
        Previous(m);
        if (!form_)
            SetBkMode(reinterpret_cast<HDC>(m.WParam), TRANSPARENT);
        return true;
    case WM_CTLCOLORSTATIC:
        Previous(m);
        if (!form_ && data_ && data_->FaceBrush) {
            SetBkMode(reinterpret_cast<HDC>(m.WParam), TRANSPARENT);
            m.Result = reinterpret_cast<LRESULT>(data_->FaceBrush->Handle());
        }
        return true;
    case SKINMSG_INIT:
        InitFrame();
        m.Result = 0;
        return true;
    case SKINMSG_MDIREFRESH:
        RefreshMdi();
        m.Result = 0;
        return true;
    case SKINMSG_REFRAME:
        Reframe();
        m.Result = 0;
        return true;
    case SKINMSG_RESKINCONTROL:
        if (skinning_ && FrameState != fsCreated)
            ReattachControlSkinner(reinterpret_cast<HWND>(m.WParam));
        m.Result = 0;
        return true;
    case SKINMSG_QUERY:
        m.Result = 1;
        // The query is answered with 1 at once; the notification carrying kSkinMagic arrives
        // later, because it is posted.
        PostMessageW(window_, SKINMSG_NOTIFY, 0, kSkinMagic);
        return true;
    default:
        return false;
    }
}

bool TWinSkinForm::Stage2(TMessage& m)
{
    switch (m.Msg) {
    case WM_SIZE:
        // Stage2 takes WM_SIZE even before initialisation, which Stage3 would not.
        OnSize(m);
        return true;
    case WM_ACTIVATE:
        // WM_ACTIVATE is only tracked here; returning false passes it on.
        ActiveFlag = LOWORD(m.WParam) != WA_INACTIVE;
        return false;
    case WM_NCACTIVATE:
        ActiveFlag = m.WParam != 0;
        return false;
    case WM_GETMINMAXINFO:
        Previous(m);
        // The state is read after the default handling has run.
        ReadWindowState();
        return true;
    case WM_WINDOWPOSCHANGED:
        // The state is read before passing the message on, so handlers further down see the new
        // placement.
        ReadWindowState();
        Previous(m);
        return true;
    case WM_SETICON:
        Previous(m);
        DrawIconBitmap();
        // The system redraws its own caption for a new icon.
        if (FrameState == fsReady)
            PaintFrame(nullptr);
        return true;
    case WM_COMMAND:
        switch (LOWORD(m.WParam)) {
        case SC_SIZE:
        case SC_MOVE:
        case SC_MINIMIZE:
        case SC_MAXIMIZE:
        case SC_NEXTWINDOW:
        case SC_PREVWINDOW:
        case SC_CLOSE:
        case SC_RESTORE:
            // System-command identifiers arriving as WM_COMMAND are re-posted as WM_SYSCOMMAND and
            // run after this message returns. Any other command goes to Previous, so Stage3 never
            // sees WM_COMMAND.
            PostMessageW(window_, WM_SYSCOMMAND, LOWORD(m.WParam), 0);
            m.Result = 0;
            return true;
        default:
            Previous(m);
            return true;
        }
    case WM_SYSCOMMAND: {
        // The system uses the low four bits of wParam itself, so they are masked off before the
        // comparison.
        const UINT command = static_cast<UINT>(m.WParam & 0xFFF0);
        if (command == SC_KEYMENU) {
            // Alt+Space opens the skinned system menu at the client's top-left corner.
            if (m.LParam == ' ') {
                POINT origin{0, 0};
                ClientToScreen(window_, &origin);
                manager_.MenuKind = 2;
                ShowSystemMenu(origin);
                m.Result = 0;
                return true;
            }
            // Alt+hyphen, the MDI child's system-menu key, is left to the system, as is any key
            // pressed while the mouse is captured.
            if (m.LParam != '-' && !GetCapture() && MenuBar && MenuBar->OpenByKey(static_cast<WPARAM>(m.LParam))) {
                m.Result = 0;
                return true;
            }
        }
        // WindowState is set before the default handling, so the WM_SIZE it causes already sees
        // the target state.
        if (command == SC_MINIMIZE)
            WindowState = wsMinimized;
        else if (command == SC_MAXIMIZE)
            WindowState = wsMaximized;
        else if (command == SC_RESTORE) {
            WindowState = wsNormal;
            if (FormKind == fkMdiChild)
                manager_.MdiMaximized = false;
        }
        Previous(m);
        return true;
    }
    case CM_MENUCHANGED: {
        TSkinDataRuntime* runtime = data_ ? &manager_.Runtime(*data_) : nullptr;
        // FramePainting is off only while the default handling runs, and is switched back on even
        // if it throws.
        if (runtime)
            runtime->FramePainting = false;
        try {
            Previous(m);
        } catch (...) {
            if (runtime)
                runtime->FramePainting = true;
            throw;
        }
        if (runtime)
            runtime->FramePainting = true;
        // The native menu is taken into the skinned bar only when MenuUpdate is set, but it is
        // detached from the window in every case.
        if (HMENU native = GetMenu(window_)) {
            if (MenuBar && data_ && data_->MenuUpdate)
                MenuBar->TakeMenu(native);
            SetMenu(window_, nullptr);
        }
        return true;
    }
    default:
        return false;
    }
}

bool TWinSkinForm::Stage3(TMessage& m)
{
    switch (m.Msg) {
    case WM_SIZE:
        OnSize(m);
        return true;
    case WM_MEASUREITEM: {
        auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(m.LParam);
        if (!mi || mi->CtlType != ODT_MENU || !MenuPainter || !data_)
            return false;
        // Items are looked up in this order: the painter's own item, then program commands, which
        // are left to the program, then any other identifier, measured by its text.
        if (const TSkinMenuItem* item = MenuPainter->Find(mi->itemData)) {
            if (item->System)
                MenuPainter->MeasureByText(item->Menu, item->Position, MF_BYPOSITION, *mi);
            else
                MenuPainter->Measure(*mi);
        } else if (IsProgramCommand(mi->itemID)) {
            return false;
        } else {
            // The item is in the menu opening now, else in the system menu.
            HMENU source = SysMenu ? SysMenu : GetSystemMenu(window_, FALSE);
            // For example, SC_CLOSE not found in the last pop-up is measured from the system menu.
            if (lastPopup_ && IsMenu(lastPopup_) &&
                GetMenuState(lastPopup_, mi->itemID, MF_BYCOMMAND) != static_cast<UINT>(-1))
                source = lastPopup_;
            MenuPainter->MeasureByText(source, mi->itemID, MF_BYCOMMAND, *mi);
        }
        m.Result = TRUE;
        return true;
    }
    case WM_DRAWITEM: {
        auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam);
        if (!di || di->CtlType != ODT_MENU || !MenuPainter || !data_)
            return false;
        // An item the painter does not know is drawn by its text, unless it is a program command,
        // which is left to the program.
        if (!MenuPainter->Draw(*di)) {
            if (IsProgramCommand(di->itemID))
                return false;
            MenuPainter->DrawByText(*di);
        }
        m.Result = TRUE;
        return true;
    }
    case WM_MENUCHAR: {
        // Owner-drawn items have no mnemonics of their own for the system.
        const auto menu = reinterpret_cast<HMENU>(m.LParam);
        if (!MenuPainter || !MenuPainter->Prepared(menu))
            return false;
        const int position = MenuPainter->MnemonicItem(menu, static_cast<wchar_t>(LOWORD(m.WParam)));
        if (position < 0)
            return false;
        // For example, if MnemonicItem returns 2, the result is MAKELRESULT(2, MNC_EXECUTE), which
        // tells the system to run that item.
        m.Result = MAKELRESULT(position, MNC_EXECUTE);
        return true;
    }
    case WM_WINDOWPOSCHANGING:
        Previous(m);
        return true;
    case WM_NCCALCSIZE:
        OnNcCalcSize(m);
        return true;
    case WM_NCHITTEST:
        OnNcHitTest(m);
        return true;
    case WM_NCPAINT:
        OnNcPaint(m);
        return true;
    case WM_NCACTIVATE:
        OnNcActivate(m);
        return true;
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
        // OnNcMouse decides whether the message is consumed; when it is not, the message goes to
        // Previous.
        return OnNcMouse(m);
    case SKINMSG_REPAINT:
        PaintFrame(nullptr);
        m.Result = 0;
        return true;
    case WM_SETTEXT:
        OnSetText(m);
        return true;
    case WM_PRINT:
        Previous(m);
        // The default handling prints the client; the skinned frame is drawn into the same DC only
        // when the non-client part is asked for.
        if (m.LParam & PRF_NONCLIENT)
            PaintFrame(reinterpret_cast<HDC>(m.WParam));
        return true;
    case SKINMSG_PAINTFRAME:
        // Only a form's frame answers this, and only with the magic value and a DC supplied; it
        // replies with kSkinMagic.
        if (!form_ || m.LParam != kSkinMagic || !m.WParam)
            return false;
        PaintFrame(reinterpret_cast<HDC>(m.WParam));
        m.Result = kSkinMagic;
        return true;
    case SKINMSG_PROBE:
        if (!form_)
            return false;
        // The reply is kSkinMagic when the magic value is given, and 1 otherwise.
        m.Result = m.LParam == kSkinMagic ? kSkinMagic : 1;
        return true;
    default:
        return false;
    }
}

void TWinSkinForm::OnSetText(TMessage& m)
{
    // The default handling stores the text first; the repaint below reads it.
    Previous(m);
    if (!IsWindowVisible(window_))
        return;
    if (FormKind == fkMdiChild && WindowState == wsMaximized) {
        // A maximized MDI child's caption text shows on its frame, so the frame is asked to
        // refresh.
        RequestMdiRefresh();
        return;
    }
    if (WindowState == wsMinimized) {
        PaintFrame(nullptr);
        return;
    }
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // The default handling drew the system's caption; ours goes over it now.
    PaintFrame(nullptr);
}

// ---- skin change and detaching ----

void TWinSkinForm::RebuildCaptionButtons()
{
    // The metrics are saved and restored around the call, so the frame keeps the sizes its window
    // and region were laid out for until SkinChanged.
    const TFrameMetrics keep = Metrics;
    ComputeFrameMetrics();
    Metrics = keep;
}

void TWinSkinForm::SkinChanged()
{
    if (!data_ || data_->SkinEmpty || !IsWindow(window_))
        return;
    RECT cr;
    // The client size is read before the new skin's metrics replace the old ones.
    GetClientRect(window_, &cr);
    captionFont_.reset();
    ComputeFrameMetrics();
    ControlSkinnersChanged();
    // The colour is replaced only when AttachFrame saved the original.
    if (form_ && colorSaved_)
        form_->SetColor(data_->SkinColours[SC_BUTTONFACE]);
    if (!skinning_)
        return;
    // The previous state is restored afterwards; if it was already fsRefreshing, the frame ends as
    // fsReady.
    const int previous = FrameState;
    FrameState = fsRefreshing;
    // The client area keeps its size under the new skin's borders.
    if (WindowState == wsNormal && BorderKind != bkNone &&
        !((GetWindowLongPtrW(window_, GWL_STYLE) & WS_CHILD) && FormKind != fkMdiChild))
        ResizeFrame(cr.right + Metrics.Left + Metrics.Right,
                    cr.bottom + Metrics.Caption + Metrics.Bottom + Metrics.MenuBar);
    else
        SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    UpdateWindowRegion();
    FrameState = previous == fsRefreshing ? fsReady : previous;
    RedrawWindow(window_, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TWinSkinForm::DetachFrame()
{
    // An unskinned frame changed nothing but the procedure.
    if (!skinning_) {
        Unsubclass();
        return;
    }
    // The hold is released first, so redraw is on again before the window is restored.
    redrawHold_.reset();
    SetTimerRunning(false);
    HideHint();
    Hot = nullptr;
    Unsubclass();
    DetachControlSkinners();
    SizeGrip = nullptr;
    if (MenuPainter)
        MenuPainter->RestoreAll();
    // While the window is being destroyed, the form's colour is left as it is.
    if (form_ && colorSaved_ && FrameState != fsDestroying)
        form_->SetColor(savedColor_);
    colorSaved_ = false;
    if (!IsWindow(window_))
        return;
    LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
    // WS_SYSMENU is put back when the program's style had it and the frame had taken it out.
    if ((CaptionStyle & csSysMenu) && !(style & WS_SYSMENU)) {
        style |= WS_SYSMENU;
        SetWindowLongPtrW(window_, GWL_STYLE, style);
    }
    if (MenuBar) {
        if (HMENU native = MenuBar->NativeMenu(); native && GetMenu(window_) != native && IsMenu(native))
            SetMenu(window_, native);
        MenuBar.reset();
    }
    // A plain child window keeps its size.
    const bool plainChild = (style & WS_CHILD) && FormKind != fkMdiChild;
    if (FrameState != fsDestroying && !plainChild) {
        RECT cr;
        GetClientRect(window_, &cr);
        SIZE nc = NativeNonClient;
        // NativeNonClient is 0x0 when InitFrame never measured it; the frame is then computed from
        // the style. For example, AdjustWindowRectEx returning -8,-31,8,8 gives 16x39.
        if (nc.cx <= 0 && nc.cy <= 0) {
            RECT r{0, 0, 0, 0};
            AdjustWindowRectEx(&r, static_cast<DWORD>(style), GetMenu(window_) != nullptr,
                               static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
            nc = {r.right - r.left, r.bottom - r.top};
        }
        if (WindowState == wsNormal)
            ResizeFrame(cr.right + nc.cx, cr.bottom + nc.cy);
        else
            SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                         SWP_NOSIZE | SWP_NOMOVE | SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER);
    }
    // Passing no region removes the window's region; the system frees the one it held.
    SetWindowRgn(window_, nullptr, TRUE);
    regionSet_ = false;
    RegionSize = {0, 0};
}

// A shorter teardown for WM_NCDESTROY: the window is going, so its style, size, colour and region
// are not restored.
void TWinSkinForm::ReleaseFrame()
{
    SetTimerRunning(false);
    Hot = nullptr;
    Unsubclass();
    DetachControlSkinners();
    MenuBar.reset();
}
