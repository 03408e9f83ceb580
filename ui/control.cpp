/*
 * Builds the control tree over Win32. TControl keeps position, caption, colour, visibility and
 * click events as fields; a TGraphicControl has no window of its own, so its windowed parent
 * paints it, hit-tests it and routes mouse clicks to it. TWinControl creates its window lazily
 * through Handle() or CreateHandle. A window of a registered class first runs InitialWndProc,
 * which finds its control through the thread-local t_creating, while a window of a system class is
 * subclassed after CreateWindowExW returns; either way messages then go ThunkProc, WindowProc,
 * WndProc and finally DefaultHandler. Parents send WM_COMMAND, WM_NOTIFY, WM_DRAWITEM and
 * WM_CTLCOLOR* back to the child that sent them as CN_ messages.
 */
#include "ui/control.h"

#include <windowsx.h>

#include <algorithm>

#include "data/exception.h"
#include "ui/control_atom.h"
#include "ui/popup_menu.h"

// ---- TControl ----

TControl::TControl(TComponent* owner) : TComponent(owner)
{
    // Font changes reach the virtual FontChanged; the destructor clears this callback first so
    // that a later font change cannot call into a control being destroyed.
    font_.OnChange = [this] { FontChanged(); };
}

TControl::~TControl()
{
    font_.OnChange = nullptr;
    // Takes this control out of the parent's list so the parent keeps no pointer to it.
    if (parent_)
        parent_->RemoveChild(this);
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_)
        return;
    if (parent_) {
        // Invalidated while still attached, because a TGraphicControl repaints through its parent_
        // and would repaint nothing afterwards.
        Invalidate();
        parent_->RemoveChild(this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->AddChild(this);
        // A control that follows its parent's colour takes on the new parent's colour at once.
        if (parent_color_)
            ApplyColor(parent_->Color());
        Invalidate();
    }
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // Invalidated before and after the move, so both the old and the new rectangle repaint.
    Invalidate();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Invalidate();
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    Invalidate();
}

void TControl::SetEnabled(bool enabled)
{
    // Unlike the other setters, there is no equality check here: setting the same value still
    // invalidates.
    enabled_ = enabled;
    Invalidate();
}

void TControl::SetCaption(const std::wstring& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    Invalidate();
}

void TControl::SetColor(TColor color)
{
    // An explicit colour stops the control from following its parent's colour.
    parent_color_ = false;
    ApplyColor(color);
}

void TControl::ApplyColor(TColor color)
{
    // Returns early when the colour is unchanged, so ColorChanged does not run and the cascade to
    // child controls stops there.
    if (color == color_)
        return;
    color_ = color;
    ColorChanged();
}

void TControl::SetParentColor(bool value)
{
    parent_color_ = value;
    if (value && parent_)
        ApplyColor(parent_->Color());
}

void TControl::Click()
{
    if (OnClick)
        OnClick(*this);
}

void TControl::DblClick()
{
    if (OnDblClick)
        OnDblClick(*this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown)
        OnMouseDown(*this, button, shift, x, y);
}

// The base class has nothing to repaint; TGraphicControl and TWinControl override this.
void TControl::Invalidate() {}

bool TControl::GetPublished(std::string_view name, std::wstring& value) const
{
    if (name == "Caption") {
        value = Caption();
        return true;
    }
    if (name == "Color") {
        // Written as a signed 32-bit decimal number, which SetPublished reads back.
        value = std::to_wstring(static_cast<int32_t>(color_));
        return true;
    }
    if (name == "Visible") {
        value = BoolText(visible_);
        return true;
    }
    if (name == "Enabled") {
        value = BoolText(enabled_);
        return true;
    }
    return TComponent::GetPublished(name, value);
}

