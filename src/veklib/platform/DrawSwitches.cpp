/*
 * Holds the two drawing switches in file-level flags, which ReadDrawSwitches fills from the
 * application's settings and the setters overwrite.
 */
#include "veklib/platform/DrawSwitches.h"

#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"

namespace {
bool g_showColoredAlpha = false;
bool g_showDirtyRects = false;
} // namespace

void ReadDrawSwitches()
{
    VIniFile* settings = application ? application->GetIniFile() : nullptr;
    // Without an application or a settings file both switches keep their current values.
    if (!settings)
        return;
    g_showColoredAlpha = settings->GetBool("ShowColoredAlpha", false);
    g_showDirtyRects = settings->GetBool("ShowDirtyRects", false);
}

bool ShowColoredAlpha() { return g_showColoredAlpha; }
void SetShowColoredAlpha(bool on) { g_showColoredAlpha = on; }
bool ShowDirtyRects() { return g_showDirtyRects; }
void SetShowDirtyRects(bool on) { g_showDirtyRects = on; }
