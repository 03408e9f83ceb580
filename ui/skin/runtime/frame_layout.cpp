/*
 * Pure geometry and rules for the skinned window frame, computed from skin data and plain facts
 * with no window calls. It covers border thicknesses, the client rectangle, when caption buttons
 * show and are enabled, where buttons sit and which image cell they use, button hints, caption
 * text placement, three-slice stretching, and turning an image's non-key pixels into rectangles.
 * Visibility goes ConditionHolds, then CaptionButtonShow, while placement and cells are computed
 * separately, so callers combine them.
 */
#include "ui/skin/runtime/frame_layout.h"

#include <algorithm>

TFrameMetrics FrameMetricsFromSkin(const TSkinData& skin, int borderKind, int menuBarHeight)
{
    TFrameMetrics m;
    // With no border, the metrics stay as constructed.
    if (borderKind == bkNone)
        return m;
    // Each border's thickness is one cell of its image: the width over side-by-side cells for the
    // left and right edges, the height over stacked cells for the top and bottom. A 12-wide left
    // image with 3 cells gives 4.
    m.Left = skin.BorderLeft.Bitmap.Width() / skin.BorderLeft.Cells();
    m.Right = skin.BorderRight.Bitmap.Width() / skin.BorderRight.Cells();
    m.Caption = skin.BorderTop.Bitmap.Height() / skin.BorderTop.Cells();
    m.Bottom = skin.BorderBottom.Bitmap.Height() / skin.BorderBottom.Cells();
    m.MenuBar = std::max(menuBarHeight, 0);
    return m;
}

TSkinRect FrameClientRect(int x, int y, int cx, int cy, const TFrameMetrics& m)
{
    TSkinRect r{x + m.Left, y + m.Caption + m.MenuBar, x + cx - m.Right, y + cy - m.Bottom};
    // A window smaller than its frame keeps an empty client area, never a reversed one.
    r.Right = std::max(r.Right, r.Left);
    r.Bottom = std::max(r.Bottom, r.Top);
    return r;
}

// Codes 6, 8 and 10 read differently in the first and second slots. Codes 201 to 999 always hold.
// Codes 1000 to 2000 are asked through ask only in the first slot and are false when ask is empty.
// Every other code, 5 included, is false.
bool ConditionHolds(int code, bool first, const TFrameFacts& f, int action, const TAskVisible& ask)
{
    const bool box = f.MinBox || f.MaxBox;
    switch (code) {
    case 0:
        return true;
    case 1:
        return f.Maximized;
    case 2:
        return !f.Maximized;
    case 3:
        return f.Active;
    case 4:
        return !f.Active;
    case 6:
        return first ? box && f.SysMenu : box;
    case 7:
        return !f.MaxBox;
    case 8:
        return first ? box && f.SysMenu : box;
    case 9:
        return !f.MinBox;
    case 10:
        // In the first slot, the help button also requires that neither a minimize nor a maximize
        // box is present.
        return first ? f.ContextHelp && !f.MinBox && !f.MaxBox : f.ContextHelp;
    case 100:
        return f.MdiChildMaximizedOnMenuBar;
    case 200:
        return f.BorderKind == bkDialog && !f.DialogClass;
    default:
        break;
    }
    if (code >= 201 && code <= 999)
        return true;
    if (code >= 1000 && code <= 2000 && first)
        return ask && ask(code, action);
    return false;
}

TButtonShow CaptionButtonShow(const TDataSkinSysButton& def, const TFrameFacts& f, const TAskVisible& ask)
{
    TButtonShow show;
    const bool firstHolds = ConditionHolds(def.Visibility, true, f, def.Action, ask);
    // A second code of 100 repeats the first code's answer.
    const bool secondHolds =
        def.Visibility1 == 100 ? firstHolds : ConditionHolds(def.Visibility1, false, f, def.Action, ask);
    // The button is visible only when both slots hold. The action-specific rules below can then
    // only hide or disable it further.
    show.Visible = firstHolds && secondHolds;
    // Action 0 hides without a system menu. Actions 1 and 2 are enabled only with their box and a
    // system menu. Actions 3, 11 and 12 hide on dialog borders. Other actions keep the defaults of
    // TButtonShow.
    switch (def.Action) {
    case 0:
        if (!f.SysMenu)
            show.Visible = false;
        break;
    case 1:
        show.Enabled = f.MaxBox && f.SysMenu;
        break;
    case 2:
        show.Enabled = f.MinBox && f.SysMenu;
        break;
    case 3:
    case 11:
    case 12:
        if (f.BorderKind == bkDialog)
            show.Visible = false;
        break;
    default:
        break;
    }
    return show;
}