bool TControl::SetPublished(std::string_view name, const std::wstring& value)
{
    if (name == "Caption") {
        SetCaption(value);
        return true;
    }
    if (name == "Color") {
        try {
            size_t used = 0;
            // Base 0 accepts decimal, "0x" hex and leading-0 octal, so "0xFF" gives 255. A suffix
            // as in "12px" leaves used at 2 of 4 characters and fails, and text that stoll rejects
            // or that overflows fails through the catch.
            long long v = std::stoll(value, &used, 0);
            if (used != value.size())
                return false;
            SetColor(static_cast<TColor>(v));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    if (name == "Visible" || name == "Enabled") {
        auto b = ParseBool(value);
        if (!b)
            return false;
        if (name == "Visible")
            SetVisible(*b);
        else
            SetEnabled(*b);
        return true;
    }
    return TComponent::SetPublished(name, value);
}

// ---- TGraphicControl ----

void TGraphicControl::Invalidate()
{
    // Does nothing until the parent has a window. The rectangle is in the parent's client
    // coordinates.
    if (parent_ && parent_->HandleAllocated()) {
        RECT r = BoundsRect();
        InvalidateRect(parent_->Handle(), &r, TRUE);
    }
}

// ---- window procedures ----

namespace {

// t_creating hands the control under construction to InitialWndProc for the CreateWindowExW call
// in progress on this thread. t_next_id numbers child windows from 100 upward, per thread.
thread_local TWinControl* t_creating = nullptr;
thread_local int t_next_id = 100;

} // namespace

// Every window of a control runs this, through the control's own thunk.
LRESULT TWinControl::ThunkProc(void* object, UINT msg, WPARAM wp, LPARAM lp)
{
    // Exceptions are caught here so they never unwind through Windows. The result is whatever the
    // handler stored, 0 if it stored nothing.
    TMessage m{msg, wp, lp, 0};
    try {
        static_cast<TWinControl*>(object)->WindowProc(m);
    } catch (...) {
        HandleCallbackException();
    }
    return m.Result;
}

// The first procedure of our registered classes: binds the window to the
// control being created, then hands over for good.
LRESULT CALLBACK InitialWndProc(HWND window, UINT msg, WPARAM wp, LPARAM lp)
{
    // Messages to a window that no control is creating, or arriving after the control already has
    // a handle, go to the default procedure.
    TWinControl* control = t_creating;
    if (!control || control->handle_)
        return DefWindowProcW(window, msg, wp, lp);
    t_creating = nullptr;
    // DefWindowProcW is the fallback because this function is itself the class procedure; from now
    // on the control's thunk replaces it.
    control->AttachWindow(window, DefWindowProcW);
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(control->thunk_.Proc()));
    return TWinControl::ThunkProc(control, msg, wp, lp);
}

void RegisterControlClass(const std::wstring& className, UINT style)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    // A class that is already registered is left as it is, with its first style, so repeated calls
    // are harmless.
    if (GetClassInfoExW(instance, className.c_str(), &existing))
        return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = InitialWndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.lpszClassName = className.c_str();
    if (!RegisterClassExW(&wc))
        throw Exception("Cannot register the window class of a form");
}

// ---- TWinControl ----

TWinControl::TWinControl(TComponent* owner) : TControl(owner), thunk_(this, ThunkProc)
{
    // WindowProc can be replaced from outside; by default it calls the virtual WndProc.
    WindowProc = [this](TMessage& m) { WndProc(m); };
}

TWinControl::~TWinControl()
{
    // Children are detached, not destroyed, before this control's window goes.
    for (TControl* child : controls_)
        child->DetachFromParent();
    controls_.clear();
    DestroyHandle();
    if (brush_)
        DeleteObject(brush_);
}

void TWinControl::AttachWindow(HWND window, WNDPROC previous)
{
    handle_ = window;
    default_proc_ = previous;
    SetControlOf(window, this);
}

HWND TWinControl::Handle()
{
    // The first call creates the window, along with any parent windows it needs.
    if (!handle_)
        CreateHandle();
    return handle_;
}

void TWinControl::CreateParams(TCreateParams& params)
{
    params.Caption = caption_;
    // Always a child style here; top-level controls override CreateParams.
    params.Style = WS_CHILD | WS_CLIPSIBLINGS | (visible_ ? WS_VISIBLE : 0) | (tab_stop_ ? WS_TABSTOP : 0) |
                   (enabled_ ? 0 : WS_DISABLED);
    params.X = left_;
    params.Y = top_;
    params.Width = width_;
    params.Height = height_;
}

