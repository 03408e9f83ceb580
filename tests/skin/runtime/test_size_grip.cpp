// A size-grip scroll bar on a skinned window: adopted by the frame, drawn in
// the skin's colours, the window sized by its corner over it, gone while the
// window is maximized; and a control's painter replaced on request.
#include "tests/skin/runtime/runtime_fixture.h"

#include "ui/skin/painters/skin_control.h"

using namespace testskin;

namespace {

// The side of the grip's square in pixels, used both to place the grip and to scan its pixels.
constexpr int kGrip = 17;

// Creates a size-grip scroll bar filling the parent's bottom-right client corner. It returns null
// on failure, which each caller REQUIREs against.
HWND MakeGrip(HWND parent)
{
    RECT client;
    GetClientRect(parent, &client);
    return CreateWindowExW(0, L"SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | SBS_SIZEGRIP, client.right - kGrip,
                           client.bottom - kGrip, kGrip, kGrip, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// WM_NCHITTEST takes screen coordinates packed into lParam, so callers pass screen points such as
// GripCentre's.
LRESULT HitTest(HWND window, POINT screen)
{
    return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
}

// GetWindowRect gives screen coordinates, which is what HitTest needs.
POINT GripCentre(HWND grip)
{
    RECT r;
    GetWindowRect(grip, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Pixels of the grip that are not the face colour, as it shows on the screen.
int NonFacePixels(HWND grip, COLORREF face)
{
    // RDW_UPDATENOW paints before returning, and GdiFlush pushes batched GDI calls, so GetPixel
    // reads the fresh drawing.
    RedrawWindow(grip, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    GdiFlush();
    // A window DC has its origin at the grip's own top-left, so x and y run over exactly the 17 by
    // 17 grip.
    HDC dc = GetWindowDC(grip);
    int count = 0;
    for (int y = 0; y < kGrip; ++y)
        for (int x = 0; x < kGrip; ++x)
            if (GetPixel(dc, x, y) != face)
                ++count;
    ReleaseDC(grip, dc);
    return count;
}

} // namespace

TEST_CASE("a size grip created on a skinned sizeable window is the frame's")
{
    TRuntimeFixture f;
    HWND w = f.SkinnedWindow({.Style = WS_OVERLAPPEDWINDOW});
    HWND grip = MakeGrip(w);
    REQUIRE(grip);
    Pump();
    TWinSkinForm& frame = *f.Frame(w);
    // The frame adopts a grip made after skinning and keeps its handle.
    CHECK(frame.SizeGrip == grip);
    TSkinControl* painter = TSkinControl::FromWindow(grip);
    REQUIRE(painter);
    CHECK(std::string(painter->ClassName()) == "TSkinSizer");
    CHECK(SendMessageW(grip, SKINMSG_QUERY, 0, 0) == 1);

    const POINT over = GripCentre(grip);
    // The grip lets the mouse through; the frame answers the corner that sizes the window.
    CHECK(HitTest(grip, over) == HTTRANSPARENT);
    CHECK(HitTest(w, over) == HTBOTTOMRIGHT);
    RECT gr;
    GetWindowRect(grip, &gr);
    // A point 20 pixels above and left of the grip lies outside it and must stay plain client
    // area.
    CHECK(HitTest(w, {gr.left - 20, gr.top - 20}) == HTCLIENT);
    const COLORREF face = ToColorRef(kFace);
    // Some pixels carry the grip's marks, but the grip is not filled edge to edge, so the count
    // lies strictly between 0 and 17 × 17.
    CHECK(NonFacePixels(grip, face) > 0);
    CHECK(NonFacePixels(grip, face) < kGrip * kGrip);

    SUBCASE("maximized: the grip is bare face and sizes nothing")
    {
        // A maximized window cannot be sized, so the grip must stop answering as a corner and draw
        // only face colour.
        ShowWindow(w, SW_MAXIMIZE);
        Pump();
        CHECK(HitTest(w, GripCentre(grip)) != HTBOTTOMRIGHT);
        CHECK(NonFacePixels(grip, face) == 0);
        // Restoring the window must bring back both the corner hit test and the marks.
        ShowWindow(w, SW_RESTORE);
        Pump();
        CHECK(HitTest(w, GripCentre(grip)) == HTBOTTOMRIGHT);
        CHECK(NonFacePixels(grip, face) > 0);
    }
    SUBCASE("hidden, the grip sizes nothing")
    {
        // There is no Pump here: the hit test must follow the grip's visibility at once.
        ShowWindow(grip, SW_HIDE);
        CHECK(HitTest(w, over) == HTCLIENT);
    }
    SUBCASE("the skin removed: the grip is the system's again")
    {
        // Deactivating the skin tears the frame down asynchronously, so the test pumps until the
        // fixture no longer finds it.
        f.Data().SetActive(false);
        REQUIRE(PumpUntil([&] { return f.Frame(w) == nullptr; }));
        CHECK(TSkinControl::FromWindow(grip) == nullptr);
        CHECK(SendMessageW(grip, SKINMSG_QUERY, 0, 0) == 0);
        // Without the skin, the grip's own hit test no longer lets the mouse through.
        CHECK(HitTest(grip, GripCentre(grip)) != HTTRANSPARENT);
    }
}

TEST_CASE("a size grip the window had before its frame is adopted when the frame initialises")
{
    TRuntimeFixture f;
    // The grip is created before the window is shown and its frame made ready, so adoption must
    // happen when the frame initialises.
    HWND w = f.Window({.Style = WS_OVERLAPPEDWINDOW});
    HWND grip = MakeGrip(w);
    REQUIRE(grip);
    ShowWindow(w, SW_SHOW);
    SetForegroundWindow(w);
    REQUIRE(f.WaitReady(w));
    Pump();
    CHECK(f.Frame(w)->SizeGrip == grip);
    CHECK(HitTest(w, GripCentre(grip)) == HTBOTTOMRIGHT);
    // Exactly one painter for the grip: the adopted one replaced the first.
    int painters = 0;
    // The bool adds 0 or 1, so painters counts the skinners that hold the grip's handle.
    for (TSkinControl* s : f.Frame(w)->ControlSkinners)
        painters += s && s->Handle() == grip;
    CHECK(painters == 1);
}

TEST_CASE("a grip in the lower left corner, as a right-to-left window has it, sizes by that corner")
{
    TRuntimeFixture f;
    HWND w = f.SkinnedWindow({.Style = WS_OVERLAPPEDWINDOW});
    RECT client;
    GetClientRect(w, &client);
    // At x 0 the grip sits in the lower-left corner, and the frame chooses the sizing corner by
    // where the grip sits.
    HWND grip = CreateWindowExW(0, L"SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | SBS_SIZEGRIP, 0,
                                client.bottom - kGrip, kGrip, kGrip, w, nullptr, GetModuleHandleW(nullptr), nullptr);
    REQUIRE(grip);
    Pump();
    REQUIRE(f.Frame(w)->SizeGrip == grip);
    CHECK(HitTest(w, GripCentre(grip)) == HTBOTTOMLEFT);
}

TEST_CASE("a window the user cannot size keeps its grip the system's way")
{
    TRuntimeFixture f;
    // The default style has no sizing border, so the frame adopts nothing and SizeGrip stays null.
    HWND w = f.SkinnedWindow();  // fixed border
    HWND grip = MakeGrip(w);
    REQUIRE(grip);
    Pump();
    CHECK(f.Frame(w)->SizeGrip == nullptr);
    CHECK(HitTest(w, GripCentre(grip)) != HTBOTTOMRIGHT);
}

TEST_CASE("SKINMSG_RESKINCONTROL gives one control a fresh painter")
{
    TRuntimeFixture f;
    HWND w = f.Window({.Style = WS_OVERLAPPEDWINDOW});
    // The button exists before the window is shown, so the frame gives it a painter when it
    // initialises.
    HWND button = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 80, 24, w,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    ShowWindow(w, SW_SHOW);
    SetForegroundWindow(w);
    REQUIRE(f.WaitReady(w));
    Pump();
    TSkinControl* first = TSkinControl::FromWindow(button);
    REQUIRE(first);
    const std::string kind = first->ClassName();
    // The count must not change: the fresh painter replaces the old one instead of being added.
    const size_t count = f.Frame(w)->ControlSkinners.size();
    // WPARAM carries the child window's handle.
    SendMessageW(w, SKINMSG_RESKINCONTROL, reinterpret_cast<WPARAM>(button), 0);
    TSkinControl* second = TSkinControl::FromWindow(button);
    REQUIRE(second);
    CHECK(std::string(second->ClassName()) == kind);
    CHECK(second->Hooked());
    CHECK(f.Frame(w)->ControlSkinners.size() == count);
    CHECK(SendMessageW(button, SKINMSG_QUERY, 0, 0) == 1);

    SUBCASE("a window that is not the frame's own is left alone")
    {
        // This is a separate top-level window, not a child of w, so the frame must neither paint
        // it nor add a skinner.
        HWND stranger = f.Window();
        SendMessageW(w, SKINMSG_RESKINCONTROL, reinterpret_cast<WPARAM>(stranger), 0);
        CHECK(TSkinControl::FromWindow(stranger) == nullptr);
        CHECK(f.Frame(w)->ControlSkinners.size() == count);
    }
}
