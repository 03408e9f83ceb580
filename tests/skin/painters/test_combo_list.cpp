// The scroll bar of a combo box's dropped list: skinned while the list is
// down, and scrolling exactly as the list of an unskinned twin does.
#include <doctest/doctest.h>

#include <functional>

#include "tests/skin/painters/skinned_window.h"
#include "ui/combo_box.h"
#include "ui/skin/painters/skin_edits.h"
#include "ui/skin/painters/skin_scrollbar.h"

using namespace skin_colours;

namespace {

// Builds a form holding two identical combo boxes and skins it; combo receives painters, while
// twin carries the DisableTag so it is left native and gives the reference behaviour the tests
// compare against.
struct TComboWindow : TSkinnedWindow {
    TComboBox* combo = nullptr;
    TComboBox* twin = nullptr;  // never skinned

    TComboWindow() : TSkinnedWindow(TestSkinIni(FullTestSkinSections()), FullTestSkinBitmaps())
    {
        combo = Make(20);
        twin = Make(220);
        // The tag is set before Skin() runs, so the skinning pass already sees it when it reaches
        // the twin.
        twin->Tag = data.DisableTag;
        Show();
        Skin();
    }
    // Places a 150 by 24 box at the given x with items "entry 1" to "entry 40"; showing 6 of 40
    // rows makes the dropped list need a scroll bar, and selecting index 0 opens the list at its
    // top.
    TComboBox* Make(int x)
    {
        auto* c = Add<TComboBox>(nullptr, x, 20, 150, 24);
        std::vector<std::wstring> items;
        for (int i = 1; i <= 40; ++i)
            items.push_back(L"entry " + std::to_wstring(i));
        c->SetItems(items);
        c->SetDropDownCount(6);
        c->SetItemIndex(0);
        return c;
    }
    TSkinComBox* Painter() { return PainterOf<TSkinComBox>(combo); }
    // The list window is read from COMBOBOXINFO, which needs cbSize set first; the first test
    // takes this handle before the list has ever dropped.
    static HWND List(TComboBox* c)
    {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        GetComboBoxInfo(c->Handle(), &info);
        return info.hwndList;
    }
    // CB_SHOWDROPDOWN is sent synchronously, and the pump then runs whatever the open or close
    // posted, so painters attached or removed on the drop are in place before the caller checks.
    static void Drop(TComboBox* c, bool down)
    {
        SendMessageW(c->Handle(), CB_SHOWDROPDOWN, down, 0);
        PumpMessages();
    }
    // LB_GETTOPINDEX gives the index of the first visible row, which is 0 while the list sits at
    // its top.
    static int Top(TComboBox* c) { return static_cast<int>(SendMessageW(List(c), LB_GETTOPINDEX, 0, 0)); }
    // rcScrollBar comes back in screen coordinates and xyThumbTop relative to the bar's top edge,
    // the same frame as the along offsets used by the helpers below.
    static SCROLLBARINFO Bar(TComboBox* c)
    {
        SCROLLBARINFO info{};
        info.cbSize = sizeof info;
        GetScrollBarInfo(List(c), OBJID_VSCROLL, &info);
        return info;
    }
    // A point of the list's bar, along it from its top, in the list's client coordinates.
    static POINT BarPoint(TComboBox* c, int along)
    {
        const SCROLLBARINFO info = Bar(c);
        // The x is the bar's horizontal middle and the y is along pixels below its top, in screen
        // coordinates until ScreenToClient converts them.
        POINT p{(info.rcScrollBar.left + info.rcScrollBar.right) / 2, info.rcScrollBar.top + along};
        ScreenToClient(List(c), &p);
        return p;
    }
    // What the screen shows at a point along the bar.
    static COLORREF BarPixel(TComboBox* c, int along)
    {
        const SCROLLBARINFO info = Bar(c);
        RECT window;
        GetWindowRect(List(c), &window);
        // WindowPixel takes coordinates relative to the list's window rectangle, so the bar, which
        // lies outside the client area, can be sampled; a bar spanning screen x 300 to 320 in a
        // window starting at x 150 is sampled at x 160.
        return WindowPixel(List(c), (info.rcScrollBar.left + info.rcScrollBar.right) / 2 - window.left,
                           info.rcScrollBar.top + along - window.top);
    }
    // Presses the list's bar; the moves and the release wait in the queue, as the user's would.
    static void PressBar(TComboBox* c, int along, std::initializer_list<int> dragTo = {}, int releaseAt = -1)
    {
        // The moves and the release are posted before the press is sent, because SendMessageW
        // returns only once the press is handled; a press handler that tracks the mouse until
        // release finds them waiting in the queue.
        HWND list = List(c);
        for (int to : dragTo) {
            const POINT p = BarPoint(c, to);
            PostMessageW(list, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        }
        // A negative releaseAt releases where the press was made, so PressBar(c, 40) is a plain
        // click 40 pixels down the bar.
        const POINT up = BarPoint(c, releaseAt < 0 ? along : releaseAt);
        PostMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(up.x, up.y));
        const POINT down = BarPoint(c, along);
        SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
        PumpMessages();
    }
};

} // namespace

