// The advance of partner's takeout double of a one-level suit opening, after the right-hand
// opponent's pass, redouble or bid: game in a major, notrump with the opponents' suits held, a suit
// at the level the points allow, or a pass.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesAdvanceRow.h"

using namespace bridge_calls;
using namespace bridge_advance_row;

namespace {

// Chooses the advancer's call when partner has doubled, keyed on two line codes: our own calls and
// the opponents'. The rules written out in full run from strong to weak, and the first test that
// holds marks one call and returns. Where points are tested, hands of 13 or more have all left by
// the cue bid, so a later test for 10 really means 10 to 12. Rules over a redouble look at suit
// length before anything else and set no point minimum. Auctions that reach 2H or higher, along
// with a minor response to a major, go to shared helpers that receive the suits as parameters.
BRIDGE_RULE_LINE(Db)
BRIDGE_RULE_LINE(PaDb)
BRIDGE_RULE_LINE(1CPa)
BRIDGE_RULE_LINE(1CPaPa)
BRIDGE_RULE_LINE(1CRd)
BRIDGE_RULE_LINE(1CPaRd)
BRIDGE_RULE_LINE(1C1D)
BRIDGE_RULE_LINE(1C1H)
BRIDGE_RULE_LINE(1C1S)
BRIDGE_RULE_LINE(1C2D)
BRIDGE_RULE_LINE(1C2H)
BRIDGE_RULE_LINE(1C2S)
BRIDGE_RULE_LINE(1C2N)
BRIDGE_RULE_LINE(1C3C)
BRIDGE_RULE_LINE(1DPa)
BRIDGE_RULE_LINE(1DPaPa)
BRIDGE_RULE_LINE(1DRd)
BRIDGE_RULE_LINE(1DPaRd)
BRIDGE_RULE_LINE(1D1H)
BRIDGE_RULE_LINE(1D1S)
BRIDGE_RULE_LINE(1D2C)
BRIDGE_RULE_LINE(1D2H)
BRIDGE_RULE_LINE(1D2S)
BRIDGE_RULE_LINE(1D2N)
BRIDGE_RULE_LINE(1D3C)
BRIDGE_RULE_LINE(1D3D)
BRIDGE_RULE_LINE(1HPa)
BRIDGE_RULE_LINE(1HPaPa)
BRIDGE_RULE_LINE(1HRd)
BRIDGE_RULE_LINE(1HPaRd)
BRIDGE_RULE_LINE(1H1S)
BRIDGE_RULE_LINE(1H2C)
BRIDGE_RULE_LINE(1H2D)
BRIDGE_RULE_LINE(1H2S)
BRIDGE_RULE_LINE(1H2N)
BRIDGE_RULE_LINE(1H3C)
BRIDGE_RULE_LINE(1H3D)
BRIDGE_RULE_LINE(1H3H)
BRIDGE_RULE_LINE(1SPa)
BRIDGE_RULE_LINE(1SPaPa)
BRIDGE_RULE_LINE(1SRd)
BRIDGE_RULE_LINE(1SPaRd)
BRIDGE_RULE_LINE(1S2C)
BRIDGE_RULE_LINE(1S2D)
BRIDGE_RULE_LINE(1S2H)
BRIDGE_RULE_LINE(1S2N)
BRIDGE_RULE_LINE(1S3C)
BRIDGE_RULE_LINE(1S3D)
BRIDGE_RULE_LINE(1S3H)
BRIDGE_RULE_LINE(1S3S)

// Over a major opening, partner's double and the responder's two of a minor: game in the other
// major, 3N with both their suits held, the cue bid with 13 points, then (over 2C only, where
// diamonds are still free) six diamonds, two of the other major, 2N with their suits held, and
// (over 2C) four diamonds.
void RateAdvanceOverMinorResponse(const BridgeRuleHand& h, int nOpened, int nMinor)
{
    // The opened suit must be a major: any code other than hearts is treated as spades.
    const int nOther = nOpened == SUITCODE_HEARTS ? SUITCODE_SPADES : SUITCODE_HEARTS;
    const bool bDiamondsFree = nMinor == SUITCODE_CLUBS;
    // A suit counts as held with at least 3 points in it, and here both of the opponents' suits
    // must qualify.
    const bool bHeld = h.Len(nOpened) >= 1 && h.Hcp(nOpened) > 2 && h.Len(nMinor) >= 1 && h.Hcp(nMinor) > 2;
    // Suit codes count from 0 for clubs, while bid denominations count from 1, hence the + 1.
    // After a 1H opening the other major is spades, code 3, so the denomination is 4 and the call
    // is 4S.
    if (h.Len(nOther) >= 5 && h.Hcp(nOther) > 4 && h.HCP >= 13)
        return h.Mark(BridgeBidCode(4, nOther + 1));
    if (bHeld && h.HCP >= 13)
        return h.Mark(k3N);
    // The cue bid repeats the opener's major at the two level, which is still free over two of a
    // minor. It takes every remaining hand of 13 or more.
    if (h.HCP >= 13)
        return h.Mark(BridgeBidCode(2, nOpened + 1));
    if (bDiamondsFree && h.D >= 6 && h.HCP >= 10)
        return h.Mark(k2D);
    if (h.Len(nOther) >= 4 && h.HCP >= 10)
        return h.Mark(BridgeBidCode(2, nOther + 1));
    // Stands ahead of the four-diamond test, so 11 points with both suits held and four diamonds
    // bid 2N, while six diamonds have already bid 2D.
    if (bHeld && h.HCP >= 10)
        return h.Mark(k2N);
    if (bDiamondsFree && h.D >= 4 && h.HCP >= 10)
        return h.Mark(k2D);
    h.Mark(kPass);
}

}  // namespace

