/*
 * Links a painter to one window and routes every message of that window through Dispatch. For a
 * widget-set control it replaces the control's WindowProc; for a bare window it subclasses the
 * window procedure through a thunk. Dispatch lets BeforeMessage consume a message, then calls the
 * previous procedure, then AfterMessage, and a window property leads from the HWND back to the
 * painter. TSkinControlList holds every attached painter, owns those handed to Adopt, and frees
 * those whose window has died when PurgeDead runs. The shared alive_ flag lets code running inside
 * a message tell that the painter was destroyed under it.
 */
#include "ui/skin/painters/skin_control.h"

#include <algorithm>

#include "ui/skin/data/skin_data.h"

namespace {

// The window property that leads from a window to its painter.
constexpr wchar_t kSkinnerProp[] = L"QuorlenControlSkinner";

} // namespace

// ---- TSkinControl ----

TSkinControl::TSkinControl(TComponent* owner) : TComponent(owner) {}

// Clearing alive_ first tells any Dispatch still on the stack not to touch this object.
TSkinControl::~TSkinControl()
{
    *alive_ = false;
    // A bare window outlives its painter; a widget-set control that frees its
    // painter is being destroyed itself and must not be touched.
    if (hooked_ && !control_)
        Unhook();
    if (frame_)
        frame_->Remove(this);
}

// Attaches only once, from SS_NONE, and only when the owner is a TWinControl. The control's old
// WindowProc is kept for CallPrevious and Unhook.
void TSkinControl::Attach(TSkinControlList& frame, TSkinData& data, bool paintBackground)
{
    if (state_ != SS_NONE)
        return;
    control_ = dynamic_cast<TWinControl*>(Owner());
    if (!control_)
        return;
    data_ = &data;
    frame_ = &frame;
    handle_ = control_->Handle();
    unicode_ = IsWindowUnicode(handle_) != FALSE;
    paint_background_ = paintBackground;
    old_window_proc_ = control_->WindowProc;
    control_->WindowProc = [this](TMessage& m) { Dispatch(m); };
    hooked_ = true;
    Bind();
    frame.Add(this);
    if (paintBackground) {
        // ParentBackground is switched off only when it was on, and only when the skin option
        // doesn't keep it. The flag records this so Detach turns it back on.
        if (!data.Options.Has(TSkinOption::xoParentBackGround)) {
            auto value = GetPropValue(*control_, "ParentBackground");
            if (value && ParseBool(*value) == true && SetPropValue(*control_, "ParentBackground", L"False"))
                parent_background_off_ = true;
        }
        saved_color_ = control_->Color();
        color_saved_ = true;
        control_->SetColor(data.SkinColours[SC_BUTTONFACE]);
    }
    control_->Invalidate();
    state_ = SS_ATTACHED;
}

// For a window without a widget-set control. The A or W form of SetWindowLongPtr matches the
// window's character set, so CallPrevious can call the old procedure the same way.
void TSkinControl::AttachHandle(HWND window, TSkinData& data, TSkinControlList& frame)
{
    if (state_ != SS_NONE || !IsWindow(window))
        return;
    data_ = &data;
    frame_ = &frame;
    handle_ = window;
    unicode_ = IsWindowUnicode(window) != FALSE;
    caption_ = CaptionText();
    // The window reaches its painter through a thunk rather than a window
    // property: a property lookup is a trip to another process on some systems.
    bare_thunk_ = std::make_unique<TWndProcThunk>(this, &TSkinControl::BareThunkProc);
    const auto proc = reinterpret_cast<LONG_PTR>(bare_thunk_->Proc());
    // The property is set before the procedure is swapped, so the first message already finds the
    // painter.
    Bind();
    old_wnd_proc_ = reinterpret_cast<WNDPROC>(unicode_ ? SetWindowLongPtrW(window, GWLP_WNDPROC, proc)
                                                       : SetWindowLongPtrA(window, GWLP_WNDPROC, proc));
    hooked_ = true;
    frame.Add(this);
    InvalidateRect(window, nullptr, TRUE);
    state_ = SS_ATTACHED;
}

void TSkinControl::Bind()
{
    SetPropW(handle_, kSkinnerProp, this);
}

