// The up-card and Cincinnati indices, the straight-flush draw, the trash pass and the two-widow
// low counts.
#include "PokerVariantSupport.h"

namespace {
// Builds a no-pair low by hand. The callers pass the values from highest to lowest with the ace as
// 1, so 8-6-4-2-A is Low(8, 6, 4, 2, 1); the order matters because comparisons weigh the first
// value most.
PokerHandValue Low(int a, int b, int c, int d, int e)
{
    return PokerHandValue(NoPair, PokerCardValue{static_cast<u8>(a)}, PokerCardValue{static_cast<u8>(b)},
                          PokerCardValue{static_cast<u8>(c)}, PokerCardValue{static_cast<u8>(d)},
                          PokerCardValue{static_cast<u8>(e)});
}
}  // namespace

TEST(PokerBoard, ShowingIndexTable)
{
    PokerAssertions asserts;
    // Each hand size has its own block of indices: 1 for no cards, 2 for one, 3 to 5 for two, 6 to
    // 11 for three and 12 to 27 for four. Among pairs with two odd cards, 17 to 21 differ only in
    // how the odd cards' suits meet each other and the pair's.
    const std::pair<const char*, i16> rows[] = {
        {"", 1}, {"AS", 2}, {"AS KH", 3}, {"AS KS", 4}, {"AS AH", 5},
        {"AS KH QD", 6}, {"AS KS QH", 7}, {"AS KS QS", 8}, {"AS AH KD", 9}, {"AS AH KS", 10}, {"AS AH AD", 11},
        {"AS KH QD JC", 12}, {"AS KS QH JD", 13}, {"AS KS QH JH", 14}, {"AS KS QS JH", 15}, {"AS KS QS JS", 16},
        {"AS AH KD QC", 17}, {"AS AH KS QD", 18}, {"AS AH KD QD", 19}, {"AS AH KS QH", 20}, {"AS AH KS QS", 21},
        {"AS AH 7D 7C", 22}, {"AS AH 7S 7D", 23}, {"AS AH 7S 7H", 24}, {"AS AH AD KC", 25}, {"AS AH AD KS", 26},
        {"AS AH AD AC", 27}};
    for (const auto& [cards, index] : rows)
        EXPECT_EQ(PokerHandFrom(cards).GetShowingIndex(), index) << cards;
    // Ranks do not matter, only the pattern: a pair with a lower card in one of its suits gives
    // 10, as AS AH KS does in the table.
    EXPECT_EQ(PokerHandFrom("9S 9H 4S").GetUpCardsIndex(), 10);
    // Take also empties the record, so the next check sees only what the four-card call reports.
    EXPECT_TRUE(asserts.Take().empty());
    // This index is meant for at most three cards. A fourth is reported, yet the answer still
    // equals the table's 24.
    EXPECT_EQ(PokerHandFrom("AS AH 7S 7H").GetUpCardsIndex(), 24);
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"shSize<=3"}));
    // The fifth card is reported and leaves the index of the first four unchanged.
    EXPECT_EQ(PokerHandFrom("AS AH 7S 7H 2C").GetShowingIndex(), 24);
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"shSize<=4"}));
}

