// Media players: each transport button in its skin cell and state, its glyph
// in the skin's text colour, and its clicks as an unskinned twin gets them.
#include <doctest/doctest.h>

#include <vector>

#include "tests/skin/painters/skinned_window.h"
#include "ui/media_player.h"
#include "ui/skin/painters/skin_media_player.h"

using namespace skin_colours;

namespace {

// A media player under another class name. It gets a painter only when a Skin3rd line names it.
class TOtherPlayer : public TMediaPlayer {
public:
    using TMediaPlayer::TMediaPlayer;
    const char* ClassName() const override { return "TOtherPlayer"; }
};

// The button indices double as cell positions, each cell 40 pixels wide, and as the values stored
// in the click lists.
constexpr int kPlay = static_cast<int>(TMPBtnType::btPlay);
constexpr int kPause = static_cast<int>(TMPBtnType::btPause);
constexpr int kStop = static_cast<int>(TMPBtnType::btStop);
constexpr int kRecord = static_cast<int>(TMPBtnType::btRecord);

// The twin carries DisableTag, so it stays native. It receives the same messages afterwards, and
// its clicks are compared with the skinned player's.
struct TPlayerWindow : TSkinnedWindow {
    TMediaPlayer* player = nullptr;
    TMediaPlayer* twin = nullptr;  // never skinned
    std::vector<int> clicks, twinClicks;

    // Passing false leaves Skin to the test, so options or Skin3rd lines can change first.
    explicit TPlayerWindow(bool skin = true)
    {
        player = Add<TMediaPlayer>(nullptr, 20, 30, 360, 40);
        player->OnButtonClick = [this](TMediaPlayer&, TMPBtnType b) { clicks.push_back(static_cast<int>(b)); };
        twin = Add<TMediaPlayer>(nullptr, 20, 130, 360, 40);
        twin->Tag = data.DisableTag;
        twin->OnButtonClick = [this](TMediaPlayer&, TMPBtnType b) { twinClicks.push_back(static_cast<int>(b)); };
        Show();
        if (skin)
            Skin();
    }
    TSkinMP* Painter() { return PainterOf<TSkinMP>(player); }
    // All mouse messages go to the panel, the painter's child window over the player, not to the
    // player itself.
    HWND Panel() { return Painter()->Panel()->Handle(); }
    // The centre area of button i's cell, clear of its glyph.
    COLORREF Face(int i) { return WindowPixel(Panel(), 40 * i + 6, 6); }
    // Inside the glyph, on its middle row.
    COLORREF Glyph(int i) { return WindowPixel(Panel(), 40 * i + 13, 20); }
    // The pointer over button i's middle, at offset dx.
    void Mouse(UINT msg, int i, int dx = 0)
    {
        // For example, i = 2 with dx = 0 gives x = 100, the middle of the cell from 80 to 119.
        const int x = 40 * i + 20 + dx;
        // MK_LBUTTON is set only for a press or a double-click press. Moves and releases carry no
        // keys.
        const WPARAM keys = msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK ? MK_LBUTTON : 0;
        if (msg == WM_MOUSEMOVE)
            PointAt(Panel(), x, 20);
        SendMessageW(Panel(), msg, keys, MAKELPARAM(x, 20));
        PumpMessages();
        MSG m{};
        m.message = msg;
        m.wParam = keys;
        m.lParam = MAKELPARAM(x, 20);
        // Each message is kept, so ReplayOnTwin can send the twin the same sequence.
        played.push_back(m);
    }
    // The same messages to the twin, afterwards: the mouse can be captured by one player at a time.
    void ReplayOnTwin()
    {
        for (const MSG& m : played) {
            // The twin has no panel, so the messages go to its own window, at the same
            // coordinates.
            SendMessageW(twin->Handle(), m.message, m.wParam, m.lParam);
            PumpMessages();
        }
    }
    std::vector<MSG> played;
};

} // namespace

TEST_CASE("A media player gets the media-player painter; its panel covers the player")
{
    TPlayerWindow w;
    REQUIRE(w.Painter() != nullptr);
    REQUIRE(w.Painter()->Panel() != nullptr);
    CHECK(GetParent(w.Panel()) == w.player->Handle());
    RECT panel, client;
    GetClientRect(w.Panel(), &panel);
    GetClientRect(w.player->Handle(), &client);
    CHECK(panel.right == client.right);
    CHECK(panel.bottom == client.bottom);
    CHECK(SendMessageW(w.player->Handle(), SKINMSG_QUERY, 0, 0) == 1);
    // The tagged twin has no painter.
    CHECK(w.PainterOf(w.twin) == nullptr);
}

TEST_CASE("The media player's kind comes from its name, or from a Skin3rd line, and needs xcButton")
{
    SUBCASE("without xcButton")
    {
        TPlayerWindow w(false);
        // xcButton is taken out before the first Skin, so no painter ever attaches.
        w.data.SkinControls.Exclude(TSkinControlType::xcButton);
        w.Skin();
        CHECK(w.Painter() == nullptr);
    }
    SUBCASE("another class by its Skin3rd line")
    {
        TPlayerWindow w(false);
        auto* other = w.Add<TOtherPlayer>(nullptr, 20, 220, 360, 40);
        // A first walk does not pick up the other class. After the Skin3rd line, a second walk
        // does.
        w.Skin();
        CHECK(w.PainterOf(other) == nullptr);
        w.data.SetSkin3rd({"TOtherPlayer=MediaPlayer"});
        w.Skin();
        CHECK(w.PainterOf<TSkinMP>(other) != nullptr);
    }
}

