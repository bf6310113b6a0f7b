// Both partners' calls after 1C-1H and 1C-1S, from the opener's rebid on.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesLadders.h"

using namespace bridge_calls;
using namespace bridge_rule_ladders;

namespace {

// Each method here handles one auction that began 1C-1H or 1C-1S, and its suffix spells out the
// bids made so far. It asserts that the situation's line code matches, wraps the situation in a
// BridgeRuleHand, and walks a ladder of tests where the first match marks a call and ends the
// method. Order therefore carries meaning: a later test sees just the hands that the earlier ones
// let through. Methods alternate between opener and responder, so a cutoff in one leans on what
// partner's bid promised in the method one step shorter. Changing a range in one place shifts the
// totals behind the replies to it.
BRIDGE_RULE_LINE(1C1H)
BRIDGE_RULE_LINE(1C1H1S)
BRIDGE_RULE_LINE(1C1H1S2S)
BRIDGE_RULE_LINE(1C1H1S2N)
BRIDGE_RULE_LINE(1C1H1N)
BRIDGE_RULE_LINE(1C1H1N2S)
BRIDGE_RULE_LINE(1C1H1N2N)
BRIDGE_RULE_LINE(1C1H1N3H)
BRIDGE_RULE_LINE(1C1H1N3S)
BRIDGE_RULE_LINE(1C1H2C)
BRIDGE_RULE_LINE(1C1H2C2S)
BRIDGE_RULE_LINE(1C1H2D)
BRIDGE_RULE_LINE(1C1H2H)
BRIDGE_RULE_LINE(1C1H2S)
BRIDGE_RULE_LINE(1C1H2N)
BRIDGE_RULE_LINE(1C1H2N3C)
BRIDGE_RULE_LINE(1C1H3C)
BRIDGE_RULE_LINE(1C1H3C3H)
BRIDGE_RULE_LINE(1C1H3C3S)
BRIDGE_RULE_LINE(1C1H3D)
BRIDGE_RULE_LINE(1C1H3D3H)
BRIDGE_RULE_LINE(1C1H3D3S)
BRIDGE_RULE_LINE(1C1H3H)
BRIDGE_RULE_LINE(1C1H3S)
BRIDGE_RULE_LINE(1C1H4H)
BRIDGE_RULE_LINE(1C1S)
BRIDGE_RULE_LINE(1C1S1N)
BRIDGE_RULE_LINE(1C1S1N2N)
BRIDGE_RULE_LINE(1C1S1N3S)
BRIDGE_RULE_LINE(1C1S2C)
BRIDGE_RULE_LINE(1C1S2D)
BRIDGE_RULE_LINE(1C1S2H)
BRIDGE_RULE_LINE(1C1S2S)
BRIDGE_RULE_LINE(1C1S2N)
BRIDGE_RULE_LINE(1C1S2N3C)
BRIDGE_RULE_LINE(1C1S3C)
BRIDGE_RULE_LINE(1C1S3C3S)
BRIDGE_RULE_LINE(1C1S3D)
BRIDGE_RULE_LINE(1C1S3D3S)
BRIDGE_RULE_LINE(1C1S3H)
BRIDGE_RULE_LINE(1C1S3S)
BRIDGE_RULE_LINE(1C1S4S)

}  // namespace

// Opener's rebid falls in three bands: 19 or more points, 17 to 18, and below 17. The replies
// further down count on those floors.
void BridgeSAYCPlayerAI::RateLine_1C1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 19) {
        // Diamonds and spades are tried before the heart raise, so 19 points with four diamonds
        // and four hearts bid 3D, not 4H.
        if (h.D >= 4)
            return h.Mark(k3D);
        if (h.S >= 4)
            return h.Mark(k3S);
        // 2N is left for hands with at most three cards in each of diamonds, spades and hearts,
        // which means at least 13 - 9 = 4 clubs.
        return h.Mark(h.H >= 4 ? k4H : k2N);
    }
    if (h.HCP >= 17) {
        if (h.D >= 4)
            return h.Mark(k2D);
        if (h.S >= 4)
            return h.Mark(k2S);
        // 3C likewise promises four or more clubs, because all three other suits have been ruled
        // out at four cards.
        return h.Mark(h.H >= 4 ? k3H : k3C);
    }
    // Three hearts are enough for a raise only with more than 4 points in the suit: K-Q (3 + 2 =
    // 5) qualifies, a lone ace (4) does not.
    if (h.H >= 4 || (h.H == 3 && h.hcpH > 4))
        return h.Mark(k2H);
    if (h.S >= 4)
        return h.Mark(k1S);
    h.Either(h.C >= 5, k2C, k1N);
}

