// Both partners' calls after a positive answer to the strong 2C: 2H, 2S, 2N, 3C or 3D.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesLadders.h"

using namespace bridge_calls;
using namespace bridge_rule_ladders;

namespace {

// Carries on the auction after a positive answer to 2C, alternating between opener and responder.
// Each handler asserts its LINE_ constant, wraps the situation in a BridgeRuleHand and either runs
// its own ladder or hands the hand, a suit length and a bid code to a shared helper. The helpers
// do arithmetic on bid codes: adding 5 keeps the suit and goes up one level, so a code from the
// wrong level or suit gives a wrong call. Length and code must therefore name the same suit at
// each call site. Passes below game depend on the part-score in score.
BRIDGE_RULE_LINE(2C2H)
BRIDGE_RULE_LINE(2C2H2S)
BRIDGE_RULE_LINE(2C2H2S3C)
BRIDGE_RULE_LINE(2C2H2S3D)
BRIDGE_RULE_LINE(2C2H2N)
BRIDGE_RULE_LINE(2C2H3C)
BRIDGE_RULE_LINE(2C2H3C3D)
BRIDGE_RULE_LINE(2C2H3D)
BRIDGE_RULE_LINE(2C2H3H)
BRIDGE_RULE_LINE(2C2S)
BRIDGE_RULE_LINE(2C2S2N)
BRIDGE_RULE_LINE(2C2S3C)
BRIDGE_RULE_LINE(2C2S3C3D)
BRIDGE_RULE_LINE(2C2S3D)
BRIDGE_RULE_LINE(2C2S3S)
BRIDGE_RULE_LINE(2C2N)
BRIDGE_RULE_LINE(2C2N3C)
BRIDGE_RULE_LINE(2C2N3D)
BRIDGE_RULE_LINE(2C2N3H)
BRIDGE_RULE_LINE(2C2N3S)
BRIDGE_RULE_LINE(2C3C)
BRIDGE_RULE_LINE(2C3C3D)
BRIDGE_RULE_LINE(2C3C3H)
BRIDGE_RULE_LINE(2C3C3S)
BRIDGE_RULE_LINE(2C3C3N)
BRIDGE_RULE_LINE(2C3C4C)
BRIDGE_RULE_LINE(2C3D)
BRIDGE_RULE_LINE(2C3D3H)
BRIDGE_RULE_LINE(2C3D3S)
BRIDGE_RULE_LINE(2C3D3N)
BRIDGE_RULE_LINE(2C3D4D)

// The responder after the opener bid a minor (its three-level bid nThree): the ace ask with values,
// game with a fit, a part-score stop with k cards, a diamond suit where asked, else notrump.
void RateAfterOpenersMinor(const BridgeRuleHand& h, i32 nLength, i32 k, int nThree, bool bDiamondClause)
{
    // Four-card support brings the ask down from 13 points to 10. Ten points with three cards
    // therefore reach the next test and bid game.
    if (h.HCP >= 13 || (h.HCP >= 10 && nLength >= 4))
        return h.Mark(k4N);
    // Ten code steps are two levels, so k3C becomes k5C. Four cards bid game on any strength.
    if ((h.HCP >= 10 && nLength >= 3) || nLength >= 4)
        return h.Mark(nThree + 10);
    // Fewer than four cards remain here, and three only with under 10 points. A minor at the three
    // level scores 60, which 40 on the score turns into a game.
    if (nLength >= k && h.score >= 40)
        return h.Mark(kPass);
    // Callers may set the flag only when the opener bid clubs, since 3D is no legal call over 3D.
    if (bDiamondClause && h.D >= 5 && h.hcpD >= 3)
        return h.Mark(k3D);
    h.Mark(k3N);
}

// The responder after the opener bid a major (three-level code nThree).
void RateAfterOpenersMajor(const BridgeRuleHand& h, i32 nLength, int nThree)
{
    if (h.HCP >= 13 || (h.HCP >= 10 && nLength >= 4))
        return h.Mark(k4N);
    // A major needs one level less than a minor for game, hence 5 and not 10: k3H becomes k4H.
    if (nLength >= 3)
        return h.Mark(nThree + 5);
    // Only a doubleton can pass here. The three-level major scores 90, so 10 on the score is
    // enough.
    h.Either(nLength >= 2 && h.score >= 10, kPass, k3N);
}

// The opener after the responder's second suit, a minor (three-level code nThree).
void RateOverRespondersMinor(const BridgeRuleHand& h, i32 nLength, int nThree)
{
    if (nLength >= 4)
        return h.Mark(nThree + 10);
    // Exactly three cards at this point, as four have gone to game. Without the 40 part-score the
    // hand plays 3N even with that support.
    h.Either(nLength >= 3 && h.score >= 40, kPass, k3N);
}

// The responder once the opener raised his suit: ask with values or a long suit, else game.
void RateAfterOwnSuitRaised(const BridgeRuleHand& h, i32 nLength, int nGame)
{
    // nGame is passed in full because this helper serves majors at the four level and minors at
    // the five level.
    h.Either(h.HCP >= 10 || nLength >= 6, k4N, nGame);
}

// The responder after the opener's 2N over his major (three-level code nThree).
void RateMajorAfterNotrump(const BridgeRuleHand& h, i32 nLength, int nThree)
{
    if (h.HCP >= 13)
        return h.Mark(k4N);
    // The opener's 2N denied three cards in the major, so a five-card suit settles for notrump and
    // only six or more go on to the shared ladder.
    if (nLength < 6)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, nThree);
}

