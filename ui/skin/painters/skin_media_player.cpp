/*
 * Draws a media player's transport buttons on a child panel that covers the player's client area,
 * while the player keeps all its own input handling. TSkinMP creates the panel in Attach only when
 * the owner is a TMediaPlayer, moves it on size and position changes, and drops it on Detach or
 * WM_NCDESTROY. The panel paints by calling back into TSkinMP::PaintButtons and forwards its mouse
 * messages to the player. TSkinMP keeps the enabled button under the pointer in hot_ and repaints
 * when that, a press or the capture changes.
 */
#include "ui/skin/painters/skin_media_player.h"

#include <windowsx.h>

#include "ui/media_player.h"
#include "ui/skin/data/skin_data.h"
#include "ui/skin/painters/companion_panel.h"
#include "ui/skin/painters/skinner_gdi.h"

namespace {

constexpr wchar_t kPanelClass[] = L"TWMediaPlayer";

// WM_MOUSELEAVE lies outside the WM_MOUSEFIRST..WM_MOUSELAST range, so it is tested on its own.
bool IsMouseMessage(UINT msg)
{
    return (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) || msg == WM_MOUSELEAVE;
}

} // namespace

// ---- TWMediaPlayer ----

TWMediaPlayer::TWMediaPlayer(TSkinMP& owner) : owner_(owner) {}

TWMediaPlayer::~TWMediaPlayer()
{
    if (window_ && IsWindow(window_)) {
        // The user data is cleared before destruction so the window no longer refers to this
        // object while it is torn down.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

void TWMediaPlayer::Place(HWND player)
{
    RECT client;
    GetClientRect(player, &client);
    // The first call creates the panel already sized to the client area and visible, passing this
    // object as the creation parameter; later calls only resize it.
    if (!window_) {
        // Double clicks as the player's own class has them.
        EnsureWindowClass(kPanelClass, &CompanionPanelProc<TWMediaPlayer>, CS_DBLCLKS);
        window_ = CreateWindowExW(0, kPanelClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, client.right, client.bottom,
                                  player, nullptr, GetModuleHandleW(nullptr), this);
        return;
    }
    // HWND_TOP keeps the panel above any other child of the player, so it goes on covering the
    // whole client area.
    SetWindowPos(window_, HWND_TOP, 0, 0, client.right, client.bottom, SWP_NOACTIVATE);
    InvalidateRect(window_, nullptr, FALSE);
}

void TWMediaPlayer::Paint(HDC dc)
{
    owner_.PaintButtons(dc);
}

LRESULT TWMediaPlayer::Handle(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case SKINMSG_QUERY:
        return 1;
    }
    if (IsMouseMessage(msg)) {
        if (msg == WM_MOUSEMOVE) {
            // Asking for a leave notice on each move makes the player receive WM_MOUSELEAVE too,
            // which AfterMessage turns into SetHot(-1).
            TrackMouseLeave(window_);
        }
        // The panel lies at the player's origin: the same coordinates.
        return SendMessageW(GetParent(window_), msg, wp, lp);
    }
    return DefWindowProcW(window_, msg, wp, lp);
}

// ---- TSkinMP ----

TSkinMP::TSkinMP(TComponent* owner) : TSkinControl(owner) {}

TSkinMP::~TSkinMP() = default;

TMediaPlayer* TSkinMP::Player() const
{
    return dynamic_cast<TMediaPlayer*>(control_);
}

void TSkinMP::Attach(TSkinControlList& frame, TSkinData& data, bool paintBackground)
{
    if (!dynamic_cast<TMediaPlayer*>(Owner()))
        return;  // only the widget set's player has buttons to draw
    TSkinControl::Attach(frame, data, paintBackground);
    if (state_ != SS_ATTACHED)
        return;
    // The panel exists only once the base attach has succeeded, and Place creates its window over
    // handle_.
    panel_ = std::make_unique<TWMediaPlayer>(*this);
    panel_->Place(handle_);
}

void TSkinMP::Detach()
{
    // The panel goes first, while handle_, its parent, still exists.
    panel_.reset();
    TSkinControl::Detach();
}

HWND TSkinMP::Companion() const
{
    return panel_ ? panel_->Handle() : nullptr;
}

void TSkinMP::SetHot(int button)
{
    // Repaints only when the hot button really changes, so moves within one button cost nothing.
    if (button == hot_)
        return;
    hot_ = button;
    Repaint();
}

bool TSkinMP::BeforeMessage(TMessage& m)
{
    switch (m.Msg) {
    case WM_NCDESTROY:
        // By WM_NCDESTROY the child panel window is already destroyed, so the panel's destructor
        // finds IsWindow false and only frees the object.
        panel_.reset();
        break;
    case WM_ERASEBKGND:
        m.Result = 1;
        return false;
    case WM_PAINT: {
        // The panel covers the client area and draws it; what the player
        // wants repainted, the panel repaints.
        PAINTSTRUCT ps{};
        // A nonzero WParam carries a DC to draw into, so no BeginPaint; otherwise
        // BeginPaint/EndPaint validate the update region so WM_PAINT is not sent again and again.
        if (!m.WParam) {
            BeginPaint(handle_, &ps);
            EndPaint(handle_, &ps);
        }
        Repaint();
        m.Result = 0;
        return false;
    }
    }
    return TSkinControl::BeforeMessage(m);
}

void TSkinMP::AfterMessage(TMessage& m)
{
    switch (m.Msg) {
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED:
        if (panel_)
            panel_->Place(handle_);
        return;
    case WM_MOUSEMOVE: {
        const TMediaPlayer* player = Player();
        const int over = player ? player->ButtonAt(POINT{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)}) : -1;
        // over is -1 when there is no player, so player is dereferenced only when a button was
        // hit; disabled buttons never become hot.
        SetHot(over >= 0 && player->ButtonEnabled(static_cast<TMPBtnType>(over)) ? over : -1);
        return;
    }
    case WM_MOUSELEAVE:
        SetHot(-1);
        return;
    // Each of these can change PressedButton or PressedInside, which CellOf reads.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        Repaint();
        return;
    }
    TSkinControl::AfterMessage(m);
}

