/*
 * Counts, classifies and sorts cards held in arrays packed from the front, where the first
 * EMPTY_CARD ends the cards. The rank and wild-card counts build on CountRank and share its early
 * stop at an empty entry. SortHand orders an array in place by SortsAfter, and PushHistory keeps a
 * bounded list of the latest cards.
 */
#include "games/canasta/CanastaCards.h"

#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\canastastate";
// Rank 0 matches any rank in the card searches, so counting it means nothing.
constexpr int ANY_RANK = 0;

// Does a belong after b?
bool SortsAfter(CardCode a, CardCode b)
{
    if (b == EMPTY_CARD)
        return false;
    if (a == EMPTY_CARD)
        return true;
    // Jokers need their own tests because JOKER is the highest rank and yet goes to the front.
    if (GetRank(b) == JOKER && GetRank(a) != JOKER)
        return true;
    if (GetRank(a) == JOKER && GetRank(b) != JOKER)
        return false;
    if (GetRank(a) != GetRank(b))
        return GetRank(a) > GetRank(b);
    return GetSuit(a) > GetSuit(b);
}

}  // namespace

int CountRank(const CardCode* cards, int n, int rank)
{
    VEK_ASSERT(rank != ANY_RANK, kSource);
    int count = 0;
    for (int i = 0; i < n && cards[i] != EMPTY_CARD; ++i)
        count += GetRank(cards[i]) == rank;
    return count;
}

int CountJokers(const CardCode* cards, int n) { return CountRank(cards, n, JOKER); }

bool IsWildCard(CardCode card) { return GetRank(card) == TWO || GetRank(card) == JOKER; }

int CountWildCards(const CardCode* cards, int n) { return CountRank(cards, n, TWO) + CountJokers(cards, n); }

int CountDistinctRanks(const CardCode* cards, int n)
{
    int distinct = 0;
    // Each rank adds at most 1: two sevens and a king give 2.
    for (int rank = TWO; rank <= JOKER; ++rank)
        distinct += HasRank(cards, n, rank);
    return distinct;
}

int CountCards(const CardCode* cards, int n)
{
    int count = 0;
    while (count < n && cards[count] != EMPTY_CARD)
        ++count;
    return count;
}

bool IsRedThree(CardCode card) { return GetRank(card) == THREE && (GetSuit(card) == DIAMONDS || GetSuit(card) == HEARTS); }

bool IsBlackThree(CardCode card) { return GetRank(card) == THREE && (GetSuit(card) == CLUBS || GetSuit(card) == SPADES); }

void SortHand(CardCode* cards, int n)
{
    // Neighbours are swapped only when strictly out of order, so equal cards stay put; n passes
    // are enough to carry the last entry to the front.
    for (int pass = 0; pass < n; ++pass)
        for (int i = 0; i + 1 < n; ++i)
            if (SortsAfter(cards[i], cards[i + 1])) {
                const CardCode t = cards[i];
                cards[i] = cards[i + 1];
                cards[i + 1] = t;
            }
}

void PushHistory(CardCode* list, int n, CardCode card)
{
    for (int i = 0; i < n; ++i)
        if (list[i] == EMPTY_CARD) {
            list[i] = card;
            return;
        }
    // The list is full: with n = 3, A B C and a new D become B C D. n must be at least 1.
    for (int i = 0; i + 1 < n; ++i)
        list[i] = list[i + 1];
    list[n - 1] = card;
}
