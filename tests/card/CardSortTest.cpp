/*
 * Checks the card sorts and the comparators with fixed hands whose expected order is written out
 * card by card. The first two tests sort whole hands by suit, by rank, by a numbered suit order
 * and by suit priority, and the last two ask about single pairs. An empty entry counts as greater
 * than a card, so it ends up last in the rising sorts and first in the falling one. The tests
 * share only a constant hand, which is copied before it is sorted, so they can run in any order.
 */
#include "card/CardCodes.h"
#include "veklib/platform/OSHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The hand is taken by value, so the sort works on a copy and kHand stays mixed for the next call.
// Only sorts that take just a pointer and a count fit here; those with further arguments are
// called directly.
std::vector<CardCode> Sorted(std::vector<CardCode> cards, void (*sort)(CardCode*, int))
{
    sort(cards.data(), static_cast<int>(cards.size()));
    return cards;
}

// A mixed hand with an empty entry in the middle, so that every order has to move it.
const std::vector<CardCode> kHand = {
    MakeCard(5, HEARTS), MakeCard(14, CLUBS), EMPTY_CARD, MakeCard(2, SPADES),
    MakeCard(9, DIAMONDS), MakeCard(3, HEARTS), MakeCard(14, SPADES), MakeCard(9, CLUBS)};

} // namespace

TEST(CardSort, SuitThenRankAndRankThenSuit)
{
    // Suits rise from clubs over diamonds and hearts to spades, and rank decides within a suit.
    // The ace has rank 14, so it follows the 9 of clubs.
    EXPECT_EQ(Sorted(kHand, SortCards),
              (std::vector<CardCode>{MakeCard(9, CLUBS), MakeCard(14, CLUBS), MakeCard(9, DIAMONDS),
                                     MakeCard(3, HEARTS), MakeCard(5, HEARTS), MakeCard(2, SPADES),
                                     MakeCard(14, SPADES), EMPTY_CARD}));
    // Suit only settles equal ranks here: the 9 of clubs comes before the 9 of diamonds.
    EXPECT_EQ(Sorted(kHand, SortCardsByRank),
              (std::vector<CardCode>{MakeCard(2, SPADES), MakeCard(3, HEARTS), MakeCard(5, HEARTS),
                                     MakeCard(9, CLUBS), MakeCard(9, DIAMONDS), MakeCard(14, CLUBS),
                                     MakeCard(14, SPADES), EMPTY_CARD}));
    // Descending puts the empty entry first.
    EXPECT_EQ(Sorted(kHand, SortCardsByRankDescending),
              (std::vector<CardCode>{EMPTY_CARD, MakeCard(14, SPADES), MakeCard(14, CLUBS),
                                     MakeCard(9, DIAMONDS), MakeCard(9, CLUBS), MakeCard(5, HEARTS),
                                     MakeCard(3, HEARTS), MakeCard(2, SPADES)}));
}

