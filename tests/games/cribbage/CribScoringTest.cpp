// The show of a hand or crib with its starter, and the points of each card pegged.
#include "CribTestSupport.h"

#include "games/cribbage/CribHand.h"
#include "games/cribbage/CribTrick.h"

namespace {

// Checks scoring from tables of cases, first the show of a full hand and then the pegging of
// single cards. Each show case builds a CribHand and reads the total and its parts from ScoreShow;
// each pegging case plays ranks into a CribTrick and lets ScorePegging judge the last one. The
// closing tests use CribTrick directly, for the limit of 31 and for trial plays that must leave no
// trace.
struct ShowCase {
    const char* name;
    std::vector<std::string> cards;  // four held, then the starter
    bool isCrib;
    int fifteens, pairs, flush, runs, nobs, total;
};

class CribShow : public ::testing::TestWithParam<ShowCase> {};

TEST_P(CribShow, CountsEveryPart)
{
    const ShowCase& c = GetParam();
    // The hand is given pointers to these cards, so the vector has to stay in place until the
    // scoring is done.
    std::vector<CribCard> cards = Cards(c.cards);
    CribHand hand;
    // The crib number is what makes the hand count as a crib, where four cards of a suit without
    // the starter score nothing.
    hand.Setup(c.isCrib ? CribHand::kCribNumber : 0);
    for (size_t i = 0; i < 4; ++i)
        hand.AddCard(&cards[i]);
    // The starter goes in after the four held cards, and this is all that marks it: a held jack of
    // its suit scores 1, a jack that is itself the starter scores nothing.
    hand.Append(&cards[4]);
    CribShowBreakdown parts;
    EXPECT_EQ(hand.ScoreShow(&parts), c.total);
    EXPECT_EQ(hand.GetScore(), c.total);
    EXPECT_EQ(parts.fifteens, c.fifteens);
    EXPECT_EQ(parts.pairs, c.pairs);
    EXPECT_EQ(parts.flush, c.flush);
    EXPECT_EQ(parts.runs, c.runs);
    EXPECT_EQ(parts.nobs, c.nobs);
}

// The parts are points, not numbers of combinations. In DoubleRunOfFour, 4-5-6 and 3-3-4-5 are two
// fifteens for 4, the threes pair for 2, and either three makes a run of four for 8: 14 in all.
INSTANTIATE_TEST_SUITE_P(
    Hands, CribShow,
    ::testing::Values(
        ShowCase{"Perfect", {"5S", "5C", "5D", "JH", "5H"}, false, 16, 12, 0, 0, 1, 29},
        ShowCase{"DoubleRunOfFour", {"3S", "3C", "4D", "5H", "6S"}, false, 4, 2, 0, 8, 0, 14},
        ShowCase{"TripleRun", {"2S", "3C", "4D", "4H", "4S"}, false, 2, 6, 0, 9, 0, 17},
        ShowCase{"TripleAndPair", {"2S", "2C", "2D", "3H", "3S"}, false, 0, 8, 0, 0, 0, 8},
        ShowCase{"HandFlushOfFour", {"2H", "4H", "6H", "8H", "KS"}, false, 0, 0, 4, 0, 0, 4},
        ShowCase{"CribFlushOfFourIsNone", {"2H", "4H", "6H", "8H", "KS"}, true, 0, 0, 0, 0, 0, 0},
        ShowCase{"HandFlushOfFive", {"2H", "4H", "6H", "8H", "KH"}, false, 0, 0, 5, 0, 0, 5},
        ShowCase{"CribFlushOfFive", {"2H", "4H", "6H", "8H", "KH"}, true, 0, 0, 5, 0, 0, 5},
        ShowCase{"StarterJackNoNobs", {"2S", "4C", "6D", "8H", "JH"}, false, 0, 0, 0, 0, 0, 0},
        ShowCase{"NobsOfStarterSuit", {"JD", "2S", "4C", "8H", "KD"}, false, 0, 0, 0, 0, 1, 1},
        ShowCase{"RunOfFiveNoMore", {"AS", "2C", "3D", "4H", "5S"}, false, 2, 0, 0, 5, 0, 7},
        ShowCase{"QueenKingAceIsNoRun", {"QS", "KC", "AD", "7H", "9S"}, false, 0, 0, 0, 0, 0, 0},
        ShowCase{"FourOfAKindAlone", {"4S", "4C", "4D", "4H", "3S"}, false, 8, 12, 0, 0, 0, 20},
        ShowCase{"DoubleDoubleRun", {"6S", "6C", "7D", "7H", "8S"}, false, 4, 4, 0, 12, 0, 20},
        ShowCase{"Nineteen", {"2S", "4C", "6D", "8H", "QS"}, false, 0, 0, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

// The ranks played in order with a new count started before index `newCountAt` (-1: none), and
// what the last card scores.
struct PegCase {
    const char* name;
    std::vector<int> ranks;
    int newCountAt;
    // All but runLength are points, and a run scores its length, so the five parts add up to the
    // total.
    int fifteen, thirtyOne, pairs, runLength, lastCard, total;
};

class CribPeg : public ::testing::TestWithParam<PegCase> {};

TEST_P(CribPeg, ScoresTheLastCard)
{
    const PegCase& c = GetParam();
    CribTrick trick;
    trick.Reset();
    for (size_t i = 0; i < c.ranks.size(); ++i) {
        // The new count has to start before the card at this index is played, so that the card is
        // the first one in it.
        if (static_cast<int>(i) == c.newCountAt)
            trick.NewCount();
        // A rank is enough, because suits play no part in pegging.
        CribCard card;
        card.rank = c.ranks[i];
        ASSERT_TRUE(trick.PlayCard(card, true));
    }
    // The hand stays empty: ScorePegging takes what it scores from the trick.
    CribHand hand;
    hand.Setup(0);
    CribPegBreakdown parts;
    EXPECT_EQ(hand.ScorePegging(trick, &parts), c.total);
    EXPECT_EQ(parts.fifteen, c.fifteen);
    EXPECT_EQ(parts.thirtyOne, c.thirtyOne);
    EXPECT_EQ(parts.pairs, c.pairs);
    EXPECT_EQ(parts.runLength, c.runLength);
    EXPECT_EQ(parts.lastCard, c.lastCard);
    EXPECT_EQ(hand.GetLastCardPoint(), c.lastCard);
}

// In EighthAtThirtyOne the second count is 10 + 10 + 10 + 1 = 31, so the eighth card scores 2 and
// no last-card point besides. With a 9 in place of a ten it ends at 30 and scores 1. In
// RunBrokenByAPair the cards back from the 5 are 4, 4 and 3, and the repeated 4 stops the run.
INSTANTIATE_TEST_SUITE_P(
    Plays, CribPeg,
    ::testing::Values(PegCase{"RunAndFifteen", {4, 6, 5}, -1, 2, 0, 0, 3, 0, 5},
                      PegCase{"Pair", {7, 7}, -1, 0, 0, 2, 0, 0, 2},
                      PegCase{"PairRoyal", {7, 7, 7}, -1, 0, 0, 6, 0, 0, 6},
                      PegCase{"DoublePairRoyal", {6, 6, 6, 6}, -1, 0, 0, 12, 0, 0, 12},
                      PegCase{"RunOutOfOrder", {3, 5, 2, 4}, -1, 0, 0, 0, 4, 0, 4},
                      PegCase{"RunBrokenByAPair", {3, 4, 4, 5}, -1, 0, 0, 0, 0, 0, 0},
                      PegCase{"RunInANewCount", {10, 10, 9, 2, 3, 4}, 3, 0, 0, 0, 3, 0, 3},
                      PegCase{"NoRunAcrossANewCount", {7, 8, 9, 6}, 3, 0, 0, 0, 0, 0, 0},
                      PegCase{"NoPairAcrossANewCount", {10, 10, 10, 10}, 3, 0, 0, 0, 0, 0, 0},
                      PegCase{"EighthAtThirtyOne", {10, 10, 10, 1, 10, 10, 10, 1}, 4, 0, 2, 0, 0, 0, 2},
                      PegCase{"EighthShortOfThirtyOne", {10, 10, 10, 1, 10, 10, 9, 1}, 4, 0, 0, 0, 0, 1, 1},
                      PegCase{"RunOfSeven", {1, 2, 3, 4, 5, 6, 7}, -1, 0, 0, 0, 7, 0, 7}),
    [](const ::testing::TestParamInfo<PegCase>& info) { return std::string(info.param.name); });

TEST(CribTrickTest, RefusesACardPastThirtyOneWhileTheDealRuns)
{
    CribTrick trick;
    trick.Reset();
    CribCard king = Card("KS");
    CribCard queen = Card("QS");
    CribCard nine = Card("9S");
    CribCard three = Card("3S");
    ASSERT_TRUE(trick.PlayCard(king, true));
    ASSERT_TRUE(trick.PlayCard(queen, true));
    ASSERT_TRUE(trick.PlayCard(nine, true));
    // The count is 10 + 10 + 9 = 29, and a three would make 32. The refused play must change
    // neither the card, the count nor the number of cards.
    EXPECT_FALSE(trick.CanPlay(three));
    EXPECT_FALSE(trick.PlayCard(three, true));
    EXPECT_FALSE(three.played);
    EXPECT_EQ(trick.GetCount(), 29);
    EXPECT_EQ(trick.GetTotal(), 3);
    EXPECT_FALSE(trick.CanPlay(king));  // played already

    // A replayed saved game starts a new count instead.
    EXPECT_TRUE(trick.PlayCard(three, false));
    // The three now opens a count of its own, yet the total still covers the whole deal and goes
    // from 3 to 4.
    EXPECT_EQ(trick.GetCount(), 3);
    EXPECT_EQ(trick.GetInCount(), 1);
    EXPECT_EQ(trick.GetTotal(), 4);
}

TEST(CribTrickTest, ATrialScoresBothCardsAndLeavesTheCountAsItWas)
{
    CribTrick trick;
    trick.Reset();
    CribCard four = Card("4S");
    CribCard six = Card("6S");
    ASSERT_TRUE(trick.PlayCard(four, true));
    CribHand hand;
    hand.Setup(1);
    const CribCard five = Card("5H");
    // The result covers both cards in turn: the six on the four scores 0, then the five scores 2
    // for fifteen and 3 for the run.
    EXPECT_EQ(TrialScore(trick, hand, six, &five), 5);  // 4-6-5: run and fifteen
    CribCard probe;
    probe.rank = 4;
    EXPECT_EQ(TrialScore(trick, hand, probe), 2);  // a pair of fours
    EXPECT_EQ(trick.GetCount(), 4);
    EXPECT_EQ(trick.GetTotal(), 1);
    EXPECT_EQ(trick.GetInCount(), 1);
    // Rank 0 marks the place after the four as empty again, so the ranks tried there have been
    // taken back.
    EXPECT_EQ(trick.RankAt(1), 0);
    EXPECT_FALSE(six.played);
}

}  // namespace
