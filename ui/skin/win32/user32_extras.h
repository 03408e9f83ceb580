#pragma once
// Optional user32 functions, looked up at run time: a system that lacks one
// leaves its pointer null, and the feature that needs it is skipped.
#include <windows.h>

struct TUser32Extras {
    decltype(&::GetScrollBarInfo) GetScrollBarInfo = nullptr;
    decltype(&::TrackMouseEvent) TrackMouseEvent = nullptr;
    decltype(&::GetComboBoxInfo) GetComboBoxInfo = nullptr;
};

// The functions of the running system, looked up at the first call.
const TUser32Extras& User32Extras();
// Stands in for another system's set (tests: one that lacks a function).
void SetUser32Extras(const TUser32Extras& extras);
