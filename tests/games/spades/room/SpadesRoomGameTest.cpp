// Spades from the games menu to the end of a game, with a picture of every hand's standings kept
// in the build's artefacts folder; the room interface's answers to the shell; the settings page.
#include "SpadesRoomTestSupport.h"

#include "games/spades/SpadesRoomInterface.h"
#include "shell/GettingStartedDialog.h"
#include "support/OwnHandCoverage.h"
#include "shell/SettingsDialog.h"
#include "shell/StatisticsDialog.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekRadioButton.h"

#include <cstring>
#include <string>

namespace {

class SpadesRoomGameTest : public SpadesRoomTest {};

TEST_F(SpadesRoomGameTest, AWholeGameFromTheGamesMenuToItsEndWithTheComputerPlayers)
{
    MakeSpadesShell();
    // A short game: to 250 points.
    SetSpadesSetting(m_shell->GetGameSpecificSettings(SPADES_GAME_ID), SPADES_PLAY_TO, 250);
    Tick();
    // The games menu of the main screen starts the game.
    RoomInterface* spades = m_shell->GetRoomInterface(SPADES_GAME_ID);
    // The interface takes 3104000 together with 100011. The same command with 100017 is refused,
    // which a later test checks.
    ASSERT_TRUE(spades->DoMenuCommand(3104000, 100011));
    Tick();
    ASSERT_NE(spadesRoom, nullptr);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), SPADES_GAME_ID);
    for (i32 seat = 1; seat < SPADES_NUM_PLAYERS; ++seat)
        EXPECT_TRUE(m_shell->IsPlayerAI(seat)) << seat;

    i32 hands = 0, nils = 0;
    bool over = false;
    for (; hands < 30 && !over; ++hands) {
        // The count starts at 0, so this is the second hand. South bids nil in it to give the nil
        // statistic something to count.
        const bool nil = hands == 1;
        ASSERT_TRUE(PlayHand(nil ? 0 : 3)) << "hand " << hands + 1;
        ASSERT_TRUE(Standings(1).IsOpen());
        // Asked before OK is clicked, because OK leads on to the next hand. After the last hand
        // the standings stay open for the checks below.
        over = S().IsGameOver();
        // The hand that ends the game counts only the game.
        nils += nil && !over;
        EXPECT_TRUE(Screenshot("spades-game-hand" + std::to_string(hands + 1)));
        if (!over) {
            EXPECT_STREQ(Standings(1).GetTitleLine()->GetText(), GetText(3104015));
            EXPECT_FALSE(Standings(1).GetWinnerMarker()->IsVisible());
            Click(Standings(1).GetOkButton());
        }
    }
    ASSERT_TRUE(over) << "no end after " << hands << " hands";
    const bool southWon = S().IsTeamAhead(0);
    const bool tie = S().GetTeamScore(0, nullptr) == S().GetTeamScore(1, nullptr);
    // The marker stands for a winner, so equal totals must leave it hidden even though the game is
    // over.
    EXPECT_EQ(Standings(1).GetWinnerMarker()->IsVisible(), !tie);
    if (tie) {
        EXPECT_STREQ(Standings(1).GetTitleLine()->GetText(), GetText(3104013));
    } else {
        // The title names the winners, the partnership whose total the marker stands by.
        const i32 team = southWon ? 0 : 1;
        vekText* total = Standings(1).GetValue(team, 5);
        EXPECT_EQ(Standings(1).GetWinnerMarker()->GetX(), total->GetLeft() - 8);
        EXPECT_EQ(Standings(1).GetWinnerMarker()->GetY(), total->GetTop() - 9);
        EXPECT_EQ(std::string(Standings(1).GetTitleLine()->GetText()),
                  std::string("Won by ") + m_shell->GetPlayerName(team) + " and " + m_shell->GetPlayerName(team + 2));
    }
    m_shell->pMainPlane->InvalidateAll();
    Tick();
    EXPECT_TRUE(WriteFrame("spades-game-over", 2));
    const u8* block = m_shell->GetGameSpecificSettings(SPADES_GAME_ID);
    // The block is read only after the last hand, so one game played means that the hands before
    // it were not counted as games.
    EXPECT_EQ(GetSpadesSetting(block, SPADES_GAMES_PLAYED), 1);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_GAMES_WON), southWon ? 1 : 0);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_NIL_BIDS), nils);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_BLIND_NIL_BIDS), 0);
    EXPECT_TRUE(Screenshot("spades-game-end"));

    // OK starts the next game.
    Click(Standings(1).GetOkButton());
    // The next game starts from nothing: hand number 1 and both totals back at zero.
    ASSERT_EQ(WaitForHuman(), Turn::Bid);
    EXPECT_EQ(R().handNumber, 1u);
    EXPECT_EQ(S().GetTeamScore(0, nullptr), 0);
    EXPECT_EQ(S().GetTeamScore(1, nullptr), 0);
}

