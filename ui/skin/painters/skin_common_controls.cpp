/*
 * Skins the common controls (progress bar, track bar, up-down, tabs, header, status bar, size
 * grip) by drawing each whole client area into an off-screen bitmap and copying it to the window
 * in one step. TSkinCommonControl takes over WM_PAINT and WM_ERASEBKGND before the control sees
 * them, so the control itself never paints. After each message it keeps the mouse position in
 * mouse_ and repaints when the mouse, a button or a look-changing message alters the state. Each
 * subclass then asks the control for its geometry and values and draws skin cells, or system
 * frames when the skin lacks an image.
 */
#include "ui/skin/painters/skin_common_controls.h"

#include <windowsx.h>

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "ui/skin/data/skin_data.h"
#include "ui/skin/painters/skinner_gdi.h"
#include "ui/skin/painters/track_ticks.h"

namespace {

// True only when the skin object exists and its bitmap has pixels, so callers can fall back to
// system drawing for either kind of absence.
template <class T>
bool Has(const std::unique_ptr<T>& o)
{
    return o && !o->Bitmap.Empty();
}

// Draws text with a transparent background in the control's own font. r is taken by value, so the
// caller's rectangle is left unchanged.
void Text(TDibCanvas& work, HWND window, const std::wstring& text, RECT r, UINT format, COLORREF colour)
{
    HDC dc = work.DC();
    TSavedDC saved(dc);
    SelectObject(dc, ControlFont(window));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    DrawTextW(dc, text.c_str(), -1, &r, format);
}

// Disabled text uses the skin's button shadow colour instead of the button text colour.
COLORREF TextColour(const TSkinData& data, bool enabled)
{
    return SkinColourRef(data, data.SkinColours[enabled ? SC_BUTTONTEXT : SC_BUTTONSHADOW]);
}

bool Inside(const RECT& r, POINT p) { return PtInRect(&r, p) != FALSE; }

} // namespace

// ---- TSkinCommonControl ----

bool TSkinCommonControl::BeforeMessage(TMessage& m)
{
    // WM_PAINT and WM_ERASEBKGND return false here, so Dispatch neither passes them on nor calls
    // AfterMessage. The control never paints over the skin.
    if (PaintsOwnWindow(m))
        return false;
    return TSkinControl::BeforeMessage(m);
}

