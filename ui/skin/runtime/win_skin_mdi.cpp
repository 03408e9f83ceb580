// A skinned frame in a multiple-document window: the frame that holds the
// MDI client, and the children inside it, which keep their frame in step.
#include "ui/skin/runtime/win_skin_form.h"

#include "ui/skin/data/skin_data.h"
#include "ui/skin/runtime/win_skin_manage.h"
#include "ui/skin/runtime/win_skin_menu.h"
#include "ui/skin/win32/skin_messages.h"

void TWinSkinForm::ReadFormKind(const TSkinData& data, DWORD exStyle)
{
    if (HWND client = FindWindowExW(window_, nullptr, L"MDIClient", nullptr)) {
        FormKind = fkMdiFrame;
        manager_.MdiClient = client;
        manager_.MdiFrameWindow = window_;
    } else if (exStyle & WS_EX_MDICHILD) {
        FormKind = fkMdiChild;
        if (data.Options.Has(TSkinOption::xoMDIChildBorder))
            skinning_ = false;
    }
}

void TWinSkinForm::SetUpMdiChild()
{
    const int least = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CXFRAME);
    if (Metrics.Caption < least)
        Metrics.MenuBar = least - Metrics.Caption;
    if (WindowState == wsMaximized)
        manager_.MdiMaximized = true;
}

void TWinSkinForm::RequestMdiRefresh()
{
    HWND client = GetParent(window_);
    HWND frame = client ? GetParent(client) : nullptr;
    if (frame)
        PostMessageW(frame, SKINMSG_MDIREFRESH, 0, 0);
}

void TWinSkinForm::RefreshMdi()
{
    if (FormKind != fkMdiFrame || !skinning_ || FrameState != fsReady || !IsWindow(window_))
        return;
    HWND client = FindWindowExW(window_, nullptr, L"MDIClient", nullptr);
    BOOL maximized = FALSE;
    if (client) {
        manager_.MdiClient = client;
        manager_.MdiFrameWindow = window_;
        SendMessageW(client, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized));
    }
    manager_.MdiMaximized = maximized != FALSE;
    // The system put the maximized child's items into the frame's menu, or took them out.
    if (MenuBar) {
        HMENU menu = GetMenu(window_);
        MenuBar->TakeMenu(menu ? menu : MenuBar->NativeMenu());
    }
    PaintFrame(nullptr);
    if (client)
        RedrawWindow(client, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}
