/*
 * Checks a deck of card codes that is filled in a fixed order for its kind and dealt from a top
 * index downwards. Contents are compared as counts per card, so order is tested apart from
 * multiplicity, and fill order is read by reversing a full deal. Dealt cards stay in storage,
 * which is why moving the top can bring them back. Misuse is reported through an assert that the
 * fixture counts; tests that provoke several reports set or follow that count as they go.
 */
#include "card/LogicalDeck.h"
#include "CardTestSupport.h"
#include "veklib/platform/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using LogicalDeckTest = AssertCounting;

using Multiset = std::map<CardCode, int>;

// Expected contents, for ranks low to high inclusive in the four plain suits. Packs and copies
// multiply: one pack of nine to ace with two copies is 6 * 4 * 2 = 48 cards.
Multiset Packs(int packs, int low, int high, int copies = 1)
{
    Multiset m;
    for (int p = 0; p < packs; ++p)
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            for (int rank = low; rank <= high; ++rank)
                m[MakeCard(rank, suit)] += copies;
    return m;
}

// Drops the order but keeps the number of each card, so a doubled or lost card shows even when the
// total is right.
Multiset Counted(const std::vector<CardCode>& cards)
{
    Multiset m;
    for (CardCode c : cards)
        ++m[c];
    return m;
}

} // namespace

// The deck is filled clubs, diamonds, hearts, spades, each from two to ace, and the deal takes the
// last place first. After the thirteen spades, dealt[13] is therefore the ace of hearts.
TEST_F(LogicalDeckTest, KindZeroUnshuffledDealsTheFillOrderBackwards)
{
    LogicalDeck deck;
    deck.Create(DECK_52_ACEHIGH);
    std::vector<CardCode> dealt = DealAll(deck);
    ASSERT_EQ(dealt.size(), 52u);
    // The code written out: suit 4 in the high byte, rank 14 in the low one.
    EXPECT_EQ(dealt.front(), 0x040E);
    EXPECT_EQ(dealt[1], MakeCard(KING, SPADES));
    EXPECT_EQ(dealt[13], MakeCard(ACEHIGH, HEARTS));
    EXPECT_EQ(dealt.back(), MakeCard(TWO, CLUBS));
    EXPECT_TRUE(deck.IsEmpty());
    EXPECT_EQ(assertsSeen, 0);
    // Each deal from an empty deck reports again and gives EMPTY_CARD; asking IsEmpty reports
    // nothing.
    EXPECT_EQ(deck.DealCard(), EMPTY_CARD);
    EXPECT_EQ(assertsSeen, 1);
    EXPECT_EQ(deck.DealCard(), EMPTY_CARD);
    EXPECT_EQ(assertsSeen, 2);
}