// From the full hand at the bid to the last card, no pixel of South's hand lies under the figure,
// its plate, the bid box or anything else the table draws. No claim ends the hand early.
TEST_F(SpadesRoomGameTest, SouthsHandShowsWholeAtEveryHandSizeDownToTheLastCard)
{
    MakeSpadesShell();
    // A claim would end the hand with cards still held, and the small hand sizes would go unseen.
    SetSpadesSetting(m_shell->GetGameSpecificSettings(SPADES_GAME_ID), SPADES_CLAIMS_ALLOWED, 0);
    RoomInterface* spades = m_shell->GetRoomInterface(SPADES_GAME_ID);
    ASSERT_TRUE(spades->DoMenuCommand(3104000, 100011));
    Tick();
    ASSERT_NE(spadesRoom, nullptr);
    OwnHandSizes sizes;
    // The thirteen card displays are gathered once and serve for the whole hand, so the same list
    // is checked at every size.
    std::vector<vekFeature*> hand;
    for (i32 i = 0; i < SPADES_HAND_SIZE; ++i)
        hand.push_back(spadesDisplay->GetPlayer(0)->GetHandCard(i));
    for (i32 step = 0; step < 200; ++step) {
        const Turn turn = WaitForHuman();
        ASSERT_NE(turn, Turn::Timeout);
        if (turn == Turn::Standings)
            break;
        // The check is about what is drawn, so pending painting has to be done first.
        Window()->UpdateAll();
        if (turn == Turn::Bid) {
            // South looks at the cards before the bid whenever the button allows it. This changes
            // the picture, so the window is brought up to date once more before the check.
            if (Bid().GetLookButton()->IsEnabled())
                Click(Bid().GetLookButton());
            Tick();
            Window()->UpdateAll();
            sizes.Check("the bid", hand, kOwnHandWholeCard);
            Click(Bid().GetNumberButton(3));
            continue;
        }
        // Checked before the card is played: trick 1 shows 13 cards and trick 13 the last one.
        sizes.Check("trick " + std::to_string(S().GetTrickNumber()), hand, kOwnHandWholeCard);
        if (S().GetTrickNumber() == SPADES_NUM_TRICKS) {
            EXPECT_TRUE(Screenshot("spades-last-trick"));
        }
        ASSERT_TRUE(PlayFirstLegalCard());
    }
    // Fails if any size from 13 down to 1 was left out, so a hand that broke off early cannot pass
    // unnoticed.
    sizes.ExpectEverySizeSeen(SPADES_HAND_SIZE);
}

