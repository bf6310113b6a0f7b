// Both partners' calls after 1D-1S, 1D-1N and 1D-2C, from the opener's rebid on.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesLadders.h"

using namespace bridge_calls;
using namespace bridge_rule_ladders;

namespace {

// Chooses calls for both partners after 1D has been answered by 1S, 1N or 2C. The opener's rebid
// is picked first, the responder's answer in the three-call lines and the opener's last decision
// in the four-call ones. Handlers check their line code and, apart from the one that passes
// unconditionally, test a BridgeRuleHand from the most specific case to the catch-all. The order
// of the tests is the rule: moving a strength, length or part-score test changes which call a hand
// qualifying for several of them gets. What one handler's bid promises sets the support the next
// one asks for.
BRIDGE_RULE_LINE(1D1S)
BRIDGE_RULE_LINE(1D1S1N)
BRIDGE_RULE_LINE(1D1S1N2N)
BRIDGE_RULE_LINE(1D1S1N3S)
BRIDGE_RULE_LINE(1D1S2C)
BRIDGE_RULE_LINE(1D1S2C2N)
BRIDGE_RULE_LINE(1D1S2C3C)
BRIDGE_RULE_LINE(1D1S2C3S)
BRIDGE_RULE_LINE(1D1S2D)
BRIDGE_RULE_LINE(1D1S2H)
BRIDGE_RULE_LINE(1D1S2S)
BRIDGE_RULE_LINE(1D1S2N)
BRIDGE_RULE_LINE(1D1S2N3D)
BRIDGE_RULE_LINE(1D1S3C)
BRIDGE_RULE_LINE(1D1S3C3S)
BRIDGE_RULE_LINE(1D1S3D)
BRIDGE_RULE_LINE(1D1S3D3S)
BRIDGE_RULE_LINE(1D1S3H)
BRIDGE_RULE_LINE(1D1S3S)
BRIDGE_RULE_LINE(1D1S4S)
BRIDGE_RULE_LINE(1D1N)
BRIDGE_RULE_LINE(1D1N2C)
BRIDGE_RULE_LINE(1D1N2C3C)
BRIDGE_RULE_LINE(1D1N2D)
BRIDGE_RULE_LINE(1D1N2H)
BRIDGE_RULE_LINE(1D1N2S)
BRIDGE_RULE_LINE(1D1N2N)
BRIDGE_RULE_LINE(1D1N3C)
BRIDGE_RULE_LINE(1D1N3H)
BRIDGE_RULE_LINE(1D1N3S)
BRIDGE_RULE_LINE(1D2C)
BRIDGE_RULE_LINE(1D2C2D)
BRIDGE_RULE_LINE(1D2C2H)
BRIDGE_RULE_LINE(1D2C2H3C)
BRIDGE_RULE_LINE(1D2C2S)
BRIDGE_RULE_LINE(1D2C2S3C)
BRIDGE_RULE_LINE(1D2C2N)
BRIDGE_RULE_LINE(1D2C3C)
BRIDGE_RULE_LINE(1D2C3D)
BRIDGE_RULE_LINE(1D2C3H)
BRIDGE_RULE_LINE(1D2C3S)
BRIDGE_RULE_LINE(1D2C3N)
BRIDGE_RULE_LINE(1D2C4C)
BRIDGE_RULE_LINE(1D2C4D)

}  // namespace

// A 19-point hand bids its four-card suit at a jump, looking at clubs, hearts and spades in that
// order, and falls back on 2N. Below that, four clubs come first at any strength, so 17 points
// with four clubs and four spades bid 2C rather than 3S.
void BridgeSAYCPlayerAI::RateLine_1D1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 19) {
        if (h.C >= 4)
            return h.Mark(k3C);
        if (h.H >= 4)
            return h.Mark(k3H);
        return h.Mark(h.S >= 4 ? k4S : k2N);
    }
    // Four clubs are shown before the 17-18 band is looked at.
    if (h.C >= 4)
        return h.Mark(k2C);
    if (h.HCP >= 17) {
        if (h.S >= 4)
            return h.Mark(k3S);
        // 3D is the catch-all for 17 or 18 points without four clubs, spades or hearts, so diamond
        // length is not checked.
        return h.Mark(h.H >= 4 ? k2H : k3D);
    }
    // Three spades raise only with more than 4 points in the suit: king-queen count 5 and qualify,
    // a bare ace counts 4 and does not.
    if (h.S >= 4 || (h.S == 3 && h.hcpS > 4))
        return h.Mark(k2S);
    h.Either(h.D >= 5, k2D, k1N);
}

