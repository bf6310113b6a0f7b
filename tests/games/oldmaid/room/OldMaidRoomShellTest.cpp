// What the Old Maid room and its interface answer the shell: the title, seats, settings block and
// statistics; the seats' places and the table's layout; leaving or restarting a game, changed
// players; the settings page and its help; the getting-started lines.
#include "OldMaidRoomTestSupport.h"

#include "games/oldmaid/OldMaidRoomInterface.h"
#include "shell/Character.h"
#include "shell/GettingStartedDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/ShellDialogs.h"
#include "shell/StatisticsDialog.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekEvent.h"

namespace {

class OldMaidRoomShellTest : public OldMaidRoomTest {};

TEST_F(OldMaidRoomShellTest, TheRoomInterfaceAnswersTheShell)
{
    MakeOldMaidShell();
    RoomInterface* oldMaid = m_shell->GetRoomInterface(OLDMAID_GAME_ID);
    ASSERT_NE(dynamic_cast<OldMaidRoomInterface*>(oldMaid), nullptr);
    EXPECT_STREQ(oldMaid->GetTitle(), GetText(OLDMAID_TEXT_TITLE));
    EXPECT_STREQ(oldMaid->GetKeyName(), "oldmd");
    EXPECT_STREQ(oldMaid->GetPrfFiles()[0], "");
    i32 limits[7] = {};
    ASSERT_TRUE(oldMaid->GetPlayerLimits(limits, -1));
    EXPECT_EQ(std::vector<i32>(limits + 1, limits + 7), (std::vector<i32>{4, 4, 1, 1, 3, 3}));
    EXPECT_EQ(oldMaid->GetSizeOfSettings(), OLDMAID_SETTINGS_SIZE);
    EXPECT_FALSE(oldMaid->ShowVariationDialog());
    EXPECT_EQ(oldMaid->GetGamesMenuEntry()[0].id, OLDMAID_TEXT_TITLE);

    // A new player's block reads 1, 0, 0; resetting the statistics keeps the hints.
    EXPECT_EQ(Settings().showHints, 1u);
    EXPECT_EQ(Settings().gamesPlayed, 0);
    EXPECT_EQ(Settings().timesTroll, 0);
    OldMaidGameSettings s = Settings();
    s.showHints = 0;
    s.gamesPlayed = 5;
    s.timesTroll = 2;
    s.Store(Block());
    ASSERT_TRUE(oldMaid->ResetStatistics(Block()));
    EXPECT_EQ(Settings().showHints, 0u);
    EXPECT_EQ(Settings().gamesPlayed, 0);
    EXPECT_EQ(Settings().timesTroll, 0);

    // A saved game's block brings only the hints switch.
    u8 saved[OLDMAID_SETTINGS_SIZE];
    OldMaidGameSettings{1, 40, 9}.Store(saved);
    ASSERT_TRUE(oldMaid->CopySettings(saved));
    EXPECT_EQ(Settings().showHints, 1u);
    EXPECT_EQ(Settings().gamesPlayed, 0);

    // The statistics: two rows.
    OldMaidGameSettings{1, 7, 3}.Store(Block());
    StatisticsDialog statistics;
    ASSERT_TRUE(oldMaid->FillStatistics(&statistics, m_shell->GetLoggedInPlayer()));
    EXPECT_STREQ(statistics.GetText(1)->GetText(), GetText(OLDMAID_TEXT_GAMES_PLAYED));
    EXPECT_STREQ(statistics.GetText(2)->GetText(), "7");
    EXPECT_STREQ(statistics.GetText(3)->GetText(), GetText(OLDMAID_TEXT_TIMES_TROLL));
    EXPECT_STREQ(statistics.GetText(4)->GetText(), "3");
    EXPECT_EQ(statistics.GetText(5), nullptr);
}

TEST_F(OldMaidRoomShellTest, TheTableLaysOutTheHandsAndTheSeats)
{
    MakeOldMaidShell();
    EnterOldMaid();
    // South's hand: 13 cards from x 155, 3 cards from x 245, 25 apart; the side hands 15 apart.
    i32 x = 0, y = 0;
    GetOldMaidCardPlace(0, 0, 13, false, &x, &y);
    EXPECT_EQ(x, 155);
    EXPECT_EQ(y, 295);
    GetOldMaidCardPlace(0, 0, 3, false, &x, &y);
    EXPECT_EQ(x, 245);
    GetOldMaidCardPlace(0, 2, 3, false, &x, &y);
    EXPECT_EQ(x, 295);
    GetOldMaidCardPlace(1, 1, 13, false, &x, &y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(85, 135));
    GetOldMaidCardPlace(3, 1, 13, true, &x, &y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(500, 140));
    GetOldMaidCardPlace(2, 3, 5, false, &x, &y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(290, 15));
    // The shell's seat places are the characters'.
    EXPECT_EQ(oldMaidRoom->GetSeatX(2), 155);
    EXPECT_EQ(oldMaidRoom->GetSeatY(2), 10);
    EXPECT_EQ(oldMaidRoom->GetSeatX(4), 0);
    EXPECT_EQ(oldMaidRoom->GetPlaqueView(false), OLDMAID_VIEW_PLAQUE);
    EXPECT_EQ(oldMaidRoom->GetPlaqueView(true), OLDMAID_VIEW_PLAQUE_HIGHLIGHTED);

    // After the deal the computer players' hands are face down, South's face up.
    ASSERT_EQ(WaitForHuman(), Wait::Pairs);
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat)
        for (int i = 0; i < S().GetCardCount(seat); ++i) {
            EXPECT_TRUE(Card(seat, i)->IsVisible());
            EXPECT_EQ(Card(seat, i)->GetCard() == HIDDEN_CARD, seat != 0) << seat << " " << i;
        }
    EXPECT_EQ(oldMaidRoom->GetCharacterToMove(), m_shell->GetCharacter(0));
}

