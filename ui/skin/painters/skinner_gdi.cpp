/*
 * Shared GDI helpers for the control painters: colour lookup, painting a parent's background into
 * a child's DC, drawing skin cells onto a work canvas, window class registration and mouse-leave
 * tracking. PaintParentBackground maps the control into its parent's client coordinates and passes
 * the area to PaintWindowArea. That function either lets a skinned parent's painter draw its whole
 * window, or erases through the parent and then paints the parent's windowless children with
 * PaintGraphicChildren. Each step that changes origin or clip does so inside a TSavedDC scope, so
 * the caller's DC comes back unchanged.
 */
#include "ui/skin/painters/skinner_gdi.h"

#include <algorithm>

#include "ui/control_atom.h"
#include "ui/skin/data/skin_data.h"
#include "ui/skin/painters/skin_control.h"
#include "ui/skin/win32/user32_extras.h"

void FillCanvas(TDibCanvas& work, COLORREF colour)
{
    work.Fill(RECT{0, 0, work.Width(), work.Height()}, colour);
}

// ---- colours ----

COLORREF SkinColourRef(const TSkinData& data, uint32_t colour)
{
    // Only the low three bytes are kept, e.g. a resolved 0x02112233 becomes 0x112233.
    return data.ResolveColour(colour) & 0xFFFFFF;
}

COLORREF SkinFace(const TSkinData& data)
{
    return SkinColourRef(data, data.SkinColours[SC_BUTTONFACE]);
}

// ---- the parent's background ----

void PaintParentBackground(HWND control, HDC dc)
{
    // Without a parent or a DC nothing is drawn, and the control's area keeps whatever dc held.
    HWND parent = GetParent(control);
    if (!parent || !dc)
        return;
    RECT r;
    GetWindowRect(control, &r);
    // Both corners are mapped. For example, a control at screen (300,200) under a parent whose
    // client starts at screen (250,150) gives r starting at (50,50).
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    PaintWindowArea(parent, dc, r);
}

void PaintWindowArea(HWND parent, HDC dc, const RECT& r)
{
    if (!parent || !dc)
        return;
    TSavedDC saved(dc);
    // From here on the DC speaks the parent's client coordinates.
    SetWindowOrgEx(dc, r.left, r.top, nullptr);
    // The clip keeps the parent's painting inside r, which after the origin shift is the canvas
    // area from (0,0).
    IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    if (TSkinControl* painter = TSkinControl::FromWindow(parent);
        painter && painter->State() == SS_ATTACHED && painter->SkinEnabled()) {
        // A skinned container: what it paints is what shows behind us. Its
        // painting speaks window coordinates.
        RECT outer, client;
        GetWindowRect(parent, &outer);
        GetClientRect(parent, &client);
        MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&client), 2);
        // Adds the client's offset within the window. With a 4-pixel border and a 22-pixel caption
        // the client starts at (4,26), so r.left 50 becomes origin x 54, and window coordinates of
        // the area land at the dc's (0,0).
        SetWindowOrgEx(dc, r.left + (client.left - outer.left), r.top + (client.top - outer.top), nullptr);
        painter->PaintWindow(dc);
        return;
    }
    // For an unskinned parent, the parent erases itself into dc and its labels are painted over
    // that. The origin and clip set above are still in force for both calls.
    SendMessageW(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    PaintGraphicChildren(parent, dc, r);
}

void PaintGraphicChildren(HWND window, HDC dc, const RECT& clip)
{
    TWinControl* owner = ControlOf(window);
    if (!owner)
        return;
    for (TControl* c : owner->Controls()) {
        // Windowed children paint themselves, and hidden ones show nothing.
        if (c->IsWindowed() || !c->Visible())
            continue;
        RECT cr = c->BoundsRect();
        RECT overlap;
        if (!IntersectRect(&overlap, &cr, &clip))
            continue;
        // Each child gets its own saved state, so one child's clip and origin never compound into
        // the next child's.
        TSavedDC inner(dc);
        IntersectClipRect(dc, cr.left, cr.top, cr.right, cr.bottom);
        POINT org;
        GetWindowOrgEx(dc, &org);
        // Moving the origin by the child's top-left lets the child paint in its own coordinates
        // from (0,0).
        SetWindowOrgEx(dc, org.x - cr.left, org.y - cr.top, nullptr);
        static_cast<TGraphicControl*>(c)->PaintControl(dc);
    }
}

HFONT ControlFont(HWND window)
{
    if (TWinControl* control = ControlOf(window))
        return control->Font().Handle();
    // A window that answers WM_GETFONT with null falls through to the stock GUI font.
    if (auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)))
        return font;
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// ---- skin cells ----

void DrawSkinCell(TDibCanvas& work, const TDataSkinObject& object, const RECT& at, int cell, bool stacked)
{
    const int w = at.right - at.left;
    const int h = at.bottom - at.top;
    if (w <= 0 || h <= 0 || object.Bitmap.Empty())
        return;
    TSkinImage piece =
        ComposeNineSlice(w, h, object.Bitmap, object.Margins(), stacked, object.Tile != 0, object.Cells(), cell);
    work.Draw(piece, at.left, at.top, object.Trans != 0);
}

void DrawSkinCellCentred(TDibCanvas& work, const TSkinImage& image, int cells, int cell, const RECT& in,
                         bool transparent)
{
    if (image.Empty())
        return;
    const TSkinRect c = CellRect(image, cells, cell);
    if (c.IsEmpty())
        return;
    TSkinImage piece(c.Width(), c.Height());
    piece.CopyFrom(image, c, 0, 0);
    // Any odd remainder goes to the right or bottom. A 7-wide cell in a 20-wide rect starts 6
    // pixels in. A cell larger than the rect gives a negative offset and overhangs both sides.
    const int x = in.left + ((in.right - in.left) - c.Width()) / 2;
    const int y = in.top + ((in.bottom - in.top) - c.Height()) / 2;
    work.Draw(piece, x, y, transparent);
}

void EnsureWindowClass(const wchar_t* name, WNDPROC proc, UINT style, HBRUSH background)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    // An existing class is left as it is, so a later call's proc, style and background have no
    // effect.
    if (GetClassInfoExW(instance, name, &existing))
        return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

void TrackMouseLeave(HWND window)
{
    // TME_LEAVE is one-shot: after WM_MOUSELEAVE arrives it must be requested again, which is why
    // callers repeat it on each hot mouse move.
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = window;
    // Without it nothing cools a hot part but the next paint.
    if (const auto trackMouse = User32Extras().TrackMouseEvent)
        trackMouse(&track);
}
