#include "PinochleTestSupport.h"

#include <gtest/gtest.h>

#include <map>

// The pack of each variant: two of each card nine to ace, or four of each ten to ace.
TEST(PinochleDeck, HoldsTheVariantsCards)
{
    struct Case {
        int variant;
        int size;
        int copies;
        int lowRank;
    };
    for (const Case& c : {Case{PGT_TEAMAUCTION, 48, 2, NINE}, Case{PGT_DOUBLEPACK, 80, 4, TEN},
                          Case{PGT_TWOHANDPINOCHLE, 48, 2, NINE}}) {
        SCOPED_TRACE(c.variant);
        PinochleTable table(c.variant);
        ASSERT_EQ(table.game.deck->Size(), c.size);
        EXPECT_EQ(table.game.deck->GetTop(), c.size - 1);
        std::map<int, int> counts;
        for (i32 i = 0; i < table.game.deck->Size(); ++i)
            ++counts[PinCardByte(table.game.deck->CardAt(i)->rank, table.game.deck->CardAt(i)->suit)];
        EXPECT_EQ(counts.size(), static_cast<size_t>(4 * (ACEHIGH - c.lowRank + 1)));
        for (const auto& [byte, n] : counts)
            EXPECT_EQ(n, c.copies) << byte;
    }
}

// A > 10 > K > Q > J > 9, and hands run diamonds, clubs, hearts, spades from the weakest card,
// equal cards in the order they arrived.
TEST(PinochleDeck, StrengthAndHandOrder)
{
    EXPECT_GT(PinStrength(ACEHIGH), PinStrength(TEN));
    EXPECT_GT(PinStrength(TEN), PinStrength(KING));
    EXPECT_GT(PinStrength(KING), PinStrength(QUEEN));
    EXPECT_GT(PinStrength(QUEEN), PinStrength(JACK));
    EXPECT_GT(PinStrength(JACK), PinStrength(NINE));
    PinochleTable table;
    PinochlePlayer& south = table.Give(0, "AS 9C KH 10D QS JD AC 9H");
    EXPECT_EQ(PinHandText(south.hand), "JD 10D 9C AC 9H KH QS AS");
    PinochleCard* first = south.hand.FindCard(ACEHIGH, SPADES);
    table.Give(0, "AS");
    EXPECT_EQ(south.hand.CardAt(south.hand.Size() - 2), first);
}
