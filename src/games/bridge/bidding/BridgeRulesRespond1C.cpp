// The responder's first call after partner's 1C and both partners' calls after 1C-1D.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesMinorResponse.h"

using namespace bridge_calls;
using namespace bridge_minor_response;

namespace {

// Picks the next call in auctions that begin 1C, and those that go on 1C-1D, when partner is the
// one bidding. Each method covers one auction, spelled out in its name: it asserts that
// m_uLineCode matches, wraps the situation in a BridgeRuleHand and marks a single call. Tests run
// from the top and the first match returns, so a later test can rely on the earlier ones having
// failed. The methods do not call one another, yet they depend on each other's limits: what
// partner's last call promises is set by the method for the auction one call shorter.
BRIDGE_RULE_LINE(1C)
BRIDGE_RULE_LINE(1C1D)
BRIDGE_RULE_LINE(1C1D1H)
BRIDGE_RULE_LINE(1C1D1H1S)
BRIDGE_RULE_LINE(1C1D1H2H)
BRIDGE_RULE_LINE(1C1D1H2S)
BRIDGE_RULE_LINE(1C1D1H2S3S)
BRIDGE_RULE_LINE(1C1D1H2N)
BRIDGE_RULE_LINE(1C1D1S)
BRIDGE_RULE_LINE(1C1D1S2H)
BRIDGE_RULE_LINE(1C1D1S2S)
BRIDGE_RULE_LINE(1C1D1S2N)
BRIDGE_RULE_LINE(1C1D1S3H)
BRIDGE_RULE_LINE(1C1D1N)
BRIDGE_RULE_LINE(1C1D1N2H)
BRIDGE_RULE_LINE(1C1D1N2S)
BRIDGE_RULE_LINE(1C1D1N2N)
BRIDGE_RULE_LINE(1C1D1N3H)
BRIDGE_RULE_LINE(1C1D1N3S)
BRIDGE_RULE_LINE(1C1D2C)
BRIDGE_RULE_LINE(1C1D2C2H)
BRIDGE_RULE_LINE(1C1D2C2S)
BRIDGE_RULE_LINE(1C1D2D)
BRIDGE_RULE_LINE(1C1D2H)
BRIDGE_RULE_LINE(1C1D2S)
BRIDGE_RULE_LINE(1C1D2N)
BRIDGE_RULE_LINE(1C1D2N3C)
BRIDGE_RULE_LINE(1C1D3C)
BRIDGE_RULE_LINE(1C1D3C3H)
BRIDGE_RULE_LINE(1C1D3C3S)
BRIDGE_RULE_LINE(1C1D3D)
BRIDGE_RULE_LINE(1C1D3H)
BRIDGE_RULE_LINE(1C1D3S)
BRIDGE_RULE_LINE(1C1D4D)

}  // namespace

// A true result from RateFirstMinorResponse means the hand has been dealt with, so the tests below
// see only what it left over.
void BridgeSAYCPlayerAI::RateLine_1C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C);
    const BridgeRuleHand h(bsaycpaias);
    if (RateFirstMinorResponse(h, SUITCODE_CLUBS))
        return;
    // The target shrinks with the part score: game needs 100 points below the line and 2C is worth
    // 40, so with 60 already scored 2C is enough and the jump to 3C is not needed.
    if (h.C >= 5 && h.HCP >= 11 && h.HCP <= 12)
        return h.MarkNoTrim(h.score >= 60 ? k2C : k3C);
    // Kept as the system has it: 11-16 points without a five-card club suit pass here too.
    if (h.HCP < 6 || h.HCP > 10)
        return h.Mark(kPass);
    if (h.C >= 5)
        return h.MarkNoTrim(k2C);
    h.Mark(k1N);
}

