#pragma once
#include "veklib/platform/OSHelpers.h"
#include "base/Rect.h"
#include "base/Types.h"
#include "veklib/ShellLink.h"

class vekEvent;
class vekPlane;
class VWindow;

// What the utilities ask of the shell. The shell installs one with SetShellLink; until then
// there is no shell: no events are sent, quitting does nothing, boxes are the system's own.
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
void SetShellLink(ShellLink* link);
ShellLink* GetShellLink();

// Message boxes: the system's box before the first room exists, the program's dialog after.
int DoMessageBox(void* owner, const char* text, const char* caption, u32 flags);
int ShowMessageBox(const char* text, const char* caption, u32 flags);
const char* GetMediaRemovedMessage();
const char* GetMediaRemovedCaption();

// Random numbers from the application's generator.
i32 RandomBelow(i32 n);
i32 RandomRange(i32 low, i32 high);
i32 RandomRangeExcept(i32 low, i32 high, i32 except);
// One of the values at random; the list ends at the first -1 from the third value on.
i32 RandomPick(i32 v0, i32 v1, i32 v2 = -1, i32 v3 = -1, i32 v4 = -1, i32 v5 = -1, i32 v6 = -1,
               i32 v7 = -1, i32 v8 = -1, i32 v9 = -1);

// Quitting. confirmQuit is the last answer read from the setting of that name.
extern bool confirmQuit;
void RequestQuit();
void QuitNow();
bool IsDialogOpen();
bool CanToggleFullScreen();

// Texts and rectangles.
char* GetSeatName(char* buffer, i32 seat);
char* StringEnd(char* text);
const char* StringEnd(const char* text);
char* CopyText(char* destination, const char* source, i32 n);  // destination holds n + 1
i32 RectIntersectionArea(const Rect& a, const Rect& b);
bool RectsIntersect(const Rect& a, const Rect& b);
char* TrimBlanks(char* text);
char* FormatMoney(i32 amount, char* buffer);
char FoldAccent(char character);
bool IsPointInPolygon(i32 x, i32 y, const i32* vertices, i32 count);

// Input event builders: the window layer calls them with window client coordinates.
void SendMouseMoveEvent(i32 x, i32 y);
void SendMouseButtonEvent(VWindow* window, i32 x, i32 y, bool rightButton, bool down);
void SendMouseWheelEvent(VWindow* window, i32 x, i32 y, i32 delta);
void SendKeyEvent(VWindow* window, u8 character, bool down, bool up);
void SendNavigationKeyEvent(VWindow* window, u32 virtualKey, bool down, bool up);
