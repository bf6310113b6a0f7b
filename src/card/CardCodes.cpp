/*
 * Packs a card into one number and works on plain arrays of such codes: text, shuffling, sorting,
 * trick comparison, searching and counting. Arrays are kept packed, with EMPTY_CARD filling the
 * tail, since the searches and counts stop at the first empty entry. The sorts share one bubble
 * sort and differ only in the comparison they pass, where "greater" means "belongs further back".
 * The nth-rank queries sort a copy and leave the caller's array alone.
 */
#include "card/CardCodes.h"

#include "base/RandomNumbers.h"
#include "base/Assert.h"
#include "veklib/platform/OSHelpers.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace {

constexpr const char* kSource = "shell\\card";

// One bubble pass after another; entry i moves after entry i+1 when belongsAfter says so.
template <typename BelongsAfter>
void BubbleSort(CardCode* cards, int n, BelongsAfter belongsAfter)
{
    // Always runs all n passes without an early exit, so it ends even with a comparison that
    // answers true for equal cards. std::sort could not take such a comparison.
    for (int pass = 0; pass < n; ++pass)
        for (int i = 0; i < n - 1; ++i)
            if (belongsAfter(cards[i], cards[i + 1]))
                std::swap(cards[i], cards[i + 1]);
}

char SuitLetter(int suit)
{
    switch (suit) {
    case CLUBS: return 'C';
    case DIAMONDS: return 'D';
    case HEARTS: return 'H';
    case SPADES: return 'S';
    case TAROT_TRUMPS: return 'T';
    case EXCUSE: return 'E';
    default: return 0;
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Walks the scan range: the first n entries, ending early at the first empty one.
template <typename Visit>
void ForEachCard(const CardCode* cards, int n, Visit visit)
{
    // A card behind a gap is not visited, so callers need the array packed.
    for (int i = 0; i < n && cards[i] != EMPTY_CARD; ++i)
        visit(cards[i]);
}

bool CheckNthArguments(int nth, int n)
{
    bool ok = true;
    if (nth <= 0) {
        Assert("n > 0", kSource, __LINE__);
        ok = false;
    }
    // The limit is the size of the fixed copy in NthRankInSortedCopy; a larger n would write past
    // it.
    if (n > MAX_DECK_SIZE) {
        Assert("maxCount <= MAX_DECK_SIZE", kSource, __LINE__);
        ok = false;
    }
    return ok;
}

// Rank of the nth card of the suit in a sorted copy, empty entries skipped; 0 when too few.
int NthRankInSortedCopy(int nth, const CardCode* cards, int n, int suit, void (*sort)(CardCode*, int))
{
    // The test for n <= 0 must come before the memcpy: a negative n would turn into a huge size_t.
    if (!CheckNthArguments(nth, n) || n <= 0)
        return 0;
    CardCode copy[MAX_DECK_SIZE];
    std::memcpy(copy, cards, static_cast<size_t>(n) * sizeof(CardCode));
    sort(copy, n);
    int seen = 0;
    for (int i = 0; i < n; ++i) {
        // Empty entries are skipped rather than ending the scan, because the descending sort
        // gathers them at the front.
        if (copy[i] == EMPTY_CARD || GetSuit(copy[i]) != suit)
            continue;
        // Equal ranks count one by one: with 5, 5 and 9 in the suit, the second lowest is 5.
        if (++seen == nth)
            return GetRank(copy[i]);
    }
    return 0;
}

} // namespace

// The rank takes the low eight bits and the suit the bits above: rank 12 with suit 3 gives 12 +
// 768 = 780, and GetRank and GetSuit take 780 apart again. A rank above 255 would spill into the
// suit.
CardCode MakeCard(int rank, int suit) { return static_cast<CardCode>(rank | (suit << 8)); }
CardCode SetCardRank(CardCode card, int rank) { return MakeCard(rank, GetSuit(card)); }
CardCode SetCardSuit(CardCode card, int suit) { return MakeCard(GetRank(card), suit); }
int GetRank(CardCode card) { return card & 0xFF; }
int GetSuit(CardCode card) { return card >> 8; }
bool IsValidCard(CardCode card) { return card != EMPTY_CARD && card != HIDDEN_CARD; }

int GetCardColor(CardCode card)
{
    int suit = GetSuit(card);
    // Every suit but clubs and spades answers 0, so IsRedCard also says yes to tarot trumps and
    // the excuse.
    return suit == CLUBS || suit == SPADES ? 1 : 0;
}

bool IsBlackCard(CardCode card) { return GetCardColor(card) == 1; }
bool IsRedCard(CardCode card) { return GetCardColor(card) == 0; }

void GetCardText(char* buffer, int rank, int suit, bool tarotNames)
{
    const char* name = nullptr;
    if (!tarotNames) {
        switch (rank) {
        case ACELOW:
        case ACEHIGH: name = "A"; break;
        case JACK: name = "J"; break;
        case QUEEN: name = "Q"; break;
        case KING: name = "K"; break;
        case JOKER: name = "Jo"; break;
        default: break;
        }
    } else if (suit != TAROT_TRUMPS) {
        // The tarot court letters V, C, D and R sit on the ranks JACK, QUEEN, KING and ACEHIGH,
        // and ParseCard reads the same pairs back. Trumps get no letter for the rank and print
        // their number, as in "21T".
        switch (rank) {
        case JACK: name = "V"; break;
        case QUEEN: name = "C"; break;
        case KING: name = "D"; break;
        case ACEHIGH: name = "R"; break;
        default: break;
        }
    }
    if (name)
        std::snprintf(buffer, CARD_TEXT_SIZE, "%s", name);
    else
        std::snprintf(buffer, CARD_TEXT_SIZE, "%hd", static_cast<short>(rank));
    // A suit without a letter answers 0, and the text then holds the rank alone.
    if (char letter = SuitLetter(suit)) {
        size_t len = std::strlen(buffer);
        buffer[len] = letter;
        buffer[len + 1] = 0;
    }
}

bool ParseCard(const char* text, int wordIndex, int* rank, int* suit)
{
    const char* p = text ? text : "";
    // Words count from 0 and each single blank ends one: in "KH 10S 3D" index 1 stops at the '1'
    // of "10S". Two blanks in a row would count as two words.
    for (int blanks = 0; blanks < wordIndex && *p; ++p)
        if (*p == ' ')
            ++blanks;
    if (*p == 0) {
        *rank = 0;
        *suit = 0;
        return false;
    }

    bool haveRank = true;
    char c = *p++;
    if (c >= '1' && c <= '9') {
        *rank = c - '0';
        // At most two digits are read, so "10S" gives 10 and "21T" gives 21.
        if (IsDigit(*p))
            *rank = *rank * 10 + (*p++ - '0');
    } else {
        // Position tells the double letters apart: C and D are ranks here and suits below, so "DD"
        // is KING of DIAMONDS. An 'A' reads as ACEHIGH, so an ACELOW card does not survive the way
        // through text and back.
        switch (c) {
        case 'A':
        case 'R': *rank = ACEHIGH; break;
        case 'K':
        case 'D': *rank = KING; break;
        case 'Q':
        case 'C': *rank = QUEEN; break;
        case 'V': *rank = JACK; break;
        case 'J':
            // The joker's second letter must be consumed here, or the suit switch would meet the
            // 'o'.
            if (*p == 'o') {
                ++p;
                *rank = JOKER;
            } else {
                *rank = JACK;
            }
            break;
        default:
            Assert("FALSE", kSource, __LINE__);
            // The suit is still read after a bad rank, but the result is false and *rank keeps its
            // old value.
            haveRank = false;
            break;
        }
    }

    int suitRead = 0;
    switch (*p) {
    case 'C': suitRead = CLUBS; break;
    case 'D': suitRead = DIAMONDS; break;
    case 'H': suitRead = HEARTS; break;
    case 'S': suitRead = SPADES; break;
    case 'T': suitRead = TAROT_TRUMPS; break;
    case 'E': suitRead = EXCUSE; break;
    default:
        Assert("FALSE", kSource, __LINE__);
        // *suit keeps its old value here, while *rank may already have been written.
        return false;
    }
    *suit = suitRead;
    return haveRank;
}

void ShuffleCards(CardCode* cards, int n)
{
    // Each pass gives every neighbouring pair an even chance to swap. That takes 5 * n * (n - 1)
    // draws, 13,260 for 52 cards; fewer than two cards take none.
    for (int pass = 0; pass < 5 * n; ++pass)
        for (int i = 0; i < n - 1; ++i)
            if (RandomBelow(2) == 0)
                std::swap(cards[i], cards[i + 1]);
}

void SortCards(CardCode* cards, int n) { BubbleSort(cards, n, IsGreaterBySuitThenRank); }

void SortCardsBySuitOrder(CardCode* cards, int n, int order)
{
    BubbleSort(cards, n, [order](CardCode a, CardCode b) { return IsGreaterBySuitOrder(a, b, order); });
}

void SortCardsBySuitPriority(CardCode* cards, int n, int s1, int s2, int s3, int s4)
{
    BubbleSort(cards, n, [=](CardCode a, CardCode b) { return IsGreaterBySuitPriority(a, b, s1, s2, s3, s4); });
}

void SortCardsByRank(CardCode* cards, int n) { BubbleSort(cards, n, IsGreaterByRankThenSuit); }

void SortCardsByRankDescending(CardCode* cards, int n)
{
    // The negation also turns the rule for empty entries round: they end up in front of the cards,
    // not behind them. Equal cards swap on each comparison, which BubbleSort tolerates.
    BubbleSort(cards, n, [](CardCode a, CardCode b) { return !IsGreaterByRankThenSuit(a, b); });
}

bool IsGreaterBySuitThenRank(CardCode a, CardCode b)
{
    // An empty entry is greater than any card and not greater than another empty one, which moves
    // the gaps to the tail. Testing b first settles the case of two empties.
    if (b == EMPTY_CARD)
        return false;
    if (a == EMPTY_CARD)
        return true;
    if (GetSuit(a) != GetSuit(b))
        return GetSuit(a) > GetSuit(b);
    return GetRank(a) > GetRank(b);
}

bool IsGreaterByRankThenSuit(CardCode a, CardCode b)
{
    if (b == EMPTY_CARD)
        return false;
    if (a == EMPTY_CARD)
        return true;
    if (GetRank(a) != GetRank(b))
        return GetRank(a) > GetRank(b);
    return GetSuit(a) > GetSuit(b);
}

// Sorting with this puts s4 first, then s3, s2 and s1, then the excuse, the trumps by rank and at
// last the empty entries. Suits not named in s1 to s4 share priority 0 and go to the front.
bool IsGreaterBySuitPriority(CardCode a, CardCode b, int s1, int s2, int s3, int s4)
{
    if (b == EMPTY_CARD)
        return false;
    if (a == EMPTY_CARD)
        return true;
    bool aTrump = GetSuit(a) == TAROT_TRUMPS;
    bool bTrump = GetSuit(b) == TAROT_TRUMPS;
    // Only a higher trump belongs behind a trump, so this has to be settled before the excuse and
    // the plain suits are looked at.
    if (bTrump)
        return aTrump && GetRank(a) > GetRank(b);
    if (aTrump)
        return true;
    if (GetSuit(a) == EXCUSE)
        return true;
    if (GetSuit(b) == EXCUSE)
        return false;
    auto priority = [=](int suit) {
        // Tested first, so a NOSUIT passed as one of s1 to s4 gives no priority.
        if (suit == NOSUIT)
            return 0;
        if (suit == s1)
            return 4;
        if (suit == s2)
            return 3;
        if (suit == s3)
            return 2;
        if (suit == s4)
            return 1;
        return 0;
    };
    int pa = priority(GetSuit(a));
    int pb = priority(GetSuit(b));
    if (pa != pb)
        return pa > pb;
    return GetRank(a) > GetRank(b);
}

bool IsGreaterBySuitOrder(CardCode a, CardCode b, int order)
{
    // The first suit passed ends up last in the array, so order 1 runs diamonds, spades, hearts,
    // clubs. Black and red alternate in each of these rows; any other order falls back to the
    // numeric suit order.
    switch (order) {
    case 1: return IsGreaterBySuitPriority(a, b, CLUBS, HEARTS, SPADES, DIAMONDS);
    case 2: return IsGreaterBySuitPriority(a, b, DIAMONDS, SPADES, HEARTS, CLUBS);
    case 3: return IsGreaterBySuitPriority(a, b, HEARTS, SPADES, DIAMONDS, CLUBS);
    case 4:
    case 5: return IsGreaterBySuitPriority(a, b, SPADES, HEARTS, CLUBS, DIAMONDS);
    default: return IsGreaterBySuitThenRank(a, b);
    }
}

bool IsHigherCard(CardCode a, CardCode b, int trumpSuit)
{
    if (trumpSuit == NOSUIT || GetSuit(a) == GetSuit(b))
        return IsGreaterBySuitThenRank(a, b);
    // Of two different suits only a trump wins. With no trump among them the answer is false both
    // ways round, so false does not mean that b is higher.
    return GetSuit(a) == trumpSuit;
}

bool IsHigherCardInTrick(CardCode a, CardCode b, int leadSuit, int trumpSuit)
{
    if (leadSuit == NOSUIT || GetSuit(a) == GetSuit(b))
        return IsGreaterBySuitThenRank(a, b);
    // Trump is checked before the lead suit, so with hearts led and spades trump the lowest spade
    // beats the highest heart. Two discards of different suits beat each other in neither
    // direction.
    if (trumpSuit != NOSUIT) {
        if (GetSuit(a) == trumpSuit)
            return true;
        if (GetSuit(b) == trumpSuit)
            return false;
    }
    if (GetSuit(a) == leadSuit)
        return true;
    if (GetSuit(b) == leadSuit)
        return false;
    return false;
}

int GetSuitSortPosition(int suit, int lastSuit, bool swapA, bool swapB)
{
    if (suit < CLUBS || suit > SPADES) {
        Assert("false", kSource, __LINE__);
        return 0;
    }
    int order[4];
    bool swapFirstTwo;
    // Without a swap these rows are the ones IsGreaterBySuitOrder produces for orders 1 to 4.
    // swapA applies to the rows that begin with clubs, swapB to those that begin with diamonds.
    switch (lastSuit) {
    case CLUBS:
        order[0] = DIAMONDS, order[1] = SPADES, order[2] = HEARTS, order[3] = CLUBS;
        swapFirstTwo = swapB;
        break;
    case DIAMONDS:
        order[0] = CLUBS, order[1] = HEARTS, order[2] = SPADES, order[3] = DIAMONDS;
        swapFirstTwo = swapA;
        break;
    case HEARTS:
        order[0] = CLUBS, order[1] = DIAMONDS, order[2] = SPADES, order[3] = HEARTS;
        swapFirstTwo = swapA;
        break;
    default:
        order[0] = DIAMONDS, order[1] = CLUBS, order[2] = HEARTS, order[3] = SPADES;
        swapFirstTwo = swapB;
        break;
    }
    if (swapFirstTwo)
        std::swap(order[0], order[1]);
    // Positions count from 1: with HEARTS last, DIAMONDS is at 2, or at 1 when swapA is set.
    for (int i = 0; i < 4; ++i)
        if (order[i] == suit)
            return i + 1;
    return 0;
}

void AddCardToArray(CardCode* cards, int n, CardCode card)
{
    for (int i = 0; i < n; ++i) {
        if (cards[i] == EMPTY_CARD) {
            cards[i] = card;
            return;
        }
    }
    // The array is full; the card is not stored.
    Assert("false", kSource, __LINE__);
}

void InsertCardInArray(CardCode* cards, int n, CardCode card, int index)
{
    if (index < 0 || index >= n) {
        Assert("false", kSource, __LINE__);
        return;
    }
    // Runs from the back so that each entry is copied before it is overwritten. The last entry
    // drops out: inserting X at 1 into A, B, C, D gives A, X, B, C.
    for (int i = n - 1; i > index; --i)
        cards[i] = cards[i - 1];
    cards[index] = card;
}

void RemoveCardFromArray(CardCode* cards, int n, CardCode card)
{
    for (int i = 0; i < n; ++i) {
        if (cards[i] == card) {
            // Closes the gap and empties the last place, which keeps the array packed for the
            // scans. Only the first match goes; a card that is not there changes nothing.
            for (int j = i; j < n - 1; ++j)
                cards[j] = cards[j + 1];
            cards[n - 1] = EMPTY_CARD;
            return;
        }
    }
}

int FindCardIndex(const CardCode* cards, int n, int rank, int suit)
{
    // A rank or suit of 0 matches anything, so rank 0 with a suit finds the first card of that
    // suit.
    for (int i = 0; i < n && cards[i] != EMPTY_CARD; ++i)
        if ((rank == 0 || GetRank(cards[i]) == rank) && (suit == 0 || GetSuit(cards[i]) == suit))
            return i;
    return -1;
}

bool HasCard(const CardCode* cards, int n, int rank, int suit) { return FindCardIndex(cards, n, rank, suit) != -1; }

bool ContainsCard(const CardCode* cards, int n, CardCode card)
{
    if (card == EMPTY_CARD)
        Assert("false", kSource, __LINE__);
    // The code is split into rank and suit, so a 0 in either part acts as a wildcard in
    // FindCardIndex.
    return HasCard(cards, n, GetRank(card), GetSuit(card));
}

int GetNthHighestRankInSuit(int nth, const CardCode* cards, int n, int suit)
{
    // Sorting from the top makes the nth hit the nth highest; the sort covers all suits and the
    // suit is filtered while counting.
    return NthRankInSortedCopy(nth, cards, n, suit, SortCardsByRankDescending);
}

int GetHighestRankInSuit(const CardCode* cards, int n, int suit) { return GetNthHighestRankInSuit(1, cards, n, suit); }

int GetNthLowestRankInSuit(int nth, const CardCode* cards, int n, int suit)
{
    return NthRankInSortedCopy(nth, cards, n, suit, SortCardsByRank);
}

int GetLowestRankInSuit(const CardCode* cards, int n, int suit) { return GetNthLowestRankInSuit(1, cards, n, suit); }

int SumRanksInSuit(const CardCode* cards, int n, int suit)
{
    int sum = 0;
    ForEachCard(cards, n, [&](CardCode c) {
        if (GetSuit(c) == suit)
            sum += GetRank(c);
    });
    return sum;
}

int CountCardsInRankRange(const CardCode* cards, int n, int suit, int minRank, int maxRank)
{
    int count = 0;
    ForEachCard(cards, n, [&](CardCode c) {
        // Both rank limits are included, and NOSUIT counts all suits.
        if ((suit == NOSUIT || GetSuit(c) == suit) && GetRank(c) >= minRank && GetRank(c) <= maxRank)
            ++count;
    });
    return count;
}

int CountTarotCardsInSuit(const CardCode* cards, int n, int suit) { return CountCardsInRankRange(cards, n, suit, 1, 21); }

int CountCardsInSuit(const CardCode* cards, int n, int suit)
{
    int count = CountCardsInRankRange(cards, n, suit, ACELOW, ACEHIGH);
    // Jokers are added only when all suits are counted. This relies on JOKER lying outside ACELOW
    // to ACEHIGH, or they would count twice.
    if (suit == NOSUIT)
        count += CountCardsOfRank(cards, n, JOKER);
    return count;
}

int CountCardsOfRank(const CardCode* cards, int n, int rank)
{
    int count = 0;
    ForEachCard(cards, n, [&](CardCode c) {
        if (GetRank(c) == rank)
            ++count;
    });
    return count;
}
