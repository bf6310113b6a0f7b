// The advance of partner's one-level overcall in diamonds, hearts or spades, after the
// right-hand opponent's pass, double or bid: a strong suit of one's own, the raise at the level the
// points and the score set (jumping with a weak hand and a short suit), notrump, a new suit, or Pass.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"

#include <initializer_list>

using namespace bridge_calls;

namespace {

// Answers partner's 1D, 1H or 1S overcall by trying hand patterns in a fixed order and marking the
// call of the first that fits. Each RateLine rule asserts the two line codes it is written for,
// then either marks Pass outright or builds a BridgeRuleHand from the situation. The heart and
// spade rules mostly pass an OvercallAdvanceRow to RateHeartAdvance or RateSpadeAdvance, while the
// diamond rules chain helpers of their own. A helper that returns true has already marked a call,
// so its caller must stop; false lets the next step try. The order of the steps is therefore part
// of the bidding rule.
BRIDGE_RULE_LINE(1D)
BRIDGE_RULE_LINE(1H)
BRIDGE_RULE_LINE(1S)
BRIDGE_RULE_LINE(1CPa)
BRIDGE_RULE_LINE(1CDb)
BRIDGE_RULE_LINE(1C1S)
BRIDGE_RULE_LINE(1C1N)
BRIDGE_RULE_LINE(1C2C)
BRIDGE_RULE_LINE(1C2D)
BRIDGE_RULE_LINE(1C2H)
BRIDGE_RULE_LINE(1C2S)
BRIDGE_RULE_LINE(1C2N)
BRIDGE_RULE_LINE(1C3C)
BRIDGE_RULE_LINE(1C3N)
BRIDGE_RULE_LINE(1C5C)
BRIDGE_RULE_LINE(1DPa)
BRIDGE_RULE_LINE(1DDb)
BRIDGE_RULE_LINE(1D1S)
BRIDGE_RULE_LINE(1D1N)
BRIDGE_RULE_LINE(1D2C)
BRIDGE_RULE_LINE(1D2D)
BRIDGE_RULE_LINE(1D2H)
BRIDGE_RULE_LINE(1D2S)
BRIDGE_RULE_LINE(1D2N)
BRIDGE_RULE_LINE(1D3D)
BRIDGE_RULE_LINE(1D3N)
BRIDGE_RULE_LINE(1D5D)
BRIDGE_RULE_LINE(1HPa)
BRIDGE_RULE_LINE(1H1N)
BRIDGE_RULE_LINE(1H2C)
BRIDGE_RULE_LINE(1H2D)
BRIDGE_RULE_LINE(1H2H)
BRIDGE_RULE_LINE(1H2S)
BRIDGE_RULE_LINE(1H2N)
BRIDGE_RULE_LINE(1H3D)
BRIDGE_RULE_LINE(1H3H)
BRIDGE_RULE_LINE(1H3N)
BRIDGE_RULE_LINE(1H4H)
BRIDGE_RULE_LINE(1C1H)

struct SuitBid {
    int nSuitCode;
    // One of the call constants, such as k2D. NewSuit compares it with k1S to pick the point
    // limit, so the value decides more than what is marked.
    int nCall;
};

// A row of the advance of partner's major overcall: the strong new suits tried first, the weak
// raise's variant (0 none), the simple raise's, the balanced 15-17's, the 2N clause, the invitation's
// and the new suits at the end.
struct OvercallAdvanceRow {
    // Tried in list order, so with two five-card suits the earlier entry wins. The lists refer to
    // arrays made by the braces at the call; a row is good for the duration of that call and must
    // not be kept afterwards.
    std::initializer_list<SuitBid> strongSuits;
    // Variant 1 may stop at the two level when the score is 40 or more, 2 starts at the three
    // level, and 3 knows game only.
    int nWeakRaise;
    // The numbers differ between the majors. For hearts 1 raises or bids 1N but stands aside with
    // four spades, 2 does so whatever the spades, and 3 only raises. For spades 1 raises or bids
    // 1N but withholds 1N with four hearts, and 2 only raises. Copying a heart row to a spade rule
    // therefore needs this number translated.
    int nSimpleRaise;
    // Variant 1 settles for 1N when the score is 60 or more; 2 goes to 3N at any score, and 0
    // leaves the step out.
    int nBalanced;
    // Off once the opponents have bid 2N or higher. Strong hands with support then go on to the
    // invitation step instead of stopping at 2N.
    bool bTwoNotrump;
    // Variant 1 covers 10 to 12 points and lets the score choose between two and three. Variants 3
    // and 4 bid three with no upper limit, through Mark and MarkNoTrim respectively. Variant 2 is
    // not shared: for hearts it is 10 to 12 points and always three, for spades it has no upper
    // limit and looks at the score.
    int nInvitation;
    // The last step before Pass, also in list order. An empty list sends whatever is left straight
    // to Pass.
    std::initializer_list<SuitBid> newSuits;
};

// The jump raise of a weak hand with a short suit; vulnerable with too little it grades game 1
// and goes on. Answers whether it marked.
bool WeakRaise(const BridgeRuleHand& h, i32 nMajor, int nTwo, int nVariant)
{
    // Five cards in partner's major and a singleton or void are both required. A ten-point hand
    // passes this test too, which is why the step must run before the simple raise and the
    // invitation, which would otherwise take it.
    if (!(h.HCP <= 10 && nMajor >= 5 && h.shortest <= 1))
        return false;
    // Calls are numbered by level and then by the five strains, so adding 5 gives the same suit
    // one level higher: 2H becomes 3H, and adding 10 gives 4H.
    const int nThree = nTwo + 5;
    const int nFour = nTwo + 10;
    // Returning false here is deliberate control flow: the game raise has been graded but nothing
    // marked, so the caller carries on through its later steps and still has to mark a call.
    if (h.vul && h.HCP < 6) {
        h.Grade(nFour, 1);
        return false;
    }
    if (nVariant == 3) {
        h.Mark(nFour);
        return true;
    }
    // The limits match trick scores towards a game of 100: 2H or 2S is worth 60 and needs 40 more,
    // 3H or 3S is worth 90 and needs 10. With variant 1 a score of 45 gives two, 20 gives three
    // and 0 gives four. With variant 2 the score of 45 gives three, since the two level is not
    // considered.
    if (nVariant == 1 && h.score >= 40)
        h.MarkNoTrim(nTwo);
    else
        h.MarkNoTrim(h.score >= 10 ? nThree : nFour);
    return true;
}

// Marks the first listed suit of five or more cards when the hand has at least 17 points. Length
// beyond five is not compared, so a six-card suit listed second loses to a five-card suit listed
// first.
bool StrongSuit(const BridgeRuleHand& h, const OvercallAdvanceRow& row)
{
    for (const SuitBid& sb : row.strongSuits)
        if (h.HCP >= 17 && h.Len(sb.nSuitCode) >= 5) {
            h.Mark(sb.nCall);
            return true;
        }
    return false;
}

// Wants exactly two cards in partner's major, so it cannot compete with the 2N and invitation
// steps, which need at least three. Points outside 15 to 17 answer false and go on.
bool BalancedNotrump(const BridgeRuleHand& h, i32 nMajor, int nVariant)
{
    if (nVariant == 0 || !(h.balanced && nMajor == 2 && h.HCP >= 15 && h.HCP <= 17))
        return false;
    // 1N is worth 40, so 60 already scored makes it enough for game. Variant 1 with a score of 60
    // marks 1N; a score of 50, or variant 2 at any score, marks 3N.
    h.Mark(nVariant == 1 && h.score >= 60 ? k1N : k3N);
    return true;
}

// Marks the first listed suit that has four cards and enough points. The points are tested per
// entry, so a hand of 8 fails a 2D entry but can still be taken by a 1S entry in the same list.
bool NewSuit(const BridgeRuleHand& h, const OvercallAdvanceRow& row)
{
    for (const SuitBid& sb : row.newSuits) {
        // One spade asks less than a two-level suit.
        const bool bOneLevel = sb.nCall == k1S;
        if (h.Len(sb.nSuitCode) >= 4 && h.HCP >= (bOneLevel ? 6 : 11)) {
            h.Mark(sb.nCall);
            return true;
        }
    }
    return false;
}

// Partner overcalled 1H.
void RateHeartAdvance(const BridgeRuleHand& h, const OvercallAdvanceRow& row)
{
    // The short circuit matters: StrongSuit may already have marked, and WeakRaise must not run
    // after it. The test for 0 is needed because WeakRaise itself would treat 0 like variant 2.
    if (StrongSuit(h, row) || (row.nWeakRaise != 0 && WeakRaise(h, h.H, k2H, row.nWeakRaise)))
        return;
    const bool bSimple = h.HCP >= 6 && h.HCP <= 10;
    // Four spades keep the hand out of this step, so that a 1S entry among the new suits can still
    // show them. With 8 points, three hearts and three spades the call is 2H; with two hearts
    // instead it is 1N.
    if (row.nSimpleRaise == 1 && bSimple && h.S < 4)
        return h.H >= 3 ? h.MarkNoTrim(k2H) : h.Mark(k1N);
    if (row.nSimpleRaise == 2 && bSimple)
        return h.H >= 3 ? h.MarkNoTrim(k2H) : h.Mark(k1N);
    // No 1N alternative here, because the rows that use variant 3 follow an opposing 1N or a
    // two-level bid. Fewer than three hearts fall through to the next steps.
    if (row.nSimpleRaise == 3 && bSimple && h.H >= 3)
        return h.MarkNoTrim(k2H);
    if (BalancedNotrump(h, h.H, row.nBalanced))
        return;
    // There is no upper limit, so a hand of 18 points without a listed five-card suit also lands
    // here when it has three hearts. Standing before the invitations, it leaves variants 3 and 4
    // only 10 to 12 points wherever it is switched on.
    if (row.bTwoNotrump && h.HCP >= 13 && h.H >= 3)
        return h.Mark(k2N);
    // Ten points belong to the simple raise as well and arrive here only if that step let them go,
    // as with variant 0, or with variant 1 and four spades.
    if (h.H >= 3 && h.HCP >= 10) {
        const bool bInvitation = h.HCP <= 12;
        // With 11 points and three hearts a score of 40 gives 2H, which then completes a game, and
        // a score of 30 gives 3H.
        if (row.nInvitation == 1 && bInvitation)
            return h.MarkNoTrim(h.score >= 40 ? k2H : k3H);
        if (row.nInvitation == 2 && bInvitation)
            return h.MarkNoTrim(k3H);
        if (row.nInvitation == 3)
            return h.Mark(k3H);
        if (row.nInvitation == 4)
            return h.MarkNoTrim(k3H);
    }
    if (NewSuit(h, row))
        return;
    h.Mark(kPass);
}

// Partner overcalled 1S.
void RateSpadeAdvance(const BridgeRuleHand& h, const OvercallAdvanceRow& row)
{
    if (StrongSuit(h, row) || (row.nWeakRaise != 0 && WeakRaise(h, h.S, k2S, row.nWeakRaise)))
        return;
    const bool bSimple = h.HCP >= 6 && h.HCP <= 10;
    if (row.nSimpleRaise == 1 && bSimple) {
        // Support comes first: with three spades the hand raises even if it also holds four
        // hearts. The heart length is looked at only when 1N is the alternative.
        if (h.S >= 3)
            return h.MarkNoTrim(k2S);
        if (h.H < 4)
            return h.Mark(k1N);
    }
    if (row.nSimpleRaise == 2 && bSimple && h.S >= 3)
        return h.MarkNoTrim(k2S);
    if (BalancedNotrump(h, h.S, row.nBalanced))
        return;
    // Asks for four spades where the heart version is content with three. A hand of 14 points with
    // exactly three spades passes this step and is judged by the invitation variant.
    if (row.bTwoNotrump && h.HCP >= 13 && h.S >= 4)
        return h.Mark(k2N);
    if (h.S >= 3 && h.HCP >= 10) {
        // Variant 1 ends at 12 points, so a stronger hand with three spades goes on to the new
        // suits. Variants 2, 3 and 4 below have no such limit and keep it in spades.
        if (row.nInvitation == 1 && h.HCP <= 12)
            return h.MarkNoTrim(h.score >= 40 ? k2S : k3S);
        if (row.nInvitation == 2)
            return h.MarkNoTrim(h.score >= 40 ? k2S : k3S);
        if (row.nInvitation == 3)
            return h.Mark(k3S);
        if (row.nInvitation == 4)
            return h.MarkNoTrim(k3S);
    }
    if (NewSuit(h, row))
        return;
    h.Mark(kPass);
}

// After partner's 1D over 1C: a strong major first (bHearts, bSpades say which the rule tries).
bool StrongMajor(const BridgeRuleHand& h, bool bHearts, bool bSpades)
{
    if (h.HCP < 17)
        return false;
    // Hearts are looked at first, so five cards in each major give 2H when both flags are set. The
    // flags leave out a major that the opponents have bid or that this jump cannot show in the
    // auction.
    if (bHearts && h.H >= 5) {
        h.Mark(k2H);
        return true;
    }
    if (bSpades && h.S >= 5) {
        h.Mark(k2S);
        return true;
    }
    return false;
}

// The diamond jump of a weak hand: nLadder 60 (2D to 5D), 20 (4D or 5D) or 0 (5D, no flag).
bool WeakDiamondRaise(const BridgeRuleHand& h, int nLadder)
{
    // Needs six diamonds where the major version needs five, and stops at 6 points rather than 10.
    // No hand that fits here can fit DiamondNotrump, which starts at 13.
    if (!(h.HCP <= 6 && h.D >= 6 && h.shortest <= 1))
        return false;
    // As in WeakRaise, the game is only graded, and false makes the caller continue until some
    // later step marks a call.
    if (h.vul && h.HCP < 4) {
        h.Grade(k5D, 1);
        return false;
    }
    if (nLadder == 0) {
        h.Mark(k5D);
        return true;
    }
    // Diamonds score 20 a trick, so 2D, 3D and 4D are worth 40, 60 and 80 and complete 100 from
    // 60, 40 and 20. With a score of 45 ladder 60 gives 3D, while ladder 20 gives 4D because its
    // auctions have taken away 2D and the rule does not use 3D for a weak hand.
    int nCall = k5D;
    if (nLadder == 60 && h.score >= 60)
        nCall = k2D;
    else if (nLadder == 60 && h.score >= 40)
        nCall = k3D;
    else if (h.score >= 20)
        nCall = k4D;
    h.MarkNoTrim(nCall);
    return true;
}

// Notrump with diamond support: 3N with 16, 2N with 13-15 where the rule has it.
bool DiamondNotrump(const BridgeRuleHand& h, bool bTwoNotrump)
{
    // 16 points have no upper limit here. In rules that call StrongMajor first, a hand of 17 with
    // a biddable five-card major has already gone.
    if (h.D >= 4 && h.HCP >= 16) {
        h.Mark(k3N);
        return true;
    }
    // The flag is false in two kinds of rule: where 2N is no longer available, and where a
    // one-level major has to be tried before 2N. The latter repeat this test further down
    // themselves.
    if (bTwoNotrump && h.D >= 4 && h.HCP >= 13 && h.HCP <= 15) {
        h.Mark(k2N);
        return true;
    }
    return false;
}

// The diamond raises after a low interference: 2D or 3D with 11, Pass outside 6-10, 2D, else 1N
// (nEnd 1) or Pass (nEnd 2: 6-10 with three diamonds raise, else Pass).
void DiamondRaises(const BridgeRuleHand& h, int nEnd)
{
    // A score of 60 makes 2D enough for game, so the jump to 3D is not needed. This must precede
    // the range tests below, which would pass a hand of 11 or more.
    if (h.D >= 3 && h.HCP >= 11)
        return h.MarkNoTrim(h.score >= 60 ? k2D : k3D);
    // Value 2 is used once 1N has been bid or overtaken, so a hand without three diamonds passes.
    // Any other value of nEnd behaves like 1.
    if (nEnd == 2)
        return h.HCP >= 6 && h.HCP <= 10 && h.D >= 3 ? h.MarkNoTrim(k2D) : h.Mark(kPass);
    // Hands above 10 points reach this line only with fewer than three diamonds, since the first
    // test took the rest.
    if (h.HCP < 6 || h.HCP > 10)
        return h.Mark(kPass);
    h.D >= 3 ? h.MarkNoTrim(k2D) : h.Mark(k1N);
}

}  // namespace

