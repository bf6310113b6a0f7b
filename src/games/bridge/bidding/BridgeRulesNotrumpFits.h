#pragma once
// The major-suit searches over a strong notrump, bid the same after a 2N opening and after
// 2C-2D-2N: the answers to the 3C ask and the transfers, one function each.
#include "games/bridge/bidding/BridgeRuleHand.h"

namespace bridge_notrump_fits {

using namespace bridge_calls;

// Responder after the opener denied a major (3D): a five-card major, else notrump.
inline void RateAfterMajorDenied(const BridgeRuleHand& h)
{
    if (h.H >= 5)
        return h.Mark(k3H);
    h.Either(h.S >= 5, k3S, k3N);
}

// The opener over responder's five hearts shown after the denial.
inline void RateHeartsShownAfterDenial(const BridgeRuleHand& h)
{
    if (h.H >= 3 && h.hcpH >= 4)
        return h.Mark(k4H);
    if (h.H >= 2 && h.score >= 10)
        return h.Mark(kPass);
    h.Mark(k3N);
}

// The same over five spades; the part-score pass needs three spades here.
inline void RateSpadesShownAfterDenial(const BridgeRuleHand& h)
{
    if (h.S >= 3 && h.hcpS >= 4)
        return h.Mark(k4S);
    if (h.S >= 3 && h.score >= 10)
        return h.Mark(kPass);
    h.Mark(k3N);
}

// Responder over the opener's four hearts: game with the fit, else show spades.
inline void RateOverHeartsShown(const BridgeRuleHand& h)
{
    if (h.H >= 4)
        return h.Mark(k4H);
    h.Either(h.H >= 3 && h.score >= 10, kPass, k3S);
}

// Either partner over four spades shown: game with the fit, else notrump.
inline void RateOverSpadesShown(const BridgeRuleHand& h)
{
    if (h.S >= 4)
        return h.Mark(k4S);
    h.Either(h.S >= 3 && h.score >= 10, kPass, k3N);
}

// Responder once the opener accepted the transfer: game with any values.
inline void RateAfterTransferAccepted(const BridgeRuleHand& h, int nGame) { h.Either(h.HCP >= 4, nGame, kPass); }

}  // namespace bridge_notrump_fits
