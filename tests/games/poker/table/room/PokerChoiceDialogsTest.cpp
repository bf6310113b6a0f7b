// The tournament's level and game choice and the dealer's choice of variant, made and opened
// here as nothing at the table opens them: the default level by the chips and the remembered
// level, the game arrows, the tournament started by the level's row, and the dealt variant.
#include "PokerRoomTestSupport.h"

#include "base/MessageTexts.h"
#include "games/poker/table/PokerChoiceDialogs.h"
#include "games/poker/table/PokerResources.h"
#include "support/TextFit.h"
#include "veklib/vekText.h"

#include <string>
#include <vector>

namespace {

// Runs the two choice dialogs inside a real poker room, with each test building its own dialog on
// the stack, opening it and clicking its buttons. The dialogs take their defaults from the human's
// chips, the table's game choice and the static PokerChoiceMemory, and starting or dealing writes
// the choice back there. That memory outlives a dialog, so SetUp resets it and the tests set it to
// steer what the next opening shows. SetUp also gets the room to its first ante and closes that
// dialog, leaving the table free for the ones under test.
class PokerChoiceDialogsTest : public PokerRoomTest {
protected:
    void SetUp() override
    {
        PokerRoomTest::SetUp();
        // Static values last from one test to the next in the same run, so without this reset the
        // defaults would depend on test order.
        PokerChoiceMemory::nLevel = 1;
        PokerChoiceMemory::nGame = 1;
        PokerChoiceMemory::shDealersChoice = 0;
        Enter(8);
        ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
        bAntePending = false;
        pokerRoom->GetAnteDialog()->Close();
        Tick();
    }
    // The choice is read from the picture: a chosen button shows cel 2.
    static bool Chosen(const vekButton* button) { return button->GetCel() == 2; }
    static std::string Shown(const PokerTournamentDialog& d) { return d.gameNameText->GetText(); }
};

TEST_F(PokerChoiceDialogsTest, TheDefaultLevelWalksDownFromTheRememberedOneToTheChips)
{
    PokerTournamentDialog d;
    d.Build();
    d.Center(0, 0);
    struct Case {
        int remembered;
        i32 chips;
        int level;
        std::vector<bool> enabled;
    };
    // The remembered level is an upper limit, not a wish to be raised: 600000 chips still open at
    // level 2. With 120000, level 6 is too dear and 5 is taken; with 30000 the walk ends at 3;
    // with 999 nothing fits and the level is 0, with every button off.
    for (const Case& c : {Case{1, 1000, 1, {true, false, false, false, false}},
                          Case{1, 999, 0, {false, false, false, false, false}},
                          Case{6, 120000, 5, {true, true, true, true, false}},
                          Case{6, 30000, 3, {true, true, true, false, false}},
                          Case{2, 600000, 2, {true, true, true, true, true}}}) {
        SCOPED_TRACE(std::to_string(c.remembered) + " " + std::to_string(c.chips));
        PokerChoiceMemory::nLevel = c.remembered;
        G().GetPlayer(0)->SetChips(c.chips);
        // A leftover answer of 9 is planted so that the 0 expected below proves that opening
        // clears it.
        pokerRoom->shDialogAnswer[PokerTournamentDialog::ANSWER_ENTRY] = 9;
        d.Open();
        Tick();
        EXPECT_EQ(d.lHumanChips, c.chips);
        EXPECT_EQ(d.nPrizeLevel, c.level);
        EXPECT_EQ(pokerRoom->shDialogAnswer[PokerTournamentDialog::ANSWER_ENTRY], 0);
        for (int i = 0; i < PokerTournamentDialog::LEVELS; ++i) {
            EXPECT_EQ(d.levelButtons[i]->IsEnabled(), c.enabled[i]) << "button " << i;
            // There are five buttons but levels run up to 6, so the button's own nLevel is
            // compared and not its index.
            EXPECT_EQ(Chosen(d.levelButtons[i]), d.levelButtons[i]->nLevel == c.level) << "button " << i;
        }
        d.Close();
    }
    // The placed widths last over a change of look, so the whole row takes the click.
    const i32 widths[5] = {253, 267, 290, 306, 320};
    // The last case left level 2 remembered, so the dialog opens there with all rows enabled.
    G().GetPlayer(0)->SetChips(600000);
    d.Open();
    Tick();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(d.levelButtons[i]->GetWidth(), widths[i]);
        EXPECT_EQ(d.levelButtons[i]->GetX(), 20);
        EXPECT_EQ(d.levelButtons[i]->GetY(), 110 + 35 * i);
    }
    // The point 300 across lies inside the last row's 320 but would miss the three narrowest rows,
    // so the click lands only if the placed width is kept.
    Click(d.levelButtons[4], 300, 7);
    EXPECT_EQ(d.nPrizeLevel, 6);
    EXPECT_TRUE(Chosen(d.levelButtons[4]));
    EXPECT_FALSE(Chosen(d.levelButtons[1]));
    EXPECT_EQ(d.levelButtons[4]->GetWidth(), 320);
    d.Close();
}

