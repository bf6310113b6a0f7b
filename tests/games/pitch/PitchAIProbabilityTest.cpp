#include "PitchTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>

namespace {

double Choose(int n, int r)
{
    double c = 1;
    for (int i = 1; i <= r; ++i)
        c = c * (n - r + i) / i;
    return c;
}

} // namespace

TEST_F(PitchAITest, CombinatoricsAndBadArguments)
{
    EXPECT_EQ(PitchAI::Factorial(0), 1);
    EXPECT_EQ(PitchAI::Factorial(6), 720);
    EXPECT_EQ(PitchAI::Permutations(5, 2), 20);
    EXPECT_EQ(PitchAI::Permutations(7, 0), 1);
    EXPECT_NEAR(PitchAI::Permutations(46, 18) / (PitchAI::Factorial(46) / PitchAI::Factorial(28)), 1.0, 1e-12);
    EXPECT_EQ(PitchAI::Arrangements(6, 4, 2), 15);
    EXPECT_EQ(PitchAI::Arrangements(6, 6, 0), 1);
    EXPECT_EQ(pitchAsserts, 0);
    EXPECT_EQ(PitchAI::Permutations(4, 5), -1);
    EXPECT_EQ(PitchAI::Permutations(-1, 0), -1);
    EXPECT_EQ(PitchAI::Permutations(3, -1), -1);
    EXPECT_EQ(PitchAI::Arrangements(3, 1, 4), -1);
    EXPECT_EQ(PitchAI::Factorial(-2), -1);
    EXPECT_EQ(pitchAsserts, 5);
}

TEST_F(PitchAITest, NoneWithOpponentsIsTheHypergeometricChance)
{
    StartHand(0);
    DealAround(1, "AH KH JH 10H 2H 5C");
    ai.Setup(1, 3);
    for (int k = 0; k <= 13; ++k) {
        double exact = Choose(46 - k, 18) / Choose(46, 18);
        EXPECT_NEAR(ai.ProbNoneWithOpponents(k, HEARTS), exact, 1e-12 * exact) << k;
    }
    EXPECT_NEAR(ai.ProbHighest(Card("QH")), Choose(44, 18) / Choose(46, 18), 1e-12);
    EXPECT_NEAR(ai.ProbLowest(Card("5H")), Choose(43, 18) / Choose(46, 18), 1e-12);

    // A seat shown void in the suit holds none of it: its cards leave the unseen ones.
    R().seats[3].shownVoid[HEARTS] = 1;
    for (int k = 0; k <= 13; ++k) {
        double exact = Choose(40 - k, 12) / Choose(40, 12);
        EXPECT_NEAR(ai.ProbNoneWithOpponents(k, HEARTS), exact, 1e-12 * exact) << k;
        EXPECT_NEAR(ai.ProbNoneWithOpponents(k, NOSUIT), Choose(46 - k, 18) / Choose(46, 18), 1e-12) << k;
    }

    // Later in the hand: two tricks played, four cards in each hand.
    R().seats[3].shownVoid[HEARTS] = 0;
    for (int s = 0; s < 4; ++s) {
        CardCode* hand = state.GetHand(s);
        for (int i = 0; i < 2; ++i) {
            AddCardToArray(R().seats[s].played, PITCH_HAND_SIZE, hand[0]);
            RemoveCardFromArray(hand, PITCH_HAND_SIZE, hand[0]);
        }
    }
    for (int k = 0; k <= 10; ++k) {
        double exact = Choose(40 - k, 12) / Choose(40, 12);
        EXPECT_NEAR(ai.ProbNoneWithOpponents(k, HEARTS), exact, 1e-12 * exact) << k;
    }
    EXPECT_EQ(pitchAsserts, 0);
}

// Each of three opponents, dealt six of the 46 unseen cards, holds fewer of the unheld cards
// above our lowest card of the suit than we hold of the suit. ZELBO_PITCH_MC_DEALS sets the
// number of deals (10^6 meets the tolerance of 2 x 10^-3).
TEST_F(PitchAITest, LowByLengthAgreesWithMonteCarlo)
{
    long deals = 20000;
    if (const char* env = std::getenv("ZELBO_PITCH_MC_DEALS"))
        deals = std::atol(env);
    const double tolerance = deals >= 1000000 ? 2e-3 : 4.5 * 0.5 / std::sqrt(double(deals));

    const char* hands[] = {"5H 9H KH 2C 3D 4S", "2S 9H KH QC 3D 4H", "7D QD 5C 6H 9S 2H",
                           "3C 6C 9C JC 4D 5S", "2H 4H 6H 8H 10H QH", "9S 10S JS QS KS 2C"};
    const int suits[] = {HEARTS, SPADES, DIAMONDS, CLUBS, HEARTS, SPADES};
    std::mt19937_64 rng(20240611);
    for (int h = 0; h < 6; ++h) {
        StartHand(0);
        DealAround(1, hands[h]);
        ai.Setup(1, 3);
        const int suit = suits[h];
        const CardCode lowest = ai.GetLowestCard(1, suit);
        const int n = ai.CountInSuit(suit);
        const double estimate = ai.EstimateLowByLength(lowest);

        std::vector<CardCode> unseen;
        std::vector<CardCode> mine = Cards(hands[h]);
        for (int s = CLUBS; s <= SPADES; ++s)
            for (int r = 2; r <= 14; ++r)
                if (std::find(mine.begin(), mine.end(), MakeCard(r, s)) == mine.end())
                    unseen.push_back(MakeCard(r, s));
        ASSERT_EQ(unseen.size(), 46u);
        long success = 0;
        for (long d = 0; d < deals; ++d) {
            int counts[3] = {};
            for (int i = 0; i < 18; ++i) {
                std::uniform_int_distribution<int> pick(i, 45);
                std::swap(unseen[i], unseen[pick(rng)]);
                CardCode c = unseen[i];
                if (GetSuit(c) == suit && GetRank(c) > GetRank(lowest))
                    ++counts[i / 6];
            }
            if (counts[0] < n && counts[1] < n && counts[2] < n)
                ++success;
        }
        double observed = double(success) / double(deals);
        EXPECT_NEAR(estimate, observed, tolerance) << hands[h] << " over " << deals << " deals";
    }
    EXPECT_EQ(pitchAsserts, 0);
}

TEST_F(PitchAITest, EstimatesOfSureThings)
{
    StartHand(0);
    DealAround(1, "AH KH QH JH 2H 5C");
    ai.Setup(1, 3);
    EXPECT_DOUBLE_EQ(ai.EstimateJack(HEARTS), 1.0) << "the queen, king and ace are held";
    EXPECT_DOUBLE_EQ(ai.ProbHighest(Card("AH")), 1.0);
    EXPECT_DOUBLE_EQ(ai.ProbLowest(Card("2H")), 1.0);
    // With no second card of ten or more the game estimate is the chance of holding the top card.
    DealAround(1, "QD 5D 2D 3C 4C 6S");
    EXPECT_DOUBLE_EQ(ai.EstimateGameInSuit(DIAMONDS, 3), ai.ProbHighest(Card("QD")));
    // A low card with no lower card unseen cannot be captured from below.
    EXPECT_DOUBLE_EQ(ai.EstimateLowCapture(Card("2D")), 0.0);
    EXPECT_EQ(pitchAsserts, 0);
}
