#pragma once
// SIGTERM and SIGINT (a desktop log-out, Ctrl+C in a terminal) ask the program to quit at once.
// The handler only notes the request; the shell's loops look at it between ticks and in every
// modal loop, and quit in order, so the settings are kept as on any other exit.

// Installs the handlers for both signals; they stay for the life of the process.
void InstallQuitSignalHandlers();
bool IsQuitSignalled();
// Forgets a request (for tests that raise the signal themselves).
void ClearQuitSignal();