TEST_CASE("Each transport button in its cell, its glyph in the skin's text colour")
{
    TPlayerWindow w;
    // Record is disabled. Its cell is the disabled one and its glyph is drawn in the system shadow
    // colour.
    w.player->SetEnabledButtons(kAllMPButtons & ~MPButton(TMPBtnType::btRecord));
    w.Settle();
    for (int i = 0; i < kMPButtonCount; ++i) {
        // CAPTURE prints i when a check in the loop fails.
        CAPTURE(i);
        CHECK(w.Face(i) == Ref(ButtonCentre(i == kRecord ? BC_DISABLED : BC_NORMAL)));
    }
    CHECK(w.Glyph(kPlay) == Ref(kButtonText));
    CHECK(w.Glyph(kStop) == Ref(kButtonText));
    CHECK(w.Glyph(kRecord) == GetSysColor(COLOR_BTNSHADOW));
}

TEST_CASE("Hot and pressed per button, and clicks per button as the unskinned player gets them")
{
    TPlayerWindow w;
    w.player->SetEnabledButtons(kAllMPButtons & ~MPButton(TMPBtnType::btRecord));
    w.twin->SetEnabledButtons(kAllMPButtons & ~MPButton(TMPBtnType::btRecord));

    w.Mouse(WM_MOUSEMOVE, kStop);
    CHECK(w.Painter()->HotButton() == kStop);
    CHECK(w.Face(kStop) == Ref(ButtonCentre(BC_HOT)));
    CHECK(w.Glyph(kStop) == Ref(kButtonHotText));
    CHECK(w.Face(kPlay) == Ref(ButtonCentre(BC_NORMAL)));

    w.Mouse(WM_LBUTTONDOWN, kStop);
    CHECK(w.Face(kStop) == Ref(ButtonCentre(BC_PRESSED)));
    w.Mouse(WM_LBUTTONUP, kStop);
    CHECK(w.clicks == std::vector<int>{kStop});
    CHECK(w.Face(kStop) == Ref(ButtonCentre(BC_HOT)));

    // Pressed on Play, released over Pause: no click; Play does not look
    // pressed while the pointer is off it.
    w.Mouse(WM_MOUSEMOVE, kPlay);
    w.Mouse(WM_LBUTTONDOWN, kPlay);
    // While the press is held, moving off Play draws it normal again.
    w.Mouse(WM_MOUSEMOVE, kPause);
    CHECK(w.Face(kPlay) == Ref(ButtonCentre(BC_NORMAL)));
    // A release over a different button clicks nothing.
    w.Mouse(WM_LBUTTONUP, kPause);
    CHECK(w.clicks == std::vector<int>{kStop});

    // A disabled button neither lights up nor clicks.
    w.Mouse(WM_MOUSEMOVE, kRecord);
    CHECK(w.Face(kRecord) == Ref(ButtonCentre(BC_DISABLED)));
    // The press and release on disabled Record add no click, as the next check shows.
    w.Mouse(WM_LBUTTONDOWN, kRecord);
    w.Mouse(WM_LBUTTONUP, kRecord);
    // Two quick presses: two clicks.
    w.Mouse(WM_LBUTTONDOWN, kPause);
    w.Mouse(WM_LBUTTONUP, kPause);
    // The double-click message counts as a press, so the release after it is a second click.
    w.Mouse(WM_LBUTTONDBLCLK, kPause);
    w.Mouse(WM_LBUTTONUP, kPause);
    CHECK(w.clicks == std::vector<int>{kStop, kPause, kPause});
    w.ReplayOnTwin();
    // The twin, replaying the same messages, must report {Stop, Pause, Pause} too.
    CHECK(w.clicks == w.twinClicks);

    SendMessageW(w.Panel(), WM_MOUSELEAVE, 0, 0);
    PumpMessages();
    // Leaving sets HotButton to −1.
    CHECK(w.Painter()->HotButton() == -1);
}

TEST_CASE("Without the skin the player has no panel and draws and clicks by itself")
{
    TPlayerWindow w;
    HWND player = w.player->Handle();
    REQUIRE(GetWindow(player, GW_CHILD) != nullptr);
    // ReleaseAll removes the panel, so the player has no child window left.
    w.frame->ReleaseAll();
    w.Settle();
    CHECK(GetWindow(player, GW_CHILD) == nullptr);
    CHECK(WindowPixel(player, 6, 6) != Ref(ButtonCentre(BC_NORMAL)));
    SendMessageW(player, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 20));
    SendMessageW(player, WM_LBUTTONUP, 0, MAKELPARAM(100, 20));
    // The press at x = 100, on the player itself, is reported as Stop by the player's own
    // handling.
    CHECK(w.clicks == std::vector<int>{kStop});
}
