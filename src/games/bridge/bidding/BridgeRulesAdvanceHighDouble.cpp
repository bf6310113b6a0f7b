// The advance of partner's takeout double of a notrump, two-level or three-level opening, after
// the right-hand opponent's pass, redouble or bid: over 1N the longest suit at two; over the higher
// openings game in a major, notrump with the opponents' suits held, a suit at the cheapest level.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesAdvanceRow.h"

using namespace bridge_calls;
using namespace bridge_advance_row;

namespace {

// Picks one call for the advancer and marks it on the auction situation passed in. Each handler
// first asserts the own and opposing line codes it serves, using the codes listed from here on.
// After a pass or redouble, an ordered ladder of tests runs and the first match returns, so later
// tests rely on what earlier ones ruled out. After a bid over 1N, a shorter ladder can end in a
// pass. After a bid over a higher opening, the handler either gives RateAdvanceRow a small row
// describing the auction or marks a pass without looking at the cards.
BRIDGE_RULE_LINE(Db)
BRIDGE_RULE_LINE(PaDb)
BRIDGE_RULE_LINE(1N2C)
BRIDGE_RULE_LINE(1N2D)
BRIDGE_RULE_LINE(1N2H)
BRIDGE_RULE_LINE(1N2S)
BRIDGE_RULE_LINE(1N3C)
BRIDGE_RULE_LINE(1N3D)
BRIDGE_RULE_LINE(1NPa)
BRIDGE_RULE_LINE(1NPaPa)
BRIDGE_RULE_LINE(1NRd)
BRIDGE_RULE_LINE(2D2H)
BRIDGE_RULE_LINE(2D2N)
BRIDGE_RULE_LINE(2D2S)
BRIDGE_RULE_LINE(2D3C)
BRIDGE_RULE_LINE(2D3D)
BRIDGE_RULE_LINE(2D3N)
BRIDGE_RULE_LINE(2D5D)
BRIDGE_RULE_LINE(2DPa)
BRIDGE_RULE_LINE(2DPaPa)
BRIDGE_RULE_LINE(2DPaRd)
BRIDGE_RULE_LINE(2DRd)
BRIDGE_RULE_LINE(2H2N)
BRIDGE_RULE_LINE(2H2S)
BRIDGE_RULE_LINE(2H3C)
BRIDGE_RULE_LINE(2H3D)
BRIDGE_RULE_LINE(2H3H)
BRIDGE_RULE_LINE(2H3N)
BRIDGE_RULE_LINE(2H4H)
BRIDGE_RULE_LINE(2HPa)
BRIDGE_RULE_LINE(2HPaPa)
BRIDGE_RULE_LINE(2HPaRd)
BRIDGE_RULE_LINE(2HRd)
BRIDGE_RULE_LINE(2S2N)
BRIDGE_RULE_LINE(2S3C)
BRIDGE_RULE_LINE(2S3D)
BRIDGE_RULE_LINE(2S3H)
BRIDGE_RULE_LINE(2S3N)
BRIDGE_RULE_LINE(2S3S)
BRIDGE_RULE_LINE(2S4S)
BRIDGE_RULE_LINE(2SPa)
BRIDGE_RULE_LINE(2SPaPa)
BRIDGE_RULE_LINE(2SPaRd)
BRIDGE_RULE_LINE(2SRd)
BRIDGE_RULE_LINE(3C3D)
BRIDGE_RULE_LINE(3C3H)
BRIDGE_RULE_LINE(3C3N)
BRIDGE_RULE_LINE(3C3S)
BRIDGE_RULE_LINE(3C5C)
BRIDGE_RULE_LINE(3CPa)
BRIDGE_RULE_LINE(3CPaPa)
BRIDGE_RULE_LINE(3CPaRd)
BRIDGE_RULE_LINE(3CRd)
BRIDGE_RULE_LINE(3D3H)
BRIDGE_RULE_LINE(3D3N)
BRIDGE_RULE_LINE(3D3S)
BRIDGE_RULE_LINE(3D5D)
BRIDGE_RULE_LINE(3DPa)
BRIDGE_RULE_LINE(3DPaPa)
BRIDGE_RULE_LINE(3DPaRd)
BRIDGE_RULE_LINE(3DRd)
BRIDGE_RULE_LINE(3H3N)
BRIDGE_RULE_LINE(3H3S)
BRIDGE_RULE_LINE(3H4H)
BRIDGE_RULE_LINE(3HPa)
BRIDGE_RULE_LINE(3HPaPa)
BRIDGE_RULE_LINE(3HPaRd)
BRIDGE_RULE_LINE(3HRd)
BRIDGE_RULE_LINE(3S3N)
BRIDGE_RULE_LINE(3S4S)
BRIDGE_RULE_LINE(3SPa)
BRIDGE_RULE_LINE(3SPaPa)
BRIDGE_RULE_LINE(3SPaRd)
BRIDGE_RULE_LINE(3SRd)

}  // namespace

