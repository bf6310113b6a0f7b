// Both partners' calls after the higher responses to 1D, from the opener's rebid on.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesLadders.h"

using namespace bridge_calls;
using namespace bridge_rule_ladders;

namespace {

// Chooses the next call in auctions that began 1D with a response of 2D or higher. A method serves
// one auction so far: it asserts the situation's line code, reads the hand through BridgeRuleHand,
// then runs ordered tests in which the first match marks a call and returns. What is left goes to
// a two-way choice, a single call or a ladder helper. The methods neither call each other nor
// share state, yet their thresholds are linked, because a reply counts on what an earlier rule
// demanded for partner's call. Moving a limit therefore means checking the lines that extend that
// auction.
BRIDGE_RULE_LINE(1D2D)
BRIDGE_RULE_LINE(1D2D2N)
BRIDGE_RULE_LINE(1D2D3D)
BRIDGE_RULE_LINE(1D2H)
BRIDGE_RULE_LINE(1D2H2S)
BRIDGE_RULE_LINE(1D2H2N)
BRIDGE_RULE_LINE(1D2H2N3H)
BRIDGE_RULE_LINE(1D2H3C)
BRIDGE_RULE_LINE(1D2H3C3H)
BRIDGE_RULE_LINE(1D2H3D)
BRIDGE_RULE_LINE(1D2H3D3H)
BRIDGE_RULE_LINE(1D2H3H)
BRIDGE_RULE_LINE(1D2S)
BRIDGE_RULE_LINE(1D2S2N)
BRIDGE_RULE_LINE(1D2S2N3S)
BRIDGE_RULE_LINE(1D2S3C)
BRIDGE_RULE_LINE(1D2S3C3S)
BRIDGE_RULE_LINE(1D2S3D)
BRIDGE_RULE_LINE(1D2S3D3S)
BRIDGE_RULE_LINE(1D2S3S)
BRIDGE_RULE_LINE(1D2N)
BRIDGE_RULE_LINE(1D3C)
BRIDGE_RULE_LINE(1D3C3D)
BRIDGE_RULE_LINE(1D3C4C)
BRIDGE_RULE_LINE(1D3D)
BRIDGE_RULE_LINE(1D3N)

}  // namespace

void BridgeSAYCPlayerAI::RateLine_1D2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // The caller must have picked this method by m_uLineCode; the tests below look at the hand and
    // the score, not at the auction.
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2D);
    const BridgeRuleHand h(bsaycpaias);
    // The part score decides before the hand: 3D already makes game from 40.
    if (h.score >= 40)
        return h.Mark(k3D);
    if (h.balanced && h.HCP >= 19 && h.D < 5)
        return MarkNotrumpGame(h);
    if (h.balanced && h.HCP >= 17 && h.D < 6)
        return h.Mark(k2N);
    // The 17 arm takes D of 6 or more, so the 19 arm adds just D of exactly 5 in an unbalanced
    // hand; a balanced one has already left with 2N.
    h.Either((h.HCP >= 17 && h.D >= 6) || (h.HCP >= 19 && h.D >= 5), k3D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D2D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2D2N);
    const BridgeRuleHand h(bsaycpaias);
    // Partner's 2N starts at HCP 17 in RateLine_1D2D, so 9 here brings the pair to at least 26.
    h.Either(h.HCP >= 9, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2D3D);
    const BridgeRuleHand h(bsaycpaias);
    // Both limits must hold: HCP 9 with D 4 passes, and so does HCP 8 with D 6.
    h.Either(h.HCP >= 9 && h.D >= 5, k5D, kPass);
}

// The order gives the later calls their meaning. With C 4 and H 3 the call is 3C, because C is
// tested first, and 2N is reached only with HCP under 17, S and C under 4, H under 3 and D under
// 6.
void BridgeSAYCPlayerAI::RateLine_1D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 17)
        return h.Mark(k4N);
    if (h.S >= 4)
        return h.Mark(k2S);
    if (h.C >= 4)
        return h.Mark(k3C);
    if (h.H >= 3)
        return h.Mark(k3H);
    h.Either(h.D >= 6, k3D, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1D2H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2H2S);
    const BridgeRuleHand h(bsaycpaias);
    // Opener's 2S needed S of 4, so 4 here makes eight together.
    if (h.S >= 4)
        return h.Mark(k4S);
    if (h.D < 5)
        return MarkNotrumpGame(h);
    MarkMinorGame(h, k3D);
}