TEST_F(PokerChoiceDialogsTest, TheArrowsWrapTheTenGamesAndTheTableGameSelectsOne)
{
    PokerTournamentDialog d;
    d.Build();
    // No picture of its own: centred by the area its widgets cover.
    d.SetSize(360, 285);
    d.Center(0, 0);
    G().GetPlayer(0)->SetChips(5000);
    d.Open();
    Tick();
    // The remembered game is 1 here, so 6 shows that the table's own game takes precedence.
    EXPECT_EQ(d.nGameChoice, 6) << "the table plays five-card draw";
    EXPECT_EQ(Shown(d), GetText(POKER_TEXT_VARIANT_DRAW));
    for (const std::string& finding : textfit::FindOverflows(&d, "tournament"))
        ADD_FAILURE() << finding;
    ASSERT_TRUE(WriteFrame("poker-dialog-tournament"));
    // Set directly to the first game, so one click left must wrap to 10 and one click right must
    // come back to 1.
    d.nGameChoice = 1;
    Click(d.leftArrow);
    EXPECT_EQ(d.nGameChoice, 10);
    EXPECT_EQ(Shown(d), "Dealer's Choice");
    Click(d.rightArrow);
    EXPECT_EQ(d.nGameChoice, 1);
    EXPECT_EQ(Shown(d), "Texas Hold'em");
    d.Close();

    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});

    // The table's game choice preselects its tournament game; any other keeps the remembered.
    struct Case {
        int choice, game;
    };
    PokerChoiceMemory::nGame = 4;
    // Choices 13 and 22 have no tournament game and fall back to the remembered 4. The others map
    // many to one, as 0 and 7 both give game 1.
    for (const Case& c : {Case{13, 4}, Case{22, 4}, Case{23, 10}, Case{0, 1}, Case{7, 1}, Case{18, 9},
                          Case{11, 5}, Case{20, 7}, Case{21, 8}, Case{5, 6}}) {
        G().SetGameChoice(c.choice);
        d.Open();
        EXPECT_EQ(d.nGameChoice, c.game) << c.choice;
        EXPECT_EQ(Shown(d), PokerTournamentDialog::GameName(c.game)) << c.choice;
        d.Close();
    }
    // Most openings above preselected some other game, yet the remembered one is untouched; it is
    // written when a tournament starts.
    EXPECT_EQ(PokerChoiceMemory::nGame, 4) << "browsing alone remembers nothing";
    G().SetGameChoice(PokerGame::FIVE_CARD_DRAW);
}

TEST_F(PokerChoiceDialogsTest, StartingTakesTheLevelsRowAndRemembersTheChoice)
{
    struct Case {
        int level;
        i32 chips;
        int choice;
        int rounds, stakes, occupied;
    };
    // Rounds, stakes and filled seats differ between the cases, so a row mixed up with another
    // level's would show.
    for (const Case& c : {Case{6, 600000, 12, 32, 10, 8}, Case{2, 6000, 23, 16, 5, 7}, Case{1, 1000, 12, 16, 3, 8}}) {
        SCOPED_TRACE(c.level);
        PokerTournamentDialog d;
        d.Build();
        PokerChoiceMemory::nLevel = c.level;
        G().GetPlayer(0)->SetChips(c.chips);
        d.Open();
        Tick();
        ASSERT_EQ(d.nPrizeLevel, c.level);
        // Changed after opening, so the dialog's preselection no longer follows the table. With
        // nGameChoice set to 9 next, the remembered 9 can only come from the dialog.
        G().SetGameChoice(c.choice);
        d.nGameChoice = 9;
        d.StartTournament();
        EXPECT_TRUE(G().IsCasinoTournamentInProgress());
        EXPECT_EQ(d.nRounds, c.rounds);
        EXPECT_EQ(G().GetTournamentRounds(), c.rounds);
        EXPECT_EQ(G().GetTournamentPrize(), PokerTournamentDialog::LevelPrize(c.level));
        EXPECT_EQ(G().GetStakes(), c.stakes);
        EXPECT_EQ(G().GetMultiplier(), 1);
        EXPECT_EQ(PokerChoiceMemory::nGame, 9);
        int occupied = 0;
        for (int seat = 0; seat < 8; ++seat)
            occupied += G().IsOccupied(seat) ? 1 : 0;
        EXPECT_EQ(occupied, c.occupied);
        d.Close();
        // The running tournament is ended so that the next case starts from an ordinary table.
        G().EndCasinoTournament();
        G().SetGameChoice(PokerGame::FIVE_CARD_DRAW);
    }
    // Nothing affordable: no level, and starting changes nothing.
    PokerTournamentDialog d;
    d.Build();
    // One chip short of the cheapest level, which needs 1000.
    G().GetPlayer(0)->SetChips(999);
    d.Open();
    d.StartTournament();
    EXPECT_FALSE(G().IsCasinoTournamentInProgress());
    // The last case left level 1 remembered, and a start without a level must not overwrite it
    // with 0.
    EXPECT_EQ(PokerChoiceMemory::nLevel, 1);
    d.Close();
}

