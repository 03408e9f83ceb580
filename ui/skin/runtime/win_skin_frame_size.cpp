// The skinned frame's size: its metrics from the skin, the client area inside
// them (WM_NCCALCSIZE), the window resized around a kept client area, and the
// window region the border images shape.
#include "ui/skin/runtime/win_skin_form.h"

#include "ui/form.h"
#include "ui/skin/data/skin_data.h"
#include "ui/skin/runtime/win_skin_manage.h"
#include "ui/skin/runtime/win_skin_menu.h"

// ---- metrics and size ----

void TWinSkinForm::ComputeFrameMetrics()
{
    if (!data_ || data_->SkinEmpty)
        return;
    const int menuBar = MenuBar ? MenuBar->Height() : 0;
    Metrics = FrameMetricsFromSkin(*data_, BorderKind, menuBar);
    Hot = nullptr;
    Buttons.clear();
    for (const auto& def : data_->SysButtons) {
        if (!def)
            continue;
        auto button = std::make_unique<TWinSysButton>(*this, *def);
        button->Enabled = true;
        if (def->Action == 3 || def->Action == 11) {
            DrawIconBitmap();
            if (button->Def.Bitmap.Empty())
                button->Def.Bitmap = IconBitmap;
            TSkinDataRuntime& runtime = manager_.Runtime(*data_);
            if (runtime.AppIcon.Empty())
                runtime.AppIcon = IconBitmap;
            button->Def.Frame = 1;
        }
        Buttons.push_back(std::move(button));
    }
}