// Opener's 1S shows at least four spades and fewer than 17 points, so four spades here make an
// eight-card fit.
void BridgeSAYCPlayerAI::RateLine_1C1H1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H1S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13 && h.S >= 4)
        return h.Mark(k4S);
    if (h.HCP >= 13 && h.hcpD > 2)
        return MarkNotrumpGameFromOne(h);
    // 1N is worth 40 in rubber scoring, and 40 + 60 = 100 makes game, so with a score of 60 there
    // is no need to go to 2N.
    if (h.HCP >= 11 && h.S < 4)
        return h.Mark(h.score >= 60 ? k1N : k2N);
    // Hands with 13 or more points and four spades have already left for 4S, so this raise shows
    // 10 to 12.
    if (h.HCP >= 10 && h.S >= 4)
        return h.Mark(k2S);
    if (h.S >= 4)
        return h.Mark(kPass);
    // What remains has fewer than four spades and fewer than 11 points.
    h.Either(h.H >= 6, k2H, k1N);
}

void BridgeSAYCPlayerAI::RateLine_1C1H1S2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H1S2S);
    const BridgeRuleHand h(bsaycpaias);
    // Partner's raise starts at 10 points, so 15 here gives at least 25 together.
    h.Either(h.HCP >= 15, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1H1S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H1S2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 15, k3N, kPass);
}

// Under 11 points the suit bids stay at the two level; from 11 up the same shapes bid one level
// higher. Hands of 13 or more without 3 points in both spades and diamonds also take the higher
// route.
void BridgeSAYCPlayerAI::RateLine_1C1H1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H1N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13 && h.hcpS > 2 && h.hcpD > 2)
        return h.Mark(k3N);
    if (h.HCP < 11) {
        // Spades come before hearts, so five spades and six hearts with 9 points bid 2S.
        if (h.S >= 5)
            return h.Mark(k2S);
        return h.Mark(h.H >= 6 ? k2H : kPass);
    }
    if (h.S >= 5)
        return h.Mark(k3S);
    h.Either(h.H >= 6, k3H, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1C1H1N2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H1N2S);
    const BridgeRuleHand h(bsaycpaias);
    // RateLine_1C1H1N bids 2S on five or more spades, so two here give at least seven trumps; with
    // fewer, opener goes back to notrump.
    h.Either(h.S >= 2, kPass, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1C1H1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H1N2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 15, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1H1N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H1N3H);
    const BridgeRuleHand h(bsaycpaias);
    // The jump to 3H showed six hearts and 11 points: two more hearts make eight trumps, and 15 +
    // 11 = 26 points.
    h.Either(h.HCP >= 15 && h.H >= 2, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1H1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H1N3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 15 && h.S >= 3)
        return h.Mark(k4S);
    if (h.S >= 3 && h.score >= 10)
        return h.Mark(kPass);
    // With two spades the choice turns on strength: 15 points go on to 3N, 14 fall through to the
    // pass.
    if (h.S < 2 || (h.HCP >= 15 && h.S < 3))
        return h.Mark(k3N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1H2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H2C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13 && h.hcpS > 2 && h.hcpD > 2)
        return MarkNotrumpGame(h);
    // 3C scores 60, so a score of 40 completes the 100 for game. Opener's 2C showed five clubs,
    // which makes three here an eight-card fit.
    if (h.C >= 3 && h.score >= 40)
        return h.Mark(k3C);
    if (h.HCP >= 11 && h.S >= 5)
        return h.Mark(k2S);
    if (h.H >= 6)
        return h.Mark(k2H);
    h.Either(h.C < 2, k2N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1H2C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H2C2S);
    const BridgeRuleHand h(bsaycpaias);
    // Partner's 2S showed 11 points and five spades, so this asks for 14 + 11 = 25 points and 3 +
    // 5 = 8 trumps.
    if (h.HCP >= 14 && h.S >= 3)
        return h.Mark(k4S);
    h.Either(h.S < 2, k2N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1H2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H2D);
    const BridgeRuleHand h(bsaycpaias);
    // This stands ahead of the strength test, so with a score of 40 even a strong hand with three
    // diamonds settles for 3D, since 60 + 40 = 100.
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(k3D);
    // Opener's 2D promised 17 points, and 17 + 9 = 26.
    if (h.HCP >= 9)
        return MarkNotrumpGame(h);
    if (h.D >= 3)
        return h.Mark(kPass);
    h.Either(h.H >= 6, k2H, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1C1H2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H2H);
    const BridgeRuleHand h(bsaycpaias);
    // A fifth heart makes up for two points: 11 with five hearts bids the same game as 13 with
    // four.
    h.Either(h.HCP >= 13 || (h.HCP >= 11 && h.H >= 5), k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H2S);
    const BridgeRuleHand h(bsaycpaias);
    // Without four spades, game in notrump needs 11 points; with four of them, 9 are enough for
    // 4S. Hands of 9 or 10 with three spades pass.
    if (h.HCP >= 11 && h.S < 4)
        return MarkNotrumpGame(h);
    if (h.HCP >= 9 && h.S >= 4)
        return h.Mark(k4S);
    h.Either(h.S >= 3, kPass, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1C1H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H2N);
    const BridgeRuleHand h(bsaycpaias);
    // Opener's 2N starts at 19, so 15 here means at least 34 points together.
    if (h.HCP >= 15)
        return h.Mark(k4N);
    h.Either(h.C >= 3, k3C, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C1H2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H2N3C);
    const BridgeRuleHand h(bsaycpaias);
    // Partner's 3C promised three clubs, so five here secure eight trumps for the eleven-trick
    // game.
    h.Either(h.C >= 5, k5C, k3N);
}

