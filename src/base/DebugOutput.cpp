#include "base/DebugOutput.h"
#include "base/Assert.h"

#include <cstdarg>
#include <cstdio>

namespace {
DebugFileHook g_fileHook = nullptr;
bool g_settingRead = false;
bool g_toFile = false;
std::FILE* g_logFile = nullptr;  // open until the process ends
}  // namespace

void SetDebugFileHook(DebugFileHook hook)
{
    // Another hook decides anew at the next write: a test's own log after an application's.
    if (hook == g_fileHook)
        return;
    g_fileHook = hook;
    g_settingRead = false;
    g_toFile = false;
    if (g_logFile) {
        std::fclose(g_logFile);
        g_logFile = nullptr;
    }
}

void DebugPrintf(const char* format, ...)
{
    char buf[2048];
    va_list args;
    va_start(args, format);
    int nBuf = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (nBuf >= 2047)
        Assert("nBuf < 2047", "card\\shell\\util", __LINE__);
    WriteDebugString(buf);
}

void WriteDebugString(const char* text)
{
    if (!text)
        return;
#ifndef NDEBUG
    // A debug build's stderr is where a debugger's output goes; a release run keeps it quiet.
    std::fputs(text, stderr);
#endif
    WriteDebugLogOnly(text);
}

void WriteDebugLogOnly(const char* text)
{
    if (!text)
        return;
    std::string path;
    if (!g_settingRead && g_fileHook && g_fileHook(&path)) {
        g_settingRead = true;
        g_toFile = !path.empty();
    }
    if (!g_toFile)
        return;
    if (!g_logFile) {
        g_logFile = std::fopen(path.c_str(), "w+");
        if (!g_logFile) {
            g_toFile = false;
            return;
        }
    }
    // Flushed at once, so the log holds every line even when the program crashes later.
    std::fputs(text, g_logFile);
    std::fflush(g_logFile);
}
