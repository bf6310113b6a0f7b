#pragma once
// Seat numbering and the card-array helpers of Canasta: arrays of n codes, packed from the front.
#include "card/CardCodes.h"

inline int GetNextSeat(int seat) { return (seat + 1) % 4; }
inline int GetPartnerSeat(int seat) { return (seat + 2) % 4; }
inline int GetPartnership(int seat) { return seat % 2; }

// Rank 0 (any rank) is refused with an assertion.
int CountRank(const CardCode* cards, int n, int rank);
inline bool HasRank(const CardCode* cards, int n, int rank) { return CountRank(cards, n, rank) > 0; }
int CountJokers(const CardCode* cards, int n);
inline bool HasJoker(const CardCode* cards, int n) { return CountJokers(cards, n) > 0; }
bool IsWildCard(CardCode card);
int CountWildCards(const CardCode* cards, int n);
inline bool HasWildCard(const CardCode* cards, int n) { return CountWildCards(cards, n) > 0; }
// How many of the ranks 2 to 15 occur.
int CountDistinctRanks(const CardCode* cards, int n);
int CountCards(const CardCode* cards, int n);
bool IsRedThree(CardCode card);
bool IsBlackThree(CardCode card);
// Jokers first, then by rank (twos first, aces last) and suit; empty entries last.
void SortHand(CardCode* cards, int n);
// Appends to a history; a full one drops its oldest card.
void PushHistory(CardCode* list, int n, CardCode card);
