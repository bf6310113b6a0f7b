// Entry point. Until the shell exists the program only loads its message texts and reports.
#include "shell/DebugOutput.h"

#include <cstdio>

int main()
{
    std::printf("Zelbo Card Games: the shell is not built yet.\n");
    return 0;
}
