// The real program on an X server (Xvfb): its window opens with the product's title, plays the
// intro movie or shows the main screen, and screenshots of them are kept in the build folder.
// gtest before the X headers, whose macros would clash with its names.
#include <gtest/gtest.h>

#include "ProgramDisplay.h"

#include <X11/extensions/XTest.h>

#include "support/XWindowClose.h"

#include <filesystem>

namespace {

// The window's picture now, kept as an artefact; answers the pixels at the centre and a corner.
bool KeepScreenshot(const ProgramOnDisplay& program, const std::string& name, unsigned long* centre,
                    unsigned long* corner)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(program.display, program.window, &attributes))
        return false;
    // The table at the largest whole scale that fits a 1920 x 1080 desktop.
    EXPECT_EQ(attributes.width, 1280);
    EXPECT_EQ(attributes.height, 960);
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

TEST(ProgramWindow, WithTheMovieSkippedShowsTheMainScreen)
{
    if (!HasXvfb())
        GTEST_SKIP() << "Xvfb is not installed";
    // The user's settings ask to skip the movie from the first start.
    ProgramOnDisplay program(std::map<std::string, std::string>{{"ZELBO_QUIT_AFTER_TICKS", "240"}},
                             "[Settings]\nSkipMovie=1\n");
    ASSERT_NE(program.window, 0u) << program.Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    unsigned long centre = 0, corner = 0;
    ASSERT_TRUE(KeepScreenshot(program, "main-screen.png", &centre, &corner));
    // The wooden rail in the corner, a picture in the middle: no black and no bare felt.
    EXPECT_NE(corner, 0u);
    EXPECT_NE(centre, 0u);
    int exitCode = -1;
    ASSERT_TRUE(program.End(60, &exitCode)) << program.Output();
    EXPECT_EQ(exitCode, 0) << program.Output();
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
    // The log-in dialog's cream title band covers the main screen's dark felt at (75, 45); the
    // new-player dialog opens over it in the same tick.
    const int scale = attributes.width / 640;
    auto dialogUp = [&] {
        const unsigned long pixel = TablePixel(program, 75, 45, scale);
        return ((pixel >> 16) & 0xFF) > 170 && ((pixel >> 8) & 0xFF) > 150;
    };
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
    XTestFakeMotionEvent(program.display, -1, attributes.x + 225 * scale, attributes.y + 236 * scale, 0);
    XFlush(program.display);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    XTestFakeButtonEvent(program.display, 1, True, 0);
    XTestFakeButtonEvent(program.display, 1, False, 0);
    XFlush(program.display);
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
