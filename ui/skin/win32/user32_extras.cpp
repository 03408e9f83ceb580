/*
 * Looks up three optional user32 functions once, on first use, into one shared table that
 * SetUser32Extras may overwrite.
 */
#include "ui/skin/win32/user32_extras.h"

namespace {

template <class F>
void LookUp(HMODULE module, const char* name, F& to)
{
    // GetProcAddress gives null for a missing export, so that pointer stays null.
    to = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

TUser32Extras& Table()
{
    static TUser32Extras table = [] {
        TUser32Extras found;
        if (HMODULE user32 = LoadLibraryA("user32.dll")) {
            LookUp(user32, "GetScrollBarInfo", found.GetScrollBarInfo);
            LookUp(user32, "TrackMouseEvent", found.TrackMouseEvent);
            LookUp(user32, "GetComboBoxInfo", found.GetComboBoxInfo);
        }
        return found;
    }();
    return table;
}

} // namespace

const TUser32Extras& User32Extras() { return Table(); }

void SetUser32Extras(const TUser32Extras& extras) { Table() = extras; }