void BridgeSAYCPlayerAI::RateLine_1D1S1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S1N);
    const BridgeRuleHand h(bsaycpaias);
    // Game in notrump wants more than a queen in both hearts and clubs, the suits nobody has bid.
    // A king, or queen and jack together, reaches the 3 points needed. A strong hand that misses
    // one of them falls through to the invitations below.
    if (h.HCP >= 13 && h.hcpH > 2 && h.hcpC > 2)
        return h.Mark(k3N);
    if (h.HCP < 11)
        return h.Mark(h.S >= 6 ? k2S : kPass);
    // Everything here has 11 points or more, because weaker hands have already stopped in 2S or
    // passed.
    h.Either(h.S >= 6, k3S, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1D1S1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S1N2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 15, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1S1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S1N3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 15 && h.S >= 2, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1S2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S2C);
    const BridgeRuleHand h(bsaycpaias);
    // 3C scores 60, so it is game with 40 on the part score, and three clubs are then enough to
    // raise at any strength.
    if (h.C >= 3 && h.score >= 40)
        return h.Mark(k3C);
    // Hearts is the suit neither partner has bid, and either three cards or 3 points in it will do
    // as cover.
    if (h.HCP >= 13 && (h.H >= 3 || h.hcpH > 2))
        return MarkNotrumpGame(h);
    if (h.HCP < 11) {
        if (h.S >= 6)
            return h.Mark(k2S);
        // With four clubs 2C is left in. Shorter clubs go back to 2D when there are three
        // diamonds, and pass otherwise.
        return h.Mark(h.C < 4 && h.D >= 3 ? k2D : kPass);
    }
    if (h.C >= 4)
        return h.Mark(k3C);
    h.Either(h.S >= 6, k3S, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1D1S2C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S2C2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 17, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1S2C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S2C3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP < 17)
        return h.Mark(kPass);
    // Five clubs go to 5C whatever the part score; the next test lets four clubs pass when 3C is
    // already enough for game.
    if (h.C >= 5)
        return h.Mark(k5C);
    h.Either(h.C >= 4 && h.score >= 40, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D1S2C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S2C3S);
    const BridgeRuleHand h(bsaycpaias);
    // The jump to 3S comes from a hand with six spades, so two opposite make eight trumps and only
    // a singleton or void turns to 3N.
    h.Either(h.S < 2, k3N, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1D1S2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S2D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(k3D);
    if (h.HCP >= 13 && h.hcpH > 2 && h.hcpC > 2)
        return MarkNotrumpGame(h);
    // Six spades are rebid at any strength left over, before diamond shortage is considered.
    if (h.S >= 6)
        return h.Mark(k2S);
    h.Either(h.D < 2, k2N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1S2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S2H);
    const BridgeRuleHand h(bsaycpaias);
    // Nine points go to game without a look at the suits; the tests after this place weak hands
    // only.
    if (h.HCP >= 9)
        return MarkNotrumpGame(h);
    if (h.H >= 3)
        return h.Mark(kPass);
    h.Either(h.S >= 6, k2S, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1D1S2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S2S);
    const BridgeRuleHand h(bsaycpaias);
    // Eleven or 12 points need a fifth spade for 4S, while 13 go on with any length. Twelve points
    // with four spades pass.
    h.Either(h.HCP >= 13 || (h.HCP >= 11 && h.S >= 5), k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S2N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 14)
        return h.Mark(k4N);
    h.Either(h.D >= 3, k3D, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D1S2N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S2N3D);
    const BridgeRuleHand h(bsaycpaias);
    // The part score is read before length here, so even five diamonds pass 3D at 40.
    if (h.D >= 4 && h.score >= 40)
        return h.Mark(kPass);
    // Responder may have bid 3D on three diamonds, so the opener needs five for an eight-card fit
    // in 5D.
    h.Either(h.D < 5, k3N, k5D);
}

