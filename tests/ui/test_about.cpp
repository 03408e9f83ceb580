// The about window, shown modally without the test ever blocking in its loop;
// and message boxes that really appear.
#include "tests/ui/ui_fixture.h"

#include "ui/web_browser.h"

namespace {

// Shows the about window from the main window's menu and runs the script
// while its modal loop turns; the script ends by closing it somehow.
void ShowAboutAndRun(TWindowFixture& f, const std::function<bool(int tick)>& script)
{
    // Counts the timer firings inside the modal loop. It is both the script's clock and the budget
    // for the hang guard.
    int tick = 0;
    TTimerScript timer([&] {
        ++tick;
        // After 300 ticks the helper closes the window itself, and the CHECK below then fails. A
        // script that never closes the window therefore shows up as a failed test, not a hung run.
        if (tick > 300) {  // the script failed to close it: do not hang the suite
            f.about->Close();
            return true;
        }
        return script(tick);
    });
    // Choosing the menu item enters the about window's modal loop and returns only once the window
    // is closed. The timer runs the script from inside that loop.
    f.Choose(*f.form->N5);
    CHECK(tick <= 300);
}

} // namespace

TEST_CASE("the about window is created hidden, with its layout and texts")
{
    TWindowFixture f(SampleIdioms(), true);
    TForm3& about = *f.about;
    HWND w = about.Handle();
    // The handle already exists here, but the window is not shown until it is asked for.
    CHECK_FALSE(IsWindowVisible(w));
    CHECK(WindowText(w) == L"Quorlen v1.0");
    wchar_t cls[32];
    GetClassNameW(w, cls, 32);
    CHECK(std::wstring(cls) == L"TForm3");
    RECT client;
    GetClientRect(w, &client);
    // The client area has a fixed size of 576 by 483. With the styles checked below, the user
    // cannot resize it.
    CHECK(client.right == 576);
    CHECK(client.bottom == 483);
    LONG style = GetWindowLongW(w, GWL_STYLE);
    CHECK((style & WS_SYSMENU) != 0);
    // Only the system menu is present: there is no minimize box, no maximize box and no sizing
    // border.
    CHECK((style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME)) == 0);
    // The owner is the application's window, not the main form.
    CHECK(GetWindow(w, GW_OWNER) == f.app.Handle());

    CHECK(SameRect(RectInParent(about.GroupBox1->Handle()), 16, 16, 545, 185));
    CHECK(WindowText(about.GroupBox1->Handle()) == L"关于软件");
    CHECK(SameRect(RectInParent(about.WebBrowser1->Handle()), 16, 208, 545, 217));
    CHECK(SameRect(RectInParent(about.Button1->Handle()), 488, 440, 73, 33));
    CHECK(SameRect(about.Label1->BoundsRect(), 16, 24, 513, 121));
    CHECK(SameRect(about.Label2->BoundsRect(), 16, 152, 201, 16));
    CHECK(SameRect(about.Label3->BoundsRect(), 16, 448, 73, 16));
    CHECK(about.Label1->WordWrap());
    // Label1 is filled in when the window is shown, from a count of the store, so it is still
    // empty here.
    CHECK(about.Label1->Caption().empty());  // until it shows: it counts the store
    CHECK(about.Label2->Caption() == L"官方主页: www.example.com ");
    CHECK(about.Label3->Caption() == L"官方主页");
    CHECK(about.Label3->Font().Color() == clNavy);
    CHECK(WindowText(about.Button1->Handle()) == L"返回");
    CHECK(about.Button1->Font().Color() == clNavy);
    // The embedded page's address carries a query string that the link test's address does not.
    CHECK(about.WebBrowser1->Address() == L"http://www.example.com/softtj.php?ref=shuoming");
}

