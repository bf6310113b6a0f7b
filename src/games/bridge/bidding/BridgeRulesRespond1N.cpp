// The responder's first call after partner's 1N and both partners' calls after 1N-2C.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"

using namespace bridge_calls;

namespace {

// Rates the calls on the auction lines that begin 1N and 1N-2C, where responder asks for a
// four-card major and the opener's answer splits the later lines. Lines that differ only in the
// suit share a helper in this namespace and pass it the length and the calls to use. The opener's
// tests take 15 points as his minimum and 17 as his maximum and compare with those exact values.
// The order of the tests matters, and a Grade without a return lets a later Mark give the main
// call.
BRIDGE_RULE_LINE(1N)
BRIDGE_RULE_LINE(1N2C)
BRIDGE_RULE_LINE(1N2C2D)
BRIDGE_RULE_LINE(1N2C2D2H)
BRIDGE_RULE_LINE(1N2C2D2S)
BRIDGE_RULE_LINE(1N2C2D2N)
BRIDGE_RULE_LINE(1N2C2D3C)
BRIDGE_RULE_LINE(1N2C2D3D)
BRIDGE_RULE_LINE(1N2C2D3H)
BRIDGE_RULE_LINE(1N2C2D3S)
BRIDGE_RULE_LINE(1N2C2H)
BRIDGE_RULE_LINE(1N2C2H2N)
BRIDGE_RULE_LINE(1N2C2H3C)
BRIDGE_RULE_LINE(1N2C2H3D)
BRIDGE_RULE_LINE(1N2C2H3H)
BRIDGE_RULE_LINE(1N2C2H3N)
BRIDGE_RULE_LINE(1N2C2S)
BRIDGE_RULE_LINE(1N2C2S2N)
BRIDGE_RULE_LINE(1N2C2S3C)
BRIDGE_RULE_LINE(1N2C2S3D)
BRIDGE_RULE_LINE(1N2C2S3S)

// The opener's shown major after 1N-2C-2D-2H or -2S: a doubleton fits no game in it.
void RateMajorAfterDenial(const BridgeRuleHand& h, i32 nMajorLength, int nGame)
{
    // 15 is settled first and never reaches game: a doubleton goes to 2N and any other length
    // passes. After that a length of 3 needs the full 17 for nGame, so 16 passes.
    if (h.HCP == 15)
        return h.Mark(nMajorLength == 2 ? k2N : kPass);
    if (nMajorLength != 2)
        return h.Mark(h.HCP == 17 ? nGame : kPass);
    h.Mark(h.score >= 30 ? k2N : k3N);
}

// Responder's minor after 1N-2C-2D: game in it, or an ace ask with the top of the range.
void RateMinorAfterDenial(const BridgeRuleHand& h, i32 nMinorLength, bool bSixteenFits, int nGame)
{
    if (nMinorLength >= 3 && h.score >= 40)
        return h.Mark(kPass);
    if (nMinorLength <= 3)
        return h.Mark(k3N);
    if (h.HCP == 15)
        return h.Mark(nGame);
    // The length is at least 4 by now, so the club caller's flag is always true here, while the
    // diamond caller sets it only for exactly 4. With 16 points and a length of 5, clubs therefore
    // go to 5C and diamonds to 4N.
    if (h.HCP == 16 && bSixteenFits)
        return h.Mark(nGame);
    h.Mark(k4N);
}

// Responder's rebid after the opener showed the major of nMajorLength.
void RateAfterMajorShown(const BridgeRuleHand& h, i32 nMajorLength, int nRaise, int nGame)
{
    // Ten points is the game line: facing 15 it makes 25. An 8 or 9 gives nRaise, which the opener
    // then passes or carries on according to his own points.
    if (nMajorLength >= 4)
        return h.Mark(h.HCP >= 10 ? nGame : nRaise);
    if (h.HCP < 10)
        return h.Mark(k2N);
    if (h.C >= 5 && h.hcpC > 5)
        return h.Mark(k3C);
    if (h.D >= 5 && h.hcpD > 5)
        return h.Mark(k3D);
    h.Mark(h.score >= 30 ? k2N : k3N);
}

// The opener's answer to responder's three of a minor after a shown major.
void RateMinorAfterMajorShown(const BridgeRuleHand& h, i32 nMinorLength, int nGame)
{
    if (nMinorLength >= 4)
        return h.Mark(nGame);
    if (nMinorLength >= 3 && h.score >= 40)
        return h.Mark(kPass);
    h.Mark(k3N);
}

}  // namespace

