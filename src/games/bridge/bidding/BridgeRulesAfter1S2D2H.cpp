// Both partners' calls after 1S-2D and 1S-2H, from the opener's rebid on.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesLadders.h"

using namespace bridge_calls;
using namespace bridge_rule_ladders;

namespace {

// Rates both partners' calls after 1S-2D and 1S-2H, one handler per sequence, where the first
// matching test marks a call and ends the handler. Many of the handlers repeat the shape used
// after 1S-2C with the suits moved, but the two openings of the auction differ: over 2D the opener
// shows four hearts at every strength below 19, while over 2H the minors are shown only from 17. A
// responder's threshold therefore depends on which opener band marked the call before it, and
// changing one side means checking the other.
BRIDGE_RULE_LINE(1S2D)
BRIDGE_RULE_LINE(1S2D2H)
BRIDGE_RULE_LINE(1S2D2H2S)
BRIDGE_RULE_LINE(1S2D2H2N)
BRIDGE_RULE_LINE(1S2D2H3C)
BRIDGE_RULE_LINE(1S2D2H3C3N)
BRIDGE_RULE_LINE(1S2D2H3D)
BRIDGE_RULE_LINE(1S2D2H3H)
BRIDGE_RULE_LINE(1S2D2H3S)
BRIDGE_RULE_LINE(1S2D2S)
BRIDGE_RULE_LINE(1S2D2N)
BRIDGE_RULE_LINE(1S2D3C)
BRIDGE_RULE_LINE(1S2D3D)
BRIDGE_RULE_LINE(1S2D3H)
BRIDGE_RULE_LINE(1S2D3S)
BRIDGE_RULE_LINE(1S2D3N)
BRIDGE_RULE_LINE(1S2D4C)
BRIDGE_RULE_LINE(1S2D4D)
BRIDGE_RULE_LINE(1S2D4S)
BRIDGE_RULE_LINE(1S2H)
BRIDGE_RULE_LINE(1S2H2S)
BRIDGE_RULE_LINE(1S2H2N)
BRIDGE_RULE_LINE(1S2H3C)
BRIDGE_RULE_LINE(1S2H3D)
BRIDGE_RULE_LINE(1S2H3H)
BRIDGE_RULE_LINE(1S2H3S)
BRIDGE_RULE_LINE(1S2H3N)
BRIDGE_RULE_LINE(1S2H4C)
BRIDGE_RULE_LINE(1S2H4D)
BRIDGE_RULE_LINE(1S2H4H)
BRIDGE_RULE_LINE(1S2H4S)

}  // namespace

void BridgeSAYCPlayerAI::RateLine_1S2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 19) {
        // From 19 points five clubs come first, ahead of four hearts. 4C is also marked further
        // down on 17 or 18 with four clubs, so it does not promise five.
        if (h.C >= 5)
            return h.Mark(k4C);
        if (h.H >= 4)
            return h.Mark(k3H);
        if (h.S >= 6)
            return MarkMajorGameFromTwo(h, k2S);
        if (h.D >= 5)
            return h.Mark(k5D);
        return MarkNotrumpGame(h);
    }
    // This stands before the split at 17, so 2H covers everything from a minimum to 18 points.
    // RateLine_1S2D2H3D and RateLine_1S2D2H3H sort that out by testing for 17.
    if (h.H >= 4)
        return h.Mark(k2H);
    if (h.HCP < 17) {
        if (h.D >= 4)
            return h.Mark(k3D);
        return h.Mark(h.balanced ? k2N : k2S);
    }
    if (h.D >= 4)
        return h.Mark(k4D);
    // What is left has 17 or 18 points with neither four hearts nor four diamonds. Four clubs are
    // shown at 4C, and 3S takes the rest.
    h.Either(h.C >= 4, k4C, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2D2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13) {
        if (h.S >= 3)
            return h.Mark(k3S);
        // Three clubs are enough for 3C, the suit not yet called. It says little about length,
        // which is why RateLine_1S2D2H3C wants five clubs for 5C.
        if (h.C >= 3)
            return h.Mark(k3C);
        return MarkNotrumpGame(h);
    }
    // From here the hand is below 13. Seven diamonds outrank four hearts, and three spades are
    // offered only when neither is present.
    if (h.D >= 7)
        return h.Mark(k3D);
    if (h.H >= 4)
        return h.Mark(k3H);
    h.Either(h.S >= 3, k2S, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1S2D2H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2D2H2S);
    const BridgeRuleHand h(bsaycpaias);
    // The opener decides here exactly as the responder does after 1S-2D-2S.
    if (h.HCP >= 13 && h.S >= 3)
        return h.Mark(k4S);
    if (h.HCP < 13 || h.S >= 2)
        return h.Mark(h.S < 2 ? k2N : kPass);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1S2D2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2D2H2N);
    const BridgeRuleHand h(bsaycpaias);
    // The opener decides here exactly as the responder does after 1S-2D-2N.
    if (h.HCP < 13 || h.S < 4)
        return h.Mark(h.HCP >= 13 ? k3N : kPass);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2D2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2D2H3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 5)
        return h.Mark(k5C);
    // Four clubs opposite a possible three are enough only when 3C already ends in game: 60 + 40 =
    // 100.
    if (h.C >= 4 && h.score >= 40)
        return h.Mark(kPass);
    if (h.H < 5)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1S2D2H3C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2D2H3C3N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C < 5 || h.balanced)
        return h.Mark(kPass);
    // With 20 scored, 4C at 80 reaches 100, so the fifth level is needed only without it.
    h.Either(h.score >= 20, k4C, k5C);
}

