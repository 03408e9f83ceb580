/*
 * Decides which top-level windows and pop-up menus get a skinned frame, and with which skin data,
 * then keeps track of those frames until they die. A thread-local CBT hook reports window
 * creation, activation and destruction; activation leads to SkinWindow, which runs a chain of
 * filters before creating and attaching a TWinSkinForm. Calls from the skin data side record a
 * command and arm a thread timer, and RunCommand later starts, stops, refreshes, purges or reskins
 * frames. frames_ lists live frames, unowned_ owns those without a form, popMenus_ owns menu
 * skinners, and runtime_ holds per-data runtime state. InitSkinRuntime must run first, and
 * SkinWindow does nothing until Running is set.
 */
#include "ui/skin/runtime/win_skin_manage.h"

#include <algorithm>
#include <cctype>

#include "ui/application.h"
#include "ui/control_atom.h"
#include "ui/form.h"
#include "ui/screen.h"
#include "ui/skin/data/skin_data.h"
#include "ui/skin/runtime/skin_hint.h"
#include "ui/skin/runtime/win_skin_form.h"
#include "ui/skin/runtime/win_skin_menu.h"
#include "ui/skin/win32/gdi_canvas.h"
#include "ui/skin/win32/skin_messages.h"

namespace {

// The hook outlives nothing: it is removed with its manager, and a call that
// still arrives after that (another module's chain) only passes on.
bool g_shutdown = false;
// The single hook for this thread; nonnull means installed. CbtProc always passes calls on through
// it.
HHOOK g_hook = nullptr;
// Optional user32 entry points resolved at start-up. Each stays null when the export is missing.
TUser32Extras g_user32;

std::string Lower(std::string s)
{
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The application's small icon on magenta: the caption buttons' fallback.
TSkinImage ApplicationIconImage()
{
    const int w = GetSystemMetrics(SM_CXSMICON), h = GetSystemMetrics(SM_CYSMICON);
    TDibCanvas canvas(w, h);
    if (!canvas.Valid())
        return {};
    canvas.Fill({0, 0, w, h}, RGB(255, 0, 255));
    TApplication* app = Application();
    HICON icon = nullptr;
    // The icon is asked for only when the application object has a window handle.
    if (app && app->Handle()) {
        icon = reinterpret_cast<HICON>(SendMessageW(app->Handle(), WM_GETICON, ICON_SMALL, 0));
        if (!icon)
            icon = reinterpret_cast<HICON>(SendMessageW(app->Handle(), WM_GETICON, ICON_BIG, 0));
    }
    if (icon)
        DrawIconSized(canvas.DC(), 0, 0, icon, w, h);
    return canvas.ToImage();
}

} // namespace

TSkinDataRuntime::TSkinDataRuntime() = default;
TSkinDataRuntime::~TSkinDataRuntime() = default;
TSkinDataRuntime::TSkinDataRuntime(TSkinDataRuntime&&) noexcept = default;
TSkinDataRuntime& TSkinDataRuntime::operator=(TSkinDataRuntime&&) noexcept = default;

const TUser32Extras& User32Extras() { return g_user32; }

void InitSkinRuntime()
{
    // The library stays loaded, so the stored function pointers remain valid.
    if (HMODULE user32 = LoadLibraryA("user32.dll")) {
        g_user32.GetScrollBarInfo = GetProcAddress(user32, "GetScrollBarInfo");
        g_user32.TrackMouseEvent = GetProcAddress(user32, "TrackMouseEvent");
        g_user32.GetComboBoxInfo = GetProcAddress(user32, "GetComboBoxInfo");
        g_user32.DisableProcessWindowsGhosting = GetProcAddress(user32, "DisableProcessWindowsGhosting");
    }
    // Registers "ControlOfs<instance><thread>" as a message and a global atom.
    ControlAtom();
    // Cleared so that a hook installed after an earlier manager's teardown is processed again.
    g_shutdown = false;
    SetSkinManagerFactory([]() -> std::unique_ptr<TSkinManage> { return std::make_unique<TWinSkinManage>(); });
}

bool SkinHookInstalled() { return g_hook != nullptr; }

// Null when no manager exists or it is of another kind.
TWinSkinManage* WinSkinManager() { return dynamic_cast<TWinSkinManage*>(SkinManager()); }

std::string WindowClassName(HWND window)
{
    // The buffer is zeroed, so a failed call gives an empty name; names longer than 99 characters
    // are cut.
    char name[100] = {0};
    GetClassNameA(window, name, sizeof name);
    return name;
}

TCustomForm* FindWidgetForm(HWND window)
{
    // The screen's forms are searched by handle first; ControlOf is the fallback for any other
    // widget.
    if (!window)
        return nullptr;
    for (size_t i = 0; i < Screen().FormCount(); ++i) {
        TCustomForm* form = Screen().Forms(i);
        if (form->HandleAllocated() && form->Handle() == window)
            return form;
    }
    return dynamic_cast<TCustomForm*>(ControlOf(window));
}

// ---- life ----

TWinSkinManage::TWinSkinManage() = default;

TWinSkinManage::~TWinSkinManage()
{
    // State 4 makes FrameGone ignore frames reporting their end during teardown. frames_ is
    // swapped into a local list so FreeFrame's erase cannot disturb the loop.
    ManagerState = 4;
    Running = false;
    KillCommandTimer();
    std::vector<TWinSkinForm*> frames;
    frames.swap(frames_);
    for (TWinSkinForm* frame : frames) {
        try {
            // Exceptions from releasing are swallowed so that every frame is still freed and the
            // hook still removed.
            frame->ReleaseFrame();
        } catch (...) {
        }
        FreeFrame(frame);
    }
    unowned_.clear();
    popMenus_.clear();
    runtime_.clear();
    if (g_hook)
        UnhookWindowsHookEx(g_hook);
    g_hook = nullptr;
    // From here on CbtProc only passes calls on.
    g_shutdown = true;
}

void TWinSkinManage::FreeFrame(TWinSkinForm* frame)
{
    // The frame is dropped from frames_, then destroyed if it sits in unowned_, or handed to its
    // owner component otherwise. A frame in neither place is only unlisted.
    frames_.erase(std::remove(frames_.begin(), frames_.end(), frame), frames_.end());
    auto it = std::find_if(unowned_.begin(), unowned_.end(), [&](const auto& p) { return p.get() == frame; });
    if (it != unowned_.end()) {
        // Moved out and erased first, so the frame is destroyed at return, when the list no longer
        // holds it.
        std::unique_ptr<TWinSkinForm> doomed = std::move(*it);
        unowned_.erase(it);
        return;
    }
    if (TComponent* owner = frame->Owner())
        owner->FreeComponent(frame);
}

void TWinSkinManage::FrameGone(TWinSkinForm* frame)
{
    // Frames ending on their own are unlisted. If the frame was the MDI frame window, both MDI
    // handles are cleared.
    if (ManagerState == 4)
        return;
    frames_.erase(std::remove(frames_.begin(), frames_.end(), frame), frames_.end());
    if (MdiFrameWindow && frame->Handle() == MdiFrameWindow) {
        MdiFrameWindow = nullptr;
        MdiClient = nullptr;
    }
}

// operator[] creates a default entry, keyed by the data's address, on first use.
TSkinDataRuntime& TWinSkinManage::Runtime(const TSkinData& data) { return runtime_[&data]; }

void TWinSkinManage::PurgeDeadFrames()
{
    // Dead means marked fsDead, or a window that vanished while not being destroyed. They are
    // collected first because ReleaseFrame and FreeFrame change frames_.
    std::vector<TWinSkinForm*> dead;
    for (TWinSkinForm* frame : frames_)
        if (frame->FrameState == fsDead || (frame->FrameState != fsDestroying && !IsWindow(frame->Handle())))
            dead.push_back(frame);
    for (TWinSkinForm* frame : dead) {
        frame->ReleaseFrame();
        FreeFrame(frame);
    }
}

TWinSkinForm* TWinSkinManage::FindFrame(HWND window) const
{
    // Dead entries never match, so a window whose frame died can be framed again.
    for (TWinSkinForm* frame : frames_)
        if (frame->Handle() == window && frame->FrameState != fsDead)
            return frame;
    return nullptr;
}

// ---- the data side's calls ----

void TWinSkinManage::InstallHook()
{
    // Version is refreshed on every call, but the hook is installed only once per thread.
    Version = GetVersion();
    if (g_hook)
        return;
    g_shutdown = false;
    g_hook = SetWindowsHookExW(WH_CBT, CbtProc, nullptr, GetCurrentThreadId());
}

void TWinSkinManage::Unregister(TSkinData* data)
{
    // Live frames of this data are marked fsDestroying before detaching, and dead ones are only
    // freed. Menus and runtime state tied to the data go too, and a pending reskin is dropped once
    // its window has no frame.
    std::vector<TWinSkinForm*> frames;
    for (TWinSkinForm* frame : frames_)
        if (frame->SkinData() == data)
            frames.push_back(frame);
    for (TWinSkinForm* frame : frames) {
        // The frames' windows are closing with the component's form, or live
        // on unskinned: either way nothing of this skin may stay in them.
        if (frame->FrameState != fsDead) {
            frame->FrameState = fsDestroying;
            frame->DetachFrame();
        }
        FreeFrame(frame);
    }
    std::erase_if(popMenus_, [&](const auto& menu) { return &menu->Data() == data; });
    runtime_.erase(data);
    if (reskinWindow_ && !FindFrame(reskinWindow_))
        reskinWindow_ = nullptr;
    TSkinManage::Unregister(data);
}

void TWinSkinManage::DataLoaded(TSkinData& data)
{
    // Main-form data only installs the hook and captures the application icon; it does not set
    // Running.
    if (data.SkinFormtype == TSkinFormType::sfMainform) {
        // A start the component asked for before the manager ran concerns it.
        if (ManagerCommand == MC_START && !CommandSkinData)
            CommandSkinData = &data;
        InstallHook();
        Runtime(data).AppIcon = ApplicationIconImage();
        return;
    }
    Running = true;
    // A second secondary component must not move the manager past "running".
    if (ManagerState == 0)
        ManagerState = 1;
    // The owner form is framed at once when the data is active and its window exists.
    if (data.OwnerForm && data.Active && data.OwnerForm->HandleAllocated())
        SkinWindow(data.OwnerForm->Handle());
}

void TWinSkinManage::ActiveChanged(TSkinData& data)
{
    // Empty skin data refuses activation by clearing Active again. Start and stop both run after
    // 250 ms.
    if (data.Active) {
        if (data.SkinEmpty) {
            data.Active = false;
            return;
        }
        ManagerState = 1;
        CommandSkinData = &data;
        PostCommand(MC_START, 250);
    } else {
        CommandSkinData = &data;
        PostCommand(MC_STOP, 250);
    }
}

void TWinSkinManage::PostCommand(int command, int delayMs)
{
    // While the manager state is 0 no timer is armed, so the command waits in ManagerCommand.
    // Otherwise any earlier timer is replaced, so only the latest command runs, after at least 1
    // ms: a delay of 0 becomes 1.
    TSkinManage::PostCommand(command, delayMs);
    if (ManagerState == 0)
        return;
    KillCommandTimer();
    timer_ = SetTimer(nullptr, 0, static_cast<UINT>(std::max(delayMs, 1)), CommandTimer);
}

void TWinSkinManage::KillCommandTimer()
{
    if (timer_)
        KillTimer(nullptr, timer_);
    timer_ = 0;
}

void CALLBACK TWinSkinManage::CommandTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    // A timer whose id is not the current timer_ is killed instead of run.
    try {
        TWinSkinManage* manager = WinSkinManager();
        if (manager && id == manager->timer_)
            manager->RunCommand();
        else
            KillTimer(nullptr, id);
    } catch (...) {
        HandleCallbackException();
    }
}

