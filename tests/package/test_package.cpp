// The zip and the installer `make dist` makes, as a Windows user meets them.
#include <doctest/doctest.h>

#include <windows.h>

#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "data/gob.h"
#include "data/sqlite_table3.h"
#include "tests/package/program_process.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The key the installer writes under HKLM. RegistryText and UninstallKeyExists both read it, and
// its absence after the uninstall is one of the signs that the uninstall has finished.
constexpr wchar_t kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quorlen";

std::string Utf8(const std::wstring& text)
{
    // With a length of -1 the first call counts the terminating null, so the buffer holds one
    // extra character. pop_back then drops it, so an empty wide string gives an empty result
    // rather than one holding a null.
    std::string out(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), static_cast<int>(out.size()), nullptr, nullptr);
    out.pop_back();
    return out;
}

std::string Bytes(const fs::path& file)
{
    // A file that cannot be opened leaves the stream failed, and the result is an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The package's files, by name, as the build lists them.
std::vector<std::string> Shipped()
{
    std::vector<std::string> names;
    // QUORLEN_SHIPPED is the build's '|'-separated list. It is sorted so it compares directly with
    // the sorted listings of the zip and of the folders.
    std::stringstream list(QUORLEN_SHIPPED);
    for (std::string name; std::getline(list, name, '|');)
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Utf8Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& name : FilesIn(folder))
        names.push_back(Utf8(name));
    // FilesIn sorts by wide characters; this sorts again by UTF-8 bytes, the same order Shipped()
    // uses, so Chinese names line up.
    std::sort(names.begin(), names.end());
    return names;
}

// Flags are the entry's general-purpose bits; Size is its uncompressed size, comparable with the
// built file's size.
struct ZipEntry {
    uint16_t Flags;
    uint32_t Size;
};

// The zip's central directory: every entry's name (as stored), flags and size.
std::map<std::string, ZipEntry> ZipDirectory(const std::string& zip)
{
    // Zip fields are little-endian. u32 is built from two u16 reads, the low half first.
    auto u16 = [&](size_t at) { return uint16_t(uint8_t(zip[at]) | uint8_t(zip[at + 1]) << 8); };
    auto u32 = [&](size_t at) { return uint32_t(u16(at) | uint32_t(u16(at + 2)) << 16); };
    std::map<std::string, ZipEntry> entries;
    // The end-of-central-directory record is searched from the back, where it sits. If it is
    // absent the case fails here, before any offset is read.
    const size_t end = zip.rfind(std::string("PK\x05\x06", 4));
    REQUIRE(end != std::string::npos);
    // Offset 16 of that record holds the central directory's start, and offset 10 holds the total
    // entry count.
    size_t at = u32(end + 16);
    for (uint16_t i = 0; i < u16(end + 10); ++i) {
        // Each record must begin with the central header signature. A wrong offset stops the case
        // here instead of reading names from arbitrary bytes.
        REQUIRE(u32(at) == 0x02014b50);
        const size_t name = u16(at + 28), extra = u16(at + 30), comment = u16(at + 32);
        // The name starts after the 46-byte fixed header; the flags are at 8 and the uncompressed
        // size at 24. A duplicated name keeps only its last entry.
        entries[zip.substr(at + 46, name)] = {u16(at + 8), u32(at + 24)};
        // The next record follows the fixed part plus the three variable-length fields.
        at += 46 + name + extra + comment;
    }
    return entries;
}

int StoreRows(const fs::path& store)
{
    // It is opened read-only and only if it exists, so counting can never create an empty store.
    // The row count is what the program's list should show.
    TSQLiteDatabase db(Utf8(store.wstring()), gob::DatabaseKey, TOpenMode::ReadOnlyExisting);
    return static_cast<int>(db.GetTable("select id from tirsel")->RowCount());
}

std::wstring RegistryText(const wchar_t* name)
{
    wchar_t value[1024] = L"";
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, kUninstallKey, name, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return L"<none>";
    return value;
}

