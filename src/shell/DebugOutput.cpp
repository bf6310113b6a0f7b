#include "shell/DebugOutput.h"
#include "veklib/platform/OSHelpers.h"

#include <cstdarg>
#include <cstdio>

void DebugPrintf(const char* format, ...)
{
    char buf[2048];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (n >= 2047)
        Assert("nBuf < 2047", "card\\shell\\util", __LINE__);
    WriteDebugString(buf);
}

void WriteDebugString(const char* text)
{
    std::fputs(text, stderr);
}
