// The advancer's call after partner's 2H when an opponent has doubled or bid: over the weak two
// the heart game, notrump, a strong suit or the competitive raise step; over a minor strength or
// the raise step; over 1H (a cue bid) spades or a minor; over 1S, 1N or 2D the heart game or
// raise, notrump with the opponents' suit held or spades of one's own.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesContestedRows.h"
#include "games/bridge/bidding/BridgeRulesRaiseStep.h"

using namespace bridge_calls;
using namespace bridge_contested_rows;
using namespace bridge_raise_step;

namespace {

// Chooses the call over the auctions that go through partner's 2H. Each RateLine method asserts
// that both line codes are the ones it serves, wraps the situation in a BridgeRuleHand and passes
// that to a helper, with the suits and levels still open in that auction. The spade answers to 2H
// over 1H are decided by the two Answer helpers here, most other rules by the shared contested and
// raise-step helpers, and the rule over 4S passes outright. These functions keep no state, and a
// RateLine method gives its result as a mark, not a return value.
BRIDGE_RULE_LINE(2H)
BRIDGE_RULE_LINE(Db)
BRIDGE_RULE_LINE(2S)
BRIDGE_RULE_LINE(2N)
BRIDGE_RULE_LINE(3C)
BRIDGE_RULE_LINE(3D)
BRIDGE_RULE_LINE(4S)
BRIDGE_RULE_LINE(1CPa)
BRIDGE_RULE_LINE(1CDb)
BRIDGE_RULE_LINE(1C2S)
BRIDGE_RULE_LINE(1C2N)
BRIDGE_RULE_LINE(1C3C)
BRIDGE_RULE_LINE(1DPa)
BRIDGE_RULE_LINE(1DDb)
BRIDGE_RULE_LINE(1D2S)
BRIDGE_RULE_LINE(1D2N)
BRIDGE_RULE_LINE(1D3D)
BRIDGE_RULE_LINE(1HPa)
BRIDGE_RULE_LINE(1HDb)
BRIDGE_RULE_LINE(1H2S)
BRIDGE_RULE_LINE(1H3H)
BRIDGE_RULE_LINE(1H4H)
BRIDGE_RULE_LINE(1SPa)
BRIDGE_RULE_LINE(1S2S)
BRIDGE_RULE_LINE(1S2N)
BRIDGE_RULE_LINE(1S3S)
BRIDGE_RULE_LINE(1NPa)
BRIDGE_RULE_LINE(1N2S)
BRIDGE_RULE_LINE(1N2N)
BRIDGE_RULE_LINE(1N3C)
BRIDGE_RULE_LINE(1N3D)
BRIDGE_RULE_LINE(2DPa)
BRIDGE_RULE_LINE(2D2S)
BRIDGE_RULE_LINE(2D2N)
BRIDGE_RULE_LINE(2D3C)
BRIDGE_RULE_LINE(2D3D)

// Game or three in spades with the points for it (bThree: the three-level bid is still open to
// the rule); false when the hand has neither.
bool AnswerSpadesHigh(const BridgeRuleHand& h, bool bThree)
{
    // The comma expression marks the call and then yields true, so a true result means the call is
    // made and the caller must add nothing.
    if (h.HCP >= 13 && h.S >= 5)
        return h.Mark(k4S), true;
    // Four spades reach game only with at least two points in the suit. With 13 points and four
    // spades without an honour this fails, and the hand gets 3S from the next test if bThree
    // allows it.
    if (h.HCP >= 13 && h.hcpS >= 2 && h.S >= 4)
        return h.Mark(k4S), true;
    // This has to come last, since 13 points and five spades would match here too and stop at 3S.
    if (bThree && h.HCP >= 8 && h.S >= 4)
        return h.Mark(k3S), true;
    // Nothing is marked on this path, so the caller has to choose the call. Seven points with four
    // spades end here, and so do ten points with four when bThree is false.
    return false;
}

// Spades at two with three of them, else a long minor, 2N with both minors, a five-card minor,
// spades with two, else 2N.
void AnswerSpadesLow(const BridgeRuleHand& h)
{
    // The first match wins and each path marks one call, so three spades come ahead of even a
    // six-card minor. Points play no part.
    if (h.S >= 3)
        return h.Mark(k2S);
    if (h.C >= 6)
        return h.Mark(k3C);
    if (h.D >= 6)
        return h.Mark(k3D);
    // Three cards in both minors come before a five-card one: five clubs and three diamonds give
    // 2N, five clubs and two diamonds give 3C on the next test.
    if (h.D >= 3 && h.C >= 3)
        return h.Mark(k2N);
    if (h.C >= 5)
        return h.Mark(k3C);
    if (h.D >= 5)
        return h.Mark(k3D);
    if (h.S >= 2)
        return h.Mark(k2S);
    // What is left has at most one spade and six cards in the minors, thus six or more hearts, for
    // instance one spade, six hearts, four diamonds and two clubs.
    h.Mark(k2N);
}

// After partner's natural 2H game with support comes before the row's notrump and raise.
void RateHeartsRow(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias, const StopperRow& row)
{
    RateStopperRow(BridgeRuleHand(bsaycpaias), H, row, true);
}

}  // namespace

