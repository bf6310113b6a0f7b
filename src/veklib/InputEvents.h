#pragma once
#include "base/Types.h"

class VWindow;

// Input event builders: they take window client coordinates and hand the events to the shell
// link's routing.
void SendMouseMoveEvent(i32 x, i32 y);
void SendMouseButtonEvent(VWindow* window, i32 x, i32 y, bool rightButton, bool down);
void SendMouseWheelEvent(VWindow* window, i32 x, i32 y, i32 delta);
void SendKeyEvent(VWindow* window, u8 character, bool down, bool up);
void SendNavigationKeyEvent(VWindow* window, u32 virtualKey, bool down, bool up);

// The window layer's input reaches the builders while installed (SetShellLink does this).
void InstallEngineInput(bool installed);