void TWinSkinManage::SkinDataChanged(TSkinData* data)
{
    // Caption buttons are rebuilt at once. The full skin change is posted only while the manager
    // state is 1.
    CommandSkinData = data;
    RefreshCaptionButtons(data);
    if (ManagerState == 1)
        PostCommand(MC_SKINCHANGED, 250);
}

void TWinSkinManage::RefreshCaptionButtons(TSkinData* data)
{
    for (TWinSkinForm* frame : frames_)
        if (frame->SkinData() == data && frame->FrameState != fsDead)
            frame->RebuildCaptionButtons();
}

void TWinSkinManage::ReskinWindow(HWND window, int delayMs)
{
    // The data is the current frame's, or chosen afresh when the window has no frame.
    TWinSkinForm* frame = FindFrame(window);
    CommandSkinData = frame ? frame->SkinData() : ChooseSkinData(window);
    reskinWindow_ = window;
    PostCommand(MC_RESKIN, delayMs);
}

// ---- the hook ----

LRESULT CALLBACK TWinSkinManage::CbtProc(int code, WPARAM wp, LPARAM lp)
{
    // Negative codes go straight to the next hook. Exceptions are caught here so none crosses the
    // system callback.
    if (!g_shutdown && code >= 0) {
        try {
            if (TWinSkinManage* manager = WinSkinManager())
                manager->OnCbt(code, wp, lp);
        } catch (...) {
            HandleCallbackException();
        }
    }
    return CallNextHookEx(g_hook, code, wp, lp);
}

