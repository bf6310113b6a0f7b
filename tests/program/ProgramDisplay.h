#pragma once
// The real program on an X server of its own (Xvfb), for the whole-program window tests: the
// server, the program with its window found, screenshots kept as artefacts, and input sent as a
// person would.
#include "ProgramHarness.h"

// Before the X headers, whose macros (None, Bool) break it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <functional>
#include <map>
#include <string>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>

// An X server of its own for the test's lifetime.
class VirtualDisplay {
public:
    // mode: the screen's width x height x depth.
    explicit VirtualDisplay(const std::string& mode) : m_mode(mode)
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
    void Start();

    std::string m_mode;
    pid_t m_pid = -1;
    std::string m_name;
};

bool HasXvfb();

// Writes an X image as a PNG.
bool WritePng(const std::string& path, XImage* image);

// The program on the test's X server, with its window found.
class ProgramOnDisplay {
public:
    // userSettings: the user's settings file as it is before the start; empty for none. userFiles:
    // more files of the user's folder, by name. screen: the X server's screen.
    explicit ProgramOnDisplay(const std::map<std::string, std::string>& extra, const std::string& userSettings = "",
                              const std::map<std::string, std::string>& userFiles = {},
                              const std::string& screen = "1920x1080x24");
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

// The window's picture now, kept as an artefact; answers the pixels at the centre and a corner.
// The window is expected at width x height: by default the table at the largest whole scale
// that fits a 1920 x 1080 desktop.
bool KeepScreenshot(const ProgramOnDisplay& program, const std::string& name, unsigned long* centre,
                    unsigned long* corner, int width = 1280, int height = 960);

// Types on the keyboard, as a person would: each character pressed and released, capitals with
// the shift key.
void TypeKeys(Display* display, const std::string& text);

void PressAltEnter(Display* display);

// The window's pixel at a point of the 640 x 480 table (0xRRGGBB).
unsigned long TablePixel(const ProgramOnDisplay& program, int x, int y, int scale);

// The log-in dialog's cream title band covers the main screen's dark felt at (75, 45).
bool IsLogInDialogUp(const ProgramOnDisplay& program, int scale);

// A left click at a point of the 640 x 480 table.
void ClickTable(const ProgramOnDisplay& program, const XWindowAttributes& attributes, int x, int y, int scale);

// Waits until the check holds or the time is up.
bool WaitFor(const std::function<bool()>& check, int seconds);
