// The Euchre page of the settings dialog, the fixed corners of the score display and the
// scoreboard with a lone hand named on it, and the statistics a game books.
#include "EuchreTableSupport.h"

#include "card/GameSettingsHelpText.h"
#include "games/euchre/EuchreRoomInterface.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/SettingsDialog.h"
#include "base/MessageTexts.h"
#include "veklib/vekText.h"
#include "support/TextFit.h"
#include "veklib/vekView.h"

namespace {

class EuchreTableSettings : public EuchreRoomTable {};

TEST_F(EuchreTableSettings, TheRulesAskForANewGameMidGameWhileSortAndSkillApplyAtOnce)
{
    Enter(0);
    // Stored before the page is built, because BuildSettingsPage fills its controls from the
    // stored settings: the checked box below comes from this line.
    SetEuchreSetting(Block(), EUCHRE_STICK_DEALER, 1);
    SettingsDialog dialog;
    euchreRoom->BuildSettingsPage(nullptr, nullptr, &dialog, 50);
    EXPECT_EQ(dialog.GetSettingsRadioSelection(EUCHRE_SETTINGS_SORT), 1);
    EXPECT_EQ(dialog.GetSettingsRadioSelection(EUCHRE_SETTINGS_TARGET), 0);
    EXPECT_EQ(dialog.GetSettingsRadioSelection(EUCHRE_SETTINGS_SKILL), 1);
    EXPECT_TRUE(dialog.IsSettingsCheckBoxChecked(EUCHRE_SETTINGS_STICK));
    EXPECT_FALSE(dialog.IsSettingsCheckBoxChecked(EUCHRE_SETTINGS_LONE_LEAD));

    // A fresh game may be dropped: nothing asks.
    ASSERT_TRUE(euchreRoom->CanDiscardGame());
    // The dialog now differs from the stored target, yet the answer is still no, since the game
    // may be dropped. The same untouched dialog gives yes once play has gone far enough that
    // CanDiscardGame turns false.
    dialog.SetSettingsRadioSelection(EUCHRE_SETTINGS_TARGET, 2);
    EXPECT_FALSE(euchreRoom->SettingsRequireNewGame(&dialog, 50));
    ASSERT_TRUE(PlayUntil([] { return !euchreRoom->CanDiscardGame() && SouthToPlay(); }, 60000));
    EXPECT_TRUE(euchreRoom->SettingsRequireNewGame(&dialog, 50));
    // Back on the stored row, the page asks for nothing: what counts is the difference from the
    // stored settings, not whether a control was touched.
    dialog.SetSettingsRadioSelection(EUCHRE_SETTINGS_TARGET, 0);
    EXPECT_FALSE(euchreRoom->SettingsRequireNewGame(&dialog, 50));
    // Each rule box asks on its own.
    SetEuchreSetting(Block(), EUCHRE_STICK_DEALER, 0);
    // Stick-the-dealer was cleared just above so that both boxes start unchecked and checking
    // either one is a change. A new dialog for each box keeps the first box's check out of the
    // second's result.
    for (i32 box : {EUCHRE_SETTINGS_STICK, EUCHRE_SETTINGS_LONE_LEAD}) {
        SettingsDialog changed;
        euchreRoom->BuildSettingsPage(nullptr, nullptr, &changed, 50);
        EXPECT_FALSE(euchreRoom->SettingsRequireNewGame(&changed, 50)) << box;
        changed.CheckSettingsCheckBox(box);
        EXPECT_TRUE(euchreRoom->SettingsRequireNewGame(&changed, 50)) << box;
    }
    // The outer dialog was built with this box checked. Without putting the setting back, that box
    // would count as a changed rule and the sort and skill check below would fail.
    SetEuchreSetting(Block(), EUCHRE_STICK_DEALER, 1);
    // Sort and skill apply at once: South's hand is sorted high to low.
    dialog.SetSettingsRadioSelection(EUCHRE_SETTINGS_SORT, 2);
    dialog.SetSettingsRadioSelection(EUCHRE_SETTINGS_SKILL, 2);
    EXPECT_FALSE(euchreRoom->SettingsRequireNewGame(&dialog, 50));
    euchreRoom->ApplySettingsPage(&dialog, 50);
    // The page works in row numbers, the settings in their own values: row 2 of the sort is stored
    // as 2, but row 2 of the skill as 3.
    EXPECT_EQ(Setting(EUCHRE_SORT), 2);
    EXPECT_EQ(Setting(EUCHRE_SKILL), 3);
    const EuchreHand& south = Game().players[0].hand;
    for (int i = 1; i < south.Size(); ++i) {
        const CardCode a = south.GetCard(i - 1), b = south.GetCard(i);
        // Only neighbours of one effective suit are compared, as ranks say nothing about the order
        // across suits. The suit depends on trump: with hearts trump, the jack of diamonds counts
        // as a heart.
        if (EuchreEffectiveSuit(a, Game().trump) == EuchreEffectiveSuit(b, Game().trump)) {
            EXPECT_GT(EuchreRank(a, Game().trump), EuchreRank(b, Game().trump));
        }
    }

    // The help of the target's rows and the rule boxes carries the new-game notice.
    i32 count = 0;
    const SettingsHelpEntry* rows = GetEuchreSettingsHelp(&count);
    // Fatal on a mismatch, since the loop below indexes the table by this count.
    ASSERT_EQ(count, 11);
    for (i32 row = 0; row < count; ++row) {
        EXPECT_EQ(rows[row].text, EUCHRE_TEXT_HELP_FIRST + row);
        // Entries are matched by their control's id, while EuchreSettingNeedsNewGame takes the
        // row's index in the table.
        const bool rule = rows[row].n == EUCHRE_SETTINGS_TARGET || rows[row].n == EUCHRE_SETTINGS_STICK ||
                          rows[row].n == EUCHRE_SETTINGS_LONE_LEAD;
        EXPECT_EQ(EuchreSettingNeedsNewGame(row), rule) << row;
        // Refilled for every row, so that a notice added for one cannot carry over into the next.
        char text[256] = "help";
        EXPECT_EQ(GameSettingsHelpText::AddNewGameNotice(EuchreSettingNeedsNewGame(row), false, text, sizeof text),
                  rule ? 65 : 35);
    }
}

TEST_F(EuchreTableSettings, TheScoreDisplayAndTheScoreboardKeepTheirCornersWhoeverMakesTrump)
{
    Enter(0);
    ASSERT_TRUE(PlayUntil([] { return SouthToPlay(); }, 60000));
    // The loop below overwrites these two fields of the live game; they are put back at the end so
    // that the game and its display agree again.
    const int maker = Game().maker;
    const bool alone = Game().alone;
    const i32 panelX = euchreDisplay->scoreDisplay.GetPanel()->GetX();
    const i32 panelY = euchreDisplay->scoreDisplay.GetPanel()->GetY();
    for (const int each : {2, 3, 0, 1}) {
        // Going from false to true for each maker also makes every maker after the first follow a
        // lone hand, so a leftover "alone" or sitting-out line would be caught.
        for (const bool lone : {false, true}) {
            Game().maker = each;
            Game().alone = lone;
            euchreDisplay->Refresh();
            EXPECT_EQ(euchreDisplay->scoreDisplay.GetPanel()->GetX(), panelX) << each;
            EXPECT_EQ(euchreDisplay->scoreDisplay.GetPanel()->GetY(), panelY) << each;
            EXPECT_EQ(euchreDisplay->scoreBoard.board->GetX(), 14) << each;
            EXPECT_EQ(euchreDisplay->scoreBoard.board->GetY(), 300) << each;
            // A lone hand is named on the board, and its partner's plate says he sits out.
            const std::string made = euchreDisplay->scoreBoard.maker->GetText();
            // The board's texts fit their boxes inside its rule.
            const Rect& board = euchreDisplay->scoreBoard.board->GetRect();
            for (vekText* text : {euchreDisplay->scoreBoard.maker, euchreDisplay->scoreBoard.headers[0],
                                  euchreDisplay->scoreBoard.headers[1]}) {
                std::vector<std::string> found;
                const Rect ink = textfit::CheckText(text, &found);
                EXPECT_TRUE(found.empty()) << testing::PrintToString(found);
                EXPECT_GE(ink.left, board.left + kDialogInset) << text->GetText();
                EXPECT_LE(ink.right, board.right - kDialogInset) << text->GetText();
            }
            // Compared with the flag itself, so the word must be there for a lone hand and absent
            // otherwise.
            EXPECT_EQ(made.find("alone") != std::string::npos, lone) << each << " " << made;
            // The partner sits opposite: when North (2) goes alone, it is South's (0) plate that
            // must carry the line.
            const std::string partner =
                shell->GetCharacter(EuchrePartnerSeat(each))->GetPlaque()->GetSecondLine()->GetText();
            EXPECT_EQ(partner == GetText(EUCHRE_TEXT_SITS_OUT), lone) << each << " " << partner;
            Tick();
            if (each == 2 && !lone) {
                EXPECT_TRUE(WriteFrame("euchre_north_made_trump"));
            }
            if (each == 1 && lone) {
                EXPECT_TRUE(WriteFrame("euchre_west_alone"));
            }
        }
    }
    Game().maker = maker;
    Game().alone = alone;
    euchreDisplay->Refresh();
}

TEST_F(EuchreTableSettings, ANewGameMidGameCountsNothingAndNoneShowsZero)
{
    Enter(0);
    ASSERT_TRUE(PlayUntil([] { return SouthToPlay(); }, 60000));
    // South is to play, so the game is under way but unfinished when it is replaced; neither
    // counter may move.
    euchreRoom->NewGame(true);
    Ticks(5);
    EXPECT_EQ(Setting(EUCHRE_GAMES_PLAYED), 0);
    EXPECT_EQ(Setting(EUCHRE_GAMES_WON), 0);
    // The arguments are games won, then games played. With none played there is no percentage to
    // work out, so the text is a bare zero; 1 of 3 gives 33.33 with two decimals.
    EXPECT_EQ(FormatEuchreGamesWon(0, 0), "0");
    EXPECT_EQ(FormatEuchreGamesWon(1, 3), "1 (33.33%)");
    EXPECT_EQ(FormatEuchreGamesWon(2, 2), "2 (100.00%)");
}

}  // namespace