void BridgeSAYCPlayerAI::RateLine_1S2D2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2D2H3D);
    const BridgeRuleHand h(bsaycpaias);
    // RateLine_1S2D2H marks 3D on seven diamonds, so a doubleton makes nine trumps and is enough
    // to pass with 40 scored. Without the score, a hand under 17 with two diamonds returns to 3S.
    if (h.D >= 2 && h.score >= 40)
        return h.Mark(kPass);
    if (h.HCP < 17)
        return h.Mark(h.D >= 3 ? kPass : k3S);
    if (h.D >= 3)
        return h.Mark(k5D);
    h.Either(h.balanced, k3N, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2D2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2D2H3H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 17, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S2D2H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2D2H3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 3 && h.score >= 10)
        return h.Mark(kPass);
    // Clubs are the suit not called so far, so 3N asks for at least a king's worth of points in
    // them; without that the spade game is chosen.
    h.Either(h.balanced && h.hcpC > 2, k3N, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1S2D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2D2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13 && h.S >= 3)
        return h.Mark(k4S);
    // Both values are tested at once: a weak hand bids 2N with a singleton or void in spades and
    // passes otherwise, and 13 or more with exactly two spades also passes. The notrump step is
    // left for 13 or more with at most one spade.
    if (h.HCP < 13 || h.S >= 2)
        return h.Mark(h.S < 2 ? k2N : kPass);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1S2D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2D2N);
    const BridgeRuleHand h(bsaycpaias);
    // Spade length counts only from 13 points: 12 with four spades passes, 13 with three bids 3N,
    // and 13 with four takes the spade route from 3S.
    if (h.HCP < 13 || h.S < 4)
        return h.Mark(h.HCP >= 13 ? k3N : kPass);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2D3C);
    const BridgeRuleHand h(bsaycpaias);
    // Length is tested before the part score, so four clubs bid 5C even with 40 on the table.
    // RateLine_1S2H3D has the two the other way round and passes there.
    if (h.C >= 4)
        return h.Mark(k5C);
    if (h.C >= 3 && h.score >= 40)
        return h.Mark(kPass);
    if (h.S < 3)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2D3D);
    const BridgeRuleHand h(bsaycpaias);
    // With 15 points five diamonds are enough for game; with 13 or 14 it takes six.
    h.Either((h.HCP >= 15 && h.D >= 5) || (h.HCP >= 13 && h.D >= 6), k5D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S2D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2D3H);
    const BridgeRuleHand h(bsaycpaias);
    // RateLine_1S2D marks 3H from 19 points, so 14 here brings the pair to at least 33. Without
    // the fifth heart the strong hand stops in 4H like a weaker one.
    if (h.HCP >= 14 && h.H >= 5)
        return h.Mark(k4N);
    if (h.H >= 4)
        return h.Mark(k4H);
    if (h.H >= 3 && h.score >= 10)
        return h.Mark(kPass);
    if (h.S < 3)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2D3S);
    const BridgeRuleHand h(bsaycpaias);
    // Two spades are enough for 4S, and a singleton or void turns to 3N, so 3S is not passed.
    h.Either(h.S >= 2, k4S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1S2D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2D3N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 14)
        return h.Mark(k4N);
    h.Either(h.S >= 4, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S2D4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2D4C);
    const BridgeRuleHand h(bsaycpaias);
    // 4C may rest on four clubs, so the move past game wants five here as well as 14 points.
    // Without it, three clubs bid 5C and fewer return to 4S.
    if (h.HCP >= 14 && h.C >= 5)
        return h.Mark(k4N);
    h.Either(h.C >= 3, k5C, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1S2D4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2D4D);
    const BridgeRuleHand h(bsaycpaias);
    // A fifth diamond outweighs any number of spades: 4-4 goes to 4S, but five diamonds and four
    // spades go to 5D.
    h.Either(h.D <= 4 && h.S >= 4, k4S, k5D);
}

