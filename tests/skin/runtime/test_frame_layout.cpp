// The frame's arithmetic: border widths from the images, the client
// rectangle, caption-button visibility and placement, the caption text's
// place and cut, three-slice drawing and the opaque rectangles of a mask.
#include <doctest/doctest.h>

#include "ui/skin/data/skin_platform.h"
#include "ui/skin/runtime/frame_layout.h"

namespace {

// Builds a caption button with an action, a position kind, offsets, two visibility codes and a
// solid bitmap split into frame cells. The default 96 by 18 image with 4 cells gives 24 by 18
// cells.
TDataSkinSysButton Button(int action, int align, int x, int y, int vis, int vis1, int width = 96, int height = 18,
                          int frame = 4)
{
    TDataSkinSysButton b{"BUTTON"};
    b.Action = action;
    b.Align = align;
    b.Xcoord = x;
    b.Ycoord = y;
    b.Visibility = vis;
    b.Visibility1 = vis1;
    b.Frame = frame;
    b.Bitmap = TSkinImage(width, height, Rgb(1, 2, 3));
    return b;
}

// Facts for an active fixed-border window with a system menu and a minimize box but no maximize
// box. The condition and visibility tests start from these.
TFrameFacts MainWindowFacts()
{
    TFrameFacts f;
    f.Active = true;
    f.SysMenu = true;
    f.MinBox = true;
    f.BorderKind = bkFixed;
    return f;
}

} // namespace

// Side borders split their image's width into cells, while top and bottom borders split their
// height. Worked: left 12 / 2 = 6, right 7 / 1 = 7, caption 56 / 2 = 28, bottom 10 / 2 = 5.
TEST_CASE("frame metrics are the border images' cell sizes")
{
    TFixedSkinPlatform platform;
    TSkinData skin(platform);
    skin.BorderLeft.Bitmap = TSkinImage(12, 40);
    skin.BorderLeft.Frame = 2;
    skin.BorderRight.Bitmap = TSkinImage(7, 40);
    skin.BorderRight.Frame = 1;
    skin.BorderTop.Bitmap = TSkinImage(40, 56);
    skin.BorderTop.Frame = 2;
    skin.BorderBottom.Bitmap = TSkinImage(40, 10);
    skin.BorderBottom.Frame = 2;

    CHECK(FrameMetricsFromSkin(skin, bkFixed, 0) == TFrameMetrics{6, 28, 7, 5, 0});
    // A bordered window passes the menu-bar height through unchanged.
    CHECK(FrameMetricsFromSkin(skin, bkSizeable, 19).MenuBar == 19);
    SUBCASE("a borderless window has no frame and no menu strip")
    {
        CHECK(FrameMetricsFromSkin(skin, bkNone, 19) == TFrameMetrics{});
    }
    // Worked: with 0 top cells the caption is the full 56, and with -3 left cells the left border
    // is the full width of 12.
    SUBCASE("a cell count of 0 or less counts as one cell")
    {
        skin.BorderTop.Frame = 0;
        skin.BorderLeft.Frame = -3;
        const TFrameMetrics m = FrameMetricsFromSkin(skin, bkFixed, 0);
        CHECK(m.Caption == 56);
        CHECK(m.Left == 12);
    }
}

TEST_CASE("the client rectangle lies inside the borders, never reversed")
{
    const TFrameMetrics m{6, 28, 7, 5, 19};
    // Worked: left 100 + 6 = 106, top 50 + 28 + 19 = 97 with the menu strip below the caption,
    // right 100 + 300 - 7 = 393, bottom 50 + 200 - 5 = 245.
    CHECK(FrameClientRect(100, 50, 300, 200, m) == TSkinRect{106, 97, 393, 245});
    // A 10 by 20 window is narrower than 6 + 7 and shorter than 28 + 19 + 5, so the result is
    // clamped to zero width and height.
    const TSkinRect tiny = FrameClientRect(0, 0, 10, 20, m);
    CHECK(tiny.Width() == 0);
    CHECK(tiny.Height() == 0);
}

