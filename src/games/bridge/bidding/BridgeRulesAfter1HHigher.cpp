// Both partners' calls after the higher responses to 1H, from the opener's rebid on.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesLadders.h"

using namespace bridge_calls;
using namespace bridge_rule_ladders;

namespace {

// Chooses the next call in auctions that began 1H with a response of 2D or higher. Each method
// asserts its line code, wraps the situation in a BridgeRuleHand and works down ordered tests,
// ending in a marked call or a ladder helper. Opener's method for a response comes first, followed
// by the methods that answer its possible rebids. The meaning of a call is spread over both: what
// the earlier tests ruled out is what the next method can assume. In the 2N lines that goes one
// step further, with opener answering partner's second call.
BRIDGE_RULE_LINE(1H2D)
BRIDGE_RULE_LINE(1H2D2H)
BRIDGE_RULE_LINE(1H2D2N)
BRIDGE_RULE_LINE(1H2D3C)
BRIDGE_RULE_LINE(1H2D3D)
BRIDGE_RULE_LINE(1H2D3H)
BRIDGE_RULE_LINE(1H2D3N)
BRIDGE_RULE_LINE(1H2D4C)
BRIDGE_RULE_LINE(1H2D4D)
BRIDGE_RULE_LINE(1H2D4H)
BRIDGE_RULE_LINE(1H2H)
BRIDGE_RULE_LINE(1H2H3H)
BRIDGE_RULE_LINE(1H2S)
BRIDGE_RULE_LINE(1H2S3C)
BRIDGE_RULE_LINE(1H2S3D)
BRIDGE_RULE_LINE(1H2S3H)
BRIDGE_RULE_LINE(1H2S3S)
BRIDGE_RULE_LINE(1H2S3N)
BRIDGE_RULE_LINE(1H2N)
BRIDGE_RULE_LINE(1H2N3C)
BRIDGE_RULE_LINE(1H2N3C3H)
BRIDGE_RULE_LINE(1H2N3D)
BRIDGE_RULE_LINE(1H2N3D3H)
BRIDGE_RULE_LINE(1H2N3H)
BRIDGE_RULE_LINE(1H2N3S)
BRIDGE_RULE_LINE(1H2N3S3N)
BRIDGE_RULE_LINE(1H2N3N)
BRIDGE_RULE_LINE(1H3C)
BRIDGE_RULE_LINE(1H3C3D)
BRIDGE_RULE_LINE(1H3C3H)
BRIDGE_RULE_LINE(1H3C3S)
BRIDGE_RULE_LINE(1H3C3N)
BRIDGE_RULE_LINE(1H3C4C)
BRIDGE_RULE_LINE(1H3D)
BRIDGE_RULE_LINE(1H3D3H)
BRIDGE_RULE_LINE(1H3D3S)
BRIDGE_RULE_LINE(1H3D3N)
BRIDGE_RULE_LINE(1H3D4D)
BRIDGE_RULE_LINE(1H3H)
BRIDGE_RULE_LINE(1H3N)

}  // namespace

// Three strength bands reuse the same suits at different levels. D of 4 marks 3D below HCP 17 and
// 4D at 17 or 18, while from 19 it takes D of 5 to mark 5D.
void BridgeSAYCPlayerAI::RateLine_1H2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP < 17) {
        if (h.D >= 4)
            return h.Mark(k3D);
        return h.Mark(h.balanced ? k2N : k2H);
    }
    if (h.HCP < 19) {
        if (h.D >= 4)
            return h.Mark(k4D);
        return h.Mark(h.C >= 4 ? k4C : k3H);
    }
    // 4C has two sources: HCP 17 or 18 with C 4, and HCP 19 or more with C 5. RateLine_1H2D4C has
    // to answer both.
    if (h.C >= 5)
        return h.Mark(k4C);
    if (h.H >= 6)
        return MarkMajorGameFromTwo(h, k2H);
    if (h.D >= 5)
        return h.Mark(k5D);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1H2D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2D2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13 && h.H >= 3)
        return h.Mark(k4H);
    if (h.HCP < 13 || h.H >= 2)
        return h.Mark(h.H < 2 ? k2N : kPass);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1H2D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2D2N);
    const BridgeRuleHand h(bsaycpaias);
    // The helper is reached only with HCP 13 and H 4; with H 3 the same strength marks 3N.
    if (h.HCP < 13 || h.H < 4)
        return h.Mark(h.HCP >= 13 ? k3N : kPass);
    MarkMajorGameFromThree(h, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1H2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2D3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 4)
        return h.Mark(k5C);
    // C is at most 3 here. Exactly 3 with a score of 40 passes, as 3C then completes game; any
    // other hand with H under 3 marks 3N.
    if (h.H < 3)
        return h.Mark(h.C >= 3 && h.score >= 40 ? kPass : k3N);
    MarkMajorGameFromThree(h, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1H2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2D3D);
    const BridgeRuleHand h(bsaycpaias);
    // Opener's 3D showed D of 4 and HCP under 17, so D 5 makes nine and asks for HCP 15, while D 6
    // makes ten and asks for 13.
    h.Either((h.HCP >= 15 && h.D >= 5) || (h.HCP >= 13 && h.D >= 6), k5D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H2D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2D3H);
    const BridgeRuleHand h(bsaycpaias);
    // Reaching 3H in RateLine_1H2D means HCP 17 or 18, so the pair goes to game either way and H
    // just picks which one.
    h.Either(h.H >= 2, k4H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1H2D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2D3N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 14)
        return h.Mark(k4N);
    h.Either(h.H >= 4, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H2D4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2D4C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 14 && h.C >= 5)
        return h.Mark(k4N);
    // 4C is already above 3N, so short C returns to 4H instead.
    h.Either(h.C >= 3, k5C, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1H2D4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2D4D);
    const BridgeRuleHand h(bsaycpaias);
    // H of 4 wins only while D is 4 or less; D 5 with H 4 marks 5D.
    h.Either(h.D <= 4 && h.H >= 4, k4H, k5D);
}