TEST_F(SpadesRoomGameTest, TheRoomInterfaceAnswersTheShell)
{
    MakeSpadesShell();
    RoomInterface* spades = m_shell->GetRoomInterface(SPADES_GAME_ID);
    // The shell hands out the general interface; the cast proves that the Spades one stands behind
    // this game id.
    ASSERT_NE(dynamic_cast<SpadesRoomInterface*>(spades), nullptr);
    EXPECT_STREQ(spades->GetTitle(), GetText(3104000));
    EXPECT_STREQ(spades->GetKeyName(), "spade");
    EXPECT_STREQ(spades->GetPrfFiles()[0], "");
    i32 limits[7] = {};
    ASSERT_TRUE(spades->GetPlayerLimits(limits, -1));
    // The values start at index 1, so limits[0] is left out of the comparison.
    EXPECT_EQ(std::vector<i32>(limits + 1, limits + 7), (std::vector<i32>{4, 4, 1, 1, 3, 3}));
    EXPECT_FALSE(spades->GetPlayerLimits(nullptr, -1));
    // Written as a number and not as SPADES_SETTINGS_SIZE, so that a change in the size of the
    // block shows here.
    EXPECT_EQ(spades->GetSizeOfSettings(), 44);

    // A new player's block: the defaults, statistics zero.
    Player* player = m_shell->GetLoggedInPlayer();
    // A pointer into the player's own block, so what CopySettings does further down is seen
    // through it without fetching it again.
    const u8* block = player->GetGameBlock(SPADES_GAME_ID);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_CLAIMS_ALLOWED), 1);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_HAND_ORDER), 0);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_SKILL), 2);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_PLAY_TO), 500);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_LOSE_AT), -300);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_GAMES_PLAYED), 0);
    EXPECT_FALSE(spades->InitSettings(nullptr));

    // A saved game's options: play to and lose at stay the player's own.
    u8 saved[SPADES_SETTINGS_SIZE] = {};
    spades->InitSettings(saved);
    // Each value differs from the default it replaces, so it is plain which of them are copied.
    SetSpadesSetting(saved, SPADES_CLAIMS_ALLOWED, 0);
    SetSpadesSetting(saved, SPADES_HAND_ORDER, 1);
    SetSpadesSetting(saved, SPADES_SKILL, 3);
    SetSpadesSetting(saved, SPADES_PLAY_TO, 1000);
    SetSpadesSetting(saved, SPADES_LOSE_AT, -100);
    SetSpadesSetting(saved, SPADES_GAMES_PLAYED, 77);
    // Only claims, hand order and skill come over. The statistics stay the player's own as well,
    // so the 77 games played leave the count at 0.
    ASSERT_TRUE(spades->CopySettings(saved));
    EXPECT_EQ(GetSpadesSetting(block, SPADES_CLAIMS_ALLOWED), 0);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_HAND_ORDER), 1);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_SKILL), 3);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_PLAY_TO), 500);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_LOSE_AT), -300);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_GAMES_PLAYED), 0);
    EXPECT_FALSE(spades->CopySettings(nullptr));

    // The statistics rows, and their reset.
    u8 stats[SPADES_SETTINGS_SIZE] = {};
    spades->InitSettings(stats);
    SpadesStatisticRow rows[SPADES_STATISTIC_ROWS];
    GetSpadesStatisticRows(stats, rows);
    // With no games played the row for games won is a bare 0 without a percentage, as there is
    // nothing to divide by.
    EXPECT_EQ(rows[1].value, "0");
    SetSpadesSetting(stats, SPADES_GAMES_PLAYED, 8);
    SetSpadesSetting(stats, SPADES_GAMES_WON, 3);
    SetSpadesSetting(stats, SPADES_NIL_BIDS, 5);
    SetSpadesSetting(stats, SPADES_NILS_MADE, 2);
    SetSpadesSetting(stats, SPADES_BLIND_NIL_BIDS, 1);
    SetSpadesSetting(stats, SPADES_BLIND_NILS_MADE, 1);
    GetSpadesStatisticRows(stats, rows);
    const i32 labels[] = {95, 96, 3104022, 3104023, 3104024, 3104025};
    // 3 games won of 8 make 37.50 percent, shown with two decimals. The other rows are plain
    // counts.
    const char* values[] = {"8", "3 (37.50%)", "5", "2", "1", "1"};
    for (i32 i = 0; i < SPADES_STATISTIC_ROWS; ++i) {
        EXPECT_EQ(rows[i].label, labels[i]) << i;
        EXPECT_EQ(rows[i].value, values[i]) << i;
    }
    ASSERT_TRUE(spades->ResetStatistics(stats));
    EXPECT_EQ(GetSpadesSetting(stats, SPADES_GAMES_PLAYED), 0);
    EXPECT_EQ(GetSpadesSetting(stats, SPADES_BLIND_NILS_MADE), 0);
    // The reset clears the statistics and leaves the options alone, so play-to is still 500.
    EXPECT_EQ(GetSpadesSetting(stats, SPADES_PLAY_TO), 500);

    // Menus.
    const MenuItemRecord* entry = spades->GetGamesMenuEntry();
    EXPECT_EQ(entry[0].id, 3104000);
    EXPECT_EQ(entry[0].textId, 3104000);
    // An id of -1 ends a menu list, so the games menu gets one entry from Spades.
    EXPECT_EQ(entry[1].id, -1);
    const MenuBarRecord* bar = spades->GetSubMenu(3104001);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->textId, 3300003);
    EXPECT_EQ(bar->width, 85);
    EXPECT_EQ(spades->GetSubMenu(100017), nullptr);
    const MenuRecord* menus = spades->GetMenuDefs();
    EXPECT_EQ(menus[0].menuId, 3104001);
    EXPECT_EQ(std::vector<i32>(menus[0].items, menus[0].items + 4), (std::vector<i32>{100032, -2, 100034, -1}));
    EXPECT_EQ(menus[1].menuId, -1);
    // The terminator comes first, so the list is empty.
    EXPECT_EQ(spades->GetMenuItemDefs()[0].id, -1);
    EXPECT_TRUE(spades->SelectStatistics(3104000));
    // Commands reach the interface with ids of other games too, so it has to turn down what is not
    // its own.
    EXPECT_FALSE(spades->SelectStatistics(3103000));
    EXPECT_FALSE(spades->DoMenuCommand(3104000, 100017));
    EXPECT_FALSE(spades->DoMenuCommand(3103000, 100012));
}

