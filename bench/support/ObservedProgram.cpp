/*
 * Starts an X server and the program as child processes, then turns the recorded protocol traffic
 * into counts, pixel sums and times. The record is switched on before the program is spawned. From
 * then on Poll drives the work: it lets Xlib hand waiting data to OnRecorded, which fills
 * m_presents, and then checks whether the child has ended. Pictures are counted when that data is
 * processed, so a caller has to wait through Watch or WatchUntil, not by sleeping. The recorded
 * stream has m_recording to itself, while m_control carries window queries, input and the end of
 * the record.
 */
#include "ObservedProgram.h"
#include "support/XWindowClose.h"

#include <X11/Xproto.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr unsigned char kShmPutImage = 3;  // the MIT-SHM extension's request

std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The number after "key:" in a /proc status file.
long StatusField(const std::string& path, const char* key)
{
    // The key must stand at the start of the line: a search anywhere in it would also find
    // "voluntary_ctxt_switches:" inside "nonvoluntary_ctxt_switches:". A process that is gone
    // gives an empty text, and so 0.
    std::istringstream lines(ReadText(path));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + std::strlen(key));
    return 0;
}

// Reads a 16-bit protocol field low byte first, as a little-endian client sends it: the bytes 0x80
// 0x02 give 640.
unsigned U16(const unsigned char* p) { return p[0] | p[1] << 8u; }

// Xlib's default handler ends the whole process on a protocol error, and a window can vanish
// between being listed and being asked for its attributes.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

double ProcessCpuSeconds(pid_t pid)
{
    // The first number in schedstat is the thread's time on the processor in nanoseconds, and atof
    // stops after it. The error code keeps a process that has already gone from throwing when the
    // folder is opened; the sum is then 0.
    double seconds = 0;
    std::error_code error;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error))
        seconds += std::atof(ReadText(task.path().string() + "/schedstat").c_str()) / 1e9;
    return seconds;
}

long MainThreadSwitches(pid_t pid)
{
    const std::string status = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/status";
    return StatusField(status, "voluntary_ctxt_switches:") + StatusField(status, "nonvoluntary_ctxt_switches:");
}

// The kernel gives VmRSS in kB, so 204800 becomes 200.
double ResidentMiB(pid_t pid) { return StatusField("/proc/" + std::to_string(pid) + "/status", "VmRSS:") / 1024.0; }

// With -displayfd the server picks a free display number itself and writes it to the pipe once it
// is ready, so reading it also waits for the start-up. Without a complete number m_display stays
// empty and IsUp() is false.
XServer::XServer(const std::string& mode)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return;
    std::string fd = std::to_string(fds[1]), screenMode = mode;
    char program[] = "Xvfb", displayfd[] = "-displayfd", screen[] = "-screen", zero[] = "0", nolisten[] = "-nolisten",
         tcp[] = "tcp";
    char* argv[] = {program, displayfd, fd.data(), screen, zero, screenMode.data(), nolisten, tcp, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&m_pid, program, &actions, nullptr, argv, environ) != 0)
        m_pid = -1;
    // The parent has to close its own copy of the write end as well, or the read below would never
    // see the end of the pipe if the server died early.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    // The number comes with a line feed, maybe in a write of its own.
    char number[16] = {};
    size_t n = 0;
    // At most 15 bytes are read into the zeroed array, so it stays a terminated string for strchr.
    // "7" and then a line feed, in one read or two, becomes ":7".
    while (m_pid > 0 && n < sizeof number - 1 && !std::strchr(number, '\n')) {
        const ssize_t got = ::read(fds[0], number + n, sizeof number - 1 - n);
        if (got <= 0)
            break;
        n += static_cast<size_t>(got);
    }
    if (std::strchr(number, '\n'))
        m_display = ":" + std::to_string(std::atoi(number));
    ::close(fds[0]);
}

XServer::~XServer()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
}