TEST_F(LogicalDeckTest, EveryKindHoldsItsCardsWithTheirMultiplicity)
{
    Multiset standard = Packs(1, TWO, ACEHIGH);
    // Takes the multiset by value, so the standard pack can be extended several times without
    // being changed.
    auto with = [](Multiset m, std::initializer_list<CardCode> extra) {
        for (CardCode c : extra)
            ++m[c];
        return m;
    };
    Multiset canasta = with(Packs(2, TWO, ACEHIGH), {MakeCard(JOKER, CLUBS), MakeCard(JOKER, CLUBS),
                                                     MakeCard(JOKER, DIAMONDS), MakeCard(JOKER, DIAMONDS)});
    // Both aces are in the range, because the tarot suits have fourteen ranks: 4 * 14 + 21 trumps
    // + the excuse = 78.
    Multiset tarot = Packs(1, ACELOW, ACEHIGH);
    for (int t = 1; t <= 21; ++t)
        ++tarot[MakeCard(t, TAROT_TRUMPS)];
    ++tarot[MakeCard(ACELOW, EXCUSE)];

    // Kinds 9, 10 and 11 are known kinds without cards: they give count 0 and top -1 and, unlike
    // an unknown kind, no report.
    struct { int kind; int count; Multiset cards; } kinds[] = {
        {DECK_52_ACEHIGH, 52, standard},
        {DECK_104_ACEHIGH, 104, Packs(2, TWO, ACEHIGH)},
        {DECK_208_ACELOW, 208, Packs(4, ACELOW, KING)},
        {DECK_312_ACELOW, 312, Packs(6, ACELOW, KING)},
        {DECK_416_ACELOW, 416, Packs(8, ACELOW, KING)},
        {DECK_52_ACELOW, 52, Packs(1, ACELOW, KING)},
        {DECK_104_ACELOW, 104, Packs(2, ACELOW, KING)},
        {DECK_53_JOKER, 53, with(standard, {MakeCard(JOKER, NOSUIT)})},
        {DECK_54_JOKERS, 54, with(standard, {MakeCard(JOKER, CLUBS), MakeCard(JOKER, DIAMONDS)})},
        {9, 0, {}},
        {10, 0, {}},
        {11, 0, {}},
        {DECK_OLDMAID, 41, with(Packs(1, ACELOW, TEN), {MakeCard(JOKER, CLUBS)})},
        {DECK_CANASTA, 108, canasta},
        {DECK_TAROT, 78, tarot},
        {DECK_SKAT, 32, Packs(1, SEVEN, ACEHIGH)},
        {DECK_32, 32, Packs(1, SEVEN, ACEHIGH)},
        {DECK_PINOCHLE, 48, Packs(1, NINE, ACEHIGH, 2)},
    };
    // A kind added to the deck without a row here stops the test.
    ASSERT_EQ(std::size(kinds), static_cast<size_t>(NUM_DECK_KINDS));
    for (auto& k : kinds) {
        auto deck = std::make_unique<LogicalDeck>();
        deck->Create(k.kind);
        EXPECT_EQ(deck->GetCount(), k.count) << "kind " << k.kind;
        EXPECT_EQ(deck->GetTop(), k.count - 1) << "kind " << k.kind;
        std::vector<CardCode> dealt = DealAll(*deck);
        EXPECT_EQ(static_cast<int>(dealt.size()), k.count) << "kind " << k.kind;
        EXPECT_EQ(Counted(dealt), k.cards) << "kind " << k.kind;
    }
    EXPECT_EQ(assertsSeen, 0);
}

TEST_F(LogicalDeckTest, FillOrderOfTheOddKinds)
{
    auto dealtInFillOrder = [](int kind) {
        LogicalDeck deck;
        deck.Create(kind);
        std::vector<CardCode> dealt = DealAll(deck);
        // The last card dealt was the first filled in, so the reversed deal is the fill order.
        return std::vector<CardCode>(dealt.rbegin(), dealt.rend());
    };
    std::vector<CardCode> pinochle = dealtInFillOrder(DECK_PINOCHLE);
    // The two copies of a card lie side by side rather than in two packs one after the other.
    EXPECT_EQ((std::vector<CardCode>(pinochle.begin(), pinochle.begin() + 4)),
              (std::vector<CardCode>{MakeCard(9, CLUBS), MakeCard(9, CLUBS), MakeCard(10, CLUBS), MakeCard(10, CLUBS)}));
    std::vector<CardCode> canasta = dealtInFillOrder(DECK_CANASTA);
    // Each canasta pack is followed by its own two jokers: places 0 to 51 and 52 to 53, then 54 to
    // 105 and 106 to 107.
    EXPECT_EQ(canasta[52], MakeCard(JOKER, CLUBS));
    EXPECT_EQ(canasta[53], MakeCard(JOKER, DIAMONDS));
    EXPECT_EQ(canasta[54], MakeCard(TWO, CLUBS));
    EXPECT_EQ(canasta[107], MakeCard(JOKER, DIAMONDS));
    std::vector<CardCode> tarot = dealtInFillOrder(DECK_TAROT);
    EXPECT_EQ(tarot[0], MakeCard(ACELOW, CLUBS));
    // The 56 suit cards fill places 0 to 55, the trumps follow in rising order and the excuse
    // comes last, so it is dealt first.
    EXPECT_EQ(tarot[56], MakeCard(1, TAROT_TRUMPS));
    EXPECT_EQ(tarot[76], MakeCard(21, TAROT_TRUMPS));
    EXPECT_EQ(tarot[77], MakeCard(ACELOW, EXCUSE));
    EXPECT_EQ(dealtInFillOrder(DECK_SKAT), dealtInFillOrder(DECK_32));
    EXPECT_EQ(dealtInFillOrder(DECK_SKAT).front(), MakeCard(SEVEN, CLUBS));
}

