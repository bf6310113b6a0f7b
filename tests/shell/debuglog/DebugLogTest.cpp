// The log setting is read once per run, so each run is a forked child of a process that never
// writes debug output itself (this program holds nothing else).
#include "base/DebugOutput.h"
#include "veklib/platform/IniFile.h"

#include "support/TempFolder.h"
#include "support/TestApplication.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// One run of the program's debug output: a line before the settings exist, then two lines.
// Answers the child's exit status.
int RunOutput(const std::string& userData, bool logOn, bool crash)
{
    pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("XDG_DATA_HOME", userData.c_str(), 1);
        WriteDebugString("before the settings exist\n");
        std::string ini = userData + "/z.ini";
        IniFile(ini.c_str(), "Settings").WriteBool("DebugStringToFile", logOn);
        {
            TestApplication app(new IniFile(ini.c_str(), "Settings"));
            DebugPrintf("line %d\n", 1);
            app.GetIniFile()->WriteBool("DebugStringToFile", !logOn);  // read once: no effect
            DebugPrintf("line %d\n", 2);
            if (crash)
                ::_exit(3);  // no clean-up of any kind
        }
        std::exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DebugLog, IsANewFileEachRunWithEveryLine)
{
    TempFolder folder;
    folder.Write("zelbocards/DEBUGLOG.TXT", "an old run\n");
    ASSERT_EQ(RunOutput(folder.Path(), true, false), 0);
    EXPECT_EQ(folder.Read("zelbocards/DEBUGLOG.TXT"), "line 1\nline 2\n");
}

TEST(DebugLog, KeepsEveryLineWhenTheProgramEndsAbruptly)
{
    TempFolder folder;
    ASSERT_EQ(RunOutput(folder.Path(), true, true), 3);
    EXPECT_EQ(folder.Read("zelbocards/DEBUGLOG.TXT"), "line 1\nline 2\n");
}

TEST(DebugLog, IsNotWrittenWhenTheSettingIsOff)
{
    TempFolder folder;
    ASSERT_EQ(RunOutput(folder.Path(), false, false), 0);
    EXPECT_FALSE(folder.Exists("zelbocards/DEBUGLOG.TXT"));
}

}  // namespace
