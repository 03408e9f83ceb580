// The skin gallery: every control in it gets the painter of its kind, and
// the frame's release takes every painter away again.
#include "tests/skin/painters/gallery_support.h"
#include "tests/ui/ui_fixture.h"
#include "ui/skin/painters/skin_boxes.h"
#include "ui/skin/painters/skin_button.h"
#include "ui/skin/painters/skin_checks.h"
#include "ui/skin/painters/skin_common_controls.h"
#include "ui/skin/painters/skin_edits.h"
#include "ui/skin/painters/skin_media_player.h"
#include "ui/skin/painters/skin_scrollbar.h"

namespace {

// Reads the window class name of a handle into a zeroed 64-character buffer, so GetClassNameW cuts
// a longer name to 63 characters.
std::wstring ClassOf(HWND w)
{
    wchar_t name[64] = {};
    GetClassNameW(w, name, 64);
    return name;
}

} // namespace

TEST_CASE("Every control of the gallery gets the painter of its kind")
{
    // The two REQUIREs stop the test before any lookup if the skin is empty or the gallery has no
    // painter list.
    TSkinnedGallery shown;
    REQUIRE_FALSE(shown.skin->SkinEmpty);
    REQUIRE(shown.painters != nullptr);
    TApplication& app = shown.app;
    TGalleryForm* gallery = shown.form;
    TSkinControlList* painters = shown.painters;
    // Pending messages are handled first, so that work queued by showing and skinning the form is
    // finished before painters are looked up.
    app.ProcessMessages();

    int buttons = 0, edits = 0, combos = 0, groups = 0, scrollers = 0, tools = 0, glyphs = 0, players = 0;
    // Walks every component the form owns. Components that are not controls are skipped, labels
    // must have no painter, and every other control must have one.
    for (size_t i = 0; i < gallery->ComponentCount(); ++i) {
        auto* c = dynamic_cast<TControl*>(gallery->Component(i));
        if (!c)
            continue;
        TSkinControl* p = painters->FindFor(c);
        CAPTURE(c->ClassName());
        if (c->InheritsFrom("TLabel")) {
            CHECK(p == nullptr);
            continue;
        }
        REQUIRE(p != nullptr);
        // Each cast adds 0 or 1. One painter can therefore count in several tallies when its class
        // derives from more than one of the checked types.
        buttons += dynamic_cast<TSkinButton*>(p) != nullptr;
        edits += dynamic_cast<TSkinEdit*>(p) != nullptr;
        combos += dynamic_cast<TSkinComBox*>(p) != nullptr;
        groups += dynamic_cast<TSkinGroupBox*>(p) != nullptr;
        scrollers += dynamic_cast<TSkinScrollbar*>(p) != nullptr;
        tools += dynamic_cast<TSkinSpeedButton*>(p) != nullptr;
        auto* bit = dynamic_cast<TSkinBitButton*>(p);
        // A bit-button painter counts as a glyph only when its PngGlyph flag is set.
        glyphs += bit && bit->PngGlyph;
        players += dynamic_cast<TSkinMP*>(p) != nullptr;
    }
    // Five push buttons, three tool buttons, two with a PNG glyph (one of them a tool button).
    CHECK(buttons == 10);
    CHECK(tools == 4);
    CHECK(glyphs == 2);
    CHECK(players == 1);
    CHECK(edits == 2);
    CHECK(combos == 1);
    CHECK(groups == 1);
    CHECK(scrollers == 2);
    // Each entry pairs a window class name with a check on the painter's type, for the raw windows
    // the form keeps in bare. The lambdas capture nothing, so they convert to plain function
    // pointers.
    struct Expect {
        const wchar_t* cls;
        bool (*is)(TSkinControl*);
    };
    const Expect expected[] = {
        {L"Button", [](TSkinControl* p) { return dynamic_cast<TSkinCheckBox*>(p) != nullptr; }},
        {PROGRESS_CLASSW, [](TSkinControl* p) { return dynamic_cast<TSkinProgress*>(p) != nullptr; }},
        {TRACKBAR_CLASSW, [](TSkinControl* p) { return dynamic_cast<TSkinTrackBar*>(p) != nullptr; }},
        {UPDOWN_CLASSW, [](TSkinControl* p) { return dynamic_cast<TSkinUpDown*>(p) != nullptr; }},
        {DATETIMEPICK_CLASSW, [](TSkinControl* p) { return dynamic_cast<TSkinDateTime*>(p) != nullptr; }},
        {L"ScrollBar", [](TSkinControl* p) { return dynamic_cast<TSkinScControl*>(p) != nullptr; }},
        {WC_TABCONTROLW, [](TSkinControl* p) { return dynamic_cast<TSkinTab*>(p) != nullptr; }},
        {WC_HEADERW, [](TSkinControl* p) { return dynamic_cast<TSkinHeader*>(p) != nullptr; }},
        {WC_LISTBOXW, [](TSkinControl* p) { return dynamic_cast<TSkinScrollbar*>(p) != nullptr; }},
        {STATUSCLASSNAMEW, [](TSkinControl* p) { return dynamic_cast<TSkinStatusBar*>(p) != nullptr; }},
    };
    // Every raw window must have a painter. Its type is checked only when its class matches a
    // table entry, compared without regard to case. A list box, for example, must get a scrollbar
    // painter.
    for (HWND w : gallery->bare) {
        const std::wstring cls = ClassOf(w);
        CAPTURE(std::string(cls.begin(), cls.end()));
        TSkinControl* p = TSkinControl::FromWindow(w);
        REQUIRE(p != nullptr);
        for (const auto& e : expected)
            if (_wcsicmp(cls.c_str(), e.cls) == 0)
                CHECK(e.is(p));
    }
    // The grid's column titles are painted too.
    HWND header = reinterpret_cast<HWND>(SendMessageW(gallery->grid->Handle(), LVM_GETHEADER, 0, 0));
    // LVM_GETHEADER returns the header child of the grid's list view, and that child must carry a
    // header painter of its own.
    CHECK(dynamic_cast<TSkinHeader*>(TSkinControl::FromWindow(header)) != nullptr);
    // The skin goes: every painter with it, the windows native again.
    shown.skin->SetActive(false);
    // After the skin is switched off, the grid is polled with SKINMSG_QUERY up to 50 times, 20 ms
    // apart (about one second), handling messages each round. So painters that are removed through
    // queued messages have time to go before the checks.
    for (int i = 0; i < 50 && SendMessageW(gallery->grid->Handle(), SKINMSG_QUERY, 0, 0) == 1; ++i) {
        app.ProcessMessages();
        Sleep(20);
    }
    // An answer of 0 means the grid no longer reports a painter, and each raw window must then
    // have none either.
    CHECK(SendMessageW(gallery->grid->Handle(), SKINMSG_QUERY, 0, 0) == 0);
    for (HWND w : gallery->bare)
        CHECK(TSkinControl::FromWindow(w) == nullptr);
    gallery->Hide();
}