// Three rounds of the same four tests, at 6, then 5, then 4, so a higher count in any suit beats a
// lower one before suit rank matters. With h.H 5 and h.D 6 the first round already marks 2D and
// the 5 round is never reached. Points never lead to a higher bid here; they only break ties
// inside a pair of suits. No path passes.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1NPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uLineCode == LINE_Db) || (bsaycpaias.m_uLineCode == LINE_PaDb));
    // Two auctions share this ladder: 1N, double, pass, and 1N, pass, pass, double, pass. In the
    // second, this hand's own side has the line PaDb and the opponents have 1NPaPa.
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_1NPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_1NPaPa));
    const BridgeRuleHand h(bsaycpaias);
    // Hearts lose only when h.H is no greater than h.S and hcpH is no greater than hcpS. In that
    // case h.S is also at least 6, so the next test is sure to catch the hand. With h.H 6, h.S 6,
    // hcpH 3 and hcpS 5 the result is 2S; a full tie goes to 2S as well.
    if (h.H >= 6 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k2H);
    if (h.S >= 6)
        return h.Mark(k2S);
    // The minors repeat the pattern of the majors: a full tie between h.C and h.D goes to
    // diamonds.
    if (h.C >= 6 && (h.C > h.D || h.hcpC > h.hcpD))
        return h.Mark(k2C);
    if (h.D >= 6)
        return h.Mark(k2D);
    if (h.H >= 5 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k2H);
    if (h.S >= 5)
        return h.Mark(k2S);
    if (h.C >= 5 && (h.C > h.D || h.hcpC > h.hcpD))
        return h.Mark(k2C);
    if (h.D >= 5)
        return h.Mark(k2D);
    if (h.H >= 4 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k2H);
    if (h.S >= 4)
        return h.Mark(k2S);
    if (h.C >= 4 && (h.C > h.D || h.hcpC > h.hcpD))
        return h.Mark(k2C);
    // Untested fallback, so that the handler marks a bid for every hand that gets this far.
    h.Mark(k2D);
}

// The same three rounds as after a pass, but without the comparisons of points: at each threshold
// hearts come before spades and clubs before diamonds. With h.H 5, h.S 5, hcpH 1 and hcpS 7 this
// marks 2H, where the ladder for a pass marks 2S. Only the opening of 1N has its own handler for
// the redouble; over the higher openings the redouble shares the ladder for the pass.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1NRd(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1NRd);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 6)
        return h.Mark(k2H);
    if (h.S >= 6)
        return h.Mark(k2S);
    if (h.C >= 6)
        return h.Mark(k2C);
    if (h.D >= 6)
        return h.Mark(k2D);
    if (h.H >= 5)
        return h.Mark(k2H);
    if (h.S >= 5)
        return h.Mark(k2S);
    if (h.C >= 5)
        return h.Mark(k2C);
    if (h.D >= 5)
        return h.Mark(k2D);
    if (h.H >= 4)
        return h.Mark(k2H);
    if (h.S >= 4)
        return h.Mark(k2S);
    if (h.C >= 4)
        return h.Mark(k2C);
    h.Mark(k2D);
}

// The 2C bid replaces 1N doubled as the current contract, so a pass no longer leaves the double
// in, and the ladder can end in one. It therefore stops at 5: a hand with h.H 4, h.S 4 and h.D 4
// passes, while after a pass or redouble it would have to bid. Clubs are not tested, as 2C is
// already taken.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1N2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N2C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 6)
        return h.Mark(k2H);
    if (h.S >= 6)
        return h.Mark(k2S);
    // Diamonds at 6 come before the majors at 5, so h.D 6 with h.H 5 marks 2D.
    if (h.D >= 6)
        return h.Mark(k2D);
    if (h.H >= 5)
        return h.Mark(k2H);
    if (h.S >= 5)
        return h.Mark(k2S);
    if (h.D >= 5)
        return h.Mark(k2D);
    h.Mark(kPass);
}