TEST(PokerBoard, CincinnatiIndexTable)
{
    PokerAssertions asserts;
    // Three cards use 1 to 12, four 13 to 40 and five 42 to 70. The four-card pairs run against
    // the showing index: its 27 becomes 13 and its 17 becomes 21, while its 18 and 19 share 20.
    // Quads give 44 with the best possible kicker, an ace or a king beside four aces, and 45 with
    // a queen.
    const std::pair<const char*, i16> rows[] = {
        {"", 0},
        // Three cards: sets, pairs, then suits by straight closeness.
        {"9S 9H 9D", 1}, {"9S 9H 2S", 2}, {"9S 9H 2D", 3}, {"9S 8S 7S", 4}, {"9S 7S 4S", 5}, {"KS 7S 2S", 6},
        {"9S 8S 7H", 7}, {"9S 8H 7D", 10}, {"AS 2H 3D", 10}, {"AS KH QD", 10}, {"AS 4H 9D", 11}, {"QS 7H 2D", 12},
        // Four cards: pairs by the up-card index, then no pairs by suits and closeness (four values
        // always lie close enough for some closeness).
        {"AS AH AD AC", 13}, {"AS AH AD KC", 14}, {"AS AH 7S 7H", 15}, {"AS AH 7S 7D", 16}, {"AS AH 7D 7C", 17},
        {"AS AH KS QS", 18}, {"AS AH KS QH", 19}, {"AS AH KD QD", 20}, {"AS AH KS QD", 20}, {"AS AH KD QC", 21},
        {"9S 8S 7S 6S", 22}, {"9S 8S 6S 4S", 23}, {"KS 9S 5S 2S", 24}, {"9S 8H 7D 6C", 38}, {"AS 2H 3D 4C", 38},
        {"AS 2H 3D 9C", 39}, {"KS 8H 4D 2C", 40}, {"9S 8S 7H 6D", 34},
        // Five cards: what the board makes.
        {"TS JS QS KS AS", 42}, {"9S TS JS QS KS", 43}, {"2S 2H 2D 2C AS", 44}, {"KS KH KD KC AS", 44},
        {"AS AH AD AC KS", 44}, {"KS KH KD KC QS", 45}, {"AS AH AD AC QS", 45}, {"KS KH KD 2C 2S", 46},
        {"2S 3S 4S 5S 7S", 47}, {"2S 4S 6S 8S TS", 48}, {"2S 5S 8S JS KS", 49}, {"5S 6S 7S 8S 9D", 50},
        {"5S 6S 7S 8C 9D", 51}, {"TS JH QD KC AS", 52}, {"5S 6H 7D 8C 9S", 53}, {"9S 9H 9D KC 2S", 54},
        {"9S 9H KS KC 2S", 55}, {"9S 9H KD KC 2S", 56}, {"9S 9H 2H 5H KH", 57}, {"9S 9H 2H 5H KD", 58},
        {"9S 9H 8D 7C 6S", 59}, {"9S 9H 8D 6C 2S", 60}, {"9S 9H KD 6C 2S", 61}, {"2S 3S 4S 6S 8D", 62},
        {"2S 4S 6S 8S TD", 63}, {"2S 5S 8S JS KD", 64}, {"2S 3S 4S 6D 8H", 65}, {"2S 4S 6S 8D TH", 66},
        {"2S 5S 8S JD KH", 67}, {"2S 3H 4D 6C 8S", 68}, {"2S 4H 6D 8C TS", 69}, {"2S 5H 8D JC KS", 70}};
    for (const auto& [cards, index] : rows)
        EXPECT_EQ(PokerHandFrom(cards).GetCincinnatiIndex(), index) << cards;
    EXPECT_TRUE(asserts.Take().empty());
    // Two cards give the same 0 as an empty hand, so only the assertion tells the two apart.
    EXPECT_EQ(PokerHandFrom("AS KS").GetCincinnatiIndex(), 0);
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"(shSize==0) || ((shSize>=3) && (shSize<=5))"}));
}

TEST(PokerBoard, StraightFlushDraw)
{
    PokerAssertions asserts;
    // The two flags are the answers for "three or more" and for "exactly three" cards of one suit
    // within five neighbouring values. JH QH KH AH passes both, since ten to ace holds four but
    // nine to king holds three. The ace may be low or high but does not join both ends, and jokers
    // add nothing.
    const std::tuple<const char*, bool, bool> rows[] = {
        {"5S 6S 7H", false, false}, {"5S 6S 8S", true, true}, {"5S 9S KS", false, false},
        {"AS 2S 4S KH", true, true}, {"AS KS 3S", false, false}, {"JH QH KH AH", true, true},
        {"WILD BUG 5D 6D", false, false},
        // Every run holds four or five: only "three or more" finds one.
        {"AS 2S 3S 4S 5S 6S 8S 9S TS JS QS KS", true, false}};
    for (const auto& [cards, any, exact] : rows) {
        EXPECT_EQ(PokerHandFrom(cards).HasStraightFlushDraw(true), any) << cards;
        EXPECT_EQ(PokerHandFrom(cards).HasStraightFlushDraw(false), exact) << cards;
    }
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerBoard, TrashPass)
{
    PokerAssertions asserts;
    long positions[3];
    // The same outputs serve all three calls. The kept hand still has four cards after the last
    // one, so a call must replace its contents, not add to them.
    PokerHand passed;
    PokerHand kept;
    // No five-card low: the first three go.
    PokerHandFrom("KS KH QD QC JS JH TD").ChooseTrashPass(positions, passed, kept);
    // Positions are listed from the highest down, here and in the cases below.
    EXPECT_EQ(std::vector<long>(positions, positions + 3), (std::vector<long>{2, 1, 0}));
    EXPECT_EQ(passed.shSize, 3);
    EXPECT_TRUE(passed.ContainsCard(PokerCardFrom("KS")) && passed.ContainsCard(PokerCardFrom("QD")));
    EXPECT_EQ(kept.shSize, 4);
    // A wheel keeps its four lowest and passes its top card with the two others.
    PokerHandFrom("9H AS 3D KD 2H 5S 4C").ChooseTrashPass(positions, passed, kept);
    EXPECT_EQ(std::vector<long>(positions, positions + 3), (std::vector<long>{5, 3, 0}));
    for (const char* card : {"AS", "2H", "3D", "4C"})
        EXPECT_TRUE(kept.ContainsCard(PokerCardFrom(card))) << card;
    EXPECT_TRUE(asserts.Take().empty());
    // A wild card's value matches no card: four stay unkept, the three highest positions go.
    PokerHandFrom("WILD 2H 3D 4C 9S TH KD").ChooseTrashPass(positions, passed, kept);
    // Only 2H, 3D and 4C are matched as keepers. The wild card at position 0 is the fourth one
    // left over, which raises the assertion below, and it ends up in the kept hand.
    EXPECT_EQ(std::vector<long>(positions, positions + 3), (std::vector<long>{6, 5, 4}));
    EXPECT_EQ(kept.shSize, 4);
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"shIndex<3"}));
}

