/*
 * Checks how quit requests, the full-screen switch and message boxes depend on the shell that is
 * linked in and on the room it reports. A fake shell is handed over through SetShellLink, answers
 * from plain fields the test sets, and records the calls that reach it. The link, the message box
 * hook, the platform hooks and confirmQuit are global, so each test has to leave them as it found
 * them.
 */
#include "veklib/ShellLink.h"
#include "veklib/platform/IniFile.h"
#include "veklib/platform/OSHelpers.h"

#include "support/TempFolder.h"
#include "support/TestApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ShellLinkTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The fake shells are locals of the test bodies, so a link left in place would point at a
        // dead object in the next test.
        SetShellLink(nullptr);
        SetMessageBoxHook(nullptr);
        platformHooks = PlatformHooks();
    }
};

struct FakeShell : ShellLink {
    bool HasRoom() override { return hasRoom; }
    i32 GetRoomNumber() override { return roomNumber; }
    bool HasDialog() override { return hasDialog; }
    void Quit(bool withoutAsking) override { quits.push_back(withoutAsking); }
    int RunMessageBox(const char* text, const char*, u32) override
    {
        // The answer differs from the IDYES of the system box, so the result alone tells which of
        // the two was shown.
        roomBoxes.push_back(text);
        return IDNO;
    }
    bool hasRoom = true;
    i32 roomNumber = 1000;
    bool hasDialog = false;
    std::vector<bool> quits;
    std::vector<std::string> roomBoxes;
};

TEST_F(ShellLinkTest, RequestQuit)
{
    TempFolder folder;
    // The folder is declared before the application, so it outlives the settings file used in it.
    TestApplication app(new IniFile(folder.File("z.ini").c_str(), "Settings"));
    RequestQuit();  // no shell: nothing
    EXPECT_FALSE(IsDialogOpen());
    FakeShell shell;
    SetShellLink(&shell);

    shell.hasDialog = true;
    EXPECT_TRUE(IsDialogOpen());
    RequestQuit();
    EXPECT_TRUE(shell.quits.empty());
    shell.hasDialog = false;

    RequestQuit();  // asks, the remembered default being on
    shell.roomNumber = 1100;
    RequestQuit();  // the exit screen quits without asking
    shell.roomNumber = 1001;
    RequestQuit();
    EXPECT_EQ(shell.quits, (std::vector<bool>{false, true, true}));

    shell.quits.clear();
    shell.roomNumber = 5;
    // The request reads the setting again: a false written here turns up in confirmQuit and makes
    // Quit skip the question even in an ordinary room.
    app.GetIniFile()->WriteBool("confirmQuit", false);
    RequestQuit();
    EXPECT_FALSE(confirmQuit);
    QuitNow();
    EXPECT_EQ(shell.quits, (std::vector<bool>{true, true}));
    // TearDown does not restore this global, so it is done here.
    confirmQuit = true;
}

TEST_F(ShellLinkTest, CanToggleFullScreenOutsideTheMovieAndExitRooms)
{
    EXPECT_FALSE(CanToggleFullScreen());
    FakeShell shell;
    SetShellLink(&shell);
    // Room number 0 still allows the switch; a missing room is told by HasRoom alone, as the last
    // case shows with the otherwise allowed 1000.
    const struct {
        bool hasRoom;
        i32 room;
        bool can;
    } cases[] = {{true, 1000, true}, {true, 0, true}, {true, 1001, false}, {true, 1100, false},
                 {false, 1000, false}};
    for (const auto& c : cases) {
        shell.hasRoom = c.hasRoom;
        shell.roomNumber = c.room;
        EXPECT_EQ(CanToggleFullScreen(), c.can) << c.room;
    }
}

TEST_F(ShellLinkTest, MessageBoxesUseTheProgramsDialogOnceARoomExists)
{
    // Being static, the list can be used by the lambda below without a capture. It also outlives a
    // run of the test, hence the clear.
    static std::vector<std::string> systemBoxes;
    systemBoxes.clear();
    SetMessageBoxHook(DoMessageBox);  // as start-up installs it
    platformHooks.messageBox = [](const char* text, const char*, u32) {
        systemBoxes.push_back(text);
        return IDYES;
    };
    EXPECT_EQ(ShowMessageBox("first", "c", MB_YESNO), IDYES);
    FakeShell shell;
    // A linked shell is not enough: without a room the box still goes to the platform hook.
    shell.hasRoom = false;
    SetShellLink(&shell);
    EXPECT_EQ(DoMessageBox(nullptr, "second", "c", MB_YESNO), IDYES);
    shell.hasRoom = true;
    EXPECT_EQ(ShowMessageBox("third", "c", MB_YESNO), IDNO);
    EXPECT_EQ(systemBoxes, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(shell.roomBoxes, (std::vector<std::string>{"third"}));
}

}  // namespace
