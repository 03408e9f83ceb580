/*
 * Decides which painter each control of a skinned form, or each child window of a bare window,
 * gets, and attaches it. A control passes DisableTag, then the OnSkinControl hook, then the
 * Skin3rd lines, then the built-in rules. A rule's decision comes back as a TSkinAction, which
 * Apply carries out by walking children or owned components before and after attaching the
 * control's own painter. TWidgetFacts answers the rules' questions about the control.
 * AlreadySkinned, checking both the list and SKINMSG_QUERY, keeps a control from getting a second
 * painter.
 */
#include "ui/skin/painters/skin_child_controls.h"

#include "ui/control_atom.h"
#include "ui/form.h"
#include "ui/popup_menu.h"
#include "ui/skin/data/skin_data.h"

namespace {

// A widget-set control as the decision sees it.
class TWidgetFacts : public TControlFacts {
public:
    explicit TWidgetFacts(const TControl& control) : control_(control) {}
    std::string ClassName() const override { return control_.ClassName(); }
    bool InheritsFrom(std::string_view cls) const override { return control_.InheritsFrom(cls); }
    bool Windowed() const override { return control_.IsWindowed(); }
    bool HasScrollStyle() const override
    {
        if (!control_.IsWindowed())
            return false;
        auto& w = static_cast<const TWinControl&>(control_);
        if (!w.HandleAllocated())
            return false;
        // Reads the live window style, so this is false until a handle exists.
        return (GetWindowLongPtrW(const_cast<TWinControl&>(w).Handle(), GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL)) != 0;
    }
    std::optional<std::string> Published(std::string_view name) const override
    {
        auto value = GetPropValue(control_, name);
        if (!value)
            return std::nullopt;
        std::string narrow;
        // Published values are narrowed to ASCII; any character at or above 0x80 becomes '?'.
        for (wchar_t c : *value)
            narrow += c < 0x80 ? static_cast<char>(c) : '?';
        return narrow;
    }

private:
    const TControl& control_;
};

TWinControl* Windowed(TControl& control)
{
    return control.IsWindowed() ? static_cast<TWinControl*>(&control) : nullptr;
}

bool AlreadySkinned(TSkinControlList& frame, TControl& control)
{
    if (frame.FindFor(&control))
        return true;
    TWinControl* w = Windowed(control);
    // A window answering SKINMSG_QUERY with 1 counts as skinned even when this list holds no
    // painter for it.
    return w && w->HandleAllocated() && SendMessageW(w->Handle(), SKINMSG_QUERY, 0, 0) == 1;
}

// Creates the painter, owned by the control, and attaches it.
void AttachSkinner(TSkinControlList& frame, TControl& control, TSkinnerClass cls, int mode, bool paintBackground,
                   bool byHandle = false)
{
    TWinControl* w = Windowed(control);
    // Tool buttons are the one kind painted without a window of their own.
    const bool graphic = !w && cls == TSkinnerClass::SpeedButton && !byHandle && control.Parent();
    if ((!w && !graphic) || cls == TSkinnerClass::None || AlreadySkinned(frame, control))
        return;
    // Owned by the control, so it dies with it.
    TSkinControl* skinner = MakeSkinner(cls, mode, &control);
    if (!skinner)
        return;
    if (byHandle && w)
        skinner->AttachHandle(w->Handle(), frame.Data(), frame);
    else
        skinner->Attach(frame, frame.Data(), paintBackground);
    // An attach that did not succeed leaves the painter unattached; it is then freed at once
    // rather than left owned by the control.
    if (skinner->State() != SS_ATTACHED)
        control.FreeComponent(skinner);
}

std::vector<TControl*> ChildrenOf(TControl& control)
{
    TWinControl* w = Windowed(control);
    return w ? w->Controls() : std::vector<TControl*>{};  // a copy: painters may add companions
}

void Walk(TSkinControlList& frame, TControl& control, TSkinWalk walk)
{
    if (walk == TSkinWalk::Children) {
        for (TControl* child : ChildrenOf(control))
            SkinControl(frame, *child, Windowed(control));
    } else if (walk == TSkinWalk::Components) {
        // The owned controls are collected before any is skinned, so components added while
        // skinning are not visited in this pass.
        std::vector<TControl*> owned;
        for (size_t i = 0; i < control.ComponentCount(); ++i)
            if (auto* c = dynamic_cast<TControl*>(control.Component(i)))
                owned.push_back(c);
        for (TControl* c : owned)
            SkinControl(frame, *c, Windowed(control));
    }
}

void SkinChildrenByRule(TSkinControlList& frame, TControl& control, const TSkinAction& action)
{
    const int32_t disable = frame.Data().DisableTag;
    for (TControl* child : ChildrenOf(control)) {
        if (child->Tag == disable || !child->IsWindowed())
            continue;
        // Under this rule, scroll bar controls get the ScControl painter; children with WS_VSCROLL
        // or WS_HSCROLL, and list boxes, get the Scrollbar painter; any other child is left alone.
        if (action.Children == TChildRule::EmbeddedScrollbars) {
            if (child->InheritsFrom("TScrollBar"))
                AttachSkinner(frame, *child, TSkinnerClass::ScControl, 0, false);
            else if (TWidgetFacts(*child).HasScrollStyle() || child->InheritsFrom("TCustomListBox"))
                AttachSkinner(frame, *child, TSkinnerClass::Scrollbar, 0, false);
            continue;
        }
        AttachSkinner(frame, *child, action.ChildSkinner, action.ChildMode, action.ChildPaintBackground);
    }
}

bool HasBorder(TWinControl& control)
{
    RECT window, client;
    GetWindowRect(control.Handle(), &window);
    GetClientRect(control.Handle(), &client);
    // The client rectangle starts at 0,0, so its right and bottom are its size; e.g. a 100x50
    // window with a 96x46 client area has a border.
    return window.right - window.left != client.right || window.bottom - window.top != client.bottom;
}

void Apply(TSkinControlList& frame, TControl& control, const TSkinAction& action)
{
    Walk(frame, control, action.WalkBefore);
    if (action.Children != TChildRule::None)
        SkinChildrenByRule(frame, control, action);
    if (action.Skinner != TSkinnerClass::None) {
        TWinControl* w = Windowed(control);
        // A windowed control fits unless the action needs a border it lacks; a windowless one fits
        // only for the SpeedButton painter.
        const bool fits = w ? !action.NeedsBorder || HasBorder(*w) : action.Skinner == TSkinnerClass::SpeedButton;
        if (fits) {
            // Transparent is set before the painter attaches.
            if (action.SetTransparent)
                SetPropValue(control, "Transparent", L"True");
            AttachSkinner(frame, control, action.Skinner, action.Mode, action.PaintBackground, action.ByHandle);
        }
    }
    Walk(frame, control, action.WalkAfter);
}

} // namespace

