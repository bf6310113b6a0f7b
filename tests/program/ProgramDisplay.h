#pragma once
// The real program on an X server of its own (Xvfb): the server, the program's window, its
// pictures, and the keys and waits a test drives it with.
#include "ProgramHarness.h"
#include "base/MessageTexts.h"
#include "PlayerFileBytes.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// An X server of its own for the test's lifetime.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        // Servers started at the same moment may race for a display number; the loser ends,
        // and another try finds the next free one.
        for (int attempt = 0; attempt < 5 && m_name.empty(); ++attempt)
            Start();
    }
    ~VirtualDisplay()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool IsUp() const { return !m_name.empty(); }
    const std::string& Name() const { return m_name; }

private:
    void Start()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        // Not on the test's output: a server left behind must not keep the test runner waiting
        // for the end of that output. It also ends by itself once its last client has gone.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::string fd = std::to_string(fds[1]);
        char program[] = "Xvfb";
        char displayfd[] = "-displayfd";
        char screen[] = "-screen";
        char zero[] = "0";
        char mode[] = "1920x1080x24";
        char nolisten[] = "-nolisten";
        char tcp[] = "tcp";
        char terminate[] = "-terminate";
        char* argv[] = {program, displayfd, fd.data(), screen, zero, mode, nolisten, tcp, terminate, nullptr};
        if (posix_spawnp(&m_pid, program, &actions, nullptr, argv, environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        // The number comes with a line feed, maybe in a write of its own: closing the pipe
        // before that would end the server.
        char number[16] = {};
        ssize_t n = 0;
        while (m_pid > 0 && n < static_cast<ssize_t>(sizeof number) - 1 && !std::strchr(number, '\n')) {
            ssize_t got = ::read(fds[0], number + n, sizeof number - 1 - static_cast<size_t>(n));
            if (got <= 0)
                break;
            n += got;
        }
        ::close(fds[0]);
        if (std::strchr(number, '\n')) {
            m_name = ":" + std::to_string(std::atoi(number));
        } else if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }

    pid_t m_pid = -1;
    std::string m_name;
};

bool HasXvfb();
// Windows may go while they are looked at (the program makes and drops some of its own); an
// error about one is no reason to end the test.
int IgnoreXError(Display*, XErrorEvent*);
// The first mapped top-level window with this title (searched one level below the root, where
// Xvfb without a window manager puts the program's window).
Window FindWindow(Display* display, const std::string& title);
bool WritePng(const std::string& path, XImage* image);

// The program on the test's X server, with its window found.
class ProgramOnDisplay {
public:
    // userSettings: the user's settings file as it is before the start; empty for none. userFiles:
    // more files of the user's folder, by name.
    explicit ProgramOnDisplay(const std::map<std::string, std::string>& extra, const std::string& userSettings = "",
                              const std::map<std::string, std::string>& userFiles = {})
    {
        if (!server.IsUp() || !folder.IsReady())
            return;
        const std::string programDir = std::getenv("ZELBO_PROGRAM_DIR") ? std::getenv("ZELBO_PROGRAM_DIR") : ".";
        if (!LoadStringsFromFile((programDir + "/strings.txt").c_str()))
            return;
        title = GetText(3100002);
        if (!userSettings.empty())
            WriteUserFile(folder.DataFolder(), GetText(3100004), userSettings);
        for (const auto& [name, bytes] : userFiles)
            WriteUserFile(folder.DataFolder(), name, bytes);
        FreeStrings();
        // The X libraries keep a few blocks to the end of the process (some in modules already
        // unloaded), which the leak check would count against the program; the headless runs
        // check the program's own memory.
        std::map<std::string, std::string> env = {{"DISPLAY", server.Name()},
                                                  {"SDL_VIDEODRIVER", "x11"},
                                                  {"SDL_AUDIODRIVER", "dummy"},
                                                  {"ASAN_OPTIONS", "detect_leaks=0"}};
        for (const auto& [key, value] : extra)
            env[key] = value;
        output = folder.Path() + "/output.txt";
        pid = folder.Start(env, output);
        XSetErrorHandler(IgnoreXError);
        for (int i = 0; i < 200 && !display; ++i) {
            display = XOpenDisplay(server.Name().c_str());
            if (!display)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (display && !window && std::chrono::steady_clock::now() < deadline) {
            window = FindWindow(display, title);
            if (!window)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ProgramOnDisplay(const ProgramOnDisplay&) = delete;
    ProgramOnDisplay& operator=(const ProgramOnDisplay&) = delete;
    ~ProgramOnDisplay()
    {
        if (display)
            XCloseDisplay(display);
        int ignored;
        if (pid > 0 && !ended)
            ProgramFolder::Wait(pid, 1, &ignored);
    }
    // Waits for the end; false when it did not come in time.
    bool End(int seconds, int* exitCode)
    {
        ended = true;
        return ProgramFolder::Wait(pid, seconds, exitCode);
    }
    std::string Output() const { return ReadFile(output); }

    VirtualDisplay server;
    ProgramFolder folder;
    std::string title;
    std::string output;
    int pid = -1;
    bool ended = false;
    Display* display = nullptr;
    Window window = 0;
};

// Types on the keyboard, as a person would: each character pressed and released, capitals with
// the shift key.
void TypeKeys(Display* display, const std::string& text);
// The window's pixel at a point of the 640 x 480 table (0xRRGGBB).
unsigned long TablePixel(const ProgramOnDisplay& program, int x, int y, int scale);
// Waits until the check holds or the time is up.
bool WaitFor(const std::function<bool()>& check, int seconds);