// Tries the majors by quality before notrump: six cards, then five with more than 4 points in the
// suit, then 2N, then a plain five and at last four cards. With 14 points, four diamonds and five
// hearts, 5 points in hearts give 1H, but 4 points there give 2N. Within each grade hearts precede
// spades, yet five good spades beat five poor hearts.
void BridgeSAYCPlayerAI::RateLine_1D_Vs_1CPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1CPa);
    const BridgeRuleHand h(bsaycpaias);
    if (StrongMajor(h, true, true) || WeakDiamondRaise(h, 60) || DiamondNotrump(h, false))
        return;
    if (h.HCP >= 6 && h.H >= 6)
        return h.Mark(k1H);
    if (h.HCP >= 6 && h.S >= 6)
        return h.Mark(k1S);
    if (h.HCP >= 6 && h.H >= 5 && h.hcpH > 4)
        return h.Mark(k1H);
    if (h.HCP >= 6 && h.S >= 5 && h.hcpS > 4)
        return h.Mark(k1S);
    if (h.D >= 4 && h.HCP >= 13 && h.HCP <= 15)
        return h.Mark(k2N);
    if (h.HCP >= 6 && h.H >= 5)
        return h.Mark(k1H);
    if (h.HCP >= 6 && h.S >= 5)
        return h.Mark(k1S);
    if (h.HCP >= 6 && h.H >= 4)
        return h.Mark(k1H);
    if (h.HCP >= 6 && h.S >= 4)
        return h.Mark(k1S);
    // What is left has fewer than 6 points or no four-card major. Hands of 13 or more with exactly
    // three diamonds also arrive here and are raised, since 2N asked for four.
    DiamondRaises(h, 1);
}

