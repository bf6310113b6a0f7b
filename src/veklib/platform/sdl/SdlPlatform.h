#pragma once
#include "base/Types.h"

// Connects the portable helpers to SDL: keyboard state, cursor position, leaving full screen,
// the system message box when a display exists, and the desktop and sound probes.
void InstallSdlPlatformHooks();
// Ends every SDL subsystem at the program's end.
void ShutdownSdlPlatform();

// Whether message boxes can be shown on a display (not with the dummy or offscreen drivers).
bool HasDisplay();