TEST_F(SpadesRoomGameTest, TheRoomAddsTheSpadesMenuAndAnswersTheShellAboutTheGame)
{
    MakeSpadesShell();
    EnterSpades();
    EXPECT_NE(spadesRoom->GetMenuButton(3104001), nullptr);
    // The entry that starts Spades is greyed while its room is already open.
    EXPECT_FALSE(spadesRoom->GetMenuItemEnabled(3104000));
    EXPECT_EQ(spadesRoom->GetSaveGameSize(), static_cast<u32>(SPADES_SAVE_BLOCK_SIZE));
    EXPECT_EQ(spadesRoom->GetPlaqueView(false), 2300602);
    EXPECT_EQ(spadesRoom->GetPlaqueView(true), 2300603);
    EXPECT_EQ(spadesRoom->GetSeatX(3), 530);
    EXPECT_EQ(spadesRoom->GetSeatY(2), 10);
    // Seats run from 0 to 3, and a number beyond them gives 0.
    EXPECT_EQ(spadesRoom->GetSeatX(4), 0);
    ASSERT_EQ(WaitForHuman(), Turn::Bid);
    EXPECT_EQ(spadesRoom->GetCharacterToMove(), m_shell->GetCharacter(0));
    // The first hand before South's bid may go without a word; after it, not.
    EXPECT_TRUE(spadesRoom->CanDiscardGame());
    BidByButtons(2);
    EXPECT_FALSE(spadesRoom->CanDiscardGame());
}

