// The desktop's opener as the program starts it: never through a shell, never waited for, its
// output kept off stderr, its end looked at on the loop and a failure told to the handler.
#include "base/DebugOutput.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Paths.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>

namespace {

std::vector<std::string> failures;
std::string logPath;

// Checks the openers as the loop does until none is left (a stand-in ends at once; the bound
// only keeps a broken run from hanging).
void CheckUntilNoneRuns()
{
    for (int i = 0; i < 1000 && GetRunningOpenerCount() > 0; ++i) {
        CheckOpeners();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Whether this process has any child left, running or defunct.
bool HasChildren()
{
    errno = 0;
    return !(::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD);
}

TEST(Opener, AFailingOpenerIsReapedLoggedAndToldAndASucceedingOneIsNot)
{
    TempFolder folder;
    folder.Write("program/help/3103000.html", "<html></html>");
    logPath = folder.File("DEBUGLOG.TXT");
    SetDebugFileHook([](std::string* path) {
        *path = logPath;
        return true;
    });
    SetProgramFolder(folder.File("program").c_str());
    SetOpenerFailureHandler([](const char* argument) { failures.push_back(argument); });
    const std::string page = std::filesystem::canonical(folder.File("program/help/3103000.html")).string();

    const struct {
        const char* name;
        const char* script;
        bool fails;
    } cases[] = {
        // As xdg-open with no browser: a screenful of complaints, then a failure.
        {"no browser", "echo \"no method for $1\"; echo 'opener trouble' >&2; exit 3", true},
        {"killed", "kill -9 $$", true},
        {"browser opened", "echo \"opened $1\"; exit 0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        failures.clear();
        const std::string opener = folder.File(std::string("opener-") + c.name);
        folder.Write("opener-" + std::string(c.name),
                     std::string("#!/bin/sh\necho \"$#:$1\" > '") + folder.File("arguments") + "'\n" + c.script + "\n");
        ::chmod(opener.c_str(), 0700);
        ScopedEnv env("ZELBO_OPENER", opener.c_str());

        testing::internal::CaptureStderr();
        EXPECT_TRUE(OpenDocument("help/3103000.html"));
        CheckUntilNoneRuns();
        const std::string stderrText = testing::internal::GetCapturedStderr();

        EXPECT_EQ(GetRunningOpenerCount(), 0);
        EXPECT_FALSE(HasChildren());
        EXPECT_EQ(stderrText, "");
        // One argument, the page's full path, as the program gave it.
        EXPECT_EQ(folder.Read("arguments"), "1:" + page + "\n");
        EXPECT_EQ(failures, c.fails ? std::vector<std::string>{page} : std::vector<std::string>{});
    }
    const std::string log = folder.Read("DEBUGLOG.TXT");
    EXPECT_NE(log.find("no method for " + page), std::string::npos) << log;
    EXPECT_NE(log.find("opener trouble"), std::string::npos) << log;
    EXPECT_NE(log.find("opened " + page), std::string::npos) << log;
    SetOpenerFailureHandler(nullptr);
    SetProgramFolder(nullptr);
}

TEST(Opener, OneThatCannotStartIsRefusedAtOnce)
{
    TempFolder folder;
    folder.Write("help/index.html", "<html></html>");
    SetProgramFolder(folder.Path().c_str());
    ScopedEnv env("ZELBO_OPENER", folder.File("no-such-opener").c_str());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(OpenDocument("help/index.html"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(GetRunningOpenerCount(), 0);
    EXPECT_FALSE(HasChildren());
    SetProgramFolder(nullptr);
}

}  // namespace