// Accepts our side with or without an earlier pass. With PaDb against 1CPaPa we passed over 1C, it
// was passed round to partner's double, and the opener then passed.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1CPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uLineCode == LINE_Db) || (bsaycpaias.m_uLineCode == LINE_PaDb));
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_1CPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_1CPaPa));
    const BridgeRuleHand h(bsaycpaias);
    // Hearts are tried first, so a hand with two good five-card majors bids 4H.
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 13)
        return h.Mark(k4H);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 13)
        return h.Mark(k4S);
    if (h.C >= 1 && h.hcpC > 2 && h.HCP >= 13)
        return h.Mark(k3N);
    // Strong enough for game but with no place chosen yet: the bid in the opponents' own suit
    // keeps the auction going.
    if (h.HCP >= 13)
        return h.Mark(k2C);
    if (h.D >= 6 && h.HCP >= 10)
        return h.Mark(k2D);
    // Hearts win if they are longer or stronger, and a full tie goes to spades. Four cards in each
    // with 3 points in each fail this test and bid 2S on the next one.
    if (h.H >= 4 && (h.H > h.S || h.hcpH > h.hcpS) && h.HCP >= 10)
        return h.Mark(k2H);
    if (h.S >= 4 && h.HCP >= 10)
        return h.Mark(k2S);
    if (h.C >= 1 && h.hcpC > 2 && h.HCP >= 10)
        return h.Mark(k2N);
    // Four diamonds wait until the majors and 2N have been refused; six were strong enough to go
    // before them.
    if (h.D >= 4 && h.HCP >= 10)
        return h.Mark(k2D);
    // From here the calls drop to the one level. A hand with six diamonds now has at most 9
    // points, because 10 would have bid 2D.
    if (h.D >= 6)
        return h.Mark(k1D);
    if (h.H >= 4 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k1H);
    if (h.S >= 4)
        return h.Mark(k1S);
    // Reached with 6 to 9 points when clubs are held, as 10 would have bid 2N. The length test is
    // left out because points in a suit already mean a card in it.
    if (h.hcpC > 2 && h.HCP >= 6)
        return h.Mark(k1N);
    if (h.D >= 4)
        return h.Mark(k1D);
    // No suit outside clubs has four cards by now, so a three-card major is named. There is no
    // upper point limit here: 11 points in a 3-3-3-4 hand with nothing in clubs also arrive.
    if (h.H >= 3 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k1H);
    if (h.S >= 3)
        return h.Mark(k1S);
    // A pass would leave 1C doubled as the contract, so the ladder ends in a bid. What remains has
    // at most two cards in each major and three diamonds, hence at least six clubs.
    h.Mark(k1D);
}

