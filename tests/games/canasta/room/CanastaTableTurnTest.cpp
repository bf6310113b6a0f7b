// Moments of a Canasta hand at the table: a wild up card freezes the pile under its sign, the
// human ends the hand at an empty stock with the end-hand button, North's question to its human
// partner is one Yes/No box, and the room interface's statistics and copied options.
#include "CanastaRoomTestSupport.h"

#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "games/canasta/CanastaRoomInterface.h"
#include "games/canasta/CanastaStandings.h"

namespace {

// A two turned up first: the eight goes on it and the pile is frozen.
class CanastaTableFrozenTest : public CanastaRoomTest {
protected:
    CanastaTableFrozenTest() : CanastaRoomTest(CanastaPresetHands("2S 8H")) {}
};

}  // namespace

TEST_F(CanastaTableFrozenTest, AWildUpCardFreezesThePileUnderItsSign)
{
    MakeShell();
    EnterCanasta();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    EXPECT_EQ(S().GetDiscardCount(), 2);
    EXPECT_EQ(S().GetDiscardTop(), MakeCard(8, HEARTS));
    EXPECT_TRUE(S().IsPileFrozen());
    EXPECT_TRUE(canastaDisplay->GetFrozenSign()->IsVisible());
    EXPECT_FALSE(canastaDisplay->GetFrozenSign()->IsEnabled()) << "a sign, not a button";
    EXPECT_FALSE(canastaDisplay->GetEmptyPileMarker()->IsVisible());
    EXPECT_TRUE(WriteFrame("canasta-frozen-pile"));
}

TEST_F(CanastaRoomTest, TheHumanEndsTheHandAtAnEmptyStock)
{
    MakeShell();
    EnterCanasta();
    // South's first turn: a draw and a discard.
    ASSERT_TRUE(RunUntil([] { return SouthToMove() && S().Seat(0).hasDrawn == 0; }));
    ClickStock();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }, 200));
    for (CardCode card : S().Seat(0).hand) {
        int code = 0;
        if (card != EMPTY_CARD && S().CanDiscard(0, card, code)) {
            DragCardToDiscard(card);
            break;
        }
    }
    ASSERT_TRUE(RunUntil([] { return SouthToMove() && S().Seat(0).hasDrawn == 0; }));
    EXPECT_FALSE(ButtonShown(CANASTA_BUTTON_END_HAND));
    // The stock goes to West's hand: the cards stay whole, the stock is empty.
    for (CardCode& card : R().stock)
        if (card != EMPTY_CARD) {
            AddCardToArray(R().seats[1].hand, CANASTA_CARDS, card);
            card = EMPTY_CARD;
        }
    // A black three from West's hand on the pile: nobody may take it.
    for (CardCode card : R().seats[1].hand)
        if (card != EMPTY_CARD && IsBlackThree(card)) {
            RemoveCardFromArray(R().seats[1].hand, CANASTA_CARDS, card);
            AddCardToArray(R().discardPile, CANASTA_CARDS, card);
            break;
        }
    ASSERT_TRUE(IsBlackThree(S().GetDiscardTop()));
    canastaRoom->RefreshDisplay();
    Tick();
    ASSERT_TRUE(ButtonShown(CANASTA_BUTTON_END_HAND));
    EXPECT_FALSE(canastaDisplay->GetStock()->IsVisible());
    EXPECT_TRUE(WriteFrame("canasta-end-hand"));
    ClickButton(CANASTA_BUTTON_END_HAND);
    ASSERT_TRUE(RunUntil([] { return StandingsOpen(); }, 2000));
    EXPECT_NE(R().handEndedByStock, 0);
    for (int p = 0; p < 2; ++p)
        EXPECT_EQ(GetCanastaStandingsRows(S(), p)[5], 0) << "nobody went out";
}

TEST_F(CanastaRoomTest, NorthAsksItsHumanPartnerOnceInAYesNoBox)
{
    MakeShell();
    EnterCanasta();
    // North has drawn and waits for South's answer.
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    R().currentSeat = 2;
    R().seats[2].hasDrawn = 1;
    R().seats[2].askedPartner = 1;
    R().seats[2].partnerAnswer = -1;
    R().askPartnerState = 2;
    R().actingSeat = 0;
    recordedBoxes.clear();
    Queue([] {});
    Queue([this] { EXPECT_TRUE(WriteFrame("canasta-question")); });
    ClickInNextBox(1);
    canastaRoom->RefreshDisplay();
    EXPECT_EQ(clickedBoxText, FormatTableText(GetText(CANASTA_TEXT_PARTNER_ASKS), {shell->GetPlayerName(2)}));
    EXPECT_EQ(R().seats[2].partnerAnswer, 0) << "No";
    EXPECT_EQ(R().askPartnerState, 0);
    canastaRoom->RefreshDisplay();
    canastaRoom->RefreshDisplay();
    EXPECT_TRUE(recordedBoxes.empty()) << "asked once";
}

TEST(CanastaRoomInterfaceTest, TheGamesWonCarryTheirShareOfTheGamesPlayed)
{
    EXPECT_EQ(FormatCanastaGamesWon(3, 1), "1 (33.33%)");
    EXPECT_EQ(FormatCanastaGamesWon(0, 0), "0");
    EXPECT_EQ(FormatCanastaGamesWon(4, 4), "4 (100.00%)");
}

TEST_F(CanastaRoomTest, ARestoredSaveBringsTheSkillAndReservedBytesButNeverTheStatistics)
{
    MakeShell();
    u8* own = Block();
    ASSERT_NE(own, nullptr);
    WriteCanastaField(own, CANASTA_OFFSET_PLAYED, 3);
    WriteCanastaField(own, CANASTA_OFFSET_WON, 1);
    u8 saved[CANASTA_SETTINGS_SIZE] = {};
    saved[0] = 7;
    saved[1] = 9;
    WriteCanastaField(saved, CANASTA_OFFSET_SKILL, 3);
    WriteCanastaField(saved, CANASTA_OFFSET_PLAYED, 50);
    WriteCanastaField(saved, CANASTA_OFFSET_WON, 40);
    CanastaRoomInterface game;
    ASSERT_TRUE(game.CopySettings(saved));
    EXPECT_EQ(own[0], 7);
    EXPECT_EQ(own[1], 9);
    EXPECT_EQ(ReadCanastaSkill(own), 3);
    EXPECT_EQ(ReadCanastaStatistic(own, CANASTA_OFFSET_PLAYED), 3);
    EXPECT_EQ(ReadCanastaStatistic(own, CANASTA_OFFSET_WON), 1);
    EXPECT_EQ(game.GetSizeOfSettings(), CANASTA_SETTINGS_SIZE);
    EXPECT_STREQ(game.GetKeyName(), "cana");
}