// Cells lie side by side, so an 84-wide image with 4 cells gives 21.
int ButtonWidth(const TDataSkinSysButton& def) { return def.Bitmap.Width() / def.Cells(); }

TSkinRect CaptionButtonRect(const TDataSkinSysButton& def, int w, const TFrameMetrics& m, const TSkinRect& text,
                            int personalityLeft)
{
    const int bw = ButtonWidth(def);
    const int bh = def.Bitmap.Height();
    int x = 0;
    int y = def.Ycoord;
    // Align 0 measures Xcoord from the left, 1 from the right edge to the button's left, 2 and 8
    // leftward from the text, and 3 and 9 rightward from it. Align 100 is on the menu bar, where w
    // 400, Xcoord 20, Right 4, Caption 22, MenuBar 20 and height 14 give (376,25).
    switch (def.Align) {
    case 0:
        x = def.Xcoord;
        break;
    case 1:
        x = w - def.Xcoord;
        break;
    case 2:
    case 8:
        x = text.Left - bw - def.Xcoord;
        break;
    case 3:
    case 9:
        x = def.Xcoord + text.Right;
        break;
    case 100:
        x = w - def.Xcoord - m.Right - personalityLeft;
        y = m.Caption + (m.MenuBar - bh) / 2;
        break;
    default:
        x = def.Xcoord;
        break;
    }
    return {x, y, x + bw, y + bh};
}

int CaptionPaintCell(const TDataSkinSysButton& def, bool windowActive, bool enabled)
{
    // Cell 4 is used only when the image has at least four cells and the window is inactive or the
    // button disabled. Otherwise cell 1 is used.
    return def.Cells() >= 4 && (!windowActive || !enabled) ? 4 : 1;
}

int ButtonStateCell(const TDataSkinSysButton& def, int buttonState, bool enabled)
{
    int cell = buttonState;
    // A disabled button takes cell 4 when there are more than three cells, else cell 1, whatever
    // its state.
    if (!enabled)
        cell = def.Cells() > 3 ? 4 : 1;
    // State 3 on a menu-bar button (Align 100) shows cell 4.
    if (cell == 3 && def.Align == 100)
        cell = 4;
    return cell;
}

std::string CaptionButtonHint(int action)
{
    // Several action codes share each hint, and an unknown action gets an empty string.
    switch (action) {
    case 0:
    case 9:
    case 62:
        return "Close";
    case 1:
    case 22:
        return "Maximize";
    case 2:
    case 7:
    case 23:
    case 60:
        return "Minimize";
    case 8:
    case 61:
        return "Restore";
    default:
        return {};
    }
}

TSkinRect CaptionTextRect(const TCaptionTextInput& in)
{
    static const TDataSkinTitle kNoTitle{"Title"};
    // Without a title object, a default one named "Title" supplies the offsets.
    const TDataSkinTitle& t = in.Title ? *in.Title : kNoTitle;
    const TSkinRect& strip = in.Strip;
    const int s = strip.Width();
    const int w = in.TextWidth + t.TXTBackleft + t.TXTBackRight;
    const int e = in.RightExtent;
    int shift = 0;
    if (!in.RightToLeft) {
        // Left-to-right: alignment 1 centres, so a strip of 300 with w 80 gives 110; 2 ends the
        // text RightWidth from the right; any other value starts at LeftWidth. Right-to-left
        // measures without the right extent e, and alignment 2 starts at LeftWidth.
        shift = t.TextAlignment == 1 ? (s - w) / 2 : t.TextAlignment == 2 ? s - t.RightWidth - w : t.LeftWidth;
    } else {
        shift = t.TextAlignment == 1 ? (s - e - w) / 2 : t.TextAlignment == 2 ? t.LeftWidth : s - e - w;
    }
    // Centred, then lowered by half of TopHeight. Strip height 30, text 14 and TopHeight 6 give
    // 8+3 = 11.
    const int yShift = (strip.Height() - in.TextHeight) / 2 + t.TopHeight / 2;
    TSkinRect r{strip.Left + shift, strip.Top + yShift, strip.Left + shift + w, strip.Top + yShift + in.TextHeight};
    // Right-to-left text that would start before the strip's left is pinned at LeftWidth, keeping
    // its width.
    if (in.RightToLeft && shift < 1) {
        r.Left = strip.Left + t.LeftWidth;
        r.Right = r.Left + w;
    }
    if (in.RightToLeft) {
        r.Left += 10;
        r.Right += 10;
    } else if (in.Popup) {
        // A popup's text is cut back only when e exceeds 5, leaving e+5 pixels clear at the right.
        if (e > 5 && r.Right > strip.Right - e - 5)
            r.Right = strip.Right - e - 5;
    } else {
        r.Right = std::min(r.Right, strip.Right - t.RightWidth);
    }
    // Left-aligned captions on dialog borders start 16 pixels further left.
    if (in.BorderKind == bkDialog && t.TextAlignment == 0)
        r.Left -= 16;
    // Never over the right border, whatever the skin's offsets say.
    r.Right = std::min(r.Right, strip.Right);
    return r;
}

