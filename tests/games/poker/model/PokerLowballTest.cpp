// Lowball draw: the pat and drawing indices of the rows the lowball computer player relies on,
// and over every hand the discards throw exactly the cards each index's plan draws.
#include "games/poker/PokerTestSupport.h"

namespace {
// One hand with its expected index for standing pat and for drawing one, two or three cards. The
// skip mark is -9 because -1 is a real answer, meaning that the hand has no such draw.
struct LowballCase {
    const char* cards;
    i16 pat, one, two, three;  // -9: not checked
    const char* thrownByOne;   // nullptr: not checked
    const char* thrownByThree;
};

// In these rows the pat index rises as the hand gets better for low: two pairs 0, a pair of kings
// 1, aces 11, king high from 12, up to 41 for 5-4-3-2-A. Both hands that draw one to 4-3-2-A give
// 42; with two fours, the first is the one thrown.
const LowballCase kCases[] = {
    {"AS 2H 3D 4C 5S", 41, -9, -9, -9, nullptr, nullptr},
    {"6S 4H 3D 2C AS", 40, -9, -9, -9, nullptr, nullptr},
    {"KS QH JD 10C 9S", 12, -9, -9, -9, nullptr, nullptr},
    {"KS 6H 4D 3C 2S", 14, -9, -9, -9, nullptr, nullptr},
    {"KS 9H 4D 3C 2S", 13, -9, -9, -9, nullptr, nullptr},
    {"QS 9H 4D 3C 2S", 15, -9, -9, -9, nullptr, nullptr},
    {"AS AH 9D 3C 2S", 11, -9, -9, -9, nullptr, nullptr},
    {"JS JH 9D 3C 2S", 1, -9, -9, -9, nullptr, nullptr},
    {"KS KH 9D 3C 2S", 1, -9, -9, -9, nullptr, nullptr},
    {"KS KH 9D 9C 2S", 0, -1, -9, -9, nullptr, nullptr},
    {"AS 2H KD 3C 4S", -9, 42, -9, -9, "..x..", nullptr},
    {"4S 3H 4D 2C AS", 8, 42, -9, -9, "x....", nullptr},
    // A full house throws two of its three (keeping the first) and one of its pair.
    {"9S 5H 9D 5C 9H", 0, -1, -1, 66, nullptr, ".xx.x"},
};

// Writes the flags in hand order, so the x marks stand at the positions of the thrown cards.
std::string Thrown(const bool flags[5])
{
    std::string s;
    for (int i = 0; i < 5; ++i)
        s += flags[i] ? 'x' : '.';
    return s;
}

int Marked(const bool flags[5]) { return flags[0] + flags[1] + flags[2] + flags[3] + flags[4]; }
}  // namespace

TEST(PokerLowball, IndexAndDiscardRows)
{
    PokerAssertions asserts;
    for (const LowballCase& c : kCases) {
        const PokerHand hand = PokerHandFrom(c.cards);
        if (c.pat != -9) {
            EXPECT_EQ(hand.GetLowballHandIndex(), c.pat) << c.cards;
        }
        if (c.one != -9) {
            EXPECT_EQ(hand.GetLowballDrawOneIndex(), c.one) << c.cards;
        }
        if (c.two != -9) {
            EXPECT_EQ(hand.GetLowballDrawTwoIndex(), c.two) << c.cards;
        }
        if (c.three != -9) {
            EXPECT_EQ(hand.GetLowballDrawThreeIndex(), c.three) << c.cards;
        }
        // Starting with every flag set proves that the call also clears the flags of kept cards.
        bool flags[5] = {true, true, true, true, true};
        if (c.thrownByOne) {
            hand.GetLowballDiscards(hand.GetLowballDrawOneIndex(), flags);
            EXPECT_EQ(Thrown(flags), c.thrownByOne) << c.cards;
        }
        if (c.thrownByThree) {
            hand.GetLowballDiscards(hand.GetLowballDrawThreeIndex(), flags);
            EXPECT_EQ(Thrown(flags), c.thrownByThree) << c.cards;
        }
        // 41 is a pat index, so it must wipe whatever marks the calls above left.
        hand.GetLowballDiscards(41, flags);
        EXPECT_EQ(Thrown(flags), ".....");
    }
    EXPECT_TRUE(asserts.Take().empty());

    bool flags[5];
    // 69 is the first index past the last plan, 68.
    PokerHandFrom("AS 2H 3D 4C 5S").GetLowballDiscards(69, flags);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"shHandIndex<LOWBALLNUMBEROFINDICES"});
}

TEST(PokerLowball, EveryHandsDiscardsMatchTheirPlan)
{
    PokerAssertions asserts;
    long wrong = 0;
    long plans[4] = {};
    ForEveryFiveCardHand([&](const PokerHand& hand, const std::vector<int>&) {
        const i16 indices[4] = {hand.GetLowballHandIndex(), hand.GetLowballDrawOneIndex(),
                                hand.GetLowballDrawTwoIndex(), hand.GetLowballDrawThreeIndex()};
        // The four plans split 0 to 68 without gaps: 42 pat indices, 8 for one card, 9 for two and
        // 10 for three.
        const i16 first[4] = {0, 42, 50, 59};
        const i16 last[4] = {41, 49, 58, 68};
        for (int plan = 0; plan < 4; ++plan) {
            const i16 index = indices[plan];
            // Drawing one needs four different ranks and drawing two needs three, so -1 is allowed
            // there. Five cards always hold at least two ranks, so a draw of three must exist, as
            // must a pat index; -1 for those counts as wrong.
            if (index == -1 && plan != 0 && plan != 3)
                continue;
            ++plans[plan];
            bool flags[5];
            hand.GetLowballDiscards(index, flags);
            // The plan number is also the number of cards it throws, so an index in the right
            // range must still mark exactly that many.
            if (index < first[plan] || index > last[plan] || Marked(flags) != plan)
                ++wrong;
        }
    });
    EXPECT_EQ(wrong, 0);
    // C(52, 5) hands, each counted once under the pat plan and once under the draw of three.
    EXPECT_EQ(plans[0], 2598960);
    EXPECT_EQ(plans[3], 2598960);
    EXPECT_TRUE(asserts.Take().empty());
}
