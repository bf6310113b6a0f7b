// Each trick game's getting-started bullets fit the lines their room gives them: a longer text
// would be cut off by the next bullet.
#include "shell/GettingStartedDialog.h"
#include "shell/ShellDialogs.h"
#include "support/TableHarness.h"
#include "veklib/vekText.h"

namespace {

class GettingStartedTextsTest : public TableHarness {};

TEST_F(GettingStartedTextsTest, EveryBulletFitsItsLines)
{
    for (i32 game : {7, 11, 15}) {  // Hearts, Pitch, Spades
        SCOPED_TRACE(game);
        StartShell();
        m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[game] = 1;
        EnterRoom(game);
        ASSERT_NE(gettingStartedDialog, nullptr);
        i32 bullets = 0;
        for (i32 id = 0; id < 8; ++id) {
            vekText* bullet = gettingStartedDialog->GetText(id);
            if (!bullet || bullet->GetLineHeight() <= 0)
                continue;
            ++bullets;
            EXPECT_LE(bullet->CountLines() * bullet->GetLineHeight(), bullet->GetHeight()) << bullet->GetText();
        }
        EXPECT_GE(bullets, 2);
        CloseGettingStartedDialog();
        Tick();
        DeleteShell();
    }
}

}  // namespace