bool UninstallKeyExists()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// Runs a command line to its end; its exit code.
DWORD RunToEnd(std::wstring command)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // A process that cannot start returns its error code with the high bit set, so it never reads
    // as the success code 0.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return GetLastError() | 0x80000000u;
    CloseHandle(info.hThread);
    DWORD code = STILL_ACTIVE;
    // After 60 s the process is killed, and STILL_ACTIVE is returned, which is not 0, so a hung
    // installer fails the REQUIRE.
    if (WaitForSingleObject(info.hProcess, 60000) == WAIT_OBJECT_0)
        GetExitCodeProcess(info.hProcess, &code);
    else
        TerminateProcess(info.hProcess, 1);
    CloseHandle(info.hProcess);
    return code;
}

DWORD Install(const fs::path& folder)
{
    // /D= comes last and unquoted, as the installer reads it.
    return RunToEnd(L"\"" + HostPath(QUORLEN_DIST_SETUP).wstring() + L"\" /S /D=" + folder.wstring());
}

fs::path CommonPrograms()
{
    PWSTR path = nullptr;
    // This is the all-users Start menu Programs folder, where the installer's shortcut is
    // expected. The shell allocates the string, so it is copied before CoTaskMemFree.
    REQUIRE(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_CommonPrograms, 0, nullptr, &path)));
    fs::path folder(path);
    CoTaskMemFree(path);
    return folder;
}

struct Shortcut {
    fs::path Target, WorkingFolder;
};

Shortcut ReadShortcut(const fs::path& lnk)
{
    Shortcut read;
    IShellLinkW* link = nullptr;
    // COM must already be initialised on this thread, as the installer case does first. If the
    // file does not load, both paths stay empty, and SameFile on them is false.
    REQUIRE(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                       reinterpret_cast<void**>(&link))));
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        if (SUCCEEDED(file->Load(lnk.wstring().c_str(), STGM_READ))) {
            wchar_t text[MAX_PATH] = L"";
            if (SUCCEEDED(link->GetPath(text, MAX_PATH, nullptr, 0)))
                read.Target = text;
            if (SUCCEEDED(link->GetWorkingDirectory(text, MAX_PATH)))
                read.WorkingFolder = text;
        }
        file->Release();
    }
    link->Release();
    return read;
}

bool SameFile(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    // The error_code overload makes a missing or empty path compare false instead of throwing.
    return fs::equivalent(a, b, ec);
}

} // namespace

TEST_CASE("the zip: one folder with the program, the store, the usage notes and every notice")
{
    const std::string folder = std::string("Quorlen-") + QUORLEN_VERSION + "-win64/";
    const auto entries = ZipDirectory(Bytes(HostPath(QUORLEN_DIST_ZIP)));
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries) {
        // The zip's own entry for the top folder is skipped. Every other name must lie inside that
        // folder.
        if (name == folder)
            continue;
        REQUIRE(name.rfind(folder, 0) == 0);
        names.push_back(name.substr(folder.size()));
        // Chinese names are marked as UTF-8, so that Windows unpacks them as named.
        const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return uint8_t(c) < 0x80; });
        CHECK_MESSAGE((ascii || (entry.Flags & 0x0800)), name);
    }
    CHECK(names == Shipped());
    // Both stored sizes must equal the built files' sizes, which shows the whole program and store
    // went in.
    CHECK(entries.at(folder + "quorlen.exe").Size == fs::file_size(HostPath(QUORLEN_EXE)));
    CHECK(entries.at(folder + "tirsel.edt").Size == fs::file_size(HostPath(QUORLEN_STORE)));

    // Unpacked (by the test's fixture), it runs wherever it is started from.
    const fs::path unpacked = HostPath(QUORLEN_UNPACKED) / folder;
    REQUIRE(Utf8Names(unpacked) == Shipped());
    CHECK(Bytes(unpacked / "quorlen.exe") == Bytes(HostPath(QUORLEN_EXE)));
    TempDir elsewhere;
    // The working folder is an empty temporary one, so the program must find its store beside
    // itself, and anything it writes would show up there.
    TProgramRun run(unpacked / "quorlen.exe", elsewhere.path());
    REQUIRE(run.WaitForMainWindow());
    CHECK(run.ListRows() == StoreRows(unpacked / "tirsel.edt"));
    CHECK(run.Close());
    CHECK(FilesIn(elsewhere.path()).empty());
}

