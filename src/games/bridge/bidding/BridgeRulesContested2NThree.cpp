// The player's call after partner's 2N or three-level bid when an opponent doubled or bid: after
// the unusual 2N one of partner's two suits, two cards being enough; over a two-level opening
// 3N or a long suit; after partner's preempt game, notrump or a strong suit of his own.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"

#include <initializer_list>

using namespace bridge_calls;

namespace {

// Picks the player's next call after partner has bid 2N, 3C, 3D, 3H or 3S and the opponents have
// acted. Each RateLine method asserts the line codes it serves and, in most cases, passes the hand
// with the suits still open to a helper for that kind of auction; a few short rules decide on the
// spot. The tests run in order, the first that fits marks the call, and pass is the last resort.
// RateOverMajorPreempt differs from the other helpers: it can return false with nothing marked,
// and its callers then finish the choice.
BRIDGE_RULE_LINE(2N)
BRIDGE_RULE_LINE(3C)
BRIDGE_RULE_LINE(3D)
BRIDGE_RULE_LINE(3H)
BRIDGE_RULE_LINE(3S)
BRIDGE_RULE_LINE(Db)
BRIDGE_RULE_LINE(4H)
BRIDGE_RULE_LINE(4S)
BRIDGE_RULE_LINE(1CPa)
BRIDGE_RULE_LINE(1CDb)
BRIDGE_RULE_LINE(1C3C)
BRIDGE_RULE_LINE(1DPa)
BRIDGE_RULE_LINE(1DDb)
BRIDGE_RULE_LINE(1D3D)
BRIDGE_RULE_LINE(1HPa)
BRIDGE_RULE_LINE(1HDb)
BRIDGE_RULE_LINE(1SPa)
BRIDGE_RULE_LINE(1SDb)
BRIDGE_RULE_LINE(1NPa)
BRIDGE_RULE_LINE(1NDb)
BRIDGE_RULE_LINE(2DPa)
BRIDGE_RULE_LINE(2D3C)
BRIDGE_RULE_LINE(2D3D)
BRIDGE_RULE_LINE(2D3H)
BRIDGE_RULE_LINE(2HPa)
BRIDGE_RULE_LINE(2H3C)
BRIDGE_RULE_LINE(2H3D)
BRIDGE_RULE_LINE(2H3H)
BRIDGE_RULE_LINE(2SPa)
BRIDGE_RULE_LINE(2S3C)
BRIDGE_RULE_LINE(2S3D)
BRIDGE_RULE_LINE(2S3S)
BRIDGE_RULE_LINE(3CPa)

int ThreeOf(int nSuitCode) { return BridgeBidCode(3, nSuitCode + 1); }

// Over 1C or 1D partner's 2N shows hearts and the other minor: game in hearts with 15 and five of
// them, else the longer of the two with hearts first on equal length, down to two cards; with
// neither a long suit of the player's own, six cards with seven of their points.
void RateUnusualOverMinor(const BridgeRuleHand& h, int nMinor, int nOpened)
{
    // Game has to be tested before the loop, where five hearts would match at once and stop at 3H.
    // Fifteen points and five hearts give 4H, fourteen give 3H.
    if (h.HCP >= 15 && h.H >= 5)
        return h.Mark(k4H);
    // Hearts are tested first at each length. Three hearts and four of the minor give the minor in
    // the first turn; two of each give 3H in the last. Counting starts at four, so longer holdings
    // are not told apart: four hearts and six of the minor give 3H.
    for (const i32 nLength : {4, 3, 2}) {
        if (h.H >= nLength)
            return h.Mark(k3H);
        if (h.Len(nMinor) >= nLength)
            return h.Mark(ThreeOf(nMinor));
    }
    // Both of partner's suits are now at most one card long, which leaves eleven or more cards for
    // spades and the opened minor. One of these is therefore at least six long, and the seven
    // points decide whether it is shown.
    if (h.S >= 6 && h.hcpS >= 7)
        return h.Mark(k3S);
    if (h.Len(nOpened) >= 6 && h.Hcp(nOpened) >= 7)
        return h.Mark(ThreeOf(nOpened));
    h.Mark(kPass);
}

// Over 1H, 1S or 1N partner's 2N shows the minors: the longer by length, diamonds when longer or
// better, down to two cards; then a long major of the player's own at the row's lengths.
void RateUnusualForMinors(const BridgeRuleHand& h, i32 nSpades, i32 nHearts)
{
    // More length or more points is enough, so shorter but stronger diamonds also set the flag.
    // With equal length and equal points it stays false and clubs are bid.
    const bool bDiamondsBetter = h.D > h.C || h.hcpD > h.hcpC;
    // The flag counts only once the diamonds reach the length of the turn. Five clubs and four
    // better diamonds give 3C in the first turn. Six clubs and five better diamonds give 3D, since
    // both count as five.
    for (const i32 nLength : {5, 4, 3, 2}) {
        if (h.D >= nLength && bDiamondsBetter)
            return h.Mark(k3D);
        // No flag is needed here: diamonds that are not better are no longer than the clubs, so a
        // minor is bid whenever either has two cards.
        if (h.C >= nLength)
            return h.Mark(k3C);
    }
    // At most two cards lie in the minors at this point, so eleven or more are in the majors.
    // Spades are tested first, and a long suit with fewer than seven points is not shown.
    if (h.S >= nSpades && h.hcpS >= 7)
        return h.Mark(k3S);
    if (h.H >= nHearts && h.hcpH >= 7)
        return h.Mark(k3H);
    h.Mark(kPass);
}

// Partner's 2N over a two-level opening: 3N with 11 where the row allows it, else the row's
// suits in order, five with five of their points or six of any.
void RateNotrumpOverWeakTwo(const BridgeRuleHand& h, bool bNotrump, std::initializer_list<int> suits)
{
    if (bNotrump && h.HCP >= 11)
        return h.Mark(k3N);
    // The order of the row decides, not the better suit: with spades listed before clubs, five
    // spades with five points are bid ahead of seven clubs. Five cards with four points fall
    // short.
    for (const int x : suits)
        if ((h.Len(x) >= 5 && h.Hcp(x) >= 5) || h.Len(x) >= 6)
            return h.Mark(ThreeOf(x));
    h.Mark(kPass);
}

// Partner opened 3C or 3D in suit P: five of it with 18 and a void, 3N with 18 and the other
// suits held where the row allows it, a strong suit of the player's own from the row's list.
void RateOverMinorPreempt(const BridgeRuleHand& h, int nPartner, bool bNotrump, std::initializer_list<int> suits)
{
    // The void cannot be in partner's suit, as three cards are held there. BridgeBidCode is given
    // the suit code plus one, as in ThreeOf.
    if (h.HCP >= 18 && h.Len(nPartner) >= 3 && h.shortest == 0)
        return h.Mark(BridgeBidCode(5, nPartner + 1));
    // This cannot clash with the game above: a void holds no points, so its suit would fail the
    // test for three.
    if (bNotrump && h.HCP >= 18) {
        bool bHeld = true;
        // Partner's suit is let through and the other three each need three points, such as a king
        // or a queen with the jack. The loop relies on the suit codes running without a gap from
        // clubs to spades.
        for (int x = SUITCODE_CLUBS; x <= SUITCODE_SPADES; ++x)
            bHeld = bHeld && (x == nPartner || h.Hcp(x) >= 3);
        if (bHeld)
            return h.Mark(k3N);
    }
    // The first suit of the list that qualifies is bid. Six cards are enough with 15 points; five
    // cards also need nine points in the suit, such as ace, king and queen. With an empty list the
    // hand goes on to pass.
    for (const int x : suits)
        if (h.HCP >= 15 && (h.Len(x) >= 6 || (h.Len(x) >= 5 && h.Hcp(x) >= 9)))
            return h.Mark(ThreeOf(x));
    h.Mark(kPass);
}

// Partner's 3C or 3D over the opponents' opening in suit X: 3N with 15 balanced and X held.
void RateNotrumpOverTheirSuit(const BridgeRuleHand& h, int nTheirs)
{
    // Unlike in the preempt helpers, only the opponents' suit is checked. A lone queen, two
    // points, does not hold it; a king does.
    h.Either(h.HCP >= 15 && h.balanced && h.Hcp(nTheirs) > 2, k3N, kPass);
}

// Partner opened 3H or 3S in suit P: game with 16 and support (two cards with a void), 3N with
// 18 and the other suits held.
bool RateOverMajorPreempt(const BridgeRuleHand& h, int nPartner)
{
    // With a void, two cards of support are enough, and the void is then surely outside partner's
    // suit. Sixteen points and three cards go to game even when the other suits are held, so 3N is
    // left for hands with less support.
    if (h.HCP >= 16 && ((h.Len(nPartner) >= 2 && h.shortest == 0) || h.Len(nPartner) >= 3)) {
        h.Mark(BridgeBidCode(4, nPartner + 1));
        return true;
    }
    // The flag starts from the points and the loop can only clear it, so 17 points never give 3N
    // whatever the suits hold.
    bool bHeld = h.HCP >= 18;
    for (int x = SUITCODE_CLUBS; x <= SUITCODE_SPADES; ++x)
        bHeld = bHeld && (x == nPartner || h.Hcp(x) >= 3);
    if (bHeld) {
        h.Mark(k3N);
        return true;
    }
    return false;
}

}  // namespace