// Only the majors can still be bid at the two level over 2D, so the minors drop out.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1N2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N2D);
    const BridgeRuleHand h(bsaycpaias);
    // The round at 6 is needed even though the round at 5 marks the same calls: with h.H 5 and h.S
    // 6 it gives 2S, while the round at 5 alone would give 2H.
    if (h.H >= 6)
        return h.Mark(k2H);
    if (h.S >= 6)
        return h.Mark(k2S);
    if (h.H >= 5)
        return h.Mark(k2H);
    if (h.S >= 5)
        return h.Mark(k2S);
    h.Mark(kPass);
}

// Spades are the one suit left below the three level, so a single threshold is enough; there is no
// second suit for a longer one to be weighed against.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1N2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 5)
        return h.Mark(k2S);
    h.Mark(kPass);
}

// No suit can be bid at the two level over 2S, so the hand is not even built and every holding
// passes.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1N2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N2S);
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_1N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N3C);
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_1N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N3D);
    BridgeMarkCall(bsaycpaias, kPass);
}

// Game calls come first, then one catch-all for strong hands, then the weaker bids in order of
// preference. After the catch-all every remaining hand has an HCP of 12 or less, and the rest of
// the ladder depends on that. No path passes, so 2D doubled is never left in.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_2DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uLineCode == LINE_Db) || (bsaycpaias.m_uLineCode == LINE_PaDb));
    // The redouble codes are accepted next to the pass codes, so a redouble does not change the
    // choice. 2DRd belongs to a double made directly over 2D, 2DPaRd to one made after two passes.
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_2DPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_2DPaPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_2DRd) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_2DPaRd));
    const BridgeRuleHand h(bsaycpaias);
    // Spades are tried before hearts with no comparison between them. With HCP 14, h.S 5, hcpS 5,
    // h.H 6 and hcpH 7 the call is 4S. The strict test means that hcpS must be at least 5.
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 13)
        return h.Mark(k4S);
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 13)
        return h.Mark(k4H);
    // Notrump needs at least 3 points in the suit they opened, so hcpD 2 fails here and a hand
    // with HCP 13 goes on to 3D.
    if (h.D >= 1 && h.hcpD > 2 && h.HCP >= 13)
        return h.Mark(k3N);
    // The bid of their own suit takes every hand of 13 or more that found no game above. Moving it
    // up would cut off 4S, 4H and 3N.
    if (h.HCP >= 13)
        return h.Mark(k3D);
    // A club count of 6 goes ahead of a major of 4: h.C 6 with h.H 4 marks 3C, while h.C 5 with
    // h.H 4 marks 2H.
    if (h.C >= 6)
        return h.Mark(k3C);
    if (h.H >= 4 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k2H);
    if (h.S >= 4)
        return h.Mark(k2S);
    // HCP can only be 10 to 12 here, because 13 and above has already returned. Both h.H and h.S
    // are below 4 as well, so 2N never hides a major that could have been shown at the two level.
    if (h.D >= 1 && h.hcpD > 2 && h.HCP >= 10)
        return h.Mark(k2N);
    if (h.C >= 4)
        return h.Mark(k3C);
    // Only a count of exactly 3 can still match, since 4 and more were taken above. A full tie
    // again goes to spades: h.H 3, h.S 3 with hcpH 2 and hcpS 2 marks 2S.
    if (h.H >= 3 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k2H);
    if (h.S >= 3)
        return h.Mark(k2S);
    h.Mark(k3C);
}

// In the rows of this group the first list holds the majors the opponents have not bid and the
// second, here, the suits they have. The third field is true in this row alone, the one auction
// where a suit, spades, can still be bid at the two level. The fourth is true in the three rows
// whose last bid is a suit at the two level, where 2N is still available.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_2D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D2H);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{SUITCODE_SPADES}, {SUITCODE_DIAMONDS, SUITCODE_HEARTS}, true, true});
}

// Over 2S hearts need the three level, so the third field is false, while 2N is still a legal bid
// and the fourth stays true.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_2D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D2S);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{SUITCODE_HEARTS}, {SUITCODE_DIAMONDS, SUITCODE_SPADES}, false, true});
}

