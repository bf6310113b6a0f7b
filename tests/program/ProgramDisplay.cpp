/*
 * Starts a private Xvfb, runs the program on it, finds its window by title, and then reads pixels
 * and sends fake input over the test's own X connection. The ProgramOnDisplay constructor needs
 * its order: server, strings for the title, user files, program, connection, window. A step that
 * fails leaves display null or window 0, which a test must check before it calls the helpers.
 * Points of the 640 x 480 table are multiplied by the window's scale.
 */
#include "ProgramDisplay.h"

#include "PlayerFileBytes.h"
#include "base/MessageTexts.h"

#include <gtest/gtest.h>

#include <png.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Windows may go while they are looked at (the program makes and drops some of its own); an
// error about one is no reason to end the test.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// The first mapped top-level window with this title (searched one level below the root, where
// Xvfb without a window manager puts the program's window).
Window FindWindow(Display* display, const std::string& title)
{
    Window root = DefaultRootWindow(display), parent, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return 0;
    // A window that vanishes after the query makes these calls answer zero, so it is passed over
    // like one with another title.
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[i], &name) && name) {
            // A window with the right title that is not mapped yet is passed over too, so the
            // caller keeps polling until it can be seen.
            if (title == name && XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable)
                found = children[i];
            XFree(name);
        }
    }
    if (children)
        XFree(children);
    return found;
}

}  // namespace

bool WritePng(const std::string& path, XImage* image)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info && setjmp(png_jmpbuf(png)) == 0;
    if (ok) {
        png_init_io(png, file);
        png_set_IHDR(png, info, image->width, image->height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        std::vector<png_byte> row(static_cast<size_t>(image->width) * 3);
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                // The pixel is read as 0xRRGGBB, as a 24-bit screen gives it: 0x112233 becomes the
                // bytes 0x11, 0x22, 0x33.
                unsigned long pixel = XGetPixel(image, x, y);
                row[x * 3] = static_cast<png_byte>((pixel >> 16) & 0xFF);
                row[x * 3 + 1] = static_cast<png_byte>((pixel >> 8) & 0xFF);
                row[x * 3 + 2] = static_cast<png_byte>(pixel & 0xFF);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
    }
    // Also reached when one of the structs could not be made; libpng accepts a null one here.
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return ok;
}

// Makes one try at starting the server, which picks a free display number and writes it to the
// pipe given by -displayfd. A try that fails leaves m_name empty and no child behind, so the
// constructor can simply call this again.
void VirtualDisplay::Start()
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
    // The argument list takes char*, to which string literals do not convert, hence the local
    // arrays.
    char program[] = "Xvfb";
    char displayfd[] = "-displayfd";
    char screen[] = "-screen";
    char zero[] = "0";
    std::string mode = m_mode;
    char nolisten[] = "-nolisten";
    char tcp[] = "tcp";
    char terminate[] = "-terminate";
    char* argv[] = {program, displayfd, fd.data(), screen, zero, mode.data(), nolisten, tcp, terminate, nullptr};
    // A failed spawn leaves the pid unspecified; -1 keeps the destructor from signalling some
    // other process.
    if (posix_spawnp(&m_pid, program, &actions, nullptr, argv, environ) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    // The number comes with a line feed, maybe in a write of its own: closing the pipe
    // before that would end the server.
    char number[16] = {};
    ssize_t n = 0;
    // The test's copy of the write end is closed by now, so a server that dies early ends the read
    // instead of blocking it for ever. The last byte of the buffer is never filled, which keeps
    // the text terminated for strchr and atoi.
    while (m_pid > 0 && n < static_cast<ssize_t>(sizeof number) - 1 && !std::strchr(number, '\n')) {
        ssize_t got = ::read(fds[0], number + n, sizeof number - 1 - static_cast<size_t>(n));
        if (got <= 0)
            break;
        n += got;
    }
    ::close(fds[0]);
    if (std::strchr(number, '\n')) {
        // The line feed proves the number is whole: "12\n" gives ":12", while a lone "1" could
        // still be the start of it.
        m_name = ":" + std::to_string(std::atoi(number));
    } else if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
        // The child is already reaped, so the destructor must not signal or wait for this pid
        // again.
        m_pid = -1;
    }
}

// Only looks for an executable file in three fixed folders and starts nothing, so a test can call
// it first and skip itself.
bool HasXvfb()
{
    for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"})
        if (::access((std::string(dir) + "Xvfb").c_str(), X_OK) == 0)
            return true;
    return false;
}

