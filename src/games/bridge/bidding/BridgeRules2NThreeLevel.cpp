// The auctions after partner's 2N and 3N openings and the first response to a three-level
// preempt.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesNotrumpFits.h"

using namespace bridge_calls;
using namespace bridge_notrump_fits;

namespace {

// Picks a call for the side whose partnership opened 2N, 3N or a three-level suit, one rule for
// each line of calls that side has made. A rule requires its own line code, and where the choice
// depends on the cards it reads them into a BridgeRuleHand. Its tests run in order, and the first
// that holds marks a call and returns, so a later test sees just the hands the earlier ones let
// through. Rules for successive lines form a conversation: one rule's call leads to the line the
// next rule answers, with opener and responder alternating.
BRIDGE_RULE_LINE(2N)
BRIDGE_RULE_LINE(2N3C)
BRIDGE_RULE_LINE(2N3C3D)
BRIDGE_RULE_LINE(2N3C3D3H)
BRIDGE_RULE_LINE(2N3C3D3S)
BRIDGE_RULE_LINE(2N3C3H)
BRIDGE_RULE_LINE(2N3C3H3S)
BRIDGE_RULE_LINE(2N3C3S)
BRIDGE_RULE_LINE(2N3D)
BRIDGE_RULE_LINE(2N3D3H)
BRIDGE_RULE_LINE(2N3H)
BRIDGE_RULE_LINE(2N3H3S)
BRIDGE_RULE_LINE(2N4N)
BRIDGE_RULE_LINE(3C)
BRIDGE_RULE_LINE(3D)
BRIDGE_RULE_LINE(3H)
BRIDGE_RULE_LINE(3S)
BRIDGE_RULE_LINE(3N)
BRIDGE_RULE_LINE(3N4C)
BRIDGE_RULE_LINE(3N4C4D)
BRIDGE_RULE_LINE(3N4C4D4H)
BRIDGE_RULE_LINE(3N4C4D4S)
BRIDGE_RULE_LINE(3N4C4H)
BRIDGE_RULE_LINE(3N4C4H4S)
BRIDGE_RULE_LINE(3N4C4S)
BRIDGE_RULE_LINE(3N4D)
BRIDGE_RULE_LINE(3N4H)

// The opener's answer to the major ask over 2N (level 3) or 3N (level 4): the longer major,
// hearts first when they are equal, and the minor step without one.
void RateMajorAskAnswer(const BridgeRuleHand& h, int nDenial, int nHearts, int nSpades)
{
    // Both majors must be short for the denial; one four-card major is enough to go on.
    if (h.H < 4 && h.S < 4)
        return h.Mark(nDenial);
    // Past the denial the longer major has at least four cards, so comparing the lengths is
    // enough: three hearts and four spades give the spade call.
    if (h.H < h.S)
        return h.Mark(nSpades);
    // With equal majors spades receive a grade of 1 in addition to the mark on hearts. A 4-4 hand
    // over 2N grades 3S and then marks 3H, while a 5-4 hand goes straight to its mark.
    if (h.H == h.S)
        h.Grade(nSpades, 1);
    h.Mark(nHearts);
}

// A responder's new suit over a preempt: six cards, or five good ones.
bool HasSuitToShow(const BridgeRuleHand& h, i32 nLength, i32 nPoints)
{
    // Fifteen points are needed in both cases. A five-card suit must hold nine of them, which is
    // A-K-Q in the usual 4-3-2-1 count; a six-card suit needs none.
    return h.HCP >= 15 && (nLength >= 6 || (nLength >= 5 && nPoints >= 9));
}

}  // namespace