TEST_CASE("the about window and its page's browser are made when the program is idle or the window shows")
{
    TWindowFixture f;
    // The browser must sit between the group box and the button in sibling order. Creating it
    // later must not append it after the button.
    auto siblings_in_order = [](TForm3& about) {
        HWND browser = about.WebBrowser1->Handle();
        return GetWindow(about.GroupBox1->Handle(), GW_HWNDNEXT) == browser &&
               GetWindow(browser, GW_HWNDNEXT) == about.Button1->Handle();
    };

    // Nothing shows the window here. Pumping messages lets idle work create the form first and
    // then, on a later turn, the browser. Each wait allows up to 200 pumps of 5 ms.
    SUBCASE("idle")
    {
        TForm3& about = *f.app.CreateForm<TForm3>();
        CHECK_FALSE(about.HandleAllocated());
        for (int i = 0; i < 200 && !about.HandleAllocated(); ++i) {
            Sleep(5);
            f.Pump();
        }
        REQUIRE(about.HandleAllocated());
        CHECK_FALSE(IsWindowVisible(about.Handle()));
        for (int i = 0; i < 200 && !about.WebBrowser1->HandleAllocated(); ++i) {
            Sleep(5);
            f.Pump();
        }
        REQUIRE(about.WebBrowser1->HandleAllocated());
        CHECK(siblings_in_order(about));
        CHECK(GetParent(about.WebBrowser1->Handle()) == about.Handle());
        CHECK(SameRect(RectInParent(about.WebBrowser1->Handle()), 16, 208, 545, 217));
    }
    // Showing the window forces both handles to exist at once, in the same sibling order as idle
    // creation.
    SUBCASE("shown first")
    {
        TForm3& about = *f.app.CreateForm<TForm3>();
        ShowWindow(about.Handle(), SW_SHOWNOACTIVATE);
        CHECK(about.HandleAllocated());
        CHECK(about.WebBrowser1->HandleAllocated());
        CHECK(siblings_in_order(about));
        ShowWindow(about.Handle(), SW_HIDE);
    }
    // Freeing the form before any idle turn must cancel its pending creation. After pumping, no
    // window of its class may exist.
    SUBCASE("gone first: its idle work goes with it")
    {
        auto* about = f.app.CreateForm<TForm3>();
        f.app.FreeComponent(about);
        for (int i = 0; i < 10; ++i) {
            Sleep(5);
            f.Pump();
        }
        CHECK(FindWindowW(L"TForm3", nullptr) == nullptr);
    }
}

TEST_CASE("返回 hides the modal about window; the main window comes back")
{
    TWindowFixture f(SampleIdioms(), true);
    // These values are captured inside the modal loop, while the window is visible, and checked
    // after the loop returns.
    bool shown = false, main_disabled = false, centred = false;
    std::wstring description;
    ShowAboutAndRun(f, [&](int) {
        HWND w = f.about->Handle();
        // Returns false and waits for a later tick until the modal loop has actually shown the
        // window.
        if (!IsWindowVisible(w))
            return false;
        shown = true;
        description = f.about->Label1->Caption();
        main_disabled = !IsWindowEnabled(f.form->Handle());
        RECT a, m;
        GetWindowRect(w, &a);
        GetWindowRect(f.form->Handle(), &m);
        // Compares doubled centres (the sums of opposite edges) so no halving is needed. A
        // tolerance of 2 on the sum means the centres match to within one pixel.
        centred = std::abs((a.left + a.right) - (m.left + m.right)) <= 2 && std::abs((a.top + a.bottom) - (m.top + m.bottom)) <= 2;
        f.Click(*f.about->Button1);
        return true;
    });
    CHECK(shown);
    // the store's own count and kinds: twelve idioms, one with a usage note
    CHECK(description.starts_with(L"Quorlen为免费软件，共收录汉语成语12条，"));
    CHECK(description.find(L"成语中包含有拼音、解释、出处、示例、近义词、反义词、语法等解释内容。") != std::wstring::npos);
    CHECK(main_disabled);
    CHECK(centred);
    CHECK_FALSE(IsWindowVisible(f.about->Handle()));
    // Closing hides the window but keeps its handle. The second showing in the next test relies on
    // this.
    CHECK(IsWindow(f.about->Handle()));  // hidden, not destroyed
    CHECK(IsWindowEnabled(f.form->Handle()));
}

