// quorlen.exe as a user starts it: from another folder, with and without its
// store; and what it tells Windows about itself.
#include <doctest/doctest.h>

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/package/program_process.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

const fs::path& BuiltProgram()
{
    // The path is built once, on first use, and shared by every case.
    static const fs::path exe = HostPath(QUORLEN_EXE);
    return exe;
}

std::wstring Wide(const fs::path& path) { return path.wstring(); }

} // namespace

TEST_CASE("started from another folder, the program reads the store beside it and writes nothing")
{
    TempDir elsewhere;
    // The built program sits beside the built store, while its working folder is elsewhere and
    // empty.
    TProgramRun run(BuiltProgram(), elsewhere.path());
    REQUIRE(run.WaitForMainWindow());
    CHECK(run.ListRows() > 0);
    CHECK(run.Close());
    // ExitCode is read after Close has seen the process end, so STILL_ACTIVE would mean it never
    // did.
    CHECK(run.ExitCode() == 0);
    CHECK(FilesIn(elsewhere.path()).empty());
}

TEST_CASE("with no store anywhere: an error box naming the file and the places looked, then an empty list")
{
    TempDir program, elsewhere;
    // Only the program is copied, so no store lies beside it or in the working folder.
    fs::copy_file(BuiltProgram(), program.path() / "quorlen.exe");
    TProgramRun run(program.path() / "quorlen.exe", elsewhere.path());
    HWND box = run.WaitForBox();
    REQUIRE(box);
    const std::wstring text = TProgramRun::BoxText(box);
    // The message must open with the missing file's name and list both places searched: the
    // working folder and the program's folder.
    CHECK(text.find(L"找不到成语库文件 tirsel.edt") == 0);
    CHECK(text.find(Wide(elsewhere.path() / "tirsel.edt")) != std::wstring::npos);
    CHECK(text.find(Wide(program.path() / "tirsel.edt")) != std::wstring::npos);
    TProgramRun::PressOk(box);
    REQUIRE(run.WaitForMainWindow());
    // ListRows polls for about 2 s before accepting an empty list.
    CHECK(run.ListRows() == 0);
    CHECK(run.Close());
    CHECK(FilesIn(elsewhere.path()).empty());
    // Neither folder may gain a file, not even an empty store.
    CHECK(FilesIn(program.path()) == std::vector<std::wstring>{L"quorlen.exe"});
}

namespace {

std::wstring VersionString(const std::vector<char>& block, const wchar_t* name)
{
    wchar_t* value = nullptr;
    UINT length = 0;
    std::wstring key = std::wstring(L"\\StringFileInfo\\080404b0\\") + name;
    if (!VerQueryValueW(block.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) || !value)
        return L"<none>";
    return value;
}

} // namespace

TEST_CASE("the program's icon, version resource and manifest")
{
    const std::wstring exe = BuiltProgram().wstring();
    DWORD handle = 0;
    // A size of 0 means there is no version resource, which leaves the vector empty and fails the
    // REQUIRE.
    std::vector<char> block(GetFileVersionInfoSizeW(exe.c_str(), &handle));
    REQUIRE(!block.empty());
    REQUIRE(GetFileVersionInfoW(exe.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));
    const std::wstring version(QUORLEN_VERSION_W);
    CHECK(VersionString(block, L"ProductName") == L"Quorlen");
    CHECK(VersionString(block, L"FileDescription") == L"Quorlen 成语词典");
    CHECK(VersionString(block, L"FileVersion") == version);
    CHECK(VersionString(block, L"ProductVersion") == version);
    CHECK(VersionString(block, L"LegalCopyright").find(L"Quorlen") != std::wstring::npos);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    REQUIRE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // Only three parts are compared: for 1.2.3 these are the high and low words of the MS half and
    // the high word of the LS half. The fourth part is not checked.
    const std::wstring numbers = std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." +
                                 std::to_wstring(LOWORD(fixed->dwFileVersionMS)) + L"." +
                                 std::to_wstring(HIWORD(fixed->dwFileVersionLS));
    CHECK(numbers == version);

    // The program is mapped as data and resources only, so none of its code runs.
    HMODULE module = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    REQUIRE(module);
    // Resource type 24 is RT_MANIFEST, with id 1.
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    REQUIRE(found);
    const std::string manifest(static_cast<const char*>(LockResource(LoadResource(module, found))),
                               SizeofResource(module, found));
    // The icon Explorer shows: the tile with see-through corners, at the
    // sizes of a 100% and a 200% display.
    for (int size : {16, 32, 48, 256}) {
        CAPTURE(size);
        const auto icon = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
        REQUIRE(icon);
        ICONINFO info{};
        REQUIRE(GetIconInfo(icon, &info));
        std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
        BITMAPINFO bi{};
        // A negative height gives top-down rows. At 32 bits each pixel is one uint32 with its
        // alpha in the top byte.
        bi.bmiHeader = {sizeof bi.bmiHeader, size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        HDC dc = GetDC(nullptr);
        CHECK(GetDIBits(dc, info.hbmColor, 0, static_cast<UINT>(size), pixels.data(), &bi, DIB_RGB_COLORS) == size);
        ReleaseDC(nullptr, dc);
        // Pixel 0, the top-left corner, must be fully transparent. For size 16, index 130 is row
        // 8, column 2, inside the tile, and must be opaque.
        CHECK((pixels[0] >> 24) == 0);
        CHECK((pixels[static_cast<size_t>(size) * size / 2 + 2] >> 24) == 255);
        // GetIconInfo hands back its own copies of both bitmaps, so each is deleted here along
        // with the icon.
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
    FreeLibrary(module);
    // Windows scales the fixed-pixel windows as a whole on a high-DPI display.
    CHECK(manifest.find(">false</dpiAware>") != std::string::npos);
    CHECK(manifest.find(">unaware</dpiAwareness>") != std::string::npos);
    CHECK(manifest.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}") != std::string::npos);
    // asInvoker starts the program without asking for elevation.
    CHECK(manifest.find("level=\"asInvoker\"") != std::string::npos);
    // The skinned controls are drawn for the classic controls only.
    CHECK(manifest.find("Microsoft.Windows.Common-Controls") == std::string::npos);
}
