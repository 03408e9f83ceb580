// The optional user32 functions reach the painters through the pointers
// looked up at run time: a system without one loses only what needs it.
#include <doctest/doctest.h>

#include "tests/skin/painters/skinned_window.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/flat_memo.h"
#include "ui/skin/painters/skin_scrollbar.h"
#include "ui/skin/win32/user32_extras.h"

namespace {

// Calls made through each counting wrapper; TStandIn resets them so each test starts from zero.
struct TCalls {
    int ScrollBarInfo = 0;
    int Track = 0;
    int ComboInfo = 0;
};
TCalls g_calls;

// Each wrapper counts the call and passes it to the real user32 function, so skinning behaves as
// it does with the real pointers.
BOOL WINAPI CountScrollBarInfo(HWND window, LONG id, PSCROLLBARINFO info)
{
    ++g_calls.ScrollBarInfo;
    return GetScrollBarInfo(window, id, info);
}

BOOL WINAPI CountTrack(LPTRACKMOUSEEVENT track)
{
    ++g_calls.Track;
    return TrackMouseEvent(track);
}

BOOL WINAPI CountComboInfo(HWND window, PCOMBOBOXINFO info)
{
    ++g_calls.ComboInfo;
    return GetComboBoxInfo(window, info);
}

// Another system's set for one test; the real one comes back however it ends.
struct TStandIn {
    // `saved` is initialised before the constructor body replaces the set, so it holds the set
    // that was in force.
    TUser32Extras saved = User32Extras();
    explicit TStandIn(const TUser32Extras& extras)
    {
        SetUser32Extras(extras);
        g_calls = {};
    }
    ~TStandIn() { SetUser32Extras(saved); }
};

struct TExtrasWindow : TSkinnedWindow {
    TButton* button = nullptr;
    TFlatMemo* memo = nullptr;

    TExtrasWindow() : TSkinnedWindow(TestSkinIni(FullTestSkinSections()), FullTestSkinBitmaps())
    {
        button = Add<TButton>(nullptr, 10, 10, 100, 30, L"Go");
        memo = Add<TFlatMemo>(nullptr, 10, 50, 200, 150);
        memo->SetScrollBars(TScrollStyle::Vertical);
        Add<TComboBox>(nullptr, 230, 10, 150, 24);
        Show();
        std::wstring text;
        // Sixty lines are far taller than the 150-pixel memo, so it gets a vertical scroll bar for
        // the painter to take over.
        for (int i = 0; i < 60; ++i)
            text += L"line\r\n";
        memo->SetText(text);
        Skin();
        // The first test expects this move over the button to reach TrackMouseEvent.
        SendMessageW(button->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(20, 10));
        Settle();
    }
    bool MemoBarSkinned()
    {
        const TSkinScrollbar* painter = PainterOf<TSkinScrollbar>(memo);
        // The bar counts as skinned only if the painter exists, has a vertical panel, and that
        // panel's window is visible.
        return painter && painter->VertPanel() && IsWindowVisible(painter->VertPanel()->Handle());
    }
};

} // namespace

TEST_CASE("The optional user32 functions are called through the pointers looked up for them")
{
    TStandIn standIn({CountScrollBarInfo, CountTrack, CountComboInfo});
    TExtrasWindow w;
    CHECK(g_calls.Track > 0);
    CHECK(g_calls.ScrollBarInfo > 0);
    CHECK(g_calls.ComboInfo > 0);
    CHECK(w.MemoBarSkinned());
}

TEST_CASE("A system without them keeps its own scroll bars and still paints the rest")
{
    // An empty set stands for a system lacking all three functions; the platform then reports
    // GetScrollBarInfo as missing.
    TStandIn standIn({});
    CHECK_FALSE(TWin32SkinPlatform().HasUser32Function("GetScrollBarInfo"));
    TExtrasWindow w;
    CHECK_FALSE(w.MemoBarSkinned());
    // Only the scroll bar is lost: the button still gets its painter and the memo keeps a live
    // window.
    CHECK(w.PainterOf<TSkinControl>(w.button) != nullptr);
    CHECK(IsWindow(w.memo->Handle()));
}