ProgramOnDisplay::ProgramOnDisplay(const std::map<std::string, std::string>& extra, const std::string& userSettings,
                                   const std::map<std::string, std::string>& userFiles, const std::string& screen)
    : server(screen)
{
    // An early return leaves pid at -1 and display null, which the destructor takes as nothing to
    // end or close.
    if (!server.IsUp() || !folder.IsReady())
        return;
    // The strings are loaded into the test's own process just to learn the window title and the
    // settings file's name.
    const std::string programDir = std::getenv("ZELBO_PROGRAM_DIR") ? std::getenv("ZELBO_PROGRAM_DIR") : ".";
    if (!LoadStringsFromFile((programDir + "/strings.txt").c_str()))
        return;
    title = GetText(3100002);
    // The user's files must be in place before the program starts. The settings come first, so an
    // entry of userFiles with the same name would replace them.
    if (!userSettings.empty())
        WriteUserFile(folder.DataFolder(), GetText(3100004), userSettings);
    for (const auto& [name, bytes] : userFiles)
        WriteUserFile(folder.DataFolder(), name, bytes);
    // title holds its own copy of the text and outlives the strings.
    FreeStrings();
    // The X libraries keep a few blocks to the end of the process (some in modules already
    // unloaded), which the leak check would count against the program; the headless runs
    // check the program's own memory.
    std::map<std::string, std::string> env = {{"DISPLAY", server.Name()},
                                              {"SDL_VIDEODRIVER", "x11"},
                                              {"SDL_AUDIODRIVER", "dummy"},
                                              {"ASAN_OPTIONS", "detect_leaks=0"}};
    // The caller's entries come last and win, even over DISPLAY or the video driver set above.
    for (const auto& [key, value] : extra)
        env[key] = value;
    output = folder.Path() + "/output.txt";
    pid = folder.Start(env, output);
    // Set before the connection is opened, because Xlib's default handler ends the whole process
    // on an X error. The handler is process-wide and stays in place after this object is gone.
    XSetErrorHandler(IgnoreXError);
    // Up to 200 tries with 10 ms between them, so about two seconds of waiting at the least before
    // display is left null.
    for (int i = 0; i < 200 && !display; ++i) {
        display = XOpenDisplay(server.Name().c_str());
        if (!display)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // When no window with the title shows up in 30 seconds, window stays 0 and the program is left
    // running for the destructor to end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (display && !window && std::chrono::steady_clock::now() < deadline) {
        window = FindWindow(display, title);
        if (!window)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool KeepScreenshot(const ProgramOnDisplay& program, const std::string& name, unsigned long* centre,
                    unsigned long* corner, int width, int height)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(program.display, program.window, &attributes))
        return false;
    // A wrong size fails the test but does not stop here: the picture is still taken at its real
    // size and kept. A false answer means there was no picture, and centre and corner are then
    // untouched.
    EXPECT_EQ(attributes.width, width);
    EXPECT_EQ(attributes.height, height);
    XImage* image = XGetImage(program.display, program.window, 0, 0, attributes.width, attributes.height, AllPlanes,
                              ZPixmap);
    if (!image)
        return false;
    const char* built = std::getenv("ZELBO_PROGRAM_DIR");
    const std::string artefacts = std::string(built ? built : ".") + "/artefacts";
    std::filesystem::create_directories(artefacts);
    EXPECT_TRUE(WritePng(artefacts + "/" + name, image));
    *centre = XGetPixel(image, attributes.width / 2, attributes.height / 2) & 0xFFFFFF;
    *corner = XGetPixel(image, 4, 4) & 0xFFFFFF;
    XDestroyImage(image);
    return true;
}

void TypeKeys(Display* display, const std::string& text)
{
    for (char c : text) {
        const bool shifted = c >= 'A' && c <= 'Z';
        // Latin letters and digits have their character code as key symbol. A capital is sent as
        // its small letter with shift held, so 'A' becomes shift plus 'a'. Shift is pressed for
        // capitals alone, so the text must not hold other characters that need it.
        KeySym symbol = c == ' ' ? XK_space : c == '\r' ? XK_Return : static_cast<KeySym>(shifted ? c - 'A' + 'a' : c);
        const KeyCode code = XKeysymToKeycode(display, symbol);
        const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
        if (shifted)
            XTestFakeKeyEvent(display, shift, True, 0);
        XTestFakeKeyEvent(display, code, True, 0);
        XTestFakeKeyEvent(display, code, False, 0);
        if (shifted)
            XTestFakeKeyEvent(display, shift, False, 0);
        XFlush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
}

// Alt goes down before Enter and comes up after it, so that Enter arrives with the modifier held.
void PressAltEnter(Display* display)
{
    const KeyCode alt = XKeysymToKeycode(display, XK_Alt_L);
    const KeyCode enter = XKeysymToKeycode(display, XK_Return);
    XTestFakeKeyEvent(display, alt, True, 0);
    XTestFakeKeyEvent(display, enter, True, 0);
    XTestFakeKeyEvent(display, enter, False, 0);
    XTestFakeKeyEvent(display, alt, False, 0);
    XFlush(display);
}

// Fetches a single pixel: (75, 45) at scale 2 is the window's (150, 90). A failed fetch answers 0,
// which looks the same as black.
unsigned long TablePixel(const ProgramOnDisplay& program, int x, int y, int scale)
{
    XImage* image = XGetImage(program.display, program.window, x * scale, y * scale, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

// Both red and green must be bright: 0xF0E0C0 passes with 240 and 224, a dark green such as
// 0x004000 fails on red. A failed fetch counts as no dialog.
bool IsLogInDialogUp(const ProgramOnDisplay& program, int scale)
{
    const unsigned long pixel = TablePixel(program, 75, 45, scale);
    return ((pixel >> 16) & 0xFF) > 170 && ((pixel >> 8) & 0xFF) > 150;
}

// The fake motion takes screen coordinates, so attributes must hold the window's current position.
// With the window at (320, 60) and scale 2, table point (100, 50) is clicked at (520, 160).
void ClickTable(const ProgramOnDisplay& program, const XWindowAttributes& attributes, int x, int y, int scale)
{
    XTestFakeMotionEvent(program.display, -1, attributes.x + x * scale, attributes.y + y * scale, 0);
    XFlush(program.display);
    // Gives the program time to handle the move before the button goes down.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    XTestFakeButtonEvent(program.display, 1, True, 0);
    XTestFakeButtonEvent(program.display, 1, False, 0);
    XFlush(program.display);
}

bool WaitFor(const std::function<bool()>& check, int seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (check())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // One last look, for a check that came true during the final sleep; with seconds at 0 it is
    // the only one.
    return check();
}
