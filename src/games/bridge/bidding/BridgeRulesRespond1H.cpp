// The responder's first call after partner's 1H and both partners' calls after 1H-1S.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"

using namespace bridge_calls;

namespace {

// Rates the calls on the auction lines that begin 1H and 1H-1S, one method for each line, with the
// line's calls spelled in the method's name. Each method asserts that the situation carries its
// own line code, wraps it in a BridgeRuleHand and runs its tests from top to bottom, where the
// first one that returns decides. A later test relies on what the earlier ones have taken away, so
// reordering them changes the calls. The methods connect only through the auction: a threshold in
// one answers the ranges another bids on. The score tests follow rubber scoring, where 100 trick
// points make game.
BRIDGE_RULE_LINE(1H)
BRIDGE_RULE_LINE(1H1S)
BRIDGE_RULE_LINE(1H1S1N)
BRIDGE_RULE_LINE(1H1S1N2N)
BRIDGE_RULE_LINE(1H1S1N3S)
BRIDGE_RULE_LINE(1H1S2C)
BRIDGE_RULE_LINE(1H1S2C2N)
BRIDGE_RULE_LINE(1H1S2C3C)
BRIDGE_RULE_LINE(1H1S2C3S)
BRIDGE_RULE_LINE(1H1S2D)
BRIDGE_RULE_LINE(1H1S2D2N)
BRIDGE_RULE_LINE(1H1S2D3D)
BRIDGE_RULE_LINE(1H1S2D3S)
BRIDGE_RULE_LINE(1H1S2H)
BRIDGE_RULE_LINE(1H1S2S)
BRIDGE_RULE_LINE(1H1S2N)
BRIDGE_RULE_LINE(1H1S3C)
BRIDGE_RULE_LINE(1H1S3C3S)
BRIDGE_RULE_LINE(1H1S3C4C)
BRIDGE_RULE_LINE(1H1S3D)
BRIDGE_RULE_LINE(1H1S3D3S)
BRIDGE_RULE_LINE(1H1S3D4D)
BRIDGE_RULE_LINE(1H1S3H)
BRIDGE_RULE_LINE(1H1S3S)
BRIDGE_RULE_LINE(1H1S4H)
BRIDGE_RULE_LINE(1H1S4S)

}  // namespace

void BridgeSAYCPlayerAI::RateLine_1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 17) {
        if (h.S >= 5)
            return h.Mark(k2S);
        if (h.C >= 5)
            return h.Mark(k3C);
        if (h.D >= 5)
            return h.Mark(k3D);
    }
    // Weak support with shape raises to the level the score needs.
    if (h.HCP <= 10 && h.H >= 5 && h.shortest <= 1) {
        if (!h.vul || h.HCP >= 6) {
            // Heart tricks score 30 each, so 40 on the table needs 2H (60) to reach 100, 10 needs
            // 3H (90), and less than 10 needs the full 4H (120).
            if (h.score >= 40)
                return h.MarkNoTrim(k2H);
            if (h.score >= 10)
                return h.MarkNoTrim(k3H);
            return h.MarkNoTrim(k4H);
        }
        // Only a vulnerable hand under 6 points gets here. 4H is graded as an alternative and the
        // method runs on; no later test takes such a hand, so it ends at Pass.
        h.Grade(k4H, 1);
    }
    // After this block a hand of 6 to 10 points must have S at 4 or more, because the two tests
    // split all the others by H.
    if (h.HCP >= 6 && h.HCP <= 10) {
        if (h.S < 4 && h.H >= 3)
            return h.MarkNoTrim(k2H);
        if (h.S < 4 && h.H < 3)
            return h.Mark(k1N);
    }
    if (h.balanced && h.H == 2 && h.HCP >= 15 && h.HCP <= 17)
        return h.Mark(h.score >= 60 ? k1N : k3N);
    // In this method 2N is marked only with H at 3 or more, so it tells partner of heart support.
    if (h.HCP >= 13 && h.H >= 3)
        return h.Mark(k2N);
    if (h.H >= 3 && h.HCP >= 10 && h.HCP <= 12)
        return h.MarkNoTrim(h.score >= 40 ? k2H : k3H);
    if (h.S >= 4 && h.HCP >= 6)
        return h.Mark(k1S);
    if (h.C >= 4 && h.HCP >= 11)
        return h.Mark(k2C);
    if (h.D >= 4 && h.HCP >= 11)
        return h.Mark(k2D);
    // With 11 or more points this would need S, C and D at 3 or less and H at 2 or less, 11 cards
    // at most, so the pass is left to hands under 6.
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S);
    const BridgeRuleHand h(bsaycpaias);
    // Each path in this block returns, so the tests below deal with 18 points or fewer. The later
    // methods count on it: 3C, 3D, 2N and 4H promise 19.
    if (h.HCP >= 19) {
        if (h.C >= 4)
            return h.Mark(k3C);
        if (h.D >= 4)
            return h.Mark(k3D);
        if (h.S >= 4)
            return h.Mark(k3S);
        if (h.H >= 6)
            return h.Mark(k4H);
        return h.Mark(k2N);
    }
    // The minors come before the range test, so a hand of 17 or 18 with C at 4 still bids just 2C;
    // RateLine_1H1S2C2N and RateLine_1H1S2C3C pick up that extra strength later.
    if (h.C >= 4)
        return h.Mark(k2C);
    if (h.D >= 4)
        return h.Mark(k2D);
    if (h.HCP >= 17 && h.HCP <= 18)
        return h.Mark(h.S >= 4 ? k3S : k3H);
    if (h.S >= 4)
        return h.Mark(k2S);
    // Three cards are enough for a raise only with more than 4 points in the suit, so 2S does not
    // promise four; RateLine_1H1S2S allows for that.
    if (h.S == 3 && h.hcpS > 4)
        return h.Mark(k2S);
    if (h.H >= 6)
        return h.Mark(k2H);
    h.Mark(k1N);
}