void TWinSkinManage::OnCbt(int code, WPARAM wp, LPARAM lp)
{
    const auto window = reinterpret_cast<HWND>(wp);
    switch (code) {
    case HCBT_CREATEWND: {
        const auto* create = reinterpret_cast<const CBT_CREATEWNDW*>(lp);
        if (!create || !create->lpcs)
            return;
        const std::string cls = WindowClassName(window);
        // A child scroll bar with the size-grip style, created under a framed parent, is handed to
        // that frame.
        if ((create->lpcs->style & (WS_CHILD | SBS_SIZEGRIP)) == (WS_CHILD | SBS_SIZEGRIP) &&
            Lower(cls) == "scrollbar")
            if (TWinSkinForm* frame = FindFrame(create->lpcs->hwndParent))
                frame->AdoptSizeGrip(window);
        // #32768 is the system class of pop-up menus.
        if (!(create->lpcs->style & WS_CHILD) && cls == "#32768")
            SkinPopupMenu(window);
        // MDI children are framed as they are created; other windows wait for HCBT_ACTIVATE.
        if (create->lpcs->dwExStyle & WS_EX_MDICHILD)
            SkinWindow(window);
        return;
    }
    case HCBT_DESTROYWND: {
        ReleasePopupMenu(window);
        // A widget-set form takes its own procedure back before it destroys
        // its window, so its frame may never see WM_NCDESTROY: let go here.
        if (TWinSkinForm* frame = FindFrame(window); frame && frame->FrameState != fsDestroying) {
            frame->FrameState = fsDestroying;
            frame->ReleaseFrame();
            frame->FrameState = fsDead;
        }
        return;
    }
    case HCBT_ACTIVATE:
        // The first activation moves the manager state from 0 to 1. SkinWindow rejects windows
        // that are already framed.
        if (ManagerState == 0)
            ManagerState = 1;
        SkinWindow(window);
        return;
    default:
        return;
    }
}

