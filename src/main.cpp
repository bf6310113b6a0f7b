// Entry point. Until the shell exists the program loads its message texts, reports and ends.
#include "shell/MessageTexts.h"

#include <cstdio>

int main()
{
    if (!LoadStrings())
        return 1;
    std::printf("%s: the message texts are loaded; the table opens in a later version.\n", GetText(3100000));
    FreeStrings();
    return 0;
}
