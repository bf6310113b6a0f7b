// The computer's pegging choice in the cases its rules settle at once.
#include "CribTestSupport.h"

#include "games/cribbage/CribPegChoice.h"

namespace {

class CribPegChoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        me.Init(1, 1);
        opponent.Init(0, 1);
        trick.Reset();
    }
    void Hold(const std::vector<std::string>& names)
    {
        mine = Cards(names);
        for (CribCard& card : mine)
            me.Hand().AddCard(&card);
    }
    // The opponent's cards pegged so far, which leave it holding none.
    void Pegged(const std::vector<std::string>& names)
    {
        theirs = Cards(names);
        for (CribCard& card : theirs)
            ASSERT_TRUE(trick.PlayCard(card, true));
        opponent.CountUnplayedCards();
    }
    CribCard* Choose(int skill = 2) { return ChoosePeggingCard(me, CribPegView{&trick, &opponent, 13, skill}); }

    CribPlayer me;
    CribPlayer opponent;
    CribTrick trick;
    std::vector<CribCard> mine;
    std::vector<CribCard> theirs;
};

TEST_F(CribPegChoice, OneFittingCardIsPlayedAtOnceAndNoneSaysGo)
{
    Hold({"KS", "QS", "AH"});
    Pegged({"10C", "10D", "5C"});  // count 25: only the ace fits
    EXPECT_EQ(Choose(), &mine[2]);
    EXPECT_TRUE(mine[2].playable);
    EXPECT_FALSE(mine[0].playable);

    mine[2].played = true;
    EXPECT_EQ(Choose(), nullptr);
}

TEST_F(CribPegChoice, PairsNowAndKeepsTheThirdSevenForAPairRoyal)
{
    Hold({"7S", "7H", "8D"});
    Pegged({"7C"});
    const CribCard* card = Choose();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->rank, 7);
    EXPECT_EQ(card, me.Hand().At(0));
}

TEST_F(CribPegChoice, TwoSevensThatOnlyPairPlayTheFirst)
{
    Hold({"7S", "7H", "KD"});
    Pegged({"7C"});
    EXPECT_EQ(Choose(), me.Hand().At(0));
}

TEST_F(CribPegChoice, PlayedCardsEndBehindTheUnplayedOnes)
{
    Hold({"2S", "5H", "9D", "KC"});
    me.Hand().At(0)->played = true;
    me.Hand().At(2)->played = true;
    Pegged({"3C"});
    Choose();
    EXPECT_EQ(CribCardName(*me.Hand().At(0)), "5H");
    EXPECT_EQ(CribCardName(*me.Hand().At(1)), "KC");
    EXPECT_EQ(CribCardName(*me.Hand().At(2)), "2S");
    EXPECT_EQ(CribCardName(*me.Hand().At(3)), "9D");
}

// A lead at 0 while the opponent holds cards: a five (a fifteen for any ten) loses 12, an ace 6,
// a two 4, each beside what every lead loses for its unseen rank.
TEST_F(CribPegChoice, ALeadAtZeroAvoidsTheFiveTheAceAndTheTwoInThatOrder)
{
    struct Case {
        std::vector<std::string> hand;
        const char* lead;
    };
    const Case cases[] = {
        {{"5H", "AS"}, "AS"},
        {{"AS", "2D"}, "2D"},
        {{"5H", "2D"}, "2D"},
        {{"2D", "4C"}, "4C"},
        {{"5H", "AS", "2D", "4C"}, "4C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lead);
        SetUp();
        Hold(c.hand);
        Pegged({});
        theirs = Cards({"9C", "9D", "QH", "QS"});
        for (CribCard& card : theirs)
            opponent.Hand().AddCard(&card);
        opponent.CountUnplayedCards();
        const CribCard* card = Choose();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(CribCardName(*card), c.lead);
    }
}

}  // namespace