// After 2N over a one-level opening.

void BridgeSAYCPlayerAI::RateLine_2N_Vs_1CPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N);
    // The rule accepts both the pass and the double of 2N, and a hand gets the same call after
    // either.
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_1CPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_1CDb));
    // Partner's minor comes first, the opened one second. Both are plain integers, so swapping
    // them would compile and treat the wrong minor as partner's.
    RateUnusualOverMinor(BridgeRuleHand(bsaycpaias), SUITCODE_DIAMONDS, SUITCODE_CLUBS);
}

void BridgeSAYCPlayerAI::RateLine_2N_Vs_1C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C3C);
    const BridgeRuleHand h(bsaycpaias);
    // With 3C bid on the right a pass no longer leaves partner in 2N, so a suit is bid only with 8
    // points and five cards. Hearts come first: five of each give 3H.
    if (h.HCP >= 8 && h.H >= 5)
        return h.Mark(k3H);
    if (h.HCP >= 8 && h.D >= 5)
        return h.Mark(k3D);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_2N_Vs_1DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N);
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_1DPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_1DDb));
    RateUnusualOverMinor(BridgeRuleHand(bsaycpaias), SUITCODE_CLUBS, SUITCODE_DIAMONDS);
}

void BridgeSAYCPlayerAI::RateLine_2N_Vs_1D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D3D);
    const BridgeRuleHand h(bsaycpaias);
    // Clubs, partner's other suit, can no longer be bid at three over 3D, so hearts are the sole
    // choice.
    h.Either(h.HCP >= 8 && h.H >= 5, k3H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2N_Vs_1HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N);
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_1HPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_1HDb));
    // The numbers are the lengths for spades and then hearts. The suit the opponents opened needs
    // seven cards, the other major six; the rule over 1S swaps them.
    RateUnusualForMinors(BridgeRuleHand(bsaycpaias), 6, 7);
}

