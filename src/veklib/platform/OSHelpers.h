#pragma once
#include "base/MessageBox.h"
#include "base/Types.h"

#include <cstdio>

// What the window layer supplies once it exists; every entry may stay null. Without them the
// keys read as up, the cursor as (0, 0), there is no full screen to leave, and message boxes go
// to stderr.
struct PlatformHooks {
    bool (*isKeyDown)(u32 virtualKey) = nullptr;           // the keyboard's state right now
    void (*getCursorPoint)(i32* x, i32* y) = nullptr;      // screen coordinates
    void (*screenPointToClient)(i32* x, i32* y) = nullptr; // to the application window's client
    void (*getDrawingAreaOffset)(i32* x, i32* y) = nullptr;  // where the frame buffer is shown
    void (*leaveFullScreen)() = nullptr;                   // nothing when in a window
    // A box on the display; answers the pressed button (IDOK, IDYES, ...).
    int (*messageBox)(const char* text, const char* caption, u32 flags) = nullptr;
    // Starts the desktop's opener on one argument; null means xdg-open through posix_spawnp.
    bool (*startOpener)(const char* argument) = nullptr;
    // The system's millisecond count; null means GetProgramMilliseconds.
    u32 (*milliseconds)() = nullptr;
};
extern PlatformHooks platformHooks;

bool IsShiftKeyDown();
bool IsControlKeyDown();
bool IsAltKeyDown();
u32 GetDoubleClickMs();
u32 GetSystemMilliseconds();
void SleepMs(u32 milliseconds);

// File helpers take paths in the system's form; a relative one lies in the program folder.
long GetOpenFileLength(std::FILE* file);
long GetFileLength(const char* path);  // -1 when the file cannot be opened
bool FileExists(const char* path);
void CopyFileData(std::FILE* destination, std::FILE* source, long count);
char* CleanPath(char* path);
char* MakeFolderPath(char* path);

void GetCursorPoint(i32* x, i32* y);
void ScreenPointToClient(i32* x, i32* y);
void RefreshMousePosition();

// Opens a web address (http, https) or a file inside the program folder with the desktop's
// default program; anything else is refused and logged. Answers whether the opener started.
// The opener is never waited for: CheckOpeners, on every pass of the run loop, reaps those that
// ended, puts what they printed in the debug log and tells the handler of each that failed.
bool OpenDocument(const char* target);
using OpenerFailureHandler = void (*)(const char* argument);
void SetOpenerFailureHandler(OpenerFailureHandler handler);
void CheckOpeners();
int GetRunningOpenerCount();

// The system's own message box (not the program's dialog). Without a display the text goes to
// stderr and the answer comes from ZELBO_MESSAGEBOX_ANSWER, else the first button.
int SystemMessageBox(const char* text, const char* caption, u32 flags);
