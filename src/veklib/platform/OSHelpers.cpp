/*
 * Answers questions about keys, cursor, time and files, and opens documents through a child
 * process of the desktop. Where platformHooks has an entry for a request it is called, and
 * otherwise a built-in fallback answers. OpenDocument checks its target, starts the opener and
 * records it in Openers(); CheckOpeners later takes it out again, so it must be called regularly
 * or ended children stay unreaped. The list of openers and the failure handler are shared without
 * a lock, so the calls that use them belong on one thread.
 */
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

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/stat.h>
#include <sys/wait.h>

// POSIX leaves this declaration to the program. StartXdgOpen passes it on so that the opener
// inherits the whole environment.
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
    // realpath resolves links and ".." on both sides before the comparison, so a link inside the
    // folder that leads elsewhere is judged by where it ends. It answers null for a path that does
    // not exist.
    char* real = ::realpath(ResolveReadPath(target).c_str(), nullptr);
    char* folder = ::realpath(GetProgramFolder().c_str(), nullptr);
    if (real && folder) {
        // The closing slash keeps a sibling out: with the folder /opt/app, the file /opt/app2/x
        // does not match "/opt/app/". The root folder already ends in one.
        std::string prefix = std::string(folder) + (std::strcmp(folder, "/") == 0 ? "" : "/");
        struct stat st;
        if (std::strncmp(real, prefix.c_str(), prefix.size()) == 0 && ::stat(real, &st) == 0 &&
            S_ISREG(st.st_mode))
            result = real;
    }
    // Both results come from malloc inside realpath, and free accepts the null of a failed call.
    std::free(real);
    std::free(folder);
    return result;
}

// An opener that was started: what it was asked to open, and the unnamed file that takes its
// output (a file rather than a pipe, so that a browser it leaves running can go on writing).
struct Opener {
    pid_t pid;
    int output;
    std::string argument;
};

std::vector<Opener>& Openers()
{
    static std::vector<Opener> openers;
    return openers;
}

OpenerFailureHandler g_openerFailed = nullptr;

// The opener's output, line by line, into the debug log.
void LogOpenerOutput(const Opener& opener)
{
    if (opener.output < 0)
        return;
    char buffer[4096];
    // The child shares this descriptor's file offset, which its writing has moved to the end.
    // pread reads from byte 0 regardless and leaves the offset alone, so a process still writing
    // goes on at its place. At most 4095 bytes are logged, which leaves room for the terminator.
    const ssize_t n = ::pread(opener.output, buffer, sizeof buffer - 1, 0);
    if (n > 0) {
        buffer[n] = 0;
        std::string text = "Opener for " + opener.argument + " said:\n" + buffer;
        if (text.back() != '\n')
            text += '\n';
        WriteDebugLogOnly(text.c_str());
    }
    ::close(opener.output);
}

// Answers -1 when no file can be made; StartXdgOpen then sends the output to /dev/null. Unlinking
// at once leaves the descriptors as the only hold on the file, so it vanishes with the last of
// them. O_CLOEXEC keeps the original descriptor out of child processes, while the copies made by
// dup2 stay open in them.
int OpenOutputFile()
{
    const char* folder = std::getenv("TMPDIR");
    std::string pattern = std::string(folder && *folder ? folder : "/tmp") + "/zelbo-opener-XXXXXX";
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd >= 0)
        ::unlink(pattern.c_str());
    return fd;
}