// Partner's weak 2H and the right-hand opponent's double or bid: game in hearts with a strong hand
// and support, notrump with the other suits held, a strong suit, the raise, or the raise step.
void BridgeSAYCPlayerAI::RateLine_2H_Vs_Db(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // The first code is the line of the player's own side, the second that of the opponents.
    // Checking both before the hand is read shows up a wrong routing here rather than as an odd
    // bid.
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_Db);
    // Each entry gives suit, length and call. Over a double 2S is still open, so five spades are
    // enough, while a minor has to go to three and needs six cards.
    RateOverPartnersTwo(BridgeRuleHand(bsaycpaias), kPartnersHearts, NotrumpGame::ByScore,
                        {{S, 5, k2S}, {C, 6, k3C}, {D, 6, k3D}}, Raise::WithStep);
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2S);
    RateOverPartnersTwo(BridgeRuleHand(bsaycpaias), kPartnersHearts, NotrumpGame::ByScore,
                        {{C, 6, k3C}, {D, 6, k3D}}, Raise::WithStep);
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2N);
    // Over 2N spades have to be shown at three instead of two, and the length asked for rises from
    // five to six.
    RateOverPartnersTwo(BridgeRuleHand(bsaycpaias), kPartnersHearts, NotrumpGame::Direct,
                        {{S, 6, k3S}, {C, 6, k3C}, {D, 6, k3D}}, Raise::WithStep);
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3C);
    RateOverPartnersTwo(BridgeRuleHand(bsaycpaias), kPartnersHearts, NotrumpGame::Direct,
                        {{S, 6, k3S}, {D, 6, k3D}}, Raise::WithStep);
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3D);
    RateOverPartnersTwo(BridgeRuleHand(bsaycpaias), kPartnersHearts, NotrumpGame::Direct,
                        {{S, 6, k3S}}, Raise::WithStep);
}

// The hand is not examined: whatever it holds, the call over 4S is pass.
void BridgeSAYCPlayerAI::RateLine_2H_Vs_4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_4S);
    BridgeRuleHand(bsaycpaias).Mark(kPass);
}

// Partner's 2H over a minor opening.
void BridgeSAYCPlayerAI::RateLine_2H_Vs_1CPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1CPa);
    // Clubs are missing because the opponents opened them. Raise::None sets this row and the one
    // over 1D apart from the rows over the weak two, which pass Raise::WithStep.
    RateOverPartnersTwo(BridgeRuleHand(bsaycpaias), kPartnersHearts, NotrumpGame::Direct,
                        {{S, 5, k2S}, {D, 6, k3D}}, Raise::None);
}

// Once the right-hand opponent competes the raise step is all.
void BridgeSAYCPlayerAI::RateLine_2H_Vs_1CDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1CDb);
    // 3H outranks a double, 2S, 2N, 3C and 3D alike, so the rules after a minor opening and action
    // on the right can share the same raise call.
    RateRaiseStep(BridgeRuleHand(bsaycpaias), H, k3H);
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2S);
    RateRaiseStep(BridgeRuleHand(bsaycpaias), H, k3H);
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2N);
    RateRaiseStep(BridgeRuleHand(bsaycpaias), H, k3H);
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C3C);
    RateRaiseStep(BridgeRuleHand(bsaycpaias), H, k3H);
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1DPa);
    RateOverPartnersTwo(BridgeRuleHand(bsaycpaias), kPartnersHearts, NotrumpGame::Direct,
                        {{S, 5, k2S}, {C, 6, k3C}}, Raise::None);
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1DDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1DDb);
    RateRaiseStep(BridgeRuleHand(bsaycpaias), H, k3H);
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2S);
    RateRaiseStep(BridgeRuleHand(bsaycpaias), H, k3H);
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2N);
    RateRaiseStep(BridgeRuleHand(bsaycpaias), H, k3H);
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D3D);
    RateRaiseStep(BridgeRuleHand(bsaycpaias), H, k3H);
}