TSkinControl* TSkinControl::FromWindow(HWND window)
{
    return window ? static_cast<TSkinControl*>(GetPropW(window, kSkinnerProp)) : nullptr;
}

// Idempotent through hooked_.
void TSkinControl::Unhook()
{
    if (!hooked_)
        return;
    hooked_ = false;
    if (control_) {
        control_->WindowProc = old_window_proc_;
    } else if (IsWindow(handle_) && bare_thunk_) {
        const auto ours = reinterpret_cast<LONG_PTR>(bare_thunk_->Proc());
        const auto old = reinterpret_cast<LONG_PTR>(old_wnd_proc_);
        // Only when nobody subclassed the window after us; otherwise the
        // chain would lose them, and our procedure stays, passing everything on.
        if (unicode_ && GetWindowLongPtrW(handle_, GWLP_WNDPROC) == ours)
            SetWindowLongPtrW(handle_, GWLP_WNDPROC, old);
        else if (!unicode_ && GetWindowLongPtrA(handle_, GWLP_WNDPROC) == ours)
            SetWindowLongPtrA(handle_, GWLP_WNDPROC, old);
        else
            bare_thunk_->Abandon(handle_, old_wnd_proc_, unicode_);
    }
    // Another painter may have bound the window since, and its property is left in place.
    if (IsWindow(handle_) && FromWindow(handle_) == this)
        RemovePropW(handle_, kSkinnerProp);
}

// Puts back what Attach changed. Each flag is cleared, so a second call does nothing.
void TSkinControl::Detach()
{
    if (state_ == SS_DEAD || !control_)
        return;
    if (parent_background_off_) {
        SetPropValue(*control_, "ParentBackground", L"True");
        parent_background_off_ = false;
    }
    if (color_saved_) {
        control_->SetColor(saved_color_);
        color_saved_ = false;
    }
}

// The face colour is set again because the new skin may have another one.
void TSkinControl::SkinChanged()
{
    if (paint_background_ && control_ && data_ && state_ == SS_ATTACHED)
        control_->SetColor(data_->SkinColours[SC_BUTTONFACE]);
    Repaint();
}

// Catches every exception so none crosses the window procedure boundary. The window gets whatever
// the handlers left in m.Result.
LRESULT TSkinControl::BareThunkProc(void* object, UINT msg, WPARAM wp, LPARAM lp)
{
    auto* self = static_cast<TSkinControl*>(object);
    TMessage m{msg, wp, lp, 0};
    try {
        self->Dispatch(m);
    } catch (...) {
        HandleCallbackException();
    }
    return m.Result;
}

// A bare window without an old procedure falls back to DefWindowProcW.
void TSkinControl::CallPrevious(TMessage& m)
{
    if (control_) {
        if (old_window_proc_)
            old_window_proc_(m);
        return;
    }
    if (old_wnd_proc_)
        m.Result = unicode_ ? CallWindowProcW(old_wnd_proc_, handle_, m.Msg, m.WParam, m.LParam)
                            : CallWindowProcA(old_wnd_proc_, handle_, m.Msg, m.WParam, m.LParam);
    else
        m.Result = DefWindowProcW(handle_, m.Msg, m.WParam, m.LParam);
}

// The local copy of alive_ outlives this object, so it can still be read after the previous
// procedure has destroyed the painter.
void TSkinControl::Dispatch(TMessage& m)
{
    const auto alive = alive_;
    if (m.Msg == SKINMSG_ENABLE) {
        // WParam above zero enables painting and zero or below disables it. The message still goes
        // on to the window.
        enabled_ = static_cast<intptr_t>(m.WParam) > 0;
        CallPrevious(m);
        if (*alive)
            Repaint();
        return;
    }
    // A disabled painter, or one not attached, passes every message on untouched.
    if (!enabled_ || state_ != SS_ATTACHED) {
        CallPrevious(m);
        return;
    }
    // false means the message was fully handled here, and the window's own procedure never sees
    // it.
    if (!BeforeMessage(m))
        return;
    CallPrevious(m);
    if (*alive && state_ == SS_ATTACHED)
        AfterMessage(m);
}

