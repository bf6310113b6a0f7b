// The dialogs a player meets in each built game, with that game's own texts: its getting-started
// dialog, its settings dialog on both tabs and its statistics, written to review/ in the program
// folder; every text of each is checked to fit its box and the dialog's frame.
#include "support/TableHarness.h"
#include "support/TextFit.h"

#include "games/hearts/HeartsSettings.h"
#include "games/pitch/PitchSettings.h"
#include "games/spades/SpadesRecord.h"
#include "shell/GameSettings.h"
#include "shell/GettingStartedDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/ShellDialogs.h"
#include "shell/StatisticsDialog.h"

#include <string>

namespace {

class GameDialogsReview : public TableHarness {
protected:
    // The picture of the frontmost dialog, and its texts checked.
    void Review(vekPlane* dialog, const std::string& name)
    {
        ASSERT_NE(dialog, nullptr) << name;
        Ticks(2);
        Window()->UpdateAll();
        EXPECT_TRUE(WriteFrame(name));
        for (const std::string& finding : textfit::FindOverflowsWhileHovering(dialog, name))
            ADD_FAILURE() << finding;
    }
};

TEST_F(GameDialogsReview, EachBuiltGamesGettingStartedSettingsAndStatistics)
{
    StartShell();
    // Ann has her player file, as after the log-in.
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Save());
    const struct {
        i32 game;
        const char* name;
    } games[] = {{HEARTS_GAME_ID, "hearts"}, {PITCH_GAME_ID, "pitch"}, {SPADES_GAME_ID, "spades"}};
    for (const auto& [game, name] : games) {
        SCOPED_TRACE(name);
        m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[game] = 1;
        EnterRoom(game);
        Ticks(5);
        Review(gettingStartedDialog, std::string("getting-started-") + name);
        CloseGettingStartedDialog();
        Tick();

        ShowSettingsDialog(SettingsDialog::kGameTab);
        Review(settingsDialog, std::string("settings-") + name + "-options");
        ASSERT_NE(settingsDialog, nullptr);
        settingsDialog->GetPageTab(SettingsDialog::kPlayersTab)->Check();
        Review(settingsDialog, std::string("settings-") + name + "-players");
        CloseSettingsDialog();
        Tick();

        OpenStatisticsDialog();
        Review(statisticsDialog, std::string("statistics-") + name);
        CloseStatisticsDialog();
        Tick();
    }
}

}  // namespace