void BridgeSAYCPlayerAI::RateLine_1D1S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 14 && h.C >= 5)
        return h.Mark(k4N);
    if (h.C >= 5)
        return h.Mark(k5C);
    if (h.C >= 4 && h.score >= 40)
        return h.Mark(kPass);
    // Spades are repeated only when clubs are shorter than three; three clubs with five spades
    // choose 3N.
    h.Either(h.C < 3 && h.S >= 5, k3S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D1S3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S3C3S);
    const BridgeRuleHand h(bsaycpaias);
    // 3S scores 90 and needs just 10 more for game, so two spades are enough to pass. Going on to
    // 4S takes three, as partner's rebid promises only five.
    if (h.S >= 2 && h.score >= 10)
        return h.Mark(kPass);
    h.Either(h.S < 3, k3N, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1D1S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S3D);
    const BridgeRuleHand h(bsaycpaias);
    // Eleven points with four diamonds bid 5D even at a part score that makes 3D game. The next
    // test therefore covers weaker hands and three-card support.
    if (h.HCP >= 11 && h.D >= 4)
        return h.Mark(k5D);
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(kPass);
    if (h.HCP >= 11)
        return h.Mark(k3N);
    if (h.S >= 5)
        return h.Mark(k3S);
    // Under 11 points and without five spades, the hand leaves 3D in unless it is down to one
    // diamond or none.
    h.Either(h.D < 2, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1S3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S3D3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S < 2, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1S3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S3H);
    const BridgeRuleHand h(bsaycpaias);
    // This matters from 8 points up, since weaker hands pass in any case. With 8 points and three
    // hearts, a part score of 10 gives a pass and none gives 3N.
    if (h.H >= 3 && h.score >= 10)
        return h.Mark(kPass);
    if (h.HCP >= 8)
        return h.Mark(h.H < 4 ? k3N : k4H);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 8, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1S4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1S4S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 14 && h.S >= 5, k4N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 19) {
        if (h.C >= 4)
            return h.Mark(k3C);
        if (h.H >= 4)
            return h.Mark(k3H);
        return h.Mark(h.S >= 4 ? k3S : k3N);
    }
    // Clubs are tested before the split at 17, so 2C can be bid on anything under 19 points. After
    // this line the hand holds three clubs or fewer.
    if (h.C >= 4)
        return h.Mark(k2C);
    if (h.HCP < 17)
        return h.Mark(h.D >= 6 ? k2D : kPass);
    if (h.H >= 4)
        return h.Mark(k2H);
    if (h.S >= 4)
        return h.Mark(k2S);
    h.Either(h.D >= 5, k3D, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1D1N2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1N2C);
    const BridgeRuleHand h(bsaycpaias);
    // Spades and hearts are unbid, so both need more than 2 points before game is tried; 13 points
    // lacking one of them go on to the club tests.
    if (h.HCP >= 13 && h.hcpS > 2 && h.hcpH > 2)
        return MarkNotrumpGame(h);
    if (h.HCP >= 9 && h.C >= 5)
        return h.Mark(k3C);
    if (h.C >= 3)
        return h.Mark(kPass);
    h.Either(h.D >= 5, k2D, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1D1N2C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1N2C3C);
    // The answer is a pass whatever the cards, so no BridgeRuleHand is built and the call is
    // marked straight on the situation.
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1N2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1N2D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(k3D);
    // Written as the negative of the game condition: 13 points and more than 2 in each of clubs,
    // spades and hearts are all required. One failure sends the hand to a pass, or to 2N when it
    // has fewer than two diamonds.
    if (h.HCP < 13 || h.hcpC <= 2 || h.hcpS <= 2 || h.hcpH <= 2)
        return h.Mark(h.D < 2 ? k2N : kPass);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1D1N2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1N2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 9)
        return h.Mark(k3N);
    h.Either(h.H >= 3, kPass, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1D1N2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1N2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP < 9)
        return h.Mark(h.S >= 3 ? kPass : k2N);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1D1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1N2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 9, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1N3C);
    const BridgeRuleHand h(bsaycpaias);
    // Strength with five clubs comes first, so it bids 5C even at 40; a weaker hand with four or
    // more may pass there, and otherwise the choice is 3N.
    if (h.HCP >= 9 && h.C >= 5)
        return h.Mark(k5C);
    h.Either(h.C >= 4 && h.score >= 40, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D1N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1N3H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 4)
        return h.Mark(k4H);
    // Four hearts have already raised, so this is a three-card holding, which passes when 10 on
    // the part score makes 3H worth game.
    h.Either(h.H >= 3 && h.score >= 10, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1N3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 4)
        return h.Mark(k4S);
    h.Either(h.S >= 3 && h.score >= 10, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2C);
    const BridgeRuleHand h(bsaycpaias);
    // From 19 points the majors come first, then six diamonds, then five clubs. At 17 or 18 five
    // clubs are tested ahead of the majors, so five clubs with four hearts give 4C at 18 but 3H at
    // 19.
    if (h.HCP >= 19) {
        if (h.H >= 4)
            return h.Mark(k3H);
        if (h.S >= 4)
            return h.Mark(k3S);
        if (h.D >= 6)
            return h.Mark(k4D);
        if (h.C >= 5)
            return h.Mark(k4C);
        return MarkNotrumpGame(h);
    }
    if (h.HCP < 17) {
        if (h.C >= 4)
            return h.Mark(k3C);
        return h.Mark(h.D >= 5 ? k2D : k2N);
    }
    if (h.C >= 5)
        return h.Mark(k4C);
    if (h.H >= 4)
        return h.Mark(k2H);
    // 3D takes all remaining hands of 17 or 18 points and does not promise extra diamonds.
    h.Either(h.S >= 4, k2S, k3D);
}