// All messages arrive here after the control has handled them, so any state the control just
// changed, such as a new position or range, is what the repaint reads.
void TSkinCommonControl::AfterMessage(TMessage& m)
{
    switch (m.Msg) {
    // Coordinates are signed, which GET_X_LPARAM keeps for a captured mouse left or above the
    // window. A repaint on every move updates the hot cell.
    case WM_MOUSEMOVE: {
        mouse_ = {GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
        TrackMouseLeave(handle_);
        Repaint();
        return;
    }
    // -1,-1 is the "outside" value that MouseInside tests by x alone.
    case WM_MOUSELEAVE:
        mouse_ = {-1, -1};
        Repaint();
        return;
    // Pressing, releasing and losing capture change ButtonHeld's answer, and so the pressed cells.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        Repaint();
        return;
    }
    // Messages a subclass lists redraw here and skip the base handling. All others, such as focus
    // and enable changes, go on to TSkinControl.
    if (ChangesLook(m.Msg)) {
        Repaint();
        return;
    }
    TSkinControl::AfterMessage(m);
}

void TSkinCommonControl::PaintTo(HDC dc, const RECT& r)
{
    RECT client;
    GetClientRect(handle_, &client);
    // A window with no client area, or one with no skin data, is left unpainted. This also keeps
    // Draw's *data_ from running without data.
    if (client.right <= 0 || client.bottom <= 0 || !data_)
        return;
    // The canvas is client-sized, so Draw works in client coordinates from 0,0.
    TDibCanvas work(client.right, client.bottom);
    if (!work.Valid())
        return;
    Draw(work, client.right, client.bottom);
    // A border of the system's, if any, stays; the client area is ours.
    POINT origin{0, 0};
    // The client origin in screen coordinates minus the window's top-left is the border width. For
    // a 2-pixel border the bitmap lands at r's corner plus 2,2.
    MapWindowPoints(handle_, nullptr, &origin, 1);
    RECT outer;
    GetWindowRect(handle_, &outer);
    work.BlitTo(dc, r.left + origin.x - outer.left, r.top + origin.y - outer.top);
}

// ---- TSkinProgress ----

bool TSkinProgress::ChangesLook(UINT msg) const
{
    // Everything that moves the bar or changes its range or state.
    return msg == PBM_SETPOS || msg == PBM_DELTAPOS || msg == PBM_STEPIT || msg == PBM_SETRANGE ||
           msg == PBM_SETRANGE32 || msg == PBM_SETSTATE;
}

// Draws the trough, then the done part, with one of three looks. A "Progress.Chunk" image is tiled
// over it; failing that, the trough's second cell is clipped to the done length; failing that, the
// hilight colour fills it.
void TSkinProgress::Draw(TDibCanvas& work, int w, int h)
{
    const TSkinData& d = *data_;
    FillCanvas(work, SkinFace(d));
    const RECT all{0, 0, w, h};
    const bool vertical = (Style() & PBS_VERTICAL) != 0;
    if (Has(d.Progress))
        DrawSkinCell(work, *d.Progress, all, 1);
    else
        FrameRect(work.DC(), &all, GetSysColorBrush(COLOR_BTNSHADOW));
    // PBRANGE gets both limits whatever wParam selects. A range with no width, or an inverted one,
    // leaves only the trough.
    PBRANGE range{};
    SendMessageW(handle_, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    const int pos = static_cast<int>(SendMessageW(handle_, PBM_GETPOS, 0, 0));
    const int span = range.iHigh - range.iLow;
    if (span <= 0)
        return;
    // Without a skin image, a 1-pixel inset matches the FrameRect drawn above.
    const TSkinMargins m = d.Progress ? d.Progress->Margins() : TSkinMargins{1, 1, 1, 1};
    RECT inner{m.Left, m.Top, w - m.Right, h - m.Bottom};
    // Range 0..200, pos 50 gives 0.25. With w 100 and 1-pixel margins, inner spans 98, and right =
    // 1 + int(24.5 + 0.5) = 26. Out-of-range positions clamp to empty or full.
    const double done = std::clamp(static_cast<double>(pos - range.iLow) / span, 0.0, 1.0);
    // A vertical bar fills from the bottom up.
    if (vertical)
        inner.top = inner.bottom - static_cast<int>((inner.bottom - inner.top) * done + 0.5);
    else
        inner.right = inner.left + static_cast<int>((inner.right - inner.left) * done + 0.5);
    // A position at the low end rounds to nothing, and nothing more is drawn.
    if (inner.right <= inner.left || inner.bottom <= inner.top)
        return;
    if (Has(d.ProgressChunk)) {
        const TDataSkinObject& chunk = *d.ProgressChunk;
        // A bitmap exactly the done size, so the tiles stop at its edge and never spill past the
        // done part.
        TSkinImage piece(inner.right - inner.left, inner.bottom - inner.top, kClMagenta);
        const TSkinRect cell = CellRect(chunk.Bitmap, chunk.Cells(), 1);
        piece.TileFrom(chunk.Bitmap, cell, {0, 0, piece.Width(), piece.Height()});
        work.Draw(piece, inner.left, inner.top, chunk.Trans != 0);
    } else if (d.Progress && d.Progress->Cells() >= 2 && !d.Progress->Bitmap.Empty()) {
        // The second cell is stretched over the done part plus its margins, so the full bar's own
        // edges frame it.
        RECT bar = vertical ? RECT{0, inner.top - m.Top, w, h} : RECT{0, 0, inner.right + m.Right, h};
        DrawSkinCell(work, *d.Progress, bar, 2);
    } else {
        work.Fill(inner, SkinColourRef(d, d.SkinColours[SC_HILIGHT]));
    }
}

// ---- TSkinTrackBar ----

bool TSkinTrackBar::ChangesLook(UINT msg) const
{
    // Keys are included because they move the thumb and the focus look.
    return msg == TBM_SETPOS || msg == TBM_SETRANGE || msg == TBM_SETRANGEMIN || msg == TBM_SETRANGEMAX ||
           msg == TBM_SETTIC || msg == TBM_SETTICFREQ || msg == TBM_CLEARTICS || msg == WM_KEYDOWN || msg == WM_KEYUP;
}

void TSkinTrackBar::Draw(TDibCanvas& work, int w, int h)
{
    const TSkinData& d = *data_;
    // paint_background_ chooses between the skin face and whatever the parent draws behind the
    // control.
    if (paint_background_)
        FillCanvas(work, SkinFace(d));
    else
        PaintParentBackground(handle_, work.DC());
    const bool vertical = (Style() & TBS_VERT) != 0;
    RECT channel{};
    SendMessageW(handle_, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    // A vertical channel that is wider than it is tall is taken as reported crosswise, and its
    // coordinates are swapped back.
    if (vertical && channel.right - channel.left > channel.bottom - channel.top) {
        // Some systems report the channel of a vertical bar as if it lay
        // horizontally, others as it lies.
        channel = {channel.top, channel.left, channel.bottom, channel.right};
    }
    // A groove at least as thick as the image's fixed edges.
    const TDataSkinObject* groove = vertical ? d.TrackVert.get() : d.Track.get();
    if (groove && !groove->Bitmap.Empty()) {
        RECT g = channel;
        if (vertical) {
            const int cx = (g.left + g.right) / 2;
            // The thickness is one cell's width, and never less than 4. For a 30-pixel bitmap of 3
            // cells, half is 5, and the groove spans cx-5 to cx+5 around the channel's centre.
            const int half = std::max(groove->Bitmap.Width() / groove->Cells(), 4) / 2;
            g.left = cx - half;
            g.right = cx + half;
        } else {
            const int cy = (g.top + g.bottom) / 2;
            // The horizontal groove takes the bitmap's full height, and never less than 4.
            const int half = std::max(groove->Bitmap.Height(), 4) / 2;
            g.top = cy - half;
            g.bottom = cy + half;
        }
        DrawSkinCell(work, *groove, g, 1);
    } else {
        DrawEdge(work.DC(), &channel, EDGE_SUNKEN, BF_RECT);
    }
    RECT thumb{};
    SendMessageW(handle_, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    // Ticks are drawn before the thumb so the thumb covers any tick under it.
    DrawTicks(work, channel, thumb, vertical);
    if (Style() & TBS_NOTHUMB)
        return;
    const bool enabled = IsWindowEnabled(handle_) != FALSE;
    // Cell precedence: disabled 4, then held 3, then hot 2, then focused 5, else 1. A held thumb
    // stays pressed even after the mouse leaves it.
    int cell = 1;
    if (!enabled)
        cell = 4;
    else if (ButtonHeld())
        cell = 3;
    else if (MouseInside() && Inside(thumb, mouse_))
        cell = 2;
    else if (GetFocus() == handle_)
        cell = 5;
    const TDataSkinObject* image = vertical ? d.TrackThumbVert.get() : d.TrackThumbHorz.get();
    if (image && !image->Bitmap.Empty()) {
        DrawSkinCellCentred(work, image->Bitmap, image->Cells(), cell, thumb, image->Trans != 0);
    } else {
        // With no thumb image, only the pressed state shows. Hot and focused look the same as
        // normal.
        DrawFrameControl(work.DC(), &thumb, DFC_BUTTON, DFCS_BUTTONPUSH | (cell == 3 ? DFCS_PUSHED : 0));
    }
}

// Fills a TTrackTicks description from the control's geometry and style, and lets TrackTickRects
// turn it into rectangles.
void TSkinTrackBar::DrawTicks(TDibCanvas& work, const RECT& channel, const RECT& thumb, bool vertical)
{
    const LONG_PTR style = Style();
    if (style & TBS_NOTICKS)
        return;
    TTrackTicks t;
    t.Vertical = vertical;
    // TBM_GETNUMTICS counts the first and last ticks. The TBM_GETPTICS array holds only the ones
    // between them, hence the count less 2 below.
    t.Count = static_cast<int>(SendMessageW(handle_, TBM_GETNUMTICS, 0, 0));
    t.ChannelFrom = vertical ? channel.top : channel.left;
    t.ChannelTo = vertical ? channel.bottom : channel.right;
    // Length is taken along the bar and the near/far edges across it, whichever way the bar lies.
    t.ThumbLength = vertical ? thumb.bottom - thumb.top : thumb.right - thumb.left;
    t.ThumbNear = vertical ? thumb.left : thumb.top;
    t.ThumbFar = vertical ? thumb.right : thumb.bottom;
    // TBS_TOP and TBS_LEFT are one bit, as are TBS_BOTTOM and TBS_RIGHT (none).
    t.NearSide = (style & (TBS_BOTH | TBS_TOP)) != 0;
    // With neither TBS_BOTH nor TBS_TOP, ticks go on the far side only, the default bottom or
    // right.
    t.FarSide = (style & TBS_BOTH) != 0 || (style & TBS_TOP) == 0;
    // The tick values rather than TBM_GETTICPOS: some systems answer that
    // with positions across a vertical bar instead of along it.
    t.Min = static_cast<int>(SendMessageW(handle_, TBM_GETRANGEMIN, 0, 0));
    t.Max = static_cast<int>(SendMessageW(handle_, TBM_GETRANGEMAX, 0, 0));
    // A null array means there are no ticks between the ends.
    if (const auto* values = reinterpret_cast<const DWORD*>(SendMessageW(handle_, TBM_GETPTICS, 0, 0)))
        for (int i = 0; i + 2 < t.Count; ++i)
            t.Values.push_back(static_cast<int>(values[i]));
    // In the shade the skin gives lines and edges, dimmer when disabled.
    const TSkinData& d = *data_;
    const COLORREF colour = SkinColourRef(
        d, d.SkinColours[IsWindowEnabled(handle_) ? SC_BUTTONSHADOW : SC_BUTTONLIGHT]);
    // Each tick is a solid fill in one colour.
    for (const TSkinRect& r : TrackTickRects(t))
        work.Fill(RECT{r.Left, r.Top, r.Right, r.Bottom}, colour);
}

// ---- TSkinUpDown ----

void TSkinUpDown::Draw(TDibCanvas& work, int w, int h)
{
    const TSkinData& d = *data_;
    FillCanvas(work, SkinFace(d));
    const bool horizontal = (Style() & UDS_HORZ) != 0;
    // The control splits in halves. For w 17 the first button spans 0..8 and the second 8..17, so
    // the odd pixel goes to the second.
    const RECT first = horizontal ? RECT{0, 0, w / 2, h} : RECT{0, 0, w, h / 2};
    const RECT second = horizontal ? RECT{w / 2, 0, w, h} : RECT{0, h / 2, w, h};
    const TDataSkinBorder* image = horizontal ? d.UpDownHorz.get() : d.UpDownVert.get();
    const bool enabled = IsWindowEnabled(handle_) != FALSE;
    int index = 0;
    // index 0 is the up or left button, and 1 is the down or right one.
    for (const RECT& part : {first, second}) {
        int state = 1;
        if (!enabled)
            state = 4;
        else if (MouseInside() && Inside(part, mouse_))
            state = ButtonHeld() ? 3 : 2;
        // Each button has its own 4 cells. The second button's hot state is 1*4+2 = 6, so the
        // image holds 8 cells in all.
        const int cell = index * 4 + state;
        if (image && !image->Bitmap.Empty()) {
            DrawSkinCell(work, *image, part, cell);
            // Bitmap2 holds the arrows, centred over the button face with the same cell number.
            if (!image->Bitmap2.Empty())
                DrawSkinCellCentred(work, image->Bitmap2, image->Cells(), cell, part, true);
        } else {
            RECT r = part;
            UINT kind = horizontal ? (index ? DFCS_SCROLLRIGHT : DFCS_SCROLLLEFT)
                                   : (index ? DFCS_SCROLLDOWN : DFCS_SCROLLUP);
            DrawFrameControl(work.DC(), &r, DFC_SCROLL, kind | (state == 3 ? DFCS_PUSHED : 0) |
                                                             (state == 4 ? DFCS_INACTIVE : 0));
        }
        ++index;
    }
}

// ---- TSkinTab ----

bool TSkinTab::ChangesLook(UINT msg) const
{
    // WM_SIZE is included because the tab rows and the pane move with the size.
    return msg == TCM_SETCURSEL || msg == TCM_INSERTITEMW || msg == TCM_DELETEITEM || msg == TCM_SETITEMW ||
           msg == WM_KEYDOWN || msg == WM_KEYUP || msg == WM_SIZE;
}

void TSkinTab::Draw(TDibCanvas& work, int w, int h)
{
    const TSkinData& d = *data_;
    if (paint_background_)
        FillCanvas(work, SkinFace(d));
    else
        PaintParentBackground(handle_, work.DC());
    // TCM_GETCURSEL gives -1 when no tab is chosen, and then no tab gets the selected look.
    const int count = static_cast<int>(SendMessageW(handle_, TCM_GETITEMCOUNT, 0, 0));
    const int selected = static_cast<int>(SendMessageW(handle_, TCM_GETCURSEL, 0, 0));
    // The pane starts below the lowest tab of all rows. With no tabs it covers the whole control.
    int rowBottom = 0;
    for (int i = 0; i < count; ++i) {
        RECT r{};
        if (SendMessageW(handle_, TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r)))
            rowBottom = std::max<int>(rowBottom, r.bottom);
    }
    // The page under the tabs.
    const RECT pane{0, rowBottom, w, h};
    if (Has(d.TabPane))
        DrawSkinCell(work, *d.TabPane, pane, 1);
    else
        DrawEdge(work.DC(), const_cast<RECT*>(&pane), EDGE_RAISED, BF_RECT);
    const bool enabled = IsWindowEnabled(handle_) != FALSE;
    const bool focused = GetFocus() == handle_;
    // A tab whose rectangle can't be read is skipped entirely, including its text.
    for (int i = 0; i < count; ++i) {
        RECT r{};
        if (!SendMessageW(handle_, TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r)))
            continue;
        // Cell 5 is the selected tab while the control has focus, and cell 3 is the selected tab
        // without it. Hot only applies to other tabs.
        int cell = 1;
        if (!enabled)
            cell = 4;
        else if (i == selected)
            cell = focused ? 5 : 3;
        else if (MouseInside() && Inside(r, mouse_))
            cell = 2;
        if (i == selected) {
            // The chosen tab stands out and joins its page.
            InflateRect(&r, 2, 0);
            // Together these grow the selected tab by 2 pixels on each side, 2 upward and 1 down,
            // over the pane's top edge.
            r.top -= 2;
            r.bottom += 1;
        }
        if (Has(d.Tabs))
            DrawSkinCell(work, *d.Tabs, r, cell);
        else
            DrawEdge(work.DC(), &r, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT);
        // Titles longer than the buffer come back cut to it.
        wchar_t text[128] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 128;
        SendMessageW(handle_, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
        Text(work, handle_, text, r, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX, TextColour(d, enabled));
    }
}

// ---- TSkinHeader ----

bool TSkinHeader::ChangesLook(UINT msg) const
{
    // HDM_LAYOUT is included because it comes with new column sizes.
    return msg == HDM_SETITEMW || msg == HDM_INSERTITEMW || msg == HDM_DELETEITEM || msg == HDM_LAYOUT;
}

void TSkinHeader::Draw(TDibCanvas& work, int w, int h)
{
    const TSkinData& d = *data_;
    FillCanvas(work, SkinFace(d));
    const int count = static_cast<int>(SendMessageW(handle_, HDM_GETITEMCOUNT, 0, 0));
    const bool enabled = IsWindowEnabled(handle_) != FALSE;
    // right ends as the rightmost column edge, which marks where the empty title begins.
    int right = 0;
    for (int i = 0; i < count; ++i) {
        RECT r{};
        if (!SendMessageW(handle_, HDM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r)) || r.right <= r.left)
            continue;  // a hidden column has no width
        right = std::max<int>(right, r.right);
        int cell = 1;
        // Hot and pressed only apply while the mouse is over that column. Disabled headers always
        // use cell 1.
        if (enabled && MouseInside() && Inside(r, mouse_))
            cell = ButtonHeld() ? 3 : 2;
        if (Has(d.Headerbar))
            DrawSkinCell(work, *d.Headerbar, r, cell);
        else
            DrawEdge(work.DC(), &r, cell == 3 ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        wchar_t text[256] = {};
        HDITEMW item{};
        item.mask = HDI_TEXT | HDI_FORMAT;
        item.pszText = text;
        item.cchTextMax = 256;
        SendMessageW(handle_, HDM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
        UINT align = DT_LEFT;
        // Only the justification bits matter. Anything other than centre or right is drawn
        // left-aligned.
        if ((item.fmt & HDF_JUSTIFYMASK) == HDF_CENTER)
            align = DT_CENTER;
        else if ((item.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT)
            align = DT_RIGHT;
        // Text is inset 6 pixels on each side, and nudged 1,1 down and right when pressed so it
        // looks pushed in.
        RECT tr = r;
        InflateRect(&tr, -6, 0);
        if (cell == 3)
            OffsetRect(&tr, 1, 1);
        Text(work, handle_, text, tr, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | align,
             TextColour(d, enabled));
    }
    // What lies right of the last column is an empty title.
    if (right < w) {
        const RECT rest{right, 0, w, h};
        // Without a skin image this area keeps the face colour filled at the start.
        if (Has(d.Headerbar))
            DrawSkinCell(work, *d.Headerbar, rest, 1);
    }
}

// ---- TSkinStatusBar ----

bool TSkinStatusBar::ChangesLook(UINT msg) const
{
    // Text, part, size and mode changes all move or rewrite the parts.
    return msg == SB_SETTEXTW || msg == SB_SETTEXTA || msg == SB_SETPARTS || msg == WM_SIZE || msg == SB_SIMPLE;
}

// Needs at least 5 cells. The grip cell is placed flush with r's bottom-right corner at its own
// size. Otherwise a square of the system's vertical scroll bar width is used.
void DrawSizeGrip(TDibCanvas& work, const TSkinData& d, const RECT& r)
{
    if (Has(d.ExtraImages) && d.ExtraImages->Cells() >= 5) {
        const TSkinRect cell = CellRect(d.ExtraImages->Bitmap, d.ExtraImages->Cells(), 5);
        const RECT at{r.right - cell.Width(), r.bottom - cell.Height(), r.right, r.bottom};
        DrawSkinCellCentred(work, d.ExtraImages->Bitmap, d.ExtraImages->Cells(), 5, at, true);
        return;
    }
    const int size = GetSystemMetrics(SM_CXVSCROLL);
    RECT grip{r.right - size, r.bottom - size, r.right, r.bottom};
    DrawFrameControl(work.DC(), &grip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

// Cell 2 of "StatusBarEdges" covers the whole bar and cell 1 each part. A simple bar has one part
// addressed as SB_SIMPLEID.
void TSkinStatusBar::Draw(TDibCanvas& work, int w, int h)
{
    const TSkinData& d = *data_;
    FillCanvas(work, SkinFace(d));
    const RECT all{0, 0, w, h};
    if (Has(d.StatusBarEdges))
        DrawSkinCell(work, *d.StatusBarEdges, all, 2);
    const bool simple = SendMessageW(handle_, SB_ISSIMPLE, 0, 0) != 0;
    const int parts = simple ? 1 : static_cast<int>(SendMessageW(handle_, SB_GETPARTS, 0, 0));
    // At least one pass, so a bar that reports no parts still gets part 0 drawn.
    for (int i = 0; i < std::max(parts, 1); ++i) {
        const int index = simple ? SB_SIMPLEID : i;
        RECT r{};
        if (!SendMessageW(handle_, SB_GETRECT, index, reinterpret_cast<LPARAM>(&r)))
            continue;
        if (Has(d.StatusBarEdges))
            DrawSkinCell(work, *d.StatusBarEdges, r, 1);
        else
            DrawEdge(work.DC(), &r, BDR_SUNKENOUTER, BF_RECT);
        // The low word is the length. The high word carries drawing flags, not characters.
        const int length = LOWORD(SendMessageW(handle_, SB_GETTEXTLENGTHW, index, 0));
        // One extra character for the terminator SB_GETTEXTW writes; the resize then drops it.
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        SendMessageW(handle_, SB_GETTEXTW, index, reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<size_t>(length));
        RECT tr = r;
        InflateRect(&tr, -4, 0);
        // Status text always uses the enabled colour.
        Text(work, handle_, text, tr, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX,
             TextColour(d, true));
    }
    if (Style() & SBARS_SIZEGRIP)
        DrawSizeGrip(work, d, all);
}

// ---- TSkinSizer ----

void TSkinSizer::Draw(TDibCanvas& work, int w, int h)
{
    // The whole window is face colour, with the grip in its bottom-right corner.
    FillCanvas(work, SkinFace(*data_));
    DrawSizeGrip(work, *data_, RECT{0, 0, w, h});
}
