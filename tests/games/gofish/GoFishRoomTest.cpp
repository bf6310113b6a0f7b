// The Go Fish room and its interface as the shell sees them: the interface's answers and the
// player's block, the room's answers about the game in progress, the new-game question, the turn
// marker's blinking, the settings page with its help pane, the statistics and the getting-started
// page (every bullet inside its lines).
#include "GoFishTableSupport.h"

#include "games/gofish/GoFishRoomInterface.h"
#include "shell/GettingStartedDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/StatisticsDialog.h"
#include "veklib/vekRadioButton.h"

#include <vector>

namespace {

using GoFishRoomTest = GoFishTableTest;

TEST_F(GoFishRoomTest, TheRoomInterfaceAnswersTheShell)
{
    MakeGoFishShell();
    RoomInterface* gofish = m_shell->GetRoomInterface(GOFISH_GAME_ID);
    ASSERT_NE(dynamic_cast<GoFishRoomInterface*>(gofish), nullptr);
    EXPECT_STREQ(gofish->GetTitle(), GetText(3114000));
    EXPECT_STREQ(gofish->GetKeyName(), "gfish");
    EXPECT_STREQ(gofish->GetPrfFiles()[0], "");
    EXPECT_EQ(gofish->GetMinPlayers(), 4);
    EXPECT_EQ(gofish->GetMaxPlayers(), 4);
    i32 limits[7] = {};
    ASSERT_TRUE(gofish->GetPlayerLimits(limits, -1));
    EXPECT_EQ(std::vector<i32>(limits + 1, limits + 7), (std::vector<i32>{4, 4, 1, 1, 3, 3}));
    EXPECT_EQ(gofish->GetSizeOfSettings(), 12);
    EXPECT_FALSE(gofish->ShowVariationDialog());

    // A new player's block: skill 1, no games.
    Player* player = m_shell->GetLoggedInPlayer();
    const u8* block = player->GetGameBlock(GOFISH_GAME_ID);
    ASSERT_NE(block, nullptr);
    GoFishGameSettings settings = GoFishGameSettings::Load(block);
    EXPECT_EQ(settings.skill, 1);
    EXPECT_EQ(settings.gamesPlayed, 0);
    EXPECT_EQ(settings.gamesWon, 0);
    EXPECT_FALSE(gofish->InitSettings(nullptr));

    // A restored game brings its skill, not its statistics.
    u8 saved[GOFISH_SETTINGS_SIZE];
    GoFishGameSettings{3, 40, 20}.Store(saved);
    ASSERT_TRUE(gofish->CopySettings(saved));
    settings = GoFishGameSettings::Load(block);
    EXPECT_EQ(settings.skill, 3);
    EXPECT_EQ(settings.gamesPlayed, 0);
    EXPECT_FALSE(gofish->CopySettings(nullptr));
    ASSERT_TRUE(gofish->ResetStatistics(saved));
    EXPECT_EQ(GoFishGameSettings::Load(saved).gamesPlayed, 0);
    EXPECT_EQ(GoFishGameSettings::Load(saved).gamesWon, 0);
    EXPECT_EQ(GoFishGameSettings::Load(saved).skill, 3);

    // No menu of its own; its games-menu entry starts it.
    const MenuItemRecord* entry = gofish->GetGamesMenuEntry();
    EXPECT_EQ(entry[0].id, 3114000);
    EXPECT_EQ(entry[0].textId, 3114000);
    EXPECT_EQ(entry[1].id, -1);
    EXPECT_EQ(gofish->GetMenuDefs()[0].menuId, -1);
    EXPECT_EQ(gofish->GetMenuItemDefs()[0].id, -1);
    EXPECT_TRUE(gofish->SelectStatistics(3114000));
    EXPECT_FALSE(gofish->SelectStatistics(3104000));
    EXPECT_FALSE(gofish->DoMenuCommand(3104000, 100012));
}

TEST_F(GoFishRoomTest, TheRoomAnswersTheShellAboutTheGameInProgress)
{
    MakeGoFishShell();
    EnterGoFish();
    EXPECT_EQ(goFishRoom->GetSaveGameSize(), static_cast<u32>(GOFISH_RECORD_SIZE));
    EXPECT_EQ(goFishRoom->GetPlaqueView(false), 0);
    EXPECT_FALSE(goFishRoom->GetMenuItemEnabled(3114000));
    EXPECT_EQ(goFishRoom->GetPicture(), GOFISH_VIEW_ROOM);
    // The turn marker does not blink before the deal is done or in the opening round.
    bool shownEarly = false;
    ASSERT_TRUE(TableHarness::RunUntil(
        [&] {
            for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat)
                shownEarly = shownEarly || D().GetPlayer(seat)->GetTurnMarker()->IsVisible();
            return !S().IsOpeningRound();
        },
        3000));
    EXPECT_FALSE(shownEarly);
    ASSERT_EQ(WaitForSouth(), Turn::Ask);
    EXPECT_EQ(goFishRoom->GetCharacterToMove(), m_shell->GetCharacter(0));
    EXPECT_TRUE(goFishRoom->CanDiscardGame());
    // South's marker: 30 ticks shown, 30 hidden.
    vekView* marker = D().GetPlayer(0)->GetTurnMarker();
    int shown = 0;
    for (int t = 0; t < 120; ++t) {
        shown += marker->IsVisible();
        TableHarness::Tick();
    }
    EXPECT_EQ(shown, 60);
    // A press on one of South's cards touches the game.
    PressFeature(D().GetPlayer(0)->GetCard(S().GetPlayerHandSize(0) - 1), false, 10, 10);
    EXPECT_FALSE(goFishRoom->CanDiscardGame());
    // A new game asks first; No keeps the game.
    const u32 game = S().GetGameNumber();
    recordedBoxes.clear();
    tableBoxAnswers = {IDNO};
    goFishRoom->NewGame(false);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(76));
    EXPECT_EQ(recordedBoxes[0].caption, GetText(3114000));
    EXPECT_EQ(S().GetGameNumber(), game);
    tableBoxAnswers = {IDYES};
    goFishRoom->NewGame(false);
    EXPECT_EQ(S().GetGameNumber(), game + 1);
    EXPECT_TRUE(goFishRoom->CanDiscardGame());
}