TEST_CASE("the close button and Esc hide it too, and it shows again from 关于")
{
    TWindowFixture f(SampleIdioms(), true);
    int shows = 0;
    ShowAboutAndRun(f, [&](int) {
        if (!IsWindowVisible(f.about->Handle()))
            return false;
        ++shows;
        // Posting SC_CLOSE acts like a click on the title bar's close button.
        PostMessageW(f.about->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    });
    CHECK_FALSE(IsWindowVisible(f.about->Handle()));
    // The handle is kept so the test can show that the second showing reuses the same window.
    HWND kept = f.about->Handle();

    // The label 关于 of the main window does what the menu item does.
    int tick = 0;
    {
        TTimerScript timer([&] {
            // This is the same 300-tick guard as ShowAboutAndRun, written out here because the
            // window is opened by a label click instead of the menu.
            if (++tick > 300) {
                f.about->Close();
                return true;
            }
            if (!IsWindowVisible(f.about->Handle()))
                return false;
            ++shows;
            // Escape goes to the button, a child window, and still hides the whole about window.
            PostMessageW(f.about->Button1->Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
            return true;
        });
        f.Click(*f.form->Label6);
    }
    CHECK(shows == 2);
    CHECK(f.about->Handle() == kept);
    CHECK_FALSE(IsWindowVisible(f.about->Handle()));
    CHECK(IsWindowEnabled(f.form->Handle()));
}

TEST_CASE("the about window's links open the home page")
{
    TWindowFixture f(SampleIdioms(), true);
    f.Click(*f.about->Label2);
    f.Click(*f.about->Label3);
    // f.opened records each request to open an address, paired with the window that asked.
    REQUIRE(f.opened.size() == 2);
    for (const auto& [owner, address] : f.opened) {
        CHECK(owner == f.about->Handle());
        // Both links open the home page without the query string that the embedded page uses.
        CHECK(address == L"http://www.example.com/");
    }
}

namespace {

// A window that counts the messages it is given.
struct TCounter {
    // Records only the mouse-button messages from WM_LBUTTONDOWN to WM_MBUTTONDBLCLK, which covers
    // left, right and middle presses, releases and double clicks. Every message still goes on to
    // the default procedure.
    static LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp)
    {
        if (msg >= WM_LBUTTONDOWN && msg <= WM_MBUTTONDBLCLK)
            Count()[w].push_back(msg);
        return DefWindowProcW(w, msg, wp, lp);
    }
    // A function-local static gives the stateless callback Proc one shared map, keyed by window.
    static std::map<HWND, std::vector<UINT>>& Count()
    {
        static std::map<HWND, std::vector<UINT>> count;
        return count;
    }
    static HWND Make(HWND parent)
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"QuorlenTestCounter";
        // The return value is ignored. On later calls the class is already registered, and
        // CreateWindowW uses the existing class.
        RegisterClassW(&wc);
        return CreateWindowW(L"QuorlenTestCounter", L"", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, parent, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    }
};

} // namespace

TEST_CASE("right-button messages for windows inside the browser are dropped; all else passes")
{
    TWindowFixture f(SampleIdioms(), true);
    HWND browser = f.about->WebBrowser1->Handle();
    // inside is a child of the browser and deeper is a grandchild, so the filter must look through
    // all ancestors. outside is a child of the about window, beside the browser.
    HWND inside = TCounter::Make(browser);
    HWND deeper = TCounter::Make(inside);
    HWND outside = TCounter::Make(f.about->Handle());
    REQUIRE(inside);
    // Cleared after the windows are created, so only the posted messages below are counted.
    TCounter::Count().clear();
    for (HWND target : {inside, deeper, outside})
        for (UINT msg : {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_LBUTTONDOWN, WM_MBUTTONDOWN})
            PostMessageW(target, msg, 0, MAKELPARAM(5, 5));
    // The messages are posted, not sent, so they pass through the pump where the filter runs.
    f.Pump();
    // For windows inside the browser, all three right-button messages are dropped and the left and
    // middle presses arrive.
    CHECK(TCounter::Count()[inside] == std::vector<UINT>{WM_LBUTTONDOWN, WM_MBUTTONDOWN});
    CHECK(TCounter::Count()[deeper] == std::vector<UINT>{WM_LBUTTONDOWN, WM_MBUTTONDOWN});
    CHECK(TCounter::Count()[outside] ==
          std::vector<UINT>{WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_LBUTTONDOWN, WM_MBUTTONDOWN});

    // The modal loop applies the same filter.
    TCounter::Count().clear();
    // On tick 1 the script posts two messages and returns false. On tick 2 it closes the window,
    // so the modal loop's own pumping has delivered both messages by then.
    ShowAboutAndRun(f, [&](int tick) {
        if (tick == 1) {
            PostMessageW(inside, WM_RBUTTONDOWN, 0, 0);
            PostMessageW(inside, WM_LBUTTONDOWN, 0, 0);
            return false;
        }
        f.about->Close();
        return true;
    });
    CHECK(TCounter::Count()[inside] == std::vector<UINT>{WM_LBUTTONDOWN});
    // deeper is destroyed along with its parent, inside.
    DestroyWindow(outside);
    DestroyWindow(inside);
}

TEST_CASE("a real message box appears, owned by the active form, and is closed")
{
    TWindowFixture f;
    // With real_boxes set, the box really appears on screen, and f.boxes still records it.
    f.real_boxes = true;
    SetForegroundWindow(f.form->Handle());
    f.Pump();
    HWND seen = nullptr, owner = nullptr;
    std::wstring caption, text;
    LONG ex_style = 0;
    {
        int tick = 0;
        TTimerScript timer([&] {
            // Polled once per tick until the box appears; the script gives up after 300 ticks
            // without one.
            HWND box = FindDialogBox();
            if (!box)
                return ++tick > 300;
            seen = box;
            owner = GetWindow(box, GW_OWNER);
            caption = WindowText(box);
            text = WindowText(GetDlgItem(box, 0xFFFF));
            // Checks that the box does not force itself into the foreground.
            ex_style = GetWindowLongW(box, GWL_STYLE);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            return true;
        });
        // Label4 opens the search help box. The click stays in the box's own loop until the timer
        // posts IDOK.
        f.Click(*f.form->Label4);
    }
    REQUIRE(seen);
    // By the time the click returns, the box has been destroyed.
    CHECK_FALSE(IsWindow(seen));
    CHECK(owner == f.form->Handle());
    CHECK(caption == L"Information");
    CHECK(text.starts_with(L"请在文本框中输入搜索关键字！"));
    CHECK((ex_style & DS_SETFOREGROUND) == 0);
    REQUIRE(f.boxes.size() == 1);
    CHECK(IsWindowEnabled(f.form->Handle()));
}
