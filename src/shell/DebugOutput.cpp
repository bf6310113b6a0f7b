#include "base/DebugOutput.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Paths.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"
#include "base/Assert.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {
bool g_settingRead = false;
bool g_toFile = false;
std::FILE* g_logFile = nullptr;  // open until the process ends
}  // namespace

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
    // stderr is where a debugger's output goes here.
    std::fputs(text, stderr);
    if (!g_settingRead && application && application->GetIniFile()) {
        g_settingRead = true;
        g_toFile = application->GetIniFile()->GetBool("DebugStringToFile", false);
    }
    if (!g_toFile)
        return;
    if (!g_logFile) {
        // A new, empty file each run.
        g_logFile = std::fopen((GetUserFolder() + "DEBUGLOG.TXT").c_str(), "w+");
        if (!g_logFile) {
            g_toFile = false;
            return;
        }
    }
    // Flushed at once, so the log holds every line even when the program crashes later.
    std::fputs(text, g_logFile);
    std::fflush(g_logFile);
}
