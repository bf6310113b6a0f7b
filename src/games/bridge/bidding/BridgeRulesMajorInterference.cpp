// The responder's first call after partner's 1H or 1S and the right-hand opponent's double or
// bid: the weak jump raise, the raises by points and score, notrump with the opponent's suit held,
// the cue bid and strong new suits, the negative double and the redouble.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesLadders.h"

using namespace bridge_calls;
using namespace bridge_rule_ladders;

namespace {

// Picks the responder's call after partner opened 1H or 1S and the next opponent doubled or bid,
// with one method for each pair of opening and interference. A method checks both line codes,
// builds a BridgeRuleHand and walks its rows from top to bottom; the first that fits marks one
// call and returns, so later rows rely on what earlier ones took away. Over two of a minor both
// openings share RateMajorOverMinorOvercall. Many game bids go through the ladders, which lower
// the level when a part score already counts.
BRIDGE_RULE_LINE(Db)
BRIDGE_RULE_LINE(1H)
BRIDGE_RULE_LINE(1N)
BRIDGE_RULE_LINE(1S)
BRIDGE_RULE_LINE(2C)
BRIDGE_RULE_LINE(2D)
BRIDGE_RULE_LINE(2H)
BRIDGE_RULE_LINE(2N)
BRIDGE_RULE_LINE(2S)
BRIDGE_RULE_LINE(3C)
BRIDGE_RULE_LINE(3D)
BRIDGE_RULE_LINE(3H)
BRIDGE_RULE_LINE(3S)

// Over partner's major and the right-hand opponent's two of a minor: the weak jump raise, a
// strong new suit at the three level (the other major, then the other minor), the raises by
// points, the cue bid, a new suit at the two level (with hearts opened the cheaper diamonds
// first, with spades the hearts; diamonds only over clubs), notrump with their suit held, the
// simple raise and the negative double.
void RateMajorOverMinorOvercall(const BridgeRuleHand& h, int nOpened, int nMinor)
{
    const int nOther = nOpened == SUITCODE_HEARTS ? SUITCODE_SPADES : SUITCODE_HEARTS;
    const int nOtherMinor = nMinor == SUITCODE_CLUBS ? SUITCODE_DIAMONDS : SUITCODE_CLUBS;
    // The suit argument of BridgeBidCode is one more than the suit code, as in the other suit bids
    // below.
    const int nThree = BridgeBidCode(3, nOpened + 1);
    // Five trumps and a singleton or void make up for few points, but a vulnerable hand needs at
    // least 5. This row has to precede the point raises: 10 points, five trumps and a singleton
    // with no part score go to four of the major here, where the 10 to 12 row would stop at three.
    if (h.HCP <= 10 && h.Len(nOpened) >= 5 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMajorGameFromThree(h, nThree);
    // The strong suits come before the raises, so 18 points with three trumps and five good cards
    // in the other major bid that suit instead of the cue bid.
    if (h.Len(nOther) >= 5 && h.Hcp(nOther) > 4 && h.HCP >= 17)
        return h.Mark(BridgeBidCode(3, nOther + 1));
    if (h.Len(nOtherMinor) >= 5 && h.Hcp(nOtherMinor) > 4 && h.HCP >= 17)
        return h.Mark(BridgeBidCode(3, nOtherMinor + 1));
    if (h.Len(nOpened) >= 3 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(nThree);
    // Bidding the opponent's own minor, for instance 3C over 2C, carries the raise with 13 or more
    // points; the direct raise above is kept for 10 to 12.
    if (h.Len(nOpened) >= 3 && h.HCP >= 13)
        return h.Mark(BridgeBidCode(3, nMinor + 1));
    const bool bTwoDiamonds = nMinor == SUITCODE_CLUBS && h.D >= 5 && h.HCP >= 11;
    const bool bTwoOther = h.Len(nOther) >= 5 && h.HCP >= 11;
    // The tests on nOpened only set the order. With five cards in both suits, 12 points and fewer
    // than three trumps, the hand bids 2D after 1H over 2C, but 2H after 1S over 2C.
    if (nOpened == SUITCODE_HEARTS && bTwoDiamonds)
        return h.Mark(k2D);
    if (bTwoOther)
        return h.Mark(BridgeBidCode(2, nOther + 1));
    if (nOpened == SUITCODE_SPADES && bTwoDiamonds)
        return h.Mark(k2D);
    // Hands with three trumps and 10 or more points have left by now, so notrump is for those
    // without a fit.
    if (h.HCP >= 16 && h.Hcp(nMinor) > 2)
        return MarkNotrumpGame(h);
    if (h.HCP >= 13 && h.Hcp(nMinor) > 2)
        return h.Mark(k2N);
    if (h.Len(nOpened) >= 3 && h.HCP >= 6)
        return h.Mark(BridgeBidCode(2, nOpened + 1));
    // What is left with 11 points has fewer than three trumps and, because five cards would have
    // been bid at the two level, exactly four in the other major.
    if (h.Len(nOther) >= 4 && h.HCP >= 11)
        return h.Mark(CALLCODE_DOUBLE);
    h.Mark(kPass);
}

}  // namespace

void BridgeSAYCPlayerAI::RateLine_1H_Vs_Db(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_Db);
    const BridgeRuleHand h(bsaycpaias);
    // The weak jump must come before the 1S row for six spades: 7 points with 4 of them in spades
    // give 2S, with 3 in spades 1S.
    if (h.S >= 6 && h.hcpS > 3 && h.HCP >= 5 && h.HCP <= 9)
        return h.Mark(k2S);
    if (h.C >= 7 && h.hcpC > 4 && h.HCP >= 5 && h.HCP <= 9)
        return h.Mark(k3C);
    if (h.D >= 7 && h.hcpD > 4 && h.HCP >= 5 && h.HCP <= 9)
        return h.Mark(k3D);
    // 2N is a raise here, not an offer of notrump: it asks for three hearts and 10 points and
    // tests no other suit. Standing above the last 1S row and the redouble, it takes 11 points
    // with three hearts and four spades.
    if (h.H >= 3 && h.HCP >= 10)
        return h.Mark(k2N);
    if (h.S >= 6 && h.HCP >= 6)
        return h.Mark(k1S);
    // The ceiling of 10 splits the long minors: six clubs with 9 points bid 2C, but with 13 points
    // they go on to 1S on four spades or else to the redouble.
    if (h.C >= 6 && h.HCP >= 6 && h.HCP <= 10)
        return h.Mark(k2C);
    if (h.D >= 6 && h.HCP >= 6 && h.HCP <= 10)
        return h.Mark(k2D);
    if (h.S >= 4 && h.HCP >= 6)
        return h.Mark(k1S);
    // Hands that redouble hold at most two hearts and three spades, as anything longer with 10
    // points has been bid already.
    if (h.HCP >= 10)
        return h.Mark(CALLCODE_REDOUBLE);
    // At most 9 points are left by now. MarkNoTrim keeps the jump at the three level.
    if (h.H >= 3 && h.hcpH > 2 && h.HCP >= 5)
        return h.MarkNoTrim(k3H);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S);
    const BridgeRuleHand h(bsaycpaias);
    // Hearts can still be bid at two, so the ladder starts one step lower: 2H with 40 scored, 3H
    // with 10, otherwise 4H.
    if (h.HCP <= 10 && h.H >= 5 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMajorGameFromTwo(h, k2H);
    if (h.D >= 5 && h.hcpD > 4 && h.HCP >= 17)
        return h.Mark(k3D);
    if (h.H >= 3 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3H);
    if (h.H >= 3 && h.HCP >= 13)
        return h.Mark(k2S);
    if (h.C >= 5 && h.HCP >= 11)
        return h.Mark(k2C);
    if (h.D >= 5 && h.HCP >= 11)
        return h.Mark(k2D);
    if (h.HCP >= 16 && h.hcpS > 2)
        return MarkNotrumpGame(h);
    if (h.HCP >= 13 && h.hcpS > 2)
        return h.Mark(k2N);
    // The same 2S as the cue bid with three hearts, now for strong hands with no heart fit, no
    // five-card minor and no spade holding; without this row they would fall through to Pass.
    if (h.HCP >= 13)
        return h.Mark(k2S);
    if (h.HCP >= 8 && h.HCP <= 10 && h.hcpS > 2 && h.H < 2)
        return h.Mark(k1N);
    if (h.H >= 3 && h.HCP >= 6)
        return h.Mark(k2H);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N);
    const BridgeRuleHand h(bsaycpaias);
    // The rows test a lower limit only, so their order sets the bands: with three hearts 6 to 9
    // points give 2H and 10 or more 3H, while four hearts with 13 reach 4H. Fewer than three
    // hearts pass whatever the points.
    if (h.H >= 4 && h.HCP >= 13)
        return h.Mark(k4H);
    if (h.H >= 3 && h.HCP >= 10)
        return h.Mark(k3H);
    if (h.H >= 3 && h.HCP >= 6)
        return h.Mark(k2H);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2C);
    const BridgeRuleHand h(bsaycpaias);
    RateMajorOverMinorOvercall(h, SUITCODE_HEARTS, SUITCODE_CLUBS);
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D);
    const BridgeRuleHand h(bsaycpaias);
    // Diamonds are their suit here, so in the shared routine the strong minor becomes 3C, the cue
    // bid 3D, and the 2D response drops out.
    RateMajorOverMinorOvercall(h, SUITCODE_HEARTS, SUITCODE_DIAMONDS);
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 10 && h.H >= 5 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMajorGameFromThree(h, k3H);
    // The heart fit is tested before the strong minors, the reverse of the order over 2C or 2D: 18
    // points with three hearts and five good clubs bid 2S here. Spades are not tested.
    if (h.H >= 3 && h.HCP >= 13)
        return h.Mark(k2S);
    if (h.C >= 5 && h.hcpC > 4 && h.HCP >= 17)
        return h.Mark(k3C);
    if (h.D >= 5 && h.hcpD > 4 && h.HCP >= 17)
        return h.Mark(k3D);
    if (h.H >= 3 && h.HCP >= 10)
        return h.Mark(k3H);
    if (h.HCP >= 11)
        return h.Mark(CALLCODE_DOUBLE);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 10 && h.H >= 5 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMajorGameFromThree(h, k3H);
    if (h.C >= 5 && h.hcpC > 4 && h.HCP >= 17)
        return h.Mark(k3C);
    if (h.D >= 5 && h.hcpD > 4 && h.HCP >= 17)
        return h.Mark(k3D);
    // Three hearts with 8 points pass in this method, because 2H ranks below 2S and the raise to
    // 3H starts at 10.
    if (h.H >= 3 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3H);
    if (h.H >= 3 && h.HCP >= 13)
        return h.Mark(k3S);
    if (h.HCP >= 16 && h.hcpS > 2)
        return MarkNotrumpGame(h);
    if (h.HCP >= 13 && h.hcpS > 2)
        return h.Mark(k2N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 10 && h.H >= 5 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMajorGameFromThree(h, k3H);
    // Both minors are tested because the first-call rules use 2N over a major for clubs and
    // diamonds. The row precedes the raises, so 17 points with three hearts and both minors held
    // choose notrump.
    if (h.HCP >= 16 && h.hcpC > 2 && h.hcpD > 2)
        return MarkNotrumpGame(h);
    if (h.H >= 3 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3H);
    if (h.H >= 3 && h.HCP >= 13)
        return h.Mark(k3D);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 11)
        return h.Mark(k3S);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 10 && h.H >= 5 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMajorGameFromThree(h, k3H);
    // Weak and strong hands end in the same ladder: with nothing scored, four hearts with 14
    // points bid 4H, and so do five hearts with a singleton and 6 points.
    if (h.H >= 3 && h.HCP >= 13)
        return MarkMajorGameFromThree(h, k3H);
    if (h.D >= 5 && h.hcpD > 4 && h.HCP >= 17)
        return h.Mark(k3D);
    if (h.H >= 3 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3H);
    // 3N is marked outright, since the notrump ladder would answer 2N at a part score of 30, and
    // that ranks below 3C.
    if (h.HCP >= 14 && h.hcpC > 2)
        return h.Mark(k3N);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 11)
        return h.Mark(k3S);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 10 && h.H >= 5 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMajorGameFromThree(h, k3H);
    if (h.H >= 3 && h.HCP >= 13)
        return MarkMajorGameFromThree(h, k3H);
    if (h.H >= 3 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3H);
    // Three hearts with this many points were raised above, so 3N is for at most two hearts.
    if (h.HCP >= 14 && h.hcpD > 2)
        return h.Mark(k3N);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 11)
        return h.Mark(k3S);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 10 && h.H >= 5 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMajorGameFromThree(h, k3H);
    if (h.H >= 3 && h.HCP >= 13)
        return MarkMajorGameFromThree(h, k3H);
    if (h.HCP >= 14 && h.hcpS > 2)
        return h.Mark(k3N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_Db(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_Db);
    const BridgeRuleHand h(bsaycpaias);
    // Hearts can only jump to the three level, so this asks for seven cards with more than 4
    // points in them, where the 2S jump after 1H asks for six with more than 3.
    if (h.H >= 7 && h.hcpH > 4 && h.HCP >= 5 && h.HCP <= 9)
        return h.Mark(k3H);
    if (h.C >= 7 && h.hcpC > 4 && h.HCP >= 5 && h.HCP <= 9)
        return h.Mark(k3C);
    if (h.D >= 7 && h.hcpD > 4 && h.HCP >= 5 && h.HCP <= 9)
        return h.Mark(k3D);
    if (h.S >= 3 && h.HCP >= 10)
        return h.Mark(k2N);
    if (h.H >= 6 && h.HCP >= 6 && h.HCP <= 10)
        return h.Mark(k2H);
    if (h.C >= 6 && h.HCP >= 6 && h.HCP <= 10)
        return h.Mark(k2C);
    if (h.D >= 6 && h.HCP >= 6 && h.HCP <= 10)
        return h.Mark(k2D);
    if (h.HCP >= 10)
        return h.Mark(CALLCODE_REDOUBLE);
    if (h.S >= 3 && h.hcpS > 2 && h.HCP >= 5)
        return h.MarkNoTrim(k3S);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 4 && h.HCP >= 13)
        return h.Mark(k4S);
    if (h.S >= 3 && h.HCP >= 10)
        return h.Mark(k3S);
    if (h.S >= 3 && h.HCP >= 6)
        return h.Mark(k2S);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2C);
    const BridgeRuleHand h(bsaycpaias);
    RateMajorOverMinorOvercall(h, SUITCODE_SPADES, SUITCODE_CLUBS);
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D);
    const BridgeRuleHand h(bsaycpaias);
    RateMajorOverMinorOvercall(h, SUITCODE_SPADES, SUITCODE_DIAMONDS);
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 10 && h.S >= 5 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMajorGameFromThree(h, k3S);
    if (h.C >= 5 && h.hcpC > 4 && h.HCP >= 17)
        return h.Mark(k3C);
    if (h.D >= 5 && h.hcpD > 4 && h.HCP >= 17)
        return h.Mark(k3D);
    if (h.S >= 3 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3S);
    // 3H, their suit, carries the strong raise and comes before notrump, so 17 points with three
    // spades and no strong minor bid 3H even when hearts are held.
    if (h.S >= 3 && h.HCP >= 13)
        return h.Mark(k3H);
    if (h.HCP >= 16 && h.hcpH > 2)
        return MarkNotrumpGame(h);
    if (h.HCP >= 13 && h.hcpH > 2)
        return h.Mark(k2N);
    // 2S ranks above 2H, so the light raise is still open; it serves 6 to 9 points.
    if (h.S >= 3 && h.HCP >= 6)
        return h.Mark(k2S);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 10 && h.S >= 5 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMajorGameFromThree(h, k3S);
    if (h.S >= 3 && h.HCP >= 13)
        return h.Mark(k3H);
    if (h.C >= 5 && h.hcpC > 4 && h.HCP >= 17)
        return h.Mark(k3C);
    if (h.D >= 5 && h.hcpD > 4 && h.HCP >= 17)
        return h.Mark(k3D);
    if (h.S >= 3 && h.HCP >= 10)
        return h.Mark(k3S);
    // Three spades with 10 points or more have left, so a hand that doubles has at most two.
    if (h.HCP >= 11)
        return h.Mark(CALLCODE_DOUBLE);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 10 && h.S >= 5 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMajorGameFromThree(h, k3S);
    if (h.HCP >= 16 && h.hcpC > 2 && h.hcpD > 2)
        return MarkNotrumpGame(h);
    if (h.S >= 3 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3S);
    if (h.S >= 3 && h.HCP >= 13)
        return h.Mark(k3D);
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 11)
        return h.Mark(k3H);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 10 && h.S >= 5 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMajorGameFromThree(h, k3S);
    // Once 10 is scored this gives 3S, the same call as the 10 to 12 row; otherwise 4S separates
    // the two.
    if (h.S >= 3 && h.HCP >= 13)
        return MarkMajorGameFromThree(h, k3S);
    if (h.D >= 5 && h.hcpD > 4 && h.HCP >= 17)
        return h.Mark(k3D);
    if (h.S >= 3 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3S);
    if (h.HCP >= 14 && h.hcpC > 2)
        return h.Mark(k3N);
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 11)
        return h.Mark(k3H);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 10 && h.S >= 5 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMajorGameFromThree(h, k3S);
    if (h.S >= 3 && h.HCP >= 13)
        return MarkMajorGameFromThree(h, k3S);
    if (h.S >= 3 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3S);
    if (h.HCP >= 14 && h.hcpD > 2)
        return h.Mark(k3N);
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 11)
        return h.Mark(k3H);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 10 && h.S >= 5 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMajorGameFromThree(h, k3S);
    if (h.S >= 3 && h.HCP >= 13)
        return MarkMajorGameFromThree(h, k3S);
    if (h.S >= 3 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3S);
    // Apart from Pass, 3N is the only call left for a hand with fewer than three spades.
    if (h.HCP >= 14 && h.hcpH > 2)
        return h.Mark(k3N);
    h.Mark(kPass);
}
