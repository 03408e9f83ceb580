#include "app/program.h"

#include <exception>

#include "app/about/about_form.h"
#include "app/app_icon.h"
#include "app/main_form.h"
#include "ui/application.h"
#include "ui/skin/data/skin_manage.h"
#include "ui/skin/runtime/win_skin_manage.h"

namespace {

// The icon quorlen.exe carries, so that the window shows what Explorer and the
// Start menu show; drawn where the program has none (the test programs).
HICON ProgramIcon(int size)
{
    if (auto icon = static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, LR_DEFAULTCOLOR)))
        return icon;
    return MakeProgramIcon(size);
}

} // namespace

void InitializeApplication(TApplication& app)
{
    InitSkinRuntime();
    app.Initialize();
    app.SetIcons(ProgramIcon(GetSystemMetrics(SM_CXICON)), ProgramIcon(GetSystemMetrics(SM_CXSMICON)));
}

int RunProgram(const std::function<void(TApplication&)>& onShown)
{
    // The skin manager goes last, after every window it skinned.
    struct TSkinManagerEnd {
        ~TSkinManagerEnd() { ReleaseSkinManager(); }
    } skinManagerEnd;
    TApplication app;
    try {
        InitializeApplication(app);
        app.CreateForm<TForm1>();
        app.CreateForm<TForm3>();
        if (onShown) {
            app.MainForm()->Show();
            app.ProcessUntilTimers();
            onShown(app);
        }
        app.Run();
    } catch (...) {
        app.HandleException(std::current_exception());
        return 1;
    }
    return 0;
}
