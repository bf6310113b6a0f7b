/*
 * Checks how the computer player picks its three cards to pass, first through the value it gives
 * each card and then through the cards it really chooses. The tests lay a hand for seat 1, and two
 * helpers turn the answer into numbers or card texts. Choices among equal cards depend on the
 * random seed, so those tests run several seeds and compare suits where the card is left open. The
 * last test uses real deals for all four seats.
 */
#include "HeartsTestSupport.h"

#include <algorithm>

namespace {

class HeartsPassTest : public HeartsTest {
protected:
    void SetUp() override
    {
        HeartsTest::SetUp();
        state.NewGame(); // passing to the next seat, nothing dealt
        R().trickNumber = 1;
    }

    // GetPassValues fills values slot by slot beside the hand, so the card is looked up by its
    // slot in the hand and not by its place in the test's text. A card that is missing records a
    // failure and gives -1, and the test goes on.
    int ValueOf(int p, const char* card)
    {
        int values[13];
        ai.GetPassValues(p, values);
        for (int i = 0; i < 13; ++i)
            if (R().seats[p].hand[i] == C(card))
                return values[i];
        ADD_FAILURE() << card << " not in the hand";
        return -1;
    }

    std::vector<std::string> Pass(int p, int skill = 2)
    {
        u16 cards[3];
        ai.ChoosePassCards(p, skill, cards);
        std::vector<std::string> out;
        for (u16 c : cards)
            out.push_back(CardText(c));
        return out;
    }
};

// The more top spades are held together, the fewer low ones bring their value down to 0: the queen
// alone needs four beside her, but queen, king and ace need only two.
TEST_F(HeartsPassTest, TopSpadeValuesByLowSpadesAndShortSuits)
{
    struct Case {
        const char* hand;
        const char* card;
        int value;
    };
    const Case cases[] = {
        {"QS 2S 3S 4C 5D", "QS", 4},       // the queen alone with two low spades
        {"QS 2S 3S 4S 4C 5D", "QS", 3},    // with three
        {"QS 2S 3S 4S 5D", "QS", 2},       // with three, void in clubs
        {"QS 2S 3S 4S 4C", "QS", 2},       // void in diamonds
        {"QS 2S 3S 4S 2H", "QS", 1},       // void in both
        {"QS 2S 3S 4S 5S 4C 5D", "QS", 0}, // with four
        {"KS 2S 3S 4C 5D", "KS", 4},       // the king without the queen is class 1 too
        {"QS KS 2S 4C 5D", "QS", 4},       // class 2: one low spade is fewer than two
        {"QS AS 2S 3S 4C 5D", "AS", 3},    // class 2 with two
        {"QS KS AS 4C 5D", "KS", 4},       // class 3 without low spades
        {"QS KS AS 2S 4C 5D", "AS", 3},    // class 3 with one
        {"QS KS AS 2S 3S 4C 5D", "QS", 0}, // class 3 with two
        {"JS 2S 4C", "JS", 0},             // below the queen
    };
    for (const Case& c : cases) {
        SetHand(1, c.hand);
        EXPECT_EQ(ValueOf(1, c.card), c.value) << c.hand;
    }
}

TEST_F(HeartsPassTest, HeartAndMinorSuitValues)
{
    SetHand(1, "5H 7H 10H KH 2C");
    EXPECT_EQ(ValueOf(1, "5H"), 2);
    EXPECT_EQ(ValueOf(1, "7H"), 2);
    EXPECT_EQ(ValueOf(1, "10H"), 2);
    EXPECT_EQ(ValueOf(1, "KH"), 1);
    // The 2 is written last, yet JH counts as second lowest, so the value goes by rank among the
    // hearts held and not by the order given here.
    SetHand(1, "JH QH KH AH 2H");
    EXPECT_EQ(ValueOf(1, "2H"), 0);
    EXPECT_EQ(ValueOf(1, "JH"), 3) << "second lowest: above 6 and above 9";
    EXPECT_EQ(ValueOf(1, "QH"), 2) << "third lowest: above 9, not above 12";
    EXPECT_EQ(ValueOf(1, "KH"), 1);
    EXPECT_EQ(ValueOf(1, "AH"), 0) << "fifth heart";
    SetHand(1, "JH 7H");
    EXPECT_EQ(ValueOf(1, "7H"), 3);
    EXPECT_EQ(ValueOf(1, "JH"), 3);
    SetHand(1, "AH");
    EXPECT_EQ(ValueOf(1, "AH"), 4);
    // Clubs: 8+9+10+11+12 = 50, and 50 / 5 = 10. Diamonds with the ace as 14: 2+3+4+5+14 = 28,
    // which whole-number division by 5 makes the 5 named below.
    SetHand(1, "8C 9C 10C JC QC 2D 3D 4D 5D AD");
    EXPECT_EQ(ValueOf(1, "8C"), 1) << "five clubs averaging 10";
    EXPECT_EQ(ValueOf(1, "AD"), 0) << "five diamonds averaging 5";
    // These clubs average more than the five above, so it is their number alone that keeps the
    // value at 0.
    SetHand(1, "10C JC QC KC");
    EXPECT_EQ(ValueOf(1, "KC"), 0) << "four clubs are not long";
}

TEST_F(HeartsPassTest, QueenWithTwoLowSpadesIsPassed)
{
    for (int seed = 1; seed <= 5; ++seed) {
        Seed(seed);
        SetHand(1, "QS 2S 3S 3C 4C 5C 6C 2D 3D 4D 5D 2H 3H");
        std::vector<std::string> cards = Pass(1);
        EXPECT_EQ(cards[0], "QS");
        EXPECT_EQ(cards[1].back(), 'C') << "the preferred suit at level 0";
        EXPECT_EQ(cards[2].back(), 'C');
        EXPECT_NE(cards[1], cards[2]);
    }
    EXPECT_TRUE(assertTexts.empty());
}

TEST_F(HeartsPassTest, ShortClubsAreVoided)
{
    for (int seed = 1; seed <= 5; ++seed) {
        Seed(seed);
        SetHand(1, "4C 7C 2D 3D 4D 5D 6D 2S 3S 4S 5S 2H 3H");
        std::vector<std::string> cards = Pass(1);
        EXPECT_EQ(cards[0], "4C");
        EXPECT_EQ(cards[1], "7C");
        EXPECT_EQ(cards[2].back(), 'D') << "then the other minor at level 0";
    }
}

TEST_F(HeartsPassTest, DemotionOrder)
{
    // Four cards of value 4: the heart gives way, the top spades go.
    SetHand(1, "QS KS AS JH QH KH AH 2C 3C 4C 2D 3D 4D");
    EXPECT_EQ(Pass(1), (std::vector<std::string>{"QS", "KS", "AS"}));
    // Four of value 3: the spade gives way, the hearts go.
    SetHand(1, "2S 3S 4S QS 8H QH KH 2C 3C 4C 2D 3D 4D");
    // QS has three low spades beside it and is worth 3, the same as each of the three hearts, so
    // four cards compete for three places.
    EXPECT_EQ(Pass(1), (std::vector<std::string>{"8H", "QH", "KH"}));
}

TEST_F(HeartsPassTest, LongHighClubsAreThinnedAtRandom)
{
    std::vector<std::string> seen;
    for (int seed = 1; seed <= 6; ++seed) {
        Seed(seed);
        SetHand(1, "9C 10C JC QC KC 2D 3D 4D 5D 2S 3S 2H 3H");
        std::vector<std::string> cards = Pass(1);
        for (const std::string& c : cards)
            EXPECT_EQ(c.back(), 'C');
        // Sorted, so that the same three cards picked in another order count as the same pass.
        std::sort(cards.begin(), cards.end());
        std::string joined = cards[0] + cards[1] + cards[2];
        if (std::find(seen.begin(), seen.end(), joined) == seen.end())
            seen.push_back(joined);
    }
    EXPECT_GT(seen.size(), 1u) << "the same hand gives different passes";
}

// Forty seeds and four seats give 160 hands. Whatever values they get, three different cards must
// come out, and they must still be in the hand, as choosing does not yet take them away.
TEST_F(HeartsPassTest, EveryDealGivesThreeDistinctCardsOfTheHand)
{
    for (int seed = 1; seed <= 40; ++seed) {
        Seed(seed);
        state.NewGame();
        DealNewHand();
        for (int p = 0; p < 4; ++p) {
            u16 cards[3];
            ai.ChoosePassCards(p, 3, cards);
            for (int i = 0; i < 3; ++i) {
                EXPECT_TRUE(ContainsCard(R().seats[p].hand, 13, cards[i]));
                for (int j = i + 1; j < 3; ++j)
                    EXPECT_NE(cards[i], cards[j]);
            }
        }
    }
    EXPECT_TRUE(assertTexts.empty());
}

} // namespace