void BridgeSAYCPlayerAI::RateLine_1D2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2H2N);
    const BridgeRuleHand h(bsaycpaias);
    // 3H needs H of 6, and RateLine_1D2H2N3H relies on that when it raises.
    h.Either(h.H >= 6, k3H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D2H2N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2H2N3H);
    const BridgeRuleHand h(bsaycpaias);
    // Two opposite partner's six make eight, enough for 4H; H of 0 or 1 goes back to 3N.
    h.Either(h.H >= 2, k4H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2H3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 5)
        return h.Mark(k5C);
    // 3C is worth 60, so a score of 40 completes the 100 for game and 3C can be left in.
    if (h.C >= 4 && h.score >= 40)
        return h.Mark(kPass);
    // H 6 with D 2 marks 3H, but H 6 with D 3 or 4 marks 3N. From D 5 on the minor helper takes
    // over, however long H is.
    if (h.D < 5)
        return h.Mark(h.H >= 6 && h.D < 3 ? k3H : k3N);
    MarkMinorGame(h, k3D);
}

void BridgeSAYCPlayerAI::RateLine_1D2H3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2H3C3H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 2, k4H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2H3D);
    const BridgeRuleHand h(bsaycpaias);
    // Opener's 3D came from D of 6 or more, so 3 here makes nine. This test comes before the score
    // is considered.
    if (h.D >= 3)
        return h.Mark(k5D);
    // Only D of exactly 2 can still match, since 3 or more has returned above.
    if (h.D >= 2 && h.score >= 40)
        return h.Mark(kPass);
    h.Either(h.H >= 6, k3H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D2H3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2H3D3H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 2, k4H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2H3H);
    const BridgeRuleHand h(bsaycpaias);
    // 4N needs both parts: HCP 20 with hcpH 4 still marks 4H.
    h.Either(h.HCP >= 20 && h.hcpH > 4, k4N, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 17)
        return h.Mark(k4N);
    // S is tested on both sides of C. S 4 with C 4 marks 3S at once, while S 3 with C 4 marks 3C
    // and reaches 3S only when C is shorter.
    if (h.S >= 4)
        return h.Mark(k3S);
    if (h.C >= 4)
        return h.Mark(k3C);
    if (h.S >= 3)
        return h.Mark(k3S);
    h.Either(h.D >= 6, k3D, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1D2S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2S2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 6, k3S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D2S2N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2S2N3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 2, k4S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D2S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2S3C);
    const BridgeRuleHand h(bsaycpaias);
    // Mirrors RateLine_1D2H3C with S in place of H, so a changed limit in one is worth comparing
    // with the other.
    if (h.C >= 5)
        return h.Mark(k5C);
    if (h.C >= 4 && h.score >= 40)
        return h.Mark(kPass);
    if (h.D < 5)
        return h.Mark(h.S >= 6 && h.D < 3 ? k3S : k3N);
    MarkMinorGame(h, k3D);
}

void BridgeSAYCPlayerAI::RateLine_1D2S3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2S3C3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 2, k4S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D2S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2S3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 3)
        return h.Mark(k5D);
    if (h.D >= 2 && h.score >= 40)
        return h.Mark(kPass);
    h.Either(h.S >= 6, k3S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D2S3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2S3D3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 2, k4S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2S3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 20 && h.hcpS > 4, k4N, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 19 && h.D >= 5)
        return h.Mark(k4N);
    // With 19 and D 5 gone, the first arm is left with HCP 17 and 18; D of 6 or more comes here at
    // any lower HCP too.
    if ((h.HCP >= 17 && h.D >= 5) || h.D >= 6)
        return MarkMinorGame(h, k3D);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 17 || (h.HCP >= 15 && h.C >= 4))
        return h.Mark(k4N);
    if (h.C >= 4)
        return h.Mark(k4C);
    if (h.C >= 3 && h.score >= 40)
        return h.Mark(kPass);
    // C of 3 without the score for a pass ends in 3N even with D 6, because 3D also demands C
    // below 3.
    h.Either(h.D >= 6 && h.C < 3, k3D, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D3C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D3C3D);
    const BridgeRuleHand h(bsaycpaias);
    // Passing is tested before 5D here, so D 3 with a score of 40 leaves 3D in; with no score it
    // marks 5D.
    if (h.D >= 2 && h.score >= 40)
        return h.Mark(kPass);
    h.Either(h.D < 3, k3N, k5D);
}

void BridgeSAYCPlayerAI::RateLine_1D3C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D3C4C);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 20, k4N, k5C);
}

void BridgeSAYCPlayerAI::RateLine_1D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 4 && h.score >= 40)
        return h.Mark(kPass);
    // From HCP 17 this block always returns: HCP 17 or 18 with D 4 passes, 19 with D 4 marks 3N,
    // and D 5 marks 5D.
    if (h.HCP >= 17) {
        if (h.D >= 5)
            return h.Mark(k5D);
        return h.Mark(h.HCP >= 19 ? k3N : kPass);
    }
    h.Either(h.D >= 6 && h.HCP >= 14, k5D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D3N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 19 || (h.HCP >= 17 && h.D >= 5))
        return h.Mark(k4N);
    if (h.D < 5)
        return h.Mark(kPass);
    // 4D is worth 80, so a score of 20 makes it game; below that it takes 5D, worth 100 by itself.
    h.Either(h.score >= 20, k4D, k5D);
}
