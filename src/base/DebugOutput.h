#pragma once
#include <string>

// printf-style debug output, cut at 2,047 characters. It goes to the debug log when the settings
// ask for one, and in a debug build to stderr as well.
void DebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void WriteDebugString(const char* text);
// To the debug log alone, never to stderr: for what other programs say, which a run keeps quiet.
void WriteDebugLogOnly(const char* text);

// Whether the output is also copied to a file: the application installs this when it is made.
// It answers false while its settings cannot be read yet (it is asked again at the next write);
// once it answers true, path holds the file (a new, empty one each run) or is empty for none.
// Installing another hook has it asked anew, and ends the log file the old one chose.
using DebugFileHook = bool (*)(std::string* path);
void SetDebugFileHook(DebugFileHook hook);
