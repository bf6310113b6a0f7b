#pragma once
#include "veklib/platform/Types.h"

// Message box flags and answers as the program's dialogs use them.
constexpr u32 MB_OK = 0x0;
constexpr u32 MB_OKCANCEL = 0x1;
constexpr u32 MB_YESNO = 0x4;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

int ShowMessageBox(const char* text, const char* caption, u32 flags);