// After the double no major is offered at all: the choice is a diamond raise, notrump or Pass. 2N
// can thus be tested together with 3N, with nothing to be fitted in between.
void BridgeSAYCPlayerAI::RateLine_1D_Vs_1CDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1CDb);
    const BridgeRuleHand h(bsaycpaias);
    if (WeakDiamondRaise(h, 60) || DiamondNotrump(h, true))
        return;
    DiamondRaises(h, 1);
}

// The rule after a pass with hearts removed, as the opponents hold them. Good or long spades still
// come before 2N and ordinary ones after it, so DiamondNotrump is called without its 2N part.
void BridgeSAYCPlayerAI::RateLine_1D_Vs_1C1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C1H);
    const BridgeRuleHand h(bsaycpaias);
    if (StrongMajor(h, false, true) || WeakDiamondRaise(h, 60) || DiamondNotrump(h, false))
        return;
    if (h.HCP >= 6 && (h.S >= 6 || (h.S >= 5 && h.hcpS > 4)))
        return h.Mark(k1S);
    if (h.D >= 4 && h.HCP >= 13 && h.HCP <= 15)
        return h.Mark(k2N);
    if (h.HCP >= 6 && h.S >= 4)
        return h.Mark(k1S);
    DiamondRaises(h, 1);
}

