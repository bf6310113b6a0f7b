// The responder's first call after partner's 1C or 1D and the right-hand opponent's double or
// bid: the weak jump in partner's minor, notrump with the opponent's suit held, raises, the cue bid,
// a suit of his own, the negative double and the redouble.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesLadders.h"

using namespace bridge_calls;
using namespace bridge_rule_ladders;

namespace {

// Picks the responder's call after partner opened 1C or 1D and the next opponent doubled or bid,
// with one method per pair. A method tries its rows from top to bottom on one BridgeRuleHand: the
// first that fits marks a call and returns, and the last line marks Pass. An upper limit missing
// from a row is often supplied by the rows above it, so moving a row can change which hands the
// others see. The weak jumps in partner's minor and the notrump games call the ladders, because
// their level depends on the part score. The diamond raises ask for one card less than the club
// raises.
BRIDGE_RULE_LINE(Db)
BRIDGE_RULE_LINE(1C)
BRIDGE_RULE_LINE(1D)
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

}  // namespace

// After a double only the jump raise keeps its level from the trim: the own side bid last, and
// the trim would otherwise lower it. Marks below the opponent's bid stay; the driver makes them Pass.
void BridgeSAYCPlayerAI::RateLine_1C_Vs_Db(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_Db);
    const BridgeRuleHand h(bsaycpaias);
    // The weak jumps need six cards with more than 3 points in them and must come before the
    // one-level rows, which would take the same hands from 6 points up. With two six-card suits
    // hearts win, then spades.
    if (h.H >= 6 && h.hcpH > 3 && h.HCP >= 5 && h.HCP <= 9)
        return h.Mark(k2H);
    if (h.S >= 6 && h.hcpS > 3 && h.HCP >= 5 && h.HCP <= 9)
        return h.Mark(k2S);
    if (h.D >= 6 && h.hcpD > 3 && h.HCP >= 5 && h.HCP <= 9)
        return h.Mark(k2D);
    // These rows run by length, six, five, then four, and within a length in the order hearts,
    // spades, diamonds. So 8 points with five spades and four hearts bid 1S, and with four of each
    // 1H. No upper limit is set, so a strong hand with a four-card suit also starts at the one
    // level.
    if (h.H >= 6 && h.HCP >= 6)
        return h.Mark(k1H);
    if (h.S >= 6 && h.HCP >= 6)
        return h.Mark(k1S);
    if (h.D >= 6 && h.HCP >= 6)
        return h.Mark(k1D);
    if (h.H >= 5 && h.HCP >= 6)
        return h.Mark(k1H);
    if (h.S >= 5 && h.HCP >= 6)
        return h.Mark(k1S);
    if (h.D >= 5 && h.HCP >= 6)
        return h.Mark(k1D);
    if (h.H >= 4 && h.HCP >= 6)
        return h.Mark(k1H);
    if (h.S >= 4 && h.HCP >= 6)
        return h.Mark(k1S);
    if (h.D >= 4 && h.HCP >= 6)
        return h.Mark(k1D);
    // 2N is the strong club raise. With 10 points no other suit can be longer than three cards by
    // now, so there are at least four clubs; five give 2N, and exactly four leave the 4-3-3-3
    // shape for the redouble below.
    if (h.C >= 5 && h.HCP >= 10)
        return h.Mark(k2N);
    if (h.HCP >= 10)
        return h.Mark(CALLCODE_REDOUBLE);
    // At most 9 points reach this row. From 6 points up a four-card side suit has been bid
    // already, but a hand of exactly 5 may still hold one and raises the clubs instead.
    if (h.C >= 5 && h.hcpC > 2 && h.HCP >= 5)
        return h.MarkNoTrim(k3C);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C_Vs_1D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D);
    const BridgeRuleHand h(bsaycpaias);
    // Seven clubs and a singleton or void allow a jump on 6 points or less, though a vulnerable
    // hand needs 5 or 6. The ladder gives 3C with 40 scored, 4C with 20 and otherwise 5C. Standing
    // first, the row also takes 6-point hands that the raise to 2C would accept.
    if (h.HCP <= 6 && h.C >= 7 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMinorGame(h, k3C);
    if (h.C >= 5 && h.HCP >= 16 && h.hcpD > 2)
        return MarkNotrumpGame(h);
    if (h.C >= 5 && h.HCP >= 13 && h.hcpD > 2)
        return h.Mark(k2N);
    if (h.C >= 5 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3C);
    if (h.C >= 5 && h.HCP >= 6)
        return h.Mark(k2C);
    if (h.C >= 4 && h.HCP >= 13)
        return h.Mark(k2D);
    if (h.H >= 5 && h.HCP >= 11)
        return h.Mark(k2H);
    if (h.S >= 5 && h.HCP >= 11)
        return h.Mark(k2S);
    // A 2D bid for strong hands that no row above took; diamonds are not tested. It stands before
    // the double, so 14 points with four cards in both majors bid 2D.
    if (h.HCP >= 13)
        return h.Mark(k2D);
    // Both majors at once make the double, so it has to precede the single majors. Past this row a
    // hand with 6 points has at most one four-card major, which leaves the order of 1H and 1S
    // without effect.
    if (h.S >= 4 && h.H >= 4 && h.HCP >= 6)
        return h.Mark(CALLCODE_DOUBLE);
    if (h.H >= 4 && h.HCP >= 6)
        return h.Mark(k1H);
    if (h.S >= 4 && h.HCP >= 6)
        return h.Mark(k1S);
    // No major is four cards long and clubs are three at most, so at least four of the 13 cards
    // are diamonds here.
    if (h.HCP >= 8 && h.HCP <= 10 && h.hcpD > 2 && h.C < 4)
        return h.Mark(k1N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C_Vs_1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 6 && h.C >= 7 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMinorGame(h, k3C);
    if (h.C >= 5 && h.HCP >= 16 && h.hcpH > 2)
        return MarkNotrumpGame(h);
    if (h.C >= 5 && h.HCP >= 13 && h.hcpH > 2)
        return h.Mark(k2N);
    if (h.C >= 5 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3C);
    if (h.C >= 5 && h.HCP >= 6)
        return h.Mark(k2C);
    if (h.C >= 4 && h.HCP >= 13)
        return h.Mark(k2H);
    if (h.S >= 5 && h.HCP >= 11)
        return h.Mark(k2S);
    if (h.D >= 4 && h.HCP >= 11)
        return h.Mark(k2D);
    // Exactly four spades double; five bid 1S or 2S, so the calls tell the length apart. The row
    // stands before the second 2H, so 14 points with four spades and no four-card minor double.
    if (h.S == 4 && h.HCP >= 6)
        return h.Mark(CALLCODE_DOUBLE);
    // With 13 points the other three suits are all shorter than four cards by now, so this hand
    // has at least four hearts itself.
    if (h.HCP >= 13)
        return h.Mark(k2H);
    if (h.S >= 5 && h.HCP >= 6)
        return h.Mark(k1S);
    if (h.HCP >= 8 && h.HCP <= 10 && h.hcpH > 2 && h.C < 4)
        return h.Mark(k1N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C_Vs_1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 6 && h.C >= 7 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMinorGame(h, k3C);
    if (h.C >= 5 && h.HCP >= 16 && h.hcpS > 2)
        return MarkNotrumpGame(h);
    if (h.C >= 5 && h.HCP >= 13 && h.hcpS > 2)
        return h.Mark(k2N);
    if (h.C >= 5 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3C);
    if (h.C >= 5 && h.HCP >= 6)
        return h.Mark(k2C);
    if (h.C >= 4 && h.HCP >= 13)
        return h.Mark(k2S);
    if (h.H >= 5 && h.HCP >= 11)
        return h.Mark(k2H);
    if (h.D >= 4 && h.HCP >= 11)
        return h.Mark(k2D);
    // A fifth heart lowers the minimum by a point: 5 points double on five hearts, but on four
    // hearts they pass.
    if (h.H >= 5 && h.HCP >= 5)
        return h.Mark(CALLCODE_DOUBLE);
    if (h.H >= 4 && h.HCP >= 6)
        return h.Mark(CALLCODE_DOUBLE);
    if (h.HCP >= 13)
        return h.Mark(k2S);
    if (h.HCP >= 8 && h.HCP <= 10 && h.hcpS > 2 && h.C < 4)
        return h.Mark(k1N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C_Vs_1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N);
    const BridgeRuleHand h(bsaycpaias);
    // The higher limit must come first: 12 points with five clubs raise to three, 8 points to two.
    // A hand with fewer than five clubs passes.
    if (h.C >= 5 && h.HCP >= 10)
        return h.Mark(k3C);
    if (h.C >= 5 && h.HCP >= 6)
        return h.Mark(k2C);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C_Vs_2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2C);
    const BridgeRuleHand h(bsaycpaias);
    // With 15 points five clubs are enough for 2S; the next row lets in 13 and 14 only with more
    // than 2 points in each major. A 14-point hand without them goes on to 2D on four diamonds, or
    // else to 3C.
    if (h.C >= 5 && h.HCP >= 15)
        return h.Mark(k2S);
    if (h.C >= 5 && h.HCP >= 13 && h.hcpH > 2 && h.hcpS > 2)
        return h.Mark(k2S);
    if (h.D >= 4 && h.HCP >= 11)
        return h.Mark(k2D);
    if (h.C >= 5 && h.HCP >= 10)
        return h.Mark(k3C);
    // At 11 points the double is left with at most four clubs and three diamonds.
    if (h.HCP >= 11)
        return h.Mark(CALLCODE_DOUBLE);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C_Vs_2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 6 && h.C >= 7 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMinorGame(h, k3C);
    if (h.C >= 5 && h.HCP >= 16 && h.hcpD > 2)
        return MarkNotrumpGame(h);
    // With both majors five cards long, hearts are chosen when they hold more points or are
    // longer. At 6 points against 5 in two five-card suits the call is 3H; equal points and equal
    // length leave it to the 3S row.
    if (h.H >= 5 && h.hcpH > 4 && (h.hcpH > h.hcpS || h.H > h.S) && h.HCP >= 17)
        return h.Mark(k3H);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 17)
        return h.Mark(k3S);
    if (h.C >= 5 && h.HCP >= 13 && h.hcpD > 2)
        return h.Mark(k2N);
    // From 7 to 9 points there is no club raise, since 2C ranks under 2D and 3C starts at 10.
    if (h.C >= 5 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3C);
    if (h.C >= 5 && h.HCP >= 13)
        return h.Mark(k3D);
    if (h.H >= 5 && h.HCP >= 11)
        return h.Mark(k2H);
    if (h.S >= 5 && h.HCP >= 11)
        return h.Mark(k2S);
    // Both majors are exactly four cards long here, because a fifth card with 11 points was bid at
    // the two level.
    if (h.S >= 4 && h.H >= 4 && h.HCP >= 11)
        return h.Mark(CALLCODE_DOUBLE);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C_Vs_2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 6 && h.C >= 7 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMinorGame(h, k3C);
    if (h.C >= 5 && h.HCP >= 16 && h.hcpH > 2)
        return MarkNotrumpGame(h);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 17)
        return h.Mark(k3S);
    if (h.D >= 5 && h.hcpD > 4 && h.HCP >= 17)
        return h.Mark(k3D);
    if (h.C >= 5 && h.HCP >= 13 && h.hcpH > 2)
        return h.Mark(k2N);
    if (h.C >= 5 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3C);
    if (h.C >= 5 && h.HCP >= 13)
        return h.Mark(k3H);
    if (h.S >= 5 && h.HCP >= 11)
        return h.Mark(k2S);
    // Five spades with 11 points have bid already, so the double covers four, and it asks for more
    // than 2 points in them.
    if (h.S == 4 && h.hcpS > 2 && h.HCP >= 13)
        return h.Mark(CALLCODE_DOUBLE);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C_Vs_2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 6 && h.C >= 7 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMinorGame(h, k3C);
    if (h.C >= 5 && h.HCP >= 16 && h.hcpS > 2)
        return MarkNotrumpGame(h);
    if (h.D >= 5 && h.hcpD > 4 && h.HCP >= 17)
        return h.Mark(k3D);
    if (h.C >= 5 && h.HCP >= 13 && h.hcpS > 2)
        return h.Mark(k2N);
    if (h.C >= 5 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3C);
    if (h.C >= 5 && h.HCP >= 13)
        return h.Mark(k3S);
    // Hearts over 2S mean the three level, so unlike 2S over 2H this asks for more than 4 points
    // in the suit: five hearts with 4 points there, 12 in all and fewer than five clubs pass.
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 11)
        return h.Mark(k3H);
    if (h.H == 4 && h.hcpH > 2 && h.HCP >= 13)
        return h.Mark(CALLCODE_DOUBLE);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C_Vs_2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 6 && h.C >= 7 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMinorGame(h, k3C);
    // The suits tested are diamonds and hearts, the pair that the first-call rules show with 2N
    // over 1C.
    if (h.C >= 5 && h.HCP >= 16 && h.hcpD > 2 && h.hcpH > 2)
        return MarkNotrumpGame(h);
    if (h.C >= 5 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3C);
    if (h.C >= 5 && h.HCP >= 13)
        return h.Mark(k3H);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 11)
        return h.Mark(k3S);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C_Vs_3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 6 && h.C >= 7 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMinorGame(h, k3C);
    if (h.C >= 5 && h.HCP >= 16 && h.hcpD > 2)
        return MarkNotrumpGame(h);
    // No club raise by points is listed, as 3C ranks below 3D. A hand with two five-card majors of
    // more than 4 points each bids hearts.
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 11)
        return h.Mark(k3H);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 11)
        return h.Mark(k3S);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C_Vs_3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 6 && h.C >= 7 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMinorGame(h, k3C);
    if (h.C >= 5 && h.HCP >= 16 && h.hcpH > 2)
        return MarkNotrumpGame(h);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 11)
        return h.Mark(k3S);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C_Vs_3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 6 && h.C >= 7 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMinorGame(h, k3C);
    // Above 6 points this is the only row that acts; 14 points with five clubs and a spade holding
    // pass.
    if (h.C >= 5 && h.HCP >= 16 && h.hcpS > 2)
        return MarkNotrumpGame(h);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D_Vs_Db(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_Db);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 6 && h.hcpH > 3 && h.HCP >= 5 && h.HCP <= 9)
        return h.Mark(k2H);
    if (h.S >= 6 && h.hcpS > 3 && h.HCP >= 5 && h.HCP <= 9)
        return h.Mark(k2S);
    if (h.C >= 7 && h.hcpC > 4 && h.HCP >= 5 && h.HCP <= 9)
        return h.Mark(k3C);
    if (h.H >= 6 && h.HCP >= 6)
        return h.Mark(k1H);
    if (h.S >= 6 && h.HCP >= 6)
        return h.Mark(k1S);
    // 2C sits between the six-card and the five-card majors: 8 points with six clubs and five
    // hearts bid 2C. At 11 points the ceiling bars it and the hand bids 1H.
    if (h.C >= 6 && h.HCP >= 6 && h.HCP <= 10)
        return h.Mark(k2C);
    if (h.H >= 5 && h.HCP >= 6)
        return h.Mark(k1H);
    if (h.S >= 5 && h.HCP >= 6)
        return h.Mark(k1S);
    if (h.H >= 4 && h.HCP >= 6)
        return h.Mark(k1H);
    if (h.S >= 4 && h.HCP >= 6)
        return h.Mark(k1S);
    // 2N raises diamonds and comes before the redouble. Both majors are at most three cards long
    // here, so a hand that then redoubles, with three diamonds or fewer, has at least four clubs.
    if (h.D >= 4 && h.HCP >= 10)
        return h.Mark(k2N);
    if (h.HCP >= 10)
        return h.Mark(CALLCODE_REDOUBLE);
    if (h.D >= 4 && h.hcpD > 2 && h.HCP >= 5)
        return h.MarkNoTrim(k3D);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D_Vs_1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H);
    const BridgeRuleHand h(bsaycpaias);
    // Six diamonds are enough where the club jump asks for seven. The ladder starts from 3D: that
    // bid with 40 scored, 4D with 20, else 5D.
    if (h.HCP <= 6 && h.D >= 6 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMinorGame(h, k3D);
    if (h.D >= 4 && h.HCP >= 16 && h.hcpH > 2)
        return MarkNotrumpGame(h);
    if (h.D >= 4 && h.HCP >= 13 && h.hcpH > 2)
        return h.Mark(k2N);
    if (h.D >= 4 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3D);
    if (h.D >= 4 && h.HCP >= 6)
        return h.Mark(k2D);
    if (h.D >= 3 && h.HCP >= 13)
        return h.Mark(k2H);
    if (h.S >= 5 && h.HCP >= 11)
        return h.Mark(k2S);
    if (h.C >= 4 && h.HCP >= 11)
        return h.Mark(k2C);
    if (h.S == 4 && h.HCP >= 6)
        return h.Mark(CALLCODE_DOUBLE);
    // By elimination the hand has at most two diamonds, three spades and three clubs, so at least
    // five of its cards are hearts.
    if (h.HCP >= 13)
        return h.Mark(k2H);
    if (h.S >= 5 && h.HCP >= 6)
        return h.Mark(k1S);
    if (h.HCP >= 8 && h.HCP <= 10 && h.hcpH > 2 && h.D < 3)
        return h.Mark(k1N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D_Vs_1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 6 && h.D >= 6 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMinorGame(h, k3D);
    if (h.D >= 4 && h.HCP >= 16 && h.hcpS > 2)
        return MarkNotrumpGame(h);
    if (h.D >= 4 && h.HCP >= 13 && h.hcpS > 2)
        return h.Mark(k2N);
    if (h.D >= 4 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3D);
    if (h.D >= 4 && h.HCP >= 6)
        return h.Mark(k2D);
    if (h.D >= 3 && h.HCP >= 13)
        return h.Mark(k2S);
    if (h.H >= 5 && h.HCP >= 11)
        return h.Mark(k2H);
    // Four clubs with 11 points go ahead of the double, even when four hearts are held too.
    if (h.C >= 4 && h.HCP >= 11)
        return h.Mark(k2C);
    if (h.H == 4 && h.HCP >= 6)
        return h.Mark(CALLCODE_DOUBLE);
    if (h.HCP >= 13)
        return h.Mark(k2S);
    if (h.HCP >= 8 && h.HCP <= 10 && h.hcpS > 2 && h.D < 3)
        return h.Mark(k1N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D_Vs_1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N);
    const BridgeRuleHand h(bsaycpaias);
    // A bid here takes four diamonds; 10 points make it three, 6 to 9 make it two.
    if (h.D >= 4 && h.HCP >= 10)
        return h.Mark(k3D);
    if (h.D >= 4 && h.HCP >= 6)
        return h.Mark(k2D);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D_Vs_2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 6 && h.D >= 6 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMinorGame(h, k3D);
    if (h.D >= 4 && h.HCP >= 16 && h.hcpC > 2)
        return MarkNotrumpGame(h);
    // A tie between two five-card majors in both points and length goes to spades, as after 1C
    // over 2D.
    if (h.H >= 5 && h.hcpH > 4 && (h.hcpH > h.hcpS || h.H > h.S) && h.HCP >= 17)
        return h.Mark(k3H);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 17)
        return h.Mark(k3S);
    if (h.D >= 4 && h.HCP >= 13 && h.hcpC > 2)
        return h.Mark(k2N);
    if (h.D >= 4 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3D);
    if (h.D >= 4 && h.HCP >= 13)
        return h.Mark(k3C);
    if (h.H >= 5 && h.HCP >= 11)
        return h.Mark(k2H);
    if (h.S >= 5 && h.HCP >= 11)
        return h.Mark(k2S);
    if (h.S >= 4 && h.H >= 4 && h.HCP >= 11)
        return h.Mark(CALLCODE_DOUBLE);
    // 2D ranks above 2C, so there is a light raise here that 1C over 2D lacks; with four diamonds
    // only 6 to 9 points are left.
    if (h.D >= 4 && h.HCP >= 6)
        return h.Mark(k2D);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D_Vs_2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D);
    const BridgeRuleHand h(bsaycpaias);
    // This row leaves 13 and 14 points to the next one, which wants both majors held. With 14
    // points and only one of them held, four diamonds settle for 3D.
    if (h.D >= 4 && h.HCP >= 15)
        return h.Mark(k2S);
    if (h.D >= 4 && h.HCP >= 13 && h.hcpH > 2 && h.hcpS > 2)
        return h.Mark(k2S);
    // Four diamonds with 17 points have gone to 2S, so strong clubs are shown on at most three
    // diamonds.
    if (h.C >= 5 && h.hcpC > 4 && h.HCP >= 17)
        return h.Mark(k3C);
    if (h.D >= 4 && h.HCP >= 10)
        return h.Mark(k3D);
    if (h.HCP >= 11)
        return h.Mark(CALLCODE_DOUBLE);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D_Vs_2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 6 && h.D >= 6 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMinorGame(h, k3D);
    if (h.D >= 4 && h.HCP >= 16 && h.hcpH > 2)
        return MarkNotrumpGame(h);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 17)
        return h.Mark(k3S);
    if (h.C >= 5 && h.hcpC > 4 && h.HCP >= 17)
        return h.Mark(k3C);
    if (h.D >= 4 && h.HCP >= 13 && h.hcpH > 2)
        return h.Mark(k2N);
    if (h.D >= 4 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3D);
    // Raises with 13 points or more but no heart holding for notrump go through 3H, their suit.
    if (h.D >= 4 && h.HCP >= 13)
        return h.Mark(k3H);
    if (h.S >= 5 && h.HCP >= 11)
        return h.Mark(k2S);
    if (h.S == 4 && h.hcpS > 2 && h.HCP >= 13)
        return h.Mark(CALLCODE_DOUBLE);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D_Vs_2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 6 && h.D >= 6 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMinorGame(h, k3D);
    if (h.D >= 4 && h.HCP >= 16 && h.hcpS > 2)
        return MarkNotrumpGame(h);
    if (h.C >= 5 && h.hcpC > 4 && h.HCP >= 17)
        return h.Mark(k3C);
    if (h.D >= 4 && h.HCP >= 13 && h.hcpS > 2)
        return h.Mark(k2N);
    if (h.D >= 4 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3D);
    if (h.D >= 4 && h.HCP >= 13)
        return h.Mark(k3S);
    // The hearts stand below the diamond rows: with four diamonds and 10 points or more a hand
    // never gets to show them.
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 11)
        return h.Mark(k3H);
    if (h.H == 4 && h.hcpH > 2 && h.HCP >= 13)
        return h.Mark(CALLCODE_DOUBLE);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D_Vs_2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 6 && h.D >= 6 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMinorGame(h, k3D);
    // Clubs and hearts are the suits tested, matching the 2N that the first-call rules use over
    // 1D.
    if (h.D >= 4 && h.HCP >= 16 && h.hcpC > 2 && h.hcpH > 2)
        return MarkNotrumpGame(h);
    if (h.D >= 4 && h.HCP >= 10 && h.HCP <= 12)
        return h.Mark(k3D);
    if (h.D >= 4 && h.HCP >= 13)
        return h.Mark(k3H);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 11)
        return h.Mark(k3S);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D_Vs_3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 6 && h.D >= 6 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMinorGame(h, k3D);
    if (h.D >= 4 && h.HCP >= 16 && h.hcpC > 2)
        return MarkNotrumpGame(h);
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 11)
        return h.Mark(k3H);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 11)
        return h.Mark(k3S);
    // 3D ranks above 3C, so the raise is open, but it follows the majors: 12 points with four
    // diamonds and five good hearts bid 3H.
    if (h.D >= 4 && h.HCP >= 10)
        return h.Mark(k3D);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D_Vs_3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 6 && h.D >= 6 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMinorGame(h, k3D);
    if (h.D >= 4 && h.HCP >= 16 && h.hcpH > 2)
        return MarkNotrumpGame(h);
    // Without five good spades, a hand above 6 points needs 16, four diamonds and a heart holding
    // to act, so 14 points pass.
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 11)
        return h.Mark(k3S);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D_Vs_3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP <= 6 && h.D >= 6 && h.shortest <= 1 && (!h.vul || h.HCP > 4))
        return MarkMinorGame(h, k3D);
    // Past the weak jump this is the one way to act: 16 points, four diamonds and more than 2
    // points in spades.
    if (h.D >= 4 && h.HCP >= 16 && h.hcpS > 2)
        return MarkNotrumpGame(h);
    h.Mark(kPass);
}