void TWinSkinForm::KeepClientSize(int clientWidth, int clientHeight)
{
    int width = clientWidth + Metrics.Left + Metrics.Right;
    const int height = clientHeight + Metrics.Caption + Metrics.Bottom + Metrics.MenuBar;
    if (DialogClass && data_) {
        // A dialog's caption must fit: widen the box and keep its contents centred.
        std::wstring text = PaddedCaption();
        HDC dc = GetDC(window_);
        HGDIOBJ old = SelectObject(dc, CaptionFont());
        RECT r{0, 0, 0, 0};
        DrawTextW(dc, text.c_str(), -1, &r, DT_CALCRECT | DT_NOPREFIX | DT_NOCLIP);
        SelectObject(dc, old);
        ReleaseDC(window_, dc);
        const int needed = data_->Title.LeftWidth + (r.right - r.left) + data_->Title.RightWidth;
        if (needed > width) {
            const int shift = (needed - width) / 2;
            width = needed;
            for (HWND child = GetWindow(window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                RECT cr;
                GetWindowRect(child, &cr);
                POINT p{cr.left, cr.top};
                ScreenToClient(window_, &p);
                SetWindowPos(child, nullptr, p.x + shift, p.y, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING | SWP_NOOWNERZORDER);
            }
        }
    }
    ResizeFrame(width, height);
}

void TWinSkinForm::ResizeFrame(int width, int height)
{
    // A form placed in the centre (of the screen or of the main form) stays
    // centred when its frame changes size; any other window keeps its corner.
    UINT flags = SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER;
    RECT wr;
    GetWindowRect(window_, &wr);
    int x = wr.left, y = wr.top;
    if (form_ && form_->Position != TPosition::Designed && !(GetWindowLongPtrW(window_, GWL_STYLE) & WS_CHILD)) {
        x = wr.left + ((wr.right - wr.left) - width) / 2;
        y = wr.top + ((wr.bottom - wr.top) - height) / 2;
    } else {
        flags |= SWP_NOMOVE;
    }
    SetWindowPos(window_, nullptr, x, y, width, height, flags);
}

void TWinSkinForm::OnSize(TMessage& m)
{
    Previous(m);
    switch (m.WParam) {
    case SIZE_RESTORED:
        WindowState = wsNormal;
        break;
    case SIZE_MINIMIZED:
        WindowState = wsMinimized;
        break;
    case SIZE_MAXIMIZED:
        WindowState = wsMaximized;
        break;
    }
    // The state as the frame last heard of it: the window state itself is
    // re-read on every position change, before WM_SIZE comes.
    if (FormKind == fkMdiChild && WindowState != mdiStateReported_) {
        mdiStateReported_ = WindowState;
        RequestMdiRefresh();
    }
    // The grip shows only while the window can be sized by it.
    if (SizeGrip && IsWindow(SizeGrip))
        InvalidateRect(SizeGrip, nullptr, TRUE);
    if (WindowState == wsMinimized)
        return;
    if (FormKind == fkMdiChild && (manager_.MdiMaximized || WindowState != wsNormal))
        return;
    if (FrameState == fsReady || FrameState == fsRefreshing)
        UpdateWindowRegion();
}

void TWinSkinForm::OnNcCalcSize(TMessage& m)
{
    if (!m.WParam) {
        // The plain form (CreateWindow's first sizing, AdjustWindowRect-like asks):
        // the client rectangle of a window rectangle.
        auto* r = reinterpret_cast<RECT*>(m.LParam);
        const RECT outer = r ? *r : RECT{};
        Previous(m);
        if (r && BorderKind != bkNone && !(FormKind == fkMdiChild && WindowState != wsNormal)) {
            const TSkinRect c =
                FrameClientRect(outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top, Metrics);
            *r = {c.Left, c.Top, c.Right, c.Bottom};
        }
        m.Result = 0;
        return;
    }
    Previous(m);
    auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(m.LParam);
    if ((FormKind == fkMdiChild && WindowState != wsNormal) || BorderKind == bkNone) {
        params->rgrc[1] = params->rgrc[0];
        m.Result = WVR_VALIDRECTS;
        return;
    }
    const WINDOWPOS* pos = params->lppos;
    const TSkinRect c = pos ? FrameClientRect(pos->x, pos->y, pos->cx, pos->cy, Metrics)
                            : FrameClientRect(params->rgrc[0].left, params->rgrc[0].top,
                                              params->rgrc[0].right - params->rgrc[0].left,
                                              params->rgrc[0].bottom - params->rgrc[0].top, Metrics);
    params->rgrc[0] = {c.Left, c.Top, c.Right, c.Bottom};
    params->rgrc[1] = params->rgrc[0];
    m.Result = WVR_VALIDRECTS;
}

// ---- the region ----

void TWinSkinForm::UpdateWindowRegion()
{
    if (FrameState == fsDead || !skinning_ || !data_ || data_->SkinEmpty || !IsWindow(window_))
        return;
    RECT wr;
    GetWindowRect(window_, &wr);
    const int w = wr.right - wr.left, h = wr.bottom - wr.top;
    if (w <= 0 || h <= 0)
        return;
    if (FormKind == fkMdiChild && WindowState != wsNormal)
        return;
    if (w == RegionSize.cx && h == RegionSize.cy && FormKind != fkMdiChild && FrameState != fsRefreshing)
        return;
    const TSkinData& d = *data_;
    const TFrameMetrics& m = Metrics;
    const int trans = d.BorderLeft.Trans * 2 + d.BorderRight.Trans + d.BorderTop.Trans;
    HRGN region = nullptr;
    if (trans != 0) {
        // The client side first: the region never cuts into the client area.
        region = CreateRectRgn(m.Left, m.Caption, w - m.Right, h - m.Bottom);
        auto add = [&](const std::vector<TSkinRect>& rects) {
            if (HRGN part = RegionFromRects(rects)) {
                CombineRgn(region, region, part, RGN_OR);
                DeleteObject(part);
            }
        };
        if (BorderKind != bkNone) {
            if (d.BorderLeft.Trans == 1 && h > 1)
                add(OpaqueRects(RenderPiece(d.BorderLeft, m.Left, h, false, 1), 0, 0));
            else
                add({{0, 0, m.Left, h}});
            if (d.BorderRight.Trans == 1 && h > 1)
                add(OpaqueRects(RenderPiece(d.BorderRight, m.Right, h, false, 1), w - m.Right, 0));
            else
                add({{w - m.Right, 0, w, h}});
            if (d.BorderBottom.Trans == 1 && m.Bottom >= 2)
                add(OpaqueRects(RenderPiece(d.BorderBottom, w - m.Left - m.Right, m.Bottom, true, 1), m.Left,
                                h - m.Bottom));
            else
                add({{m.Left, h - m.Bottom, w - m.Right, h}});
            if (d.BorderTop.Trans == 1 && m.Caption > 1 && w - m.Left - m.Right > 0)
                add(OpaqueRects(RenderPiece(d.BorderTop, w - m.Left - m.Right, m.Caption, true, 1), m.Left, 0));
            else
                add({{m.Left, 0, w - m.Right, m.Caption}});
        }
    } else {
        region = CreateRectRgn(0, 0, w, h);
    }
    // The system owns the region from here on.
    SetWindowRgn(window_, region, TRUE);
    regionSet_ = true;
    RegionSize = {w, h};
    ++RegionBuilds;
}
