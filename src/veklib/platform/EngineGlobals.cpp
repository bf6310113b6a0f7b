#include "veklib/platform/EngineGlobals.h"

#include "veklib/platform/ResourceManager.h"

char mediaDriveLetter = 0;
bool dataInProgramFolder = false;
bool lowMemory = false;
i32 displayColorBits = 0;
i64 resourceMemoryLimit = kDefaultResourceMemoryLimit;

void InitEngineGlobals()
{
    mediaDriveLetter = 0;
    dataInProgramFolder = false;
    lowMemory = false;
    displayColorBits = 0;
    resourceMemoryLimit = kDefaultResourceMemoryLimit;
    resourceSwitches = ResourceSwitches();
}