ObservedProgram::ObservedProgram(const std::string& program, const std::string& display,
                                 const std::map<std::string, std::string>& fixture,
                                 const std::map<std::string, std::string>& env)
{
    m_folder = (fs::temp_directory_path() / "zelbo-bench-XXXXXX").string();
    if (!::mkdtemp(m_folder.data()))
        return;
    fs::create_directories(m_folder + "/zelbocards");
    for (const auto& [name, bytes] : fixture) {
        const fs::path path = fs::path(m_folder) / "zelbocards" / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    if (!display.empty()) {
        XSetErrorHandler(IgnoreXError);
        // An enabled record keeps its connection occupied, so a second one is needed to stop it
        // and to send input meanwhile.
        m_control = XOpenDisplay(display.c_str());
        m_recording = XOpenDisplay(display.c_str());
        int event = 0, error = 0;
        if (!m_control || !m_recording || !XQueryExtension(m_control, "MIT-SHM", &m_shmMajor, &event, &error))
            m_shmMajor = -1;
        XRecordRange* range = XRecordAllocRange();
        range->core_requests.first = range->core_requests.last = X_PutImage;
        if (m_shmMajor > 0) {
            const auto major = static_cast<unsigned char>(m_shmMajor);
            range->ext_requests.ext_major.first = range->ext_requests.ext_major.last = major;
            range->ext_requests.ext_minor.first = range->ext_requests.ext_minor.last = kShmPutImage;
        }
        // Only the connections made from here on: the program's.
        XRecordClientSpec clients = XRecordFutureClients;
        if (m_control && m_recording) {
            m_context = XRecordCreateContext(m_control, 0, &clients, 1, &range, 1);
            // The context must exist on the server before the other connection names it, and
            // requests on two connections have no order between them.
            XSync(m_control, False);
            XRecordEnableContextAsync(m_recording, m_context, OnRecorded, reinterpret_cast<XPointer>(this));
        }
        XFree(range);
    }

    // The caller's desktop, SDL and display settings are left out, so that the run depends on the
    // values added below and finds its user files in the temporary folder.
    std::vector<std::string> entries;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "XDG_", 4) != 0 && std::strncmp(*e, "SDL_", 4) != 0 &&
            std::strncmp(*e, "DISPLAY=", 8) != 0)
            entries.push_back(*e);
    entries.push_back("XDG_RUNTIME_DIR=" + m_folder);
    entries.push_back("XDG_DATA_HOME=" + m_folder);
    entries.push_back("SDL_AUDIODRIVER=dummy");
    if (display.empty()) {
        entries.push_back("SDL_VIDEODRIVER=dummy");
    } else {
        entries.push_back("SDL_VIDEODRIVER=x11");
        entries.push_back("DISPLAY=" + display);
    }
    for (const auto& [key, value] : env)
        entries.push_back(key + "=" + value);
    // The pointers are taken only once entries is complete, since a growing vector moves its
    // strings and would leave earlier pointers dangling.
    std::vector<char*> envp;
    for (std::string& e : entries)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // Standard error becomes a copy of descriptor 1, so this must follow the redirection of
    // standard output.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    m_started = Clock::now();
    if (posix_spawn(&m_pid, path.c_str(), &actions, nullptr, argv, envp.data()) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ObservedProgram::~ObservedProgram()
{
    // The program goes first: it can then send no more pictures, nor write into the folder that is
    // removed at the end.
    Kill();
    if (m_context) {
        // The recording connection stays busy until it has handed over the end of its data.
        XRecordDisableContext(m_control, m_context);
        XSync(m_control, False);
        // OnRecorded sets m_recordingEnded when the end of the data arrives; the two seconds keep
        // a lost server from holding the destructor for good.
        const Clock::time_point end = Clock::now() + std::chrono::seconds(2);
        while (!m_recordingEnded && Clock::now() < end) {
            pollfd watched{ConnectionNumber(m_recording), POLLIN, 0};
            ::poll(&watched, 1, 10);
            XRecordProcessReplies(m_recording);
        }
        XRecordFreeContext(m_control, m_context);
    }
    if (m_recording)
        XCloseDisplay(m_recording);
    if (m_control)
        XCloseDisplay(m_control);
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

void ObservedProgram::OnRecorded(XPointer closure, XRecordInterceptData* data)
{
    auto* self = reinterpret_cast<ObservedProgram*>(closure);
    if (data->category == XRecordEndOfData)
        self->m_recordingEnded = true;
    // data_len counts units of four bytes, so 6 means 24 bytes, just enough for the last field
    // read below, at offsets 22 and 23.
    if (data->category == XRecordFromClient && data->data && data->data_len >= 6) {
        const unsigned char* request = data->data;
        // Stays -1 for a request that is no picture. The shared-memory request is measured by the
        // part it copies, not by its whole image: 640 x 480 adds 307200.
        double pixels = -1;
        if (request[0] == X_PutImage)
            pixels = static_cast<double>(U16(request + 12)) * U16(request + 14);
        else if (static_cast<int>(request[0]) == self->m_shmMajor && request[1] == kShmPutImage)
            pixels = static_cast<double>(U16(request + 20)) * U16(request + 22);
        if (pixels >= 0) {
            Presents& seen = self->m_presents;
            const Clock::time_point now = Clock::now();
            if (seen.count == 0)
                seen.first = now;
            // ResetPresents does not clear this value, so it keeps the start-up time while
            // seen.first begins anew. A process already reaped has no /proc entry left to read.
            if (self->m_cpuAtFirst == 0 && self->IsRunning())
                self->m_cpuAtFirst = ProcessCpuSeconds(self->m_pid);
            ++seen.count;
            seen.pixels += pixels;
            seen.last = now;
        }
    }
    XRecordFreeData(data);
}

void ObservedProgram::Poll(int milliseconds)
{
    if (m_recording) {
        pollfd watched{ConnectionNumber(m_recording), POLLIN, 0};
        ::poll(&watched, 1, milliseconds);
        XRecordProcessReplies(m_recording);
    } else {
        ::usleep(static_cast<useconds_t>(milliseconds) * 1000);
    }
    int status = 0;
    // A successful waitpid frees the process number for reuse, so m_ended must be set at once:
    // IsRunning() then keeps later calls from waiting on or killing a stranger. An end by a signal
    // gives exit code -1.
    if (IsRunning() && ::waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_ended = true;
        m_endedAt = Clock::now();
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // The last pictures may still wait on the recording connection.
        if (m_recording)
            XRecordProcessReplies(m_recording);
    }
}

bool ObservedProgram::FindWindowPlace()
{
    if (!m_control)
        return false;
    Window root = DefaultRootWindow(m_control), parent, *children = nullptr;
    unsigned int count = 0;
    bool found = false;
    // The server lists children from bottom to top, so counting down finds the topmost fitting
    // window. The place is worked out afresh on each call, as the window may have moved or changed
    // size.
    if (XQueryTree(m_control, root, &root, &parent, &children, &count))
        for (unsigned int i = count; i-- > 0 && !found;) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(m_control, children[i], &attributes) && attributes.map_state == IsViewable &&
                attributes.width >= 640) {
                // The picture is taken to be scaled by a whole number and centred: a 1400 x 1000
                // window gives scale 2 and margins of 60 and 20.
                m_scale = attributes.width / 640;
                m_windowX = attributes.x + (attributes.width - 640 * m_scale) / 2;
                m_windowY = attributes.y + (attributes.height - 480 * m_scale) / 2;
                m_window = children[i];
                found = true;
            }
        }
    if (children)
        XFree(children);
    return found;
}

