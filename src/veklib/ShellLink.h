#pragma once
#include "base/MessageBox.h"
#include "base/Types.h"

class vekEvent;
class vekPlane;
class VWindow;

// What the engine's utilities ask of the shell. The shell installs one with SetShellLink; until
// then there is no shell: no events are sent, quitting does nothing, boxes are the system's own.
class ShellLink {
public:
    virtual ~ShellLink() = default;

    virtual bool HasRoom() { return false; }
    virtual i32 GetRoomNumber() { return -1; }
    virtual bool HasDialog() { return false; }
    virtual void Quit(bool withoutAsking) { (void)withoutAsking; }
    virtual bool IsDoubleClickEnabled() { return true; }

    // Routing: the main plane (index 0 of the shell's planes), the plane an event at (x, y) of
    // the window goes to (capture plane, dialog, or the plane under the point), a plane's
    // top-left corner in window coordinates, and the window a plane belongs to.
    virtual vekPlane* GetMainPlane() { return nullptr; }
    virtual vekPlane* GetEventPlane(i32 x, i32 y, VWindow* window);
    virtual void GetPlaneOrigin(vekPlane* plane, i32* x, i32* y);
    virtual VWindow* GetPlaneWindow(vekPlane* plane);
    // The application window presents what has changed.
    virtual void UpdateWindow() {}
    virtual void HandleEvent(vekEvent& event) { (void)event; }

    // The program's own message box, used while a room exists.
    virtual int RunMessageBox(const char* text, const char* caption, u32 flags);
};
// Also routes the lower layers' message boxes and the window layer's input through the engine.
void SetShellLink(ShellLink* link);
ShellLink* GetShellLink();

// Message boxes: the system's box before the first room exists, the program's dialog after.
int DoMessageBox(void* owner, const char* text, const char* caption, u32 flags);
const char* GetMediaRemovedMessage();
const char* GetMediaRemovedCaption();

// Quitting. confirmQuit is the last answer read from the setting of that name.
extern bool confirmQuit;
void RequestQuit();
// A quit asked while a dialog was open is not acted on; a long task running its own message loop
// under a dialog takes it here (true once per request) to stop and ask again afterwards.
bool TakeQuitRequestedUnderDialog();
void QuitNow();
bool IsDialogOpen();
bool CanToggleFullScreen();