// Spades are the opponents' suit and 1H can no longer be bid, so the only major call left is the
// strong jump to 2H.
void BridgeSAYCPlayerAI::RateLine_1D_Vs_1C1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C1S);
    const BridgeRuleHand h(bsaycpaias);
    if (StrongMajor(h, true, false) || WeakDiamondRaise(h, 60) || DiamondNotrump(h, true))
        return;
    DiamondRaises(h, 1);
}

// The bid of 1N removes that call from the bottom of the ladder, hence the raise-or-pass ending. A
// hand of 8 points with two diamonds, which would bid 1N over 1S, passes here.
void BridgeSAYCPlayerAI::RateLine_1D_Vs_1C1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C1N);
    const BridgeRuleHand h(bsaycpaias);
    if (StrongMajor(h, true, true) || WeakDiamondRaise(h, 60) || DiamondNotrump(h, true))
        return;
    DiamondRaises(h, 2);
}

void BridgeSAYCPlayerAI::RateLine_1D_Vs_1C2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2C);
    const BridgeRuleHand h(bsaycpaias);
    if (StrongMajor(h, true, true) || WeakDiamondRaise(h, 60) || DiamondNotrump(h, true))
        return;
    DiamondRaises(h, 2);
}

// 2D is gone, so the weak raise uses the short ladder and 11 points with three diamonds mean 3D
// whatever the score.
void BridgeSAYCPlayerAI::RateLine_1D_Vs_1C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2D);
    const BridgeRuleHand h(bsaycpaias);
    if (StrongMajor(h, true, true) || WeakDiamondRaise(h, 20) || DiamondNotrump(h, true))
        return;
    // This rule and the one after 2H go through Either, while those after 2S, 2N and 3C choose
    // between MarkNoTrim and Mark themselves. Check Either in BridgeRuleHand before bringing the
    // two forms together.
    h.Either(h.D >= 3 && h.HCP >= 11, k3D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D_Vs_1C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2H);
    const BridgeRuleHand h(bsaycpaias);
    // Only spades are tried as a strong major: hearts have been bid on the right, and 2S is still
    // the cheapest call above 2H.
    if (StrongMajor(h, false, true) || WeakDiamondRaise(h, 20) || DiamondNotrump(h, true))
        return;
    h.Either(h.D >= 3 && h.HCP >= 11, k3D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D_Vs_1C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2S);
    const BridgeRuleHand h(bsaycpaias);
    if (WeakDiamondRaise(h, 20) || DiamondNotrump(h, true))
        return;
    h.D >= 3 && h.HCP >= 11 ? h.MarkNoTrim(k3D) : h.Mark(kPass);
}