// The redouble gives partner another turn, so the advancer may pass without settling the contract.
// No points are tested, and a bid shows length alone.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1CRd(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uLineCode == LINE_Db) || (bsaycpaias.m_uLineCode == LINE_PaDb));
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_1CRd) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_1CPaRd));
    const BridgeRuleHand h(bsaycpaias);
    // Six diamonds outrank a four-card major, but four or five diamonds give way to one.
    if (h.D >= 6)
        return h.Mark(k1D);
    if (h.H >= 4 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k1H);
    if (h.S >= 4)
        return h.Mark(k1S);
    if (h.D >= 4)
        return h.Mark(k1D);
    h.Mark(kPass);
}

// The opponents have named both minors, so the suits left to show are the majors. Their bid also
// frees the advancer from having to answer the double.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1C1D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C1D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 13)
        return h.Mark(k4H);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 13)
        return h.Mark(k4S);
    // Notrump needs both enemy suits held. With 4 points in clubs and 2 in diamonds, a 14-point
    // hand goes on to the cue bid.
    if (h.C >= 1 && h.hcpC > 2 && h.D >= 1 && h.hcpD > 2 && h.HCP >= 13)
        return h.Mark(k3N);
    // The cue bid is in the responder's suit, at the cheapest level that is still legal over 1D.
    if (h.HCP >= 13)
        return h.Mark(k2D);
    if (h.H >= 4 && (h.H > h.S || h.hcpH > h.hcpS) && h.HCP >= 10)
        return h.Mark(k2H);
    if (h.S >= 4 && h.HCP >= 10)
        return h.Mark(k2S);
    if (h.C >= 1 && h.hcpC > 2 && h.D >= 1 && h.hcpD > 2 && h.HCP >= 10)
        return h.Mark(k2N);
    // Under 6 points the hand passes even with a long major, since the double no longer has to be
    // taken out.
    if (h.HCP < 6)
        return h.Mark(kPass);
    if (h.H >= 4 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k1H);
    if (h.S >= 4)
        return h.Mark(k1S);
    if (h.hcpC > 2 && h.hcpD > 2)
        return h.Mark(k1N);
    // Also the end for hands of 10 to 12 points with no four-card major and one of the minors not
    // held.
    h.Mark(kPass);
}

// Spades and diamonds are the unbid suits. With 13 or more, a hand short of both games cue bids
// 2H.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1C1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C1H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 13)
        return h.Mark(k4S);
    if (h.C >= 1 && h.hcpC > 2 && h.H >= 1 && h.hcpH > 2 && h.HCP >= 13)
        return h.Mark(k3N);
    if (h.HCP >= 13)
        return h.Mark(k2H);
    if (h.D >= 6 && h.HCP >= 10)
        return h.Mark(k2D);
    if (h.S >= 4 && h.HCP >= 10)
        return h.Mark(k2S);
    // Four diamonds come before 2N here, the reverse of the order over a plain pass. Eleven points
    // with four diamonds and both enemy suits held therefore bid 2D.
    if (h.D >= 4 && h.HCP >= 10)
        return h.Mark(k2D);
    if (h.C >= 1 && h.hcpC > 2 && h.H >= 1 && h.hcpH > 2 && h.HCP >= 10)
        return h.Mark(k2N);
    // Below this line the hand has 6 points or more and stays at the one level. Diamonds would
    // need 2D, which was reserved for 10, so a weaker diamond hand ends in a pass.
    if (h.HCP < 6)
        return h.Mark(kPass);
    if (h.S >= 4)
        return h.Mark(k1S);
    if (h.hcpC > 2 && h.hcpH > 2)
        return h.Mark(k1N);
    h.Mark(kPass);
}

