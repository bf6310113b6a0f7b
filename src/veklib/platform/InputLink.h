#pragma once
#include "base/Types.h"

class VWindow;

// What the window layer asks of the engine: where its input goes (window client coordinates),
// quit requests, and whether full screen may be toggled now. The engine installs its own while
// a shell exists; until then input is dropped and the answer is no.
class InputLink {
public:
    virtual ~InputLink() = default;

    virtual void MouseMove(i32 x, i32 y) { (void)x, (void)y; }
    virtual void MouseButton(VWindow* window, i32 x, i32 y, bool rightButton, bool down)
    {
        (void)window, (void)x, (void)y, (void)rightButton, (void)down;
    }
    virtual void MouseWheel(VWindow* window, i32 x, i32 y, i32 delta)
    {
        (void)window, (void)x, (void)y, (void)delta;
    }
    virtual void Key(VWindow* window, u8 character, bool down, bool up)
    {
        (void)window, (void)character, (void)down, (void)up;
    }
    virtual void NavigationKey(VWindow* window, u32 virtualKey, bool down, bool up)
    {
        (void)window, (void)virtualKey, (void)down, (void)up;
    }
    virtual void RequestQuit() {}
    virtual bool CanToggleFullScreen() { return false; }
};

// Null puts back the link that drops everything.
void SetInputLink(InputLink* link);
InputLink& GetInputLink();