void BridgeSAYCPlayerAI::RateLine_1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    const BridgeRuleHand h(bsaycpaias);
    // Weak balanced hands all end here. A transfer with a major at 5 is only graded and Pass is
    // marked; an unbalanced hand with the same points goes on and marks the transfer below.
    if (h.balanced && h.HCP < 8) {
        if (h.H == 5)
            h.Grade(k2D, 2);
        if (h.S == 5)
            h.Grade(k2H, 2);
        return h.Mark(kPass);
    }
    if (h.balanced && h.HCP >= 16 && h.HCP <= 17)
        return h.Mark(k4N);
    if (h.HCP >= 18 && ((h.S >= 6 && h.hcpS >= 8) || (h.H >= 6 && h.hcpH >= 8) || (h.D >= 6 && h.hcpD >= 8) ||
                        (h.C >= 6 && h.hcpC >= 8)))
        return h.Mark(k4C);
    // Facing 15, 18 points make 33 and 23 make 38 of the 40 in the pack, which separates the small
    // slam from the grand one.
    if (h.balanced && h.HCP >= 18 && h.HCP <= 22)
        return h.Mark(k6N);
    if (h.balanced && h.HCP >= 23)
        return h.Mark(k7N);
    // Transfers to a five-card major; with the other major and values Stayman comes first.
    if (h.H >= 5) {
        if (h.S < 4 || h.HCP < 8)
            return h.Mark(k2D);
        // With H at 5, S at 4 and 10 points, 2D is only graded and the hand runs on to the 2C
        // test, which marks it. A 5-5 hand of that strength collects both transfers as grades on
        // the way.
        h.Grade(k2D, 2);
    }
    if (h.S >= 5) {
        if (h.H < 4 || h.HCP < 8)
            return h.Mark(k2H);
        h.Grade(k2H, 2);
    }
    if ((h.S >= 4 || h.H >= 4) && h.HCP >= 8)
        return h.Mark(k2C);
    if (h.HCP < 8 && h.score < 60 && (h.D >= 6 || h.C >= 6)) {
        h.Grade(kPass, 1);
        return h.Mark(k2S);
    }
    if (h.balanced && h.HCP < 10) {
        // Only 8 and 9 get here, as balanced hands under 8 have passed. A 9 marks 2N. A vulnerable
        // 8 also marks 2N, with Pass graded; an 8 that is not vulnerable does the reverse, since
        // it falls through to the pass for hands under 10.
        if (h.vul || h.HCP != 8) {
            if (h.HCP == 8)
                h.Grade(kPass, 2);
            return h.Mark(k2N);
        }
        h.Grade(k2N, 2);
    }
    if (h.HCP >= 9 && h.HCP <= 11 && h.score < 60 && h.C >= 6)
        return h.Mark(k3C);
    if (h.HCP >= 9 && h.HCP <= 11 && h.score < 60 && h.D >= 6)
        return h.Mark(k3D);
    // Never reached: the transfers above take every such hand. Kept so the order stays whole.
    if (h.HCP >= 15 && h.HCP <= 18 && h.H >= 6)
        return h.Mark(k3H);
    if (h.HCP >= 15 && h.HCP <= 18 && h.S >= 6)
        return h.Mark(k3S);
    if (h.HCP < 10 || h.shortest <= 1)
        return h.Mark(kPass);
    if (h.HCP == 10)
        h.Grade(k2N, 2);
    h.Mark(h.score >= 30 ? k2N : k3N);
}

void BridgeSAYCPlayerAI::RateLine_1N2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H < 4 && h.S < 4)
        return h.Mark(k2D);
    if (h.H < h.S)
        return h.Mark(k2S);
    // With 4-4, 2H is marked and 2S kept as a graded alternative. RateLine_1N2C2H2N relies on this
    // when it looks for spades after 2H.
    if (h.H == h.S)
        h.Grade(k2S, 1);
    h.Mark(k2H);
}

void BridgeSAYCPlayerAI::RateLine_1N2C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C2D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 16 && h.C >= 5)
        return h.Mark(k3C);
    if (h.HCP >= 16 && h.D >= 5)
        return h.Mark(k3D);
    // The 5-4 hands jump here with 9 to 15 points; an 8 fails both range tests and ends in 2H or
    // 2S further down.
    if (h.HCP >= 9 && h.HCP <= 15 && h.H == 5 && h.S == 4)
        return h.Mark(k3H);
    if (h.HCP >= 9 && h.HCP <= 15 && h.S == 5 && h.H == 4)
        return h.Mark(k3S);
    if (h.HCP >= 10 && h.HCP <= 15 && h.balanced && (h.H >= 4 || h.S >= 4))
        return h.Mark(h.score >= 30 ? k2N : k3N);
    if (h.HCP >= 9 && h.HCP <= 14 && h.H >= 6 && h.S == 4)
        return h.Mark(h.score >= 40 ? k2H : h.score >= 10 ? k3H : k4H);
    if (h.HCP >= 9 && h.HCP <= 14 && h.S >= 6 && h.H == 4)
        return h.Mark(h.score >= 40 ? k2S : h.score >= 10 ? k3S : k4S);
    if (h.HCP >= 11 && h.hcpS >= 2 && h.hcpH >= 2)
        return h.Mark(h.score >= 30 ? k2N : k3N);
    if (h.H == 5 && h.S == 4)
        return h.Mark(k2H);
    if (h.S == 5 && h.H == 4)
        return h.Mark(k2S);
    h.Mark(k2N);
}

