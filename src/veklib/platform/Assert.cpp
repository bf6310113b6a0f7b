#include "veklib/platform/OSHelpers.h"
#include "shell/DebugOutput.h"

namespace {
AssertObserver g_observer = nullptr;
}

void SetAssertObserver(AssertObserver observer) { g_observer = observer; }

bool Assert(const char* expression, const char* sourcePath, int line)
{
    DebugPrintf("Assert: %s\t%s\t%i\n", expression, sourcePath, line);
    if (g_observer)
        g_observer(expression, sourcePath, line);
    return true;
}