void ObservedProgram::PressReturn()
{
    if (!m_control)
        return;
    const KeyCode code = XKeysymToKeycode(m_control, XStringToKeysym("Return"));
    XTestFakeKeyEvent(m_control, code, True, 0);
    XTestFakeKeyEvent(m_control, code, False, 0);
    XFlush(m_control);
}

void ObservedProgram::Click(int x, int y)
{
    if (!FindWindowPlace())
        return;
    // With scale 2 and the picture at 60, 20, the point 100, 50 lands at 260, 120 on the screen.
    XTestFakeMotionEvent(m_control, -1, m_windowX + x * m_scale, m_windowY + y * m_scale, 0);
    XFlush(m_control);
    // Gives the program time to handle the motion before the button goes down, and goes on
    // counting its pictures meanwhile.
    Watch(0.2);
    XTestFakeButtonEvent(m_control, 1, True, 0);
    XTestFakeButtonEvent(m_control, 1, False, 0);
    XFlush(m_control);
}

std::string ObservedProgram::Title()
{
    char* name = nullptr;
    std::string title;
    if (FindWindowPlace() && XFetchName(m_control, m_window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

void ObservedProgram::Close()
{
    if (FindWindowPlace())
        AskWindowToClose(m_control, m_window);
}

// Waits until the process is reaped, so on return its end is known. The exit code is not set here
// and stays -1.
void ObservedProgram::Kill()
{
    if (!IsRunning())
        return;
    ::kill(m_pid, SIGKILL);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_ended = true;
    m_endedAt = Clock::now();
}