void BridgeSAYCPlayerAI::RateLine_2N_Vs_1SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N);
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_1SPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_1SDb));
    RateUnusualForMinors(BridgeRuleHand(bsaycpaias), 7, 6);
}

// The routing sends the double of 2N over 1N here as well as the pass; both decide alike.
void BridgeSAYCPlayerAI::RateLine_2N_Vs_1NPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N);
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_1NPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_1NDb));
    // Over 1N neither major has been bid, so six cards are enough in both.
    RateUnusualForMinors(BridgeRuleHand(bsaycpaias), 6, 6);
}

// After 2N over a two-level opening.

void BridgeSAYCPlayerAI::RateLine_2N_Vs_2DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2DPa);
    // Diamonds are left out as the opponents' suit. Eleven points go to 3N; with ten points, six
    // hearts and four spades the call is 3H.
    RateNotrumpOverWeakTwo(BridgeRuleHand(bsaycpaias), true, {SUITCODE_SPADES, SUITCODE_HEARTS, SUITCODE_CLUBS});
}

void BridgeSAYCPlayerAI::RateLine_2N_Vs_2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D3C);
    // Clubs drop out because 3C is taken. The rows that follow shrink in the same way, keeping
    // just the suits that can still be bid at three.
    RateNotrumpOverWeakTwo(BridgeRuleHand(bsaycpaias), false, {SUITCODE_SPADES, SUITCODE_HEARTS});
}

void BridgeSAYCPlayerAI::RateLine_2N_Vs_2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D3D);
    RateNotrumpOverWeakTwo(BridgeRuleHand(bsaycpaias), false, {SUITCODE_SPADES, SUITCODE_HEARTS});
}