void BridgeSAYCPlayerAI::RateLine_1H2D4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2D4H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 14 && h.H >= 3, k4N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 19)
        return h.Mark(k4H);
    // HCP 17 and 18 invite with 3H, which RateLine_1H2H3H accepts from HCP 8, giving at least 25
    // together.
    h.Either(h.HCP >= 17, k3H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2H3H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 8, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2S);
    const BridgeRuleHand h(bsaycpaias);
    // S of 4 brings the 4N limit down from 17 to 15. HCP 16 with S 3 misses it and marks 4S.
    if (h.HCP >= 17 || (h.HCP >= 15 && h.S >= 4))
        return h.Mark(k4N);
    if (h.S >= 3)
        return h.Mark(k4S);
    if (h.C >= 4)
        return h.Mark(k3C);
    if (h.D >= 4)
        return h.Mark(k3D);
    // H of 6 is tested after C and D, so 3H also says that both of those are under 4.
    if (h.H >= 6)
        return h.Mark(k3H);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1H2S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2S3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 5)
        return h.Mark(k5C);
    // With C of exactly 4 and a score of 40, 3C brings 60 and completes game; without the score
    // the choice is between 3N and H.
    if (h.C >= 4 && h.score >= 40)
        return h.Mark(kPass);
    if (h.H < 3)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1H2S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2S3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 5)
        return h.Mark(k5D);
    if (h.D >= 4 && h.score >= 40)
        return h.Mark(kPass);
    if (h.H < 3)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1H2S3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2S3H);
    const BridgeRuleHand h(bsaycpaias);
    // Opener's 3H rests on H of 6, so 2 here makes eight and marks 4H.
    h.Either(h.H < 2, k3N, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1H2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2S3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 20)
        return h.Mark(k4N);
    // HCP 20 has already marked 4N, so a score that makes 3S game does not stop the strongest
    // hands.
    if (h.S >= 3 && h.score >= 10)
        return h.Mark(kPass);
    h.Either(h.H >= 4, k4H, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1H2S3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2S3N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 3, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2N);
    const BridgeRuleHand h(bsaycpaias);
    // Shortness first, every void before any singleton, clubs, diamonds, spades.
    for (const i32 nLength : {0, 1}) {
        if (h.C == nLength)
            return h.Mark(k3C);
        if (h.D == nLength)
            return h.Mark(k3D);
        if (h.S == nLength)
            return h.Mark(k3S);
    }
    // Past the loop C, D and S are each 2 or more. 3H is stronger than 3N here: HCP 18 marks 3H
    // and HCP 15 to 17 marks 3N.
    if (h.HCP >= 18)
        return h.Mark(k3H);
    if (h.HCP >= 15)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1H2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2N3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 18 && h.H >= 4)
        return h.Mark(k4N);
    // D and S must each be either at most 1 or backed by more than 6 in their hcp field; C needs
    // no test, as opener's 3C has shown 0 or 1 there. HCP 16 with D 1, S 3 and hcpS 7 marks 3H,
    // while hcpS 6 goes to the helper.
    if (h.HCP >= 15 && (h.D <= 1 || h.hcpD > 6) && (h.S <= 1 || h.hcpS > 6))
        return h.Mark(k3H);
    MarkMajorGameFromThree(h, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1H2N3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2N3C3H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 17, k4N, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1H2N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2N3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 18 && h.H >= 4)
        return h.Mark(k4N);
    // The same test as after 3C, with C checked in place of D, the suit opener has now shown to be
    // short.
    if (h.HCP >= 15 && (h.C <= 1 || h.hcpC > 6) && (h.S <= 1 || h.hcpS > 6))
        return h.Mark(k3H);
    MarkMajorGameFromThree(h, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1H2N3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2N3D3H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 17, k4N, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1H2N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2N3H);
    const BridgeRuleHand h(bsaycpaias);
    // Opener's 3H shows HCP 18, so 15 is enough for 33 together. After 3N, which starts at 15,
    // RateLine_1H2N3N asks for 18 and reaches the same sum.
    h.Either(h.HCP >= 15, k4N, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1H2N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2N3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 3 && h.score >= 10)
        return h.Mark(kPass);
    if (h.HCP >= 18 && h.H >= 4)
        return h.Mark(k4N);
    // 3N does here what 3H does after 3C and 3D, because 3H is below 3S and can no longer be bid.
    // RateLine_1H2N3S3N must read it that way, not as an offer to play there.
    h.Either(h.HCP >= 15 && (h.D <= 1 || h.hcpD > 6) && (h.C <= 1 || h.hcpC > 6), k3N, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1H2N3S3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2N3S3N);
    const BridgeRuleHand h(bsaycpaias);
    // There is no pass: 3N was a step on the way, so opener goes on to 4N from HCP 17 and
    // otherwise settles in 4H.
    h.Either(h.HCP >= 17, k4N, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1H2N3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2N3N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 18, k4N, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 17 || (h.HCP >= 15 && h.C >= 4))
        return h.Mark(k4N);
    if (h.C >= 3)
        return h.Mark(k4C);
    // S is tried before D, so S 4 with D 4 marks 3S. Both follow the raise to 4C, which means that
    // either call shows C under 3.
    if (h.S >= 4)
        return h.Mark(k3S);
    if (h.D >= 4)
        return h.Mark(k3D);
    h.Either(h.H >= 6, k3H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1H3C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H3C3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 5)
        return h.Mark(k5D);
    if (h.D >= 4 && h.score >= 40)
        return h.Mark(kPass);
    if (h.H < 3)
        return h.Mark(k3N);
    // Reached with H of 3 or more and D under 5; D of 4 gets here only when the score is below 40.
    MarkMajorGameFromThree(h, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1H3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H3C3H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H < 2, k3N, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1H3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H3C3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 4)
        return h.Mark(k4S);
    // S of 3 stops in 3S only with a score of 10, since 3S counts 90. Without it the hand goes on
    // to 4H or 3N.
    if (h.S >= 3 && h.score >= 10)
        return h.Mark(kPass);
    h.Either(h.H >= 3, k4H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1H3C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H3C3N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 3, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H3C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H3C4C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 20)
        return h.Mark(k4N);
    // H of 3 opposite opener's suit takes priority over 5C, whatever the length in C.
    h.Either(h.H >= 3, k4H, k5C);
}

