// Both partners' calls after the transfers over 1N, 1N-2S and the higher responses to 1N.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesLadders.h"

using namespace bridge_calls;
using namespace bridge_rule_ladders;

namespace {

// Rates the next call for a partnership whose own calls so far are spelled out in the handler's
// name. An even number of calls puts the opener on turn, an odd number the responder: 1N-2D is the
// opener's turn, 1N-2D-2H the responder's. A handler asserts that the situation carries its line
// code, then settles on a call, usually by tests in priority order where the first match marks a
// call and returns. Every path has to end in a mark. What one handler requires for a call is what
// the handler with the longer name can count on.
BRIDGE_RULE_LINE(1N2D)
BRIDGE_RULE_LINE(1N2D2H)
BRIDGE_RULE_LINE(1N2D2H2S)
BRIDGE_RULE_LINE(1N2D2H2N)
BRIDGE_RULE_LINE(1N2D2H3C)
BRIDGE_RULE_LINE(1N2D2H3D)
BRIDGE_RULE_LINE(1N2D2H3H)
BRIDGE_RULE_LINE(1N2D2H3N)
BRIDGE_RULE_LINE(1N2D3H)
BRIDGE_RULE_LINE(1N2H)
BRIDGE_RULE_LINE(1N2H2S)
BRIDGE_RULE_LINE(1N2H2S2N)
BRIDGE_RULE_LINE(1N2H2S3C)
BRIDGE_RULE_LINE(1N2H2S3D)
BRIDGE_RULE_LINE(1N2H2S3H)
BRIDGE_RULE_LINE(1N2H2S3S)
BRIDGE_RULE_LINE(1N2H2S3N)
BRIDGE_RULE_LINE(1N2H3S)
BRIDGE_RULE_LINE(1N2S)
BRIDGE_RULE_LINE(1N2S3C)
BRIDGE_RULE_LINE(1N2N)
BRIDGE_RULE_LINE(1N3C)
BRIDGE_RULE_LINE(1N3D)
BRIDGE_RULE_LINE(1N3H)
BRIDGE_RULE_LINE(1N3S)
BRIDGE_RULE_LINE(1N4N)

}  // namespace

void BridgeSAYCPlayerAI::RateLine_1N2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2D);
    const BridgeRuleHand h(bsaycpaias);
    // A 17-point opener with four hearts jumps to 3H and keeps 2H as a graded second choice. A
    // part score of 40 rules the jump out, because 2H is worth 60 and already completes the 100
    // for game. The test is for exactly 17, so 18 would fall through to the plain 2H.
    if (h.HCP == 17 && h.H >= 4 && h.score < 40) {
        h.Grade(k2H, 1);
        return h.Mark(k3H);
    }
    h.Mark(k2H);
}

void BridgeSAYCPlayerAI::RateLine_1N2D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2D2H);
    const BridgeRuleHand h(bsaycpaias);
    // Strength comes before length: below 10 points the choice is 2N for a balanced 8 or 9 and
    // pass otherwise. Everything after this step can count on at least 10.
    if (h.HCP < 10)
        return h.Mark(h.balanced && h.HCP >= 8 ? k2N : kPass);
    if (h.H >= 6)
        return h.Mark(k4H);
    if (h.H == 5)
        return h.Mark(k3H);
    // A five-card minor is shown only from 12 points, so 10 or 11 falls through to the spade and
    // notrump choices. Diamonds are tested first and win with 5-5 in the minors.
    if (h.HCP >= 12 && h.D >= 5)
        return h.Mark(k3D);
    if (h.HCP >= 12 && h.C >= 5)
        return h.Mark(k3C);
    // Exactly three spades with strong honours: by the 4-3-2-1 count A-Q-x gives 6 and qualifies,
    // K-Q-x gives 5 and does not.
    if (h.S == 3 && h.hcpS >= 6)
        return h.Mark(k2S);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1N2D2H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2D2H2S);
    const BridgeRuleHand h(bsaycpaias);
    // RateLine_1N2D2H marks 2S on just three spades, so it takes five here to make eight trumps
    // for 4S.
    if (h.S == 5)
        return h.Mark(k4S);
    if (h.H < 4)
        return MarkNotrumpGame(h);
    MarkMajorGameFromThree(h, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1N2D2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2D2H2N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP == 17 && h.H >= 4)
        return MarkMajorGameFromThree(h, k3H);
    if (h.HCP == 17)
        return h.Mark(k3N);
    // Below 17, three hearts are enough for 3H if they hold 3 points: K-x-x goes on, Q-x-x passes.
    // Four hearts need no honours.
    h.Either(h.H >= 4 || (h.H >= 3 && h.hcpH >= 3), k3H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1N2D2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2D2H3C);
    const BridgeRuleHand h(bsaycpaias);
    // Four clubs go to 5C before the part score is looked at. With exactly three, 3C is left in
    // when 40 is already scored, since 60 + 40 makes 100.
    if (h.C >= 4)
        return h.Mark(k5C);
    if (h.C >= 3 && h.score >= 40)
        return h.Mark(kPass);
    if (h.H < 4)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1N2D2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2D2H3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 4)
        return h.Mark(k5D);
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(kPass);
    if (h.H < 4)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1N2D2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2D2H3H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP == 17 && h.H >= 4)
        return h.Mark(k4H);
    // 3H counts 90, so a part score of 10 makes it game and three hearts are enough to pass. The
    // 17-point test stands first, so that hand bids 4H even then.
    if (h.H >= 3 && h.score >= 10)
        return h.Mark(kPass);
    h.Either(h.HCP == 17, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1N2D2H3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2D2H3N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 4, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1N2D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2D3H);
    const BridgeRuleHand h(bsaycpaias);
    // The opener showed 17 and four hearts: the mirror of the spade rule after 1N-2H-3S, whose
    // weak hands pass and whose values (or 8 with five hearts) go to game.
    h.Either(h.HCP <= 8 && (h.H < 5 || h.HCP != 8), kPass, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1N2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP == 17 && h.S >= 4 && h.score < 40) {
        h.Grade(k2S, 1);
        return h.Mark(k3S);
    }
    h.Mark(k2S);
}