TEST(CardSort, SuitOrders)
{
    std::vector<CardCode> small = {MakeCard(5, HEARTS), MakeCard(14, CLUBS), EMPTY_CARD, MakeCard(2, SPADES)};
    // Order 2 is clubs, hearts, spades, diamonds. The hand has no diamonds, and the other suits
    // simply close up.
    SortCardsBySuitOrder(small.data(), 4, 2);
    EXPECT_EQ(small, (std::vector<CardCode>{MakeCard(14, CLUBS), MakeCard(5, HEARTS), MakeCard(2, SPADES), EMPTY_CARD}));

    // One card of each suit, the Excuse and two trumps, shuffled; each order lays out the suits.
    std::vector<CardCode> mix = {MakeCard(21, TAROT_TRUMPS), MakeCard(4, SPADES), MakeCard(1, EXCUSE),
                                 MakeCard(4, CLUBS), EMPTY_CARD, MakeCard(4, HEARTS), MakeCard(2, TAROT_TRUMPS),
                                 MakeCard(4, DIAMONDS), MakeCard(2, DIAMONDS)};
    // This end is the same in every layout: the Excuse, the trumps by rank, then the empty entry.
    // The 21 stands before the 2 in the mix, so the trumps have to be put in order too.
    auto tail = std::vector<CardCode>{MakeCard(1, EXCUSE), MakeCard(2, TAROT_TRUMPS), MakeCard(21, TAROT_TRUMPS), EMPTY_CARD};
    // Orders 4 and 5 are expected to give the same layout.
    struct { int order; std::vector<int> suits; } orders[] = {
        {1, {DIAMONDS, SPADES, HEARTS, CLUBS}}, {2, {CLUBS, HEARTS, SPADES, DIAMONDS}},
        {3, {CLUBS, DIAMONDS, SPADES, HEARTS}}, {4, {DIAMONDS, CLUBS, HEARTS, SPADES}},
        {5, {DIAMONDS, CLUBS, HEARTS, SPADES}}};
    for (auto& o : orders) {
        std::vector<CardCode> expected;
        for (int suit : o.suits) {
            // Diamonds are the one plain suit with two cards in the mix, so they show that rank
            // still counts inside a suit, wherever the order puts it.
            if (suit == DIAMONDS)
                expected.push_back(MakeCard(2, DIAMONDS));
            expected.push_back(MakeCard(4, suit));
        }
        expected.insert(expected.end(), tail.begin(), tail.end());
        // A new copy is taken in each round, since a hand already sorted by the order before would
        // be a weaker test.
        std::vector<CardCode> cards = mix;
        SortCardsBySuitOrder(cards.data(), static_cast<int>(cards.size()), o.order);
        EXPECT_EQ(cards, expected) << "order " << o.order;
    }
    // Any other order sorts by suit number, where trumps and the Excuse follow the spades.
    std::vector<CardCode> cards = mix;
    SortCardsBySuitOrder(cards.data(), static_cast<int>(cards.size()), 0);
    EXPECT_EQ(cards, Sorted(mix, SortCards));

    // The priority sort lays suits out from s4 to s1.
    cards = mix;
    // The last four arguments are s1 to s4, and the suits are laid out from the last one back:
    // diamonds, spades, clubs, hearts.
    SortCardsBySuitPriority(cards.data(), static_cast<int>(cards.size()), HEARTS, CLUBS, SPADES, DIAMONDS);
    std::vector<CardCode> expected = {MakeCard(2, DIAMONDS), MakeCard(4, DIAMONDS), MakeCard(4, SPADES),
                                      MakeCard(4, CLUBS), MakeCard(4, HEARTS)};
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(cards, expected);
}

