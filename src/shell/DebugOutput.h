#pragma once

// printf-style debug output, cut at 2,047 characters.
void DebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void WriteDebugString(const char* text);