// Their notrump bid adds no suit, so the second list holds diamonds alone and both majors remain
// in the first.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_2D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D2N);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{SUITCODE_HEARTS, SUITCODE_SPADES}, {SUITCODE_DIAMONDS}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D3C);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{SUITCODE_HEARTS, SUITCODE_SPADES}, {SUITCODE_DIAMONDS, SUITCODE_CLUBS}, false, false});
}

// A raise names the same suit again, and the suit is listed once. The row is therefore equal to
// the one after 2N.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D3D);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{SUITCODE_HEARTS, SUITCODE_SPADES}, {SUITCODE_DIAMONDS}, false, false});
}

// Their game bid ends the search: no row is built, and the pass does not depend on the cards.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_2D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D3N);
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_2D5D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D5D);
    BridgeMarkCall(bsaycpaias, kPass);
}

// Spades are the only major left to bid. Unlike the ladder over 2D there is no catch-all for 13 or
// more, so a strong hand that meets neither game test goes on through the same suit bids as a
// weaker one.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_2HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uLineCode == LINE_Db) || (bsaycpaias.m_uLineCode == LINE_PaDb));
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_2HPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_2HPaPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_2HRd) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_2HPaRd));
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 13)
        return h.Mark(k4S);
    if (h.H >= 1 && h.hcpH > 2 && h.HCP >= 13)
        return h.Mark(k3N);
    if (h.C >= 6)
        return h.Mark(k3C);
    if (h.D >= 6)
        return h.Mark(k3D);
    // Spades at 4 come before 2N because they can be shown at the two level. With h.S 4, h.H 2,
    // hcpH 3 and HCP 11 the call is 2S.
    if (h.S >= 4)
        return h.Mark(k2S);
    // The upper limit is implied: a hand with the same heart holding and 13 or more has already
    // marked 3N, so this covers 10 to 12.
    if (h.H >= 1 && h.hcpH > 2 && h.HCP >= 10)
        return h.Mark(k2N);
    // If this fails with h.C at 4 or more, h.D is at least h.C, and the next test takes the hand.
    // Past that pair both counts are at most 3.
    if (h.C >= 4 && (h.C > h.D || h.hcpC > h.hcpD))
        return h.Mark(k3C);
    if (h.D >= 4)
        return h.Mark(k3D);
    if (h.S >= 3)
        return h.Mark(k2S);
    // The comparison is turned round here, and with it the tie: h.C 3 and h.D 3 with equal points
    // end in 3C, whereas h.C 4 and h.D 4 with equal points gave 3D above.
    if (h.D >= 3 && (h.C < h.D || h.hcpC < h.hcpD))
        return h.Mark(k3D);
    h.Mark(k3C);
}

// Both majors have been bid by the opponents, so the first list is empty. 2N is still available
// over 2S, which is where the fourth field is true.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_2H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H2S);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{}, {SUITCODE_SPADES, SUITCODE_HEARTS}, false, true});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H2N);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{SUITCODE_SPADES}, {SUITCODE_HEARTS}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H3C);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{SUITCODE_SPADES}, {SUITCODE_HEARTS, SUITCODE_CLUBS}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H3D);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{SUITCODE_SPADES}, {SUITCODE_HEARTS, SUITCODE_DIAMONDS}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H3H);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{SUITCODE_SPADES}, {SUITCODE_HEARTS}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_2H3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H3N);
    BridgeMarkCall(bsaycpaias, kPass);
}

// The jump to game is passed out of hand here, while the same 4H over a 3H opening goes to a row
// with spades in it.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_2H4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H4H);
    BridgeMarkCall(bsaycpaias, kPass);
}

