// The computer's crib discard: the split order, the weights of a starter, flush and nobs, and
// the low-card bonus of skill 3.
#include "CribTestSupport.h"

#include "games/cribbage/CribDiscard.h"

namespace {

class CribDiscard : public ::testing::Test {
protected:
    // The hand sorts the cards by rank as a dealt hand is.
    CribPlayer& Dealt(const std::vector<std::string>& names, bool isDealer)
    {
        cards = Cards(names);
        player.Init(1, 1);
        player.isDealer = isDealer;
        for (CribCard& card : cards)
            player.Hand().AddCard(&card);
        return player;
    }
    i32 Value(const std::vector<std::string>& names, i32 i, i32 j, i32 skill, bool isDealer = false)
    {
        Dealt(names, isDealer);
        return ValueCribSplit(player.Hand(), i, j, isDealer, skill);
    }
    std::vector<CribCard> cards;
    CribPlayer player;
};

TEST_F(CribDiscard, EqualSplitsLayAwayTheEarliest)
{
    // Even values only and no run or flush: every split is worth 0.
    ChooseCribDiscards(Dealt({"2S", "4C", "6D", "8H", "10S", "QC"}, false), 1);
    EXPECT_EQ(player.cribPassCard1, 1);
    EXPECT_EQ(player.cribPassCard2, 0);
    EXPECT_EQ(player.cribPassRank1, 2);
    EXPECT_EQ(player.cribPassRank2, 4);
}

TEST_F(CribDiscard, WeightsOfOneSplit)
{
    struct Case {
        const char* name;
        std::vector<std::string> hand, other;  // the value of hand less that of other
        i32 i, j, skill;
        i32 difference;
    };
    const std::vector<std::string> none;
    // Sorted: 2D 4H 5S 6S 8C KC; the 5 and the king laid away.
    for (const Case& c : {
             Case{"FiveAndTenCostANonDealerTwoAtSkillOne", {"5S", "KC", "2D", "4H", "6S", "8C"}, none, 2, 5, 1, -2},
             Case{"FlushOfFourKeptForEveryStarter", {"2H", "4H", "6H", "8H", "10S", "QC"},
                  {"2H", "4H", "6H", "8S", "10S", "QC"}, 4, 5, 2, 4 * 46 + 9},
             Case{"FlushNotKept", {"2H", "4H", "6H", "8H", "10S", "QC"}, {"2H", "4H", "6H", "8S", "10S", "QC"}, 0, 1, 2, 0},
             Case{"JackAloneInItsSuit", {"2S", "4C", "6D", "8S", "JH", "KC"}, {"2S", "4C", "6D", "8S", "QH", "KC"}, 3, 5, 2, 12},
             Case{"JackWithThreeOfItsSuit", {"2H", "4H", "6H", "8S", "JH", "KC"}, {"2H", "4H", "6H", "8S", "QH", "KC"}, 3, 5, 2, 9},
         }) {
        i32 value = Value(c.hand, c.i, c.j, c.skill);
        if (!c.other.empty())
            value -= Value(c.other, c.i, c.j, c.skill);
        EXPECT_EQ(value, c.difference) << c.name;
    }
    EXPECT_EQ(Value({"5S", "KC", "2D", "4H", "6S", "8C"}, 2, 5, 1, true), 2);
}

TEST_F(CribDiscard, SkillThreeValuesLowCardsKept)
{
    // Sorted AS AH 2C 3D 9S KH: keeping A, A, 2, 3 adds 17 x 2 + 16 + 15.
    const std::vector<std::string> hand = {"AS", "AH", "2C", "3D", "9S", "KH"};
    EXPECT_EQ(Value(hand, 4, 5, 3) - Value(hand, 4, 5, 2), 65);
    const std::vector<std::string> threeAces = {"AS", "AH", "AC", "2D", "9S", "KH"};
    EXPECT_EQ(Value(threeAces, 4, 5, 3) - Value(threeAces, 4, 5, 2), 17 * 2 + 16);
}

}  // namespace
