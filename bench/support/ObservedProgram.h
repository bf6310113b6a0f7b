#pragma once
// The real program run on an X server of its own (Xvfb) and watched from outside: every picture
// it puts on the screen is seen as it reaches the server (the RECORD extension reports each
// PutImage and MIT-SHM ShmPutImage of the program's connection), its processor time and resident
// memory are read from /proc, and XTest presses its keys and clicks. The same measures apply
// to any build of the program, so that builds can be compared side by side.
#include <X11/Xlib.h>
#include <X11/extensions/record.h>

#include <chrono>
#include <map>
#include <string>
#include <sys/types.h>

using Clock = std::chrono::steady_clock;

// Processor time of a process and all its threads, in seconds (from the scheduler's counts).
double ProcessCpuSeconds(pid_t pid);
// The main thread's switches away from the processor: how often it went to sleep or was woken.
long MainThreadSwitches(pid_t pid);
// Resident memory in MiB.
double ResidentMiB(pid_t pid);

class XServer {
public:
    explicit XServer(const std::string& mode);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    bool IsUp() const { return !m_display.empty(); }
    const std::string& Display() const { return m_display; }
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// What reached the screen while it was counted.
struct Presents {
    long count = 0;
    double pixels = 0;
    Clock::time_point first{}, last{};
};

class ObservedProgram {
public:
    // program: the program file; fixture: files to put in the user's program folder first
    // (name to bytes); env: the environment's additions. display empty: the dummy drivers.
    ObservedProgram(const std::string& program, const std::string& display,
                    const std::map<std::string, std::string>& fixture, const std::map<std::string, std::string>& env);
    ~ObservedProgram();
    ObservedProgram(const ObservedProgram&) = delete;
    ObservedProgram& operator=(const ObservedProgram&) = delete;

    bool IsRunning() const { return m_pid > 0 && !m_ended; }
    pid_t Pid() const { return m_pid; }
    Clock::time_point Started() const { return m_started; }
    // The program's end, seen by waitpid; its exit code.
    Clock::time_point Ended() const { return m_endedAt; }
    int ExitCode() const { return m_exitCode; }

    // Keeps watching for that long, or until until() holds; false when it ended or timed out.
    template <class Until> bool WatchUntil(Until until, double seconds);
    void Watch(double seconds)
    {
        WatchUntil([] { return false; }, seconds);
    }
    const Presents& Seen() const { return m_presents; }
    void ResetPresents() { m_presents = Presents{}; }
    // The processor time used when the first picture came (the program's start-up).
    double CpuAtFirstPresent() const { return m_cpuAtFirst; }

    // Input through XTest, in drawing coordinates of the 640 x 480 picture.
    void PressReturn();
    void Click(int x, int y);
    // The program's window title, empty before its window shows.
    std::string Title();
    // Asks the window to close, as the window manager's close button does.
    void Close();
    // Ends the program (SIGKILL) when it still runs.
    void Kill();

private:
    static void OnRecorded(XPointer closure, XRecordInterceptData* data);
    void Poll(int milliseconds);
    bool FindWindowPlace();

    std::string m_folder;
    pid_t m_pid = -1;
    bool m_ended = false;
    int m_exitCode = -1;
    Clock::time_point m_started{}, m_endedAt{};
    ::Display* m_control = nullptr;
    ::Display* m_recording = nullptr;
    XRecordContext m_context = 0;
    bool m_recordingEnded = false;
    int m_shmMajor = -1;
    Presents m_presents;
    double m_cpuAtFirst = 0;
    Window m_window = 0;
    int m_windowX = 0, m_windowY = 0, m_scale = 1;
};

template <class Until> bool ObservedProgram::WatchUntil(Until until, double seconds)
{
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (IsRunning() && Clock::now() < end) {
        if (until())
            return true;
        Poll(1);
    }
    return until();
}
