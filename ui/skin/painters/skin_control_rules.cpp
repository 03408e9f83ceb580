/*
 * Decides which painter a control gets, from plain facts about it, and returns that choice as a
 * TSkinAction or a TSkinnerClass. DecideSkin first looks for a Skin3rd line naming the class; the
 * kind found there goes through DecideSkin3rdKind. Without such a line it checks the exclusion
 * list, then runs DecideBuiltIn's ordered rules, where the first match wins. Every painter in both
 * tables is gated by its flag in the SkinControls set, so a missing flag yields an empty action.
 * DecideBareWindow does the same job from a Win32 window class and style, for windows that have no
 * widget-set control.
 */
#include "ui/skin/painters/skin_control_rules.h"

#include <algorithm>

namespace {

using T = TSkinControlType;
using S = TSkinnerClass;

// Builds an action that attaches one painter and sets no walk or child rule. Mode and background
// default to 0 and false.
TSkinAction Painter(S skinner, bool paintBackground = false, int mode = 0)
{
    TSkinAction a;
    a.Skinner = skinner;
    a.PaintBackground = paintBackground;
    a.Mode = mode;
    return a;
}

// An action with no painter of its own: only the given walk, run before anything else.
TSkinAction Walk(TSkinWalk walk)
{
    TSkinAction a;
    a.WalkBefore = walk;
    return a;
}

// An exact, case-sensitive comparison, so callers pass names already upper-cased.
bool OneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

// None maps to the empty string. The trailing return covers a value outside the enumerators.
const char* SkinnerClassName(TSkinnerClass c)
{
    switch (c) {
    case S::None: return "";
    case S::Button: return "TSkinButton";
    case S::BitButton: return "TSkinBitButton";
    case S::MenuButton: return "TSkinMenuButton";
    case S::SpeedButton: return "TSkinSpeedButton";
    case S::CheckBox: return "TSkinCheckBox";
    case S::RadioButton: return "TSkinRadioButton";
    case S::ObjImage: return "TSkinObjImage";
    case S::ComBox: return "TSkinComBox";
    case S::Edit: return "TSkinEdit";
    case S::DateTime: return "TSkinDateTime";
    case S::GroupBox: return "TSkinGroupBox";
    case S::Box: return "TSkinBox";
    case S::BoxH: return "TSkinBoxH";
    case S::Progress: return "TSkinProgress";
    case S::TrackBar: return "TSkinTrackBar";
    case S::UpDown: return "TSkinUpDown";
    case S::Tab: return "TSkinTab";
    case S::Tab31: return "TSkinTab31";
    case S::TabSheet: return "TSkinTabSheet";
    case S::TabBtn: return "TSkinTabBtn";
    case S::AdvPage: return "TSkinAdvPage";
    case S::Header: return "TSkinHeader";
    case S::StatusBar: return "TSkinStatusBar";
    case S::MP: return "TSkinMP";
    case S::Scrollbar: return "TSkinScrollbar";
    case S::ScrollbarH: return "TSkinScrollbarH";
    case S::ListView: return "TSkinListView";
    case S::CheckList: return "TSkinCheckList";
    case S::ScControl: return "TSkinScControl";
    case S::ComboxScrollBar: return "TComboxScrollBar";
    case S::Sizer: return "TSkinSizer";
    }
    return "";
}

// ASCII only: bytes outside A–Z pass through unchanged, so non-ASCII letters are compared as
// given.
std::string LowerAscii(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string UpperAscii(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Both the key and each line are lower-cased, so the match ignores case. Example: class "TMyEdit"
// and line "TMYEDIT=Edit" give key "tmyedit=" and kind "edit". Only the first matching line
// counts, so later duplicates are ignored.
std::optional<std::string> MatchSkin3rd(const std::vector<std::string>& lines, std::string_view className)
{
    // The "=" belongs to the key, so "TEdit=" never serves "TEditEx".
    const std::string key = LowerAscii(className) + "=";
    for (const std::string& line : lines) {
        const std::string lower = LowerAscii(line);
        if (lower.compare(0, key.size(), key) != 0)
            continue;
        // The compare above succeeded, so the line is at least as long as the key. A line that is
        // exactly "name=" yields an empty kind, which DecideSkin3rdKind leaves alone. Spaces are
        // not trimmed, so "edit " matches no kind.
        return lower.substr(key.size(), 50);
    }
    return std::nullopt;
}

// Kinds are compared case-sensitively against lower-case literals, which MatchSkin3rd's
// lower-casing supplies. Each branch returns the empty action when its SkinControls flag is
// missing. The upper-cased class name serves only the TCXBUTTON test and the "TRZ" test for
// groups.
TSkinAction DecideSkin3rdKind(std::string_view kind, const TControlFacts& control, TSkinControlTypes xc,
                              bool hasTabObject)
{
    const std::string upper = UpperAscii(control.ClassName());
    const auto has = [&](T t) { return xc.Has(t); };
    TSkinAction a;

    // Returned to DecideSkin as is, so "nil" also keeps the built-in rules from running for this
    // class.
    if (kind == "nil")
        return a;
    if (kind == "combobox")
        return has(T::xcCombo) ? Painter(S::ComBox) : a;
    if (kind == "comboboxex")
        return has(T::xcCombo) ? Painter(S::ComBox, false, 1) : a;
    // The edit painter is marked NeedsBorder, so the walk attaches it only to a control whose
    // window and client rectangles differ.
    if (kind == "edit") {
        if (!has(T::xcEdit))
            return a;
        a = Painter(S::Edit);
        a.NeedsBorder = true;
        return a;
    }
    if (kind == "radiobutton")
        return has(T::xcRadioButton) ? Painter(S::RadioButton) : a;
    // A panel gets the box painter with background, and its published Transparent is set first.
    if (kind == "panel") {
        if (!has(T::xcPanel))
            return a;
        a = Painter(S::Box, true);
        a.SetTransparent = true;
        return a;
    }
    // Track bars and glyph buttons follow xcButton, not their own members.
    if (kind == "trackbar") {
        if (!has(T::xcButton))
            return a;
        a = Painter(S::TrackBar);
        a.SetTransparent = true;
        return a;
    }
    if (kind == "button")
        return has(T::xcButton) ? Painter(S::Button) : a;
    if (kind == "datetimepicker")
        return has(T::xcCombo) ? Painter(S::DateTime) : a;
    if (kind == "mediaplayer")
        return has(T::xcButton) ? Painter(S::MP) : a;
    // A missing Kind property is nullopt, which never equals "cxbkDropDownButton", so such a
    // TCXBUTTON falls through to the glyph button painter.
    if (kind == "bitbtn") {
        if (!has(T::xcButton))
            return a;
        if (upper == "TCXBUTTON" && control.Published("Kind") == std::optional<std::string>("cxbkDropDownButton"))
            return Painter(S::MenuButton);
        return Painter(S::BitButton);
    }
    if (kind == "pngbitbtn")
        return has(T::xcButton) ? Painter(S::BitButton, false, 1) : a;
    if (kind == "pngspeedbutton")
        return has(T::xcButton) ? Painter(S::SpeedButton, false, 1) : a;
    if (kind == "menubtn")
        return has(T::xcButton) ? Painter(S::MenuButton) : a;
    if (kind == "speedbutton")
        return has(T::xcSpeedButton) ? Painter(S::SpeedButton) : a;
    // Tabs also need hasTabObject. With xcTab set but no tab object, the control is left alone.
    if (kind == "tab")
        return has(T::xcTab) && hasTabObject ? Painter(S::Tab) : a;
    if (kind == "progress")
        return has(T::xcProgress) ? Painter(S::Progress) : a;
    // The control's own scroll-bar painter comes first; its children are walked afterwards.
    if (kind == "scrollbar") {
        if (!has(T::xcScrollbar))
            return a;
        a = Painter(S::Scrollbar);
        a.WalkAfter = TSkinWalk::Children;
        return a;
    }
    if (kind == "singlescrollbar")
        return has(T::xcScrollbar) ? Painter(S::Scrollbar, false, 1) : a;
    // No painter of its own: only its embedded scroll bars get one, through the child rule.
    if (kind == "embedscrollbar") {
        if (!has(T::xcScrollbar))
            return a;
        a.Children = TChildRule::EmbeddedScrollbars;
        return a;
    }
    // The only kind not gated by any SkinControls flag: the children are always walked.
    if (kind == "container")
        return Walk(TSkinWalk::Children);
    if (kind == "groupbox")
        return has(T::xcGroupBox) ? Painter(S::GroupBox, true) : a;
    if (kind == "advpagecontrol")
        return has(T::xcTab) ? Painter(S::AdvPage) : a;
    // The group box painter always applies here. The child rule is added only with xcRadioButton.
    // Classes whose upper-cased name contains "TRZ" give their children ObjImage in mode 2 with
    // background; others give them plain radio-button painters.
    if (kind == "radiogroup") {
        if (!has(T::xcGroupBox))
            return a;
        a = Painter(S::GroupBox, true);
        if (has(T::xcRadioButton)) {
            a.Children = TChildRule::RadioButtons;
            const bool rz = upper.find("TRZ") != std::string::npos;
            a.ChildSkinner = rz ? S::ObjImage : S::RadioButton;
            a.ChildMode = rz ? 2 : 0;
            a.ChildPaintBackground = rz;
        }
        return a;
    }
    // Gated by xcPanel. The group painter also needs xcGroupBox, and the child rule needs
    // xcRadioButton. With xcPanel alone the result is still empty. Children of "TRZ" classes get
    // ObjImage in mode 1 with background; other children get the check-box painter.
    if (kind == "checkgroup") {
        if (!has(T::xcPanel))
            return a;
        if (has(T::xcGroupBox))
            a = Painter(S::GroupBox, true);
        if (has(T::xcRadioButton)) {
            a.Children = TChildRule::CheckBoxes;
            const bool rz = upper.find("TRZ") != std::string::npos;
            a.ChildSkinner = rz ? S::ObjImage : S::CheckBox;
            a.ChildMode = rz ? 1 : 0;
            a.ChildPaintBackground = rz;
        }
        return a;
    }
    if (kind == "checkbox")
        return has(T::xcCheckBox) ? Painter(S::CheckBox) : a;
    // An unknown kind, including the empty one, leaves the control alone.
    return a;
}

// Expects the upper-cased name; matching is exact, so a class derived from one of these is not
// excluded.
bool BuiltInRulesExcluded(std::string_view upper)
{
    return OneOf(upper, {"TDBCOMBOBOXEH", "TFRDESIGNERPAGE", "TFRPBOX"});
}

// Rules are tested in their numbered order and the first match returns. A class that fits both a
// name rule and a broader ancestry or style rule takes whichever comes first. Names are compared
// exactly after upper-casing; ancestry comes from InheritsFrom.
TSkinAction DecideBuiltIn(const TControlFacts& control, TSkinControlTypes xc, bool hasTabObject)
{
    const std::string name = UpperAscii(control.ClassName());
    const auto has = [&](T t) { return xc.Has(t); };
    const auto is = [&](std::string_view cls) { return control.InheritsFrom(cls); };
    TSkinAction a;

    // Both tab rules also need hasTabObject, exactly as the Skin3rd "tab" kind does.
    if (name == "TTABSET" && has(T::xcTab) && hasTabObject)                       // 1
        return Painter(S::Tab31);
    if (name == "TTABBEDNOTEBOOK" && has(T::xcTab) && hasTabObject)               // 2
        return Painter(S::Tab);
    // Ungated: a TMVCPANEL always has its children walked and never gets a painter itself.
    if (name == "TMVCPANEL")                                                      // 3
        return Walk(TSkinWalk::Children);
    if (OneOf(name, {"TUPDOWN", "TSPINBUTTON"}) && has(T::xcSpin))                // 4
        return Painter(S::UpDown);
    if (name == "TMEDIAPLAYER" && has(T::xcButton))                               // 5
        return Painter(S::MP);
    if (name == "TDBNAVIGATOR" && has(T::xcPanel)) {                              // 6
        a = Painter(S::Box, true);
        a.WalkAfter = TSkinWalk::Children;
        return a;
    }
    if (OneOf(name, {"TRZDBCHECKBOX", "TRZCHECKBOX"}) && has(T::xcCheckBox))      // 7
        return Painter(S::ObjImage, true, 1);
    if (OneOf(name, {"TRZRADIOBUTTON", "TRZDBRADIOBUTTON"}) && has(T::xcRadioButton))  // 8
        return Painter(S::ObjImage, true, 2);
    if (OneOf(name, {"TCXDBCHECKBOX", "TCXCHECKBOX"}) && has(T::xcCheckBox))      // 9
        return Painter(S::ObjImage, true, 3);
    // Gated by xcPanel, not xcGroupBox. It paints without background and walks the children before
    // attaching its own painter.
    if (is("TCustomGroupBox") && has(T::xcPanel)) {                               // 10
        a = Painter(S::GroupBox);
        a.WalkBefore = TSkinWalk::Children;
        return a;
    }
    if (is("TScrollBar") && has(T::xcScrollbar))                                  // 11
        return Painter(S::ScControl);
    if (name == "TTNTCOMBOBOX" && has(T::xcCombo))                                // 12
        return Painter(S::ComBox);
    if (is("TCustomComboBox") && has(T::xcCombo))                                 // 13
        return Painter(S::ComBox);
    if (has(T::xcScrollbar) && name == "TRICHEDIT")                               // 14
        return Painter(S::Scrollbar);
    if (has(T::xcScrollbar) && OneOf(name, {"TWWDBRICHEDIT", "TDXDBMEMO"}))       // 15
        return Painter(S::Scrollbar);
    if (is("TSpeedButton") && has(T::xcSpeedButton))                              // 16
        return Painter(S::SpeedButton);
    if (is("TCustomPanel") && has(T::xcPanel)) {                                  // 17
        a = Painter(S::Box, true);
        a.WalkBefore = TSkinWalk::Children;
        return a;
    }
    if (OneOf(name, {"TDXTREELIST", "TDXDBTREELIST", "TDXDBGRID"}) && has(T::xcScrollbar))  // 18
        return Painter(S::Scrollbar);
    if (name == "TCHECKLISTBOX" && has(T::xcScrollbar))                           // 19
        return Painter(S::CheckList);
    if (has(T::xcScrollbar) && is("TCustomMemo"))                                 // 20
        return Painter(S::Scrollbar);
    if (has(T::xcScrollbar) && is("TCustomGrid"))                                 // 21
        return Painter(S::Scrollbar);
    // Catches any windowed control with WS_VSCROLL or WS_HSCROLL, plus every list box, so it sits
    // after the more specific scroll-bar rules.
    if (has(T::xcScrollbar) && ((control.Windowed() && control.HasScrollStyle()) || is("TCustomListBox")))  // 22
        return Painter(S::Scrollbar);
    if (is("TButton") && has(T::xcButton))                                        // 23
        return Painter(S::Button);
    if (is("TCustomEdit") && has(T::xcEdit))                                      // 24
        return Painter(S::Edit);
    // Worked out before rule 25, so these two classes skip the form rule and reach rule 26.
    const bool dcEdit = OneOf(name, {"TDCEDIT", "TDCDBEDIT"});
    if (!dcEdit && is("TCustomForm")) {                                           // 25
        a = Painter(S::Box, true);
        a.WalkAfter = TSkinWalk::Components;
        return a;
    }
    // NumButtons "1" with xcCombo gives the combo painter. "0" with xcEdit gives the edit painter,
    // attached to the window by handle. Any other value, or a missing property, falls through to
    // the empty action.
    if (dcEdit) {                                                                 // 26
        const auto buttons = control.Published("NumButtons");
        if (buttons == std::optional<std::string>("1") && has(T::xcCombo))
            return Painter(S::ComBox);
        if (buttons == std::optional<std::string>("0") && has(T::xcEdit)) {
            a = Painter(S::Edit);
            a.ByHandle = true;
            return a;
        }
    }
    return TSkinAction{};
}

// A Skin3rd match settles the decision even when its kind leaves the control alone. The exclusion
// list applies only to the built-in rules.
TSkinAction DecideSkin(const std::vector<std::string>& skin3rd, const TControlFacts& control,
                       TSkinControlTypes controls, bool hasTabObject)
{
    if (auto kind = MatchSkin3rd(skin3rd, control.ClassName()))
        return DecideSkin3rdKind(*kind, control, controls, hasTabObject);
    if (BuiltInRulesExcluded(UpperAscii(control.ClassName())))
        return TSkinAction{};
    return DecideBuiltIn(control, controls, hasTabObject);
}

// A case-insensitive substring test: "TRzRadioGroup" and "TCheckGroupEx" both count.
bool IsGroupContainer(std::string_view className)
{
    const std::string lower = LowerAscii(className);
    return lower.find("radiogroup") != std::string::npos || lower.find("checkgroup") != std::string::npos;
}

// Windows without WS_CHILD, such as top-level or pop-up windows, never get a painter. After that
// the class name is compared lower-cased, and each painter is gated by its SkinControls flag.
TSkinnerClass DecideBareWindow(std::string_view windowClass, uint32_t style, uint32_t exStyle,
                               TSkinControlTypes xc)
{
    // The style bits are Win32's; spelled out here to keep this file portable.
    constexpr uint32_t kChild = 0x40000000, kBorder = 0x00800000, kVScroll = 0x00200000, kHScroll = 0x00100000;
    constexpr uint32_t kClientEdge = 0x200, kStaticEdge = 0x20000;
    constexpr uint32_t kButtonImage = 0x40 | 0x80;  // BS_ICON, BS_BITMAP
    constexpr uint32_t kSizeGrip = 0x10;            // SBS_SIZEGRIP
    if (!(style & kChild))
        return S::None;
    const std::string cls = LowerAscii(windowClass);
    const auto when = [&](T t, S s) { return xc.Has(t) ? s : S::None; };
    if (cls == "button") {
        if (style & kButtonImage)
            return S::None;
        // The low nibble is the button type. Example: style 0x50010003 has WS_CHILD set and both
        // image bits clear, and 0x3 selects the check-box painter.
        switch (style & 0x0F) {
        case 0x0:  // BS_PUSHBUTTON
        case 0x1:  // BS_DEFPUSHBUTTON
            return when(T::xcButton, S::Button);
        case 0x2:  // BS_CHECKBOX
        case 0x3:  // BS_AUTOCHECKBOX
        case 0x5:  // BS_3STATE
        case 0x6:  // BS_AUTO3STATE
            return when(T::xcCheckBox, S::CheckBox);
        case 0x4:  // BS_RADIOBUTTON
        case 0x9:  // BS_AUTORADIOBUTTON
            return when(T::xcRadioButton, S::RadioButton);
        case 0x7:  // BS_GROUPBOX
            return when(T::xcGroupBox, S::GroupBox);
        default:   // owner-drawn, split and command-link buttons draw themselves
            return S::None;
        }
    }
    if (cls == "edit")
        return (style & kBorder) || (exStyle & (kClientEdge | kStaticEdge)) ? when(T::xcEdit, S::Edit) : S::None;
    if (cls == "combobox")
        return when(T::xcCombo, S::ComBox);
    // A list box without either scroll style gets nothing.
    if (cls == "listbox")
        return style & (kVScroll | kHScroll) ? when(T::xcScrollbar, S::Scrollbar) : S::None;
    // A size-grip scroll bar gets the sizer painter whatever the flags; other scroll bars need
    // xcScrollbar.
    if (cls == "scrollbar")
        return style & kSizeGrip ? S::Sizer : when(T::xcScrollbar, S::ScControl);
    if (cls == "msctls_progress32")
        return when(T::xcProgress, S::Progress);
    if (cls == "msctls_trackbar32")
        return when(T::xcTrackBar, S::TrackBar);
    if (cls == "msctls_updown32")
        return when(T::xcSpin, S::UpDown);
    if (cls == "systabcontrol32")
        return when(T::xcTab, S::Tab);
    if (cls == "sysheader32")
        return when(T::xcPanel, S::Header);
    if (cls == "msctls_statusbar32")
        return when(T::xcStatusBar, S::StatusBar);
    if (cls == "sysdatetimepick32")
        return when(T::xcCombo, S::DateTime);
    // Any other class, statics included, gets no painter.
    return S::None;
}
