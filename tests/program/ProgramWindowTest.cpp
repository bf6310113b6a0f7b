// The real program on an X server (Xvfb): its window opens with the product's title, plays the
// intro movie or shows the main screen, and screenshots of them are kept in the build folder.
#include "PlayerFileBytes.h"
#include "ProgramHarness.h"
#include "base/MessageTexts.h"

#include <gtest/gtest.h>

#include <png.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "support/XWindowClose.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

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
        std::string mode = m_mode;
        char nolisten[] = "-nolisten";
        char tcp[] = "tcp";
        char terminate[] = "-terminate";
        char* argv[] = {program, displayfd, fd.data(), screen, zero, mode.data(), nolisten, tcp, terminate, nullptr};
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

    std::string m_mode;
    pid_t m_pid = -1;
    std::string m_name;
};

bool HasXvfb()
{
    for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"})
        if (::access((std::string(dir) + "Xvfb").c_str(), X_OK) == 0)
            return true;
    return false;
}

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
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[i], &name) && name) {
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
                unsigned long pixel = XGetPixel(image, x, y);
                row[x * 3] = static_cast<png_byte>((pixel >> 16) & 0xFF);
                row[x * 3 + 1] = static_cast<png_byte>((pixel >> 8) & 0xFF);
                row[x * 3 + 2] = static_cast<png_byte>(pixel & 0xFF);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return ok;
}

// The program on the test's X server, with its window found.
class ProgramOnDisplay {
public:
    // userSettings: the user's settings file as it is before the start; empty for none. userFiles:
    // more files of the user's folder, by name. screen: the X server's screen.
    explicit ProgramOnDisplay(const std::map<std::string, std::string>& extra, const std::string& userSettings = "",
                              const std::map<std::string, std::string>& userFiles = {},
                              const std::string& screen = "1920x1080x24")
        : server(screen)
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

// The window's picture now, kept as an artefact; answers the pixels at the centre and a corner.
// The window is expected at width x height: by default the table at the largest whole scale
// that fits a 1920 x 1080 desktop.
bool KeepScreenshot(const ProgramOnDisplay& program, const std::string& name, unsigned long* centre,
                    unsigned long* corner, int width = 1280, int height = 960)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(program.display, program.window, &attributes))
        return false;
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

TEST(ProgramWindow, OpensWithTheTitlePlaysTheIntroAndKeepsAScreenshot)
{
    if (!HasXvfb())
        GTEST_SKIP() << "Xvfb is not installed";
    ProgramOnDisplay program(std::map<std::string, std::string>{{"ZELBO_QUIT_AFTER_TICKS", "300"}});
    ASSERT_TRUE(program.server.IsUp());
    ASSERT_NE(program.display, nullptr);
    ASSERT_NE(program.window, 0u) << "no window titled \"" << program.title << "\"\n" << program.Output();
    // Into the movie, while the cards fan out.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    unsigned long centre = 0, corner = 0;
    ASSERT_TRUE(KeepScreenshot(program, "intro.png", &centre, &corner));
    // The movie in the middle of a black screen.
    EXPECT_EQ(corner, 0u);
    EXPECT_NE(centre, 0u);

    int exitCode = -1;
    ASSERT_TRUE(program.End(60, &exitCode)) << program.Output();
    EXPECT_EQ(exitCode, 0) << program.Output();
}

// On a 1920 x 1080 screen and on a 1280 x 1024 one (which it just fits) the window is the table
// at twice its size.
TEST(ProgramWindow, WithTheMovieSkippedShowsTheMainScreen)
{
    if (!HasXvfb())
        GTEST_SKIP() << "Xvfb is not installed";
    for (const auto& [screen, picture] : {std::pair{"1920x1080x24", "main-screen.png"},
                                          std::pair{"1280x1024x24", "main-screen-1280x1024.png"}}) {
        SCOPED_TRACE(screen);
        // The user's settings ask to skip the movie from the first start.
        ProgramOnDisplay program(std::map<std::string, std::string>{{"ZELBO_QUIT_AFTER_TICKS", "240"}},
                                 "[Settings]\nSkipMovie=1\n", {}, screen);
        ASSERT_NE(program.window, 0u) << program.Output();
        std::this_thread::sleep_for(std::chrono::milliseconds(900));
        unsigned long centre = 0, corner = 0;
        ASSERT_TRUE(KeepScreenshot(program, picture, &centre, &corner));
        // The wooden rail in the corner, a picture in the middle: no black and no bare felt.
        EXPECT_NE(corner, 0u);
        EXPECT_NE(centre, 0u);
        int exitCode = -1;
        ASSERT_TRUE(program.End(60, &exitCode)) << program.Output();
        EXPECT_EQ(exitCode, 0) << program.Output();
    }
}