void BridgeSAYCPlayerAI::RateLine_1H1S1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S1N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13 && h.hcpC > 2 && h.hcpD > 2)
        return h.Mark(k3N);
    if (h.HCP < 11)
        return h.Mark(h.S >= 6 ? k2S : kPass);
    if (h.S >= 6)
        return h.Mark(k3S);
    h.Mark(k2N);
}

void BridgeSAYCPlayerAI::RateLine_1H1S1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S1N2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 15, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H1S1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S1N3S);
    const BridgeRuleHand h(bsaycpaias);
    // 3S came with S at 6 or more, so 2 more make an eight-card fit.
    h.Either(h.HCP >= 15 && h.S >= 2, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H1S2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S2C);
    const BridgeRuleHand h(bsaycpaias);
    // 3C scores 60 and completes game from 40, which is why this goes ahead of every strength
    // test.
    if (h.C >= 3 && h.score >= 40)
        return h.Mark(k3C);
    if (h.HCP <= 10) {
        if (h.H >= 2 && h.C < 4)
            return h.Mark(k2H);
        if (h.S >= 6)
            return h.Mark(k2S);
        return h.Mark(kPass);
    }
    // D is the suit nobody has bid. A length of 3 or, in the next test, more than 2 points in it
    // is enough for notrump. 2N scores 70, so it replaces 3N from 30 up.
    if (h.HCP >= 13 && h.D >= 3)
        return h.Mark(h.score >= 30 ? k2N : k3N);
    if (h.HCP >= 13 && h.hcpD > 2)
        return h.Mark(h.score >= 30 ? k2N : k3N);
    if (h.C >= 4)
        return h.Mark(k3C);
    if (h.S >= 6)
        return h.Mark(k3S);
    h.Mark(k2N);
}

void BridgeSAYCPlayerAI::RateLine_1H1S2C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S2C2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 17, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H1S2C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S2C3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP < 17)
        return h.Mark(kPass);
    if (h.C >= 5)
        return h.Mark(k5C);
    if (h.C >= 4 && h.score >= 40)
        return h.Mark(kPass);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_1H1S2C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S2C3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP < 15)
        return h.Mark(kPass);
    h.Mark(h.S >= 2 ? k4S : k3N);
}

// The mirror of RateLine_1H1S2C with C and D exchanged, so C is now the unbid suit that notrump
// depends on.
void BridgeSAYCPlayerAI::RateLine_1H1S2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S2D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(k3D);
    if (h.HCP <= 10) {
        if (h.H >= 2 && h.D < 4)
            return h.Mark(k2H);
        if (h.S >= 6)
            return h.Mark(k2S);
        return h.Mark(kPass);
    }
    if (h.HCP >= 13 && h.C >= 3)
        return h.Mark(h.score >= 30 ? k2N : k3N);
    if (h.HCP >= 13 && h.hcpC > 2)
        return h.Mark(h.score >= 30 ? k2N : k3N);
    if (h.D >= 4)
        return h.Mark(k3D);
    if (h.S >= 6)
        return h.Mark(k3S);
    h.Mark(k2N);
}