// The opener is xdg-open unless ZELBO_OPENER names another program (the tests' stand-ins).
bool StartXdgOpen(const char* argument)
{
    const char* chosen = std::getenv("ZELBO_OPENER");
    std::string program = chosen && *chosen ? chosen : "xdg-open";
    std::string arg(argument);
    // posix_spawnp wants writable strings, so the program name and the argument are copied first.
    // No shell is involved: the argument arrives as one word, spaces and all.
    char* argv[] = {program.data(), arg.data(), nullptr};
    const int output = OpenOutputFile();
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (output >= 0) {
        ::posix_spawn_file_actions_adddup2(&actions, output, 1);
        ::posix_spawn_file_actions_adddup2(&actions, output, 2);
    } else {
        ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid;
    // The error number is the return value, not errno. The p variant searches PATH when the
    // program name has no slash.
    const int error = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        if (output >= 0)
            ::close(output);
        WriteDebugLogOnly(("Opener " + program + " could not start: " + std::strerror(error) + "\n").c_str());
        return false;
    }
    // From here CheckOpeners owns the descriptor and closes it after logging; the failure path
    // above has to close it itself.
    Openers().push_back({pid, output, arg});
    return true;
}

}  // namespace

// Null turns the reports off; output is still logged.
void SetOpenerFailureHandler(OpenerFailureHandler handler) { g_openerFailed = handler; }

void CheckOpeners()
{
    // A handler's box runs the loop that calls this again; what failed meanwhile waits for it.
    static bool checking = false;
    if (checking || Openers().empty())
        return;
    checking = true;
    auto& openers = Openers();
    // The index moves on only past an opener that is still running. After an erase the next one
    // has slid into the same place, and the size is read afresh each time because the handler may
    // start another opener.
    for (size_t i = 0; i < openers.size();) {
        int status = 0;
        const pid_t ended = ::waitpid(openers[i].pid, &status, WNOHANG);
        if (ended == 0) {
            ++i;
            continue;
        }
        // Copied before the erase, since the handler may also grow the vector and a reference into
        // it would dangle.
        const Opener opener = openers[i];
        openers.erase(openers.begin() + static_cast<long>(i));
        LogOpenerOutput(opener);
        // A failed waitpid, an end by signal and a non-zero exit code all count as failure.
        const bool failed = ended < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        if (failed && g_openerFailed)
            g_openerFailed(opener.argument.c_str());
    }
    checking = false;
}

// An opener that has ended still counts until CheckOpeners reaps it.
int GetRunningOpenerCount() { return static_cast<int>(Openers().size()); }

bool IsShiftKeyDown() { return KeyDown(VK_SHIFT); }
bool IsControlKeyDown() { return KeyDown(VK_CONTROL); }
bool IsAltKeyDown() { return KeyDown(VK_MENU); }

// The desktop offers no double-click time that SDL can read.
u32 GetDoubleClickMs() { return 500; }

u32 GetSystemMilliseconds()
{
    return platformHooks.milliseconds ? platformHooks.milliseconds() : GetProgramMilliseconds();
}

// A signal can cut nanosleep short; it then stores the remaining time in left, and the loop sleeps
// just that. For 1500 the start value is 1 second and 500000000 nanoseconds.
void SleepMs(u32 milliseconds)
{
    timespec left{static_cast<time_t>(milliseconds / 1000),
                  static_cast<long>(milliseconds % 1000) * 1000000L};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

// Asks the descriptor, so the stream's position is untouched, but bytes still in the stream's
// buffer are not counted.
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

// A folder counts as existing here, though GetFileLength answers -1 for it.
bool FileExists(const char* path)
{
    struct stat st;
    return path && ::stat(ResolveReadPath(path).c_str(), &st) == 0;
}

// Copies from the current positions of both streams and stops early when the source runs out. A
// count of 20000 takes two rounds, 16384 and 3616 bytes; zero or less copies nothing.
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

// Works in place, as write never gets ahead of read. A doubled backslash becomes one, except a
// pair at the very start, which marks a network path. Trailing spaces go too.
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

// The caller's buffer needs room for one more character. An empty path is left empty, so it does
// not turn into the root.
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

// Converts in three steps: screen, window client, frame buffer. With a client position of (420,
// 310) and a drawing area offset of (20, 10), the input link is told (400, 300).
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
    // Full screen is left only once the target is accepted, so a refused one does not disturb the
    // display.
    if (platformHooks.leaveFullScreen)
        platformHooks.leaveFullScreen();
    // An opener started through the hook is not entered in Openers(), so CheckOpeners does not
    // follow it.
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