// The second argument says whether the code is the button's first one. The fourth is the action
// passed to the callback, and the last argument answers the codes that ask the window.
TEST_CASE("condition codes of caption buttons")
{
    TFrameFacts f = MainWindowFacts();
    const TAskVisible never;
    // With MainWindowFacts, codes 0, 2, 3, 6, 7 and 500 hold, and 1, 4, 5, 9 and 3000 do not. Code
    // 10 fails as a second code when there is no context help.
    CHECK(ConditionHolds(0, true, f, 0, never));
    CHECK_FALSE(ConditionHolds(1, true, f, 0, never));
    CHECK(ConditionHolds(2, true, f, 0, never));
    CHECK(ConditionHolds(3, true, f, 0, never));
    CHECK_FALSE(ConditionHolds(4, true, f, 0, never));
    CHECK(ConditionHolds(6, true, f, 0, never));
    CHECK(ConditionHolds(7, true, f, 0, never));
    CHECK_FALSE(ConditionHolds(9, true, f, 0, never));
    CHECK_FALSE(ConditionHolds(10, false, f, 0, never));
    CHECK(ConditionHolds(500, true, f, 0, never));
    CHECK_FALSE(ConditionHolds(5, true, f, 0, never));
    CHECK_FALSE(ConditionHolds(3000, true, f, 0, never));

    // Without the system menu, 6 and 8 fail as first codes but still hold as second codes.
    SUBCASE("6 and 8: the first code also needs the system menu")
    {
        f.SysMenu = false;
        CHECK_FALSE(ConditionHolds(6, true, f, 0, never));
        CHECK(ConditionHolds(6, false, f, 0, never));
        CHECK_FALSE(ConditionHolds(8, true, f, 0, never));
        CHECK(ConditionHolds(8, false, f, 0, never));
    }
    // Context help alone is not enough while the minimize box is set; clearing the box lets 10
    // hold as a first code.
    SUBCASE("10: context help only without both boxes for the first code")
    {
        f.ContextHelp = true;
        CHECK_FALSE(ConditionHolds(10, true, f, 0, never));
        CHECK(ConditionHolds(10, false, f, 0, never));
        f.MinBox = false;
        CHECK(ConditionHolds(10, true, f, 0, never));
    }
    // Code 200 holds for a dialog border only when the window is not of the dialog class.
    SUBCASE("200: a dialog frame that is not a dialog box")
    {
        f.BorderKind = bkDialog;
        CHECK(ConditionHolds(200, true, f, 0, never));
        f.DialogClass = true;
        CHECK_FALSE(ConditionHolds(200, true, f, 0, never));
    }
    // The callback must be asked exactly once, by the first code, with the code and the action.
    // The same code as a second code fails without asking.
    SUBCASE("1000 to 2000 ask the window, for the first code only")
    {
        int asked = 0;
        const TAskVisible ask = [&](int code, int action) {
            ++asked;
            CHECK(code == 1500);
            CHECK(action == 77);
            return true;
        };
        CHECK(ConditionHolds(1500, true, f, 77, ask));
        CHECK_FALSE(ConditionHolds(1500, false, f, 77, ask));
        CHECK(asked == 1);
    }
}

TEST_CASE("visibility and enabling by action code")
{
    const TAskVisible never;
    TFrameFacts f = MainWindowFacts();
    CHECK(CaptionButtonShow(Button(0, 1, 32, 5, 0, 0), f, never).Visible);
    SUBCASE("close needs a system menu")
    {
        f.SysMenu = false;
        CHECK_FALSE(CaptionButtonShow(Button(0, 1, 32, 5, 0, 0), f, never).Visible);
    }
    // Code 2 holds only while the window is not maximized and 1 only while it is, so a button with
    // first code 1 shows once the window is maximized.
    SUBCASE("maximize shows beside minimize but is disabled without its box")
    {
        const TButtonShow max = CaptionButtonShow(Button(1, 1, 58, 5, 2, 6), f, never);
        CHECK(max.Visible);
        CHECK_FALSE(max.Enabled);
        f.MaxBox = true;
        CHECK(CaptionButtonShow(Button(1, 1, 58, 5, 2, 6), f, never).Enabled);
        f.Maximized = true;
        CHECK_FALSE(CaptionButtonShow(Button(1, 1, 58, 5, 2, 6), f, never).Visible);
        CHECK(CaptionButtonShow(Button(1, 1, 58, 5, 1, 6), f, never).Visible);
    }
    // With MinBox off and MaxBox on, minimize still shows but is disabled.
    SUBCASE("minimize is enabled with its box and the system menu")
    {
        CHECK(CaptionButtonShow(Button(2, 1, 84, 5, 6, 0), f, never).Enabled);
        f.MinBox = false;
        f.MaxBox = true;
        const TButtonShow min = CaptionButtonShow(Button(2, 1, 84, 5, 6, 0), f, never);
        CHECK(min.Visible);
        CHECK_FALSE(min.Enabled);
    }
    // Actions 3 and 11 are both hidden once the border becomes a dialog frame.
    SUBCASE("the icon is hidden on a dialog frame")
    {
        CHECK(CaptionButtonShow(Button(3, 0, 6, 6, 0, 0), f, never).Visible);
        f.BorderKind = bkDialog;
        CHECK_FALSE(CaptionButtonShow(Button(3, 0, 6, 6, 0, 0), f, never).Visible);
        CHECK_FALSE(CaptionButtonShow(Button(11, 0, 6, 6, 0, 0), f, never).Visible);
    }
    // A second code of 100 takes the first code's result: a first code of 0 shows the button, and
    // 4 hides it.
    SUBCASE("a second code of 100 repeats the first")
    {
        CHECK(CaptionButtonShow(Button(50, 1, 32, 5, 0, 100), f, never).Visible);
        CHECK_FALSE(CaptionButtonShow(Button(50, 1, 32, 5, 4, 100), f, never).Visible);
    }
}