TEST_CASE("The dropped list's bar is skinned while the list is down, and only then")
{
    TComboWindow w;
    REQUIRE(w.Painter() != nullptr);
    HWND list = TComboWindow::List(w.combo);
    REQUIRE(list != nullptr);
    // The native procedure is saved here so the test can later check that closing the list puts it
    // back.
    const LONG_PTR nativeProc = GetWindowLongPtrW(list, GWLP_WNDPROC);
    // No list-bar painter exists before the first drop.
    CHECK(w.Painter()->ListBar() == nullptr);

    TComboWindow::Drop(w.combo, true);
    REQUIRE(w.Painter()->ListBar() != nullptr);
    const TComboxScrollBar* bar = w.Painter()->ListBar();
    CHECK(TSkinControl::FromWindow(list) == bar);
    // A skinned window answers SKINMSG_QUERY with 1.
    CHECK(SendMessageW(list, SKINMSG_QUERY, 0, 0) == 1);
    REQUIRE(bar->Shown());
    const TScrollLayout l = bar->Layout();
    // The skin's thumb must start where the system's own scroll info puts it, or the drawn thumb
    // would not match the list's real position.
    CHECK(l.ThumbStart == TComboWindow::Bar(w.combo).xyThumbTop);
    // Arrows, thumb and track in their skin cells.
    CHECK(TComboWindow::BarPixel(w.combo, l.Arrow / 2) ==
          Ref(ScrollCell(ScrollArrowCell(true, false, SPS_NORMAL))));
    // Arrow / 2 lands in the middle of the upper arrow and Length - Arrow / 2 in the middle of the
    // lower one.
    CHECK(TComboWindow::BarPixel(w.combo, l.Length - l.Arrow / 2) ==
          Ref(ScrollCell(ScrollArrowCell(true, true, SPS_NORMAL))));
    CHECK(TComboWindow::BarPixel(w.combo, (l.ThumbStart + l.ThumbEnd) / 2) == Ref(ThumbCell(ThumbImageCell(SPS_NORMAL))));
    // The list is at its top, so the thumb sits high and two pixels above the lower arrow lies on
    // the track.
    CHECK(TComboWindow::BarPixel(w.combo, l.Length - l.Arrow - 2) == Ref(TrackCell(ScrollTrackCell(SPS_NORMAL))));

    // The part under the pointer lights up, and goes back when it leaves.
    const POINT arrow = TComboWindow::BarPoint(w.combo, l.Length - l.Arrow / 2);
    // The move is sent rather than posted, so the hot part is already updated when it is checked.
    SendMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(arrow.x, arrow.y));
    CHECK(bar->Hot() == TScrollPart::ArrowHigh);
    CHECK(TComboWindow::BarPixel(w.combo, l.Length - l.Arrow / 2) ==
          Ref(ScrollCell(ScrollArrowCell(true, true, SPS_HOT))));
    // Client point (5, 5) is among the list's rows, away from the bar, so nothing on the bar stays
    // hot.
    SendMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    CHECK(bar->Hot() == TScrollPart::None);
    CHECK(TComboWindow::BarPixel(w.combo, l.Length - l.Arrow / 2) ==
          Ref(ScrollCell(ScrollArrowCell(true, true, SPS_NORMAL))));

    // Closed: the painter goes and the list has its own procedure back.
    TComboWindow::Drop(w.combo, false);
    CHECK(w.Painter()->ListBar() == nullptr);
    CHECK(TSkinControl::FromWindow(list) == nullptr);
    CHECK(GetWindowLongPtrW(list, GWLP_WNDPROC) == nativeProc);

    // The unskinned twin's bar keeps the system's look.
    TComboWindow::Drop(w.twin, true);
    CHECK(TSkinControl::FromWindow(TComboWindow::List(w.twin)) == nullptr);
    // Four pixels down the twin's bar is inside its upper arrow, where the system's drawing must
    // differ from the skin's arrow cell.
    CHECK(TComboWindow::BarPixel(w.twin, 4) != Ref(ScrollCell(ScrollArrowCell(true, false, SPS_NORMAL))));
    TComboWindow::Drop(w.twin, false);

    // Down again: skinned again.
    TComboWindow::Drop(w.combo, true);
    CHECK(w.Painter()->ListBar() != nullptr);
    TComboWindow::Drop(w.combo, false);
}