// Opener's rebid in three strengths: 19 or more, 17-18, and the rest. Stronger hands show the same
// suit one level higher, so four hearts become 1H with 14 points, 2H with 17 and 3H with 19.
// Hearts are tested before spades and spades before diamonds, so a hand with two four-card suits
// shows the first of them. The limits used by partner's replies rest on these ranges.
void BridgeSAYCPlayerAI::RateLine_1C1D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 19) {
        if (h.H >= 4)
            return h.Mark(k3H);
        if (h.S >= 4)
            return h.Mark(k3S);
        if (h.D >= 4)
            return h.Mark(k4D);
        return h.Mark(k2N);
    }
    if (h.HCP >= 17 && h.HCP <= 18) {
        if (h.H >= 4)
            return h.Mark(k2H);
        if (h.S >= 4)
            return h.Mark(k2S);
        if (h.D >= 4)
            return h.Mark(k3D);
        // No club length needs testing: with at most three cards in each other suit, 13 - 9 leaves
        // at least four clubs.
        return h.Mark(k3C);
    }
    // Both stronger ranges have returned by now, so these rebids are limited to 16 points.
    if (h.H >= 4)
        return h.Mark(k1H);
    if (h.S >= 4)
        return h.Mark(k1S);
    if (h.D >= 4)
        return h.Mark(k2D);
    if (h.C >= 5)
        return h.Mark(k2C);
    // Only the 3-3-3 hand with exactly four clubs is left here.
    h.Mark(k1N);
}

void BridgeSAYCPlayerAI::RateLine_1C1D1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D1H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13 && h.H >= 4)
        return h.Mark(k4H);
    // More than two points in spades means at least an ace, a king or queen and jack together; a
    // lone queen counts 2 and fails. The level is the lowest that completes game: 1N is 40 on top
    // of 60, 2N is 70 on top of 30, and 3N is 100 by itself.
    if (h.HCP >= 13 && h.hcpS > 2)
        return h.Mark(h.score >= 60 ? k1N : h.score >= 30 ? k2N : k3N);
    if (h.HCP >= 11 && h.H < 4)
        return h.Mark(h.score >= 60 ? k1N : k2N);
    if (h.HCP >= 10 && h.H >= 4)
        return h.Mark(k2H);
    if (h.HCP >= 10 && h.S >= 4)
        return h.Mark(k2S);
    // Ten or more points with four hearts have already raised, so this pass is made on nine at
    // most.
    if (h.H >= 4)
        return h.Mark(kPass);
    if (h.D >= 6)
        return h.Mark(k2D);
    if (h.S >= 4)
        return h.Mark(k1S);
    h.Mark(k1N);
}

void BridgeSAYCPlayerAI::RateLine_1C1D1H1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D1H1S);
    const BridgeRuleHand h(bsaycpaias);
    // Partner's 1S comes from a hand under 10 points with fewer than four hearts, so opener only
    // chooses where to play.
    h.Either(h.S >= 4, kPass, k1N);
}

void BridgeSAYCPlayerAI::RateLine_1C1D1H2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D1H2H);
    const BridgeRuleHand h(bsaycpaias);
    // Partner's 2H shows 10-12 points, as 13 would have gone straight to 4H; 15 opposite 10 gives
    // at least 25.
    h.Either(h.HCP >= 15, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1D1H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D1H2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 15 && h.S >= 4)
        return h.Mark(k4S);
    if (h.S >= 4)
        return h.Mark(k3S);
    if (h.S < 3)
        return h.Mark(k2N);
    // Exactly three spades remain here, since four or more have raised and fewer than three have
    // gone to 2N.
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1D1H2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D1H2S3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 12, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1D1H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D1H2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 15, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1D1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D1S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13 && h.S >= 4)
        return h.Mark(k4S);
    // This jump stands ahead of the notrump test, so a five-card heart suit is shown even when
    // hearts are well held. Opener answers it in RateLine_1C1D1S3H, which does not pass.
    if (h.HCP >= 13 && h.H >= 5)
        return h.Mark(k3H);
    if (h.HCP >= 13 && h.hcpH > 2)
        return h.Mark(h.score >= 60 ? k1N : h.score >= 30 ? k2N : k3N);
    if (h.HCP >= 11 && h.S < 4)
        return h.Mark(h.score >= 60 ? k1N : k2N);
    if (h.HCP >= 10 && h.S >= 4)
        return h.Mark(k2S);
    if (h.HCP >= 10 && h.H >= 5)
        return h.Mark(k2H);
    if (h.S >= 4)
        return h.Mark(kPass);
    if (h.D >= 6)
        return h.Mark(k2D);
    h.Mark(k1N);
}

