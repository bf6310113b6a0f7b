#pragma once
#include "base/Types.h"

// Message box flags and answers.
constexpr u32 MB_OK = 0x0;
constexpr u32 MB_OKCANCEL = 0x1;
constexpr u32 MB_YESNO = 0x4;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The box every layer may show. The engine installs its router at start-up (the system's box
// before the first room exists, the program's dialog after); until then the box is headless.
using MessageBoxHook = int (*)(void* owner, const char* text, const char* caption, u32 flags);
void SetMessageBoxHook(MessageBoxHook box);
int ShowMessageBox(const char* text, const char* caption, u32 flags);

// A box without a display: the text goes to stderr and the answer comes from
// ZELBO_MESSAGEBOX_ANSWER, else the first button.
int HeadlessMessageBox(const char* text, const char* caption, u32 flags);
// Whether the run names its answer in ZELBO_MESSAGEBOX_ANSWER: then no box is shown at all, so
// that nothing waits for a hand on a display.
bool IsMessageBoxAnswerGiven();
