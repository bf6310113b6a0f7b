#include "PinochleTestSupport.h"

#include "base/RandomNumbers.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Whether the bid drew a number: the next draw differs from a fresh generator's first.
bool BidDraws(PinochleTable& table, PinochlePlayer& player, int v, int* bid)
{
    table.context.Seed(11);
    const i32 fresh = RandomBelow(1 << 30);
    table.context.Seed(11);
    *bid = table.game.ai->BidForValue(&player, v);
    return RandomBelow(1 << 30) != fresh;
}

}  // namespace

// The bid for a value v (the variant's allowance added) against a high bid of 150.
TEST(PinochleBidding, BidForValue)
{
    PinochleTable table;
    PinochlePlayer& south = *table.game.Player(0);
    table.game.highBid = 150;
    struct Case {
        int v;
        int bid;
        bool draws;
    };
    for (const Case& c : {Case{240, 160, false}, Case{155, 0, false}, Case{160, 160, false}, Case{159, 0, false}}) {
        SCOPED_TRACE(c.v);
        int bid = -1;
        EXPECT_EQ(BidDraws(table, south, c.v, &bid), c.draws);
        EXPECT_EQ(bid, c.bid);
    }
    // From 100 under the value, one chance in two of a jump to 200.
    std::set<int> seen;
    for (i32 seed = 1; seed <= 40; ++seed) {
        table.context.Seed(seed);
        seen.insert(table.game.ai->BidForValue(&south, 250));
    }
    EXPECT_EQ(seen, (std::set<int>{160, 200}));
    // Both opponents passed and the partner bid: a jump of 50 or nothing.
    table.game.Player(1)->passed = table.game.Player(3)->passed = true;
    table.game.Player(2)->hasBid = true;
    int bid = -1;
    EXPECT_FALSE(BidDraws(table, south, 200, &bid));
    EXPECT_EQ(bid, 200);
    EXPECT_FALSE(BidDraws(table, south, 199, &bid));
    EXPECT_EQ(bid, 0);
}

// Opponents close to the target and the partner far from it: the value grows by 50 once an
// opponent has bid.
TEST(PinochleBidding, BidsHarderAgainstASideCloseToGame)
{
    PinochleTable table;
    PinochlePlayer& south = *table.game.Player(0);
    table.game.highBid = 150;
    table.game.Player(1)->gameScore = 950;
    int bid = -1;
    EXPECT_FALSE(BidDraws(table, south, 155, &bid));
    EXPECT_EQ(bid, 0);
    table.game.Player(1)->hasBid = true;
    EXPECT_FALSE(BidDraws(table, south, 155, &bid));
    EXPECT_EQ(bid, 160);
}

// The value for each trump: the later suit wins a tie and trump is left at spades; in double
// pack a suit without its king and queen is worth nothing.
TEST(PinochleBidding, EvaluateBid)
{
    PinochleTable table;
    PinochlePlayer& south = table.Give(0, "AH 10H KH QH JH AS 10S KS QS JS 9C 9D");
    // Hearts: run 150 + marriage of spades 20 + two aces 40 + two tens 20 + two long trumps 40.
    EXPECT_EQ(table.game.ai->EvaluateBid(&south), 270);
    EXPECT_EQ(south.trumpChoice, SPADES);
    EXPECT_EQ(table.game.trumpSuit, SPADES);
    EXPECT_EQ(table.game.ai->ValueForTrump(&south, HEARTS), 270);

    PinochleTable doublePack(PGT_DOUBLEPACK);
    PinochlePlayer& north = doublePack.Give(2, "AC AC 10C 10C JC KD QD AH AS 10S KS QS JS JD JD 10D 10H 10H AD KH");
    EXPECT_EQ(doublePack.game.ai->ValueForTrump(&north, CLUBS), 0);
    EXPECT_EQ(doublePack.game.ai->ValueForTrump(&north, HEARTS), 0);
    EXPECT_GT(doublePack.game.ai->ValueForTrump(&north, DIAMONDS), 0);
    EXPECT_GT(doublePack.game.ai->ValueForTrump(&north, SPADES), 0);
    EXPECT_TRUE(PinAsserts().empty());
}