// With 2N taken, 13 to 15 points and four diamonds are not a case of their own; they join the
// hands of 11 or more and bid 3D, while 16 still bid 3N.
void BridgeSAYCPlayerAI::RateLine_1D_Vs_1C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2N);
    const BridgeRuleHand h(bsaycpaias);
    if (WeakDiamondRaise(h, 20) || DiamondNotrump(h, false))
        return;
    h.D >= 3 && h.HCP >= 11 ? h.MarkNoTrim(k3D) : h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D_Vs_1C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C3C);
    const BridgeRuleHand h(bsaycpaias);
    if (WeakDiamondRaise(h, 20) || DiamondNotrump(h, false))
        return;
    h.D >= 3 && h.HCP >= 11 ? h.MarkNoTrim(k3D) : h.Mark(kPass);
}

// Passes whatever the hand, so no BridgeRuleHand is needed and the call is marked directly on the
// situation.
void BridgeSAYCPlayerAI::RateLine_1D_Vs_1C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C3N);
    BridgeMarkCall(bsaycpaias, kPass);
}

// 5D is the one raise still possible over 5C, so ladder 0 ignores the score. Six diamonds, a
// singleton and 5 points bid it; vulnerable with 3 points the hand has 5D graded and then marks
// Pass.
void BridgeSAYCPlayerAI::RateLine_1D_Vs_1C5C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C5C);
    const BridgeRuleHand h(bsaycpaias);
    if (WeakDiamondRaise(h, 0))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1CPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1CPa);
    const BridgeRuleHand h(bsaycpaias);
    // Read the row in field order: strong 2S then 3D, first variants throughout, 2N allowed, and
    // finally 1S then 2D. With 7 points, three hearts and four spades the simple raise stands
    // aside and 1S is marked; with three spades the same hand bids 2H.
    RateHeartAdvance(h, {{{SUITCODE_SPADES, k2S}, {SUITCODE_DIAMONDS, k3D}}, 1, 1, 1, true, 1, {{SUITCODE_SPADES, k1S}, {SUITCODE_DIAMONDS, k2D}}});
}

