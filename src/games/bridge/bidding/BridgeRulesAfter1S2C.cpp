// Both partners' calls after 1S-2C, from the opener's rebid on.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesLadders.h"

using namespace bridge_calls;
using namespace bridge_rule_ladders;

namespace {

// Rates both partners' calls in the auctions that start 1S-2C, one handler per sequence, with the
// opener on turn after an even number of calls. The opener's first rebid sorts hands into under
// 17, 17 to 18, and 19 or more points, and the responder splits at 13; the later handlers add
// their thresholds on top of these bands. Tests run in priority order and the first match ends the
// handler. The part score matters wherever it can turn a contract below game into 100 points.
BRIDGE_RULE_LINE(1S2C)
BRIDGE_RULE_LINE(1S2C2D)
BRIDGE_RULE_LINE(1S2C2D2H)
BRIDGE_RULE_LINE(1S2C2D2H2N)
BRIDGE_RULE_LINE(1S2C2D2H3D)
BRIDGE_RULE_LINE(1S2C2D2H3N)
BRIDGE_RULE_LINE(1S2C2D2S)
BRIDGE_RULE_LINE(1S2C2D2N)
BRIDGE_RULE_LINE(1S2C2D3C)
BRIDGE_RULE_LINE(1S2C2D3D)
BRIDGE_RULE_LINE(1S2C2D3S)
BRIDGE_RULE_LINE(1S2C2H)
BRIDGE_RULE_LINE(1S2C2H2S)
BRIDGE_RULE_LINE(1S2C2H2N)
BRIDGE_RULE_LINE(1S2C2H3C)
BRIDGE_RULE_LINE(1S2C2H3D)
BRIDGE_RULE_LINE(1S2C2H3D3N)
BRIDGE_RULE_LINE(1S2C2H3H)
BRIDGE_RULE_LINE(1S2C2H3S)
BRIDGE_RULE_LINE(1S2C2S)
BRIDGE_RULE_LINE(1S2C2N)
BRIDGE_RULE_LINE(1S2C3C)
BRIDGE_RULE_LINE(1S2C3D)
BRIDGE_RULE_LINE(1S2C3H)
BRIDGE_RULE_LINE(1S2C3S)
BRIDGE_RULE_LINE(1S2C3N)
BRIDGE_RULE_LINE(1S2C4C)
BRIDGE_RULE_LINE(1S2C4S)

}  // namespace

