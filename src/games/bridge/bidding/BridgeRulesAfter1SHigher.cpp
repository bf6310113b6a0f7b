// Both partners' calls after 1S-2S, 1S-2N, the three-level responses to 1S and 1S-3N.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesLadders.h"

using namespace bridge_calls;
using namespace bridge_rule_ladders;

namespace {

// Chooses the next call in auctions opened 1S, for opener and responder in turn, with one handler
// per auction so far. A handler asserts that the situation carries its own LINE_ constant, builds
// a BridgeRuleHand from it and works down a ladder of tests where the first match marks the call.
// What partner holds is not passed along. It is implied by the ladder behind partner's last call,
// so changing a threshold in one handler shifts what the next can assume. A handler's name, its
// LINE_ constant and its entry in this list share one spelling.
BRIDGE_RULE_LINE(1S2S)
BRIDGE_RULE_LINE(1S2S3S)
BRIDGE_RULE_LINE(1S2N)
BRIDGE_RULE_LINE(1S2N3C)
BRIDGE_RULE_LINE(1S2N3C3S)
BRIDGE_RULE_LINE(1S2N3D)
BRIDGE_RULE_LINE(1S2N3D3S)
BRIDGE_RULE_LINE(1S2N3H)
BRIDGE_RULE_LINE(1S2N3H3S)
BRIDGE_RULE_LINE(1S2N3S)
BRIDGE_RULE_LINE(1S2N3N)
BRIDGE_RULE_LINE(1S3C)
BRIDGE_RULE_LINE(1S3C3D)
BRIDGE_RULE_LINE(1S3C3H)
BRIDGE_RULE_LINE(1S3C3S)
BRIDGE_RULE_LINE(1S3C3N)
BRIDGE_RULE_LINE(1S3C4C)
BRIDGE_RULE_LINE(1S3D)
BRIDGE_RULE_LINE(1S3D3H)
BRIDGE_RULE_LINE(1S3D3S)
BRIDGE_RULE_LINE(1S3D3N)
BRIDGE_RULE_LINE(1S3D4D)
BRIDGE_RULE_LINE(1S3H)
BRIDGE_RULE_LINE(1S3H3S)
BRIDGE_RULE_LINE(1S3H3N)
BRIDGE_RULE_LINE(1S3H4H)
BRIDGE_RULE_LINE(1S3S)
BRIDGE_RULE_LINE(1S3N)

}  // namespace

// The opener's invitation of 3S is kept for 17 and 18 points: 19 has already gone to game and 16
// passes. RateLine_1S2S3S leans on that range.
void BridgeSAYCPlayerAI::RateLine_1S2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 19)
        return h.Mark(k4S);
    h.Either(h.HCP >= 17, k3S, kPass);
}

// Accepts the invitation with 8, which together with the opener's minimum of 17 gives the side at
// least 25 points.
void BridgeSAYCPlayerAI::RateLine_1S2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2S3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 8, k4S, kPass);
}

// Shortness outranks strength, so a 3C, 3D or 3H rebid says nothing about the opener's points. The
// calls below the loop are reached only with two or more cards in each side suit.
void BridgeSAYCPlayerAI::RateLine_1S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2N);
    const BridgeRuleHand h(bsaycpaias);
    // Shortness first, every void before any singleton, clubs, diamonds, hearts.
    for (const i32 nLength : {0, 1}) {
        // Length 0 is tried in all three suits before length 1. With a singleton club and a heart
        // void the answer is 3H, because clubs fail at 0 and hearts match before clubs are tested
        // again.
        if (h.C == nLength)
            return h.Mark(k3C);
        if (h.D == nLength)
            return h.Mark(k3D);
        if (h.H == nLength)
            return h.Mark(k3H);
    }
    // The stronger hand takes the lower call: 18 or more marks 3S, while 15 to 17 marks 3N.
    if (h.HCP >= 18)
        return h.Mark(k3S);
    if (h.HCP >= 15)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2N3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 18)
        return h.Mark(k4N);
    // Clubs are skipped because the opener's 3C showed at most one. Diamonds and hearts must each
    // be short or hold at least 7 points, so three small diamonds rule out 3S whatever the hearts
    // are, and the hand drops to the shared ladder.
    if (h.HCP >= 15 && (h.D <= 1 || h.hcpD > 6) && (h.H <= 1 || h.hcpH > 6))
        return h.Mark(k3S);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2N3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2N3C3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 17, k4N, k4S);
}

// Mirrors RateLine_1S2N3C with the opener short in diamonds, so clubs and hearts are the suits to
// check.
void BridgeSAYCPlayerAI::RateLine_1S2N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2N3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 18)
        return h.Mark(k4N);
    if (h.HCP >= 15 && (h.C <= 1 || h.hcpC > 6) && (h.H <= 1 || h.hcpH > 6))
        return h.Mark(k3S);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2N3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2N3D3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 17, k4N, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1S2N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2N3H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 18)
        return h.Mark(k4N);
    // Here hearts are the opener's short suit and go unchecked.
    if (h.HCP >= 15 && (h.D <= 1 || h.hcpD > 6) && (h.C <= 1 || h.hcpC > 6))
        return h.Mark(k3S);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2N3H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2N3H3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 17, k4N, k4S);
}