// Closing during the intro needs no answer. (The quit question is the program's own message box,
// answered in the window; its tests drive it in-process, and the goodbye screen's too.)
TEST(ProgramWindow, ClosingDuringTheIntroEndsTheProgramAtOnce)
{
    if (!HasXvfb())
        GTEST_SKIP() << "Xvfb is not installed";
    // Long enough that only the close can end the program early.
    ProgramOnDisplay program(std::map<std::string, std::string>{{"ZELBO_QUIT_AFTER_TICKS", "720"}});
    ASSERT_NE(program.window, 0u) << program.Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    AskWindowToClose(program.display, program.window);
    int exitCode = -1;
    ASSERT_TRUE(program.End(60, &exitCode)) << program.Output();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(exitCode, 0);
    EXPECT_LT(seconds, 5.0);
    EXPECT_EQ(program.Output().find("[Quit]"), std::string::npos) << program.Output();
}

// Types on the keyboard, as a person would: each character pressed and released, capitals with
// the shift key.
void TypeKeys(Display* display, const std::string& text)
{
    for (char c : text) {
        const bool shifted = c >= 'A' && c <= 'Z';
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

// The window's pixel at a point of the 640 x 480 table (0xRRGGBB).
unsigned long TablePixel(const ProgramOnDisplay& program, int x, int y, int scale)
{
    XImage* image = XGetImage(program.display, program.window, x * scale, y * scale, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

// The log-in dialog's cream title band covers the main screen's dark felt at (75, 45).
bool IsLogInDialogUp(const ProgramOnDisplay& program, int scale)
{
    const unsigned long pixel = TablePixel(program, 75, 45, scale);
    return ((pixel >> 16) & 0xFF) > 170 && ((pixel >> 8) & 0xFF) > 150;
}

// A left click at a point of the 640 x 480 table.
void ClickTable(const ProgramOnDisplay& program, const XWindowAttributes& attributes, int x, int y, int scale)
{
    XTestFakeMotionEvent(program.display, -1, attributes.x + x * scale, attributes.y + y * scale, 0);
    XFlush(program.display);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    XTestFakeButtonEvent(program.display, 1, True, 0);
    XTestFakeButtonEvent(program.display, 1, False, 0);
    XFlush(program.display);
}

// Waits until the check holds or the time is up.
bool WaitFor(const std::function<bool()>& check, int seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (check())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return check();
}

// A first start with an empty user folder: the log-in asks for a new player over the main
// screen, "  Ann  " typed and Enter makes user0.log, the setup wizard's Done (Enter) saves, and
// the log-in's OK (Enter) logs Ann in and remembers her; the screens are kept as artefacts.
TEST(ProgramWindow, AFreshUserTypesANameAndIsLoggedIn)
{
    if (!HasXvfb())
        GTEST_SKIP() << "Xvfb is not installed";
    ProgramOnDisplay program(std::map<std::string, std::string>{{"ZELBO_QUIT_AFTER_TICKS", "3600"}},
                             "[Settings]\nSkipMovie=1\n");
    ASSERT_NE(program.window, 0u) << program.Output();
    int event = 0, error = 0, major = 0, minor = 0;
    ASSERT_TRUE(XTestQueryExtension(program.display, &event, &error, &major, &minor));
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(program.display, program.window, &attributes));
    // The pointer rests on the dialog's empty middle, and the keys go to the window.
    XTestFakeMotionEvent(program.display, -1, attributes.x + attributes.width / 2, attributes.y + 40, 0);
    XSetInputFocus(program.display, program.window, RevertToParent, CurrentTime);
    XFlush(program.display);
    // The new-player dialog opens over the log-in dialog in the same tick.
    const int scale = attributes.width / 640;
    auto dialogUp = [&] { return IsLogInDialogUp(program, scale); };
    ASSERT_TRUE(WaitFor(dialogUp, 30)) << program.Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    unsigned long centre = 0, corner = 0;
    ASSERT_TRUE(KeepScreenshot(program, "fresh-user-new-player.png", &centre, &corner));

    const std::string folder = program.folder.DataFolder() + "/zelbocards/";
    TypeKeys(program.display, "  Ann  \r");
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(folder + "user0.log"); }, 20)) << program.Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    ASSERT_TRUE(KeepScreenshot(program, "fresh-user-wizard.png", &centre, &corner));
    TypeKeys(program.display, "\r");
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    ASSERT_TRUE(KeepScreenshot(program, "fresh-user-log-in.png", &centre, &corner));
    TypeKeys(program.display, "\r");
    const std::string settings = folder + "zelbocards.ini";
    EXPECT_TRUE(WaitFor([&] { return ReadFile(settings).find("LastLogin=Ann") != std::string::npos; }, 20))
        << ReadFile(settings) << program.Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(KeepScreenshot(program, "fresh-user-main-screen.png", &centre, &corner));

    // The player file names Ann, trimmed.
    const std::string player = ReadFile(folder + "user0.log");
    EXPECT_NE(player.find(std::string("Ann\0", 4)), std::string::npos);

    // A click on the main screen's Hearts button deals a game of Hearts; the window's title
    // names the game.
    ClickTable(program, attributes, 225, 236, scale);
    auto titleNamesHearts = [&] {
        char* name = nullptr;
        bool hearts = false;
        if (XFetchName(program.display, program.window, &name) && name) {
            hearts = std::strstr(name, "Hearts") != nullptr;
            XFree(name);
        }
        return hearts;
    };
    EXPECT_TRUE(WaitFor(titleNamesHearts, 30)) << program.Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    ASSERT_TRUE(KeepScreenshot(program, "fresh-user-hearts.png", &centre, &corner));

    // Ending is tested elsewhere; this run is stopped.
    ::kill(program.pid, SIGKILL);
    int exitCode = -1;
    program.End(10, &exitCode);
}