// After 1S no suit can be bid at the one level, so hands of 6 to 9 points have just 1N or a pass.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1C1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C1S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 13)
        return h.Mark(k4H);
    if (h.C >= 1 && h.hcpC > 2 && h.S >= 1 && h.hcpS > 2 && h.HCP >= 13)
        return h.Mark(k3N);
    if (h.HCP >= 13)
        return h.Mark(k2S);
    if (h.D >= 6 && h.HCP >= 10)
        return h.Mark(k2D);
    // No comparison with spades is needed, because spades belong to the opponents.
    if (h.H >= 4 && h.HCP >= 10)
        return h.Mark(k2H);
    if (h.D >= 4 && h.HCP >= 10)
        return h.Mark(k2D);
    if (h.C >= 1 && h.hcpC > 2 && h.S >= 1 && h.hcpS > 2 && h.HCP >= 10)
        return h.Mark(k2N);
    if (h.HCP < 6)
        return h.Mark(kPass);
    if (h.hcpC > 2 && h.hcpS > 2)
        return h.Mark(k1N);
    h.Mark(kPass);
}

// Over 2D there is no one-level call left, so every bid in this ladder asks for at least 10 points
// and anything weaker passes.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 13)
        return h.Mark(k4H);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 13)
        return h.Mark(k4S);
    if (h.C >= 1 && h.hcpC > 2 && h.D >= 1 && h.hcpD > 2 && h.HCP >= 13)
        return h.Mark(k3N);
    // Their 2D already occupies the two level, which moves the cue bid up to 3D.
    if (h.HCP >= 13)
        return h.Mark(k3D);
    if (h.H >= 4 && (h.H > h.S || h.hcpH > h.hcpS) && h.HCP >= 10)
        return h.Mark(k2H);
    if (h.S >= 4 && h.HCP >= 10)
        return h.Mark(k2S);
    if (h.C >= 1 && h.hcpC > 2 && h.D >= 1 && h.hcpD > 2 && h.HCP >= 10)
        return h.Mark(k2N);
    h.Mark(kPass);
}

// The row lists the majors the opponents have not named, then the suits they have. Here that
// leaves spades, with clubs and hearts as theirs. The third value is true only in this rule and
// the 1D2H one, where 2S is still available in an unbid major.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2H);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{SUITCODE_SPADES}, {SUITCODE_CLUBS, SUITCODE_HEARTS}, true, true});
}

// Hearts are unbid but would now need the three level, and the third value is false. The fourth
// stays true, as it does in each row over 2H or 2S, where 2N is still a legal bid.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2S);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{SUITCODE_HEARTS}, {SUITCODE_CLUBS, SUITCODE_SPADES}, false, true});
}

// The 2N response names no suit, so clubs alone are listed as theirs and both majors remain. With
// 2N itself taken, the fourth value is false.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2N);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{SUITCODE_HEARTS, SUITCODE_SPADES}, {SUITCODE_CLUBS}, false, false});
}

// A raise adds no second enemy suit, which makes this row identical to the one over 2N.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C3C);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{SUITCODE_HEARTS, SUITCODE_SPADES}, {SUITCODE_CLUBS}, false, false});
}

// Same ladder as over 1C with clubs as the spare minor. Clubs rank below diamonds, so their
// cheapest bid is 2C, and the stronger hands jump to 3C to tell the two apart.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uLineCode == LINE_Db) || (bsaycpaias.m_uLineCode == LINE_PaDb));
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_1DPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_1DPaPa));
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 13)
        return h.Mark(k4H);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 13)
        return h.Mark(k4S);
    if (h.D >= 1 && h.hcpD > 2 && h.HCP >= 13)
        return h.Mark(k3N);
    if (h.HCP >= 13)
        return h.Mark(k2D);
    if (h.C >= 6 && h.HCP >= 10)
        return h.Mark(k3C);
    if (h.H >= 4 && (h.H > h.S || h.hcpH > h.hcpS) && h.HCP >= 10)
        return h.Mark(k2H);
    if (h.S >= 4 && h.HCP >= 10)
        return h.Mark(k2S);
    if (h.D >= 1 && h.hcpD > 2 && h.HCP >= 10)
        return h.Mark(k2N);
    // Five clubs must bring at least 3 points of their own to jump, while six needed no such
    // quality. Clubs of four cards, or five weak ones, fall through to 2C.
    if (h.C >= 5 && h.hcpC > 2 && h.HCP >= 10)
        return h.Mark(k3C);
    if (h.H >= 4 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k1H);
    if (h.S >= 4)
        return h.Mark(k1S);
    if (h.D >= 1 && h.hcpD > 2 && h.HCP >= 6)
        return h.Mark(k1N);
    // Four clubs come after both majors and 1N, since they push the auction to the two level.
    if (h.C >= 4)
        return h.Mark(k2C);
    if (h.H >= 3 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k1H);
    if (h.S >= 3)
        return h.Mark(k1S);
    // The forced ending again. Majors of at most two cards and clubs of at most three leave six or
    // more diamonds, the opener's suit, so the hand names its short clubs instead of passing.
    h.Mark(k2C);
}