TEST_F(LogicalDeckTest, UnknownKindLeavesAnEmptyDeck)
{
    // One below the first kind, one past the last (the kinds are 0 to 17) and one far out.
    for (int kind : {-1, 18, 1000}) {
        LogicalDeck deck;
        assertsSeen = 0;
        deck.Create(kind);
        EXPECT_EQ(assertsSeen, 1) << kind;
        EXPECT_EQ(deck.GetCount(), 0);
        EXPECT_EQ(deck.GetTop(), -1);
        EXPECT_TRUE(deck.IsEmpty());
    }
}

TEST_F(LogicalDeckTest, AddCardPutsACardBackOnTopAndNeverWritesOutsideTheDeck)
{
    LogicalDeck deck;
    deck.Create(DECK_52_ACEHIGH);
    // A full deck has no room.
    deck.AddCard(5, HEARTS);
    // The refused card changes nothing: the top stays at 51 and the ace of spades is still dealt
    // next.
    EXPECT_EQ(assertsSeen, 1);
    EXPECT_EQ(deck.GetTop(), 51);
    EXPECT_EQ(deck.DealCard(), MakeCard(ACEHIGH, SPADES));

    // The deal has freed place 51, so the same call now succeeds and the count of reports stays at
    // 1.
    deck.AddCard(5, HEARTS);
    EXPECT_EQ(assertsSeen, 1);
    EXPECT_EQ(deck.GetTop(), 51);
    EXPECT_EQ(deck.DealCard(), MakeCard(5, HEARTS));

    // Dealt out, the first card put back goes into the bottom place.
    DealAll(deck);
    deck.AddCard(7, CLUBS);
    EXPECT_EQ(deck.GetTop(), 0);
    EXPECT_EQ(deck.DealCard(), MakeCard(7, CLUBS));

    // A deck that holds nothing takes nothing.
    LogicalDeck empty;
    empty.Create(9);
    assertsSeen = 0;
    empty.AddCard(7, CLUBS);
    EXPECT_EQ(assertsSeen, 1);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(LogicalDeckTest, SetTopChoosesTheNextCardDealt)
{
    LogicalDeck deck;
    deck.Create(DECK_52_ACEHIGH);
    // Place 0 holds the first card filled in, so a single deal empties the deck.
    deck.SetTop(0);
    EXPECT_FALSE(deck.IsEmpty());
    EXPECT_EQ(deck.DealCard(), MakeCard(TWO, CLUBS));
    EXPECT_TRUE(deck.IsEmpty());
    // Raising the top again makes the stored cards available after the deck was empty. Clubs fill
    // places 0 to 12, so place 13 is the two of diamonds.
    deck.SetTop(13);
    EXPECT_EQ(deck.DealCard(), MakeCard(TWO, DIAMONDS));
    EXPECT_EQ(assertsSeen, 0);
    // A top beyond the cards' storage deals nothing rather than reading past it.
    deck.SetTop(MAX_DECK_SIZE);
    EXPECT_EQ(deck.DealCard(), EMPTY_CARD);
    EXPECT_EQ(assertsSeen, 1);
}