void BridgeSAYCPlayerAI::RateLine_2N_Vs_2D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D3H);
    RateNotrumpOverWeakTwo(BridgeRuleHand(bsaycpaias), false, {SUITCODE_SPADES});
}

void BridgeSAYCPlayerAI::RateLine_2N_Vs_2HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2HPa);
    RateNotrumpOverWeakTwo(BridgeRuleHand(bsaycpaias), true, {SUITCODE_SPADES, SUITCODE_DIAMONDS, SUITCODE_CLUBS});
}

void BridgeSAYCPlayerAI::RateLine_2N_Vs_2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H3C);
    RateNotrumpOverWeakTwo(BridgeRuleHand(bsaycpaias), false, {SUITCODE_SPADES, SUITCODE_DIAMONDS});
}

void BridgeSAYCPlayerAI::RateLine_2N_Vs_2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H3D);
    RateNotrumpOverWeakTwo(BridgeRuleHand(bsaycpaias), false, {SUITCODE_SPADES});
}

void BridgeSAYCPlayerAI::RateLine_2N_Vs_2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H3H);
    // This is the one row with a bid on the right that keeps 3N, so spades are looked at only
    // below 11 points.
    RateNotrumpOverWeakTwo(BridgeRuleHand(bsaycpaias), true, {SUITCODE_SPADES});
}

void BridgeSAYCPlayerAI::RateLine_2N_Vs_2SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2SPa);
    RateNotrumpOverWeakTwo(BridgeRuleHand(bsaycpaias), true, {SUITCODE_HEARTS, SUITCODE_DIAMONDS, SUITCODE_CLUBS});
}

void BridgeSAYCPlayerAI::RateLine_2N_Vs_2S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2S3C);
    RateNotrumpOverWeakTwo(BridgeRuleHand(bsaycpaias), false, {SUITCODE_HEARTS, SUITCODE_DIAMONDS});
}

void BridgeSAYCPlayerAI::RateLine_2N_Vs_2S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2S3D);
    RateNotrumpOverWeakTwo(BridgeRuleHand(bsaycpaias), false, {SUITCODE_HEARTS});
}

// Partner opened 3C or 3D.

void BridgeSAYCPlayerAI::RateLine_3C_Vs_Db(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_Db);
    // Over a double each suit above clubs can be shown at three. They are tested in rising order,
    // so diamonds win over hearts when both qualify.
    RateOverMinorPreempt(BridgeRuleHand(bsaycpaias), SUITCODE_CLUBS, true,
                         {SUITCODE_DIAMONDS, SUITCODE_HEARTS, SUITCODE_SPADES});
}

void BridgeSAYCPlayerAI::RateLine_3C_Vs_3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3D);
    RateOverMinorPreempt(BridgeRuleHand(bsaycpaias), SUITCODE_CLUBS, true, {SUITCODE_HEARTS, SUITCODE_SPADES});
}

void BridgeSAYCPlayerAI::RateLine_3C_Vs_3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3H);
    RateOverMinorPreempt(BridgeRuleHand(bsaycpaias), SUITCODE_CLUBS, true, {SUITCODE_SPADES});
}

void BridgeSAYCPlayerAI::RateLine_3C_Vs_3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3S);
    // No suit can be shown at three over 3S, so the row is empty; 5C and 3N remain.
    RateOverMinorPreempt(BridgeRuleHand(bsaycpaias), SUITCODE_CLUBS, true, {});
}

void BridgeSAYCPlayerAI::RateLine_3C_Vs_4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_4H);
    // 4H has gone past 3N, so notrump is switched off and the choice is between 5C and pass.
    RateOverMinorPreempt(BridgeRuleHand(bsaycpaias), SUITCODE_CLUBS, false, {});
}

void BridgeSAYCPlayerAI::RateLine_3C_Vs_4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_4S);
    RateOverMinorPreempt(BridgeRuleHand(bsaycpaias), SUITCODE_CLUBS, false, {});
}

// Partner bid 3C over the opponents' opening.

void BridgeSAYCPlayerAI::RateLine_3C_Vs_2DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2DPa);
    // Support for partner's clubs plays no part here: 15 balanced points with three or more of
    // them in diamonds give 3N, and any other hand passes.
    RateNotrumpOverTheirSuit(BridgeRuleHand(bsaycpaias), SUITCODE_DIAMONDS);
}