// Spades leave both lists after the double, so diamonds are the only suit the hand can show for
// itself.
void BridgeSAYCPlayerAI::RateLine_1H_Vs_1CDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1CDb);
    const BridgeRuleHand h(bsaycpaias);
    RateHeartAdvance(h, {{{SUITCODE_DIAMONDS, k3D}}, 1, 1, 1, true, 1, {{SUITCODE_DIAMONDS, k2D}}});
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1C1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C1S);
    const BridgeRuleHand h(bsaycpaias);
    // Simple raise 2 replaces 1 because spades now belong to the opponents and holding four of
    // them is no reason to wait. The weak raise no longer stops at 2H, and the balanced hand bids
    // 3N at any score.
    RateHeartAdvance(h, {{{SUITCODE_DIAMONDS, k3D}}, 2, 2, 2, true, 1, {{SUITCODE_DIAMONDS, k2D}}});
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1C1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C1N);
    const BridgeRuleHand h(bsaycpaias);
    // Strong spades can still jump to 2S although 1S has gone from the new suits. With 6 to 10
    // points and fewer than three hearts nothing in the row fits, and the hand passes.
    RateHeartAdvance(h, {{{SUITCODE_SPADES, k2S}, {SUITCODE_DIAMONDS, k3D}}, 2, 3, 2, true, 1, {{SUITCODE_DIAMONDS, k2D}}});
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1C2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2C);
    const BridgeRuleHand h(bsaycpaias);
    RateHeartAdvance(h, {{{SUITCODE_SPADES, k2S}, {SUITCODE_DIAMONDS, k3D}}, 2, 3, 2, true, 1, {{SUITCODE_DIAMONDS, k2D}}});
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2D);
    const BridgeRuleHand h(bsaycpaias);
    // Diamonds are dropped from both lists, and the empty last list means no new suit is shown on
    // 11 points.
    RateHeartAdvance(h, {{{SUITCODE_SPADES, k2S}}, 2, 3, 2, true, 1, {}});
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2H);
    const BridgeRuleHand h(bsaycpaias);
    // 2H is taken, so the simple raise is off and three hearts need 10 points for 3H. With 9
    // points and no weak raise the hand passes.
    RateHeartAdvance(h, {{{SUITCODE_SPADES, k2S}, {SUITCODE_DIAMONDS, k3D}}, 2, 0, 2, true, 3, {}});
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2S);
    const BridgeRuleHand h(bsaycpaias);
    RateHeartAdvance(h, {{{SUITCODE_DIAMONDS, k3D}}, 2, 0, 2, true, 3, {}});
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2N);
    const BridgeRuleHand h(bsaycpaias);
    // With the 2N clause off, invitation 3 has no ceiling to meet: 11 and 15 points with three
    // hearts both bid 3H.
    RateHeartAdvance(h, {{{SUITCODE_DIAMONDS, k3D}}, 2, 0, 2, false, 3, {}});
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C3C);
    const BridgeRuleHand h(bsaycpaias);
    RateHeartAdvance(h, {{{SUITCODE_DIAMONDS, k3D}}, 2, 0, 2, false, 3, {}});
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C3N);
    BridgeMarkCall(bsaycpaias, kPass);
}

