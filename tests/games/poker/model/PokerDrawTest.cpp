// Five-card draw: the discards of the rows where the draw computer player's choices meet the
// hand's order (the indices of every hand are counted with the simulator's count lines).
#include "games/poker/PokerTestSupport.h"

namespace {
struct DiscardCase {
    const char* cards;
    i16 index;  // the index the hand is expected to have and is asked with
    bool drawing;
    i16 bluff;
    const char* thrown;  // one character per card: x thrown, . kept
};

const DiscardCase kDiscardCases[] = {
    {"AS KH 7D 5C 2S", 4, false, -1, "..xxx"},
    {"JS JH 9D 5C 2S", 14, false, -1, "..xxx"},
    {"JS JH 9D 5C 2S", 14, false, 1, "....x"},
    {"JS JH 9D 5C 2S", 14, false, 2, "...xx"},
    {"QS 5H QD 5C 9S", 19, false, -1, "....x"},
    {"KS KH 3D KC KD", 27, false, -1, "..x.."},
    {"2S 9S 5H JS AS", 29, true, -1, "..x.."},
    {"5S 6H KD 7C 8S", 30, true, -1, "..x.."},
    {"JS QH KD AC 3S", 31, true, -1, "....x"},
    {"AS 2H 9D 3C 4S", 31, true, -1, "..x.."},
    {"5S 6H 8D 9C KS", 31, true, -1, "....x"},
    {"4S 5H 6D 8C 9S", 31, true, -1, "x...."},
    {"9S 9H 9D 5C 2S", 21, false, -1, "....x"},
    {"9S 9H 9D 5C 2S", 21, false, 2, "...xx"},
    {"AS KH 7D 5C 2S", 4, false, 0, "....."},
    {"AS KH QD JC 10S", 24, false, -1, "....."},
};

std::string Thrown(const bool flags[5])
{
    std::string s;
    for (int i = 0; i < 5; ++i)
        s += flags[i] ? 'x' : '.';
    return s;
}
}  // namespace

TEST(PokerDraw, DiscardRows)
{
    PokerAssertions asserts;
    for (const DiscardCase& c : kDiscardCases) {
        const PokerHand hand = PokerHandFrom(c.cards);
        EXPECT_EQ(c.drawing ? hand.GetDrawingHandIndex() : hand.GetDrawHandIndex(), c.index) << c.cards;
        bool flags[5] = {};
        hand.GetDrawDiscards(c.index, flags, c.bluff);
        EXPECT_EQ(Thrown(flags), c.thrown) << c.cards << " bluff " << c.bluff;
    }
    // A pair asked to draw to its straight throws the first of the pair only.
    bool flags[5] = {};
    PokerHandFrom("5S 6H 7D 8C 8S").GetDrawDiscards(30, flags, -1);
    EXPECT_EQ(Thrown(flags), "...x.");
    EXPECT_TRUE(asserts.Take().empty());

    PokerHandFrom("5S 6H 7D 8C 8S").GetDrawDiscards(30, flags, 1);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"shBluffIndex == -1"});
    PokerHandFrom("5S 6H 7D 8C 8S").GetDrawDiscards(32, flags, -1);
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"shHandIndex<DRAWNUMBEROFINDICES", "0"}));
}