void BridgeSAYCPlayerAI::RateLine_1C1D1S2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D1S2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13 && h.H >= 4)
        return h.Mark(k4H);
    // Partner promises five hearts, so two in support make seven and are enough to pass; a
    // singleton or void runs to 2N.
    if (h.H < 2)
        return h.Mark(k2N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1D1S2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D1S2S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 15, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1D1S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D1S2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 15, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1D1S3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D1S3H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 3, k4H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C1D1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D1N);
    const BridgeRuleHand h(bsaycpaias);
    // Both majors must be held, as neither partner has shown one. Hands of 13 or more that lack
    // this fall through to the invitations at the end.
    if (h.HCP >= 13 && h.hcpH > 2 && h.hcpS > 2)
        return h.Mark(k3N);
    // Below 11 points the suits are bid at the two level to play, and from 11 up the same suits go
    // one level higher as an invitation.
    if (h.HCP < 11) {
        if (h.H >= 5)
            return h.Mark(k2H);
        if (h.S >= 5)
            return h.Mark(k2S);
        if (h.D >= 6)
            return h.Mark(k2D);
        return h.Mark(kPass);
    }
    if (h.H >= 5)
        return h.Mark(k3H);
    if (h.S >= 5)
        return h.Mark(k3S);
    if (h.D >= 6)
        return h.Mark(k3D);
    h.Mark(k2N);
}

void BridgeSAYCPlayerAI::RateLine_1C1D1N2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D1N2H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 2, kPass, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1C1D1N2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D1N2S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 2, kPass, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1C1D1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D1N2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 15, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1D1N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D1N3H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 15 && h.H >= 3)
        return h.Mark(k4H);
    if (h.HCP >= 15)
        return h.Mark(k3N);
    // Even a minimum leaves 3H with a singleton heart; two or more hearts and fewer than 15 points
    // pass.
    if (h.H < 2)
        return h.Mark(k3N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1D1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D1N3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 15 && h.S >= 3)
        return h.Mark(k4S);
    // 3S is worth 90, so with 10 scored it already makes game and two spades are enough to stop.
    // It has to precede the 3N test, or a 15-point hand with two spades would bid on.
    if (h.S >= 2 && h.score >= 10)
        return h.Mark(kPass);
    if (h.HCP >= 15)
        return h.Mark(k3N);
    if (h.S < 2)
        return h.Mark(k3N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1D2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D2C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13 && h.hcpH > 2 && h.hcpS > 2)
        return h.Mark(h.score >= 30 ? k2N : k3N);
    // Raising to 3C earns 60, which completes game with 40 scored, whereas 2C earns only 40.
    if (h.C >= 3 && h.score >= 40)
        return h.Mark(k3C);
    if (h.HCP >= 11 && h.H >= 5)
        return h.Mark(k2H);
    if (h.HCP >= 11 && h.S >= 5)
        return h.Mark(k2S);
    if (h.D >= 6)
        return h.Mark(k2D);
    // Opener's 2C promises five clubs, so two cards make seven and can pass; a shorter holding
    // tries 2N.
    if (h.C < 2)
        return h.Mark(k2N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1D2C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D2C2H);
    const BridgeRuleHand h(bsaycpaias);
    // Partner's 2H shows at least 11 points and five hearts, so 14 points and three hearts give 25
    // and an eight-card fit.
    if (h.HCP >= 14 && h.H >= 3)
        return h.Mark(k4H);
    if (h.H < 2)
        return h.Mark(k2N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1D2C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D2C2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 14 && h.S >= 3)
        return h.Mark(k4S);
    if (h.S < 2)
        return h.Mark(k2N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1D2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D2D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 15 && h.D >= 5)
        return h.Mark(k5D);
    // Notrump needs all three conditions, so failing one is enough to pass. A hand with 15 points
    // and five diamonds has already gone to 5D, even with both majors held.
    if (h.HCP < 13 || h.hcpH <= 2 || h.hcpS <= 2)
        return h.Mark(kPass);
    h.Mark(h.score >= 30 ? k2N : k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C1D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 11 && h.H < 4)
        return h.Mark(h.score >= 30 ? k2N : k3N);
    // Opener's jump shows 17-18, so nine points are enough: 17 + 9 = 26. Four hearts with fewer
    // points fall to the pass below.
    if (h.HCP >= 9 && h.H >= 4)
        return h.Mark(k4H);
    if (h.H >= 3)
        return h.Mark(kPass);
    h.Mark(k2N);
}