// The responder after the opener's 3N over his minor (three-level code nThree).
void RateMinorAfterNotrump(const BridgeRuleHand& h, i32 nLength, int nThree)
{
    if (h.HCP >= 13)
        return h.Mark(k4N);
    if (nLength < 7)
        return h.Mark(kPass);
    // Four of a minor scores 80, so 20 on the score makes it enough and 5 is added. Otherwise 10
    // is added for the full game: k3D gives k4D or k5D.
    h.Either(h.score >= 20, nThree + 5, nThree + 10);
}

// The opener over a positive answer asks for aces at once with 25, or 23 and five of the suit.
bool MarkStrongAsk(const BridgeRuleHand& h, i32 nLength)
{
    // A true result means the call has been marked, so the caller must return at once or its own
    // ladder would mark another.
    if (h.HCP >= 25 || (h.HCP >= 23 && nLength >= 5)) {
        h.Mark(k4N);
        return true;
    }
    return false;
}

}  // namespace

// Heart support is tested before any suit of the opener's own, so 2S, 3C, 3D and 2N all deny three
// hearts.
void BridgeSAYCPlayerAI::RateLine_2C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2H);
    const BridgeRuleHand h(bsaycpaias);
    if (MarkStrongAsk(h, h.H))
        return;
    if (h.H >= 3)
        return h.Mark(k3H);
    // An own suit needs five cards and 7 points in it. Five spades with only 6 points are passed
    // over, and such a hand may end in 2N.
    if (h.S >= 5 && h.hcpS >= 7)
        return h.Mark(k2S);
    if (h.C >= 5 && h.hcpC >= 7)
        return h.Mark(k3C);
    h.Either(h.D >= 5 && h.hcpD >= 7, k3D, k2N);
}

void BridgeSAYCPlayerAI::RateLine_2C2H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2H2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13 || (h.HCP >= 10 && h.S >= 4))
        return h.Mark(k4N);
    // The opener's 2S promised five spades, so three here make an eight-card fit, which is
    // preferred to showing a minor.
    if (h.S >= 3)
        return h.Mark(k4S);
    if (h.C >= 5 && h.hcpC >= 4)
        return h.Mark(k3C);
    if (h.D >= 5 && h.hcpD >= 4)
        return h.Mark(k3D);
    MarkNotrumpGame(h);
}

