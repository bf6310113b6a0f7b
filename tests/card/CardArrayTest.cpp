/*
 * Checks the helpers that treat a fixed-size array of card codes as a hand: adding, removing,
 * inserting, finding, counting, ranking and ordering by suit. Most tests build a fresh copy of the
 * same eight-entry hand and compare results with numbers worked out from it. The fixture's
 * assertsSeen and lastAssertExpression show whether a call reported a bad argument, and the count
 * runs on through a test unless it is set back to 0.
 */
#include "card/CardCodes.h"
#include "CardTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CardArray = AssertCounting;

using Cards = std::vector<CardCode>;

// A hand that is zero-terminated at index 6, with a stale card behind the end marker that every
// scan must ignore.
Cards Hand()
{
    // Before the end marker the hearts are 5, 9 and 12, the clubs 14 and a joker, the spades a
    // single 2. The expected numbers in the tests below rest on these cards, so a change here
    // changes them too.
    return {MakeCard(5, HEARTS), MakeCard(14, CLUBS), MakeCard(9, HEARTS), MakeCard(JOKER, CLUBS),
            MakeCard(2, SPADES), MakeCard(12, HEARTS), EMPTY_CARD, MakeCard(13, HEARTS)};
}

} // namespace

TEST_F(CardArray, AddInsertRemove)
{
    Cards cards(3, EMPTY_CARD);
    AddCardToArray(cards.data(), 3, MakeCard(2, CLUBS));
    AddCardToArray(cards.data(), 3, MakeCard(3, CLUBS));
    AddCardToArray(cards.data(), 3, MakeCard(4, CLUBS));
    EXPECT_EQ(cards, (Cards{MakeCard(2, CLUBS), MakeCard(3, CLUBS), MakeCard(4, CLUBS)}));
    EXPECT_EQ(assertsSeen, 0);
    // The array is full, so the fourth add finds no empty entry: it reports once and leaves the
    // three cards alone.
    AddCardToArray(cards.data(), 3, MakeCard(5, CLUBS));
    EXPECT_EQ(assertsSeen, 1);
    EXPECT_EQ(lastAssertExpression, "false");
    EXPECT_EQ(cards, (Cards{MakeCard(2, CLUBS), MakeCard(3, CLUBS), MakeCard(4, CLUBS)}));

    // Removing a card that is not there changes nothing; removing the last card of a full array
    // clears the last entry.
    RemoveCardFromArray(cards.data(), 3, MakeCard(9, CLUBS));
    EXPECT_EQ(cards, (Cards{MakeCard(2, CLUBS), MakeCard(3, CLUBS), MakeCard(4, CLUBS)}));
    RemoveCardFromArray(cards.data(), 3, MakeCard(4, CLUBS));
    EXPECT_EQ(cards, (Cards{MakeCard(2, CLUBS), MakeCard(3, CLUBS), EMPTY_CARD}));
    // Removing from the front closes the gap: the 3 moves down to index 0 and the freed entry at
    // the end is cleared, so the cards stay packed.
    RemoveCardFromArray(cards.data(), 3, MakeCard(2, CLUBS));
    EXPECT_EQ(cards, (Cards{MakeCard(3, CLUBS), EMPTY_CARD, EMPTY_CARD}));

    // Removal looks at all entries, past an empty one too.
    Cards hand = Hand();
    // The king of hearts sits at index 7, behind the marker at 6. Index 5 is checked as well, to
    // show that cards in front of the removed one do not move.
    RemoveCardFromArray(hand.data(), 8, MakeCard(13, HEARTS));
    EXPECT_EQ(hand[7], EMPTY_CARD);
    EXPECT_EQ(hand[5], MakeCard(12, HEARTS));

    // Insertion shifts up and drops the last entry; an index outside the array is refused.
    Cards row = {MakeCard(2, CLUBS), MakeCard(3, CLUBS), MakeCard(4, CLUBS)};
    InsertCardInArray(row.data(), 3, MakeCard(9, SPADES), 1);
    EXPECT_EQ(row, (Cards{MakeCard(2, CLUBS), MakeCard(9, SPADES), MakeCard(3, CLUBS)}));
    // Index 2 is the last one allowed for three entries; nothing is left to shift, so the new card
    // simply replaces the 3.
    InsertCardInArray(row.data(), 3, MakeCard(8, SPADES), 2);
    EXPECT_EQ(row, (Cards{MakeCard(2, CLUBS), MakeCard(9, SPADES), MakeCard(8, SPADES)}));
    // The failed add above has already been counted, so the count restarts before the two refused
    // inserts.
    assertsSeen = 0;
    InsertCardInArray(row.data(), 3, MakeCard(7, SPADES), 3);
    InsertCardInArray(row.data(), 3, MakeCard(7, SPADES), -1);
    EXPECT_EQ(assertsSeen, 2);
    EXPECT_EQ(row, (Cards{MakeCard(2, CLUBS), MakeCard(9, SPADES), MakeCard(8, SPADES)}));
}