// Passes with any hand, unlike the diamond rule over 5C, which may still raise to the five level.
void BridgeSAYCPlayerAI::RateLine_1H_Vs_1C5C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C5C);
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1DPa);
    const BridgeRuleHand h(bsaycpaias);
    // Clubs take the place diamonds have after a 1C opening, and invitation 2 bids 3H whatever the
    // score. At a score of 45 a weak hand with five hearts and a singleton also bids 3H here,
    // where the rule over 1C would stop at 2H.
    RateHeartAdvance(h, {{{SUITCODE_SPADES, k2S}, {SUITCODE_CLUBS, k3C}}, 2, 1, 2, true, 2, {{SUITCODE_SPADES, k1S}, {SUITCODE_CLUBS, k2C}}});
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1DDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1DDb);
    const BridgeRuleHand h(bsaycpaias);
    RateHeartAdvance(h, {{{SUITCODE_CLUBS, k3C}}, 2, 1, 2, true, 2, {{SUITCODE_CLUBS, k2C}}});
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1D1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D1S);
    const BridgeRuleHand h(bsaycpaias);
    // Simple raise 2 again, since the opponents hold the spades; compare the row after the double,
    // which still stands aside with four.
    RateHeartAdvance(h, {{{SUITCODE_CLUBS, k3C}}, 2, 2, 2, true, 2, {{SUITCODE_CLUBS, k2C}}});
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1D1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D1N);
    const BridgeRuleHand h(bsaycpaias);
    RateHeartAdvance(h, {{{SUITCODE_SPADES, k2S}, {SUITCODE_CLUBS, k3C}}, 2, 3, 2, true, 2, {{SUITCODE_CLUBS, k2C}}});
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1D2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2C);
    const BridgeRuleHand h(bsaycpaias);
    RateHeartAdvance(h, {{{SUITCODE_SPADES, k2S}}, 2, 3, 2, true, 2, {}});
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1D2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2D);
    const BridgeRuleHand h(bsaycpaias);
    // 3C remains as a strong suit although 2C is no longer higher than the last bid, so clubs
    // appear in the first list and not in the last.
    RateHeartAdvance(h, {{{SUITCODE_SPADES, k2S}, {SUITCODE_CLUBS, k3C}}, 2, 3, 2, true, 2, {}});
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2H);
    const BridgeRuleHand h(bsaycpaias);
    RateHeartAdvance(h, {{{SUITCODE_SPADES, k2S}, {SUITCODE_CLUBS, k3C}}, 2, 0, 2, true, 3, {}});
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2S);
    const BridgeRuleHand h(bsaycpaias);
    RateHeartAdvance(h, {{{SUITCODE_CLUBS, k3C}}, 2, 0, 2, true, 2, {}});
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2N);
    const BridgeRuleHand h(bsaycpaias);
    // Invitation 4 rather than 2 is needed with the 2N clause off: variant 2 stops at 12 points
    // and would leave a hand of 14 with three hearts without its raise.
    RateHeartAdvance(h, {{{SUITCODE_CLUBS, k3C}}, 2, 0, 2, false, 4, {}});
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D3D);
    const BridgeRuleHand h(bsaycpaias);
    // 3C is below 3D, so no strong suit is left and both lists are empty. The row can only raise
    // hearts, bid 3N with a balanced 15 to 17 and two hearts, or pass.
    RateHeartAdvance(h, {{}, 2, 0, 2, false, 4, {}});
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D3N);
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H_Vs_1D5D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D5D);
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1CPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1CPa);
    const BridgeRuleHand h(bsaycpaias);
    // The two lists run in opposite order: strong hands try hearts first, new suits start with
    // diamonds. Without support, 12 points and four cards in each give 2D, while 17 points and
    // five in each give 3H.
    RateSpadeAdvance(h, {{{SUITCODE_HEARTS, k3H}, {SUITCODE_DIAMONDS, k3D}}, 1, 1, 1, true, 1, {{SUITCODE_DIAMONDS, k2D}, {SUITCODE_HEARTS, k2H}}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1CDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1CDb);
    const BridgeRuleHand h(bsaycpaias);
    RateSpadeAdvance(h, {{{SUITCODE_DIAMONDS, k3D}}, 1, 1, 1, true, 1, {{SUITCODE_DIAMONDS, k2D}}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1C1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C1N);
    const BridgeRuleHand h(bsaycpaias);
    // Simple raise 2 means raising only in the spade version, as 1N is gone. Both red suits can
    // still be shown at the two level.
    RateSpadeAdvance(h, {{{SUITCODE_HEARTS, k3H}, {SUITCODE_DIAMONDS, k3D}}, 1, 2, 2, true, 1, {{SUITCODE_DIAMONDS, k2D}, {SUITCODE_HEARTS, k2H}}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1C2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2C);
    const BridgeRuleHand h(bsaycpaias);
    RateSpadeAdvance(h, {{{SUITCODE_HEARTS, k3H}, {SUITCODE_DIAMONDS, k3D}}, 1, 2, 2, true, 1, {{SUITCODE_DIAMONDS, k2D}, {SUITCODE_HEARTS, k2H}}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2D);
    const BridgeRuleHand h(bsaycpaias);
    // Diamonds are dropped as the opponents' suit, but 2H still outranks 2D and stays among the
    // new suits.
    RateSpadeAdvance(h, {{{SUITCODE_HEARTS, k3H}}, 1, 2, 2, true, 1, {{SUITCODE_HEARTS, k2H}}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2H);
    const BridgeRuleHand h(bsaycpaias);
    // 2S is still available over 2H, so the weak raise, the simple raise and the invitation keep
    // their two-level choice.
    RateSpadeAdvance(h, {{{SUITCODE_DIAMONDS, k3D}}, 1, 2, 2, true, 1, {}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2S);
    const BridgeRuleHand h(bsaycpaias);
    // Once 2S has been bid the cheapest raise is 3S, hence weak variant 2, no simple raise and an
    // invitation that ignores the score.
    RateSpadeAdvance(h, {{{SUITCODE_HEARTS, k3H}, {SUITCODE_DIAMONDS, k3D}}, 2, 0, 2, true, 3, {}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2N);
    const BridgeRuleHand h(bsaycpaias);
    RateSpadeAdvance(h, {{{SUITCODE_HEARTS, k3H}, {SUITCODE_DIAMONDS, k3D}}, 2, 0, 2, false, 3, {}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C3C);
    const BridgeRuleHand h(bsaycpaias);
    RateSpadeAdvance(h, {{{SUITCODE_HEARTS, k3H}, {SUITCODE_DIAMONDS, k3D}}, 2, 0, 2, false, 3, {}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C3N);
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1C5C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C5C);
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1DPa);
    const BridgeRuleHand h(bsaycpaias);
    // The 1C row with clubs in place of diamonds; 2C is tried before 2H, although the strong list
    // starts with hearts.
    RateSpadeAdvance(h, {{{SUITCODE_HEARTS, k3H}, {SUITCODE_CLUBS, k3C}}, 1, 1, 1, true, 1, {{SUITCODE_CLUBS, k2C}, {SUITCODE_HEARTS, k2H}}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1DDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1DDb);
    const BridgeRuleHand h(bsaycpaias);
    RateSpadeAdvance(h, {{{SUITCODE_CLUBS, k3C}}, 1, 1, 1, true, 1, {{SUITCODE_CLUBS, k2C}}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1D1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D1N);
    const BridgeRuleHand h(bsaycpaias);
    RateSpadeAdvance(h, {{{SUITCODE_HEARTS, k3H}, {SUITCODE_CLUBS, k3C}}, 1, 2, 2, true, 1, {{SUITCODE_CLUBS, k2C}, {SUITCODE_HEARTS, k2H}}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1D2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2C);
    const BridgeRuleHand h(bsaycpaias);
    RateSpadeAdvance(h, {{{SUITCODE_HEARTS, k3H}}, 1, 2, 2, true, 1, {{SUITCODE_HEARTS, k2H}}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1D2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2D);
    const BridgeRuleHand h(bsaycpaias);
    // Clubs stay in the strong list as 3C but are absent from the new suits, because 2C cannot be
    // bid over 2D.
    RateSpadeAdvance(h, {{{SUITCODE_HEARTS, k3H}, {SUITCODE_CLUBS, k3C}}, 1, 2, 2, true, 1, {{SUITCODE_HEARTS, k2H}}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2H);
    const BridgeRuleHand h(bsaycpaias);
    // Spade invitation 2 has no upper limit, so 14 points with exactly three spades still bid 3S,
    // or 2S with a score of 40. The rule for 1C and 2H uses variant 1 and stops such raises at 12.
    RateSpadeAdvance(h, {{{SUITCODE_CLUBS, k3C}}, 1, 2, 2, true, 2, {}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2S);
    const BridgeRuleHand h(bsaycpaias);
    RateSpadeAdvance(h, {{{SUITCODE_HEARTS, k3H}, {SUITCODE_CLUBS, k3C}}, 2, 0, 2, true, 4, {}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2N);
    const BridgeRuleHand h(bsaycpaias);
    RateSpadeAdvance(h, {{{SUITCODE_HEARTS, k3H}, {SUITCODE_CLUBS, k3C}}, 2, 0, 2, false, 4, {}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D3D);
    const BridgeRuleHand h(bsaycpaias);
    // 3H is the only strong suit still above 3D. With the 2N clause off, invitation 4 raises from
    // 10 points upwards.
    RateSpadeAdvance(h, {{{SUITCODE_HEARTS, k3H}}, 2, 0, 2, false, 4, {}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D3N);
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1D5D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D5D);
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1HPa);
    const BridgeRuleHand h(bsaycpaias);
    // Both minors are open and clubs lead in both lists, so equal lengths always show clubs first.
    RateSpadeAdvance(h, {{{SUITCODE_CLUBS, k3C}, {SUITCODE_DIAMONDS, k3D}}, 1, 1, 1, true, 1, {{SUITCODE_CLUBS, k2C}, {SUITCODE_DIAMONDS, k2D}}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1H1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H1N);
    const BridgeRuleHand h(bsaycpaias);
    RateSpadeAdvance(h, {{{SUITCODE_CLUBS, k3C}, {SUITCODE_DIAMONDS, k3D}}, 1, 2, 2, true, 1, {{SUITCODE_CLUBS, k2C}, {SUITCODE_DIAMONDS, k2D}}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1H2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2C);
    const BridgeRuleHand h(bsaycpaias);
    RateSpadeAdvance(h, {{{SUITCODE_DIAMONDS, k3D}}, 1, 2, 2, true, 1, {{SUITCODE_DIAMONDS, k2D}}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1H2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2D);
    const BridgeRuleHand h(bsaycpaias);
    // 3C can still be bid over 2D by a strong hand, but 2C cannot, which leaves the last list
    // empty.
    RateSpadeAdvance(h, {{{SUITCODE_CLUBS, k3C}}, 1, 2, 2, true, 1, {}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1H2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2H);
    const BridgeRuleHand h(bsaycpaias);
    // The minors can now be shown only at the three level, so they need 17 points and five cards.
    // Raises still start at 2S.
    RateSpadeAdvance(h, {{{SUITCODE_CLUBS, k3C}, {SUITCODE_DIAMONDS, k3D}}, 1, 2, 2, true, 1, {}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2S);
    const BridgeRuleHand h(bsaycpaias);
    RateSpadeAdvance(h, {{{SUITCODE_CLUBS, k3C}, {SUITCODE_DIAMONDS, k3D}}, 1, 0, 2, true, 3, {}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2N);
    const BridgeRuleHand h(bsaycpaias);
    RateSpadeAdvance(h, {{{SUITCODE_CLUBS, k3C}, {SUITCODE_DIAMONDS, k3D}}, 2, 0, 2, false, 3, {}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H3D);
    const BridgeRuleHand h(bsaycpaias);
    // No suit of one's own is offered. 12 points with three spades bid 3S, a balanced 16 with two
    // spades bids 3N, and a hand fitting neither of these nor the weak raise passes.
    RateSpadeAdvance(h, {{}, 2, 0, 2, false, 3, {}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H3H);
    const BridgeRuleHand h(bsaycpaias);
    RateSpadeAdvance(h, {{}, 2, 0, 2, false, 3, {}});
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1H3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H3N);
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S_Vs_1H4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H4H);
    const BridgeRuleHand h(bsaycpaias);
    // Weak variant 3 marks 4S directly, the single raise left over 4H, and every later step is
    // switched off. A hand of 8 points with five spades and a singleton bids it; with 12 points,
    // or without the short suit, the result is Pass. Vulnerable with 5 points the hand gets 4S
    // graded and Pass marked.
    RateSpadeAdvance(h, {{}, 3, 0, 0, false, 0, {}});
}