// After a first log-in, File > Log In lists the player (not a request for a new one): Enter logs
// her in again, which writes her file.
TEST(ProgramWindow, LogInFromTheMenuListsThePlayerLoggedIn)
{
    if (!HasXvfb())
        GTEST_SKIP() << "Xvfb is not installed";
    ProgramOnDisplay program(std::map<std::string, std::string>{{"ZELBO_QUIT_AFTER_TICKS", "3600"}},
                             "[Settings]\nSkipMovie=1\n", {{"user0.log", NewPlayerFileBytes("Ann")}});
    ASSERT_NE(program.window, 0u) << program.Output();
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(program.display, program.window, &attributes));
    XSetInputFocus(program.display, program.window, RevertToParent, CurrentTime);
    const int scale = attributes.width / 640;
    auto dialogUp = [&] { return IsLogInDialogUp(program, scale); };
    ASSERT_TRUE(WaitFor(dialogUp, 30)) << program.Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::string settings = program.folder.DataFolder() + "/zelbocards/zelbocards.ini";
    TypeKeys(program.display, "\r");
    ASSERT_TRUE(WaitFor([&] { return ReadFile(settings).find("LastLogin=Ann") != std::string::npos; }, 20))
        << program.Output();
    ASSERT_TRUE(WaitFor([&] { return !dialogUp(); }, 10));
    // File, then its first item, Log In...
    ClickTable(program, attributes, 42, 466, scale);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ClickTable(program, attributes, 40, 390, scale);
    ASSERT_TRUE(WaitFor(dialogUp, 10)) << program.Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    unsigned long centre = 0, corner = 0;
    ASSERT_TRUE(KeepScreenshot(program, "log-in-from-the-menu.png", &centre, &corner));
    const std::string folder = program.folder.DataFolder() + "/zelbocards/";
    const auto written = std::filesystem::last_write_time(folder + "user0.log");
    TypeKeys(program.display, "\r");
    EXPECT_TRUE(WaitFor([&] { return std::filesystem::last_write_time(folder + "user0.log") != written; }, 10))
        << "Ann was not listed and logged in again";
    EXPECT_TRUE(WaitFor([&] { return !dialogUp(); }, 10));
    EXPECT_FALSE(std::filesystem::exists(folder + "user1.log"));
    ::kill(program.pid, SIGKILL);
    int exitCode = -1;
    program.End(10, &exitCode);
}