// Passing is allowed over the redouble, so three-card suits are never named. Six clubs go first;
// four or five wait behind the majors.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1DRd(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uLineCode == LINE_Db) || (bsaycpaias.m_uLineCode == LINE_PaDb));
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_1DRd) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_1DPaRd));
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 6)
        return h.Mark(k2C);
    if (h.H >= 4 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k1H);
    if (h.S >= 4)
        return h.Mark(k1S);
    if (h.C >= 4)
        return h.Mark(k2C);
    h.Mark(kPass);
}

// Clubs and spades are unbid. Clubs can be shown at 2C without a jump, and that bid is kept for 10
// points or more.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1D1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D1H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 13)
        return h.Mark(k4S);
    if (h.D >= 1 && h.hcpD > 2 && h.H >= 1 && h.hcpH > 2 && h.HCP >= 13)
        return h.Mark(k3N);
    if (h.HCP >= 13)
        return h.Mark(k2H);
    if (h.C >= 6 && h.HCP >= 10)
        return h.Mark(k2C);
    if (h.S >= 4 && h.HCP >= 10)
        return h.Mark(k2S);
    // Precedes 2N, so 11 points with four clubs bid 2C even when diamonds and hearts are both
    // held.
    if (h.C >= 4 && h.HCP >= 10)
        return h.Mark(k2C);
    if (h.D >= 1 && h.hcpD > 2 && h.H >= 1 && h.hcpH > 2 && h.HCP >= 10)
        return h.Mark(k2N);
    if (h.HCP < 6)
        return h.Mark(kPass);
    if (h.S >= 4)
        return h.Mark(k1S);
    // Only 6 to 9 points arrive with both suits held, since 10 to 12 would have bid 2N above.
    if (h.hcpD > 2 && h.hcpH > 2)
        return h.Mark(k1N);
    h.Mark(kPass);
}

// Hearts and clubs are unbid, yet neither fits under 1S. Hence a hand of 6 to 9 points chooses
// between 1N and a pass, whatever its shape.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1D1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D1S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 13)
        return h.Mark(k4H);
    if (h.D >= 1 && h.hcpD > 2 && h.S >= 1 && h.hcpS > 2 && h.HCP >= 13)
        return h.Mark(k3N);
    if (h.HCP >= 13)
        return h.Mark(k2S);
    if (h.C >= 6 && h.HCP >= 10)
        return h.Mark(k2C);
    if (h.H >= 4 && h.HCP >= 10)
        return h.Mark(k2H);
    if (h.C >= 4 && h.HCP >= 10)
        return h.Mark(k2C);
    if (h.D >= 1 && h.hcpD > 2 && h.S >= 1 && h.hcpS > 2 && h.HCP >= 10)
        return h.Mark(k2N);
    if (h.HCP < 6)
        return h.Mark(kPass);
    if (h.hcpD > 2 && h.hcpS > 2)
        return h.Mark(k1N);
    h.Mark(kPass);
}