TEST_F(OldMaidRoomShellTest, ANewGameAsksOnceTouchedAndChangedPlayersKeepTheGame)
{
    MakeOldMaidShell();
    EnterOldMaid();
    ASSERT_EQ(WaitForHuman(), Wait::Pairs);
    EXPECT_TRUE(oldMaidRoom->CanDiscardGame());
    ClickPair(false);
    EXPECT_FALSE(oldMaidRoom->CanDiscardGame());
    ASSERT_EQ(WaitForHuman(), Wait::Pairs);

    // Unconfirmed: the room asks, and No leaves the game as it is.
    const int cards = S().GetCardCount(0);
    recordedBoxes.clear();
    tableBoxAnswers = {IDNO};
    oldMaidRoom->NewGame(false);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(OLDMAID_TEXT_NEW_GAME_QUESTION));
    EXPECT_EQ(recordedBoxes[0].caption, GetText(OLDMAID_TEXT_TITLE));
    EXPECT_EQ(S().GetCardCount(0), cards);
    EXPECT_EQ(S().GetGamesBegun(), 1u);

    // Changed players: the characters move to their places, the game goes on.
    oldMaidRoom->OnPlayersChanged(true);
    EXPECT_EQ(S().GetGamesBegun(), 1u);
    EXPECT_EQ(m_shell->GetCharacter(2)->GetX(), 155);

    // Yes: a new game is dealt.
    tableBoxAnswers = {IDYES};
    oldMaidRoom->NewGame(false);
    EXPECT_EQ(S().GetGamesBegun(), 2u);
    EXPECT_TRUE(S().IsDealPending());
    EXPECT_TRUE(S().IsUntouched());
    oldMaidRoom->NewGame(true);
    EXPECT_EQ(S().GetGamesBegun(), 3u);
}

TEST_F(OldMaidRoomShellTest, TheSettingsPageShowsAndAppliesTheHintsSwitch)
{
    MakeOldMaidShell();
    EnterOldMaid();
    ASSERT_EQ(WaitForHuman(), Wait::Pairs);
    SettingsDialog dialog;
    oldMaidRoom->BuildSettingsPage(nullptr, nullptr, &dialog, SettingsDialog::kGameIdBase);
    EXPECT_TRUE(dialog.IsSettingsCheckBoxChecked(2));
    vekCheckBox* box = dialog.GetCheckBox(250);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetX(), 18);
    EXPECT_EQ(box->GetY(), 97);
    EXPECT_FALSE(oldMaidRoom->SettingsRequireNewGame(&dialog, 50));

    box->Uncheck();
    oldMaidRoom->ApplySettingsPage(&dialog, 50);
    EXPECT_EQ(Settings().showHints, 0u);
    EXPECT_EQ(oldMaidDisplay->GetSwitch()->GetCel(), OLDMAID_SWITCH_OFF);
    EXPECT_EQ(S().GetGamesBegun(), 1u);

    // The help pane explains the check box while the mouse is on it.
    vekText* help = dialog.GetText(10051);
    ASSERT_NE(help, nullptr);
    settingsDialog = &dialog;
    vekEvent e;
    e.type = kEventMouseMove;
    e.x = box->GetRect().left + 3;
    e.y = box->GetRect().top + 3;
    help->HandleEvent(&e);
    EXPECT_STREQ(help->GetText(), GetText(OLDMAID_TEXT_HINTS_HELP));
    settingsDialog = nullptr;

    // The page as the Options dialog shows it.
    ShowSettingsDialog(3);
    ASSERT_NE(settingsDialog, nullptr);
    EXPECT_TRUE(Screenshot("oldmaid-settings-page"));
    CloseSettingsDialog();
    Tick();
    oldMaidRoom->ShowGettingStarted(true, false);
    EXPECT_TRUE(Screenshot("oldmaid-getting-started"));
    oldMaidRoom->CloseGettingStarted();

    GettingStartedDialog intro(true);
    oldMaidRoom->FillGettingStarted(&intro);
    for (i32 bullet = 0; bullet < 4; ++bullet) {
        ASSERT_NE(intro.GetText(bullet), nullptr);
        EXPECT_STREQ(intro.GetText(bullet)->GetText(), GetText(OLDMAID_TEXT_GETTING_STARTED + bullet));
    }
}

}  // namespace

namespace {

class OldMaidAllHandsTest : public OldMaidRoomTest {
protected:
    OldMaidAllHandsTest() : OldMaidRoomTest(2026, "SkipMovie=1\nShowAllHands=1\n") {}
};

TEST_F(OldMaidAllHandsTest, TheDebugSwitchShowsEveryHandFaceUpWithTheSideHandsSpreadWider)
{
    MakeOldMaidShell();
    EnterOldMaid();
    ASSERT_TRUE(RunUntil([&] { return !S().IsDealPending(); }, kLongWait));
    Tick();
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat)
        for (int i = 0; i < S().GetCardCount(seat); ++i)
            EXPECT_EQ(Card(seat, i)->GetCard(), S().GetCard(seat, i)) << seat << " " << i;
    EXPECT_EQ(Card(1, 1)->GetY() - Card(1, 0)->GetY(), 20);
    EXPECT_TRUE(Screenshot("oldmaid-all-hands"));
}

}  // namespace
