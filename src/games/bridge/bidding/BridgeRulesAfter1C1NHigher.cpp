// Both partners' calls after 1C-1N and the higher responses to 1C, from the opener's rebid on.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesLadders.h"

using namespace bridge_calls;
using namespace bridge_rule_ladders;

namespace {

// Picks the next call for whichever partner is on turn once 1C has been answered by 1N or anything
// higher. A handler's name spells the auction so far, so three calls mean the responder is
// choosing and two or four mean the opener is. Each handler asserts its line code, reads the
// situation into a BridgeRuleHand, then runs ordered tests on points, suit lengths and part score
// until one marks a call. The handlers do not call one another; a call marked in one, such as 3H
// after 1C-2H-3C, leads to the line that partner's handler answers.
BRIDGE_RULE_LINE(1C1N)
BRIDGE_RULE_LINE(1C1N2C)
BRIDGE_RULE_LINE(1C1N2D)
BRIDGE_RULE_LINE(1C1N2H)
BRIDGE_RULE_LINE(1C1N2S)
BRIDGE_RULE_LINE(1C1N2N)
BRIDGE_RULE_LINE(1C1N3D)
BRIDGE_RULE_LINE(1C1N3H)
BRIDGE_RULE_LINE(1C1N3S)
BRIDGE_RULE_LINE(1C2C)
BRIDGE_RULE_LINE(1C2C2N)
BRIDGE_RULE_LINE(1C2C3C)
BRIDGE_RULE_LINE(1C2D)
BRIDGE_RULE_LINE(1C2D3C)
BRIDGE_RULE_LINE(1C2D3D)
BRIDGE_RULE_LINE(1C2H)
BRIDGE_RULE_LINE(1C2H2S)
BRIDGE_RULE_LINE(1C2H2N)
BRIDGE_RULE_LINE(1C2H2N3H)
BRIDGE_RULE_LINE(1C2H3C)
BRIDGE_RULE_LINE(1C2H3C3H)
BRIDGE_RULE_LINE(1C2H3D)
BRIDGE_RULE_LINE(1C2H3D3H)
BRIDGE_RULE_LINE(1C2H3H)
BRIDGE_RULE_LINE(1C2S)
BRIDGE_RULE_LINE(1C2S2N)
BRIDGE_RULE_LINE(1C2S2N3S)
BRIDGE_RULE_LINE(1C2S3C)
BRIDGE_RULE_LINE(1C2S3C3S)
BRIDGE_RULE_LINE(1C2S3D)
BRIDGE_RULE_LINE(1C2S3D3S)
BRIDGE_RULE_LINE(1C2S3S)
BRIDGE_RULE_LINE(1C2N)
BRIDGE_RULE_LINE(1C3C)
BRIDGE_RULE_LINE(1C3N)

}  // namespace

