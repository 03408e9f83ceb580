// Tool buttons without a window of their own, skinned through their parent:
// cells by state read back from the screen, and clicks counted against an
// unskinned twin that gets the same mouse.
#include <doctest/doctest.h>

#include <tuple>
#include <vector>

#include "tests/skin/painters/skinned_window.h"
#include "ui/group_box.h"
#include "ui/label.h"
#include "ui/skin/painters/skin_button.h"
#include "ui/speed_button.h"

using namespace skin_colours;

namespace {

// TSpeedWindow puts two speed buttons on the form. The constructor skins `button` unless `skin` is
// false, and the skin walk leaves `twin` alone. Every message sent through Both is kept in
// `played`, so ReplayOnTwin can give the twin the same mouse and the two sets of counters can be
// compared.
struct TSpeedWindow : TSkinnedWindow {
    TSpeedButton* button = nullptr;
    TSpeedButton* twin = nullptr;  // never skinned
    // These counters are bumped only by the OnClick and OnMouseDown handlers set below, one pair
    // per button, so the replay's effect can be told apart from the skinned button's.
    int clicks = 0, downs = 0, twinClicks = 0, twinDowns = 0;

    explicit TSpeedWindow(bool flat = false, bool skin = true)
    {
        button = Add<TSpeedButton>(nullptr, 40, 30, 100, 30, L"Go");
        button->SetFlat(flat);
        button->OnClick = [this](TControl&) { ++clicks; };
        button->OnMouseDown = [this](TControl&, TMouseButton, TShiftState, int, int) { ++downs; };
        twin = Add<TSpeedButton>(nullptr, 40, 200, 100, 30, L"Go");
        // DisableTag keeps the skin walk from attaching a painter, which the first test checks
        // with PainterOf(twin) == nullptr.
        twin->Tag = data.DisableTag;
        twin->OnClick = [this](TControl&) { ++twinClicks; };
        twin->OnMouseDown = [this](TControl&, TMouseButton, TShiftState, int, int) { ++twinDowns; };
        Show();
        if (skin)
            Skin();
    }
    // All pixel reads and mouse messages go to the form's handle, at the button's coordinates
    // inside the form.
    HWND Parent() { return form->Handle(); }
    TSkinSpeedButton* Painter() { return PainterOf<TSkinSpeedButton>(button); }
    // A point of the cell's centre area, clear of the caption.
    COLORREF Face(TSpeedButton* b = nullptr)
    {
        b = b ? b : button;
        HDC dc = GetDC(Parent());
        // For the main button at Left 40, Top 30 this reads the form point (50, 36), the same
        // point the freed-button subcase reads once the button is gone.
        COLORREF c = GetPixel(dc, b->Left() + 10, b->Top() + 6);
        ReleaseDC(Parent(), dc);
        return c;
    }
    void Mouse(UINT msg, int x, int y)
    {
        if (msg == WM_MOUSEMOVE)
            PointAt(Parent(), x, y);
        // Down and double-click messages carry MK_LBUTTON; up and move carry 0. So the drag off
        // the button is sent with the button flag clear.
        SendMessageW(Parent(), msg, msg == WM_LBUTTONUP || msg == WM_MOUSEMOVE ? 0 : MK_LBUTTON, MAKELPARAM(x, y));
        // Whatever the message set off, repaints included, runs before the caller reads a pixel or
        // a counter.
        PumpMessages();
    }
    // Mouse messages remembered, to be played again over the twin.
    void Both(UINT msg, int x, int y)
    {
        Mouse(msg, x, y);
        // Points are stored in the main button's coordinates; ReplayOnTwin shifts only y.
        played.push_back({msg, x, y});
    }
    void ReplayOnTwin()
    {
        for (const auto& [msg, x, y] : played)
            Mouse(msg, x, y + twin->Top() - button->Top());
    }
    // Only Both fills this, so tests that use Mouse alone replay nothing.
    std::vector<std::tuple<UINT, int, int>> played;
};

} // namespace

TEST_CASE("A speed button gets the tool-button painter through its parent; a label none")
{
    TSpeedWindow w;
    auto* label = w.Add<TLabel>(nullptr, 200, 30, 80, 20, L"text");
    // The constructor already skinned once, so this walk is the first to meet the label and the
    // second to meet the button.
    SkinChildControls(*w.frame, *w.form);
    REQUIRE(w.Painter() != nullptr);
    CHECK(w.Painter()->Graphic() == w.button);
    CHECK(w.Painter()->State() == SS_ATTACHED);
    CHECK(w.PainterOf(label) == nullptr);
    CHECK(w.PainterOf(w.twin) == nullptr);
    // A second walk gives it no second painter.
    const size_t count = w.frame->Count();
    SkinChildControls(*w.frame, *w.form);
    CHECK(w.frame->Count() == count);
}