TEST_F(CardArray, FindingStopsAtTheEndMarker)
{
    Cards hand = Hand();
    EXPECT_EQ(FindCardIndex(hand.data(), 8, 9, HEARTS), 2);
    // Rank 0 matches any rank, so the first heart wins, the 5 at index 0. Suit 0 does the same for
    // suits on the next line.
    EXPECT_EQ(FindCardIndex(hand.data(), 8, 0, HEARTS), 0);
    EXPECT_EQ(FindCardIndex(hand.data(), 8, 2, 0), 4);
    EXPECT_EQ(FindCardIndex(hand.data(), 8, 13, HEARTS), -1); // behind the end marker
    EXPECT_EQ(FindCardIndex(hand.data(), 2, 9, HEARTS), -1);  // beyond the capacity given
    EXPECT_TRUE(HasCard(hand.data(), 8, JOKER, 0));
    EXPECT_FALSE(HasCard(hand.data(), 8, 3, 0));
    EXPECT_TRUE(ContainsCard(hand.data(), 8, MakeCard(2, SPADES)));
    EXPECT_FALSE(ContainsCard(hand.data(), 8, MakeCard(2, HEARTS)));
    EXPECT_EQ(assertsSeen, 0);
    // An empty card is reported and then matches any card.
    EXPECT_TRUE(ContainsCard(hand.data(), 8, EMPTY_CARD));
    EXPECT_EQ(assertsSeen, 1);
    // With the marker at index 0 there is no card to match, so even the empty card, which matched
    // anything above, is not found.
    Cards none(4, EMPTY_CARD);
    EXPECT_FALSE(ContainsCard(none.data(), 4, EMPTY_CARD));
}

TEST_F(CardArray, CountsAndSums)
{
    Cards hand = Hand();
    EXPECT_EQ(CountCardsInSuit(hand.data(), 8, HEARTS), 3);
    EXPECT_EQ(CountCardsInSuit(hand.data(), 8, CLUBS), 1); // the joker is outside 1..14
    EXPECT_EQ(CountCardsInSuit(hand.data(), 8, 0), 6);     // any suit, jokers added
    // Both ends of the range count: 5, 9 and 12 of hearts lie in 5..12, while the 2 and the 14
    // fall outside.
    EXPECT_EQ(CountCardsInRankRange(hand.data(), 8, 0, 5, 12), 3);
    EXPECT_EQ(CountCardsInRankRange(hand.data(), 8, HEARTS, 9, 15), 2);
    // The Tarot count takes the club with the joker's rank too, giving 2 where the plain suit
    // count gives 1.
    EXPECT_EQ(CountTarotCardsInSuit(hand.data(), 8, CLUBS), 2);
    EXPECT_EQ(CountCardsOfRank(hand.data(), 8, JOKER), 1);
    EXPECT_EQ(CountCardsOfRank(hand.data(), 8, 13), 0);
    EXPECT_EQ(SumRanksInSuit(hand.data(), 8, HEARTS), 5 + 9 + 12);
    EXPECT_EQ(SumRanksInSuit(hand.data(), 3, HEARTS), 5 + 9);
    EXPECT_EQ(CountCardsInSuit(hand.data(), 0, 0), 0);
}