void TWinControl::CreateHandle()
{
    if (handle_)
        return;
    // Creating the parent's window also creates the children that CreatesWithParent; when this
    // control is one of them, there is nothing left to do.
    if (parent_ && !parent_->handle_) {
        parent_->CreateHandle();  // creates this one too
        if (handle_)
            return;
    }
    TCreateParams params;
    CreateParams(params);
    bool child = (params.Style & WS_CHILD) != 0;
    if (child && !parent_)
        throw Exception("A child control needs a parent window");
    // A child window is placed in its parent's window, anything else in params.WndParent.
    HWND owner = child ? parent_->handle_ : params.WndParent;
    t_creating = this;
    HWND window = CreateWindowHandle(params, owner,
                                     child ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(t_next_id++)) : nullptr);
    t_creating = nullptr;
    if (!window)
        throw Exception("Cannot create the window of " + Name);
    // handle_ is already set when InitialWndProc ran, meaning a registered class; otherwise the
    // window belongs to a system class and is subclassed here.
    if (!handle_) {
        // A system class: put ourselves in front of its procedure.
        AttachWindow(window, reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)));
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(thunk_.Proc()));
    }
    // While a parent creates its children in list order the z-order already comes out right, so
    // the repositioning is only needed for a window created alone.
    if (child && !parent_->creating_children_)
        KeepSiblingOrder();
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), FALSE);
    CreateWnd();
    // Sets creating_children_ for the loop below and clears it again on return or on an exception.
    struct TCreatingChildren {
        bool& flag;
        explicit TCreatingChildren(bool& f) : flag(f) { flag = true; }
        ~TCreatingChildren() { flag = false; }
    } creating(creating_children_);
    for (TControl* c : controls_)
        if (c->IsWindowed() && static_cast<TWinControl*>(c)->CreatesWithParent())
            static_cast<TWinControl*>(c)->CreateHandle();
}

void TWinControl::KeepSiblingOrder()
{
    // A window made after its siblings would end the z-order, and with it
    // the dialog keys' tab walk: put it behind the sibling made before it in
    // the parent's list.
    HWND after = HWND_TOP;
    // Finds the nearest windowed sibling earlier in the list that already has a window. With the
    // list A, B, C, where A has a window, creating C places it just behind A; with none, the
    // window goes to the top.
    for (TControl* c : parent_->controls_) {
        if (c == this)
            break;
        if (c->IsWindowed() && static_cast<TWinControl*>(c)->handle_)
            after = static_cast<TWinControl*>(c)->handle_;
    }
    SetWindowPos(handle_, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

HWND TWinControl::CreateWindowHandle(const TCreateParams& params, HWND parent, HMENU id)
{
    return CreateWindowExW(params.ExStyle, params.ClassName.c_str(), params.Caption.c_str(), params.Style, params.X,
                           params.Y, params.Width, params.Height, parent, id, GetModuleHandleW(nullptr), nullptr);
}

void TWinControl::DestroyHandle()
{
    if (!handle_)
        return;
    HWND window = handle_;
    RemoveControlOf(window);
    // The previous procedure is restored before DestroyWindow, so the thunk sees none of the
    // destroy messages and WM_NCDESTROY does not reach WndProc.
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(default_proc_));
    handle_ = nullptr;
    DestroyWindow(window);
}

LRESULT TWinControl::Perform(UINT msg, WPARAM wp, LPARAM lp)
{
    TMessage m{msg, wp, lp, 0};
    // Runs the message through WindowProc directly, without Windows, so it works even when no
    // window exists.
    WindowProc(m);
    return m.Result;
}

void TWinControl::DefaultHandler(TMessage& msg)
{
    // With no window, or no procedure to pass to, the message is answered with 0.
    if (handle_ && default_proc_)
        msg.Result = CallWindowProcW(default_proc_, handle_, msg.Msg, msg.WParam, msg.LParam);
    else
        msg.Result = 0;
}

TControl* TWinControl::ControlAtPos(POINT p) const
{
    // Searches backwards because later children paint on top. Only visible windowless children are
    // hit; windowed ones take their own mouse messages.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* c = *it;
        if (c->IsWindowed() || !c->Visible())
            continue;
        RECT r = c->BoundsRect();
        if (PtInRect(&r, p))
            return c;
    }
    return nullptr;
}

