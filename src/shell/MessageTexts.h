#pragma once
#include "veklib/platform/Types.h"

// The numbered message texts of strings.txt, loaded whole at start-up.
bool LoadStrings();
void FreeStrings();
const char* GetText(i32 number);
const char* GetTextByNumber(i32 number);
const char* GetTextCopy(i32 number, char* buffer, i32 maxChars);