// The window is 400 wide, and the text rectangle 40..140 is what kinds 3 and 9 measure from.
TEST_CASE("caption buttons are placed by their position kind")
{
    const TFrameMetrics m{6, 28, 7, 5, 20};
    const TSkinRect text{40, 4, 140, 20};
    // Kind 0 places the cell at its offsets from the top-left: 9,7 plus the 16 by 16 one-cell
    // image.
    CHECK(CaptionButtonRect(Button(3, 0, 9, 7, 0, 0, 16, 16, 1), 400, m, text, 0) == TSkinRect{9, 7, 25, 23});
    // Kind 1 counts x from the right edge: 400 - 32 = 368, and 368 + 24 = 392 for one 24-pixel
    // cell.
    CHECK(CaptionButtonRect(Button(0, 1, 32, 5, 0, 0), 400, m, text, 0) == TSkinRect{368, 5, 392, 23});
    CHECK(CaptionButtonRect(Button(50, 2, 3, 5, 0, 0), 400, m, text, 0) == TSkinRect{13, 5, 37, 23});
    CHECK(CaptionButtonRect(Button(50, 8, 3, 5, 0, 0), 400, m, text, 0).Left == 13);
    // Kinds 3 and 9 start the offset after the caption text: 140 + 3 = 143.
    CHECK(CaptionButtonRect(Button(50, 3, 3, 5, 0, 0), 400, m, text, 0) == TSkinRect{143, 5, 167, 23});
    CHECK(CaptionButtonRect(Button(50, 9, 3, 5, 0, 0), 400, m, text, 0).Left == 143);
    SUBCASE("kind 100 sits in the menu-bar strip, clear of the menu bar's left part")
    {
        // The 64 by 16 image has 4 cells, so the button is 16 wide and 16 high.
        const TSkinRect r = CaptionButtonRect(Button(7, 100, 42, 0, 100, 100, 64, 16), 400, m, text, 5);
        CHECK(r == TSkinRect{346, 30, 362, 46});
    }
}

TEST_CASE("button cells: inactive and disabled look, and the state cells")
{
    const TDataSkinSysButton four = Button(0, 1, 32, 5, 0, 0);
    // Active and enabled uses cell 1; inactive or disabled uses cell 4 of a four-cell button.
    CHECK(CaptionPaintCell(four, true, true) == 1);
    CHECK(CaptionPaintCell(four, false, true) == 4);
    CHECK(CaptionPaintCell(four, true, false) == 4);
    // A three-cell button has no fourth cell, so inactive and disabled falls back to cell 1.
    const TDataSkinSysButton three = Button(0, 1, 32, 5, 0, 0, 72, 18, 3);
    CHECK(CaptionPaintCell(three, false, false) == 1);

    CHECK(ButtonStateCell(four, 3, true) == 3);
    CHECK(ButtonStateCell(four, 2, true) == 2);
    CHECK(ButtonStateCell(four, 2, false) == 4);
    CHECK(ButtonStateCell(three, 2, false) == 1);
    // A button of position kind 100 uses cell 4 for state 3, where the kind-1 button above uses
    // cell 3.
    TDataSkinSysButton mdi = Button(7, 100, 42, 0, 100, 100, 64, 16);
    CHECK(ButtonStateCell(mdi, 3, true) == 4);
}