void BridgeSAYCPlayerAI::RateLine_1D2C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2C2D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(k3D);
    if (h.HCP >= 15 && h.D >= 4)
        return h.Mark(k5D);
    // Two cases share this line: three diamonds are content to pass, and shorter diamonds with
    // under 13 points bid 2N. Two diamonds and 12 points give 2N; at 13 they go on to the notrump
    // game.
    if (h.HCP < 13 || h.D >= 3)
        return h.Mark(h.D < 3 ? k2N : kPass);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1D2C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2C2H);
    const BridgeRuleHand h(bsaycpaias);
    // Long clubs are repeated only when spades, the unbid suit, are shorter than three. The
    // handler after 2S applies the same rule to hearts.
    if (h.C >= 6 && h.S < 3)
        return h.Mark(k3C);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1D2C2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2C2H3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 3)
        return h.Mark(k5C);
    // Three clubs have gone to 5C, so this is exactly two. Opposite the six that 3C showed they
    // still make eight trumps, good enough to pass when 40 makes 3C game.
    h.Either(h.C >= 2 && h.score >= 40, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D2C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2C2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 6 && h.H < 3)
        return h.Mark(k3C);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1D2C2S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2C2S3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 3)
        return h.Mark(k5C);
    h.Either(h.C >= 2 && h.score >= 40, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D2C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2C2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 13, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D2C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2C3C);
    const BridgeRuleHand h(bsaycpaias);
    // A sixth club is worth two points here: 13 with six bid 5C, and so do 15 with five, but 14
    // with five pass.
    h.Either((h.HCP >= 13 && h.C >= 6) || (h.HCP >= 15 && h.C >= 5), k5C, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D2C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2C3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 3)
        return h.Mark(k5D);
    // Only a doubleton can still meet this test, as three diamonds have already raised to 5D.
    h.Either(h.D >= 2 && h.score >= 40, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D2C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2C3H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 15, k4N, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D2C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2C3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 15, k4N, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D2C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2C3N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 14)
        return h.Mark(k4N);
    if (h.D < 5)
        return h.Mark(kPass);
    // 4D scores 80, so a part score of 20 makes it game and saves a level; otherwise five diamonds
    // must go on to 5D.
    h.Either(h.score >= 20, k4D, k5D);
}

void BridgeSAYCPlayerAI::RateLine_1D2C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2C4C);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 15 && h.C >= 5, k4N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D2C4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D2C4D);
    const BridgeRuleHand h(bsaycpaias);
    // Four diamonds and 13 points are enough to move on, a lower bar than the 15 points and five
    // clubs asked for after 4C.
    h.Either(h.HCP >= 13 && h.D >= 4, k4N, kPass);
}