// Sorts by strength first: 19 or more jumps, under 17 signs off, and what falls through both is
// exactly 17 or 18. With four hearts and three diamonds, 18 points bid 2H and 19 bid 3H.
void BridgeSAYCPlayerAI::RateLine_1C1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 19) {
        if (h.D >= 4)
            return h.Mark(k3D);
        if (h.H >= 4)
            return h.Mark(k3H);
        return h.Mark(h.S >= 4 ? k3S : k3N);
    }
    // A side suit of four cards is not shown in this band, because the return comes before the
    // suit tests. Sixteen points with four hearts and five clubs pass.
    if (h.HCP < 17)
        return h.Mark(h.C >= 6 ? k2C : kPass);
    if (h.D >= 4)
        return h.Mark(k2D);
    if (h.H >= 4)
        return h.Mark(k2H);
    if (h.S >= 4)
        return h.Mark(k2S);
    // By now there is no side suit of four cards and the hand has 17 or 18 points, so club length
    // alone decides.
    h.Either(h.C >= 5, k3C, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1C1N2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1N2C);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.C < 2, k2N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1N2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1N2D);
    const BridgeRuleHand h(bsaycpaias);
    // 3D scores 60, so a part score of 40 completes the 100 needed for game. The test stands ahead
    // of the point count so that a weak hand with three diamonds raises too instead of passing 2D.
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(k3D);
    if (h.HCP < 9)
        return h.Mark(h.D >= 3 ? kPass : k2N);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1C1N2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1N2H);
    const BridgeRuleHand h(bsaycpaias);
    // Three hearts are enough to play in 2H with a minimum; with two or fewer the hand retreats to
    // 2N. From 9 points the heart length no longer matters.
    if (h.HCP < 9)
        return h.Mark(h.H >= 3 ? kPass : k2N);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1C1N2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1N2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP < 9)
        return h.Mark(h.S >= 3 ? kPass : k2N);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1C1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1N2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 9, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1N3D);
    const BridgeRuleHand h(bsaycpaias);
    // Nine points and five diamonds go on to 5D even when a part score of 40 would make 3D enough,
    // since this comes before the part score is read.
    if (h.HCP >= 9 && h.D >= 5)
        return h.Mark(k5D);
    h.Either(h.D >= 4 && h.score >= 40, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C1N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1N3H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 4)
        return h.Mark(k4H);
    // Four hearts have already gone to 4H, so this means exactly three. 3H scores 90, hence a part
    // score of only 10 turns it into game and lets the hand pass.
    h.Either(h.H >= 3 && h.score >= 10, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1N3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 4)
        return h.Mark(k4S);
    h.Either(h.S >= 3 && h.score >= 10, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2C);
    const BridgeRuleHand h(bsaycpaias);
    // The part score decides before the hand: 3C already makes game from 40.
    if (h.score >= 40)
        return h.Mark(k3C);
    // Five clubs keep a balanced hand out of both notrump branches, leaving it to the club raise
    // at the end. The 19-point test must come before the 17-point one, which would otherwise catch
    // the stronger hands as well.
    if (h.balanced && h.HCP >= 19 && h.C < 5)
        return MarkNotrumpGame(h);
    if (h.balanced && h.HCP >= 17 && h.C < 5)
        return h.Mark(k2N);
    // Seventeen points need a fifth club to raise, while 19 manage with four. An unbalanced 18
    // with four clubs therefore passes.
    h.Either((h.HCP >= 17 && h.C >= 5) || (h.HCP >= 19 && h.C >= 4), k3C, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C2C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2C2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 9, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C2C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2C3C);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 9 && h.C >= 5, k5C, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2D);
    const BridgeRuleHand h(bsaycpaias);
    // Four-card diamond support lowers the bar for 4N by two points: 15 with four diamonds bid it,
    // but 16 with three go on to the tests below.
    if (h.HCP >= 17 || (h.HCP >= 15 && h.D >= 4))
        return h.Mark(k4N);
    if (h.D >= 4)
        return h.Mark(k3D);
    if (h.C >= 6)
        return h.Mark(k3C);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1C2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2D3C);
    const BridgeRuleHand h(bsaycpaias);
    // No branch passes 3C; three clubs are enough support for 5C, and anything shorter chooses 3N.
    h.Either(h.C < 3, k3N, k5C);
}

void BridgeSAYCPlayerAI::RateLine_1C2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2D3D);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 20, k4N, k5D);
}

// Support for hearts is looked at late: four spades or four diamonds are shown first, so a hand
// with four spades and three hearts bids 2S. Under 17 points, 2N is what remains when no suit
// qualifies.
void BridgeSAYCPlayerAI::RateLine_1C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 17)
        return h.Mark(k4N);
    if (h.S >= 4)
        return h.Mark(k2S);
    if (h.D >= 4)
        return h.Mark(k3D);
    if (h.H >= 3)
        return h.Mark(k3H);
    h.Either(h.C >= 6, k3C, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1C2H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2H2S);
    const BridgeRuleHand h(bsaycpaias);
    // The opener's 2S promised four spades, so four more here make eight trumps and settle the
    // game before clubs or notrump are considered.
    if (h.S >= 4)
        return h.Mark(k4S);
    if (h.C < 5)
        return MarkNotrumpGame(h);
    MarkMinorGame(h, k3C);
}

