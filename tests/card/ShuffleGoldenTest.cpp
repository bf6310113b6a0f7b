/*
 * Pins the deck shuffle and the adjacent-swap shuffle to exact card orders and to an exact
 * sequence of random draws. A test seeds a Random, shuffles, and then compares the dealt order
 * with a fixed table, or the generator's next word with that of a second generator that made the
 * expected draws by hand. The tests that shuffle without passing a generator construct a
 * TestApplication first, because those draws come from the application's generator and
 * AppGenerator() dereferences the global application.
 */
#include "support/TestApplication.h"
#include "card/LogicalDeck.h"
#include "CardTestSupport.h"
#include "veklib/platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

// Expected orders come from tests/data/card/golden_shuffles.py, an independent reference.

namespace {

// The order in which cards are dealt. The high byte of a code is the suit and the low byte the
// rank, so 0x040E is the ace of spades: the ace ranks 14 in this deck and no code ends in 01.
const std::vector<CardCode> kKind0Seed12345 = {
    0x010A, 0x0102, 0x010D, 0x020D, 0x020C, 0x0203, 0x020A, 0x010B, 0x0209, 0x0103, 0x0304, 0x0302, 0x0305,
    0x0106, 0x0303, 0x0405, 0x0104, 0x0202, 0x030B, 0x020E, 0x040C, 0x0409, 0x0107, 0x040B, 0x0109, 0x0402,
    0x0306, 0x0208, 0x030C, 0x0108, 0x0207, 0x010E, 0x0404, 0x020B, 0x0205, 0x030E, 0x010C, 0x040D, 0x0204,
    0x0307, 0x030A, 0x0308, 0x0407, 0x0105, 0x0206, 0x0309, 0x0403, 0x0406, 0x0408, 0x030D, 0x040A, 0x040E};

// The ace ranks 1 in this deck, so the ranks run from 01 to 0D and the ace of spades is 0x0401.
const std::vector<CardCode> kKind5Seed1 = {
    0x0205, 0x0406, 0x0401, 0x0407, 0x0103, 0x010B, 0x0402, 0x0202, 0x0302, 0x0309, 0x0201, 0x0305, 0x030A,
    0x0101, 0x0107, 0x0304, 0x020A, 0x020D, 0x0206, 0x0109, 0x040D, 0x020B, 0x0405, 0x0108, 0x030D, 0x0306,
    0x030C, 0x0408, 0x0203, 0x0104, 0x040A, 0x0207, 0x0403, 0x0307, 0x0208, 0x0409, 0x040B, 0x030B, 0x0102,
    0x020C, 0x0209, 0x0106, 0x0204, 0x010D, 0x010C, 0x0308, 0x0404, 0x0303, 0x010A, 0x0301, 0x040C, 0x0105};

// The application's generator, which card code draws from when given none.
Random& AppGenerator() { return *application->GetRandom(); }

} // namespace

TEST(ShuffleGolden, SeededDeckShufflesAreBitExact)
{
    struct { int kind; i32 seed; const std::vector<CardCode>* order; } cases[] = {
        {DECK_52_ACEHIGH, 12345, &kKind0Seed12345}, {DECK_52_ACELOW, 1, &kKind5Seed1}};
    for (auto& c : cases) {
        // A fresh generator for each case, so that the order depends on that case's seed alone and
        // not on the draws of the case before.
        Random generator(c.seed);
        LogicalDeck deck;
        deck.Create(c.kind);
        deck.Shuffle(true, &generator);
        EXPECT_EQ(DealAll(deck), *c.order) << "kind " << c.kind;
    }
}

// For 52 cards one pass draws with the limits 52, 51, down to 2. That is 51 draws a pass and 255
// in all.
TEST(ShuffleGolden, DeckShuffleDrawsFivePassesOfLimitsCountDownToTwo)
{
    for (int kind : {DECK_52_ACEHIGH, DECK_TAROT, DECK_416_ACELOW, DECK_OLDMAID, 9}) {
        Random used(4242), reference(4242);
        LogicalDeck deck;
        deck.Create(kind);
        deck.Shuffle(true, &used);
        for (int pass = 0; pass < 5; ++pass)
            for (int i = deck.GetCount() - 1; i >= 1; --i)
                reference.GetRandom(static_cast<u32>(i + 1));
        // Both generators now stand at the same word only if the draws and their limits agree.
        for (int k = 0; k < 300; ++k)
            ASSERT_EQ(used.Next(), reference.Next()) << "kind " << kind;
    }
    // The loop above compares two generators of the same class, so a change to Random itself would
    // move both alike and go unnoticed. This literal word, expected after the 255 draws of a
    // 52-card shuffle, ties the sequence to a fixed value.
    Random g(12345);
    LogicalDeck deck;
    deck.Create(DECK_52_ACEHIGH);
    deck.Shuffle(true, &g);
    EXPECT_EQ(g.Next(), 2640166272u);
}