void BridgeSAYCPlayerAI::RateLine_1N2H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2H2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP < 10)
        return h.Mark(h.balanced && h.HCP >= 8 ? k2N : kPass);
    if (h.S >= 6)
        return h.Mark(k4S);
    if (h.S == 5)
        return h.Mark(k3S);
    if (h.HCP >= 12 && h.D >= 5)
        return h.Mark(k3D);
    if (h.HCP >= 12 && h.C >= 5)
        return h.Mark(k3C);
    // The counterpart of the 2S call after the transfer to hearts, one level higher because 2H
    // ranks below partner's 2S.
    if (h.H == 3 && h.hcpH >= 6)
        return h.Mark(k3H);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1N2H2S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2H2S2N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP == 17 && h.S >= 4)
        return MarkMajorGameFromThree(h, k3S);
    if (h.HCP == 17)
        return h.Mark(k3N);
    h.Either(h.S >= 4 || (h.S >= 3 && h.hcpS >= 3), k3S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1N2H2S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2H2S3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 4)
        return h.Mark(k5C);
    if (h.C >= 3 && h.score >= 40)
        return h.Mark(kPass);
    if (h.S < 4)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1N2H2S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2H2S3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 4)
        return h.Mark(k5D);
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(kPass);
    if (h.S < 4)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1N2H2S3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2H2S3H);
    const BridgeRuleHand h(bsaycpaias);
    // RateLine_1N2H2S marks 3H on exactly three hearts, so the raise waits for five. Four are
    // enough only to pass when 3H is already game (90 + 10).
    if (h.H == 5)
        return h.Mark(k4H);
    if (h.H >= 4 && h.score >= 10)
        return h.Mark(kPass);
    if (h.S < 4)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1N2H2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2H2S3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP == 17 && h.S >= 4)
        return h.Mark(k4S);
    if (h.S >= 3 && h.score >= 10)
        return h.Mark(kPass);
    h.Either(h.HCP == 17, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1N2H2S3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2H2S3N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 4, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1N2H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2H3S);
    const BridgeRuleHand h(bsaycpaias);
    // With 9 or more points the call is 4S whatever the length. With 8, five spades bid game and
    // four pass; 7 passes even with five.
    h.Either(h.HCP <= 8 && (h.S < 5 || h.HCP != 8), kPass, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1N2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2S);
    // The reply is fixed, so no hand is read and the mark goes straight onto the situation. The
    // responder then picks the minor in RateLine_1N2S3C.
    BridgeMarkCall(bsaycpaias, k3C);
}

void BridgeSAYCPlayerAI::RateLine_1N2S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2S3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D != h.C)
        return h.Mark(h.D > h.C ? k3D : kPass);
    // Equal minors: the better one by its points, the other graded.
    if (h.hcpD > h.hcpC) {
        // The weaker suit's call is graded and the stronger suit's marked. Five cards each with 4
        // points in diamonds and 3 in clubs marks 3D; equal points fall to the pass below.
        h.Grade(kPass, 2);
        return h.Mark(k3D);
    }
    h.Grade(k3D, 2);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N2N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP > 16)
        return h.Mark(k3N);
    if (h.HCP == 16)
        h.Grade(k3N, 1);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 5)
        return h.Mark(k5C);
    if (h.C >= 4 && h.score >= 40)
        return h.Mark(kPass);
    h.Either(h.HCP > 15, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 5)
        return h.Mark(k5D);
    if (h.D >= 4 && h.score >= 40)
        return h.Mark(kPass);
    h.Either(h.HCP > 15, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N3H);
    const BridgeRuleHand h(bsaycpaias);
    // Length alone decides between slam and game; points are not consulted, as the 1N opening has
    // already limited them.
    h.Either(h.H >= 5, k6H, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 5, k6S, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1N4N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N4N);
    const BridgeRuleHand h(bsaycpaias);
    // The marked and the graded call swap over at 16: 15 marks pass and grades 6N, 16 marks 6N and
    // grades pass, 17 marks 6N alone.
    if (h.HCP <= 15) {
        h.Grade(k6N, 1);
        return h.Mark(kPass);
    }
    if (h.HCP == 16)
        h.Grade(kPass, 2);
    h.Mark(k6N);
}