TEST(CardSort, Comparators)
{
    CardCode h2 = MakeCard(2, HEARTS), sA = MakeCard(14, SPADES), s2 = MakeCard(2, SPADES), hA = MakeCard(14, HEARTS);
    // The comparison is strict. A card is not greater than itself, nor is one empty entry greater
    // than another, so equal entries give false both ways round.
    EXPECT_FALSE(IsGreaterBySuitThenRank(h2, EMPTY_CARD));
    EXPECT_TRUE(IsGreaterBySuitThenRank(EMPTY_CARD, h2));
    EXPECT_FALSE(IsGreaterBySuitThenRank(EMPTY_CARD, EMPTY_CARD));
    EXPECT_FALSE(IsGreaterBySuitThenRank(h2, h2));
    // Rank goes first, so the ace of hearts is above the 2 of spades. Between two cards of rank 2
    // the suit decides, and spades are above hearts.
    EXPECT_TRUE(IsGreaterByRankThenSuit(hA, s2));
    EXPECT_TRUE(IsGreaterByRankThenSuit(s2, MakeCard(2, HEARTS)));

    // Without a trump suit the higher suit number wins.
    EXPECT_FALSE(IsHigherCard(h2, sA, 0));
    EXPECT_TRUE(IsHigherCard(s2, hA, 0));
    // With hearts as trumps even the 2 of hearts beats the ace of spades, which won on suit number
    // above.
    EXPECT_TRUE(IsHigherCard(h2, sA, HEARTS));
    EXPECT_FALSE(IsHigherCard(sA, h2, HEARTS));
    EXPECT_FALSE(IsHigherCard(MakeCard(13, CLUBS), h2, SPADES)); // neither is a trump
    EXPECT_TRUE(IsHigherCard(hA, MakeCard(13, HEARTS), SPADES));

    // Trumps in the priority order: they follow everything and compare by rank; the Excuse
    // follows the plain suits.
    CardCode t1 = MakeCard(1, TAROT_TRUMPS), t5 = MakeCard(5, TAROT_TRUMPS), ex = MakeCard(1, EXCUSE);
    // Most pairs are asked both ways round, so that an answer of true for either order would be
    // caught. The Excuse and the first trump both have rank 1, so only their place in the order
    // can part them.
    EXPECT_TRUE(IsGreaterBySuitPriority(t1, sA, 1, 2, 3, 4));
    EXPECT_FALSE(IsGreaterBySuitPriority(sA, t1, 1, 2, 3, 4));
    EXPECT_TRUE(IsGreaterBySuitPriority(t5, t1, 1, 2, 3, 4));
    EXPECT_FALSE(IsGreaterBySuitPriority(t1, t5, 1, 2, 3, 4));
    EXPECT_FALSE(IsGreaterBySuitPriority(ex, t1, 1, 2, 3, 4));
    EXPECT_TRUE(IsGreaterBySuitPriority(ex, sA, 1, 2, 3, 4));
    EXPECT_FALSE(IsGreaterBySuitPriority(sA, ex, 1, 2, 3, 4));
    EXPECT_TRUE(IsGreaterBySuitPriority(EMPTY_CARD, t5, 1, 2, 3, 4));
    // A suitless joker gets priority 0 and comes first.
    EXPECT_FALSE(IsGreaterBySuitPriority(MakeCard(JOKER, NOSUIT), MakeCard(2, 4), 1, 2, 3, 4));
}

TEST(CardSort, HigherCardInTrick)
{
    // The last value tells whether the first card beats the second. Two cards that are neither
    // trump nor of the suit led give false both ways round, so false alone does not mean that the
    // second card wins. A lead or trump of 0 means there is none.
    struct { CardCode a, b; int lead, trump; bool higher; } cases[] = {
        {MakeCard(10, HEARTS), MakeCard(9, HEARTS), HEARTS, SPADES, true},   // same suit: rank
        {MakeCard(9, HEARTS), MakeCard(10, HEARTS), HEARTS, SPADES, false},
        {MakeCard(2, SPADES), MakeCard(14, HEARTS), HEARTS, SPADES, true},   // trump beats lead
        {MakeCard(14, HEARTS), MakeCard(2, SPADES), HEARTS, SPADES, false},
        {MakeCard(2, HEARTS), MakeCard(14, CLUBS), HEARTS, SPADES, true},    // lead beats off-suit
        {MakeCard(14, CLUBS), MakeCard(2, HEARTS), HEARTS, SPADES, false},
        {MakeCard(14, CLUBS), MakeCard(2, DIAMONDS), HEARTS, SPADES, false}, // two off-suit cards
        {MakeCard(2, DIAMONDS), MakeCard(14, CLUBS), HEARTS, SPADES, false},
        {MakeCard(2, SPADES), MakeCard(14, HEARTS), HEARTS, 0, false},       // no trump suit
        {MakeCard(2, HEARTS), MakeCard(14, SPADES), HEARTS, 0, true},
        {MakeCard(2, HEARTS), MakeCard(14, CLUBS), 0, SPADES, true},         // no lead: suit order
        {MakeCard(14, CLUBS), MakeCard(2, HEARTS), 0, SPADES, false},
        {MakeCard(7, CLUBS), MakeCard(9, CLUBS), HEARTS, CLUBS, false},      // two trumps: rank
        {MakeCard(9, CLUBS), MakeCard(7, CLUBS), HEARTS, CLUBS, true},
    };
    for (auto& c : cases)
        EXPECT_EQ(IsHigherCardInTrick(c.a, c.b, c.lead, c.trump), c.higher)
            << std::hex << c.a << " vs " << c.b << " lead " << c.lead << " trump " << c.trump;
}
