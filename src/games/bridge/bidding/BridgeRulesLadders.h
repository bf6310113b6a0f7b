#pragma once
// The score ladders the uncontested rules share: how high to bid a game when a part score
// already counts toward it.
#include "games/bridge/bidding/BridgeRuleHand.h"

namespace bridge_rule_ladders {

using namespace bridge_calls;

// Game in notrump, or 2N once 30 is already scored.
inline void MarkNotrumpGame(const BridgeRuleHand& h) { h.Either(h.score >= 30, k2N, k3N); }

// Game in notrump from one: 1N at 60, 2N at 30, else 3N.
inline void MarkNotrumpGameFromOne(const BridgeRuleHand& h)
{
    if (h.score >= 60)
        return h.Mark(k1N);
    MarkNotrumpGame(h);
}

// Game in a minor (the three-level bid nThree): three at 40, four at 20, else five.
inline void MarkMinorGame(const BridgeRuleHand& h, int nThree)
{
    if (h.score >= 40)
        return h.Mark(nThree);
    h.Mark(h.score >= 20 ? nThree + 5 : nThree + 10);
}

// Game in a major from three (nThree): three once 10 is scored, else four.
inline void MarkMajorGameFromThree(const BridgeRuleHand& h, int nThree) { h.Either(h.score >= 10, nThree, nThree + 5); }

// Game in a major from two (nTwo): two at 40, three at 10, else four.
inline void MarkMajorGameFromTwo(const BridgeRuleHand& h, int nTwo)
{
    if (h.score >= 40)
        return h.Mark(nTwo);
    MarkMajorGameFromThree(h, nTwo + 5);
}

}  // namespace bridge_rule_ladders
