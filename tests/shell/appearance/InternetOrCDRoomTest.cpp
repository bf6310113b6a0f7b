// The screen that asks where to play: its buttons, animation and box; Enter is the first button,
// the second opens the play address with the product's id through the safe opener, and leaving
// with the box unticked turns the screen off, also when the program ends there.
#include "AppearanceTestSupport.h"
#include "shell/InternetOrCDRoom.h"
#include "veklib/platform/Paths.h"
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekCycle.h"
#include "veklib/vekProp.h"

#include <chrono>
#include <thread>

#include <sys/stat.h>

namespace {

using namespace looks;

// Enters the screen with a prepared settings file, a product id and its own xdg-open first in
// PATH, then clicks or presses keys and looks at what follows. The xdg-open script starts no
// browser; it writes its arguments to a file that Opened waits for. Leaving is checked through the
// shell's room number and the setting, which is written when the room ends and not when the box is
// clicked.
constexpr i32 kInternetOrCD = 1003;

class InternetOrCDRoomTest : public LooksTest {
protected:
    // m_folder is ready before m_path because bases are built before members. The folder goes in
    // front of the old PATH, so this xdg-open is found first while the script can still find mv.
    InternetOrCDRoomTest()
        : LooksTest("SkipMovie=1\nPlayURL=https://play.example.org/cards\n"),
          m_path("PATH", (m_folder.File("bin") + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "")).c_str())
    {
        // The script fills a temporary file and then renames it, so the file the test waits for is
        // complete once it appears.
        const std::string tmp = m_folder.File("opened.tmp"), done = m_folder.File("opened");
        m_folder.Write("bin/xdg-open", "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" + tmp +
                                           "'\nmv '" + tmp + "' '" + done + "'\n");
        ::chmod(m_folder.File("bin/xdg-open").c_str(), 0755);
        SetProgramFolder(m_folder.File("program").c_str());
        m_folder.Write("program/tolmar.inf", "[Ident]\nProductID=4711\n");
        Enter(kInternetOrCD);
    }
    ~InternetOrCDRoomTest() override { SetProgramFolder(nullptr); }

    InternetOrCDRoom* Screen() { return dynamic_cast<InternetOrCDRoom*>(room); }
    // The opener runs as a process of its own, so look every 10 ms, 500 times at most, about five
    // seconds. An empty answer means the file never appeared.
    std::string Opened()
    {
        for (int i = 0; i < 500 && !m_folder.Exists("opened"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return m_folder.Exists("opened") ? m_folder.Read("opened") : "";
    }

    ScopedEnv m_path;
};

TEST_F(InternetOrCDRoomTest, TheScreenIsPicturesOnly)
{
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Screen()->HasMenuBar());
    EXPECT_EQ(shell->pMainPlane->GetBackgroundViewNumber(), 25400);
    vekButton* games = shell->pMainPlane->GetButton(InternetOrCDRoom::kGamesButton);
    vekButton* internet = shell->pMainPlane->GetButton(InternetOrCDRoom::kInternetButton);
    ASSERT_NE(games, nullptr);
    ASSERT_NE(internet, nullptr);
    EXPECT_EQ(games->GetView(), 25348);
    EXPECT_EQ(games->GetCel(), 0);
    EXPECT_EQ(internet->GetCel(), 2);
    // The cels place the buttons apart on the screen.
    EXPECT_GT(internet->GetLeft(), games->GetLeft() + games->GetWidth());
    auto* animation = dynamic_cast<vekProp*>(shell->pMainPlane->GetView(InternetOrCDRoom::kAnimation));
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->GetView(), 8047);
    EXPECT_GT(animation->GetTop(), 0);  // drawn 257 below its placement point
    const i32 cel = animation->GetCel();
    Tick(12);
    EXPECT_NE(animation->GetCel(), cel);
    ASSERT_NE(Screen()->GetCheckBox(), nullptr);
    // The settings hold no InternetOrCDRoom entry, and the box then starts ticked.
    EXPECT_TRUE(Screen()->GetCheckBox()->IsChecked());
    EXPECT_EQ(Screen()->GetCheckBox()->GetView(), 25347);
}

TEST_F(InternetOrCDRoomTest, EnterGoesToTheGamesAndTheTickedBoxWritesNothing)
{
    PressKey(13);
    // The key only asks for the new room; the tick makes the change.
    EXPECT_EQ(shell->GetNewRoomNum(), kMainScreen);
    Tick();
    EXPECT_EQ(shell->GetCurrentRoomNum(), kMainScreen);
    EXPECT_EQ(Setting("InternetOrCDRoom"), "");
    EXPECT_TRUE(m_shell->IsInternetOrCDRoomOn());
}

TEST_F(InternetOrCDRoomTest, LeavingWithTheBoxUntickedTurnsTheScreenOff)
{
    ClickOn(Screen()->GetCheckBox(), 10, 10);
    EXPECT_FALSE(Screen()->GetCheckBox()->IsChecked());
    // Nothing happens until the room ends.
    EXPECT_EQ(Setting("InternetOrCDRoom"), "");
    ClickOn(shell->pMainPlane->GetButton(InternetOrCDRoom::kGamesButton));
    Tick();
    EXPECT_EQ(shell->GetCurrentRoomNum(), kMainScreen);
    EXPECT_EQ(Setting("InternetOrCDRoom"), "0");
    EXPECT_FALSE(m_shell->IsInternetOrCDRoomOn());
}

TEST_F(InternetOrCDRoomTest, EndingTheProgramInTheRoomWritesItToo)
{
    Screen()->GetCheckBox()->Uncheck();
    // No button is pressed and no new room asked for: the room's end alone must store the box.
    DeleteShell();
    EXPECT_EQ(Setting("InternetOrCDRoom"), "0");
}

TEST_F(InternetOrCDRoomTest, TheSecondButtonOpensThePlayAddressAndTheRoomStays)
{
    Room* before = room;
    ClickOn(shell->pMainPlane->GetButton(InternetOrCDRoom::kInternetButton));
    // The first line is the argument count: the address and the id after # arrive as one argument.
    EXPECT_EQ(Opened(), "1\nhttps://play.example.org/cards#4711\n");
    Tick();
    EXPECT_EQ(room, before);
    EXPECT_EQ(shell->GetCurrentRoomNum(), kInternetOrCD);
    EXPECT_TRUE(Screen()->GetCheckBox()->IsChecked());
}

}  // namespace