// Both minors are theirs, and the ladder matches the one for 1C followed by 2D: majors, notrump
// with both minors held, or a pass below 10.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1D2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 13)
        return h.Mark(k4H);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 13)
        return h.Mark(k4S);
    if (h.C >= 1 && h.hcpC > 2 && h.D >= 1 && h.hcpD > 2 && h.HCP >= 13)
        return h.Mark(k3N);
    // The cue bid goes in the opener's diamonds, one step above the responder's clubs at the three
    // level.
    if (h.HCP >= 13)
        return h.Mark(k3D);
    if (h.H >= 4 && (h.H > h.S || h.hcpH > h.hcpS) && h.HCP >= 10)
        return h.Mark(k2H);
    if (h.S >= 4 && h.HCP >= 10)
        return h.Mark(k2S);
    if (h.C >= 1 && h.hcpC > 2 && h.D >= 1 && h.hcpD > 2 && h.HCP >= 10)
        return h.Mark(k2N);
    h.Mark(kPass);
}

// Differs from the 1C2H row only in the opened minor, which becomes the first suit to be held.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2H);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{SUITCODE_SPADES}, {SUITCODE_DIAMONDS, SUITCODE_HEARTS}, true, true});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_1D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2S);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{SUITCODE_HEARTS}, {SUITCODE_DIAMONDS, SUITCODE_SPADES}, false, true});
}

// One enemy suit and two open majors, as over 1C followed by 2N, with diamonds in place of clubs.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2N);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{SUITCODE_HEARTS, SUITCODE_SPADES}, {SUITCODE_DIAMONDS}, false, false});
}

// The new suit at the three level counts as theirs too, so both minors are listed where the raise
// to 3D below lists diamonds alone.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D3C);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{SUITCODE_HEARTS, SUITCODE_SPADES}, {SUITCODE_CLUBS, SUITCODE_DIAMONDS}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_1D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D3D);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{SUITCODE_HEARTS, SUITCODE_SPADES}, {SUITCODE_DIAMONDS}, false, false});
}

// Here the choice between suits is made among the minors, as spades are the one unbid major. Both
// minors rank under hearts, so weak hands bid them at the two level and hands of 10 to 12 jump to
// the three level.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uLineCode == LINE_Db) || (bsaycpaias.m_uLineCode == LINE_PaDb));
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_1HPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_1HPaPa));
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 13)
        return h.Mark(k4S);
    if (h.H >= 1 && h.hcpH > 2 && h.HCP >= 13)
        return h.Mark(k3N);
    if (h.HCP >= 13)
        return h.Mark(k2H);
    if (h.C >= 6 && h.HCP >= 10)
        return h.Mark(k3C);
    if (h.D >= 6 && h.HCP >= 10)
        return h.Mark(k3D);
    if (h.S >= 4 && h.HCP >= 10)
        return h.Mark(k2S);
    if (h.H >= 1 && h.hcpH > 2 && h.HCP >= 10)
        return h.Mark(k2N);
    // Clubs must be longer or stronger than diamonds, and a full tie goes to diamonds. Five of
    // each with 4 points in clubs and 2 in diamonds bid 3C; with 3 in each they bid 3D.
    if (h.C >= 5 && (h.C > h.D || h.hcpC > h.hcpD) && h.HCP >= 10)
        return h.Mark(k3C);
    if (h.D >= 5 && h.HCP >= 10)
        return h.Mark(k3D);
    // A four-card major at the one level is tried before 1N and before any minor at the two level.
    if (h.S >= 4)
        return h.Mark(k1S);
    if (h.H >= 1 && h.hcpH > 2 && h.HCP >= 6)
        return h.Mark(k1N);
    if (h.C >= 4 && (h.C > h.D || h.hcpC > h.hcpD))
        return h.Mark(k2C);
    if (h.D >= 4)
        return h.Mark(k2D);
    // By this point no unbid suit has four cards. Three spades at the one level are cheaper than a
    // three-card minor at the two level.
    if (h.S >= 3)
        return h.Mark(k1S);
    if (h.C >= 3 && (h.C > h.D || h.hcpC > h.hcpD))
        return h.Mark(k2C);
    // Must stay a bid, as a pass would leave 1H doubled. A hand with two spades, five hearts and
    // three cards in each minor lands here if its clubs are no stronger than its diamonds.
    h.Mark(k2D);
}

