#include "app/program_store.h"

#include <windows.h>

#include <filesystem>
#include <string>

#include "app/store_places.h"

namespace {

// The folder of quorlen.exe: where the store ships, looked at after the
// current folder.
std::filesystem::path ProgramFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0)
            return {};
        if (n < path.size()) {
            path.resize(n);
            return std::filesystem::path(path).parent_path();
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

TIdiomStore ProgramStore()
{
    return TIdiomStore(StorePlaces(ProgramFolder()));
}