bool TWinControl::CanFocus() const
{
    // Never creates a window, so a control without one cannot take focus; SetFocus below does
    // create one.
    return handle_ && IsWindowVisible(handle_) && IsWindowEnabled(handle_);
}

void TWinControl::SetFocus()
{
    ::SetFocus(Handle());
}

bool TWinControl::Focused() const
{
    return handle_ && GetFocus() == handle_;
}

std::vector<TWinControl*> TWinControl::TabList() const
{
    std::vector<TWinControl*> list;
    for (TControl* c : controls_)
        if (c->IsWindowed())
            list.push_back(static_cast<TWinControl*>(c));
    // stable_sort keeps list order among children with equal tab_order_.
    std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->tab_order_ < b->tab_order_; });
    return list;
}

void TWinControl::SetParent(TWinControl* parent)
{
    TControl::SetParent(parent);
    // An existing window is moved to the new parent, whose window is created if needed. With no
    // window yet, one is created only when the new parent already has a window; otherwise creation
    // waits.
    if (handle_ && parent)
        ::SetParent(handle_, parent->Handle());
    else if (!handle_ && parent && parent->handle_)
        CreateHandle();
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    // No Invalidate here, unlike TControl; SetWindowPos itself repaints the window.
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (handle_)
        SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinControl::SetVisible(bool visible)
{
    // SW_SHOWNA shows the window without activating it.
    visible_ = visible;
    if (handle_)
        ShowWindow(handle_, visible ? SW_SHOWNA : SW_HIDE);
}

void TWinControl::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (handle_)
        EnableWindow(handle_, enabled);
}

std::wstring TWinControl::Caption() const
{
    // Once a window exists its text is read from it, since the window may have changed it and
    // caption_ may be stale.
    if (!handle_)
        return caption_;
    int length = GetWindowTextLengthW(handle_);
    // One extra character for the terminator, then the string is trimmed to the number of
    // characters actually copied.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(handle_, text.data(), length + 1)));
    return text;
}

void TWinControl::SetCaption(const std::wstring& caption)
{
    caption_ = caption;
    if (handle_)
        SetWindowTextW(handle_, caption.c_str());
}

void TWinControl::Invalidate()
{
    if (handle_)
        InvalidateRect(handle_, nullptr, TRUE);
}

void TWinControl::FontChanged()
{
    if (handle_) {
        SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), TRUE);
        Invalidate();
    }
}

void TWinControl::ColorChanged()
{
    // Children that follow the parent's colour take it; through ApplyColor each one cascades to
    // its own children in turn.
    Invalidate();
    for (TControl* c : controls_)
        if (c->parent_color_)
            c->ApplyColor(color_);
}

HBRUSH TWinControl::ColorBrush()
{
    // The brush is cached and recreated only when the colour has changed; the destructor deletes
    // the last one.
    if (!brush_ || brush_color_ != color_) {
        if (brush_)
            DeleteObject(brush_);
        brush_ = CreateSolidBrush(ColorToRGB(color_));
        brush_color_ = color_;
    }
    return brush_;
}

void TWinControl::AddChild(TControl* child)
{
    controls_.push_back(child);
}

void TWinControl::RemoveChild(TControl* child)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), child), controls_.end());
    // Forgetting the pressed child means a later WM_LBUTTONUP cannot click a control that has been
    // removed.
    if (pressed_control_ == child)
        pressed_control_ = nullptr;
}

bool TWinControl::GetPublished(std::string_view name, std::wstring& value) const
{
    if (name == "ParentBackground") {
        value = BoolText(parent_background_);
        return true;
    }
    if (name == "TabOrder") {
        value = std::to_wstring(tab_order_);
        return true;
    }
    if (name == "TabStop") {
        value = BoolText(tab_stop_);
        return true;
    }
    return TControl::GetPublished(name, value);
}

bool TWinControl::SetPublished(std::string_view name, const std::wstring& value)
{
    // TabStop only sets the field; an existing window keeps its style until it is created again.
    if (name == "ParentBackground" || name == "TabStop") {
        auto b = ParseBool(value);
        if (!b)
            return false;
        if (name == "TabStop")
            tab_stop_ = *b;
        else
            SetParentBackground(*b);
        return true;
    }
    return TControl::SetPublished(name, value);
}