// ---- deciding ----

bool TWinSkinManage::IsPlainChildWindow(HWND window) const
{
    // A plain child has WS_CHILD, is no MDI child, and does not sit in an MDI client.
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR ex = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if (!(style & WS_CHILD) || (ex & WS_EX_MDICHILD))
        return false;
    return Lower(WindowClassName(GetParent(window))) != "mdiclient";
}

bool TWinSkinManage::PassesClassFilter(HWND window, const std::string& className)
{
    // Without main skin data every class passes. Otherwise an OnFormSkin handler overrides the
    // month calendar and Tfr rules, which apply only without one. DecidingWindow tells the handler
    // which window is in question.
    TSkinData* main = MainSkin();
    if (!main)
        return true;
    const std::string lower = Lower(className);
    if (!main->Options.Has(TSkinOption::xoPreview) && Contains(lower, "preview"))
        return false;
    if (className == "#32770" && (GetWindowLongPtrW(window, GWL_STYLE) & DS_SETFOREGROUND))
        return false;
    if (lower == "tpopupdbtreeview")
        return false;
    Runtime(*main).DecidingWindow = window;
    if (main->OnFormSkin) {
        bool skin = true;
        main->OnFormSkin(*main, className, skin);
        return skin;
    }
    if (className == "SysMonthCal32")
        return false;
    // rfind at position 0 is a prefix test.
    if (className.rfind("Tfr", 0) == 0 && main->SkinControls.Has(TSkinControlType::xcFastReport))
        return false;
    return true;
}