// Opener holds at least four clubs and 17 or 18 points. Four clubs here make an eight-card fit,
// and 11 points bring the total to at least 28.
void BridgeSAYCPlayerAI::RateLine_1C1H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 11 && h.C >= 4)
        return h.Mark(k5C);
    // The club fit with a score of 40 passes before the 3S and 3H tests, as 3C already completes
    // game (60 + 40).
    if (h.C >= 4 && h.score >= 40)
        return h.Mark(kPass);
    if (h.HCP >= 11)
        return h.Mark(k3N);
    if (h.S >= 5)
        return h.Mark(k3S);
    if (h.H >= 5)
        return h.Mark(k3H);
    h.Either(h.C < 2, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1H3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H3C3H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 2, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C1H3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H3C3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 2, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C1H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H3D);
    const BridgeRuleHand h(bsaycpaias);
    // Opener's 3D showed 19 points, so 14 here reaches 33, with at least nine diamonds between the
    // hands.
    if (h.HCP >= 14 && h.D >= 5)
        return h.Mark(k4N);
    if (h.D >= 5)
        return h.Mark(k5D);
    // Both results leave the method, so the major suits below are shown only with fewer than three
    // diamonds.
    if (h.D >= 3)
        return h.Mark(h.score >= 40 ? kPass : k3N);
    if (h.S >= 5)
        return h.Mark(k3S);
    h.Either(h.H >= 5, k3H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C1H3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H3D3H);
    const BridgeRuleHand h(bsaycpaias);
    // Three hearts raise to 4H whatever the score; the pass below is for exactly two hearts, where
    // 3H is worth 90 and a score of 10 completes game.
    if (h.H >= 3)
        return h.Mark(k4H);
    h.Either(h.H >= 2 && h.score >= 10, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C1H3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H3D3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 3)
        return h.Mark(k4S);
    h.Either(h.S >= 2 && h.score >= 10, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C1H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H3H);
    const BridgeRuleHand h(bsaycpaias);
    // Opener's 3H starts at 17 points, and 17 + 8 = 25.
    h.Either(h.HCP >= 8, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 14 && h.S >= 5)
        return h.Mark(k4N);
    // Testing four spades first keeps a hand of 8 or more from passing 3S on a score of 10; that
    // pass is left to three-card support or to weaker hands.
    if (h.HCP >= 8 && h.S >= 4)
        return h.Mark(k4S);
    if (h.S >= 3 && h.score >= 10)
        return h.Mark(kPass);
    h.Either(h.HCP >= 8, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1H4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1H4H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 14 && h.H >= 5, k4N, kPass);
}

// The bands match those after 1H, but the order of suits changes with strength: at 19 or more
// diamonds and hearts come before the spade raise, while at 17 or 18 the raise to 3S comes first.
void BridgeSAYCPlayerAI::RateLine_1C1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 19) {
        if (h.D >= 4)
            return h.Mark(k3D);
        if (h.H >= 4)
            return h.Mark(k3H);
        return h.Mark(h.S >= 4 ? k4S : k2N);
    }
    if (h.HCP < 17) {
        if (h.S >= 4 || (h.S == 3 && h.hcpS > 4))
            return h.Mark(k2S);
        return h.Mark(h.C >= 5 ? k2C : k1N);
    }
    if (h.S >= 4)
        return h.Mark(k3S);
    if (h.D >= 4)
        return h.Mark(k2D);
    // By now spades and diamonds are both shorter than four, so 3C again means at least four
    // clubs.
    h.Either(h.H >= 4, k2H, k3C);
}