void BridgeSAYCPlayerAI::RateLine_1H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 17 || (h.HCP >= 15 && h.D >= 4))
        return h.Mark(k4N);
    // The score test stands before the raise, so D 3 passes at 40 and marks 4D below it. D of 2 is
    // enough to pass but not to raise.
    if (h.D >= 2 && h.score >= 40)
        return h.Mark(kPass);
    if (h.D >= 3)
        return h.Mark(k4D);
    if (h.S >= 4)
        return h.Mark(k3S);
    h.Either(h.H >= 6, k3H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1H3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H3D3H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H < 2, k3N, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1H3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H3D3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 4)
        return h.Mark(k4S);
    if (h.S >= 3 && h.score >= 10)
        return h.Mark(kPass);
    // S is 3 or less here, so 4S is no longer considered and H of 3 decides between the two games.
    h.Either(h.H >= 3, k4H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1H3D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H3D3N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 3, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H3D4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H3D4D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 20)
        return h.Mark(k4N);
    // Game is marked on either branch, because 4D counts only 80.
    h.Either(h.H >= 3, k4H, k5D);
}

void BridgeSAYCPlayerAI::RateLine_1H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H3H);
    const BridgeRuleHand h(bsaycpaias);
    // Either strength or length is enough: HCP 12 with H 7 marks 4H, as does HCP 15 with H 5.
    h.Either(h.HCP >= 15 || h.H >= 7, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H3N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 19)
        return h.Mark(k4N);
    // HCP 17 or 18 with H under 6 passes here; H of 6 is what lowers the 4N limit from 19 to 17 in
    // the last line.
    if (h.H < 6)
        return h.Mark(kPass);
    h.Either(h.HCP >= 17, k4N, k4H);
}