// Every suit bid now costs the three level, which changes the order: 2N is the cheapest call and
// moves ahead of a heart count of 4.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_2SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uLineCode == LINE_Db) || (bsaycpaias.m_uLineCode == LINE_PaDb));
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_2SPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_2SPaPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_2SRd) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_2SPaRd));
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 13)
        return h.Mark(k4H);
    if (h.S >= 1 && h.hcpS > 2 && h.HCP >= 13)
        return h.Mark(k3N);
    // Clubs at 6 win over diamonds without a comparison, so h.C 6 with h.D 7 still marks 3C.
    if (h.C >= 6)
        return h.Mark(k3C);
    if (h.D >= 6)
        return h.Mark(k3D);
    // Hearts at 5 that missed 4H, through points in the suit or in the hand, are shown before 2N
    // is considered.
    if (h.H >= 5)
        return h.Mark(k3H);
    // With h.H 4, h.S 2, hcpS 4 and HCP 11 this marks 2N, not 3H. Swapping it with the next test
    // would reverse that result.
    if (h.S >= 1 && h.hcpS > 2 && h.HCP >= 10)
        return h.Mark(k2N);
    if (h.H >= 4)
        return h.Mark(k3H);
    if (h.C >= 4 && (h.C > h.D || h.hcpC > h.hcpD))
        return h.Mark(k3C);
    if (h.D >= 4)
        return h.Mark(k3D);
    if (h.H >= 3)
        return h.Mark(k3H);
    if (h.D >= 3 && (h.C < h.D || h.hcpC < h.hcpD))
        return h.Mark(k3D);
    h.Mark(k3C);
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_2S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2S2N);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{SUITCODE_HEARTS}, {SUITCODE_SPADES}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_2S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2S3C);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{SUITCODE_HEARTS}, {SUITCODE_SPADES, SUITCODE_CLUBS}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_2S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2S3D);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{SUITCODE_HEARTS}, {SUITCODE_SPADES, SUITCODE_DIAMONDS}, false, false});
}

// Hearts and spades are both the opponents' suits, so no major is left for the first list.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_2S3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2S3H);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{}, {SUITCODE_SPADES, SUITCODE_HEARTS}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2S3S);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{SUITCODE_HEARTS}, {SUITCODE_SPADES}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_2S3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2S3N);
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_2S4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2S4S);
    BridgeMarkCall(bsaycpaias, kPass);
}

// After the three game tests HCP is not read again: what is left is settled by suit counts and,
// between the majors, by points in the suits. There is no invitational notrump step as over the
// two-level openings, since 3N is the lowest notrump bid.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_3CPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uLineCode == LINE_Db) || (bsaycpaias.m_uLineCode == LINE_PaDb));
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_3CPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_3CPaPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_3CRd) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_3CPaRd));
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 13)
        return h.Mark(k4S);
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 13)
        return h.Mark(k4H);
    if (h.C >= 1 && h.hcpC > 2 && h.HCP >= 13)
        return h.Mark(k3N);
    // Diamonds at 6 go ahead of a major of 4; at 4 or 5 they wait until both majors have been
    // tried. h.D 5 with h.S 4 marks 3S.
    if (h.D >= 6)
        return h.Mark(k3D);
    if (h.H >= 4 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k3H);
    if (h.S >= 4)
        return h.Mark(k3S);
    if (h.D >= 4)
        return h.Mark(k3D);
    if (h.H >= 3 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k3H);
    if (h.S >= 3)
        return h.Mark(k3S);
    h.Mark(k3D);
}

// Spades stand first in the list of majors here, while the rows over 2D put hearts first. Check
// how RateAdvanceRow walks the list before making the two orders alike.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_3C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3C3D);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{SUITCODE_SPADES, SUITCODE_HEARTS}, {SUITCODE_CLUBS, SUITCODE_DIAMONDS}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3C3H);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{SUITCODE_SPADES}, {SUITCODE_CLUBS, SUITCODE_HEARTS}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3C3S);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{SUITCODE_HEARTS}, {SUITCODE_CLUBS, SUITCODE_SPADES}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_3C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3C3N);
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_3C5C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3C5C);
    BridgeMarkCall(bsaycpaias, kPass);
}

// Clubs can only be bid at the four level, beyond 3N, while both majors still fit at three.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_3DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uLineCode == LINE_Db) || (bsaycpaias.m_uLineCode == LINE_PaDb));
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_3DPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_3DPaPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_3DRd) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_3DPaRd));
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 13)
        return h.Mark(k4S);
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 13)
        return h.Mark(k4H);
    if (h.D >= 1 && h.hcpD > 2 && h.HCP >= 13)
        return h.Mark(k3N);
    // A count of 6 is enough to go past the three level: h.C 6 with h.H 4 marks 4C. With h.C 5 the
    // same hand marks 3H, because the next club test comes after the majors.
    if (h.C >= 6)
        return h.Mark(k4C);
    if (h.H >= 4 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k3H);
    if (h.S >= 4)
        return h.Mark(k3S);
    if (h.C >= 4)
        return h.Mark(k4C);
    if (h.H >= 3 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k3H);
    if (h.S >= 3)
        return h.Mark(k3S);
    h.Mark(k4C);
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3D3H);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{SUITCODE_SPADES}, {SUITCODE_DIAMONDS, SUITCODE_HEARTS}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3D3S);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{SUITCODE_HEARTS}, {SUITCODE_DIAMONDS, SUITCODE_SPADES}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_3D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3D3N);
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_3D5D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3D5D);
    BridgeMarkCall(bsaycpaias, kPass);
}