void BridgeSAYCPlayerAI::RateLine_1C1S1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1S1N);
    const BridgeRuleHand h(bsaycpaias);
    // More than 2 points in a suit takes a king, an ace or Q-J; a lone queen fails the test and
    // the hand moves on to the spade rebids.
    if (h.HCP >= 13 && h.hcpH > 2 && h.hcpD > 2)
        return h.Mark(k3N);
    if (h.HCP < 11)
        return h.Mark(h.S >= 6 ? k2S : kPass);
    h.Either(h.S >= 6, k3S, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1C1S1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1S1N2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 15, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1S1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1S1N3S);
    const BridgeRuleHand h(bsaycpaias);
    // 3S showed six spades and at least 11 points, so two spades and 15 points give eight trumps
    // and 26 points.
    h.Either(h.HCP >= 15 && h.S >= 2, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1S2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1S2C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13 && h.hcpH > 2 && h.hcpD > 2)
        return MarkNotrumpGame(h);
    if (h.C >= 3 && h.score >= 40)
        return h.Mark(k3C);
    if (h.S >= 6)
        return h.Mark(k2S);
    // Opener has five clubs, so a pass on two means a seven-card fit; with a singleton or void the
    // hand tries 2N.
    h.Either(h.C < 2, k2N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1S2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1S2D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(k3D);
    if (h.HCP >= 9)
        return MarkNotrumpGame(h);
    if (h.D >= 3)
        return h.Mark(kPass);
    // Only hands below 9 points with fewer than three diamonds get here.
    h.Either(h.S >= 6, k2S, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1C1S2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1S2H);
    const BridgeRuleHand h(bsaycpaias);
    // Strength is tested before heart length, so the pass on three hearts is reached only below 9
    // points.
    if (h.HCP >= 9)
        return MarkNotrumpGame(h);
    if (h.H >= 3)
        return h.Mark(kPass);
    h.Either(h.S >= 6, k2S, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1C1S2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1S2S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 13 || (h.HCP >= 11 && h.S >= 5), k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1S2N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 15)
        return h.Mark(k4N);
    h.Either(h.C >= 3, k3C, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C1S2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1S2N3C);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.C < 5, k3N, k5C);
}

void BridgeSAYCPlayerAI::RateLine_1C1S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1S3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 11 && h.C >= 4)
        return h.Mark(k5C);
    if (h.C >= 4 && h.score >= 40)
        return h.Mark(kPass);
    if (h.HCP >= 11)
        return h.Mark(k3N);
    if (h.S >= 5)
        return h.Mark(k3S);
    h.Either(h.C < 2, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1S3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1S3C3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S < 2, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1S3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 14 && h.D >= 5)
        return h.Mark(k4N);
    if (h.D >= 5)
        return h.Mark(k5D);
    // Spades are shown only when diamonds are short; with three or four diamonds the choice is
    // between passing 3D at a score of 40 and 3N.
    if (h.D < 3 && h.S >= 5)
        return h.Mark(k3S);
    h.Either(h.D >= 3 && h.score >= 40, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C1S3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1S3D3S);
    const BridgeRuleHand h(bsaycpaias);
    // The score test comes first here, so three spades with a score of 10 pass 3S, worth 90,
    // instead of raising to 4S as they do without it.
    if (h.S >= 2 && h.score >= 10)
        return h.Mark(kPass);
    h.Either(h.S < 3, k3N, k4S);
}

void BridgeSAYCPlayerAI::RateLine_1C1S3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1S3H);
    const BridgeRuleHand h(bsaycpaias);
    // A score of 10 makes 3H enough for game (90 + 10), so three hearts pass whatever the
    // strength. Without it, 8 points facing opener's 19 go on.
    if (h.H >= 3 && h.score >= 10)
        return h.Mark(kPass);
    if (h.HCP >= 8)
        return h.Mark(h.H < 4 ? k3N : k4H);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1S3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 8, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C1S4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C1S4S);
    const BridgeRuleHand h(bsaycpaias);
    // Opener's 4S showed at least 19 points, so 14 here makes 33 and is worth going past game;
    // fewer points or only four spades stop.
    h.Either(h.HCP >= 14 && h.S >= 5, k4N, kPass);
}
