#pragma once
// quorlen.exe started as a user starts it, in a process of its own, and what
// the user sees of it: its error box, its main window, the rows of its list.
#include <doctest/doctest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// A path the tests know in Linux terms, as Wine's drive Z: shows it.
inline std::filesystem::path HostPath(const std::string& path)
{
    return std::filesystem::path(path.rfind('/', 0) == 0 ? "Z:" + path : path);
}

inline std::wstring ClassOf(HWND w)
{
    wchar_t name[64] = L"";
    GetClassNameW(w, name, 64);
    return name;
}

inline std::wstring TextOf(HWND w)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(w)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(w, text.data(), static_cast<int>(text.size()))));
    return text;
}

class TProgramRun {
public:
    TProgramRun(const std::filesystem::path& exe, const std::filesystem::path& folder)
    {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring command = L"\"" + exe.wstring() + L"\"";
        if (!CreateProcessW(exe.wstring().c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            folder.wstring().c_str(), &startup, &info_))
            FAIL("could not start ", exe.string(), ": error ", GetLastError());
        CloseHandle(info_.hThread);
    }
    ~TProgramRun()
    {
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
            if (!Close())
                TerminateProcess(info_.hProcess, 1);
        }
        CloseHandle(info_.hProcess);
    }
    TProgramRun(const TProgramRun&) = delete;
    TProgramRun& operator=(const TProgramRun&) = delete;

    // The program's visible message box, once it shows; null if the program
    // shows its main window or ends instead.
    HWND WaitForBox() { return WaitFor([this] { return Visible(L"#32770"); }); }
    HWND WaitForMainWindow()
    {
        return WaitFor([this] {
            HWND main = MainWindow();
            return main && IsWindowVisible(main) ? main : nullptr;
        });
    }
    // The longest text of the box's labels: the message itself.
    static std::wstring BoxText(HWND box)
    {
        std::wstring longest;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            std::wstring text = TextOf(child);
            if (ClassOf(child) == L"Static" && text.size() > longest.size())
                longest = text;
        }
        return longest;
    }
    static void PressOk(HWND box) { PostMessageW(box, WM_COMMAND, IDOK, 0); }

    // Rows in the main window's list once it holds any, or 0 when it stays empty.
    int ListRows()
    {
        HWND list = nullptr;
        EnumChildWindows(
            MainWindow(),
            [](HWND w, LPARAM out) -> BOOL {
                if (ClassOf(w) != L"SysListView32")
                    return TRUE;
                *reinterpret_cast<HWND*>(out) = w;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&list));
        if (!list)
            return -1;
        int rows = 0;
        for (int i = 0; i < 40 && rows == 0; ++i) {
            rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
            if (rows == 0)
                Sleep(50);
        }
        return rows;
    }

    // Closes the main window as its close button does; true once the process ended.
    bool Close()
    {
        if (HWND main = MainWindow())
            PostMessageW(main, WM_CLOSE, 0, 0);
        return WaitForSingleObject(info_.hProcess, 20000) == WAIT_OBJECT_0;
    }
    DWORD ExitCode() const
    {
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(info_.hProcess, &code);
        return code;
    }

private:
    // Every top-level window of the process; the hidden ones too.
    std::vector<HWND> Windows() const
    {
        struct Search {
            DWORD pid;
            std::vector<HWND> found;
        } search{info_.dwProcessId, {}};
        EnumWindows(
            [](HWND w, LPARAM p) -> BOOL {
                auto& s = *reinterpret_cast<Search*>(p);
                DWORD pid = 0;
                GetWindowThreadProcessId(w, &pid);
                if (pid == s.pid)
                    s.found.push_back(w);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    HWND Visible(const wchar_t* cls) const
    {
        for (HWND w : Windows())
            if (IsWindowVisible(w) && ClassOf(w) == cls)
                return w;
        return nullptr;
    }
    HWND MainWindow() const
    {
        for (HWND w : Windows())
            if (ClassOf(w) != L"#32770" && TextOf(w) == L"Quorlen" && GetWindow(w, GW_CHILD))
                return w;
        return nullptr;
    }
    // Polls for a window; gives up when the process ends or after a long wait
    // that only a hung program reaches.
    template <class Find>
    HWND WaitFor(Find find)
    {
        for (int i = 0; i < 600; ++i) {
            if (HWND w = find())
                return w;
            if (WaitForSingleObject(info_.hProcess, 50) == WAIT_OBJECT_0)
                return nullptr;
        }
        return nullptr;
    }

    PROCESS_INFORMATION info_{};
};

// The names of the files directly in a folder.
inline std::vector<std::wstring> FilesIn(const std::filesystem::path& folder)
{
    std::vector<std::wstring> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().wstring());
    std::sort(names.begin(), names.end());
    return names;
}