void BridgeSAYCPlayerAI::RateLine_1H1S2D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S2D2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 17, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H1S2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S2D3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP < 17)
        return h.Mark(kPass);
    if (h.D >= 5)
        return h.Mark(k5D);
    if (h.D >= 4 && h.score >= 40)
        return h.Mark(kPass);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_1H1S2D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S2D3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP < 15)
        return h.Mark(kPass);
    h.Mark(h.S >= 2 ? k4S : k3N);
}

void BridgeSAYCPlayerAI::RateLine_1H1S2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13 && h.H >= 2)
        return h.Mark(k4H);
    if (h.HCP < 13 || h.hcpC <= 2 || h.hcpD <= 2)
        return h.Mark(kPass);
    h.Mark(h.score >= 30 ? k2N : k3N);
}

void BridgeSAYCPlayerAI::RateLine_1H1S2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13)
        return h.Mark(k4S);
    // The opener may have raised on 3, so 11 or 12 points go to game only when S at 5 makes the
    // fit eight cards.
    if (h.HCP >= 11 && h.S >= 5)
        return h.Mark(k4S);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H1S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S2N);
    const BridgeRuleHand h(bsaycpaias);
    // 14 facing the 19 or more behind 2N makes 33, the usual mark for a small slam, and 4N moves
    // towards it.
    if (h.HCP >= 14)
        return h.Mark(k4N);
    if (h.H < 3)
        return h.Mark(k3N);
    h.Mark(h.score >= 10 ? k3H : k4H);
}

void BridgeSAYCPlayerAI::RateLine_1H1S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 5 && h.HCP >= 14)
        return h.Mark(k4N);
    if (h.H >= 3)
        return h.Mark(h.score >= 10 ? k3H : k4H);
    if (h.C >= 5 && h.HCP >= 11)
        return h.Mark(k5C);
    if (h.C >= 5)
        return h.Mark(k4C);
    if (h.C >= 4 && h.score >= 40)
        return h.Mark(kPass);
    if (h.S >= 5)
        return h.Mark(k3S);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_1H1S3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S3C3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 3)
        return h.Mark(k4S);
    // S is exactly 2 here. Pass is enough because 3S scores 90 and at least 10 is on the table.
    if (h.S >= 2 && h.score >= 10)
        return h.Mark(kPass);
    if (h.D >= 3 && h.balanced)
        return h.Mark(k3N);
    h.Mark(k4H);
}

void BridgeSAYCPlayerAI::RateLine_1H1S3C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S3C4C);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 7 && h.C < 5, k4H, k5C);
}

void BridgeSAYCPlayerAI::RateLine_1H1S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 5 && h.HCP >= 14)
        return h.Mark(k4N);
    // The pass for score comes before heart support here, while RateLine_1H1S3C tests support
    // first. With 4 in the minor, H at 3 and 40 on the table the two differ: Pass here, 3H there.
    if (h.D >= 4 && h.score >= 40)
        return h.Mark(kPass);
    if (h.H >= 3)
        return h.Mark(h.score >= 10 ? k3H : k4H);
    if (h.D >= 5 && h.HCP >= 11)
        return h.Mark(k5D);
    if (h.D >= 5)
        return h.Mark(k4D);
    if (h.S >= 5)
        return h.Mark(k3S);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_1H1S3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S3D3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 3)
        return h.Mark(k4S);
    if (h.S >= 2 && h.score >= 10)
        return h.Mark(kPass);
    if (h.C >= 3 && h.balanced)
        return h.Mark(k3N);
    h.Mark(k4H);
}

void BridgeSAYCPlayerAI::RateLine_1H1S3D4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S3D4D);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 7 && h.D < 5, k4H, k5D);
}

void BridgeSAYCPlayerAI::RateLine_1H1S3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S3H);
    const BridgeRuleHand h(bsaycpaias);
    // 3H came on 17 or 18 points, so 8 makes 25 at least. With H at 3 and 7 points the hand falls
    // to the pass.
    if (h.H >= 3 && h.HCP >= 8)
        return h.Mark(k4H);
    if (h.H < 2)
        return h.Mark(k3N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H1S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 8, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H1S4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S4H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 3 && h.HCP >= 14, k4N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H1S4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1S4S);
    const BridgeRuleHand h(bsaycpaias);
    // Only points count here, whereas RateLine_1H1S4H also asks for H at 3 before going past game.
    h.Either(h.HCP >= 14, k4N, kPass);
}
