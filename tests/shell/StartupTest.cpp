// Start-up's own pieces: the single-instance guard, the memory budget and the test hook.
#include "shell/HelpTopic.h"
#include "shell/Startup.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Paths.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr u64 kMiB = 1024u * 1024u;

TEST(SingleInstanceLock, ASecondHolderIsRefusedUntilTheFirstLetsGo)
{
    TempFolder folder;
    // Points the lock folder at a temporary one, so the test leaves the user's real runtime folder
    // alone.
    ScopedEnv runtime("XDG_RUNTIME_DIR", folder.Path().c_str());
    ScopedEnv display("DISPLAY", ":3");
    SingleInstanceLock first, second;
    EXPECT_TRUE(first.Acquire("Zelbo Card Games 5.prf"));
    EXPECT_TRUE(first.IsHeld());
    EXPECT_TRUE(folder.Exists("Zelbo Card Games 5.prf.:3.lock"));
    // Both objects live in one process, and the second must be refused even so. A lock owned by
    // the process, such as a POSIX record lock, would let it in.
    EXPECT_FALSE(second.Acquire("Zelbo Card Games 5.prf"));
    EXPECT_FALSE(second.IsHeld());
    // Another product pack is another program.
    SingleInstanceLock other;
    EXPECT_TRUE(other.Acquire("other.prf"));
    // So is one on another display.
    {
        // The display is restored to :3 when this block ends. The last Acquire below depends on
        // that, since the display is part of the lock's name.
        ScopedEnv elsewhere("DISPLAY", ":4");
        SingleInstanceLock onAnotherDisplay;
        EXPECT_TRUE(onAnotherDisplay.Acquire("Zelbo Card Games 5.prf"));
        EXPECT_TRUE(onAnotherDisplay.IsHeld());
    }
    // Releasing is enough for the same second object, refused before, to succeed on another try.
    first.Release();
    EXPECT_TRUE(second.Acquire("Zelbo Card Games 5.prf"));
}

TEST(SingleInstanceLock, FallsBackToTmpAndNeverFollowsALink)
{
    char path[kStartupPathSize];
    {
        // /tmp is every user's: the user's number and the display keep the lock one user's.
        ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
        const std::string user = std::to_string(::geteuid());
        // The screen number after the display is dropped, so :0 and :0.0 share one lock. A slash
        // becomes an underscore, an empty DISPLAY counts as none, and the six characters before
        // etc in the last row all turn into underscores, which keeps the file directly inside
        // /tmp.
        const struct {
            const char* x;
            const char* wayland;
            std::string path;
        } cases[] = {
            {":0", nullptr, "/tmp/p.prf." + user + ".:0.lock"},
            {":0.0", nullptr, "/tmp/p.prf." + user + ".:0.lock"},
            {"host/unix:12.1", nullptr, "/tmp/p.prf." + user + ".host_unix:12.lock"},
            {nullptr, "wayland-1", "/tmp/p.prf." + user + ".wayland-1.lock"},
            {"", nullptr, "/tmp/p.prf." + user + ".nodisplay.lock"},
            {"../../etc/x", nullptr, "/tmp/p.prf." + user + ".______etc_x.lock"},
        };
        for (const auto& c : cases) {
            ScopedEnv x("DISPLAY", c.x);
            ScopedEnv wayland("WAYLAND_DISPLAY", c.wayland);
            SingleInstanceLock::LockPath("p.prf", path, sizeof path);
            EXPECT_EQ(path, c.path) << (c.x ? c.x : "(none)");
        }
    }
    TempFolder folder;
    ScopedEnv runtime("XDG_RUNTIME_DIR", folder.Path().c_str());
    ScopedEnv display("DISPLAY", ":0");
    folder.Write("target", "keep");
    // The link carries exactly the name the lock for this product and display would use.
    ASSERT_EQ(::symlink(folder.File("target").c_str(), folder.File("planted.prf.:0.lock").c_str()), 0);
    SingleInstanceLock lock;
    // The planted link is not opened; the program runs unguarded rather than touch its target.
    EXPECT_TRUE(lock.Acquire("planted.prf"));
    // Acquire answers whether the program may run, IsHeld whether a lock is really held. Here the
    // two differ.
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_EQ(folder.Read("target"), "keep");
}

