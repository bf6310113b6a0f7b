/*
 * Writes a failed check to the debug output, then hands it to a box hook and an observer, each
 * skipped while null.
 */
#include "base/Assert.h"
#include "base/DebugOutput.h"

#include <cstdio>

namespace {
AssertObserver g_observer = nullptr;
AssertBoxHook g_showBox = nullptr;
}

void SetAssertObserver(AssertObserver observer) { g_observer = observer; }

void SetAssertBoxHook(AssertBoxHook showBox) { g_showBox = showBox; }

bool Assert(const char* expression, const char* sourcePath, int line)
{
    DebugPrintf("Assert: %s\t%s\t%i\n", expression, sourcePath, line);
    if (g_showBox) {
        // The box text is cut to 519 characters if longer.
        char text[520];
        std::snprintf(text, sizeof text, "%s\n%s\nLine: %i", expression, sourcePath, line);
        g_showBox(text);
    }
    if (g_observer)
        g_observer(expression, sourcePath, line);
    return true;
}
