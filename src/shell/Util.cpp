// Placeholder until the utilities land: boxes go to stderr and answer the first button.
#include "shell/Util.h"

#include <cstdio>

int ShowMessageBox(const char* text, const char* caption, u32 flags)
{
    std::fprintf(stderr, "[%s] %s\n", caption, text);
    return (flags & MB_YESNO) ? IDYES : IDOK;
}
