/*
 * Builds the about window control by control and puts off its costly parts. Once the application
 * is idle, the form's window is made and a timer is armed. That timer, or the window's first
 * showing, makes the browser's window and starts reading the store on a worker thread. When the
 * window first shows, the description waits for that read and fills Label1 once, guarded by
 * described_. The application-events hook picks out right clicks aimed inside the browser, and
 * Esc, the back button and the two labels close the form or open the home page.
 */
#include "app/about/about_form.h"

#include "app/about/about_text.h"
#include "app/home_page.h"
#include "app/program_store.h"
#include "ui/application.h"
#include "ui/application_events.h"
#include "ui/button.h"
#include "ui/group_box.h"
#include "ui/label.h"
#include "ui/web_browser.h"

namespace {

constexpr const wchar_t* kFormFace = L"MS Sans Serif";
// Timer id for the delayed browser creation. WndProc matches WM_TIMER's WParam against it, and
// CreateBrowser kills it.
constexpr UINT_PTR kCreateBrowserTimer = 1;

// Each byte becomes one wide character of the same value, so this suits ASCII text such as
// addresses and host names.
std::wstring Wide(const std::string& ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

} // namespace

TForm3::TForm3(TComponent* owner) : TForm(owner)
{
    Name = "Form3";
    SetCaption(L"Quorlen v1.0");
    SetClientSize(576, 483);
    Position = TPosition::MainFormCenter;
    MinimizeBox = false;
    SetColor(clBtnFace);
    Font() = TFont(kFormFace, 11);

    GroupBox1 = Make<TGroupBox>();
    GroupBox1->Name = "GroupBox1";
    GroupBox1->SetBounds(16, 16, 545, 185);
    GroupBox1->Font() = TFont(kFormFace, 11);
    GroupBox1->SetCaption(L"关于软件");
    GroupBox1->SetParent(this);

    Label1 = Make<TLabel>();
    Label1->Name = "Label1";
    Label1->SetBounds(16, 24, 513, 121);
    Label1->Font() = TFont(kFormFace, 13);
    Label1->SetWordWrap(true);
    Label1->SetParent(GroupBox1);

    Label2 = Make<TLabel>();
    Label2->Name = "Label2";
    Label2->SetBounds(16, 152, 201, 16);
    Label2->Font() = TFont(kFormFace, 13);
    // Only the host part of the home page address is shown, followed by a space.
    Label2->SetCaption(L"官方主页: " + Wide(HostName(HomePageAddress())) + L" ");
    Label2->SetCursor(crHandPoint);
    Label2->SetParent(GroupBox1);

    // The browser object gets the about page address now; its window, and so the loading, comes
    // later in CreateBrowser.
    WebBrowser1 = Make<TWebBrowser>(Wide(AboutPageAddress()));
    WebBrowser1->Name = "WebBrowser1";
    WebBrowser1->SetBounds(16, 208, 545, 217);
    WebBrowser1->SetParent(this);

    Label3 = Make<TLabel>();
    Label3->Name = "Label3";
    Label3->SetBounds(16, 448, 73, 16);
    Label3->Font() = TFont(kFormFace, 13, clNavy);
    Label3->SetCaption(L"官方主页");
    Label3->SetCursor(crHandPoint);
    Label3->SetParent(this);

    Button1 = Make<TButton>();
    Button1->Name = "Button1";
    Button1->SetBounds(488, 440, 73, 33);
    Button1->Font() = TFont(kFormFace, 13, clNavy);
    Button1->SetCaption(L"返回");
    Button1->SetParent(this);

    ApplicationEvents1 = Make<TApplicationEvents>();
    ApplicationEvents1->Name = "ApplicationEvents1";
    // Every message the application dispatches passes through this hook, which answers with
    // IsBrowserRightClick.
    ApplicationEvents1->OnMessage = [this](MSG& msg) { return IsBrowserRightClick(msg); };

    Label2->OnClick = [this](TControl&) { OpenHomePage(); };
    Label3->OnClick = [this](TControl&) { OpenHomePage(); };
    Button1->OnClick = [this](TControl&) { Close(); };

    // The window, and after it the browser, which starts loading the page
    // when it is made, come once the program is idle: the main window is on
    // screen first. Showing the window earlier makes both at once.
    if (TApplication* app = Application())
        idle_work_ = app->WhenIdle([this] { MakeWindowAtIdle(); });
    else
        MakeWindowAtIdle();
}

TForm3::~TForm3()
{
    // A pending idle call would run MakeWindowAtIdle on a form being destroyed, so it is
    // cancelled. idle_work_ is zero once that call has run, so nothing is cancelled then.
    if (TApplication* app = Application(); app && idle_work_)
        app->CancelIdle(idle_work_);
    // The windows are destroyed here, while the controls and the lambdas capturing this still
    // exist.
    DestroyHandle();
}

void TForm3::MakeWindowAtIdle()
{
    // Cleared first so the destructor does not try to cancel work that has already run.
    idle_work_ = 0;
    // Handle() makes the form's window if it has none. The minimum interval lets the timer fire on
    // an early pass of the message loop.
    SetTimer(Handle(), kCreateBrowserTimer, USER_TIMER_MINIMUM, nullptr);
}

bool TForm3::IsBrowserRightClick(const MSG& msg) const
{
    // Only right-button messages can match; all others fall through at once.
    if (msg.message != WM_RBUTTONDOWN && msg.message != WM_RBUTTONUP && msg.message != WM_RBUTTONDBLCLK)
        return false;
    // Before the browser has a window, nothing can be inside it. Testing HandleAllocated avoids
    // making the window from this hook.
    if (!WebBrowser1 || !WebBrowser1->HandleAllocated())
        return false;
    // IsChild holds for any descendant of the browser's window, so clicks on the inner content
    // windows are caught too.
    return IsChild(WebBrowser1->Handle(), msg.hwnd) != FALSE;
}

bool TForm3::DialogKey(const MSG& msg)
{
    // Esc closes the form and is reported as handled; every other key goes to the base class.
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
        Close();
        return true;
    }
    return TForm::DialogKey(msg);
}

