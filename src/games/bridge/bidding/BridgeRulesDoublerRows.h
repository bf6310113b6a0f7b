#pragma once
// What the continuations after a takeout double and its answer share: the other suits held for
// notrump, and hearts preferred to spades only when longer or stronger.
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesCompetitive.h"

#include <initializer_list>

namespace bridge_doubler_rows {

using namespace bridge_calls;
using bridge_competitive::Bid;
using bridge_competitive::C;
using bridge_competitive::D;
using bridge_competitive::H;
using bridge_competitive::S;

// Two cards and more than one point in every suit but the excepted one (-1 excepts none), and
// more than two in each suit the opponents bid.
inline bool HoldsTheOtherSuits(const BridgeRuleHand& h, int nExcept, std::initializer_list<int> held)
{
    for (int x = C; x <= S; ++x)
        if (x != nExcept && (h.Len(x) < 2 || h.Hcp(x) <= 1))
            return false;
    for (const int x : held)
        if (h.Hcp(x) <= 2)
            return false;
    return true;
}

}  // namespace bridge_doubler_rows