TEST_CASE("Wheel, keys, arrows and thumb drag scroll the list as they do unskinned")
{
    TComboWindow w;
    struct Gesture {
        const char* name;
        std::function<void(TComboBox*)> act;
    };
    const Gesture gestures[] = {
        {"wheel",
         [](TComboBox* c) {
             RECT r;
             GetWindowRect(TComboWindow::List(c), &r);
             // The wheel delta sits in the high word of wParam; shifting -WHEEL_DELTA through
             // uint32_t puts a negative, downward notch there, and lParam holds the screen point
             // at the list's centre.
             SendMessageW(TComboWindow::List(c), WM_MOUSEWHEEL,
                          static_cast<WPARAM>(static_cast<uint32_t>(-WHEEL_DELTA) << 16),
                          MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
         }},
        {"page down",
         [](TComboBox* c) {
             // The keys go to the combo box's own handle, not to the list, and two pages are sent
             // so that the list moves well clear of its top.
             SendMessageW(c->Handle(), WM_KEYDOWN, VK_NEXT, 0);
             SendMessageW(c->Handle(), WM_KEYDOWN, VK_NEXT, 0);
         }},
        {"down arrow",
         [](TComboBox* c) {
             // Three pixels above the bar's bottom lies inside the lower arrow, and each click
             // there scrolls one step.
             const int length = TComboWindow::Bar(c).rcScrollBar.bottom - TComboWindow::Bar(c).rcScrollBar.top;
             TComboWindow::PressBar(c, length - 3);
             TComboWindow::PressBar(c, length - 3);
         }},
        {"thumb drag",
         [](TComboBox* c) {
             const SCROLLBARINFO info = TComboWindow::Bar(c);
             // The thumb is grabbed at its middle, dragged 10 and then 30 pixels down, and
             // released at the last point.
             const int grab = (info.xyThumbTop + info.xyThumbBottom) / 2;
             TComboWindow::PressBar(c, grab, {grab + 10, grab + 30}, grab + 30);
         }},
    };
    // Each gesture runs on the skinned box and then on the twin from the same starting state, so
    // their resulting top rows and thumb positions can be compared.
    for (const auto& g : gestures) {
        CAPTURE(g.name);
        int tops[2] = {};
        int thumbs[2] = {};
        TComboBox* boxes[2] = {w.combo, w.twin};
        for (int i = 0; i < 2; ++i) {
            // Selection and top index are reset for every run, so a gesture never starts where the
            // previous one left the list.
            boxes[i]->SetItemIndex(0);
            TComboWindow::Drop(boxes[i], true);
            SendMessageW(TComboWindow::List(boxes[i]), LB_SETTOPINDEX, 0, 0);
            PumpMessages();
            g.act(boxes[i]);
            PumpMessages();
            tops[i] = TComboWindow::Top(boxes[i]);
            thumbs[i] = TComboWindow::Bar(boxes[i]).xyThumbTop;
            if (i == 0) {
                // The skinned bar shows where the list now stands.
                const TComboxScrollBar* bar = w.Painter()->ListBar();
                REQUIRE(bar != nullptr);
                CHECK(bar->Layout().ThumbStart == thumbs[0]);
                // After the release no part of the bar may remain pressed.
                CHECK(bar->Pressed() == TScrollPart::None);
                const int middle = (bar->Layout().ThumbStart + bar->Layout().ThumbEnd) / 2;
                CHECK(TComboWindow::BarPixel(w.combo, middle) == Ref(ThumbCell(ThumbImageCell(SPS_NORMAL))));
            }
            TComboWindow::Drop(boxes[i], false);
        }
        // The top must have moved, or the equality below would also hold when neither list
        // scrolled.
        CHECK(tops[0] > 0);
        CHECK(tops[0] == tops[1]);
        CHECK(thumbs[0] == thumbs[1]);
    }
}

TEST_CASE("A combo box freed or unskinned while its list is down leaves nothing behind")
{
    SUBCASE("skin removed")
    {
        TComboWindow w;
        HWND list = TComboWindow::List(w.combo);
        TComboWindow::Drop(w.combo, true);
        REQUIRE(w.Painter()->ListBar() != nullptr);
        // ReleaseAll runs while the list is still down, and both its painter and the list bar's
        // painter must go.
        w.frame->ReleaseAll();
        CHECK(TSkinControl::FromWindow(list) == nullptr);
        CHECK(w.frame->Count() == 0);
        // A wheel message is sent to the list after its painter is gone, so that message reaches
        // the list with nothing of the skin attached.
        SendMessageW(list, WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<uint32_t>(-WHEEL_DELTA) << 16), 0);
        TComboWindow::Drop(w.combo, false);
    }
    SUBCASE("combo box freed")
    {
        TComboWindow w;
        TComboWindow::Drop(w.combo, true);
        REQUIRE(w.Painter()->ListBar() != nullptr);
        const size_t before = w.frame->Count();
        w.form->FreeComponent(w.combo);
        PumpMessages();
        w.frame->PurgeDead();
        // Freeing the box must remove at least two painters, its own and the one on its dropped
        // list's bar.
        CHECK(w.frame->Count() <= before - 2);
    }
}
