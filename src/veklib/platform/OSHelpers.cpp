#include "veklib/platform/OSHelpers.h"
#include "base/DebugOutput.h"
#include "veklib/platform/InputLink.h"
#include "veklib/platform/Paths.h"
#include "veklib/platform/Timer.h"
#include "veklib/platform/VirtualKeys.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

extern char** environ;

PlatformHooks platformHooks;

namespace {

bool KeyDown(u32 virtualKey)
{
    return platformHooks.isKeyDown && platformHooks.isKeyDown(virtualKey);
}

bool IsWebAddress(const char* target)
{
    return strncasecmp(target, "http://", 7) == 0 || strncasecmp(target, "https://", 8) == 0;
}

// The real path of target when it names an existing file inside the program folder, else "".
std::string PathInsideProgramFolder(const char* target)
{
    std::string result;
    char* real = ::realpath(ResolveReadPath(target).c_str(), nullptr);
    char* folder = ::realpath(GetProgramFolder().c_str(), nullptr);
    if (real && folder) {
        std::string prefix = std::string(folder) + (std::strcmp(folder, "/") == 0 ? "" : "/");
        struct stat st;
        if (std::strncmp(real, prefix.c_str(), prefix.size()) == 0 && ::stat(real, &st) == 0 &&
            S_ISREG(st.st_mode))
            result = real;
    }
    std::free(real);
    std::free(folder);
    return result;
}

// Openers that were started; each is reaped once it has ended.
std::vector<pid_t>& Openers()
{
    static std::vector<pid_t> pids;
    return pids;
}

void ReapOpeners()
{
    auto& pids = Openers();
    for (size_t i = 0; i < pids.size();) {
        if (::waitpid(pids[i], nullptr, WNOHANG) != 0)
            pids.erase(pids.begin() + static_cast<long>(i));
        else
            ++i;
    }
}

bool StartXdgOpen(const char* argument)
{
    ReapOpeners();
    char program[] = "xdg-open";
    std::string arg(argument);
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid;
    if (::posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return false;
    Openers().push_back(pid);
    return true;
}

}  // namespace

bool IsShiftKeyDown() { return KeyDown(VK_SHIFT); }
bool IsControlKeyDown() { return KeyDown(VK_CONTROL); }
bool IsAltKeyDown() { return KeyDown(VK_MENU); }

// The desktop offers no double-click time that SDL can read.
u32 GetDoubleClickMs() { return 500; }

u32 GetSystemMilliseconds()
{
    return platformHooks.milliseconds ? platformHooks.milliseconds() : GetProgramMilliseconds();
}

void SleepMs(u32 milliseconds)
{
    timespec left{static_cast<time_t>(milliseconds / 1000),
                  static_cast<long>(milliseconds % 1000) * 1000000L};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

long GetOpenFileLength(std::FILE* file)
{
    struct stat st;
    if (!file || ::fstat(::fileno(file), &st) != 0)
        return -1;
    return static_cast<long>(st.st_size);
}

long GetFileLength(const char* path)
{
    std::FILE* file = std::fopen(ResolveReadPath(path).c_str(), "rb");
    if (!file)
        return -1;
    struct stat st;
    // A folder opens for reading on Linux, but it is no file with a length.
    long length = ::fstat(::fileno(file), &st) == 0 && S_ISREG(st.st_mode)
                      ? static_cast<long>(st.st_size)
                      : -1;
    std::fclose(file);
    return length;
}

bool FileExists(const char* path)
{
    struct stat st;
    return path && ::stat(ResolveReadPath(path).c_str(), &st) == 0;
}

void CopyFileData(std::FILE* destination, std::FILE* source, long count)
{
    char buffer[16384];
    while (count > 0) {
        size_t want = count < static_cast<long>(sizeof buffer) ? static_cast<size_t>(count)
                                                               : sizeof buffer;
        size_t got = std::fread(buffer, 1, want, source);
        std::fwrite(buffer, 1, got, destination);
        if (got < want)
            break;
        count -= static_cast<long>(want);
    }
}

char* CleanPath(char* path)
{
    if (!path)
        return path;
    char* read = path;
    char* write = path;
    if (read[0] == '\\' && read[1] == '\\') {
        read += 2;
        write += 2;
    }
    while (*read) {
        if (read[0] == '\\' && read[1] == '\\')
            ++read;
        *write++ = *read++;
    }
    *write = 0;
    while (write > path && write[-1] == ' ')
        *--write = 0;
    return path;
}

char* MakeFolderPath(char* path)
{
    if (!path || !*path)
        return path;
    CleanPath(path);
    size_t length = std::strlen(path);
    if (length == 0 || path[length - 1] != '\\') {
        path[length] = '\\';
        path[length + 1] = 0;
    }
    return path;
}

void GetCursorPoint(i32* x, i32* y)
{
    *x = *y = 0;
    if (platformHooks.getCursorPoint)
        platformHooks.getCursorPoint(x, y);
}

void ScreenPointToClient(i32* x, i32* y)
{
    if (platformHooks.screenPointToClient)
        platformHooks.screenPointToClient(x, y);
}

void RefreshMousePosition()
{
    i32 x, y;
    GetCursorPoint(&x, &y);
    ScreenPointToClient(&x, &y);
    i32 dx = 0, dy = 0;
    if (platformHooks.getDrawingAreaOffset)
        platformHooks.getDrawingAreaOffset(&dx, &dy);
    GetInputLink().MouseMove(x - dx, y - dy);
}

bool OpenDocument(const char* target)
{
    std::string argument;
    if (target && IsWebAddress(target))
        argument = target;
    else if (target && *target)
        argument = PathInsideProgramFolder(target);
    if (argument.empty()) {
        DebugPrintf("OpenDocument refused: %.300s\n", target ? target : "(null)");
        return false;
    }
    if (platformHooks.leaveFullScreen)
        platformHooks.leaveFullScreen();
    return platformHooks.startOpener ? platformHooks.startOpener(argument.c_str())
                                     : StartXdgOpen(argument.c_str());
}

int SystemMessageBox(const char* text, const char* caption, u32 flags)
{
    if (!text)
        text = "";
    if (!caption)
        caption = "";
    if (platformHooks.messageBox)
        return platformHooks.messageBox(text, caption, flags);
    return HeadlessMessageBox(text, caption, flags);
}