// Clubs are tested before diamonds without comparing them, both at six cards and at four. A hand
// with none of these lengths passes and leaves the next move to partner.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1HRd(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uLineCode == LINE_Db) || (bsaycpaias.m_uLineCode == LINE_PaDb));
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_1HRd) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_1HPaRd));
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 6)
        return h.Mark(k2C);
    if (h.D >= 6)
        return h.Mark(k2D);
    if (h.S >= 4)
        return h.Mark(k1S);
    if (h.C >= 4)
        return h.Mark(k2C);
    if (h.D >= 4)
        return h.Mark(k2D);
    h.Mark(kPass);
}

// The opponents hold both majors, so there is no game in a major to try. The choice is notrump, a
// minor or the cue bid.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1H1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H1S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 1 && h.hcpH > 2 && h.S >= 1 && h.hcpS > 2 && h.HCP >= 13)
        return h.Mark(k3N);
    // Cue bids the higher of their two suits, 2S, which is the cheaper of the two over 1S.
    if (h.HCP >= 13)
        return h.Mark(k2S);
    if (h.C >= 6 && h.HCP >= 10)
        return h.Mark(k2C);
    if (h.D >= 6 && h.HCP >= 10)
        return h.Mark(k2D);
    if (h.H >= 1 && h.hcpH > 2 && h.S >= 1 && h.hcpS > 2 && h.HCP >= 10)
        return h.Mark(k2N);
    if (h.C >= 4 && h.HCP >= 10)
        return h.Mark(k2C);
    if (h.D >= 4 && h.HCP >= 10)
        return h.Mark(k2D);
    // The minimum of 6 is part of this test, so no separate pass for weak hands is needed. Seven
    // points with 3 in each major bid 1N; with 5 in hearts and 2 in spades they pass.
    if (h.hcpH > 2 && h.hcpS > 2 && h.HCP >= 6)
        return h.Mark(k1N);
    h.Mark(kPass);
}

// Spades become the other major and diamonds stay free at 2D, so the diamond tests in the helper
// apply.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1H2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2C);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceOverMinorResponse(h, SUITCODE_HEARTS, SUITCODE_CLUBS);
}

// With diamonds bid by the opponents the helper skips both of its diamond tests, leaving spades,
// notrump and the 2H cue bid.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1H2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2D);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceOverMinorResponse(h, SUITCODE_HEARTS, SUITCODE_DIAMONDS);
}

// No major is left unbid, so the first list is empty, while both majors must be covered as enemy
// suits.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2S);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{}, {SUITCODE_HEARTS, SUITCODE_SPADES}, false, true});
}

// Spades are open and hearts are the one suit to hold, because 2N brings in no other.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2N);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{SUITCODE_SPADES}, {SUITCODE_HEARTS}, false, false});
}

// The responder's minor joins the opened major as a suit to hold; the 3D rule below follows the
// same pattern.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H3C);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{SUITCODE_SPADES}, {SUITCODE_HEARTS, SUITCODE_CLUBS}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_1H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H3D);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{SUITCODE_SPADES}, {SUITCODE_HEARTS, SUITCODE_DIAMONDS}, false, false});
}