bool MatchSkin3rd(TSkinControlList& frame, const std::string& upperClassName, TControl& control)
{
    TSkinData& data = frame.Data();
    auto kind = MatchSkin3rd(data.Skin3rd(), upperClassName);
    if (!kind)
        return false;
    // A matched line ends the decision even when the action it yields attaches nothing.
    Apply(frame, control, DecideSkin3rdKind(*kind, TWidgetFacts(control), data.SkinControls, data.Tabs != nullptr));
    return true;
}

void SkinControl(TSkinControlList& frame, TControl& control, TWinControl* parent)
{
    (void)parent;
    TSkinData& data = frame.Data();
    // A control tagged with DisableTag gets no painter; a group container also passes the tag to
    // its children, so they are skipped as well.
    if (control.Tag == data.DisableTag) {
        // A radio or check group left native keeps its buttons native too.
        if (IsGroupContainer(control.ClassName()))
            for (TControl* child : ChildrenOf(control))
                child->Tag = data.DisableTag;
        return;
    }
    if (!control.Parent())
        return;
    if (TWinControl* w = Windowed(control)) {
        // If asking for the handle throws, or no handle is allocated afterwards, the control gets
        // no painter.
        try {
            w->Handle();
        } catch (...) {
            return;  // no window, no painter
        }
        if (!w->HandleAllocated())
            return;
    }
    if (AlreadySkinned(frame, control))
        return;
    const std::string upper = UpperAscii(control.ClassName());
    if (data.OnSkinControl) {
        TObject* made = data.OnSkinControl(data, &control, upper);
        if (auto* skinner = dynamic_cast<TSkinControl*>(made)) {
            // The hook's painter is attached only if it is still unattached and the control has no
            // painter; a panel then has its children walked here, since no rule runs for it.
            if (skinner->State() == SS_NONE && !frame.FindFor(&control)) {
                skinner->Attach(frame, data, skinner->PaintBackground());
                if (control.InheritsFrom("TCustomPanel"))
                    Walk(frame, control, TSkinWalk::Children);
            }
            // Any painter returned by the hook ends the decision, attached or not; any other
            // result falls through to the Skin3rd lines.
            return;
        }
    }
    if (MatchSkin3rd(frame, upper, control))
        return;
    if (BuiltInRulesExcluded(upper))
        return;
    Apply(frame, control, DecideBuiltIn(TWidgetFacts(control), data.SkinControls, data.Tabs != nullptr));
}