TEST_CASE("Without xcSpeedButton a speed button keeps its own look")
{
    TSpeedWindow w(false, false);
    // The exclusion has to be in place before Skin runs, which is why the window is built with
    // skin false.
    w.data.SkinControls.Exclude(TSkinControlType::xcSpeedButton);
    w.Skin();
    CHECK(w.Painter() == nullptr);
    CHECK(w.Face() != Ref(ButtonCentre(BC_NORMAL)));
}

TEST_CASE("A speed button's cells follow the pointer, and clicks arrive as they do unskinned")
{
    TSpeedWindow w;
    CHECK(w.Face() == Ref(ButtonCentre(BC_NORMAL)));

    w.Both(WM_MOUSEMOVE, 60, 40);
    CHECK(w.Painter()->Hot());
    CHECK(w.Face() == Ref(ButtonCentre(BC_HOT)));

    // The press gives a mouse-down and the pressed cell, but no click until release.
    w.Both(WM_LBUTTONDOWN, 60, 40);
    CHECK(w.Face() == Ref(ButtonCentre(BC_PRESSED)));
    CHECK(w.downs == 1);
    CHECK(w.clicks == 0);

    // Released over the button, it clicks and goes back to hot rather than normal, since the
    // pointer is still over it.
    w.Both(WM_LBUTTONUP, 60, 40);
    CHECK(w.clicks == 1);
    CHECK(w.Face() == Ref(ButtonCentre(BC_HOT)));

    // Pressed, dragged off and released elsewhere: no click, and while off
    // it does not look pressed.
    w.Both(WM_LBUTTONDOWN, 60, 40);
    // x 300 lies past the button's right edge at 40 + 100 = 140.
    w.Both(WM_MOUSEMOVE, 300, 40);
    CHECK(w.Face() == Ref(ButtonCentre(BC_NORMAL)));
    w.Both(WM_LBUTTONUP, 300, 40);
    CHECK(w.clicks == 1);
    CHECK_FALSE(w.Painter()->Pressed());

    // A double press counts as the unskinned button counts it.
    w.Both(WM_LBUTTONDOWN, 60, 40);
    w.Both(WM_LBUTTONUP, 60, 40);
    w.Both(WM_LBUTTONDBLCLK, 60, 40);
    w.Both(WM_LBUTTONUP, 60, 40);
    // The plain press and release make the count 2; the double-click message with its release adds
    // a third.
    CHECK(w.clicks == 3);

    // WM_MOUSELEAVE is sent directly, not through Both, so the replay does not include it.
    SendMessageW(w.Parent(), WM_MOUSELEAVE, 0, 0);
    PumpMessages();
    CHECK_FALSE(w.Painter()->Hot());
    CHECK(w.Face() == Ref(ButtonCentre(BC_NORMAL)));

    // The whole recorded sequence, moves and drag included, is sent to the unskinned twin, and its
    // counters must match the skinned button's.
    w.ReplayOnTwin();
    CHECK(w.clicks == w.twinClicks);
    CHECK(w.downs == w.twinDowns);
}

TEST_CASE("A disabled speed button shows the disabled cell and takes no click")
{
    TSpeedWindow w;
    w.button->SetEnabled(false);
    // The twin is disabled too, so the replay compares like with like. Settle lets the repaint
    // happen before the pixel read.
    w.twin->SetEnabled(false);
    w.Settle();
    CHECK(w.Face() == Ref(ButtonCentre(BC_DISABLED)));
    w.Both(WM_MOUSEMOVE, 60, 40);
    w.Both(WM_LBUTTONDOWN, 60, 40);
    w.Both(WM_LBUTTONUP, 60, 40);
    CHECK(w.Face() == Ref(ButtonCentre(BC_DISABLED)));
    CHECK(w.clicks == 0);
    CHECK(w.downs == 0);
    w.ReplayOnTwin();
    CHECK(w.twinClicks == 0);
    CHECK(w.twinDowns == 0);
}

TEST_CASE("A flat speed button shows its parent until the pointer is over it")
{
    TSpeedWindow w(true);
    // At rest a flat button shows the form's own colour, the value the freed-button subcase reads
    // where the button was.
    CHECK(w.Face() == RGB(0, 128, 255));
    w.Mouse(WM_MOUSEMOVE, 60, 40);
    CHECK(w.Face() == Ref(ButtonCentre(BC_HOT)));
    w.Mouse(WM_MOUSEMOVE, 300, 40);
    CHECK(w.Face() == RGB(0, 128, 255));
}

