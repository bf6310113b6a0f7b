#pragma once
// The suit ladders of the doubler's and the advancer's continuations: each length in turn, longest
// first, and at each length the suits in the row's order, a suit that must beat another by length
// or points before it is chosen.
#include "games/bridge/bidding/BridgeRuleHand.h"

#include <initializer_list>

namespace bridge_doubler_ladder {

using namespace bridge_calls;

inline constexpr int kNoRival = -1;
// No suit left out of the notrump holdings.
inline constexpr int kNoSuit = -1;

// One suit of a ladder: the suit, the call that shows it, and the suit it must beat in length or
// in points (kNoRival when it needs nothing more than its length).
struct Rung {
    int suit;
    int call;
    int rival = kNoRival;
};

inline bool BeatsRival(const BridgeRuleHand& h, const Rung& r)
{
    return r.rival == kNoRival || h.Len(r.suit) > h.Len(r.rival) || h.Hcp(r.suit) > h.Hcp(r.rival);
}

// Marks the first rung whose suit holds the length, trying the lengths in the order given; false
// when none does and nothing is marked.
inline bool Climb(const BridgeRuleHand& h, std::initializer_list<Rung> rungs, std::initializer_list<i32> lengths)
{
    for (const i32 n : lengths)
        for (const Rung& r : rungs)
            if (h.Len(r.suit) >= n && BeatsRival(h, r)) {
                h.Mark(r.call);
                return true;
            }
    return false;
}

// The best suit at six, five and four cards, the last rung's call when none is long enough.
inline void ClimbOrLast(const BridgeRuleHand& h, std::initializer_list<Rung> rungs)
{
    if (!Climb(h, rungs, {6, 5, 4}))
        h.Mark((rungs.end() - 1)->call);
}

// Every suit but one holding two cards and more than 1 point, and the named ones more than 2: the
// suits stopped for notrump.
inline bool SuitsHeld(const BridgeRuleHand& h, int nExcept, std::initializer_list<int> strong)
{
    for (int x = SUITCODE_CLUBS; x <= SUITCODE_SPADES; ++x) {
        if (x == nExcept)
            continue;
        i32 nNeed = 1;
        for (const int s : strong)
            if (s == x)
                nNeed = 2;
        if (h.Len(x) < 2 || h.Hcp(x) <= nNeed)
            return false;
    }
    return true;
}

}  // namespace bridge_doubler_ladder