// Alt+Enter on a 1920 x 1080 screen without a window manager: the window covers the screen and
// the table lies in its middle at twice its size, on black.
TEST(ProgramWindow, FullScreenShowsTheTableAtAWholeScaleCentredOnBlack)
{
    if (!HasXvfb())
        GTEST_SKIP() << "Xvfb is not installed";
    ProgramOnDisplay program(std::map<std::string, std::string>{{"ZELBO_QUIT_AFTER_TICKS", "3600"}},
                             "[Settings]\nSkipMovie=1\n");
    ASSERT_NE(program.window, 0u) << program.Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(program.display, program.window, &attributes));
    XTestFakeMotionEvent(program.display, -1, attributes.x + attributes.width / 2, attributes.y + 40, 0);
    XSetInputFocus(program.display, program.window, RevertToParent, CurrentTime);
    PressAltEnter(program.display);
    auto sized = [&](int width, int height) {
        return XGetWindowAttributes(program.display, program.window, &attributes) && attributes.width == width &&
               attributes.height == height;
    };
    ASSERT_TRUE(WaitFor([&] { return sized(1920, 1080); }, 10))
        << attributes.width << "x" << attributes.height << "\n" << program.Output();
    EXPECT_EQ(attributes.x, 0);
    EXPECT_EQ(attributes.y, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    unsigned long centre = 0, corner = 0;
    ASSERT_TRUE(KeepScreenshot(program, "full-screen-1920x1080.png", &centre, &corner, 1920, 1080));
    EXPECT_EQ(corner, 0u);
    // The picture's edges: black just outside the 1280 x 960 at (320, 60), the table just inside.
    XImage* image = XGetImage(program.display, program.window, 0, 0, 1920, 1080, AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    auto pixel = [&](int x, int y) { return XGetPixel(image, x, y) & 0xFFFFFF; };
    for (const auto& [x, y] : {std::pair{319, 540}, std::pair{1600, 540}, std::pair{960, 59}, std::pair{960, 1020}})
        EXPECT_EQ(pixel(x, y), 0u) << x << "," << y;
    for (const auto& [x, y] : {std::pair{321, 540}, std::pair{1598, 540}, std::pair{960, 61}, std::pair{960, 1018}})
        EXPECT_NE(pixel(x, y), 0u) << x << "," << y;
    XDestroyImage(image);
    // Alt+Enter again: the window of before.
    PressAltEnter(program.display);
    EXPECT_TRUE(WaitFor([&] { return sized(1280, 960); }, 10)) << attributes.width << "x" << attributes.height;
    ::kill(program.pid, SIGKILL);
    int exitCode = -1;
    program.End(10, &exitCode);
}

// A damaged player file puts the program's own box up at the log-in; a desktop log-out's
// SIGTERM ends the program at once, in order, box and all.
TEST(ProgramWindow, TerminatingTheProgramWhileItsBoxIsUpEndsItAtOnce)
{
    if (!HasXvfb())
        GTEST_SKIP() << "Xvfb is not installed";
    const std::string good = NewPlayerFileBytes("Ann");
    ASSERT_GT(good.size(), 900u);
    ProgramOnDisplay program(std::map<std::string, std::string>{{"ZELBO_QUIT_AFTER_TICKS", "3600"}},
                             "[Settings]\nSkipMovie=1\n", {{"user0.log", good}, {"user1.log", good.substr(0, 900)}});
    ASSERT_NE(program.window, 0u) << program.Output();
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(program.display, program.window, &attributes));
    // The box's cream panel covers the main screen's felt between its first two rows of buttons.
    const int scale = attributes.width / 640;
    auto boxUp = [&] {
        const unsigned long pixel = TablePixel(program, 250, 214, scale);
        return ((pixel >> 16) & 0xFF) > 200 && ((pixel >> 8) & 0xFF) > 190;
    };
    ASSERT_TRUE(WaitFor(boxUp, 30)) << program.Output();
    unsigned long centre = 0, corner = 0;
    ASSERT_TRUE(KeepScreenshot(program, "damaged-player-box.png", &centre, &corner));
    const auto start = std::chrono::steady_clock::now();
    ::kill(program.pid, SIGTERM);
    int exitCode = -1;
    ASSERT_TRUE(program.End(10, &exitCode)) << program.Output();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(exitCode, 0) << program.Output();
    EXPECT_LT(seconds, 1.0);
    EXPECT_EQ(ReadFile(program.folder.DataFolder() + "/zelbocards/user1.log"), good.substr(0, 900));
}

}  // namespace