// Asks with 15 because a 3S rebid marked for 18 points then puts the side at 33 or more.
void BridgeSAYCPlayerAI::RateLine_1S2N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2N3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 15, k4N, k4S);
}

// The opener's 3N stands for 15 to 17, so the responder needs 18 to reach the same 33.
void BridgeSAYCPlayerAI::RateLine_1S2N3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2N3N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 18, k4N, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S3C);
    const BridgeRuleHand h(bsaycpaias);
    // Four-card support lowers the price of the ace ask from 17 points to 15.
    if (h.HCP >= 17 || (h.HCP >= 15 && h.C >= 4))
        return h.Mark(k4N);
    if (h.C >= 3)
        return h.Mark(k4C);
    // Only a doubleton club gets here, since three have already raised. In rubber scoring 3C is
    // worth 60, so with 40 on the score a pass already completes the 100 for game.
    if (h.C >= 2 && h.score >= 40)
        return h.Mark(kPass);
    // Hearts come before diamonds, so a later 3D denies four hearts.
    if (h.H >= 4)
        return h.Mark(k3H);
    if (h.D >= 4)
        return h.Mark(k3D);
    h.Either(h.S >= 6, k3S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1S3C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S3C3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 5)
        return h.Mark(k5D);
    // Four diamonds without the part-score fall through to the spade tests: with two spades and a
    // score of 0 the call is 3N.
    if (h.D >= 4 && h.score >= 40)
        return h.Mark(kPass);
    if (h.S < 3)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S3C3H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 4)
        return h.Mark(k4H);
    // Exactly three hearts at this point. 3H is worth 90, so a part-score of 10 is enough to stop.
    if (h.H >= 3 && h.score >= 10)
        return h.Mark(kPass);
    if (h.S < 3)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3S);
}

// The opener's 3S promised six spades, so two opposite make an eight-card fit and only a singleton
// or void retreats to 3N.
void BridgeSAYCPlayerAI::RateLine_1S3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S3C3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S < 2, k3N, k4S);
}

// 3N denied six spades, so game in spades takes three cards here against two in RateLine_1S3C3S.
void BridgeSAYCPlayerAI::RateLine_1S3C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S3C3N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S3C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S3C4C);
    const BridgeRuleHand h(bsaycpaias);
    // The bar is high because the opener's raise to 4C is limited: under 17 points, and under 15
    // with four clubs.
    if (h.HCP >= 20)
        return h.Mark(k4N);
    h.Either(h.S >= 3, k4S, k5C);
}

// Same ladder as RateLine_1S3C for a diamond response. Clubs are not offered, as 3C would be too
// low over 3D.
void BridgeSAYCPlayerAI::RateLine_1S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 17 || (h.HCP >= 15 && h.D >= 4))
        return h.Mark(k4N);
    if (h.D >= 3)
        return h.Mark(k4D);
    if (h.D >= 2 && h.score >= 40)
        return h.Mark(kPass);
    if (h.H >= 4)
        return h.Mark(k3H);
    h.Either(h.S >= 6, k3S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1S3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S3D3H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 4)
        return h.Mark(k4H);
    if (h.H >= 3 && h.score >= 10)
        return h.Mark(kPass);
    if (h.S < 3)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S3D3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S < 2, k3N, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1S3D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S3D3N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3, k4S, kPass);
}

// The opener's raise has the same limits as 4C in RateLine_1S3C4C, and the fallback game is 5D.
void BridgeSAYCPlayerAI::RateLine_1S3D4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S3D4D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 20)
        return h.Mark(k4N);
    h.Either(h.S >= 3, k4S, k5D);
}

void BridgeSAYCPlayerAI::RateLine_1S3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S3H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 17 || (h.HCP >= 15 && h.H >= 4))
        return h.Mark(k4N);
    if (h.H >= 3)
        return h.Mark(k4H);
    // A heart doubleton stops with only 10 on the score, where the minor-suit handlers need 40,
    // because each heart trick counts 30 instead of 20.
    if (h.H >= 2 && h.score >= 10)
        return h.Mark(kPass);
    h.Either(h.S >= 6, k3S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1S3H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S3H3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S < 2, k3N, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1S3H3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S3H3N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3, k4S, kPass);
}

// 4H is already game, so the default is to pass instead of bidding on as over 4C or 4D.
void BridgeSAYCPlayerAI::RateLine_1S3H4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S3H4H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 20)
        return h.Mark(k4N);
    h.Either(h.S >= 4, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S3S);
    const BridgeRuleHand h(bsaycpaias);
    // A seventh spade stands in for the 15 points.
    h.Either(h.HCP >= 15 || h.S >= 7, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S3N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 19)
        return h.Mark(k4N);
    // Passing here leaves only hands with six or more spades for the last line, where 17 and 18
    // ask and anything less plays 4S.
    if (h.S < 6)
        return h.Mark(kPass);
    h.Either(h.HCP >= 17, k4N, k4S);
}