void BridgeSAYCPlayerAI::RateLine_1S2D4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2D4S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 14 && h.S >= 3, k4N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2H);
    const BridgeRuleHand h(bsaycpaias);
    // The strong order differs from that over 2D: a five-card minor and six spades are tried
    // before the heart raise, so 4H says none of them was held if the hand has 19 or more.
    if (h.HCP >= 19) {
        if (h.C >= 5)
            return h.Mark(k4C);
        if (h.D >= 5)
            return h.Mark(k4D);
        if (h.S >= 6)
            return MarkMajorGameFromTwo(h, k2S);
        if (h.H >= 4)
            return h.Mark(k4H);
        return MarkNotrumpGame(h);
    }
    // Below 17 a minor is not shown. Four hearts raise to 3H, and the rest choose between 2N and
    // 2S by shape.
    if (h.HCP < 17) {
        if (h.H >= 4)
            return h.Mark(k3H);
        return h.Mark(h.balanced ? k2N : k2S);
    }
    // With 17 or 18 a four-card minor comes before the heart raise, so a hand with four hearts and
    // four diamonds bids 3D, not 4H.
    if (h.D >= 4)
        return h.Mark(k3D);
    if (h.C >= 4)
        return h.Mark(k3C);
    h.Either(h.H >= 4, k4H, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2H2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13 && h.S >= 3)
        return h.Mark(k4S);
    if (h.HCP < 13 || h.S >= 2)
        return h.Mark(h.S < 2 ? k2N : kPass);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1S2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2H2N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP < 13 || h.S < 4)
        return h.Mark(h.HCP >= 13 ? k3N : kPass);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2H3C);
    const BridgeRuleHand h(bsaycpaias);
    // RateLine_1S2H marks 3C on four clubs, so four here make an eight-card fit and 5C; three stop
    // in 3C only when 40 makes it game.
    if (h.C >= 4)
        return h.Mark(k5C);
    if (h.C >= 3 && h.score >= 40)
        return h.Mark(kPass);
    if (h.S < 3)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2H3D);
    const BridgeRuleHand h(bsaycpaias);
    // Unlike over 3C, the part score is looked at before the length.
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(kPass);
    if (h.D >= 4)
        return h.Mark(k5D);
    if (h.S < 3)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2H3H);
    const BridgeRuleHand h(bsaycpaias);
    // 13 is enough here, against 17 in RateLine_1S2D2H3H, because this 3H comes from the opener
    // and that one from a responder below 13.
    h.Either(h.HCP >= 13, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S2H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2H3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 2, k4S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1S2H3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2H3N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 14)
        return h.Mark(k4N);
    h.Either(h.S >= 4, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S2H4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2H4C);
    const BridgeRuleHand h(bsaycpaias);
    // Over 2H the opener jumps to 4C on five clubs and 19 points, so three cards give eight trumps
    // for 5C and 14 points bring the total to 33.
    if (h.HCP >= 14 && h.C >= 5)
        return h.Mark(k4N);
    h.Either(h.C >= 3, k5C, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1S2H4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2H4D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 14 && h.D >= 5)
        return h.Mark(k4N);
    h.Either(h.D >= 3, k5D, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1S2H4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2H4H);
    const BridgeRuleHand h(bsaycpaias);
    // The opener marks 4H from 17 points on, not from 19, so 16 is needed to reach 33 together.
    h.Either(h.HCP >= 16 && h.H >= 5, k4N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S2H4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S2H4S);
    const BridgeRuleHand h(bsaycpaias);
    // Three spades are needed besides the 14 points: a stronger hand with two passes 4S.
    h.Either(h.HCP >= 14 && h.S >= 3, k4N, kPass);
}