// Actions 0 and 62 share the close hint, and actions without a hint give an empty string.
TEST_CASE("hint texts by action")
{
    CHECK(CaptionButtonHint(0) == "Close");
    CHECK(CaptionButtonHint(62) == "Close");
    CHECK(CaptionButtonHint(22) == "Maximize");
    CHECK(CaptionButtonHint(60) == "Minimize");
    CHECK(CaptionButtonHint(61) == "Restore");
    CHECK(CaptionButtonHint(3).empty());
    CHECK(CaptionButtonHint(50).empty());
}

// The strip runs from 6 to 394, so it is 388 wide and 28 high. The text is 100 by 14, and the
// title's x offset is 30, its y offset 4 and its right offset 92.
TEST_CASE("the caption text's rectangle")
{
    TDataSkinTitle title{"Title"};
    title.LeftWidth = 30;  // x offset
    title.TopHeight = 4;   // y offset
    title.RightWidth = 92; // right offset
    TCaptionTextInput in;
    in.Strip = {6, 0, 394, 28};
    in.TextWidth = 100;
    in.TextHeight = 14;
    in.Title = &title;

    SUBCASE("left aligned at the x offset, centred vertically plus half the y offset")
    {
        // Worked: left 6 + 30 = 36, right 136; top (28 - 14) / 2 + 4 / 2 = 9, bottom 23.
        CHECK(CaptionTextRect(in) == TSkinRect{36, 9, 136, 23});
    }
    SUBCASE("centred and right aligned")
    {
        title.TextAlignment = 1;
        // Centred: 6 + (388 - 100) / 2 = 150. Right aligned: the right offset comes off the strip
        // first, giving 6 + 388 - 92 - 100 = 202.
        CHECK(CaptionTextRect(in).Left == 6 + (388 - 100) / 2);
        title.TextAlignment = 2;
        CHECK(CaptionTextRect(in).Left == 6 + 388 - 92 - 100);
    }
    SUBCASE("a long text is cut at the title's right offset")
    {
        in.TextWidth = 1000;
        // A 1000-pixel text would run past the strip, so its right edge stops at 394 - 92 = 302.
        CHECK(CaptionTextRect(in).Right == 394 - 92);
    }
    SUBCASE("a pop-up window cuts it before the right-hand buttons")
    {
        in.TextWidth = 1000;
        in.Popup = true;
        in.RightExtent = 32;
        // For a pop-up the cut is the right-hand buttons' extent plus 5: 394 - 32 - 5 = 357. With
        // an extent of 5, the right edge is the strip's own, 394.
        CHECK(CaptionTextRect(in).Right == 394 - 32 - 5);
        in.RightExtent = 5;
        CHECK(CaptionTextRect(in).Right == 394);
    }
    SUBCASE("a dialog frame moves a left-aligned text 16 to the left")
    {
        in.BorderKind = bkDialog;
        CHECK(CaptionTextRect(in).Left == 36 - 16);
    }
    SUBCASE("right to left: from the right, clear of the buttons, and 10 further right")
    {
        in.RightToLeft = true;
        in.RightExtent = 32;
        // Worked: 6 + 388 - 32 - 100 + 10 = 272. A text too long to fit starts at 6 + 30 + 10 = 46
        // instead.
        CHECK(CaptionTextRect(in).Left == 6 + 388 - 32 - 100 + 10);
        in.TextWidth = 1000;
        CHECK(CaptionTextRect(in).Left == 6 + 30 + 10);
    }
    SUBCASE("the title background's padding widens the rectangle and the text stays inside it")
    {
        title.TXTBackleft = 5;
        title.TXTBackRight = 7;
        const TSkinRect r = CaptionTextRect(in);
        // The width is 100 + 5 + 7 = 112, and CaptionTextInner takes the padding back off for the
        // text itself.
        CHECK(r.Width() == 112);
        CHECK(CaptionTextInner(r, title) == TSkinRect{r.Left + 5, r.Top, r.Right - 7, r.Bottom});
    }
}

