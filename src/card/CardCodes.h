#pragma once
// 16-bit card codes (rank in the low byte, suit in the high byte) and the free functions every
// game uses on codes and on zero-terminated, fixed-capacity arrays of codes.
#include "base/Types.h"

using CardCode = u16;

// Ranks. Tarot trumps use 1..21 in suit TAROT_TRUMPS.
constexpr int ACELOW = 1;
constexpr int TWO = 2;
constexpr int THREE = 3;
constexpr int FOUR = 4;
constexpr int FIVE = 5;
constexpr int SIX = 6;
constexpr int SEVEN = 7;
constexpr int EIGHT = 8;
constexpr int NINE = 9;
constexpr int TEN = 10;
constexpr int JACK = 11;
constexpr int QUEEN = 12;
constexpr int KING = 13;
constexpr int ACEHIGH = 14;
constexpr int JOKER = 15;

// Suits.
constexpr int NOSUIT = 0;
constexpr int CLUBS = 1;
constexpr int DIAMONDS = 2;
constexpr int HEARTS = 3;
constexpr int SPADES = 4;
constexpr int TAROT_TRUMPS = 5;
constexpr int EXCUSE = 6;

// No card; it also ends a card array.
constexpr CardCode EMPTY_CARD = 0;
// A card that exists but is face down to the viewer.
constexpr CardCode HIDDEN_CARD = 0xFFFF;
// The largest capacity the n-th-rank searches accept (and the logical deck's capacity).
constexpr int MAX_DECK_SIZE = 1024;
// Room for any text GetCardText writes, with its terminator.
constexpr int CARD_TEXT_SIZE = 8;

// Codes.
CardCode MakeCard(int rank, int suit);
CardCode SetCardRank(CardCode card, int rank);
CardCode SetCardSuit(CardCode card, int suit);
int GetRank(CardCode card);
int GetSuit(CardCode card);
bool IsValidCard(CardCode card);
int GetCardColor(CardCode card); // 1 black (clubs, spades), 0 anything else
bool IsBlackCard(CardCode card);
bool IsRedCard(CardCode card);

// Text. The buffer holds at least CARD_TEXT_SIZE characters.
void GetCardText(char* buffer, int rank, int suit, bool tarotNames);
// Reads the wordIndex-th blank-separated word of the text as a card. Past the text's end rank and
// suit become 0. A character that is no rank or suit is reported and leaves that value unchanged;
// the answer is true only when both a rank and a suit were read.
bool ParseCard(const char* text, int wordIndex, int* rank, int* suit);

// Shuffling and sorting, in place on the first n entries (empty entries take part).
void ShuffleCards(CardCode* cards, int n);
void SortCards(CardCode* cards, int n);
void SortCardsBySuitOrder(CardCode* cards, int n, int order);
void SortCardsBySuitPriority(CardCode* cards, int n, int s1, int s2, int s3, int s4);
void SortCardsByRank(CardCode* cards, int n);
void SortCardsByRankDescending(CardCode* cards, int n);

// Comparators: does a belong after b (or, for the trick tests, does a beat b)?
bool IsGreaterBySuitThenRank(CardCode a, CardCode b);
bool IsGreaterByRankThenSuit(CardCode a, CardCode b);
bool IsGreaterBySuitPriority(CardCode a, CardCode b, int s1, int s2, int s3, int s4);
bool IsGreaterBySuitOrder(CardCode a, CardCode b, int order);
bool IsHigherCard(CardCode a, CardCode b, int trumpSuit);
bool IsHigherCardInTrick(CardCode a, CardCode b, int leadSuit, int trumpSuit);
int GetSuitSortPosition(int suit, int lastSuit, bool swapA, bool swapB);

// Arrays of capacity n; scans stop at the first EMPTY_CARD.
void AddCardToArray(CardCode* cards, int n, CardCode card);
void InsertCardInArray(CardCode* cards, int n, CardCode card, int index);
void RemoveCardFromArray(CardCode* cards, int n, CardCode card);
int FindCardIndex(const CardCode* cards, int n, int rank, int suit); // 0 matches any rank/suit
bool HasCard(const CardCode* cards, int n, int rank, int suit);
bool ContainsCard(const CardCode* cards, int n, CardCode card);
int GetNthHighestRankInSuit(int nth, const CardCode* cards, int n, int suit);
int GetHighestRankInSuit(const CardCode* cards, int n, int suit);
int GetNthLowestRankInSuit(int nth, const CardCode* cards, int n, int suit);
int GetLowestRankInSuit(const CardCode* cards, int n, int suit);
int SumRanksInSuit(const CardCode* cards, int n, int suit);
int CountCardsInRankRange(const CardCode* cards, int n, int suit, int minRank, int maxRank);
int CountTarotCardsInSuit(const CardCode* cards, int n, int suit);
int CountCardsInSuit(const CardCode* cards, int n, int suit);
int CountCardsOfRank(const CardCode* cards, int n, int rank);