void TWinControl::PaintControls(HDC dc, const RECT* clip)
{
    for (TControl* c : controls_) {
        if (c->IsWindowed() || !c->Visible())
            continue;
        RECT r = c->BoundsRect();
        RECT overlap;
        if (clip && !IntersectRect(&overlap, &r, clip))
            continue;
        // Each windowless child paints with its own origin at 0,0, clipped to its bounds; SaveDC
        // and RestoreDC undo the clip and offset before the next child.
        int saved = SaveDC(dc);
        IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
        OffsetViewportOrgEx(dc, r.left, r.top, nullptr);
        static_cast<TGraphicControl*>(c)->PaintControl(dc);
        RestoreDC(dc, saved);
    }
}

void TWinControl::HandlePaint(TMessage& msg)
{
    PAINTSTRUCT ps{};
    // A DC passed in wParam is painted without BeginPaint and without a clip rectangle; otherwise
    // only the invalid area's children are painted.
    HDC dc = msg.WParam ? reinterpret_cast<HDC>(msg.WParam) : BeginPaint(handle_, &ps);
    // A system class draws itself first and the graphic children are drawn over it; for registered
    // classes the default procedure is DefWindowProcW and is skipped.
    if (default_proc_ != DefWindowProcW)
        CallWindowProcW(default_proc_, handle_, WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    PaintControls(dc, msg.WParam ? nullptr : &ps.rcPaint);
    if (!msg.WParam)
        EndPaint(handle_, &ps);
    msg.Result = 0;
}

bool TWinControl::ReflectToChild(TMessage& msg)
{
    HWND from = nullptr;
    switch (msg.Msg) {
    case WM_COMMAND:
        from = reinterpret_cast<HWND>(msg.LParam);
        break;
    case WM_NOTIFY:
        from = reinterpret_cast<NMHDR*>(msg.LParam)->hwndFrom;
        break;
    case WM_DRAWITEM: {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(msg.LParam);
        if (item->CtlType == ODT_MENU)
            return false;
        from = item->hwndItem;
        break;
    }
    default:  // WM_CTLCOLOR*
        from = reinterpret_cast<HWND>(msg.LParam);
        break;
    }
    // A notice comes from a child window: look among the children rather than
    // up the window's property, which is slow where every control paints.
    TWinControl* child = nullptr;
    for (TControl* c : controls_)
        if (c->IsWindowed() && static_cast<TWinControl*>(c)->handle_ == from) {
            child = static_cast<TWinControl*>(c);
            break;
        }
    // A message from an unknown window, or with no sender, returns false so this window handles it
    // itself.
    if (!child || !from)
        return false;
    // The message number is shifted by CN_BASE, so WM_COMMAND arrives at the child as CN_COMMAND.
    msg.Result = child->Perform(CN_BASE + msg.Msg, msg.WParam, msg.LParam);
    return true;
}

void TWinControl::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_COMMAND:
        // A WM_COMMAND with LParam 0 comes from a menu or an accelerator, not a child, and is not
        // reflected.
        if (m.LParam && ReflectToChild(m))
            return;
        break;
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        if (ReflectToChild(m))
            return;
        break;
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC:
    case CN_CTLCOLORBTN:
    case CN_CTLCOLORLISTBOX: {
        // The child answers its parent's colour query with its own font colour, background colour
        // and cached brush.
        HDC dc = reinterpret_cast<HDC>(m.WParam);
        SetTextColor(dc, ColorToRGB(font_.Color()));
        SetBkColor(dc, ColorToRGB(color_));
        m.Result = reinterpret_cast<LRESULT>(ColorBrush());
        return;
    }
    case CN_COMMAND:
    case CN_NOTIFY:
    case CN_DRAWITEM:
        // Reflected messages that no subclass handled are consumed with 0 and never reach the
        // default procedure.
        m.Result = 0;
        return;
    case WM_ERASEBKGND:
        if (ErasesWithColor()) {
            RECT r;
            GetClientRect(handle_, &r);
            FillRect(reinterpret_cast<HDC>(m.WParam), &r, ColorBrush());
            m.Result = 1;
            return;
        }
        break;
    case WM_PAINT:
        // Custom painting happens only when some child is windowless; otherwise the default
        // procedure paints.
        if (std::any_of(controls_.begin(), controls_.end(), [](TControl* c) { return !c->IsWindowed(); })) {
            HandlePaint(m);
            return;
        }
        break;
    case WM_NCHITTEST:
        DefaultHandler(m);
        if (m.Result == HTTRANSPARENT) {
            // A group box lets clicks through to its parent; not where a label of its own sits.
            POINT p{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
            ScreenToClient(handle_, &p);
            if (ControlAtPos(p))
                m.Result = HTCLIENT;
        }
        return;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(m.WParam) == handle_ && LOWORD(m.LParam) == HTCLIENT) {
            POINT p;
            GetCursorPos(&p);
            ScreenToClient(handle_, &p);
            TControl* over = ControlAtPos(p);
            // The hand cursor is set only for crHandPoint, taken from the windowless child under
            // the mouse or from this control; any other cursor falls through to default handling.
            if ((over ? over->Cursor() : cursor_) == crHandPoint) {
                ::SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
                m.Result = TRUE;
                return;
            }
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        POINT p{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
        // A press on a windowless child goes to that child alone, in its own coordinates, and is
        // remembered for the button-up; this control's own MouseDown and DblClick are not called.
        if (TControl* c = ControlAtPos(p)) {
            pressed_control_ = c;
            if (m.Msg == WM_LBUTTONDBLCLK)
                c->DblClick();
            else
                c->MouseDown(TMouseButton::Left, static_cast<TShiftState>(m.WParam), p.x - c->Left(), p.y - c->Top());
            m.Result = 0;
            return;
        }
        DefaultHandler(m);
        if (m.Msg == WM_LBUTTONDOWN) {
            // clicked_ pairs this press with the next button-up, which clicks only when
            // ClicksOnMouseUp allows it and the release is inside the client area.
            clicked_ = true;
            MouseDown(TMouseButton::Left, static_cast<TShiftState>(m.WParam), p.x, p.y);
        } else {
            DblClick();
        }
        return;
    }
    case WM_LBUTTONUP: {
        POINT p{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
        if (pressed_control_) {
            TControl* c = pressed_control_;
            pressed_control_ = nullptr;
            // The child is clicked only when the button is released over that same child, so
            // dragging off it cancels the click.
            if (ControlAtPos(p) == c)
                c->Click();
            m.Result = 0;
            return;
        }
        DefaultHandler(m);
        if (clicked_) {
            clicked_ = false;
            RECT r;
            GetClientRect(handle_, &r);
            if (ClicksOnMouseUp() && PtInRect(&r, p))
                Click();
        }
        return;
    }
    case WM_RBUTTONDOWN: {
        DefaultHandler(m);
        MouseDown(TMouseButton::Right, static_cast<TShiftState>(m.WParam), GET_X_LPARAM(m.LParam),
                  GET_Y_LPARAM(m.LParam));
        return;
    }
    case WM_CONTEXTMENU:
        if (popup_menu_) {
            POINT p{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
            // An LParam of -1 means the menu was asked for from the keyboard, so it opens at the
            // control's top-left corner.
            if (m.LParam == -1) {  // from the keyboard: at the control's corner
                p = {0, 0};
                ClientToScreen(handle_, &p);
            }
            popup_menu_->Popup(p.x, p.y);
            m.Result = 0;
            return;
        }
        break;
    case WM_CHAR:
        if (OnKeyPress) {
            wchar_t key = static_cast<wchar_t>(m.WParam);
            OnKeyPress(*this, key);
            // OnKeyPress may change the key, which is passed on, or set it to 0 to swallow it.
            if (!key) {
                m.Result = 0;
                return;
            }
            m.WParam = key;
        }
        break;
    case WM_NCDESTROY: {
        HWND window = handle_;
        // The default handler runs while handle_ is still set; the handle is then forgotten, so
        // Handle() would create a new window.
        DefaultHandler(m);
        RemoveControlOf(window);
        handle_ = nullptr;
        return;
    }
    }
    DefaultHandler(m);
}
