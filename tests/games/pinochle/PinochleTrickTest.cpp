#include "PinochleTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Plays the cards named, in turn from the leader, each from its player's hand.
void PlayTrick(PinochleTable& table, int leader, const std::vector<const char*>& cards)
{
    table.game.leader = static_cast<i16>(leader);
    int seat = leader;
    for (const char* name : cards) {
        int rank = 0;
        int suit = 0;
        ParsePinCard(name, &rank, &suit);
        PinochlePlayer& mover = *table.game.Player(seat);
        table.game.currentPlayer = static_cast<i16>(seat);
        PinochleCard* card = mover.hand.FindCard(rank, suit);
        ASSERT_NE(card, nullptr) << name;
        table.game.SendPlay(card->GetCardByte(), static_cast<u8>(mover.hand.IndexOf(card)));
        seat = table.game.GetNextPlayer(seat);
    }
}

}  // namespace

// The winner of a trick and the counters it earns: the winner's side in the partnership games,
// the winner alone in four-hand, card points in two-hand; the last trick's bonus.
TEST(PinochleTrick, WinnerCountersAndLastTrick)
{
    struct Case {
        const char* what;
        int variant;
        int trick;
        std::vector<const char*> cards;  // from West (player 1)
        int winner;
        int winnerCounters, partnerCounters;
    };
    const Case cases[] = {
        {"a trump wins; three counters for the side", PGT_TEAMAUCTION, 3, {"AS", "9H", "KS", "10S"}, 2, 30, 30},
        {"of equal cards the first wins", PGT_TEAMPINOCHLE, 3, {"AS", "AS", "9S", "JS"}, 1, 20, 20},
        {"an off-suit card never wins", PGT_FOURHANDPINOCHLE, 3, {"QS", "AC", "JS", "9S"}, 1, 10, 0},
        {"the last trick's bonus to both partners", PGT_TEAMAUCTION, 12, {"9C", "10C", "QC", "JC"}, 2, 20, 20},
        {"double pack's last trick: 20 each", PGT_DOUBLEPACK, 20, {"JC", "10C", "QC", "KC"}, 2, 40, 40},
        {"four-hand's last trick: 10 to the winner", PGT_FOURHANDPINOCHLE, 12, {"9C", "10C", "QC", "JC"}, 2, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinochleTable table(c.variant);
        table.game.trumpSuit = HEARTS;
        table.game.trickNumber = static_cast<i16>(c.trick);
        for (int i = 0; i < 4; ++i)
            table.Give((1 + i) % 4, c.cards[i]);
        PlayTrick(table, 1, c.cards);
        EXPECT_EQ(table.game.TrickWinner(), table.game.Player(c.winner));
        table.game.DealOrEndTrick(true);
        PinochlePlayer& winner = *table.game.Player(c.winner);
        EXPECT_EQ(winner.counters, c.winnerCounters);
        const int partner = (c.winner + 2) % 4;
        EXPECT_EQ(table.game.Player(partner)->counters, c.partnerCounters);
        EXPECT_EQ(table.host.nextState, PIN_STATE_TRICK_TALK);
        EXPECT_TRUE(PinAsserts().empty()) << PinAsserts().front();
    }
}

TEST(PinochleTrick, TwoHandCardPoints)
{
    PinochleTable table(PGT_TWOHANDPINOCHLE);
    table.game.trumpSuit = SPADES;
    table.game.trickNumber = 24;
    table.Give(0, "AH");
    table.Give(1, "10H");
    PlayTrick(table, 0, {"AH", "10H"});
    table.game.DealOrEndTrick(true);
    EXPECT_EQ(table.game.Player(0)->counters, 11 + 10 + 10);
    EXPECT_EQ(table.game.Player(1)->counters, 0);
}

// What a play shows the others: a player who follows without heading the trick can hold nothing
// higher; one who trumps under an earlier trump holds no higher trump; a discard shows both the
// led suit and trumps void.
TEST(PinochleTrick, CardMemory)
{
    PinochleTable table;
    table.game.trumpSuit = HEARTS;
    table.game.trickNumber = 2;
    table.Give(1, "KS");
    table.Give(2, "QS");
    table.Give(3, "JH");
    table.Give(0, "9C");
    PlayTrick(table, 1, {"KS", "QS"});
    EXPECT_EQ(table.game.Player(2)->maxStrength[SPADES], PinStrength(KING));
    table.game.Player(1)->ClearCardPlayed();
    table.game.Player(2)->ClearCardPlayed();
    table.Give(1, "AS");
    table.Give(2, "KH");
    PlayTrick(table, 1, {"AS", "KH", "JH", "9C"});
    const PinochlePlayer& east = *table.game.Player(3);
    EXPECT_TRUE(east.voidIn[SPADES]);
    EXPECT_EQ(east.maxStrength[HEARTS], PinStrength(KING));
    EXPECT_FALSE(east.voidIn[HEARTS]);
    const PinochlePlayer& south = *table.game.Player(0);
    EXPECT_TRUE(south.voidIn[SPADES] && south.voidIn[HEARTS]);
    EXPECT_EQ(south.maxStrength[SPADES], 6);
    EXPECT_TRUE(PinAsserts().empty()) << PinAsserts().front();
}

// The auction's end: three passes force the team-auction dealer to 100 without a turn; in double
// pack a dealer without a king and queen of one suit throws the hand in.
TEST(PinochleTrick, BiddingDone)
{
    for (bool marriage : {true, false}) {
        SCOPED_TRACE(marriage);
        PinochleTable table(marriage ? PGT_TEAMAUCTION : PGT_DOUBLEPACK);
        table.game.dealer = 3;
        table.game.currentPlayer = 3;
        table.game.trickNumber = 1;
        table.Give(3, marriage ? "KD QD" : "KD QC");
        for (int i = 0; i < 3; ++i)
            table.game.Player(i)->passed = true;
        EXPECT_EQ(table.game.BiddingDone(), marriage);
        if (marriage) {
            EXPECT_TRUE(table.game.dealerForced);
            EXPECT_EQ(table.game.highBid, 100);
            EXPECT_EQ(table.game.highBidder, 3);
            EXPECT_EQ(table.game.bidCaption, 3112045);
            EXPECT_TRUE(table.game.BiddingDone());
        } else {
            EXPECT_EQ(table.host.messages, std::vector<int>{3112047});
            EXPECT_EQ(table.game.trickNumber, 0);
            EXPECT_EQ(table.game.handNumber, 2);
            EXPECT_EQ(table.game.highBid, 490);
            EXPECT_EQ(table.host.nextState, PIN_STATE_DEAL_OR_END_TRICK);
        }
        EXPECT_TRUE(PinAsserts().empty()) << PinAsserts().front();
    }
}

// Whose turn: the dealer before the deal, then the first bidder after the dealer; a player who
// passed is skipped.
TEST(PinochleTrick, WhoseTurn)
{
    PinochleTable table;
    table.game.UpdateCurrentPlayer();
    EXPECT_EQ(table.game.currentPlayer, table.game.dealer);
    StartHeadlessHand(table.game);
    table.game.UpdateCurrentPlayer();
    EXPECT_EQ(table.game.currentPlayer, table.game.leader);
    table.game.SendMove(GMPI_BID, 0);
    table.game.UpdateCurrentPlayer();
    const int second = table.game.GetNextPlayer(table.game.leader);
    EXPECT_EQ(table.game.currentPlayer, second);
    u8 values[PIN_MOVE_PAYLOAD] = {};
    PinWriteBid(values, 110);
    table.game.SendMove128(GMPI_BID, values);
    table.game.UpdateCurrentPlayer();
    EXPECT_EQ(table.game.currentPlayer, table.game.GetNextPlayer(second));
    EXPECT_TRUE(PinAsserts().empty()) << PinAsserts().front();
}

// The trick is full when every player taking part has played: four seats, or two in two-hand.
TEST(PinochleTrick, TrickFull)
{
    for (int variant : {PGT_TEAMAUCTION, PGT_TWOHANDPINOCHLE}) {
        PinochleTable table(variant);
        StartHeadlessHand(table.game);
        const int seats = table.game.GetNumberOfPlayers();
        for (int i = 0; i < seats; ++i) {
            EXPECT_FALSE(table.game.IsTrickFull()) << variant << " after " << i;
            table.game.Player(i)->cardPlayed = table.game.Player(i)->hand.CardAt(0);
        }
        EXPECT_TRUE(table.game.IsTrickFull()) << variant;
        for (int i = 0; i < seats; ++i)
            table.game.Player(i)->cardPlayed = nullptr;
    }
}

// A dropped card is played only when the whole card lies in the play area (145-482, 109-296).
TEST(PinochleTrick, PlayArea)
{
    struct Case {
        i32 x, y;
        bool inside;
    };
    const Case cases[] = {{145, 109, true}, {428, 219, true}, {144, 150, false}, {429, 150, false},
                          {250, 108, false}, {250, 220, false}, {300, 200, true}};
    PinochleCard card;
    for (const Case& c : cases) {
        card.x = c.x;
        card.y = c.y;
        EXPECT_EQ(PinochleGame::IsInPlayArea(card), c.inside) << c.x << "," << c.y;
    }
}