// Slam tests come before the major-suit calls, so a hand with 12 points or more never transfers or
// asks for a major.
void BridgeSAYCPlayerAI::RateLine_2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 18)
        return h.Mark(k7N);
    // This has to precede the 6N test, which would otherwise take the same hands. With 15 points,
    // six spades and 8 points in them the call is 4C; with 7 points in them it is 6N.
    if (h.HCP >= 14 && ((h.S >= 6 && h.hcpS >= 8) || (h.H >= 6 && h.hcpH >= 8) || (h.D >= 6 && h.hcpD >= 8) ||
                        (h.C >= 6 && h.hcpC >= 8)))
        return h.Mark(k4C);
    if (h.HCP >= 13)
        return h.Mark(k6N);
    if (h.HCP >= 12)
        return h.Mark(k4N);
    // Transfers: 3D for hearts, 3H for spades; 3C asks for a major.
    if (h.H >= 5 && h.hcpH >= 5)
        return h.Mark(k3D);
    if (h.S >= 5 && h.hcpS >= 5)
        return h.Mark(k3H);
    // Also catches a five-card major too weak for a transfer: five hearts with 3 points in the
    // suit and 6 in the hand bid 3C.
    if ((h.S >= 4 || h.H >= 4) && h.HCP >= 5)
        return h.Mark(k3C);
    h.Either(h.HCP >= 5, k3N, kPass);
}

// The opener speaks here. The steps 3D, 3H and 3S each lead to a line with its own responder rule
// below.
void BridgeSAYCPlayerAI::RateLine_2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N3C);
    RateMajorAskAnswer(BridgeRuleHand(bsaycpaias), k3D, k3H, k3S);
}

void BridgeSAYCPlayerAI::RateLine_2N3C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N3C3D);
    RateAfterMajorDenied(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2N3C3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N3C3D3H);
    RateHeartsShownAfterDenial(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2N3C3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N3C3D3S);
    RateSpadesShownAfterDenial(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2N3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N3C3H);
    RateOverHeartsShown(BridgeRuleHand(bsaycpaias));
}

// The opener's turn again, after hearts were shown and the responder named spades. It shares its
// helper with the 2N3C3S rule, where the responder hears the opener's spades.
void BridgeSAYCPlayerAI::RateLine_2N3C3H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N3C3H3S);
    RateOverSpadesShown(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2N3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N3C3S);
    RateOverSpadesShown(BridgeRuleHand(bsaycpaias));
}

// Completing the transfer is compulsory, so the hand is not read at all.
void BridgeSAYCPlayerAI::RateLine_2N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N3D);
    BridgeMarkCall(bsaycpaias, k3H);
}

// The responder continues, and the game call in the transferred suit is passed in: 4H here, 4S in
// the spade twin below.
void BridgeSAYCPlayerAI::RateLine_2N3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N3D3H);
    RateAfterTransferAccepted(BridgeRuleHand(bsaycpaias), k4H);
}

void BridgeSAYCPlayerAI::RateLine_2N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N3H);
    BridgeMarkCall(bsaycpaias, k3S);
}

void BridgeSAYCPlayerAI::RateLine_2N3H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N3H3S);
    RateAfterTransferAccepted(BridgeRuleHand(bsaycpaias), k4S);
}

// The responder's 4N in RateLine_2N means exactly 12 points, since 13 or more bid higher. An
// opener with 21 therefore bids 6N on 33 combined, and one with 20 passes on 32.
void BridgeSAYCPlayerAI::RateLine_2N4N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2N4N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 21, k6N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 18 && h.C >= 3 && h.shortest == 0)
        return h.Mark(k5C);
    // A part score of 40 makes 3C enough for game: three club tricks score 60, and 40 + 60 = 100.
    // The test stands before 3N so that such a hand stays in clubs.
    if (h.C >= 2 && h.score >= 40)
        return h.Mark(kPass);
    if (h.HCP >= 18 && h.hcpD >= 3 && h.hcpH >= 3 && h.hcpS >= 3)
        return h.Mark(k3N);
    // Two clubs are support enough to stay, so the new suits below are reached with a singleton or
    // void in clubs.
    if (h.C >= 2)
        return h.Mark(kPass);
    if (HasSuitToShow(h, h.D, h.hcpD))
        return h.Mark(k3D);
    if (HasSuitToShow(h, h.H, h.hcpH))
        return h.Mark(k3H);
    h.Either(HasSuitToShow(h, h.S, h.hcpS), k3S, kPass);
}