TEST_F(SpadesRoomGameTest, ChangedPlayersRedrawTheTableOrStartANewGame)
{
    MakeSpadesShell();
    EnterSpades();
    ASSERT_EQ(WaitForHuman(), Turn::Bid);
    BidByButtons(4);
    ASSERT_EQ(WaitForHuman(), Turn::Play);
    // Without a restart the table is redrawn and the game goes on where it was.
    const i32 trick = S().GetTrickNumber();
    spadesRoom->OnPlayersChanged(false);
    ASSERT_EQ(WaitForHuman(), Turn::Play);
    EXPECT_EQ(S().GetTrickNumber(), trick);
    // The bid of 4 still stands, which shows that the hand was redrawn and not dealt again.
    EXPECT_EQ(R().players[0].bid, 4);
    // With one, a new game is dealt.
    R().teamScore[0] = 140;
    spadesRoom->OnPlayersChanged(true);
    ASSERT_EQ(WaitForHuman(), Turn::Bid);
    EXPECT_EQ(S().GetTeamScore(0, nullptr), 0);
    EXPECT_EQ(R().players[0].bid, -1);
    EXPECT_EQ(R().handNumber, 1u);
}

TEST_F(SpadesRoomGameTest, TheSettingsPageShowsAndAppliesTheOptions)
{
    MakeSpadesShell();
    EnterSpades();
    ASSERT_EQ(WaitForHuman(), Turn::Bid);
    u8* block = m_shell->GetGameSpecificSettings(SPADES_GAME_ID);
    SetSpadesSetting(block, SPADES_HAND_ORDER, 1);
    SetSpadesSetting(block, SPADES_SKILL, 3);
    SetSpadesSetting(block, SPADES_PLAY_TO, 750);
    SetSpadesSetting(block, SPADES_LOSE_AT, -200);
    SetSpadesSetting(block, SPADES_CLAIMS_ALLOWED, 0);
    SettingsDialog dialog;
    spadesRoom->BuildSettingsPage(nullptr, nullptr, &dialog, SettingsDialog::kGameIdBase);
    // Groups 1 to 4 are hand order, skill, play-to and lose-at, and box 8 is the claims. Choices
    // count from 0, so skill 3 is choice 2 and lose-at -200 choice 1. Hand order runs the other
    // way: value 1 is choice 0.
    EXPECT_EQ(dialog.GetSettingsRadioSelection(1), 0);
    EXPECT_EQ(dialog.GetSettingsRadioSelection(2), 2);
    EXPECT_EQ(dialog.GetSettingsRadioSelection(3), 2);
    EXPECT_EQ(dialog.GetSettingsRadioSelection(4), 1);
    EXPECT_FALSE(dialog.IsSettingsCheckBoxChecked(8));
    // Ids are a hundred times the group plus 50 and the place in it: 351 to 354 are the play-to
    // choices, 251 starts the skill group, and 850 is check box 8.
    ASSERT_NE(dialog.GetRadioButton(354, 351), nullptr);
    EXPECT_EQ(dialog.GetRadioButton(354, 351)->GetX(), 136);  // the second column
    EXPECT_EQ(dialog.GetRadioButton(252, 251)->GetX(), 278);  // one column

    // Before South has bid in the first hand a change of play-to needs no new game.
    dialog.SetSettingsRadioSelection(3, 0);
    EXPECT_FALSE(spadesRoom->SettingsRequireNewGame(&dialog, 50));
    BidByButtons(2);
    EXPECT_TRUE(spadesRoom->SettingsRequireNewGame(&dialog, 50));
    // Play-to goes back to the stored 750, so that lose-at alone has to call for a new game.
    dialog.SetSettingsRadioSelection(3, 2);
    dialog.SetSettingsRadioSelection(4, 3);
    EXPECT_TRUE(spadesRoom->SettingsRequireNewGame(&dialog, 50));
    // Both limits are back at their stored values while the other three options differ. Those can
    // change in a running game.
    dialog.SetSettingsRadioSelection(4, 1);
    dialog.SetSettingsRadioSelection(1, 1);
    dialog.SetSettingsRadioSelection(2, 0);
    dialog.CheckSettingsCheckBox(8);
    EXPECT_FALSE(spadesRoom->SettingsRequireNewGame(&dialog, 50));

    // Choice 3 stands for 1000 in play-to and for -400 in lose-at.
    dialog.SetSettingsRadioSelection(3, 3);
    dialog.SetSettingsRadioSelection(4, 3);
    spadesRoom->ApplySettingsPage(&dialog, 50);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_HAND_ORDER), 0);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_SKILL), 1);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_CLAIMS_ALLOWED), 1);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_PLAY_TO), 1000);
    EXPECT_EQ(GetSpadesSetting(block, SPADES_LOSE_AT), -400);

    // The help of the control under the mouse; play-to and lose-at warn while the game may not go.
    vekText* help = dialog.GetText(10051);
    ASSERT_NE(help, nullptr);
    // The help text finds the controls through this global pointer. It is set back to null before
    // the dialog, a local object, goes out of scope.
    settingsDialog = &dialog;
    // The event goes to the help text and not to the control. The point lies three pixels inside
    // the control's corner.
    auto moveTo = [&](vekFeature* control) {
        vekEvent e;
        e.type = kEventMouseMove;
        e.x = control->GetRect().left + 3;
        e.y = control->GetRect().top + 3;
        help->HandleEvent(&e);
    };
    moveTo(dialog.GetRadioButton(353, 351));
    // South has bid, so the game may not go without a word: text 83 is added to the help and the
    // font changes from 35 to 65.
    EXPECT_EQ(std::string(help->GetText()), std::string(GetText(3104045)) + GetText(83));
    EXPECT_EQ(help->GetFont(), 65);
    moveTo(dialog.GetCheckBox(850));
    EXPECT_STREQ(help->GetText(), GetText(3100300));
    EXPECT_EQ(help->GetFont(), 35);
    settingsDialog = nullptr;
    char text[256] = "x";
    // For 7 no notice is added even with the flag set: the text stays as it was and the plain font
    // 35 comes back.
    EXPECT_EQ(SpadesSettingsHelpText::AddNewGameNotice(7, true, text, sizeof text), 35);
    EXPECT_STREQ(text, "x");
}