// The source has a 2-pixel red left end, a green middle 5 pixels wide and a 3-pixel blue right
// end.
TEST_CASE("three-slice drawing keeps the ends and stretches the middle")
{
    TSkinImage source(10, 4);
    source.FillRect({0, 0, 2, 4}, Rgb(255, 0, 0));
    source.FillRect({2, 0, 7, 4}, Rgb(0, 255, 0));
    source.FillRect({7, 0, 10, 4}, Rgb(0, 0, 255));
    // Two stacked cells: the second is magenta everywhere.
    TSkinImage stacked(10, 8, kClMagenta);
    // Only the first cell, at the top, gets the source; the second stays magenta.
    stacked.CopyFrom(source, {0, 0, 10, 4}, 0, 0);

    TSkinImage target(40, 6, Rgb(9, 9, 9));
    // Draws into 5..35 by 1..5. The 2-pixel end lands at 5 and 6, the 3-pixel end at 32 to 34, and
    // the green middle stretches over 7 to 31, while pixels outside the rectangle keep their grey.
    ComposeThreeSlice(target, {5, 1, 35, 5}, stacked, true, false, 2, 1, 2, 3);
    CHECK(target.Pixel(4, 2) == Rgb(9, 9, 9));
    CHECK(target.Pixel(5, 2) == Rgb(255, 0, 0));
    CHECK(target.Pixel(6, 4) == Rgb(255, 0, 0));
    CHECK(target.Pixel(7, 2) == Rgb(0, 255, 0));
    CHECK(target.Pixel(31, 2) == Rgb(0, 255, 0));
    CHECK(target.Pixel(32, 2) == Rgb(0, 0, 255));
    CHECK(target.Pixel(34, 1) == Rgb(0, 0, 255));
    CHECK(target.Pixel(20, 0) == Rgb(9, 9, 9));

    SUBCASE("transparent: the magenta cell leaves the target as it was")
    {
        // Picking the magenta cell with transparency on leaves the green from the first drawing.
        ComposeThreeSlice(target, {5, 1, 35, 5}, stacked, true, true, 2, 2, 2, 3);
        CHECK(target.Pixel(20, 2) == Rgb(0, 255, 0));
    }
    SUBCASE("a target narrower than both ends drops them")
    {
        TSkinImage narrow(4, 4, 0);
        // The 4-pixel target is smaller than the two ends together, 2 + 3, yet its first column
        // still shows red and its last shows blue.
        ComposeThreeSlice(narrow, {0, 0, 4, 4}, stacked, true, false, 2, 1, 2, 3);
        CHECK(narrow.Pixel(0, 0) == Rgb(255, 0, 0));
        CHECK(narrow.Pixel(3, 0) == Rgb(0, 0, 255));
    }
}

// The opaque runs of each row become rectangles offset by 10,20, and consecutive rows with
// identical runs merge into one taller rectangle.
TEST_CASE("opaque rectangles of a mask merge equal rows")
{
    TSkinImage image(8, 6, Rgb(1, 1, 1));
    // A rounded top-left corner and a magenta hole in the last row.
    image.FillRect({0, 0, 3, 1}, kClMagenta);
    image.FillRect({0, 1, 1, 2}, kClMagenta);
    image.FillRect({4, 5, 6, 6}, kClMagenta);
    const std::vector<TSkinRect> rects = OpaqueRects(image, 10, 20);
    REQUIRE(rects.size() == 5);
    // Row 0 loses x 0..2 and row 1 loses x 0. Rows 2 to 4 are whole and merge into one 3-row
    // rectangle, and the hole at x 4..5 splits row 5 into two.
    CHECK(rects[0] == TSkinRect{13, 20, 18, 21});
    CHECK(rects[1] == TSkinRect{11, 21, 18, 22});
    CHECK(rects[2] == TSkinRect{10, 22, 18, 25});
    CHECK(rects[3] == TSkinRect{10, 25, 14, 26});
    CHECK(rects[4] == TSkinRect{16, 25, 18, 26});

    int area = 0;
    for (const TSkinRect& r : rects)
        area += r.Width() * r.Height();
    // Worked: 8 × 6 = 48 pixels, less 3 + 1 in the corner and 2 in the hole.
    CHECK(area == 48 - 4 - 2);
    // A fully magenta image and an empty one both give no rectangles.
    CHECK(OpaqueRects(TSkinImage(3, 3, kClMagenta)).empty());
    CHECK(OpaqueRects(TSkinImage()).empty());
}