TEST_CASE("Grouped speed buttons: the one clicked stays down, the other comes up")
{
    TSpeedWindow w;
    auto* other = w.Add<TSpeedButton>(nullptr, 160, 30, 100, 30, L"Two");
    w.button->SetGroupIndex(1);
    other->SetGroupIndex(1);
    // A second Skin gives the new button its painter; as the first test shows, the walk adds no
    // second painter to `button`.
    w.Skin();
    REQUIRE(w.PainterOf<TSkinSpeedButton>(other) != nullptr);
    w.Mouse(WM_LBUTTONDOWN, 60, 40);
    w.Mouse(WM_LBUTTONUP, 60, 40);
    // Moving away to (300, 100) leaves neither button hot, so the faces show down or up rather
    // than hot.
    w.Mouse(WM_MOUSEMOVE, 300, 100);
    CHECK(w.button->Down());
    CHECK(w.Face() == Ref(ButtonCentre(BC_PRESSED)));
    CHECK(w.Face(other) == Ref(ButtonCentre(BC_NORMAL)));
    // x 180 falls inside the other button, which spans 160 to 260.
    w.Mouse(WM_LBUTTONDOWN, 180, 40);
    w.Mouse(WM_LBUTTONUP, 180, 40);
    w.Mouse(WM_MOUSEMOVE, 300, 100);
    CHECK_FALSE(w.button->Down());
    CHECK(other->Down());
    CHECK(w.Face() == Ref(ButtonCentre(BC_NORMAL)));
    CHECK(w.Face(other) == Ref(ButtonCentre(BC_PRESSED)));
}

TEST_CASE("A speed button's skin going, or the button going, leaves the parent working")
{
    SUBCASE("skin removed")
    {
        TSpeedWindow w;
        // With every painter released, PaintProc is cleared and a click still reaches OnClick
        // through the unskinned button.
        w.frame->ReleaseAll();
        w.Settle();
        CHECK(w.Face() != Ref(ButtonCentre(BC_NORMAL)));
        CHECK_FALSE(w.button->PaintProc);
        w.Mouse(WM_LBUTTONDOWN, 60, 40);
        w.Mouse(WM_LBUTTONUP, 60, 40);
        CHECK(w.clicks == 1);
        // Skinned again: painted again.
        w.Skin();
        CHECK(w.Face() == Ref(ButtonCentre(BC_NORMAL)));
    }
    SUBCASE("button freed")
    {
        TSpeedWindow w;
        const size_t count = w.frame->Count();
        w.form->FreeComponent(w.button);
        // Freeing the button drops exactly its painter from the frame.
        CHECK(w.frame->Count() == count - 1);
        // Mouse messages at the freed button's place still go through the form, which has to carry
        // on with the painter gone.
        w.Mouse(WM_MOUSEMOVE, 60, 40);
        w.Mouse(WM_LBUTTONDOWN, 60, 40);
        w.Mouse(WM_LBUTTONUP, 60, 40);
        w.Settle();
        // Its place shows the form again.
        HDC dc = GetDC(w.Parent());
        CHECK(GetPixel(dc, 50, 36) == RGB(0, 128, 255));
        ReleaseDC(w.Parent(), dc);
    }
}

TEST_CASE("A flat speed button in a skinned group box shows the box's skinned face behind it")
{
    // The box's painter draws its painted children as part of its face, the
    // button among them: the button must not paint itself into its own background.
    TSkinnedWindow w(TestSkinIni(FullTestSkinSections()), FullTestSkinBitmaps());
    auto* box = w.Add<TGroupBox>(nullptr, 10, 10, 300, 200, L"Box");
    auto* flat = w.Add<TSpeedButton>(box, 20, 40, 100, 30, L"Flat");
    flat->SetFlat(true);
    auto* raised = w.Add<TSpeedButton>(box, 140, 40, 100, 30, L"Raised");
    w.Show();
    w.Skin();
    REQUIRE(w.PainterOf<TSkinSpeedButton>(flat) != nullptr);
    REQUIRE(w.PainterOf<TSkinSpeedButton>(raised) != nullptr);
    // Both buttons are children of the box, so their Left and Top are box coordinates and the
    // pixels are read from the box's DC.
    HDC dc = GetDC(box->Handle());
    // The flat button at rest shows the box's skinned face, kFace, rather than a button cell.
    CHECK(GetPixel(dc, flat->Left() + 10, flat->Top() + 6) == Ref(kFace));
    CHECK(GetPixel(dc, raised->Left() + 10, raised->Top() + 6) == Ref(ButtonCentre(BC_NORMAL)));
    ReleaseDC(box->Handle(), dc);
}