// The responder's 3C showed five clubs and denied three spades, so four clubs opposite make at
// least nine.
void BridgeSAYCPlayerAI::RateLine_2C2H2S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2H2S3C);
    const BridgeRuleHand h(bsaycpaias);
    RateOverRespondersMinor(h, h.C, k3C);
}

void BridgeSAYCPlayerAI::RateLine_2C2H2S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2H2S3D);
    const BridgeRuleHand h(bsaycpaias);
    RateOverRespondersMinor(h, h.D, k3D);
}

void BridgeSAYCPlayerAI::RateLine_2C2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2H2N);
    const BridgeRuleHand h(bsaycpaias);
    RateMajorAfterNotrump(h, h.H, k3H);
}

// With 8 points, two clubs and 40 on the score the helper passes. With no part-score the same hand
// shows 3D on five diamonds holding 3 points, or else bids 3N.
void BridgeSAYCPlayerAI::RateLine_2C2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2H3C);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterOpenersMinor(h, h.C, 2, k3C, true);
}

void BridgeSAYCPlayerAI::RateLine_2C2H3C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2H3C3D);
    const BridgeRuleHand h(bsaycpaias);
    RateOverRespondersMinor(h, h.D, k3D);
}

// Stopping in diamonds takes three cards, against two for clubs, and the diamond clause is off
// because diamonds are already the opener's suit.
void BridgeSAYCPlayerAI::RateLine_2C2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2H3D);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterOpenersMinor(h, h.D, 3, k3D, false);
}

void BridgeSAYCPlayerAI::RateLine_2C2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2H3H);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterOwnSuitRaised(h, h.H, k4H);
}

void BridgeSAYCPlayerAI::RateLine_2C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2S);
    const BridgeRuleHand h(bsaycpaias);
    // The length handed over is that of the responder's suit, so five spades allow the ask with 23
    // points.
    if (MarkStrongAsk(h, h.S))
        return;
    if (h.S >= 3)
        return h.Mark(k3S);
    if (h.C >= 5 && h.hcpC >= 7)
        return h.Mark(k3C);
    h.Either(h.D >= 5 && h.hcpD >= 7, k3D, k2N);
}

void BridgeSAYCPlayerAI::RateLine_2C2S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2S2N);
    const BridgeRuleHand h(bsaycpaias);
    RateMajorAfterNotrump(h, h.S, k3S);
}

void BridgeSAYCPlayerAI::RateLine_2C2S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2S3C);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterOpenersMinor(h, h.C, 2, k3C, true);
}

void BridgeSAYCPlayerAI::RateLine_2C2S3C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2S3C3D);
    const BridgeRuleHand h(bsaycpaias);
    RateOverRespondersMinor(h, h.D, k3D);
}

void BridgeSAYCPlayerAI::RateLine_2C2S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2S3D);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterOpenersMinor(h, h.D, 3, k3D, false);
}

void BridgeSAYCPlayerAI::RateLine_2C2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2S3S);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterOwnSuitRaised(h, h.S, k4S);
}

void BridgeSAYCPlayerAI::RateLine_2C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2N);
    const BridgeRuleHand h(bsaycpaias);
    // There is no suit from the responder to support, so the 23-point route of MarkStrongAsk has
    // no place and 25 is required.
    if (h.HCP >= 25)
        return h.Mark(k4N);
    // Suits are tried hearts, spades, clubs, diamonds, and the first to pass both tests wins.
    // Hearts holding 7 points are shown ahead of longer spades.
    if (h.H >= 5 && h.hcpH >= 7)
        return h.Mark(k3H);
    if (h.S >= 5 && h.hcpS >= 7)
        return h.Mark(k3S);
    if (h.C >= 5 && h.hcpC >= 7)
        return h.Mark(k3C);
    h.Either(h.D >= 5 && h.hcpD >= 7, k3D, k3N);
}