TEST_F(CardArray, NthHighestAndLowestInSuit)
{
    Cards hand = Hand();
    // The nth highest and nth lowest run in opposite directions over 5, 9 and 12, and asking for a
    // fourth heart gives 0. In clubs the joker ranks above the 14.
    struct { int nth; int suit; int highest; int lowest; } cases[] = {
        {1, HEARTS, 12, 5}, {2, HEARTS, 9, 9}, {3, HEARTS, 5, 12}, {4, HEARTS, 0, 0},
        {1, SPADES, 2, 2}, {1, DIAMONDS, 0, 0}, {1, CLUBS, JOKER, 14}};
    for (auto& c : cases) {
        EXPECT_EQ(GetNthHighestRankInSuit(c.nth, hand.data(), 6, c.suit), c.highest) << c.nth << " " << c.suit;
        EXPECT_EQ(GetNthLowestRankInSuit(c.nth, hand.data(), 6, c.suit), c.lowest) << c.nth << " " << c.suit;
    }
    EXPECT_EQ(GetHighestRankInSuit(hand.data(), 6, HEARTS), 12);
    EXPECT_EQ(GetLowestRankInSuit(hand.data(), 6, HEARTS), 5);
    // The caller's array is left as it was.
    EXPECT_EQ(hand, Hand());
    EXPECT_EQ(assertsSeen, 0);

    EXPECT_EQ(GetNthHighestRankInSuit(0, hand.data(), 6, HEARTS), 0);
    EXPECT_EQ(lastAssertExpression, "n > 0");
    // One entry over the limit is refused with 0. Exactly MAX_DECK_SIZE entries are accepted
    // further down, and since no marker ends that array, the capacity alone stops the scan.
    std::vector<CardCode> huge(MAX_DECK_SIZE + 1, MakeCard(4, HEARTS));
    EXPECT_EQ(GetNthLowestRankInSuit(1, huge.data(), MAX_DECK_SIZE + 1, HEARTS), 0);
    EXPECT_EQ(lastAssertExpression, "maxCount <= MAX_DECK_SIZE");
    EXPECT_EQ(assertsSeen, 2);
    EXPECT_EQ(GetNthHighestRankInSuit(1, huge.data(), MAX_DECK_SIZE, HEARTS), 4);
}

TEST_F(CardArray, SuitSortPositions)
{
    // Orders listed first position first, then with the first two exchanged.
    struct { int lastSuit; bool swapA, swapB; std::vector<int> order; } cases[] = {
        {CLUBS, false, false, {DIAMONDS, SPADES, HEARTS, CLUBS}},
        {CLUBS, true, false, {DIAMONDS, SPADES, HEARTS, CLUBS}},
        {CLUBS, false, true, {SPADES, DIAMONDS, HEARTS, CLUBS}},
        {DIAMONDS, false, false, {CLUBS, HEARTS, SPADES, DIAMONDS}},
        {DIAMONDS, true, false, {HEARTS, CLUBS, SPADES, DIAMONDS}},
        {DIAMONDS, false, true, {CLUBS, HEARTS, SPADES, DIAMONDS}},
        {HEARTS, true, false, {DIAMONDS, CLUBS, SPADES, HEARTS}},
        {HEARTS, false, true, {CLUBS, DIAMONDS, SPADES, HEARTS}},
        {SPADES, false, false, {DIAMONDS, CLUBS, HEARTS, SPADES}},
        {SPADES, false, true, {CLUBS, DIAMONDS, HEARTS, SPADES}},
        {0, true, false, {DIAMONDS, CLUBS, HEARTS, SPADES}},
    };
    // Positions count from 1, and the last suit gets 4. With clubs last swapB exchanges the first
    // two suits and swapA does nothing; with diamonds last it is the other way round.
    for (auto& c : cases)
        for (int pos = 0; pos < 4; ++pos)
            EXPECT_EQ(GetSuitSortPosition(c.order[pos], c.lastSuit, c.swapA, c.swapB), pos + 1)
                << "last " << c.lastSuit << " swapA " << c.swapA << " swapB " << c.swapB;
    EXPECT_EQ(assertsSeen, 0);
    // Trumps and the missing suit have no place in the order: each call reports once and returns
    // 0.
    EXPECT_EQ(GetSuitSortPosition(TAROT_TRUMPS, CLUBS, false, false), 0);
    EXPECT_EQ(GetSuitSortPosition(NOSUIT, CLUBS, false, false), 0);
    EXPECT_EQ(assertsSeen, 2);
}