TEST_CASE("the installer: silent install over an earlier one, the shortcut starts the program, "
          "silent uninstall leaves nothing behind")
{
    // COM is needed for ReadShortcut's shell link object.
    REQUIRE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    TempDir root;
    const fs::path earlier = root.path() / "earlier" / "Quorlen";
    const fs::path folder = root.path() / "Quorlen";
    const fs::path lnk = CommonPrograms() / "Quorlen.lnk";

    REQUIRE(Install(earlier) == 0);
    REQUIRE(fs::exists(earlier / "quorlen.exe"));
    // A second install elsewhere replaces the first: its uninstaller runs first.
    REQUIRE(Install(folder) == 0);
    // If the earlier folder survives, the message counts its files. If it is gone but the check
    // still fails, the message counts the root instead.
    CHECK_MESSAGE(!fs::exists(earlier), Utf8Names(fs::exists(earlier) ? earlier : root.path()).size(), " files left");

    auto expected = Shipped();
    // The installer adds its uninstaller to the shipped files.
    expected.push_back("uninstall.exe");
    std::sort(expected.begin(), expected.end());
    CHECK(Utf8Names(folder) == expected);

    {
        // What Programs and Features shows.
        CHECK(RegistryText(L"DisplayName") == L"Quorlen 成语词典");
        CHECK(Utf8(RegistryText(L"DisplayVersion")) == QUORLEN_VERSION);
        CHECK(RegistryText(L"Publisher") == L"Quorlen");
        // Paths are compared as files, not as strings, since the registry may spell the same
        // folder differently.
        CHECK(SameFile(RegistryText(L"InstallLocation"), folder));
        const std::wstring icon = RegistryText(L"DisplayIcon");
        REQUIRE(icon.size() > 2);
        // DisplayIcon has the form "path,0": the first icon in the program.
        CHECK(icon.substr(icon.size() - 2) == L",0");
        CHECK(SameFile(icon.substr(0, icon.size() - 2), folder / "quorlen.exe"));
        DWORD size = 0, bytes = sizeof size;
        REQUIRE(RegGetValueW(HKEY_LOCAL_MACHINE, kUninstallKey, L"EstimatedSize", RRF_RT_REG_DWORD, nullptr, &size,
                             &bytes) == ERROR_SUCCESS);
        // EstimatedSize is in KiB, so it is scaled to bytes. For example, 3000 gives 3,072,000,
        // which must cover the program and the store together.
        CHECK(size * 1024ull >= fs::file_size(folder / "quorlen.exe") + fs::file_size(folder / "tirsel.edt"));
    }

    const Shortcut shortcut = ReadShortcut(lnk);
    CHECK(SameFile(shortcut.Target, folder / "quorlen.exe"));
    CHECK(SameFile(shortcut.WorkingFolder, folder));
    {
        // As a click on the shortcut starts it.
        TProgramRun run(shortcut.Target, shortcut.WorkingFolder);
        REQUIRE(run.WaitForMainWindow());
        CHECK(run.ListRows() == StoreRows(folder / "tirsel.edt"));
        CHECK(run.Close());
    }
    CHECK(Utf8Names(folder) == expected);

    // The uninstaller hands its work to a copy of itself and returns: the
    // signs it is done are awaited, up to a limit only a hung one reaches.
    const std::wstring uninstall = RegistryText(L"UninstallString");
    // UninstallString is the quoted path of uninstall.exe; dropping its first and last characters
    // removes the quotes.
    CHECK(SameFile(fs::path(uninstall.substr(1, uninstall.size() - 2)), folder / "uninstall.exe"));
    REQUIRE(RunToEnd(uninstall + L" /S") == 0);
    // The loop polls for up to 300 × 100 ms, 30 s, and stops as soon as the folder, the shortcut
    // and the key are all gone.
    for (int i = 0; i < 300 && (fs::exists(folder) || fs::exists(lnk) || UninstallKeyExists()); ++i)
        Sleep(100);
    CHECK_MESSAGE(!fs::exists(folder), (fs::exists(folder) ? Utf8Names(folder).size() : 0), " files left");
    CHECK_FALSE(fs::exists(lnk));
    CHECK_FALSE(UninstallKeyExists());
    CoUninitialize();
}