// Spades are the one suit still available at the three level; both minors go to four. That is why
// spades at 4, and later at 3, are tried ahead of the minors of the same count.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_3HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uLineCode == LINE_Db) || (bsaycpaias.m_uLineCode == LINE_PaDb));
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_3HPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_3HPaPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_3HRd) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_3HPaRd));
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 13)
        return h.Mark(k4S);
    if (h.H >= 1 && h.hcpH > 2 && h.HCP >= 13)
        return h.Mark(k3N);
    if (h.C >= 6)
        return h.Mark(k4C);
    if (h.D >= 6)
        return h.Mark(k4D);
    if (h.S >= 4)
        return h.Mark(k3S);
    if (h.C >= 4 && (h.C > h.D || h.hcpC > h.hcpD))
        return h.Mark(k4C);
    if (h.D >= 4)
        return h.Mark(k4D);
    if (h.S >= 3)
        return h.Mark(k3S);
    // Unlike the last step over 2H, a full tie goes to diamonds here: h.C 3 and h.D 3 with equal
    // points fall through to 4D.
    if (h.C >= 3 && (h.C > h.D || h.hcpC > h.hcpD))
        return h.Mark(k4C);
    h.Mark(k4D);
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_3H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3H3S);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{}, {SUITCODE_SPADES, SUITCODE_HEARTS}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_3H3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3H3N);
    BridgeMarkCall(bsaycpaias, kPass);
}

// The raise to 4H still gets a row, with spades as the suit to consider. Its second list is empty,
// the only such row, even though hearts have been bid.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_3H4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3H4H);
    RateAdvanceRow(BridgeRuleHand(bsaycpaias), {{SUITCODE_SPADES}, {}, false, false});
}

// Hearts cannot be bid below 4H, so every heart bid is already game. The ladder therefore returns
// to hearts at each count, 6, 5, 4 and 3, between the minors, and both strong and weak hands
// arrive at the same call.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_3SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uLineCode == LINE_Db) || (bsaycpaias.m_uLineCode == LINE_PaDb));
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_3SPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_3SPaPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_3SRd) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_3SPaRd));
    const BridgeRuleHand h(bsaycpaias);
    // There is no HCP limit here, unlike the other game tests: h.H 5 with hcpH 5 and HCP 7 marks
    // 4H. The test also stands before 3N, so good hearts win over a spade holding.
    if (h.H >= 5 && h.hcpH > 4)
        return h.Mark(k4H);
    if (h.S >= 1 && h.hcpS > 2 && h.HCP >= 13)
        return h.Mark(k3N);
    // Only hearts with hcpH of 4 or less get this far. Being placed after 3N, a hand with h.H 6,
    // hcpH 4, h.S 2, hcpS 3 and HCP 13 has already chosen notrump.
    if (h.H >= 6)
        return h.Mark(k4H);
    if (h.C >= 6)
        return h.Mark(k4C);
    if (h.D >= 6)
        return h.Mark(k4D);
    if (h.H >= 5)
        return h.Mark(k4H);
    // No comparison with diamonds is needed: counts of 6 are gone, so h.D can at most equal h.C,
    // and clubs take that tie whatever the points.
    if (h.C >= 5)
        return h.Mark(k4C);
    if (h.D >= 5)
        return h.Mark(k4D);
    if (h.H >= 4)
        return h.Mark(k4H);
    // From here on the tie is decided by points again, and a full tie goes to diamonds: h.C 4, h.D
    // 4, hcpC 3 and hcpD 3 mark 4D, where two counts of 5 gave 4C.
    if (h.C >= 4 && (h.C > h.D || h.hcpC > h.hcpD))
        return h.Mark(k4C);
    if (h.D >= 4)
        return h.Mark(k4D);
    if (h.H >= 3)
        return h.Mark(k4H);
    if (h.C >= 3 && (h.C > h.D || h.hcpC > h.hcpD))
        return h.Mark(k4C);
    h.Mark(k4D);
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_3S3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3S3N);
    BridgeMarkCall(bsaycpaias, kPass);
}

// Passes whatever the cards are, so even a long heart suit is not shown at the five level.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_3S4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3S4S);
    BridgeMarkCall(bsaycpaias, kPass);
}