void BridgeSAYCPlayerAI::RateLine_3C_Vs_2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D3D);
    RateNotrumpOverTheirSuit(BridgeRuleHand(bsaycpaias), SUITCODE_DIAMONDS);
}

void BridgeSAYCPlayerAI::RateLine_3C_Vs_2HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2HPa);
    RateNotrumpOverTheirSuit(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS);
}

void BridgeSAYCPlayerAI::RateLine_3C_Vs_2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H3H);
    RateNotrumpOverTheirSuit(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS);
}

void BridgeSAYCPlayerAI::RateLine_3C_Vs_2SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2SPa);
    RateNotrumpOverTheirSuit(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES);
}

void BridgeSAYCPlayerAI::RateLine_3C_Vs_2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2S3S);
    RateNotrumpOverTheirSuit(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES);
}

void BridgeSAYCPlayerAI::RateLine_3D_Vs_Db(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_Db);
    RateOverMinorPreempt(BridgeRuleHand(bsaycpaias), SUITCODE_DIAMONDS, true, {SUITCODE_HEARTS, SUITCODE_SPADES});
}

void BridgeSAYCPlayerAI::RateLine_3D_Vs_3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3H);
    RateOverMinorPreempt(BridgeRuleHand(bsaycpaias), SUITCODE_DIAMONDS, true, {SUITCODE_SPADES});
}

void BridgeSAYCPlayerAI::RateLine_3D_Vs_3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3S);
    RateOverMinorPreempt(BridgeRuleHand(bsaycpaias), SUITCODE_DIAMONDS, true, {});
}

void BridgeSAYCPlayerAI::RateLine_3D_Vs_4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_4H);
    // As after 3C, only the game in partner's minor or a pass is left; 5D outranks both 4H and 4S.
    RateOverMinorPreempt(BridgeRuleHand(bsaycpaias), SUITCODE_DIAMONDS, false, {});
}

void BridgeSAYCPlayerAI::RateLine_3D_Vs_4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_4S);
    RateOverMinorPreempt(BridgeRuleHand(bsaycpaias), SUITCODE_DIAMONDS, false, {});
}

// Partner bid 3D over the opponents' opening.

void BridgeSAYCPlayerAI::RateLine_3D_Vs_2HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2HPa);
    RateNotrumpOverTheirSuit(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS);
}

void BridgeSAYCPlayerAI::RateLine_3D_Vs_2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H3H);
    RateNotrumpOverTheirSuit(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS);
}

void BridgeSAYCPlayerAI::RateLine_3D_Vs_2SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2SPa);
    RateNotrumpOverTheirSuit(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES);
}

void BridgeSAYCPlayerAI::RateLine_3D_Vs_2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2S3S);
    RateNotrumpOverTheirSuit(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES);
}

void BridgeSAYCPlayerAI::RateLine_3D_Vs_3CPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3CPa);
    // Their opening was already at three, but 3N still outranks partner's 3D, so the test stays
    // the same with clubs as the suit to hold.
    RateNotrumpOverTheirSuit(BridgeRuleHand(bsaycpaias), SUITCODE_CLUBS);
}

// Partner opened 3H or 3S.

void BridgeSAYCPlayerAI::RateLine_3H_Vs_Db(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_Db);
    const BridgeRuleHand h(bsaycpaias);
    // The heart game and 3N go first: 16 points with three hearts and six spades give 4H, not 3S.
    if (RateOverMajorPreempt(h, SUITCODE_HEARTS))
        return;
    // The lengths and points are those RateOverMinorPreempt asks of a suit.
    h.Either(h.HCP >= 15 && (h.S >= 6 || (h.S >= 5 && h.hcpS >= 9)), k3S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_3H_Vs_3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3S);
    const BridgeRuleHand h(bsaycpaias);
    // Spades were bid on the right, so none are shown here. 4H and 3N both outrank 3S and stay
    // open to the helper.
    if (!RateOverMajorPreempt(h, SUITCODE_HEARTS))
        h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_3H_Vs_4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_4S);
    // The hand is not looked at, so no BridgeRuleHand is built and the call is marked on the
    // situation directly.
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_3S_Vs_Db(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_Db);
    const BridgeRuleHand h(bsaycpaias);
    // No other suit can be bid at three over partner's 3S, so a false result goes straight to
    // pass.
    if (!RateOverMajorPreempt(h, SUITCODE_SPADES))
        h.Mark(kPass);
}
