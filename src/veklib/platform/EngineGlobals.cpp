/*
 * Resets the start-up findings, then replaces the resource switches as a whole and turns both
 * drawing switches off.
 */
#include "veklib/platform/EngineGlobals.h"

#include "veklib/platform/StartupFindings.h"
#include "veklib/platform/DrawSwitches.h"
#include "veklib/platform/ResourceManager.h"

void InitEngineGlobals()
{
    ResetStartupFindings();
    resourceSwitches = ResourceSwitches();
    SetShowDirtyRects(false);
    SetShowColoredAlpha(false);
}