void TForm3::CreateBrowser()
{
    // CreateBrowser runs from the timer and on every showing. Killing the timer stops it from
    // firing again. The check keeps a call made before the form has a window from creating one
    // just to kill a timer.
    if (HandleAllocated())
        KillTimer(Handle(), kCreateBrowserTimer);
    // Handle() makes the browser's window, which starts loading the page; later calls find it
    // already made.
    WebBrowser1->Handle();
    StartReadingContents();
}

// At most one read is ever started. A valid future means a read is running or done. described_
// means the result has been consumed by get(), which leaves the future invalid.
void TForm3::StartReadingContents()
{
    // The count reads the whole table, explanations and all: on a worker, and
    // not before the main window is up, so start-up does not pay for it.
    if (!contents_.valid() && !described_)
        contents_ = std::async(std::launch::async, [] { return ReadStoreContents(ProgramStore()); });
}

void TForm3::ShowDescription()
{
    // Only the first showing sets the caption; later showings keep the text already built.
    if (described_)
        return;
    // Makes sure there is a valid future for get() to wait on, even if nothing has started the
    // read yet.
    StartReadingContents();
    // get() blocks until the worker finishes, and empties contents_, which is why described_ must
    // stop a second read.
    Label1->SetCaption(AboutDescription(contents_.get()));
    described_ = true;
}

void TForm3::WndProc(TMessage& msg)
{
    // The creation timer is handled here completely and not passed to the base class.
    if (msg.Msg == WM_TIMER && msg.WParam == kCreateBrowserTimer) {
        CreateBrowser();
        msg.Result = 0;
        return;
    }
    // A nonzero WParam means the window is being shown, and hiding passes straight through. The
    // browser and the description are set up before the base class handles the showing.
    if (msg.Msg == WM_SHOWWINDOW && msg.WParam) {
        CreateBrowser();
        ShowDescription();
    }
    TForm::WndProc(msg);
}

void TForm3::OpenHomePage()
{
    // The full home page address is opened, with the form as the owner window. Without an
    // application nothing happens.
    if (TApplication* app = Application())
        app->OpenDocument(Handle(), Wide(HomePageAddress()));
}
