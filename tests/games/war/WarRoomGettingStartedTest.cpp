// War's getting-started page: its heading and the one bullet, which fits the two lines the room
// gives it; a picture of it is kept for review.
#include "WarRoomSupport.h"

#include "shell/GettingStartedDialog.h"
#include "shell/ShellDialogs.h"
#include "veklib/vekText.h"

namespace {

class WarRoomGettingStarted : public WarRoomTable {};

TEST_F(WarRoomGettingStarted, TheBulletFitsItsLines)
{
    StartShell();
    m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[WAR_GAME_ID] = 1;
    EnterRoom(WAR_GAME_ID);
    ASSERT_NE(gettingStartedDialog, nullptr);
    Ticks(2);
    EXPECT_TRUE(WriteFrame("war-getting-started"));
    i32 bullets = 0;
    for (i32 id = 0; id < 8; ++id) {
        vekText* bullet = gettingStartedDialog->GetText(id);
        if (!bullet || bullet->GetLineHeight() <= 0)
            continue;
        if (std::string(bullet->GetText()) == GetText(WAR_TEXT_GETTING_STARTED))
            ++bullets;
        EXPECT_LE(bullet->CountLines() * bullet->GetLineHeight(), bullet->GetHeight()) << bullet->GetText();
    }
    EXPECT_EQ(bullets, 1);
    CloseGettingStartedDialog();
    Tick();
}

} // namespace