TEST(StartupMemory, BudgetIsTotalLessFourMiBWithAnEightMiBFloor)
{
    struct Row {
        u64 total;
        i64 budget;
        bool low;
    };
    // The budget is the total less 4 MiB but at least 8 MiB: 64 gives 60, and 0 gives 8 rather
    // than wrapping below zero. Memory counts as low under 15 MiB, which the rows one byte below
    // and exactly at that size pin down.
    const Row rows[] = {
        {12 * kMiB, 8 * static_cast<i64>(kMiB), true},
        {64 * kMiB, 60 * static_cast<i64>(kMiB), false},
        {15 * kMiB - 1, 11 * static_cast<i64>(kMiB) - 1, true},
        {15 * kMiB, 11 * static_cast<i64>(kMiB), false},
        {0, 8 * static_cast<i64>(kMiB), true},
        // Memories past the old 32-bit count keep their full budget.
        {64ull * 1024 * kMiB, static_cast<i64>(64ull * 1024 * kMiB - 4 * kMiB), false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ResourceBudgetFor(row.total), row.budget) << row.total;
        EXPECT_EQ(IsLowMemoryFor(row.total), row.low) << row.total;
    }
}

TEST(StartupHook, QuitAfterTicksTakesOnlyAWholePositiveNumber)
{
    // Zero means the hook is off. Trailing letters, negative numbers and values too large for an
    // i32 all end there, while a leading blank is accepted.
    const std::pair<const char*, i32> rows[] = {
        {nullptr, 0}, {"", 0}, {"60", 60}, {"1", 1}, {"0", 0}, {"-5", 0}, {"12x", 0}, {" 7", 7},
        {"99999999999", 0},
    };
    for (const auto& [value, ticks] : rows) {
        ScopedEnv env("ZELBO_QUIT_AFTER_TICKS", value);
        EXPECT_EQ(QuitAfterTicksFromEnvironment(), ticks) << (value ? value : "(unset)");
    }
}

}  // namespace

namespace {

TEST(HelpTopic, OpensTheTopicsPageOrTheHelpFileLeavingFullScreenFirst)
{
    TempFolder folder;
    folder.Write("help/index.html", "<html></html>");
    folder.Write("help/1.html", "<html></html>");
    SetProgramFolder(folder.Path().c_str());
    std::snprintf(helpFilePath, sizeof helpFilePath, "%s/help/index.html", folder.Path().c_str());
    // The hooks are plain function pointers, so their lambdas cannot capture a local. A static
    // list can be reached without capturing, and is cleared in case the test runs more than once.
    static std::vector<std::string> calls;
    calls.clear();
    platformHooks.leaveFullScreen = [] { calls.push_back("leave full screen"); };
    platformHooks.startOpener = [](const char* argument) {
        calls.push_back(argument);
        return true;
    };
    // Topic 1 has a page of its own, topic 1000 has none and falls back to the help file.
    ShowHelpTopic(1);
    ShowHelpTopic(1000);
    // Hooks, program folder and help path are global state, so they are put back before the
    // results are compared.
    platformHooks = PlatformHooks();
    SetProgramFolder(nullptr);
    helpFilePath[0] = 0;
    // The opener receives the resolved path, which differs from the folder's name when the
    // temporary folder is reached through a link.
    const std::string real = std::filesystem::canonical(folder.Path()).string();
    EXPECT_EQ(calls, (std::vector<std::string>{"leave full screen", real + "/help/1.html", "leave full screen",
                                               real + "/help/index.html"}));
}

}  // namespace
