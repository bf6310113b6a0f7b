#pragma once
// What the responder's first call to partner's one of a minor shares for both minors: the strong
// jump shifts, the pre-empt a weak hand with a long minor makes, the notrump calls with support,
// and the majors shown at the one level. Clubs ask for five cards of support and seven to
// pre-empt, diamonds for four and six; over clubs four diamonds are shown at the one level too.
#include "games/bridge/bidding/BridgeRuleHand.h"

namespace bridge_minor_response {

using namespace bridge_calls;

// The support partner's minor (nMinor, a suit code) asks of the responder.
inline i32 MinorSupport(int nMinor) { return nMinor == SUITCODE_CLUBS ? 5 : 4; }

// True when it has marked the call; the rule goes on with its own clauses otherwise.
inline bool RateFirstMinorResponse(const BridgeRuleHand& h, int nMinor)
{
    const bool bClubs = nMinor == SUITCODE_CLUBS;
    const int nDenomination = nMinor + 1;
    const i32 nLength = h.Len(nMinor);
    auto mark = [&h](int nCallCode) {
        h.Mark(nCallCode);
        return true;
    };
    // Strong jump shifts.
    if (h.HCP >= 17) {
        if (h.H >= 5)
            return mark(k2H);
        if (h.S >= 5)
            return mark(k2S);
        if (h.Len(bClubs ? SUITCODE_DIAMONDS : SUITCODE_CLUBS) >= 5)
            return mark(bClubs ? k2D : k3C);
    }
    // A weak hand with the long minor pre-empts to the level the score needs.
    if (h.HCP <= 6 && nLength >= (bClubs ? 7 : 6) && h.shortest <= 1) {
        if (!h.vul || h.HCP >= 4) {
            const int nLevel = h.score >= 60 ? 2 : h.score >= 40 ? 3 : h.score >= 20 ? 4 : 5;
            h.MarkNoTrim(BridgeBidCode(nLevel, nDenomination));
            return true;
        }
        h.Grade(BridgeBidCode(5, nDenomination), 1);
    }
    if (nLength >= MinorSupport(nMinor) && h.HCP >= 16)
        return mark(k3N);
    if (h.HCP >= 6) {
        if (h.H >= 6)
            return mark(k1H);
        if (h.S >= 6)
            return mark(k1S);
        if (h.H >= 5 && h.hcpH > 4)
            return mark(k1H);
        if (h.S >= 5 && h.hcpS > 4)
            return mark(k1S);
    }
    if (nLength >= MinorSupport(nMinor) && h.HCP >= 13 && h.HCP <= 15)
        return mark(k2N);
    if (bClubs && h.D >= 4 && h.HCP >= 6)
        return mark(k1D);
    if (h.HCP >= 6) {
        if (h.H >= 5)
            return mark(k1H);
        if (h.S >= 5)
            return mark(k1S);
        if (h.H >= 4)
            return mark(k1H);
        if (h.S >= 4)
            return mark(k1S);
    }
    return false;
}

}  // namespace bridge_minor_response