void BridgeSAYCPlayerAI::RateLine_1C1D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 11 && h.S < 4)
        return h.Mark(h.score >= 30 ? k2N : k3N);
    if (h.HCP >= 9 && h.S >= 4)
        return h.Mark(k4S);
    if (h.S >= 3)
        return h.Mark(kPass);
    h.Mark(k2N);
}

// Opener has at least 19 points, so there is no pass: 15 points make 34 together and go to 4N, and
// the rest choose between 3C and 3N. Opener settles the 3C case in RateLine_1C1D2N3C, where five
// clubs bid 5C.
void BridgeSAYCPlayerAI::RateLine_1C1D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D2N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 15)
        return h.Mark(k4N);
    if (h.C >= 3)
        return h.Mark(k3C);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C1D2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D2N3C);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.C >= 5, k5C, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C1D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 11 && h.C >= 4)
        return h.Mark(k5C);
    // Only hands under 11 points get here with four clubs. 3C is worth 60, so 40 scored makes it
    // game.
    if (h.C >= 4 && h.score >= 40)
        return h.Mark(kPass);
    if (h.HCP >= 11)
        return h.Mark(k3N);
    if (h.H >= 5)
        return h.Mark(k3H);
    if (h.S >= 5)
        return h.Mark(k3S);
    if (h.C < 2)
        return h.Mark(k3N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1D3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D3C3H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 2, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C1D3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D3C3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 2, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C1D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D3D);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 11, k5D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D3H);
    const BridgeRuleHand h(bsaycpaias);
    // Opener's 3H starts at 19 points, so 14 opposite gives 33 and looks beyond game, while 8
    // gives 27 and settles for 4H.
    if (h.HCP >= 14 && h.H >= 5)
        return h.Mark(k4N);
    if (h.HCP >= 8 && h.H >= 4)
        return h.Mark(k4H);
    // The order matters: 3H with 10 scored is already game, so three hearts must stop here before
    // the 3N test takes every hand of eight or more.
    if (h.H >= 3 && h.score >= 10)
        return h.Mark(kPass);
    if (h.HCP >= 8)
        return h.Mark(k3N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 14 && h.S >= 5)
        return h.Mark(k4N);
    if (h.HCP >= 8 && h.S >= 4)
        return h.Mark(k4S);
    if (h.S >= 3 && h.score >= 10)
        return h.Mark(kPass);
    if (h.HCP >= 8)
        return h.Mark(k3N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1D4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1D4D);
    const BridgeRuleHand h(bsaycpaias);
    // No pass is offered, because 4D is worth 80 and falls short of game on its own.
    h.Either(h.HCP >= 14 && h.D >= 5, k4N, k5D);
}
