// Which class paints which kind: the one place that knows every painter.
#include "ui/skin/painters/skin_boxes.h"
#include "ui/skin/painters/skin_button.h"
#include "ui/skin/painters/skin_checks.h"
#include "ui/skin/painters/skin_child_controls.h"
#include "ui/skin/painters/skin_common_controls.h"
#include "ui/skin/painters/skin_edits.h"
#include "ui/skin/painters/skin_media_player.h"
#include "ui/skin/painters/skin_scrollbar.h"

namespace {

// With an owner the painter comes from the owner's Make<T>. Without one it is made here and its
// unique_ptr is moved into *unowned, which the caller then holds. Any painter already in that slot
// is destroyed by the move. The returned raw pointer stays good only while the slot keeps it.
template <class T>
T* New(TComponent* owner, std::unique_ptr<TSkinControl>* unowned)
{
    if (owner)
        return owner->Make<T>();
    // No owner and no slot: nothing is made and the result is nullptr, so every case below must
    // allow for a null result.
    if (!unowned)
        return nullptr;
    auto made = std::make_unique<T>(nullptr);
    T* raw = made.get();
    *unowned = std::move(made);
    return raw;
}

} // namespace

// Picks the painter class for a kind. mode matters only for BitButton and SpeedButton, where 1
// sets PngGlyph; ObjImage and ComBox, which copy it into Mode; and Scrollbar, where 1 sets
// SingleMode. All other kinds ignore it.
TSkinControl* MakeSkinner(TSkinnerClass cls, int mode, TComponent* owner, std::unique_ptr<TSkinControl>* unowned)
{
    switch (cls) {
    case TSkinnerClass::Button:
        return New<TSkinButton>(owner, unowned);
    case TSkinnerClass::BitButton:
        // The extra setting is applied only when New made something. Otherwise the case falls
        // through to nullptr, like the plain cases.
        if (auto* s = New<TSkinBitButton>(owner, unowned)) {
            s->PngGlyph = mode == 1;
            return s;
        }
        return nullptr;
    case TSkinnerClass::MenuButton:
        return New<TSkinMenuButton>(owner, unowned);
    case TSkinnerClass::SpeedButton:
        if (auto* s = New<TSkinSpeedButton>(owner, unowned)) {
            s->PngGlyph = mode == 1;
            return s;
        }
        return nullptr;
    case TSkinnerClass::Progress:
        return New<TSkinProgress>(owner, unowned);
    case TSkinnerClass::TrackBar:
        return New<TSkinTrackBar>(owner, unowned);
    case TSkinnerClass::UpDown:
        return New<TSkinUpDown>(owner, unowned);
    case TSkinnerClass::Tab:
        return New<TSkinTab>(owner, unowned);
    case TSkinnerClass::Tab31:
        return New<TSkinTab31>(owner, unowned);
    case TSkinnerClass::TabSheet:
        return New<TSkinTabSheet>(owner, unowned);
    case TSkinnerClass::TabBtn:
        return New<TSkinTabBtn>(owner, unowned);
    case TSkinnerClass::AdvPage:
        return New<TSkinAdvPage>(owner, unowned);
    case TSkinnerClass::Header:
        return New<TSkinHeader>(owner, unowned);
    case TSkinnerClass::StatusBar:
        return New<TSkinStatusBar>(owner, unowned);
    case TSkinnerClass::MP:
        return New<TSkinMP>(owner, unowned);
    case TSkinnerClass::Sizer:
        return New<TSkinSizer>(owner, unowned);
    case TSkinnerClass::CheckBox:
        return New<TSkinCheckBox>(owner, unowned);
    case TSkinnerClass::RadioButton:
        return New<TSkinRadioButton>(owner, unowned);
    case TSkinnerClass::ObjImage:
        if (auto* s = New<TSkinObjImage>(owner, unowned)) {
            s->Mode = mode;
            return s;
        }
        return nullptr;
    case TSkinnerClass::GroupBox:
        return New<TSkinGroupBox>(owner, unowned);
    case TSkinnerClass::Box:
        return New<TSkinBox>(owner, unowned);
    case TSkinnerClass::BoxH:
        return New<TSkinBoxH>(owner, unowned);
    case TSkinnerClass::Edit:
        return New<TSkinEdit>(owner, unowned);
    case TSkinnerClass::DateTime:
        return New<TSkinDateTime>(owner, unowned);
    case TSkinnerClass::ComBox:
        if (auto* s = New<TSkinComBox>(owner, unowned)) {
            s->Mode = mode;
            return s;
        }
        return nullptr;
    // Mode 1 gives a painter that covers only the vertical bar. Any other mode covers both bars.
    case TSkinnerClass::Scrollbar:
        if (auto* s = New<TSkinScrollbar>(owner, unowned)) {
            s->SingleMode = mode == 1;
            return s;
        }
        return nullptr;
    case TSkinnerClass::ScrollbarH:
        return New<TSkinScrollbarH>(owner, unowned);
    case TSkinnerClass::ListView:
        return New<TSkinListView>(owner, unowned);
    case TSkinnerClass::CheckList:
        return New<TSkinCheckList>(owner, unowned);
    case TSkinnerClass::ScControl:
        return New<TSkinScControl>(owner, unowned);
    // A kind with no case here gets no painter, and the caller receives nullptr.
    default:
        return nullptr;
    }
}