TSkinRect CaptionTextInner(const TSkinRect& textRect, const TDataSkinTitle& title)
{
    TSkinRect r = textRect;
    r.Left += title.TXTBackleft;
    r.Right -= title.TXTBackRight;
    return r;
}

// Stretches one cell across rect in three columns. The left and right margin columns are copied at
// their own width and only the middle column is widened. Vertically, the whole cell height is
// stretched to the rect.
void ComposeThreeSlice(TSkinImage& target, const TSkinRect& rect, const TSkinImage& bitmap, bool stacked,
                       bool transparent, int cellCount, int cell, int leftMargin, int rightMargin)
{
    if (rect.IsEmpty() || bitmap.Empty())
        return;
    const TSkinRect c = CellRect(bitmap, cellCount, cell, stacked);
    if (c.IsEmpty())
        return;
    int lm = std::max(leftMargin, 0);
    int rm = std::max(rightMargin, 0);
    // When either the rect or the cell is narrower than both margins together (rect width 10 with
    // margins 6 and 6), the margins are dropped and the whole cell stretches as the middle part.
    if (rect.Width() < lm + rm || c.Width() < lm + rm)
        lm = rm = 0;
    const int sx[4] = {c.Left, c.Left + lm, c.Right - rm, c.Right};
    const int tx[4] = {rect.Left, rect.Left + lm, rect.Right - rm, rect.Right};
    for (int part = 0; part < 3; ++part)
        target.StretchFrom(bitmap, {sx[part], c.Top, sx[part + 1], c.Bottom},
                           {tx[part], rect.Top, tx[part + 1], rect.Bottom}, transparent);
}

// Each row is split into runs of pixels that are not the key colour. A row whose runs exactly
// match the previous row's extends the rectangles opened for that row. Otherwise new one-row
// rectangles are opened. For example, rows 0 to 2 each with run [2,5) give a single {2,0,5,3},
// moved by dx and dy.
std::vector<TSkinRect> OpaqueRects(const TSkinImage& image, int dx, int dy)
{
    std::vector<TSkinRect> out;
    std::vector<std::pair<int, int>> previous;
    std::vector<size_t> open;  // indices in out of the previous row's rectangles
    for (int y = 0; y < image.Height(); ++y) {
        std::vector<std::pair<int, int>> runs;
        const uint8_t* row = image.Row(y);
        int x = 0;
        const int w = image.Width();
        while (x < w) {
            // Pixels are three bytes each, and key-colour pixels are skipped between runs.
            while (x < w && row[x * 3] == 0xFF && row[x * 3 + 1] == 0 && row[x * 3 + 2] == 0xFF)
                ++x;
            const int start = x;
            while (x < w && !(row[x * 3] == 0xFF && row[x * 3 + 1] == 0 && row[x * 3 + 2] == 0xFF))
                ++x;
            if (x > start)
                runs.emplace_back(start, x);
        }
        // An empty row never extends anything. It clears open, so the next non-empty row starts
        // new rectangles.
        if (runs == previous && !runs.empty()) {
            for (size_t i : open)
                out[i].Bottom = y + 1 + dy;
        } else {
            open.clear();
            for (const auto& [l, r] : runs) {
                open.push_back(out.size());
                out.push_back({l + dx, y + dy, r + dx, y + 1 + dy});
            }
        }
        previous = std::move(runs);
    }
    return out;
}