void BridgeSAYCPlayerAI::RateLine_1S2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C);
    const BridgeRuleHand h(bsaycpaias);
    // From 19 points the opener jumps, so the handlers for 3D and 3H can count on that strength.
    // The order sets the priority: a four-card red suit is shown before six spades or five clubs.
    if (h.HCP >= 19) {
        if (h.D >= 4)
            return h.Mark(k3D);
        if (h.H >= 4)
            return h.Mark(k3H);
        if (h.S >= 6)
            return MarkMajorGameFromTwo(h, k2S);
        if (h.C >= 5)
            return h.Mark(k5C);
        return MarkNotrumpGame(h);
    }
    // Hearts are asked about twice so that five of them beat four diamonds, while four of each
    // start with 2D.
    if (h.H >= 5)
        return h.Mark(k2H);
    if (h.D >= 4)
        return h.Mark(k2D);
    if (h.H >= 4)
        return h.Mark(k2H);
    // By now there is no four-card red suit, and 17 or 18 points jump. With such a suit the same
    // strength has already gone out as a quiet 2D or 2H, which is why the handlers after those
    // calls test for 17 again.
    if (h.HCP >= 17)
        return h.Mark(h.C >= 4 ? k4C : k3S);
    if (h.C >= 4)
        return h.Mark(k3C);
    h.Either(h.balanced, k2N, k2S);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2D);
    const BridgeRuleHand h(bsaycpaias);
    // 3D is worth 60, so with 40 scored it is game and three-card support is enough. This comes
    // before the 13-point branch, so strong hands stop here too.
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(k3D);
    if (h.HCP >= 13) {
        if (h.S >= 3)
            return h.Mark(k3S);
        // 2H needs only three hearts here. Partner must not read it as a real suit, and
        // RateLine_1S2C2D2H goes to 4H only with five of its own.
        if (h.H >= 3)
            return h.Mark(k2H);
        return MarkNotrumpGame(h);
    }
    if (h.C >= 7)
        return h.Mark(k3C);
    if (h.D >= 4)
        return h.Mark(k3D);
    h.Either(h.S >= 3, k2S, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2D2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 5)
        return MarkMinorGame(h, k3C);
    if (h.H >= 5)
        return h.Mark(k4H);
    if (h.D >= 5)
        return h.Mark(k3D);
    // 2N does not end the auction: the responder marked 2H with 13 or more, and
    // RateLine_1S2C2D2H2N has no pass in it.
    if (h.HCP < 15)
        return h.Mark(k2N);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2D2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2D2H2N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C < 5 || h.balanced)
        return h.Mark(k3N);
    MarkMinorGame(h, k3C);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2D2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2D2H3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 4)
        return h.Mark(k5D);
    h.Either(h.D >= 3 && h.score >= 40, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2D2H3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2D2H3N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C < 5 || h.balanced)
        return h.Mark(kPass);
    // 4C is worth 80, so 20 already scored makes it game; without that it takes 5C for the full
    // 100.
    h.Either(h.score >= 20, k4C, k5C);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2D2S);
    const BridgeRuleHand h(bsaycpaias);
    // 2S was marked on fewer than 13 points, so game needs 17, or 15 with a sixth spade. A
    // 16-point hand with five spades passes.
    h.Either(h.HCP >= 17 || (h.HCP >= 15 && h.S >= 6), k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2D2N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP < 17)
        return h.Mark(h.balanced ? kPass : k3S);
    if (h.balanced)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2D3C);
    const BridgeRuleHand h(bsaycpaias);
    // RateLine_1S2C2D marks 3C on seven clubs, so two here already make nine trumps, enough to
    // pass when 40 is scored. Without that score, hands under 17 need three clubs to pass and
    // otherwise go back to 3S.
    if (h.C >= 2 && h.score >= 40)
        return h.Mark(kPass);
    if (h.HCP < 17)
        return h.Mark(h.C >= 3 ? kPass : k3S);
    if (h.C >= 3)
        return h.Mark(k5C);
    h.Either(h.balanced, k3N, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2D3D);
    const BridgeRuleHand h(bsaycpaias);
    if ((h.D >= 4 && h.score >= 40) || h.HCP < 17)
        return h.Mark(kPass);
    h.Either(h.balanced, k3N, k5D);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2D3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 3 && h.score >= 10)
        return h.Mark(kPass);
    // Hearts are the suit neither partner has called, so 3N wants more than 2 points there: a king
    // is enough, a lone queen is not. After 2H the same test in RateLine_1S2C2H3S looks at
    // diamonds.
    h.Either(h.balanced && h.hcpH > 2, k3N, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13) {
        if (h.S >= 3)
            return h.Mark(k3S);
        // As with 2H over 2D, three cards are enough for this call. RateLine_1S2C2H3D therefore
        // raises to 5D only with five diamonds, and passes with four only when 40 makes 3D game.
        if (h.D >= 3)
            return h.Mark(k3D);
        return MarkNotrumpGame(h);
    }
    if (h.C >= 7)
        return h.Mark(k3C);
    if (h.H >= 4)
        return h.Mark(k3H);
    h.Either(h.S >= 3, k2S, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2H2S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 17 || (h.HCP >= 15 && h.S >= 6), k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2H2N);
    const BridgeRuleHand h(bsaycpaias);
    // 2N comes from a responder below 13, so under 17 the opener passes if balanced and retreats
    // to 3S if not.
    if (h.HCP < 17)
        return h.Mark(h.balanced ? kPass : k3S);
    if (h.balanced)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2H3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 2 && h.score >= 40)
        return h.Mark(kPass);
    if (h.HCP < 17)
        return h.Mark(h.C >= 3 ? kPass : k3S);
    if (h.C >= 3)
        return h.Mark(k5C);
    h.Either(h.balanced, k3N, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2H3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 5)
        return h.Mark(k5D);
    if (h.D >= 4 && h.score >= 40)
        return h.Mark(kPass);
    if (h.H < 5)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2H3D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2H3D3N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D < 5 || h.balanced)
        return h.Mark(kPass);
    h.Either(h.score >= 20, k4D, k5D);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2H3H);
    const BridgeRuleHand h(bsaycpaias);
    // The raise to 3H is marked below 13 points, so the opener needs 17 to go on.
    h.Either(h.HCP >= 17, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2H3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 3 && h.score >= 10)
        return h.Mark(kPass);
    h.Either(h.balanced && h.hcpD > 2, k3N, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13 && h.S >= 3)
        return h.Mark(k4S);
    // Past the first test, 13 or more points mean fewer than three spades. A 10-point hand with
    // one spade bids 2N and with two passes; a 14-point hand with two passes as well, so only one
    // with a singleton or void reaches the notrump step.
    if (h.HCP < 13 || h.S >= 2)
        return h.Mark(h.S < 2 ? k2N : kPass);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1S2C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C2N);
    const BridgeRuleHand h(bsaycpaias);
    // One test covers two exits: below 13 passes whatever the spades, and 13 or more with at most
    // three spades bids 3N.
    if (h.HCP < 13 || h.S < 4)
        return h.Mark(h.HCP >= 13 ? k3N : kPass);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C3C);
    const BridgeRuleHand h(bsaycpaias);
    // A sixth club stands in for 2 points: 14 with five clubs passes, 14 with six bids 5C.
    h.Either((h.HCP >= 15 && h.C >= 5) || (h.HCP >= 13 && h.C >= 6), k5C, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S2C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C3D);
    const BridgeRuleHand h(bsaycpaias);
    // RateLine_1S2C marks 3D from 19 points, so 14 here makes at least 33 together, the usual mark
    // for a small slam. Five diamonds are needed as well; 14 with four settles for 5D.
    if (h.HCP >= 14 && h.D >= 5)
        return h.Mark(k4N);
    if (h.D >= 4)
        return h.Mark(k5D);
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(kPass);
    if (h.S < 3)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C3H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 14 && h.H >= 5)
        return h.Mark(k4N);
    if (h.H >= 4)
        return h.Mark(k4H);
    // 3H is worth 90, so 10 is enough to make it game, where the minor in RateLine_1S2C3D needs
    // 40.
    if (h.H >= 3 && h.score >= 10)
        return h.Mark(kPass);
    if (h.S < 3)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 2, k4S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1S2C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C3N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 14)
        return h.Mark(k4N);
    h.Either(h.S >= 4, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S2C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C4C);
    const BridgeRuleHand h(bsaycpaias);
    // 4S is taken only with four spades and no fifth club. There is no pass here, whatever the
    // part score.
    h.Either(h.C <= 4 && h.S >= 4, k4S, k5C);
}

void BridgeSAYCPlayerAI::RateLine_1S2C4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2C4S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 14 && h.S >= 3, k4N, kPass);
}
