#pragma once
// The common shape of the advances of partner's takeout double: game in a major, notrump with the
// opponents' suits held, two spades or 2N with fewer points, else Pass.
#include "games/bridge/bidding/BridgeRuleHand.h"

#include <initializer_list>

namespace bridge_advance_row {

using namespace bridge_calls;

// A row of the common shape: the majors tried for game in order, the opponents' suits that must
// be held for notrump, and whether the two-level spade and 2N clauses apply.
struct AdvanceRow {
    std::initializer_list<int> gameMajors;
    std::initializer_list<int> heldSuits;
    bool bTwoSpades;
    bool bTwoNotrump;
};

inline void RateAdvanceRow(const BridgeRuleHand& h, const AdvanceRow& row)
{
    for (const int m : row.gameMajors)
        if (h.Len(m) >= 5 && h.Hcp(m) > 4 && h.HCP >= 13)
            return h.Mark(BridgeBidCode(4, m + 1));
    // A row without held suits has no notrump clause.
    bool bHeld = row.heldSuits.size() != 0;
    for (const int x : row.heldSuits)
        bHeld = bHeld && h.Len(x) >= 1 && h.Hcp(x) > 2;
    if (bHeld && h.HCP >= 13)
        return h.Mark(k3N);
    if (row.bTwoSpades && h.S >= 4 && h.HCP >= 10)
        return h.Mark(k2S);
    if (row.bTwoNotrump && bHeld && h.HCP >= 10)
        return h.Mark(k2N);
    h.Mark(kPass);
}

}  // namespace bridge_advance_row
