#include "veklib/platform/EngineGlobals.h"

#include "shell/Startup.h"
#include "veklib/platform/DrawSwitches.h"
#include "veklib/platform/ResourceManager.h"

void InitEngineGlobals()
{
    ResetStartupFindings();
    resourceSwitches = ResourceSwitches();
    SetShowDirtyRects(false);
    SetShowColoredAlpha(false);
}