// The low counts against every holding of four values, weighed, equal a plain walk over every
// four cards left.
TEST(PokerBoard, DoubleWidowLowsMatchPlainEnumeration)
{
    PokerAssertions asserts;
    for (unsigned seed = 0; seed < 8; ++seed) {
        const std::vector<int> deck = SeededDeck(2100 + seed);
        const PokerHand own = HandOfIndices(deck, 0, 4);
        // The widow has one to three cards from places 4 to 6, so the other widow, starting at 7,
        // cannot overlap it. Across the seeds the other widow has none to three.
        const PokerHand widow = HandOfIndices(deck, 4, 1 + seed % 3);
        const PokerHand other = HandOfIndices(deck, 7, seed % 4);
        const PokerHandValue first = Low(8, 6, 4, 2, 1);
        const PokerHandValue second = (own + widow).GetBestLow();
        long counts[6];
        own.CountDoubleWidowLowShowdowns(first, second, widow, other, counts);
        const std::vector<int> left = IndicesLeft({&own, &widow, &other});
        long expected[6] = {};
        ForEverySet(left, 4, [&](const PokerHand& holding) {
            // Marking values instead of counting cards makes pairs collapse. The ace is marked at
            // its low value 1.
            bool present[15] = {};
            for (const PokerHand* hand : {&holding, &widow})
                for (i16 i = 0; i < hand->shSize; ++i)
                    present[PokerCardRank{static_cast<u8>((*hand)[i].ucSuitAndRank & 0x0Fu)}.GetLowValue().ucValue] = true;
            int values[5];
            int taken = 0;
            // Walking upwards takes the five lowest distinct values and fills the array from the
            // back, leaving the highest first as Low expects. A, 2, 4, 6, 8 and K give 8, 6, 4, 2,
            // 1, which ties the first low.
            for (int v = 1; v <= 13 && taken < 5; ++v)
                if (present[v])
                    values[4 - taken++] = v;
            // With fewer than five distinct values there is no low. An ace-high value stands in,
            // which ranks behind even a king-high low.
            const PokerHandValue theirs =
                taken == 5 ? Low(values[0], values[1], values[2], values[3], values[4]) : PokerHandValue(NoPair, AceHighValue);
            // Slots 0 to 2 count holdings that beat, tie or lose to the first low, and slots 3 to
            // 5 do the same for the second. A smaller value is the better low.
            ++expected[theirs < first ? 0 : theirs == first ? 1 : 2];
            ++expected[theirs < second ? 3 : theirs == second ? 4 : 5];
        });
        EXPECT_EQ(std::vector<long>(counts, counts + 6), std::vector<long>(expected, expected + 6)) << "seed " << seed;
        const long holdings = ChooseCount(static_cast<long>(left.size()), 4);
        // Each holding falls into one slot of each group of three, so both groups must add up to
        // the number of four-card sets.
        EXPECT_EQ(counts[0] + counts[1] + counts[2], holdings);
        EXPECT_EQ(counts[3] + counts[4] + counts[5], holdings);
    }
    EXPECT_TRUE(asserts.Take().empty());
    long counts[6];
    // An empty widow and a four-card other widow each break one limit. Both are reported, the
    // first not stopping the second, and the counts are not looked at.
    PokerHandFrom("AS 2S 3S 4S").CountDoubleWidowLowShowdowns(Low(8, 6, 4, 2, 1), Low(8, 6, 4, 2, 1), PokerHand(),
                                                              PokerHandFrom("5H 6H 7H 8H"), counts);
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"(phWidow.shSize >=1) && (phWidow.shSize <= 3)",
                                                        "(phOtherWidow.shSize >=0) && (phOtherWidow.shSize <= 3)"}));
}