TEST_F(PokerChoiceDialogsTest, DealersChoiceOpensAtTheLastDealtAndDealsTheChosenVariant)
{
    PokerDealersChoiceDialog d;
    d.Build();
    d.Center(0, 0);
    d.Open();
    Tick();
    // SetUp put the remembered choice at 0, so the first button is the chosen one.
    EXPECT_EQ(d.shChoice, 0);
    EXPECT_TRUE(Chosen(d.choiceButtons[0]));
    for (int i = 0; i < PokerDealersChoiceDialog::CHOICES; ++i) {
        EXPECT_EQ(d.choiceButtons[i]->GetX(), 13);
        EXPECT_EQ(d.choiceButtons[i]->GetY(), 34 + 16 * i);
        EXPECT_EQ(d.choiceButtons[i]->GetWidth(), 150);
    }
    for (const std::string& finding : textfit::FindOverflows(&d, "dealer's choice"))
        ADD_FAILURE() << finding;
    Click(d.choiceButtons[12], 120, 7);
    EXPECT_EQ(d.shChoice, 12);
    EXPECT_TRUE(Chosen(d.choiceButtons[12]));
    EXPECT_FALSE(Chosen(d.choiceButtons[0]));
    Tick();
    ASSERT_TRUE(WriteFrame("poker-dialog-dealers-choice"));
    d.Close();

    struct Case {
        // The index of the button, which need not equal the variant's number: button 0 gives game
        // 7 and button 6 gives game 10.
        i16 choice;
        int game;  // the variant the table plays afterwards
        bool refused;
    };
    // 12 and 13 are set up and dealt; 14 is not set up, so the draw rules stay and a draw hand
    // is dealt; 0 and 6 set up board and stud games, which the hand start refuses.
    for (const Case& c : {Case{12, 12, false}, Case{13, 13, false}, Case{14, 14, false}, Case{0, 7, true},
                          Case{6, 10, true}}) {
        SCOPED_TRACE(c.choice);
        // Each case starts from draw rules. For choice 14 this matters most, since the game type
        // checked below is the one left over from here.
        G().SetGame(PokerGame::FIVE_CARD_DRAW);
        d.Open();
        d.choiceButtons[c.choice]->Click();
        // Cleared right before the deal, so that a recorded assert can only come from this case.
        recordedAsserts.clear();
        d.DealChosenGame();
        EXPECT_EQ(G().GetGame(), c.game);
        EXPECT_EQ(PokerChoiceMemory::shDealersChoice, c.choice);
        // A refusal is recognised by its text: rfind with position 0 tests whether the last
        // recorded assert begins with a zero and a space.
        const bool refused = !recordedAsserts.empty() && recordedAsserts.back().rfind("0 ", 0) == 0;
        if (c.choice == 14)
            EXPECT_EQ(G().GetGameType(), 0) << "the draw rules stay";
        else
            EXPECT_EQ(refused, c.refused);
        d.Close();
        // Stops what the deal set going, so that it does not run on into the next case.
        pokerRoom->GetGame()->GetHost().StopAll();
        Tick();
    }
    d.Open();
    // The last case dealt was choice 6, and even a refused deal is remembered.
    EXPECT_EQ(d.shChoice, 6) << "opens at the last dealt";
    d.Close();
    // Written straight into the dialog, as no click in this test leads to 15; dealing it must
    // record an assert.
    d.shChoice = 15;
    recordedAsserts.clear();
    d.DealChosenGame();
    EXPECT_FALSE(recordedAsserts.empty());
    pokerRoom->GetGame()->GetHost().StopAll();
}

}  // namespace