// The diamond clause stays off after the responder's own 2N, so a hand with no club call to make
// goes to 3N.
void BridgeSAYCPlayerAI::RateLine_2C2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2N3C);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterOpenersMinor(h, h.C, 2, k3C, false);
}

void BridgeSAYCPlayerAI::RateLine_2C2N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2N3D);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterOpenersMinor(h, h.D, 3, k3D, false);
}

void BridgeSAYCPlayerAI::RateLine_2C2N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2N3H);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterOpenersMajor(h, h.H, k3H);
}

void BridgeSAYCPlayerAI::RateLine_2C2N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2N3S);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterOpenersMajor(h, h.S, k3S);
}

void BridgeSAYCPlayerAI::RateLine_2C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C3C);
    const BridgeRuleHand h(bsaycpaias);
    if (MarkStrongAsk(h, h.C))
        return;
    // Tested before the majors: when 3C already completes the game, three clubs are enough to stop
    // and no other suit is shown.
    if (h.C >= 3 && h.score >= 40)
        return h.Mark(kPass);
    if (h.H >= 5 && h.hcpH >= 7)
        return h.Mark(k3H);
    if (h.S >= 5 && h.hcpS >= 7)
        return h.Mark(k3S);
    // Reached with four clubs only when the part-score is below 40. A balanced hand with the same
    // clubs moves on towards 3N.
    if (h.C >= 4 && !h.balanced)
        return h.Mark(k4C);
    h.Either(h.D >= 5 && h.hcpD >= 7, k3D, k3N);
}

void BridgeSAYCPlayerAI::RateLine_2C3C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C3C3D);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterOpenersMinor(h, h.D, 3, k3D, false);
}

void BridgeSAYCPlayerAI::RateLine_2C3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C3C3H);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterOpenersMajor(h, h.H, k3H);
}

void BridgeSAYCPlayerAI::RateLine_2C3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C3C3S);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterOpenersMajor(h, h.S, k3S);
}

// The opener's 3N is already game, so the helper takes the hand out only with 13 points or seven
// clubs.
void BridgeSAYCPlayerAI::RateLine_2C3C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C3C3N);
    const BridgeRuleHand h(bsaycpaias);
    RateMinorAfterNotrump(h, h.C, k3C);
}

void BridgeSAYCPlayerAI::RateLine_2C3C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C3C4C);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterOwnSuitRaised(h, h.C, k5C);
}

void BridgeSAYCPlayerAI::RateLine_2C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C3D);
    const BridgeRuleHand h(bsaycpaias);
    if (MarkStrongAsk(h, h.D))
        return;
    // Four diamonds with the part-score pass before the majors are considered, whereas three wait
    // until the last line and pass only if neither major was worth showing.
    if (h.D >= 4 && h.score >= 40)
        return h.Mark(kPass);
    if (h.H >= 5 && h.hcpH >= 7)
        return h.Mark(k3H);
    if (h.S >= 5 && h.hcpS >= 7)
        return h.Mark(k3S);
    // The part-score is under 40 here, since four diamonds with more have already passed.
    if (h.D >= 4 && !h.balanced)
        return h.Mark(k4D);
    h.Either(h.D >= 3 && h.score >= 40, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_2C3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C3D3H);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterOpenersMajor(h, h.H, k3H);
}

void BridgeSAYCPlayerAI::RateLine_2C3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C3D3S);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterOpenersMajor(h, h.S, k3S);
}

void BridgeSAYCPlayerAI::RateLine_2C3D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C3D3N);
    const BridgeRuleHand h(bsaycpaias);
    RateMinorAfterNotrump(h, h.D, k3D);
}

// The raise to 4D is still below game, so the fallback passed in is k5D.
void BridgeSAYCPlayerAI::RateLine_2C3D4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C3D4D);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterOwnSuitRaised(h, h.D, k5D);
}