TEST(ShuffleGolden, SameSeedSameDeckAndWithoutAGeneratorTheApplicationsOne)
{
    TestApplication app(nullptr, new Random(0));
    // Deck and generator are built anew in each call, so two calls share no state and only the
    // seed can make their results differ.
    auto shuffled = [](i32 seed) {
        Random generator(seed);
        LogicalDeck deck;
        deck.Create(DECK_CANASTA);
        deck.Shuffle(true, &generator);
        return DealAll(deck);
    };
    EXPECT_EQ(shuffled(99), shuffled(99));
    EXPECT_NE(shuffled(99), shuffled(100));

    // Same seed and deck kind as the first golden order. Getting that order from a null generator
    // shows that the fallback draws exactly as a generator passed in would.
    AppGenerator().Seed(12345);
    LogicalDeck deck;
    deck.Create(DECK_52_ACEHIGH);
    deck.Shuffle(true, nullptr);
    EXPECT_EQ(DealAll(deck), kKind0Seed12345);
}

// The top is the index of the next card to deal, so a full 52-card deck stands at 51 and holds
// GetTop() + 1 cards. Ten deals bring it to 41, which leaves 42 cards; a shuffle with false must
// keep those ten out.
TEST(ShuffleGolden, ShuffleKeepsOrResetsTheTop)
{
    Random generator(5);
    LogicalDeck deck;
    deck.Create(DECK_52_ACEHIGH);
    for (int i = 0; i < 10; ++i)
        deck.DealCard();
    deck.Shuffle(false, &generator);
    EXPECT_EQ(deck.GetTop(), 41);
    EXPECT_EQ(DealAll(deck).size(), 42u);

    // An arbitrary low top, so that the 51 expected below can only come from the reset.
    deck.SetTop(3);
    deck.Shuffle(true, &generator);
    EXPECT_EQ(deck.GetTop(), 51);
    EXPECT_EQ(DealAll(deck).size(), 52u);
}

TEST(ShuffleGolden, AdjacentSwapShuffleIsBitExact)
{
    // ShuffleCards takes no generator, so the application must exist before the first reseeding.
    TestApplication app(nullptr, new Random(0));
    std::vector<CardCode> spades;
    for (int rank = TWO; rank <= ACEHIGH; ++rank)
        spades.push_back(MakeCard(rank, SPADES));
    AppGenerator().Seed(777);
    ShuffleCards(spades.data(), static_cast<int>(spades.size()));
    EXPECT_EQ(spades, (std::vector<CardCode>{0x0402, 0x0409, 0x040C, 0x040D, 0x0403, 0x040E, 0x0404, 0x040A,
                                             0x0408, 0x040B, 0x0407, 0x0405, 0x0406}));

    // 5 x n passes of n-1 coin flips each, every flip one draw below 2.
    Random reference(31);
    AppGenerator().Seed(31);
    // Twenty identical cards will do, as only the number of draws matters here: 5 x 20 passes of
    // 19 flips make 1900.
    std::vector<CardCode> cards(20, MakeCard(3, HEARTS));
    ShuffleCards(cards.data(), 20);
    for (int k = 0; k < 5 * 20 * 19; ++k)
        reference.GetRandom(2);
    EXPECT_EQ(AppGenerator().Next(), reference.Next());

    // One card, or none: nothing to swap and nothing drawn.
    AppGenerator().Seed(8);
    reference.Seed(8);
    CardCode one = MakeCard(9, CLUBS);
    ShuffleCards(&one, 1);
    ShuffleCards(&one, 0);
    EXPECT_EQ(one, MakeCard(9, CLUBS));
    EXPECT_EQ(AppGenerator().Next(), reference.Next());
}
