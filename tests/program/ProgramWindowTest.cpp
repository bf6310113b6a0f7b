// The real program on an X server (Xvfb): its window opens with the product's title, plays the
// intro movie or shows the main screen, and screenshots of them are kept in the build folder.
#include "PlayerFileBytes.h"
#include "ProgramDisplay.h"

#include <gtest/gtest.h>

#include <X11/extensions/XTest.h>

#include "support/XWindowClose.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include <signal.h>
#include <unistd.h>

namespace {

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

// The window found and focused, its place and scale, and the log-in box up (and settled).
bool AtTheLogIn(const ProgramOnDisplay& program, XWindowAttributes* attributes, int* scale)
{
    if (!program.window || !XGetWindowAttributes(program.display, program.window, attributes))
        return false;
    XSetInputFocus(program.display, program.window, RevertToParent, CurrentTime);
    *scale = attributes->width / 640 > 0 ? attributes->width / 640 : 1;
    if (!WaitFor([&] { return IsLogInDialogUp(program, *scale); }, 30))
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return true;
}

// After a first log-in, File > Log In lists the player (not a request for a new one): Enter logs
// her in again, which writes her file.
TEST(ProgramWindow, LogInFromTheMenuListsThePlayerLoggedIn)
{
    if (!HasXvfb())
        GTEST_SKIP() << "Xvfb is not installed";
    ProgramOnDisplay program(std::map<std::string, std::string>{{"ZELBO_QUIT_AFTER_TICKS", "3600"}},
                             "[Settings]\nSkipMovie=1\n", {{"user0.log", NewPlayerFileBytes("Ann")}});
    XWindowAttributes attributes;
    int scale = 1;
    ASSERT_TRUE(AtTheLogIn(program, &attributes, &scale)) << program.Output();
    auto dialogUp = [&] { return IsLogInDialogUp(program, scale); };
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

// The children of a process that are still there, running or defunct.
int ChildrenOf(int pid)
{
    int children = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string stat = ReadFile(entry.path().string() + "/stat");
        const size_t close = stat.rfind(')');
        int parent = 0;
        char state = 0;
        if (close != std::string::npos && std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &parent) == 2 &&
            parent == pid)
            ++children;
    }
    return children;
}

// Help... on a table's getting-started page with no browser to answer: the opener fails, and
// the player is told which page to open (the box's text goes to stderr when the run names its
// answer); what the opener said stays in the debug log, and no child is left behind.
TEST(ProgramWindow, HelpWithNoBrowserNamesThePageAndLeavesNoChild)
{
    if (!HasXvfb())
        GTEST_SKIP() << "Xvfb is not installed";
    const std::string opener = std::filesystem::temp_directory_path() / ("zelbo-no-browser-" + std::to_string(::getpid()));
    {
        std::ofstream script(opener);
        script << "#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\"\necho opener-noise >&2\nexit 3\n";
    }
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    ProgramOnDisplay program(std::map<std::string, std::string>{{"ZELBO_QUIT_AFTER_TICKS", "9000"},
                                                                {"ZELBO_OPENER", opener},
                                                                {"ZELBO_MESSAGEBOX_ANSWER", "1"}},
                             "[Settings]\nSkipMovie=1\nDebugStringToFile=1\nLastLogin=Ann\n",
                             {{"user0.log", NewPlayerFileBytes("Ann")}});
    XWindowAttributes attributes;
    int scale = 1;
    ASSERT_TRUE(AtTheLogIn(program, &attributes, &scale)) << program.Output();
    auto dialogUp = [&] { return IsLogInDialogUp(program, scale); };
    TypeKeys(program.display, "\r");
    ASSERT_TRUE(WaitFor([&] { return !dialogUp(); }, 20));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    // French Tarot's button, then Help... on its getting-started page.
    ClickTable(program, attributes, 344, 366, scale);
    // A loaded machine can take many seconds to lay the table: wait for the page's green help
    // panel beside its cream paper rather than for a fixed time.
    auto pageUp = [&] {
        const unsigned long panel = TablePixel(program, 120, 300, scale);
        const unsigned long paper = TablePixel(program, 400, 380, scale);
        const bool green = ((panel >> 8) & 0xFF) > ((panel >> 16) & 0xFF) + 20 && ((panel >> 8) & 0xFF) > (panel & 0xFF) + 20;
        const bool cream = ((paper >> 16) & 0xFF) > 200 && ((paper >> 8) & 0xFF) > 190;
        return green && cream;
    };
    ASSERT_TRUE(WaitFor(pageUp, 60)) << program.Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ClickTable(program, attributes, 247, 325, scale);
    const std::string page =
        (std::filesystem::canonical(program.folder.Program()).parent_path() / "help" / "3117000.html").string();
    const std::string told = "No program on this computer could show " + page + ".";
    EXPECT_TRUE(WaitFor([&] { return program.Output().find(told) != std::string::npos; }, 40)) << program.Output();
    EXPECT_EQ(ChildrenOf(program.pid), 0);
    unsigned long centre = 0, corner = 0;
    KeepScreenshot(program, "help-with-no-browser.png", &centre, &corner);
    ::kill(program.pid, SIGTERM);
    int exitCode = -1;
    ASSERT_TRUE(program.End(30, &exitCode));
    std::filesystem::remove(opener);
    const std::string output = program.Output();
    EXPECT_EQ(output.find("opener-noise"), std::string::npos) << output;
    EXPECT_EQ(output.find("no method available"), std::string::npos) << output;
    const std::string log = ReadFile(program.folder.DataFolder() + "/zelbocards/DEBUGLOG.TXT");
    EXPECT_NE(log.find("opener-noise"), std::string::npos) << log;
}

}  // namespace
