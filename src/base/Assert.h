#pragma once

// Reports a failed internal check and lets the program go on. Always answers true.
bool Assert(const char* expression, const char* sourcePath, int line);

// Observers see every assertion after it is reported (simulators and tests count them).
using AssertObserver = void (*)(const char* expression, const char* sourcePath, int line);
void SetAssertObserver(AssertObserver observer);

// The application shows an assertion's text in a box when its settings ask for one; it installs
// this hook when it is made. Without one no box is shown.
using AssertBoxHook = void (*)(const char* text);
void SetAssertBoxHook(AssertBoxHook showBox);

// ASSERT_SRC(cond, "card\\shell\\util"): reports the condition's text with the given source name.
#define VEK_ASSERT(cond, source) ((cond) ? true : (Assert(#cond, (source), __LINE__), false))