TEST_F(SpadesRoomGameTest, TheStatisticsAndGettingStartedDialogsGetTheGamesRows)
{
    MakeSpadesShell();
    RoomInterface* spades = m_shell->GetRoomInterface(SPADES_GAME_ID);
    Player* player = m_shell->GetLoggedInPlayer();
    u8* block = player->GetGameBlock(SPADES_GAME_ID);
    SetSpadesSetting(block, SPADES_GAMES_PLAYED, 4);
    SetSpadesSetting(block, SPADES_GAMES_WON, 1);
    SetSpadesSetting(block, SPADES_NIL_BIDS, 3);
    StatisticsDialog statistics;
    ASSERT_TRUE(spades->FillStatistics(&statistics, player));
    const char* labels[] = {GetText(95), GetText(96), GetText(3104022), GetText(3104023), GetText(3104024), GetText(3104025)};
    const char* values[] = {"4", "1 (25.00%)", "3", "0", "0", "0"};
    for (i32 row = 0; row < 6; ++row) {
        // Each row takes two text ids, the label 2 * row + 1 and the value 2 * row + 2, so row 0
        // has 1 and 2 and row 5 has 11 and 12.
        ASSERT_NE(statistics.GetText(2 * row + 1), nullptr) << row;
        EXPECT_STREQ(statistics.GetText(2 * row + 1)->GetText(), labels[row]);
        EXPECT_STREQ(statistics.GetText(2 * row + 2)->GetText(), values[row]);
    }
    // Clearing also rewrites the values on show, and the games won lose their percentage and
    // become a plain 0.
    ASSERT_TRUE(spades->ClearStatistics(&statistics));
    for (i32 row = 0; row < 6; ++row)
        EXPECT_STREQ(statistics.GetText(2 * row + 2)->GetText(), "0");

    EnterSpades();
    GettingStartedDialog intro(true);
    spadesRoom->FillGettingStarted(&intro);
    // The three bullets take consecutive texts, 3104052 to 3104054.
    for (i32 bullet = 0; bullet < 3; ++bullet) {
        ASSERT_NE(intro.GetText(bullet), nullptr);
        EXPECT_STREQ(intro.GetText(bullet)->GetText(), GetText(3104052 + bullet));
    }
}

} // namespace