TSkinData* TWinSkinManage::ChooseSkinData(HWND window) const
{
    // Data is searched newest first: a form-only skin owning this window, then a dialog skin for
    // message and dialog classes, then a main-form skin, then the first registered. With [A main,
    // B dialog] and class #32770, B is chosen.
    const std::vector<TSkinData*>& datas = SkinDatas();
    for (auto it = datas.rbegin(); it != datas.rend(); ++it) {
        TSkinData* d = *it;
        if (d && d->SkinFormtype == TSkinFormType::sfOnlyThisForm && d->OwnerForm &&
            d->OwnerForm->HandleAllocated() && d->OwnerForm->Handle() == window)
            return d;
    }
    const std::string lower = Lower(WindowClassName(window));
    if (lower == "tmessageform" || lower == "#32770")
        for (auto it = datas.rbegin(); it != datas.rend(); ++it)
            if (*it && (*it)->SkinFormtype == TSkinFormType::sfDialog)
                return *it;
    for (auto it = datas.rbegin(); it != datas.rend(); ++it)
        if (*it && (*it)->SkinFormtype == TSkinFormType::sfMainform)
            return *it;
    return datas.empty() ? nullptr : datas.front();
}

TWinSkinForm* TWinSkinManage::CreateFrame(HWND window, TCustomForm* form, const std::string& className)
{
    // Form-based frames are made through the form, which later frees them; others are owned by
    // unowned_.
    if (form)
        return form->Make<TWinSkinForm>(*this, window, className);
    unowned_.push_back(std::make_unique<TWinSkinForm>(nullptr, *this, window, className));
    return unowned_.back().get();
}

bool TWinSkinManage::SkinWindow(HWND window)
{
    // Each check rejects early, and a frame is created only when all pass. A dead frame is purged
    // first so its window can be framed anew.
    if (!Running)
        return false;
    PurgeDeadFrames();
    if (!window || !IsWindow(window))
        return false;
    // A reply of 1 to SKINMSG_QUERY makes the window be skipped.
    if (SendMessageW(window, SKINMSG_QUERY, 0, 0) == 1 || FindFrame(window))
        return false;
    TCustomForm* form = FindWidgetForm(window);
    // Force, set only while RunCommand starts skinning, lets plain child windows through.
    if (!Force && IsPlainChildWindow(window))
        return false;
    const std::string cls = WindowClassName(window);
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    // Windows from other modules are framed only when they are widget forms or standard dialogs.
    if (!form && instance != GetModuleHandleW(nullptr) && cls != "#32770")
        return false;
    RECT r;
    GetWindowRect(window, &r);
    const bool area = r.right - r.left != 0 && r.bottom - r.top != 0;
    // Zero-size windows are skipped unless they are MDI children.
    if (!area && !(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_MDICHILD))
        return false;
    // The constant, not DisableTag: a form tagged 99 is never framed.
    if (form && form->Tag == 99)
        return false;
    if (Contains(cls, "TcxPopupEditPopupWindow") || Contains(cls, "TTERenderWindow") || cls == "TApplication")
        return false;
    if (!PassesClassFilter(window, cls))
        return false;
    TSkinData* data = ChooseSkinData(window);
    if (!data || data->SkinEmpty)
        return false;
    TWinSkinForm* frame = CreateFrame(window, form, cls);
    frames_.push_back(frame);
    frame->AttachFrame(*data, form);
    // The posted message makes the window's skin initialisation run after the current message.
    PostMessageW(window, SKINMSG_INIT, 0, kSkinInitParam);
    return true;
}

// ---- commands ----

void TWinSkinManage::StopFrame(TWinSkinForm* frame)
{
    // The handle is read before detaching. The whole window and its children are then repainted so
    // the unskinned frame is drawn again.
    HWND window = frame->Handle();
    frame->DetachFrame();
    if (IsWindow(window)) {
        InvalidateRect(window, nullptr, TRUE);
        RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        UpdateWindow(window);
    }
    FreeFrame(frame);
}