void BridgeSAYCPlayerAI::RateLine_1C2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2H2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 6, k3H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C2H2N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2H2N3H);
    const BridgeRuleHand h(bsaycpaias);
    // Responder rebids 3H here with at least six hearts, so two in the opener's hand already make
    // an eight-card fit.
    h.Either(h.H >= 2, k4H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2H3C);
    const BridgeRuleHand h(bsaycpaias);
    // Club support outranks a long heart suit: three clubs and six hearts give 5C, not 3H.
    if (h.C >= 3)
        return h.Mark(k5C);
    h.Either(h.H >= 6, k3H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C2H3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2H3C3H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 2, k4H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2H3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 5)
        return h.Mark(k5D);
    if (h.D >= 4 && h.score >= 40)
        return h.Mark(kPass);
    // Six hearts are repeated only when clubs are shorter than three; with three or four clubs the
    // same hand bids 3N.
    if (h.C < 5)
        return h.Mark(h.H >= 6 && h.C < 3 ? k3H : k3N);
    // 4C scores 80, so 20 already on the part score make it game. Without that the hand has to go
    // to 5C.
    h.Either(h.score >= 20, k4C, k5C);
}

void BridgeSAYCPlayerAI::RateLine_1C2H3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2H3D3H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 2, k4H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2H3H);
    const BridgeRuleHand h(bsaycpaias);
    // On the usual 4-3-2-1 count a lone ace of hearts is worth 4 and fails the test; king and
    // queen together make 5 and pass it. A 20-point hand with weaker hearts settles for 4H.
    h.Either(h.HCP >= 20 && h.hcpH > 4, k4N, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 17)
        return h.Mark(k4N);
    // Spades are tested twice on purpose of order: four-card support beats a diamond suit, but
    // three-card support waits until four diamonds have been ruled out.
    if (h.S >= 4)
        return h.Mark(k3S);
    if (h.D >= 4)
        return h.Mark(k3D);
    if (h.S >= 3)
        return h.Mark(k3S);
    h.Either(h.C >= 6, k3C, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1C2S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2S2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 6, k3S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C2S2N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2S2N3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 2, k4S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C2S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2S3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 3)
        return h.Mark(k5C);
    h.Either(h.S >= 6, k3S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C2S3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2S3C3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 2, k4S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C2S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2S3D);
    const BridgeRuleHand h(bsaycpaias);
    // Five diamonds bid 5D before the part score is read, so it is only a four-card holding that
    // may pass 3D at 40.
    if (h.D >= 5)
        return h.Mark(k5D);
    if (h.D >= 4 && h.score >= 40)
        return h.Mark(kPass);
    if (h.C < 5)
        return h.Mark(h.S >= 6 && h.C < 3 ? k3S : k3N);
    h.Either(h.score >= 20, k4C, k5C);
}

void BridgeSAYCPlayerAI::RateLine_1C2S3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2S3D3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 2, k4S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2S3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 20 && h.hcpS > 4, k4N, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C2N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 19 && h.C >= 5)
        return h.Mark(k4N);
    // Five clubs qualify at any strength still left, which is 18 or less, while four clubs need at
    // least 17. Sixteen points with four clubs end in 3N.
    if ((h.HCP >= 17 && h.C >= 4) || h.C >= 5)
        return MarkMinorGame(h, k3C);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 4 && h.score >= 40)
        return h.Mark(kPass);
    if (h.HCP >= 17) {
        if (h.C >= 4)
            return h.Mark(k5C);
        // Here clubs are three or fewer, so 19 points try 3N and 17 or 18 leave partner in 3C.
        return h.Mark(h.HCP >= 19 ? k3N : kPass);
    }
    // Below 17 points it takes both a sixth club and 14 points to reach 5C; 13 with six clubs
    // pass.
    h.Either(h.C >= 6 && h.HCP >= 14, k5C, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C3N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 19 || (h.HCP >= 17 && h.C >= 5))
        return h.Mark(k4N);
    if (h.C < 5)
        return h.Mark(kPass);
    // A hand with five clubs that gets this far has under 17 points, as 17 would have bid 4N. It
    // takes 3N out to clubs, stopping at 4C when a part score of 20 makes that game.
    h.Either(h.score >= 20, k4C, k5C);
}
