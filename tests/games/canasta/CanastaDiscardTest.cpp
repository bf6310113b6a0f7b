// The discard choice over many decisions: at skill 1 beside a computer partner about one in three
// is a random card; beside a human never; equal best ratings are broken among the tied cards.
#include "CanastaTestSupport.h"
#include "games/canasta/CanastaAI.h"

#include <cmath>
#include <map>

namespace {

constexpr int kDecisions = 3000;

class CanastaDiscardTest : public CanastaTest {
public:
    // The pile is empty and the opponents hold a canasta of sevens: a seven is the one card rated
    // best (11), a card of a rank they hold none of rates 0. Seat 1's partner is a computer,
    // seat 2's the human at seat 0.
    void Position(int seat, const char* hand)
    {
        Meld(1 - GetPartnership(seat), SEVEN, "7C 7D 7D 7H 7H 7S 7S");
        Meld(1 - GetPartnership(seat), EIGHT, "");
        Hand(seat, hand);
    }
    std::map<CardCode, int> Decide(int seat, int skill)
    {
        std::map<CardCode, int> chosen;
        for (int i = 0; i < kDecisions; ++i) {
            CanastaMeldPlan plan;
            ai.LoadSeat(seat, &plan, skill);
            ++chosen[ai.ChooseDiscard(plan)];
        }
        return chosen;
    }

    CanastaAI ai{*state};
};

TEST_F(CanastaDiscardTest, AtSkillOneBesideAComputerAboutOneInThreeIsRandom)
{
    const char* hand = "7C 4D 5H 9S KD";
    const int n = 5;
    Position(1, hand);
    CanastaMeldPlan plan;
    ai.LoadSeat(1, &plan, 1);
    ASSERT_EQ(ai.RateDiscard(Card("7C"), plan), 11);
    for (const char* other : {"4D", "5H", "9S", "KD"})
        ASSERT_LT(ai.RateDiscard(Card(other), plan), 11) << other;

    const std::map<CardCode, int> chosen = Decide(1, 1);
    const int differs = kDecisions - chosen.at(Card("7C"));
    // A random card one time in three, the best card among them one time in n.
    const double p = (n - 1) / (3.0 * n);
    const double mean = kDecisions * p;
    const double spread = 4.5 * std::sqrt(kDecisions * p * (1 - p));
    EXPECT_GT(differs, mean - spread);
    EXPECT_LT(differs, mean + spread);
    // Every card of the hand comes up.
    EXPECT_EQ(chosen.size(), 5u);
}

TEST_F(CanastaDiscardTest, BesideAHumanOrAboveSkillOneTheBestCardGoes)
{
    Position(2, "7C 4D 5H 9S KD");
    EXPECT_EQ(Decide(2, 1).at(Card("7C")), kDecisions);
    Position(1, "7C 4D 5H 9S KD");
    EXPECT_EQ(Decide(1, 2).at(Card("7C")), kDecisions);
}

TEST_F(CanastaDiscardTest, TiesAreBrokenAmongTheTiedCardsOnly)
{
    Position(1, "7C 8D 4H 9S");
    Meld(0, EIGHT, "8C 8C 8H 8H 8S 8S 8D");
    const std::map<CardCode, int> chosen = Decide(1, 2);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_GT(chosen.at(Card("7C")), kDecisions / 3);
    EXPECT_GT(chosen.at(Card("8D")), kDecisions / 3);
}

}  // namespace