TEST_F(GoFishRoomTest, TheSettingsPageShowsAndAppliesTheSkillWithItsHelp)
{
    MakeGoFishShell();
    EnterGoFish();
    ASSERT_EQ(WaitForSouth(), Turn::Ask);
    u8* block = m_shell->GetGameSpecificSettings(GOFISH_GAME_ID);
    GoFishGameSettings{2, 5, 1}.Store(block);
    SettingsDialog dialog;
    goFishRoom->BuildSettingsPage(nullptr, nullptr, &dialog, SettingsDialog::kGameIdBase);
    vekRadioButtonGroup* group = dialog.GetRadioButtonGroup(0);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetCheckedIndex(), 1);
    for (i32 i = 0; i < 3; ++i) {
        vekRadioButton* button = dialog.GetRadioButton(50 + i, 0);
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->GetX(), 26);
        EXPECT_EQ(button->GetY(), 97 + 30 * i);
    }
    group->CheckIndex(2);
    goFishRoom->ApplySettingsPage(&dialog, 50);
    EXPECT_EQ(GoFishGameSettings::Load(block).skill, 3);
    // With no skill checked the stored one stays.
    group->UncheckAll();
    goFishRoom->ApplySettingsPage(&dialog, 50);
    EXPECT_EQ(GoFishGameSettings::Load(block).skill, 3);
    EXPECT_EQ(GoFishGameSettings::Load(block).gamesPlayed, 5);
    EXPECT_FALSE(goFishRoom->SettingsRequireNewGame(&dialog, 50));

    // The help of the skill under the mouse; off the three the pane is cleared.
    vekText* help = dialog.GetText(51);
    ASSERT_NE(help, nullptr);
    settingsDialog = &dialog;
    auto moveTo = [&](i32 x, i32 y) {
        vekEvent e;
        e.type = kEventMouseMove;
        e.x = x;
        e.y = y;
        help->HandleEvent(&e);
    };
    for (i32 i = 0; i < 3; ++i) {
        vekRadioButton* button = dialog.GetRadioButton(50 + i, 0);
        moveTo(button->GetRect().left + 3, button->GetRect().top + 3);
        EXPECT_STREQ(help->GetText(), GetText(3114003 + i));
    }
    moveTo(600, 20);
    EXPECT_STREQ(help->GetText(), "");
    settingsDialog = nullptr;
}

TEST_F(GoFishRoomTest, TheStatisticsAndTheGettingStartedPage)
{
    MakeGoFishShell();
    RoomInterface* gofish = m_shell->GetRoomInterface(GOFISH_GAME_ID);
    Player* player = m_shell->GetLoggedInPlayer();
    GoFishGameSettings{1, 7, 3}.Store(player->GetGameBlock(GOFISH_GAME_ID));
    StatisticsDialog statistics;
    ASSERT_TRUE(gofish->FillStatistics(&statistics, player));
    EXPECT_STREQ(statistics.GetText(1)->GetText(), GetText(95));
    EXPECT_STREQ(statistics.GetText(2)->GetText(), "7");
    EXPECT_STREQ(statistics.GetText(3)->GetText(), GetText(96));
    EXPECT_STREQ(statistics.GetText(4)->GetText(), "3");
    ASSERT_TRUE(gofish->ClearStatistics(&statistics));
    EXPECT_STREQ(statistics.GetText(2)->GetText(), "0");
    EXPECT_STREQ(statistics.GetText(4)->GetText(), "0");

    m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[GOFISH_GAME_ID] = 1;
    EnterGoFish();
    ASSERT_NE(gettingStartedDialog, nullptr);
    const i32 lines[3] = {5, 3, 3};
    for (i32 bullet = 0; bullet < 3; ++bullet) {
        vekText* text = gettingStartedDialog->GetText(bullet);
        ASSERT_NE(text, nullptr) << bullet;
        EXPECT_STREQ(text->GetText(), GetText(3114008 + bullet));
        EXPECT_LE(text->CountLines(), lines[bullet]) << text->GetText();
    }
    EXPECT_TRUE(Screenshot("gofish-getting-started"));
}

} // namespace