bool TSkinControl::BeforeMessage(TMessage& m)
{
    switch (m.Msg) {
    case WM_NCDESTROY: {
        const auto alive = alive_;
        // SS_DEAD is set before the window's own handling, so any message it sends meanwhile
        // passes straight through Dispatch.
        state_ = SS_DEAD;
        const HWND window = handle_;
        CallPrevious(m);
        if (!*alive)
            return false;
        if (enabled_)
            Detach();
        // The window is gone: leave its procedure and property behind now;
        // the frame frees the painter at its next purge.
        if (!control_ && hooked_) {
            // Clearing hooked_ keeps the destructor and Unhook from touching a window that no
            // longer exists.
            hooked_ = false;
            RemovePropW(window, kSkinnerProp);
        } else if (control_) {
            RemovePropW(window, kSkinnerProp);
        }
        return false;
    }
    // Answers 1 to show the window is skinned, without passing the query on.
    case SKINMSG_QUERY:
        m.Result = 1;
        return false;
    }
    return true;
}

void TSkinControl::AfterMessage(TMessage& m)
{
    switch (m.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
    case CM_ENABLEDCHANGED:
        Repaint();
        break;
    case WM_PAINT:
        // WParam is the DC supplied with WM_PAINT, or null, in which case PaintWindow gets the
        // window DC itself.
        PaintWindow(reinterpret_cast<HDC>(m.WParam));
        break;
    }
}

void TSkinControl::Repaint()
{
    // A companion window, when there is one, is invalidated instead of this window and is painted
    // later.
    if (HWND companion = Companion()) {
        InvalidateRect(companion, nullptr, TRUE);
        return;
    }
    if (!IsWindow(handle_))
        return;
    InvalidateRect(handle_, nullptr, TRUE);
    // UpdateWindow paints at once, so state changes show without waiting for the message queue.
    UpdateWindow(handle_);
}

void TSkinControl::PaintWindow(HDC dc)
{
    if (!IsWindow(handle_))
        return;
    GetWindowRect(handle_, &window_rect_);
    // Normalised to 0,0,width,height: PaintTo gets window-relative coordinates.
    OffsetRect(&window_rect_, -window_rect_.left, -window_rect_.top);
    HDC use = dc ? dc : GetWindowDC(handle_);
    if (!use)
        return;
    try {
        PaintTo(use, window_rect_);
    } catch (...) {
        // A paint that fails is simply incomplete.
    }
    // Only a DC obtained here is released; a DC from the caller stays theirs.
    if (!dc)
        ReleaseDC(handle_, use);
}

// A widget-set control's published Caption comes first, then its Caption(). A bare window gives
// its text, or caption_, the text read at attach, once it is gone.
std::wstring TSkinControl::CaptionText() const
{
    if (const TControl* source = SourceControl()) {
        if (auto caption = GetPropValue(*source, "Caption"))
            return *caption;
        return source->Caption();
    }
    if (!IsWindow(handle_))
        return caption_;
    const int length = GetWindowTextLengthW(handle_);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    // GetWindowTextW returns the count it copied, which can be less than the length asked for. The
    // resize keeps only that count.
    text.resize(static_cast<size_t>(GetWindowTextW(handle_, text.data(), length + 1)));
    return text;
}

std::optional<std::wstring> TSkinControl::Published(std::string_view name) const
{
    const TControl* source = SourceControl();
    if (!source)
        return std::nullopt;
    return GetPropValue(*source, name);
}

bool TSkinControl::IsRightToLeft() const
{
    return (GetWindowLongPtrW(handle_, GWL_EXSTYLE) & WS_EX_RTLREADING) != 0;
}

LONG_PTR TSkinControl::Style() const
{
    return GetWindowLongPtrW(handle_, GWL_STYLE);
}

// ---- TSkinControlList ----

TSkinControlList::TSkinControlList(TComponent* owner, TSkinData& data) : TComponent(owner), data_(data) {}

TSkinControlList::~TSkinControlList()
{
    ReleaseAll(false);
}

