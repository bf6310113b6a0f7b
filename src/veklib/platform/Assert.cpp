/*
 * Reports a failed assertion in up to three ways: debug output in every case, a message box if the
 * setting asks for it, and then the observer if one is set.
 */
#include "veklib/platform/OSHelpers.h"
#include "base/DebugOutput.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"
#include "base/Assert.h"

#include <cstdio>

namespace {
AssertObserver g_observer = nullptr;
}

void SetAssertObserver(AssertObserver observer) { g_observer = observer; }

bool Assert(const char* expression, const char* sourcePath, int line)
{
    DebugPrintf("Assert: %s\t%s\t%i\n", expression, sourcePath, line);
    // Read at every assertion, so that changing the setting takes effect at once.
    if (application && application->GetIniFile() &&
        application->GetIniFile()->GetInt("ShowAsserts", 0) != 0) {
        char text[520];
        // snprintf cuts a long expression or path to fit and still ends the text with a zero.
        std::snprintf(text, sizeof text, "%s\n%s\nLine: %i", expression, sourcePath, line);
        SystemMessageBox(text, "Assert", MB_OK);
    }
    if (g_observer)
        g_observer(expression, sourcePath, line);
    return true;
}