TButtonCell TSkinMP::CellOf(int button) const
{
    const TMediaPlayer* player = Player();
    if (!player || button < 0)
        return BC_NORMAL;
    const auto b = static_cast<TMPBtnType>(button);
    // Held only while this button is the pressed one and the pointer is still inside it: press
    // Play, drag off it, and Play shows as not held.
    const bool held = player->PressedButton() == button && player->PressedInside();
    return ButtonState(player->ButtonEnabled(b), held, hot_ == button, false);
}

void TSkinMP::PaintButtons(HDC dc)
{
    const TMediaPlayer* player = Player();
    // handle_ may already be gone when the panel paints.
    if (!player || !data_ || !IsWindow(handle_))
        return;
    RECT client;
    GetClientRect(handle_, &client);
    TDibCanvas work(client.right, client.bottom);
    if (!work.Valid())
        return;
    const TSkinData& d = *data_;
    FillCanvas(work, SkinFace(d));
    const COLORREF text = SkinColourRef(d, d.SkinColours[SC_BUTTONTEXT]);
    for (int i = 0; i < kMPButtonCount; ++i) {
        const auto b = static_cast<TMPBtnType>(i);
        const RECT r = player->ButtonRect(b);
        if (IsRectEmpty(&r))
            continue;
        const TButtonCell cell = CellOf(i);
        // Without a "Buttons" bitmap the system push button is used, which can show only pressed
        // or not pressed.
        if (!d.Buttons.Bitmap.Empty())
            DrawSkinCell(work, d.Buttons, r, cell);
        else {
            RECT face = r;
            DrawFrameControl(work.DC(), &face, DFC_BUTTON, DFCS_BUTTONPUSH | (cell == BC_PRESSED ? DFCS_PUSHED : 0));
        }
        // The glyph is drawn in either case, coloured for the button's cell.
        DrawTransportGlyph(work.DC(), r, b, ButtonTextColourFor(d, cell, text));
    }
    work.BlitTo(dc, 0, 0);
}