// Partner's 2H over 1H asks for spades or a minor.
void BridgeSAYCPlayerAI::RateLine_2H_Vs_1HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1HPa);
    const BridgeRuleHand h(bsaycpaias);
    // AnswerSpadesHigh must run first, as AnswerSpadesLow looks at length alone and marks a call
    // for any hand. Nine points and four spades give 3S from the first; seven points and four
    // spades come back false and get 2S from the second.
    if (!AnswerSpadesHigh(h, true))
        AnswerSpadesLow(h);
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1HDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1HDb);
    // After the double the call follows from lengths alone, so three or more spades mean 2S
    // whatever the points.
    AnswerSpadesLow(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2S);
    const BridgeRuleHand h(bsaycpaias);
    // AnswerSpadesLow has no place here, as its first answer is 2S, which the opponent has already
    // bid. A hand without the values for 3S or 4S passes.
    if (!AnswerSpadesHigh(h, true))
        h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H3H);
    const BridgeRuleHand h(bsaycpaias);
    // Over 3H the low answers from 2S to 3D no longer outrank the last bid, but 3S does, so bThree
    // stays true.
    if (!AnswerSpadesHigh(h, true))
        h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1H4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H4H);
    const BridgeRuleHand h(bsaycpaias);
    // Of the spade answers only 4S outranks 4H, so the three-level test is switched off. Ten
    // points and four spades, worth 3S over 3H, pass here.
    if (!AnswerSpadesHigh(h, false))
        h.Mark(kPass);
}

// Partner's natural 2H over 1S, 1N or 2D: game with support, then each rule a row of the
// opponents' suit that notrump needs held, the raise and the spades to show at two.
void BridgeSAYCPlayerAI::RateLine_2H_Vs_1SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1SPa);
    // The first string names the suit that notrump needs held, the second the suit to show at two.
    // Both are strings, so swapping them would still compile.
    RateHeartsRow(bsaycpaias, {"S", ""});
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1S2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S2S);
    RateHeartsRow(bsaycpaias, {"S", ""});
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S2N);
    RateHeartsRow(bsaycpaias, {"", ""});
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S3S);
    // This is the one row that turns the raise off, because 3H no longer outranks the opponents'
    // 3S. C++ wants the designators in the order the fields are declared.
    RateHeartsRow(bsaycpaias, {.szStoppers = "", .szTwoLevel = "", .bRaise = false});
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1NPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1NPa);
    // With a pass on the right 2S is still open, so spades are named as the suit to show at two.
    // The row over 2D and a pass does the same.
    RateHeartsRow(bsaycpaias, {"", "S"});
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1N2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N2S);
    RateHeartsRow(bsaycpaias, {"", ""});
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N2N);
    RateHeartsRow(bsaycpaias, {"", ""});
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N3C);
    RateHeartsRow(bsaycpaias, {"", ""});
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_1N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N3D);
    RateHeartsRow(bsaycpaias, {"", ""});
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_2DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2DPa);
    RateHeartsRow(bsaycpaias, {"", "S"});
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_2D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D2S);
    // The four rules over 2D with a bid on the right use one row, since 2S, 2N, 3C and 3D each
    // shut out a spade bid at two and leave the raise to 3H legal.
    RateHeartsRow(bsaycpaias, {"", ""});
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_2D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D2N);
    RateHeartsRow(bsaycpaias, {"", ""});
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D3C);
    RateHeartsRow(bsaycpaias, {"", ""});
}

void BridgeSAYCPlayerAI::RateLine_2H_Vs_2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D3D);
    RateHeartsRow(bsaycpaias, {"", ""});
}
