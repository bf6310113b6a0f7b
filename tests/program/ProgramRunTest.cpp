// The real program, headless: it starts, runs its cycle, quits in order, refuses a second
// instance and ends when its texts are missing.
#include "ProgramHarness.h"
#include "shell/Startup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const std::map<std::string, std::string> kHeadless = {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};

std::map<std::string, std::string> With(std::map<std::string, std::string> env, const std::string& key,
                                        const std::string& value)
{
    env[key] = value;
    return env;
}

std::string LockFile(const ProgramFolder& folder)
{
    // The program's display is the test's own.
    return folder.RuntimeFolder() + "/Zelbo Card Games 5.prf." + SingleInstanceLock::DisplayName() + ".lock";
}

// Whether some process holds the single-instance lock right now.
bool LockIsHeld(const ProgramFolder& folder)
{
    int fd = ::open(LockFile(folder).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

TEST(ProgramRun, RunsHeadlessAndQuitsInOrderAfterTheGivenTicks)
{
    ProgramFolder folder;
    ASSERT_TRUE(folder.IsReady());
    const auto start = std::chrono::steady_clock::now();
    ProgramRun run = folder.Run(With(kHeadless, "ZELBO_QUIT_AFTER_TICKS", "60"));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Sixty ticks of 1/60 second really ran, and the room was left in order at the end.
    EXPECT_GE(seconds, 0.95);
    EXPECT_NE(run.output.find("Max Memory used = "), std::string::npos) << run.output;
    EXPECT_FALSE(LockIsHeld(folder));
}

TEST(ProgramRun, WithoutItsTextsShowsTheMessageAndEnds)
{
    ProgramFolder folder(false);
    ASSERT_TRUE(folder.IsReady());
    ProgramRun run = folder.Run(With(kHeadless, "ZELBO_QUIT_AFTER_TICKS", "600"), 30);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("[Error] String file (strings.txt) not found. Unable to run."), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Max Memory used"), std::string::npos);
}

TEST(ProgramRun, ASecondInstanceEndsAtOnceAndLeavesTheFirstRunning)
{
    ProgramFolder folder;
    ASSERT_TRUE(folder.IsReady());
    const std::string firstOutput = folder.Path() + "/first.txt";
    int first = folder.Start(With(kHeadless, "ZELBO_QUIT_AFTER_TICKS", "300"), firstOutput);
    ASSERT_GT(first, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!LockIsHeld(folder) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(LockIsHeld(folder)) << ReadFile(firstOutput);

    ProgramRun second = folder.Run(With(kHeadless, "ZELBO_QUIT_AFTER_TICKS", "60"), 30);
    EXPECT_FALSE(second.timedOut);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.output.find("Max Memory used"), std::string::npos) << second.output;
    // The player is told why no window came (headless, the box's text goes to stderr).
    EXPECT_NE(second.output.find("Zelbo Card Games is already running on this screen."), std::string::npos)
        << second.output;
    EXPECT_TRUE(LockIsHeld(folder)) << "the first instance must be untouched";
    // On another display the same user may play another copy.
    // (A named display wakes the desktop bus's library, whose own leak is no concern here.)
    auto otherDisplay = With(With(kHeadless, "DISPLAY", ":92"), "ASAN_OPTIONS", "detect_leaks=0");
    if (SingleInstanceLock::DisplayName() == ":92")
        otherDisplay["DISPLAY"] = ":93";
    ProgramRun elsewhere = folder.Run(With(otherDisplay, "ZELBO_QUIT_AFTER_TICKS", "30"), 30);
    EXPECT_NE(elsewhere.output.find("Max Memory used = "), std::string::npos) << elsewhere.output;

    int firstExit = -1;
    ASSERT_TRUE(ProgramFolder::Wait(first, 60, &firstExit));
    EXPECT_EQ(firstExit, 0) << ReadFile(firstOutput);
    EXPECT_NE(ReadFile(firstOutput).find("Max Memory used = "), std::string::npos);
}

}  // namespace