void SkinChildControls(TSkinControlList& frame, TCustomForm& form)
{
    // Dead painters are dropped first, so their controls can be matched afresh.
    frame.PurgeDead();
    std::vector<TControl*> controls;
    std::vector<TPopupMenu*> menus;
    for (size_t i = 0; i < form.ComponentCount(); ++i) {
        TComponent* c = form.Component(i);
        if (auto* control = dynamic_cast<TControl*>(c))
            controls.push_back(control);
        else if (auto* menu = dynamic_cast<TPopupMenu*>(c))
            menus.push_back(menu);
    }
    for (TControl* c : controls)
        SkinControl(frame, *c, &form);
    // Popup menus are only prepared when the skin lists xcPopupMenu and a preparer is set.
    if (frame.Data().SkinControls.Has(TSkinControlType::xcPopupMenu) && frame.PreparePopupMenu)
        for (TPopupMenu* menu : menus)
            frame.PreparePopupMenu(*menu);
    // A second pass over the tab-order list reaches windows that the component pass did not skin;
    // disabled or already-skinned ones are skipped before SkinControl checks again.
    for (TWinControl* c : form.TabList()) {
        if (!c->HandleAllocated() || c->Tag == frame.Data().DisableTag)
            continue;
        if (SendMessageW(c->Handle(), SKINMSG_QUERY, 0, 0) == 1)
            continue;
        SkinControl(frame, *c, &form);
    }
}

TSkinControl* SkinWindowHandle(TSkinControlList& frame, HWND window)
{
    // A window that has a widget-set control, a painter in the list, or answers SKINMSG_QUERY with
    // 1 is left alone.
    if (!IsWindow(window) || ControlOf(window) || frame.Find(window))
        return nullptr;
    if (SendMessageW(window, SKINMSG_QUERY, 0, 0) == 1)
        return nullptr;
    wchar_t name[100] = {};
    // Class names are cut to 99 characters, and non-ASCII characters become '?' before matching.
    GetClassNameW(window, name, 100);
    std::string cls;
    for (const wchar_t* p = name; *p; ++p)
        cls += *p < 0x80 ? static_cast<char>(*p) : '?';
    const auto style = static_cast<uint32_t>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<uint32_t>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    const TSkinnerClass kind = DecideBareWindow(cls, style, exStyle, frame.Data().SkinControls);
    std::unique_ptr<TSkinControl> made;
    // Without an owner the painter comes back through made; the list adopts it, and the returned
    // pointer is borrowed from the list.
    if (!MakeSkinner(kind, 0, nullptr, &made) || !made)
        return nullptr;
    TSkinControl* skinner = frame.Adopt(std::move(made));
    skinner->AttachHandle(window, frame.Data(), frame);
    return skinner;
}

void SkinChildWindows(TSkinControlList& frame, HWND window)
{
    frame.PurgeDead();
    std::vector<HWND> children;
    // Children are collected first, in z-order from the top; windows without WS_CHILD are skipped.
    for (HWND c = GetTopWindow(window); c; c = GetWindow(c, GW_HWNDNEXT))
        if (GetWindowLongPtrW(c, GWL_STYLE) & WS_CHILD)
            children.push_back(c);
    for (HWND c : children)
        SkinWindowHandle(frame, c);
}