// The raise leaves the same open major and the same enemy suit as the 2N response, so the two rows
// agree.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H3H);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{SUITCODE_SPADES}, {SUITCODE_HEARTS}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_1SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uLineCode == LINE_Db) || (bsaycpaias.m_uLineCode == LINE_PaDb));
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_1SPa) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_1SPaPa));
    const BridgeRuleHand h(bsaycpaias);
    // With spades opened, hearts are the only major considered for game, and they need both five
    // cards and 5 points of their own.
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 13)
        return h.Mark(k4H);
    if (h.S >= 1 && h.hcpS > 2 && h.HCP >= 13)
        return h.Mark(k3N);
    // Takes all remaining hands of 13 or more, so the three-level jumps below describe 10 to 12
    // points.
    if (h.HCP >= 13)
        return h.Mark(k2S);
    if (h.C >= 6 && h.HCP >= 10)
        return h.Mark(k3C);
    if (h.D >= 6 && h.HCP >= 10)
        return h.Mark(k3D);
    // Hearts cannot be bid at the one level over 1S, so invitational strength is shown by a jump
    // to 3H. It asks for five cards, where over a minor opening four were enough for 2H.
    if (h.H >= 5 && h.HCP >= 10)
        return h.Mark(k3H);
    if (h.S >= 1 && h.hcpS > 2 && h.HCP >= 10)
        return h.Mark(k2N);
    // Five-card minors come after hearts and 2N. Clubs are taken first with no comparison, so five
    // cards in each minor bid 3C.
    if (h.C >= 5 && h.HCP >= 10)
        return h.Mark(k3C);
    if (h.D >= 5 && h.HCP >= 10)
        return h.Mark(k3D);
    if (h.H >= 5 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k2H);
    if (h.S >= 5)
        return h.Mark(k2S);
    if (h.S >= 1 && h.hcpS > 2 && h.HCP >= 6)
        return h.Mark(k1N);
    if (h.D >= 5)
        return h.Mark(k2D);
    if (h.H >= 4 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k2H);
    if (h.S >= 4)
        return h.Mark(k2S);
    if (h.D >= 4)
        return h.Mark(k2D);
    if (h.H >= 3 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k2H);
    if (h.S >= 3)
        return h.Mark(k2S);
    h.Mark(k2D);
}

// Every suit bid here is at the two level, yet none needs points. Four hearts come between the
// six-card and the four-card minors.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1SRd(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uLineCode == LINE_Db) || (bsaycpaias.m_uLineCode == LINE_PaDb));
    BRIDGE_SAAI_ASSERT((bsaycpaias.m_uOpposingLineCode == LINE_1SRd) ||
                       (bsaycpaias.m_uOpposingLineCode == LINE_1SPaRd));
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 6)
        return h.Mark(k2C);
    if (h.D >= 6)
        return h.Mark(k2D);
    if (h.H >= 4)
        return h.Mark(k2H);
    if (h.C >= 4)
        return h.Mark(k2C);
    if (h.D >= 4)
        return h.Mark(k2D);
    h.Mark(kPass);
}

// Spades as the opened suit make hearts the other major: game is 4H, the invitation is 2H and the
// cue bid is 2S. Diamonds are still free.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1S2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S2C);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceOverMinorResponse(h, SUITCODE_SPADES, SUITCODE_CLUBS);
}

// The same plan without diamonds, so a hand of 10 to 12 points can bid 2H or 2N and otherwise
// passes.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1S2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S2D);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceOverMinorResponse(h, SUITCODE_SPADES, SUITCODE_DIAMONDS);
}

// Again both majors are taken and the first list is empty. Although the last bid was 2H, the third
// value is false because spades were opened.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1S2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S2H);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{}, {SUITCODE_SPADES, SUITCODE_HEARTS}, false, true});
}

// Hearts are the one open major and spades the one suit to hold.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S2N);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{SUITCODE_HEARTS}, {SUITCODE_SPADES}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_1S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S3C);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{SUITCODE_HEARTS}, {SUITCODE_SPADES, SUITCODE_CLUBS}, false, false});
}

void BridgeSAYCPlayerAI::RateLine_Db_Vs_1S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S3D);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{SUITCODE_HEARTS}, {SUITCODE_SPADES, SUITCODE_DIAMONDS}, false, false});
}

// The suits match those of the 1S2H row, but the jump to 3H takes away 2N, and so the fourth value
// turns false.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1S3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S3H);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{}, {SUITCODE_SPADES, SUITCODE_HEARTS}, false, false});
}

// The raise goes past 3H, so hearts, though still listed as the open major, could now be bid at
// the four level at the lowest.
void BridgeSAYCPlayerAI::RateLine_Db_Vs_1S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Db);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S3S);
    const BridgeRuleHand h(bsaycpaias);
    RateAdvanceRow(h, {{SUITCODE_HEARTS}, {SUITCODE_SPADES}, false, false});
}
