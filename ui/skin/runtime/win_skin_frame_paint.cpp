// Painting the skinned frame: borders, caption, caption text and buttons,
// each composed off screen and put on the window in one blit.
#include "ui/skin/runtime/win_skin_form.h"

#include <algorithm>

#include "ui/gbk_text.h"
#include "ui/skin/data/skin_data.h"
#include "ui/skin/runtime/win_skin_manage.h"
#include "ui/skin/runtime/win_skin_menu.h"

namespace {

// Reads the window title through the API family that matches the window's character set. The ANSI
// path converts the text with the system code page.
std::wstring WindowText(HWND window, bool unicode)
{
    if (unicode) {
        const int length = GetWindowTextLengthW(window);
        // The buffer has room for the title plus the terminating NUL that the API writes. The
        // resize then trims the string to the count actually copied, so a title that shrinks
        // between the two calls still comes out right.
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
        return text;
    }
    const int length = GetWindowTextLengthA(window);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), length + 1)));
    // The first call, with no output buffer, returns the wide length. text.size() excludes the
    // NUL, so out holds only the characters: "Abc" gives 3.
    const int wide = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(wide), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), wide);
    return out;
}

} // namespace

// Two spaces go before the title and one after. Both the caption drawing and the dialog width
// measuring use this same padded string.
std::wstring TWinSkinForm::PaddedCaption() const
{
    return L"  " + WindowText(window_, unicode_) + L" ";
}

// Renders the window's icon at small-icon size on a magenta field into IconBitmap. The small icon
// is preferred, and the big one is drawn scaled when the small one is absent. With neither, the
// image is plain magenta.
void TWinSkinForm::DrawIconBitmap()
{
    const int w = GetSystemMetrics(SM_CXSMICON), h = GetSystemMetrics(SM_CYSMICON);
    TDibCanvas canvas(w, h);
    // If the DIB cannot be created, IconBitmap keeps whatever it held before.
    if (!canvas.Valid())
        return;
    canvas.Fill({0, 0, w, h}, RGB(255, 0, 255));
    auto icon = reinterpret_cast<HICON>(SendMessageW(window_, WM_GETICON, ICON_SMALL, 0));
    if (!icon)
        icon = reinterpret_cast<HICON>(SendMessageW(window_, WM_GETICON, ICON_BIG, 0));
    if (icon)
        DrawIconSized(canvas.DC(), 0, 0, icon, w, h);
    IconBitmap = canvas.ToImage();
}

void TWinSkinForm::OnNcPaint(TMessage& m)
{
    // Unless csKeepStyle is set, WS_SYSMENU is cleared again on every non-client paint.
    if (!(CaptionStyle & csKeepStyle)) {
        const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
        if (style & WS_SYSMENU)
            SetWindowLongPtrW(window_, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_SYSMENU));
    }
    // Without skin data, PaintFrame returns at once, so nothing is drawn and the message is still
    // answered with 0. Maximized MDI children and borderless windows get the previous procedure's
    // painting instead.
    if (!data_ || manager_.Runtime(*data_).FramePainting) {
        if ((FormKind == fkMdiChild && WindowState == wsMaximized) || BorderKind == bkNone)
            Previous(m);
        else
            PaintFrame(nullptr);
    }
    m.Result = 0;
}

void TWinSkinForm::OnNcActivate(TMessage& m)
{
    // A nonzero wParam means the window is becoming active. The flag picks the caption colours and
    // the image cells used by every later paint.
    ActiveFlag = m.WParam != 0;
    SetTimerRunning(ActiveFlag);
    if (!ActiveFlag) {
        CloseControlHints();
        HideHint();
    }
    // The MDI frame passes its activation state on to the MDI client window.
    if (FormKind == fkMdiFrame && manager_.MdiClient)
        SendMessageW(manager_.MdiClient, WM_NCACTIVATE, m.WParam, 0);
    if (FormKind == fkMdiChild)
        Previous(m);
    if (!(FormKind == fkMdiChild && WindowState == wsMaximized))
        PaintFrame(nullptr);
    // Returning TRUE lets the activation change go ahead.
    m.Result = 1;
}