void TWinSkinManage::RunCommand()
{
    // The command and its data are taken and cleared first, so a command posted while this runs is
    // kept. Form-only data acts on its owner window alone.
    KillCommandTimer();
    TSkinData* data = CommandSkinData;
    const int command = ManagerCommand;
    ManagerCommand = MC_NONE;
    if (!data)
        return;
    if (data->SkinFormtype == TSkinFormType::sfOnlyThisForm) {
        HWND own = data->OwnerForm && data->OwnerForm->HandleAllocated() ? data->OwnerForm->Handle() : nullptr;
        switch (command) {
        case MC_START:
            Running = true;
            Force = true;
            if (own)
                SkinWindow(own);
            Force = false;
            break;
        case MC_STOP:
            Running = false;
            PurgeDeadFrames();
            if (TWinSkinForm* frame = own ? FindFrame(own) : nullptr)
                StopFrame(frame);
            break;
        case MC_SKINCHANGED:
            if (TWinSkinForm* frame = own ? FindFrame(own) : nullptr)
                frame->SkinChanged();
            break;
        case MC_PURGE:
            PurgeDeadFrames();
            break;
        }
    } else {
        switch (command) {
        case MC_START:
            Running = true;
            MenuTracking = false;
            Force = true;
            PurgeDeadFrames();
            // Counts down from FormCount() - 1 to 0 without unsigned wrap-around; hidden and child
            // windows are skipped.
            for (size_t i = Screen().FormCount(); i-- > 0;) {
                TCustomForm* form = Screen().Forms(i);
                if (!form->HandleAllocated())
                    continue;
                HWND window = form->Handle();
                if (!IsWindowVisible(window) || (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD))
                    continue;
                SkinWindow(window);
            }
            Force = false;
            break;
        case MC_STOP:
            Running = false;
            PurgeDeadFrames();
            // StopFrame frees the front frame, which takes it out of frames_, so the loop ends.
            while (!frames_.empty())
                StopFrame(frames_.front());
            break;
        case MC_SKINCHANGED: {
            PurgeDeadFrames();
            // A copy is iterated, so changes to frames_ during SkinChanged do not disturb the
            // loop.
            std::vector<TWinSkinForm*> frames = frames_;
            for (TWinSkinForm* frame : frames)
                if (frame->SkinData() == data)
                    frame->SkinChanged();
            break;
        }
        case MC_PURGE:
            PurgeDeadFrames();
            break;
        case MC_RESKIN: {
            HWND window = reskinWindow_;
            reskinWindow_ = nullptr;
            // The old frame is detached and marked dead so the purge frees it and SkinWindow can
            // frame the window anew. This case returns early, skipping OnSkinChanged and leaving
            // CommandSkinData set.
            if (TWinSkinForm* frame = FindFrame(window)) {
                frame->DetachFrame();
                frame->FrameState = fsDead;
            }
            PurgeDeadFrames();
            SkinWindow(window);
            return;
        }
        }
    }
    if (data->OnSkinChanged)
        data->OnSkinChanged(*data);
    CommandSkinData = nullptr;
}

// ---- pop-up menus ----

bool TWinSkinManage::SkinPopupMenu(HWND menuWindow)
{
    // MenuKind 0 needs the pop-up menu type, 1 the main menu or menu item type, and anything else
    // the system menu type. Success sets MenuTracking.
    if (!Running)
        return false;
    if (SendMessageW(menuWindow, SKINMSG_QUERY, 0, 0) == 1)
        return false;
    for (const auto& m : popMenus_)
        if (m->Handle() == menuWindow)
            return false;
    TSkinData* data = ChooseSkinData(menuWindow);
    if (!data || data->SkinEmpty)
        return false;
    const TSkinControlTypes& kinds = data->SkinControls;
    switch (MenuKind) {
    case 0:
        if (!kinds.Has(TSkinControlType::xcPopupMenu))
            return false;
        break;
    case 1:
        if (!kinds.Has(TSkinControlType::xcMainMenu) && !kinds.Has(TSkinControlType::xcMenuItem))
            return false;
        break;
    default:
        if (!kinds.Has(TSkinControlType::xcSystemMenu))
            return false;
        break;
    }
    popMenus_.push_back(std::make_unique<TWinSkinPopMenu>(*this, menuWindow, *data));
    MenuTracking = true;
    return true;
}

bool TWinSkinManage::ReleasePopupMenu(HWND window)
{
    auto it = std::find_if(popMenus_.begin(), popMenus_.end(), [&](const auto& m) { return m->Handle() == window; });
    if (it == popMenus_.end())
        return false;
    // Taken out of the list before it is destroyed. After the last menu goes, tracking stops and
    // MenuKind returns to 0.
    std::unique_ptr<TWinSkinPopMenu> doomed = std::move(*it);
    popMenus_.erase(it);
    doomed.reset();
    if (popMenus_.empty()) {
        MenuTracking = false;
        MenuKind = 0;
    }
    return true;
}
