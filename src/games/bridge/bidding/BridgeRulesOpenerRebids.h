#pragma once
// The clause shapes the opener's and the overcaller's second calls share after interference:
// partner's major raised by points, and game in notrump with the opponents' suits held.
#include "games/bridge/bidding/BridgeRuleHand.h"

#include <initializer_list>

namespace bridge_opener_rebids {

using namespace bridge_calls;

// Partner's new major with three cards: game with 15 points, else three; without them a pass.
inline void RaiseMajorByPoints(const BridgeRuleHand& h, int nSuitCode)
{
    if (h.HCP >= 15 && h.Len(nSuitCode) >= 3)
        return h.Mark(BridgeBidCode(4, nSuitCode + 1));
    if (h.Len(nSuitCode) >= 3)
        return h.Mark(BridgeBidCode(3, nSuitCode + 1));
    h.Mark(kPass);
}

// After partner's 2N: 3N with 15 points and more than two of them in each suit named.
inline void NotrumpGameWithStops(const BridgeRuleHand& h, std::initializer_list<int> suitCodes)
{
    bool bStops = h.HCP >= 15;
    for (const int nSuitCode : suitCodes)
        bStops = bStops && h.Hcp(nSuitCode) > 2;
    h.Either(bStops, k3N, kPass);
}

}  // namespace bridge_opener_rebids
