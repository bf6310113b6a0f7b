#pragma once
// The simulator's own count of a finished hand's score, from the record alone (the tricks, the
// skat, the dealt hands, the contract and its announcements, the bid, the doublings and the
// options), to hold against the state's scoring.
#include "games/skat/SkatRecord.h"

struct SimHandCount {
    i32 changes[SKAT_NUM_PLAYERS] = {};
};

// The options the count needs (those of the settings block).
struct SimCountRules {
    bool skatToLastTrick = false;
    bool durchmarsch = false;
    bool forceTie = false;
    bool schieberamsch = false;
};

SimHandCount RecountHand(const SkatStateRecord& r, const SimCountRules& rules);