HFONT TWinSkinForm::CaptionFont()
{
    // The font is built once from the skin's caption font and cached in captionFont_. Without skin
    // data nothing is cached and DEFAULT_GUI_FONT is returned, so a later call with data still
    // creates the font.
    if (!captionFont_ && data_) {
        const TCaptionFont& f = data_->CaptionFont;
        LOGFONTW lf{};
        lf.lfHeight = f.Height;
        lf.lfWeight = f.Weight;
        lf.lfItalic = f.Italic ? TRUE : FALSE;
        lf.lfCharSet = f.CharSet;
        const std::wstring face = GbkToWide(f.FaceName);
        // At most LF_FACESIZE - 1 characters are copied into the zeroed LOGFONTW, so the name
        // stays terminated and longer face names are cut.
        wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
        captionFont_.reset(CreateFontIndirectW(&lf));
    }
    return captionFont_ ? captionFont_.get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

COLORREF TWinSkinForm::CaptionTextColour() const
{
    // Without skin data the system caption text colours are used, chosen by activation state.
    if (!data_)
        return GetSysColor(ActiveFlag ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT);
    return data_->ResolveColour(data_->SkinColours[ActiveFlag ? SC_TITLETEXTACTIVE : SC_TITLETEXTNOACTIVE]);
}

TSkinImage TWinSkinForm::RenderPiece(const TDataSkinObject& border, int width, int height, bool stacked,
                                     int cell) const
{
    // A zero or negative size yields an empty image without composing anything.
    if (width <= 0 || height <= 0)
        return {};
    return ComposeNineSlice(width, height, border.Bitmap, border.Margins(), stacked, border.Tile != 1, border.Cells(),
                            cell);
}

void TWinSkinForm::PaintPiece(HDC dc, const TDataSkinObject& border, const TSkinRect& r, bool stacked)
{
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    // Active windows, and pieces with only one cell, use cell 1; an inactive window with a
    // two-cell piece uses cell 2.
    const int cell = ActiveFlag || border.Cells() == 1 ? 1 : 2;
    BlitImage(dc, r.Left, r.Top, RenderPiece(border, r.Width(), r.Height(), stacked, cell));
}

void TWinSkinForm::PaintFrame(HDC given)
{
    // Painting needs a ready or refreshing frame, a border, live skin data and a live window. A
    // maximized MDI child is left to the system.
    if ((FrameState != fsReady && FrameState != fsRefreshing) || BorderKind == bkNone ||
        (FormKind == fkMdiChild && WindowState == wsMaximized) || !data_ || data_->SkinEmpty || !IsWindow(window_))
        return;
    // With no DC passed in, the window DC is fetched here and released below, even after an
    // exception.
    HDC own = given ? nullptr : GetWindowDC(window_);
    HDC dc = given ? given : own;
    if (!dc)
        return;
    try {
        RECT wr;
        GetWindowRect(window_, &wr);
        const int w = wr.right - wr.left, h = wr.bottom - wr.top;
        const TFrameMetrics& m = Metrics;
        // A minimized window shows only the caption, which PaintCaption then composes over the
        // whole window rectangle.
        if (WindowState == wsMinimized || IsIconic(window_)) {
            PaintCaption(dc);
        } else {
            PaintPiece(dc, data_->BorderLeft, {0, 0, m.Left, h}, false);
            PaintPiece(dc, data_->BorderRight, {w - m.Right, 0, w, h}, false);
            PaintPiece(dc, data_->BorderBottom, {m.Left, h - m.Bottom, w - m.Right, h}, true);
            // The caption is drawn after the sides so its own copy of the side pieces covers their
            // top ends.
            PaintCaption(dc);
            // The menu strip lies just below the caption: with Caption 30 and MenuBar 20 it spans
            // rows 30 to 50 between the side borders.
            const TSkinRect strip{m.Left, m.Caption, w - m.Right, m.Caption + m.MenuBar};
            if (MenuBar)
                MenuBar->Paint(dc, strip);
            else if (m.MenuBar > 0 && data_->FaceBrush) {
                RECT r{strip.Left, strip.Top, strip.Right, strip.Bottom};
                FillRect(dc, &r, static_cast<HBRUSH>(data_->FaceBrush->Handle()));
            }
        }
    } catch (...) {
        // An incomplete frame is repainted with the next WM_NCPAINT.
    }
    if (own)
        ReleaseDC(window_, own);
    // After a full paint all buttons show their normal cell, so the hot button is reset to match.
    if (Hot) {
        Hot->ButtonState = nbNormal;
        Hot = nullptr;
    }
}

void TWinSkinForm::PaintCaption(HDC dc)
{
    RECT wr;
    GetWindowRect(window_, &wr);
    const int w = wr.right - wr.left, h = wr.bottom - wr.top;
    const TFrameMetrics& m = Metrics;
    TDibCanvas canvas;
    TSkinRect strip;
    // When minimized, the whole window is filled with the button face colour and the caption sits
    // in its top Caption rows.
    if (WindowState == wsMinimized || IsIconic(window_)) {
        if (!canvas.Resize(w, h))
            return;
        canvas.Fill({0, 0, w, h}, data_->ResolveColour(data_->SkinColours[SC_BUTTONFACE]));
        strip = {0, 0, w, m.Caption};
    } else {
        if (!canvas.Resize(w, m.Caption))
            return;
        // The corners of the caption belong to the side pieces.
        const int leftCell = ActiveFlag || data_->BorderLeft.Cells() == 1 ? 1 : 2;
        const int rightCell = ActiveFlag || data_->BorderRight.Cells() == 1 ? 1 : 2;
        // The side pieces are rendered at full window height, as PaintPiece draws them, and the
        // canvas, only Caption tall, keeps just their top ends.
        canvas.Draw(RenderPiece(data_->BorderLeft, m.Left, h, false, leftCell), 0, 0);
        canvas.Draw(RenderPiece(data_->BorderRight, m.Right, h, false, rightCell), w - m.Right, 0);
        strip = {m.Left, 0, w - m.Right, m.Caption};
    }
    const int topCell = ActiveFlag || data_->BorderTop.Cells() == 1 ? 1 : 2;
    canvas.Draw(RenderPiece(data_->BorderTop, strip.Width(), strip.Height(), true, topCell), strip.Left, strip.Top);
    DrawCaptionText(canvas, strip);
    LayoutCaptionButtons();
    // The caption is saved after the text but before the buttons, so PaintButton can restore what
    // lies under one button.
    captionBackground_ = canvas.ToImage();
    for (auto& b : Buttons)
        if (b->Visible)
            b->DrawTo(canvas, CaptionPaintCell(b->Def, ActiveFlag, b->Enabled));
    canvas.BlitTo(dc, 0, 0);
    // The window DC is left in OPAQUE background mode.
    SetBkMode(dc, OPAQUE);
}

void TWinSkinForm::DrawCaptionText(TDibCanvas& canvas, const TSkinRect& strip)
{
    const std::wstring text = PaddedCaption();
    RightExtent = 0;
    // RightExtent becomes the largest Xcoord among visible right-aligned buttons that have a
    // bitmap, or 0 when there are none.
    for (size_t i = 0; i < Buttons.size(); ++i) {
        const TWinSysButton& b = *Buttons[i];
        if (b.Def.Align == 1 && !b.Def.Bitmap.Empty() && IsCaptionButtonVisible(i))
            RightExtent = std::max(RightExtent, b.Def.Xcoord);
    }
    HDC dc = canvas.DC();
    HGDIOBJ oldFont = SelectObject(dc, CaptionFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, CaptionTextColour());
    RECT measured{strip.Left, strip.Top, strip.Left, strip.Top};
    // DT_CALCRECT only measures: the rectangle starts at the strip origin and grows to the text's
    // size.
    DrawTextW(dc, text.c_str(), -1, &measured, DT_CALCRECT | DT_NOPREFIX | DT_NOCLIP);
    TCaptionTextInput in;
    in.Strip = strip;
    in.TextWidth = measured.right - measured.left;
    in.TextHeight = measured.bottom - measured.top;
    in.Title = &data_->Title;
    in.RightToLeft = RightToLeft;
    in.Popup = (GetWindowLongPtrW(window_, GWL_STYLE) & WS_POPUP) != 0;
    in.RightExtent = RightExtent;
    in.BorderKind = BorderKind;
    // The leading :: calls the free function rather than the member of the same name.
    CaptionTextRect = ::CaptionTextRect(in);
    const TDataSkinTitle& title = data_->Title;
    // The title background is three-sliced across the text rectangle, using cell 1 when active and
    // 2 when inactive.
    if (!title.Bitmap.Empty() && !CaptionTextRect.IsEmpty()) {
        TSkinImage back(CaptionTextRect.Width(), strip.Height(), kClMagenta);
        ComposeThreeSlice(back, {0, 0, back.Width(), back.Height()}, title.Bitmap, true, true, 2, ActiveFlag ? 1 : 2,
                          title.TXTBackleft, title.TXTBackRight);
        // Flushes batched GDI calls so the DIB's pixels are complete before they are combined.
        GdiFlush();
        canvas.Draw(back, CaptionTextRect.Left, strip.Top, true);
    }
    const TSkinRect inner = CaptionTextInner(CaptionTextRect, title);
    RECT r{inner.Left, inner.Top, inner.Right, inner.Bottom};
    UINT flags = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    if (RightToLeft)
        flags |= DT_RIGHT | DT_RTLREADING;
    // Nothing is drawn when the inner text rectangle has no width.
    if (r.right > r.left)
        DrawTextW(dc, text.c_str(), -1, &r, flags);
    GdiFlush();
    SelectObject(dc, oldFont);
}

void TWinSkinForm::PaintButton(TWinSysButton& button)
{
    // A single button is redrawn only on a ready frame. Repaints during a refresh come from
    // PaintCaption instead.
    if (FrameState != fsReady || !button.Visible || !IsWindow(window_))
        return;
    const TSkinRect& r = button.BoundsRect;
    TDibCanvas canvas(r.Width(), r.Height());
    if (!canvas.Valid())
        return;
    // What lies under the button: the caption as last painted, without buttons.
    TSkinImage under(r.Width(), r.Height());
    under.CopyFrom(captionBackground_, r, 0, 0);
    canvas.Draw(under, 0, 0);
    TSkinRect saved = button.BoundsRect;
    // DrawTo draws at BoundsRect, so it is moved to the small canvas's origin for the call and
    // restored right after.
    button.BoundsRect = {0, 0, r.Width(), r.Height()};
    button.DrawTo(canvas, ButtonStateCell(button.Def, button.ButtonState, button.Enabled));
    button.BoundsRect = saved;
    if (HDC dc = GetWindowDC(window_)) {
        canvas.BlitTo(dc, r.Left, r.Top);
        ReleaseDC(window_, dc);
    }
}
