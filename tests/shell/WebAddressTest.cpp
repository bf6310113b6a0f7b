/*
 * Checks that a web address is handed to the desktop's opener with the product's number added, and
 * that anything else is refused. One test starts a real process: the fixture puts a script first
 * on PATH, and Opened() waits for the file it leaves. The other replaces the start hook and
 * collects the arguments in a list.
 */
#include "shell/WebAddress.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Paths.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace {

// A fake xdg-open first on PATH writes its argument count and arguments to a file.
class WebAddressTest : public ::testing::Test {
protected:
    WebAddressTest()
        : path("PATH", (folder.File("bin") + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "")).c_str())
    {
        // The script writes to a temporary name and then renames it, so the waiting test cannot
        // read a half-written file.
        const std::string tmp = folder.File("opened.tmp");
        const std::string done = folder.File("opened");
        folder.Write("bin/xdg-open", "#!/bin/sh\n"
                                     "{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" + tmp + "'\n"
                                     "mv '" + tmp + "' '" + done + "'\n");
        ::chmod(folder.File("bin/xdg-open").c_str(), 0755);
        SetProgramFolder(folder.File("program").c_str());
        folder.Write("program/readme.txt", "inside the program folder");
    }
    ~WebAddressTest() override { SetProgramFolder(nullptr); }

    // What the fake opener was started with: the count and each argument, one a line.
    std::string Opened()
    {
        // Waits at most 500 * 10 ms, about five seconds. The file is removed after reading, so the
        // next case waits for its own.
        for (int i = 0; i < 500 && !folder.Exists("opened"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string text = folder.Read("opened");
        std::remove(folder.File("opened").c_str());
        return text;
    }

    // Must stay declared before path, whose initializer already uses the folder.
    TempFolder folder;
    ScopedEnv path;
};

TEST_F(WebAddressTest, TheAddressGoesOutWithTheProductIdentification)
{
    // SubProductID wins over ProductID, an empty value counts as missing, and 2000 stands in when
    // neither is found.
    const struct {
        const char* info;  // null: no install-info file
        const char* suffix;
    } cases[] = {
        {"[Ident]\nSubProductID=7\nProductID=9\n", "#7"},
        {"[Ident]\nProductID=9\n", "#9"},
        {"[Ident]\nSubProductID=\nProductID=9\n", "#9"},
        {"[Other]\nSubProductID=7\n", "#2000"},
        {nullptr, "#2000"},
    };
    // The blank, semicolon and $() would be split or run by a shell. An argument count of 1 shows
    // that the address went through whole.
    const char* address = "https://zelbo.example.com/play?room=cards&x=a b;$(id)";
    for (const auto& c : cases) {
        std::remove(folder.File("program/tolmar.inf").c_str());
        if (c.info)
            folder.Write("program/tolmar.inf", c.info);
        ASSERT_TRUE(OpenUrlWithProductId(address)) << c.suffix;
        EXPECT_EQ(Opened(), "1\n" + std::string(address) + c.suffix + "\n");
    }
}

std::vector<std::string> started;

TEST_F(WebAddressTest, OnlyWebAddressesAreOpened)
{
    folder.Write("program/tolmar.inf", "[Ident]\nProductID=9\n");
    platformHooks.startOpener = [](const char* argument) {
        started.push_back(argument);
        return true;
    };
    for (const char* address : {"", "file:///etc/passwd", "readme.txt", "ftp://example.com/", "javascript:alert(1)",
                                "--help", "/bin/sh", " https://example.com"}) {
        // Captures what a refusal may print, keeping it out of the test's output.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(OpenUrlWithProductId(address)) << address;
        testing::internal::GetCapturedStderr();
    }
    EXPECT_FALSE(OpenUrlWithProductId(nullptr));
    EXPECT_TRUE(started.empty());
    // The scheme is compared without regard to case, and the address itself is passed on
    // unchanged.
    EXPECT_TRUE(OpenUrlWithProductId("HTTP://example.com/"));
    EXPECT_EQ(started, std::vector<std::string>{"HTTP://example.com/#9"});
    platformHooks = PlatformHooks();
}

}  // namespace
