#pragma once
// The cribbage arithmetic on ranks, suits and counting values: the show of five cards and the
// points of the last card added to a pegging count.
#include "games/cribbage/CribCard.h"

// One byte per part, in the order the hand-score dialog lists them.
struct CribShowBreakdown {
    u8 fifteens = 0;
    u8 pairs = 0;
    u8 flush = 0;
    u8 runs = 0;
    u8 nobs = 0;
};

struct CribPegBreakdown {
    u8 fifteen = 0;
    u8 thirtyOne = 0;
    u8 pairs = 0;  // 2, 6 or 12
    u8 runLength = 0;
    u8 lastCard = 0;
};

// Distinct ranks whose sum less n times the smallest is 3, 6 or 10 for n = 3, 4, 5 (ace low).
bool IsCribRun(const i32* ranks, i32 n);
// The same for the last cards of a pegging count, for runs of 3 to 7.
bool IsCribPegRun(const i32* ranks, i32 n);

// How many subsets of the counting values total 15 (no single value is 15).
i32 CountCribFifteenSubsets(const i32* values, i32 n);

// The four held cards at 0..3 and the starter at 4; a crib's flush needs all five.
i32 ScoreCribShow(const CribCard* const cards[5], bool isCrib, CribShowBreakdown* breakdown);

// The points of the last of `total` ranks played, `inCount` of them in the current count that
// stands at `count`.
i32 ScoreCribPegging(const i32* ranks, i32 total, i32 inCount, i32 count, CribPegBreakdown* breakdown);