void BridgeSAYCPlayerAI::RateLine_1N2C2D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C2D2H);
    const BridgeRuleHand h(bsaycpaias);
    RateMajorAfterDenial(h, h.H, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1N2C2D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C2D2S);
    const BridgeRuleHand h(bsaycpaias);
    RateMajorAfterDenial(h, h.S, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1N2C2D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C2D2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP == 15, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1N2C2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C2D3C);
    const BridgeRuleHand h(bsaycpaias);
    RateMinorAfterDenial(h, h.C, h.C >= 4, k5C);
}

void BridgeSAYCPlayerAI::RateLine_1N2C2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C2D3D);
    const BridgeRuleHand h(bsaycpaias);
    RateMinorAfterDenial(h, h.D, h.D == 4, k5D);
}

void BridgeSAYCPlayerAI::RateLine_1N2C2D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C2D3H);
    const BridgeRuleHand h(bsaycpaias);
    // 3H scores 90, so with 10 on the table it is game and can be passed. Without that, H at 2
    // goes to 3N, as facing five hearts 4H would have only seven trumps.
    if (h.H >= 2 && h.score >= 10)
        return h.Mark(kPass);
    h.Mark(h.H == 2 ? k3N : k4H);
}

void BridgeSAYCPlayerAI::RateLine_1N2C2D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C2D3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 2 && h.score >= 10)
        return h.Mark(kPass);
    h.Mark(h.S == 2 ? k3N : k4S);
}

void BridgeSAYCPlayerAI::RateLine_1N2C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C2H);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterMajorShown(h, h.H, k3H, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1N2C2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C2H2N);
    const BridgeRuleHand h(bsaycpaias);
    // 2N after 2H denies four hearts, and 2C promised a major, so responder holds S at 4 or more.
    // With S at 4 here too the fit is found: 17 goes to game, 16 invites with 3S and 15 passes.
    if (h.S < 4)
        return h.Mark(h.HCP == 17 ? k3N : kPass);
    if (h.HCP == 17)
        return h.Mark(h.score >= 10 ? k3S : k4S);
    if (h.HCP == 16)
        return h.Mark(k3S);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1N2C2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C2H3C);
    const BridgeRuleHand h(bsaycpaias);
    RateMinorAfterMajorShown(h, h.C, k5C);
}

void BridgeSAYCPlayerAI::RateLine_1N2C2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C2H3D);
    const BridgeRuleHand h(bsaycpaias);
    RateMinorAfterMajorShown(h, h.D, k5D);
}

void BridgeSAYCPlayerAI::RateLine_1N2C2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C2H3H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP == 15, kPass, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1N2C2H3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C2H3N);
    const BridgeRuleHand h(bsaycpaias);
    // Responder's spades follow from the same inference as after 2N, but here 15 stays in 3N.
    h.Either(h.S >= 4 && h.HCP > 15, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1N2C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C2S);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterMajorShown(h, h.S, k3S, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1N2C2S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C2S2N);
    const BridgeRuleHand h(bsaycpaias);
    // There is no second major to look for: RateLine_1N2C marks 2H when both majors are equal, so
    // after 2S only the points are left to judge.
    h.Either(h.HCP == 17, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1N2C2S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C2S3C);
    const BridgeRuleHand h(bsaycpaias);
    RateMinorAfterMajorShown(h, h.C, k5C);
}

void BridgeSAYCPlayerAI::RateLine_1N2C2S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C2S3D);
    const BridgeRuleHand h(bsaycpaias);
    RateMinorAfterMajorShown(h, h.D, k5D);
}

void BridgeSAYCPlayerAI::RateLine_1N2C2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2C2S3S);
    const BridgeRuleHand h(bsaycpaias);
    // The raise showed 8 or 9 points, so 15 makes 24 at most and 16 makes 24 at least.
    h.Either(h.HCP == 15, kPass, k4S);
}