// Only attached painters match, so a dead one still in the list is never returned.
TSkinControl* TSkinControlList::Find(HWND window) const
{
    for (TSkinControl* s : skinners_)
        if (s->Handle() == window && s->State() == SS_ATTACHED)
            return s;
    return nullptr;
}

// Matches by control or by owner, in any state.
TSkinControl* TSkinControlList::FindFor(const TControl* control) const
{
    for (TSkinControl* s : skinners_)
        if (s->Control() == control || s->Owner() == control)
            return s;
    return nullptr;
}

// Null and duplicates are ignored.
void TSkinControlList::Add(TSkinControl* skinner)
{
    if (skinner && std::find(skinners_.begin(), skinners_.end(), skinner) == skinners_.end())
        skinners_.push_back(skinner);
}

void TSkinControlList::Remove(TSkinControl* skinner)
{
    skinners_.erase(std::remove(skinners_.begin(), skinners_.end(), skinner), skinners_.end());
}

TSkinControl* TSkinControlList::Adopt(std::unique_ptr<TSkinControl> skinner)
{
    TSkinControl* raw = skinner.get();
    owned_.push_back(std::move(skinner));
    return raw;
}

// Unhooks first in every case. An owned painter is destroyed when doomed leaves scope, and its
// destructor removes it from skinners_.
void TSkinControlList::Free(TSkinControl* skinner)
{
    skinner->Unhook();
    auto it = std::find_if(owned_.begin(), owned_.end(), [&](const auto& p) { return p.get() == skinner; });
    if (it != owned_.end()) {
        std::unique_ptr<TSkinControl> doomed = std::move(*it);
        owned_.erase(it);
        return;
    }
    if (TComponent* owner = skinner->Owner()) {
        owner->FreeComponent(skinner);
        return;
    }
    // Nobody owns it (a hook returned it unowned): it only leaves the list.
    Remove(skinner);
}

// Only painters in the list are released; others are ignored.
void TSkinControlList::Release(TSkinControl* skinner, bool detach)
{
    if (!skinner || std::find(skinners_.begin(), skinners_.end(), skinner) == skinners_.end())
        return;
    if (detach)
        skinner->Detach();
    Free(skinner);
    Remove(skinner);
}

// Dead painters are collected first because Free removes them from skinners_ while the loop would
// still be walking it.
void TSkinControlList::PurgeDead()
{
    std::vector<TSkinControl*> dead;
    for (TSkinControl* s : skinners_)
        if (s->State() == SS_DEAD)
            dead.push_back(s);
    for (TSkinControl* s : dead)
        Free(s);
}

// releasing_ stops a nested call, for example from a destructor, from running the loop again.
void TSkinControlList::ReleaseAll(bool detach)
{
    if (releasing_)
        return;
    releasing_ = true;
    while (!skinners_.empty()) {
        TSkinControl* s = skinners_.back();
        if (detach)
            s->Detach();
        Free(s);
        Remove(s);  // in case freeing did not take it out
    }
    // Frees owned painters that were no longer in skinners_.
    owned_.clear();
    releasing_ = false;
}

void TSkinControlList::SkinChanged()
{
    // The loop walks a copy, so a painter that changes the list while reacting to the new skin
    // doesn't disturb it.
    const std::vector<TSkinControl*> all = skinners_;
    for (TSkinControl* s : all)
        if (s->State() == SS_ATTACHED)
            s->SkinChanged();
}

// Claims background erasing with result 1 so nothing is erased under the skin. For WM_PAINT it
// paints the whole window once and returns true for both.
bool TSkinControl::PaintsOwnWindow(TMessage& m)
{
    if (m.Msg == WM_ERASEBKGND) {
        m.Result = 1;
        return true;
    }
    if (m.Msg != WM_PAINT)
        return false;
    PAINTSTRUCT ps{};
    HDC dc = reinterpret_cast<HDC>(m.WParam);
    const bool own = dc == nullptr;
    // Without a supplied DC, BeginPaint and EndPaint validate the update region. Otherwise
    // WM_PAINT would keep arriving.
    if (own)
        dc = BeginPaint(handle_, &ps);
    PaintWindow(dc);
    if (own)
        EndPaint(handle_, &ps);
    m.Result = 0;
    return true;
}
