// Placeholder until the loader lands: every text is empty.
#include "shell/MessageTexts.h"

bool LoadStrings() { return false; }
void FreeStrings() {}
const char* GetText(i32 number) { return GetTextByNumber(number); }
const char* GetTextByNumber(i32) { return ""; }
const char* GetTextCopy(i32 number, char* buffer, i32 maxChars)
{
    const char* text = GetTextByNumber(number);
    if (buffer && maxChars >= 0)
        buffer[0] = 0;
    return text;
}