// Same ladder as over 3C, without the test of the part score. Clubs are not offered as a new suit,
// because they would need the four level.
void BridgeSAYCPlayerAI::RateLine_3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 18 && h.D >= 3 && h.shortest == 0)
        return h.Mark(k5D);
    if (h.HCP >= 18 && h.hcpC >= 3 && h.hcpH >= 3 && h.hcpS >= 3)
        return h.Mark(k3N);
    if (h.D >= 2)
        return h.Mark(kPass);
    if (HasSuitToShow(h, h.H, h.hcpH))
        return h.Mark(k3H);
    h.Either(HasSuitToShow(h, h.S, h.hcpS), k3S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3H);
    const BridgeRuleHand h(bsaycpaias);
    // Game needs either three hearts, or two with a void elsewhere, as shortest is the length of
    // the shortest suit. Sixteen points suffice here, against the 18 for five of a minor.
    if (h.HCP >= 16 && ((h.H >= 2 && h.shortest == 0) || h.H >= 3))
        return h.Mark(k4H);
    if (h.HCP >= 18 && h.hcpC >= 3 && h.hcpD >= 3 && h.hcpS >= 3)
        return h.Mark(k3N);
    if (h.H >= 2)
        return h.Mark(kPass);
    h.Either(HasSuitToShow(h, h.S, h.hcpS), k3S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 16 && ((h.S >= 2 && h.shortest == 0) || h.S >= 3))
        return h.Mark(k4S);
    // With 10 already scored, 3S is game: three spade tricks score 90, and 10 + 90 = 100. Below
    // that score a doubleton can still go on to the 3N test.
    if (h.S >= 2 && h.score >= 10)
        return h.Mark(kPass);
    h.Either(h.HCP >= 18 && h.hcpC >= 3 && h.hcpD >= 3 && h.hcpH >= 3, k3N, kPass);
}

// Thresholds sit lower than over 2N: 12 points bid 7N instead of 18, and a transfer needs 2 points
// in the suit instead of 5.
void BridgeSAYCPlayerAI::RateLine_3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 12)
        return h.Mark(k7N);
    if (h.HCP >= 8)
        return h.Mark(k6N);
    if (h.H >= 5 && h.hcpH >= 2)
        return h.Mark(k4D);
    if (h.S >= 5 && h.hcpS >= 2)
        return h.Mark(k4H);
    // Unlike 3C over 2N, this ask needs both majors. Five weak hearts can land here: with 1 point
    // in hearts, four spades and 3 points in all, the hand bids 4C.
    h.Either(h.S >= 4 && h.H >= 4 && h.HCP >= 3, k4C, kPass);
}

void BridgeSAYCPlayerAI::RateLine_3N4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3N4C);
    RateMajorAskAnswer(BridgeRuleHand(bsaycpaias), k4D, k4H, k4S);
}

// The opener has denied a four-card major, so the responder needs five cards to name one, and 4N
// is the way out without them.
void BridgeSAYCPlayerAI::RateLine_3N4C4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3N4C4D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 5)
        return h.Mark(k4H);
    h.Either(h.S >= 5, k4S, k4N);
}

// Three hearts with 4 points in them accept the responder's suit; anything less retreats to 4N.
// The spade rule below is its mirror.
void BridgeSAYCPlayerAI::RateLine_3N4C4D4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3N4C4D4H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 3 && h.hcpH >= 4, kPass, k4N);
}

void BridgeSAYCPlayerAI::RateLine_3N4C4D4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3N4C4D4S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3 && h.hcpS >= 4, kPass, k4N);
}

void BridgeSAYCPlayerAI::RateLine_3N4C4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3N4C4H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 4, kPass, k4S);
}

// The opener showed hearts first, which RateMajorAskAnswer also does with equal majors. A 4-4
// opener therefore still has four spades and passes 4S.
void BridgeSAYCPlayerAI::RateLine_3N4C4H4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3N4C4H4S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 4, kPass, k4N);
}

void BridgeSAYCPlayerAI::RateLine_3N4C4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3N4C4S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 4, kPass, k4N);
}

// Accepts the transfer whatever the hand; the 4H rule below does the same for spades.
void BridgeSAYCPlayerAI::RateLine_3N4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3N4D);
    BridgeMarkCall(bsaycpaias, k4H);
}

void BridgeSAYCPlayerAI::RateLine_3N4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_3N4H);
    BridgeMarkCall(bsaycpaias, k4S);
}
