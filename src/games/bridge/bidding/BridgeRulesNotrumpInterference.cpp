// The first call after partner's 1N and an opponent's call: over partner's opening and the
// right-hand opponent's double or bid, over partner's 1N overcall and a pass or raise, and after
// partner reopened with 1N.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesLadders.h"

#include <initializer_list>

using namespace bridge_calls;
using namespace bridge_rule_ladders;

namespace {

// Rates responder's call opposite partner's 1N once the opponents have bid or doubled, with one
// method for each pair of own and opposing line codes; the tags listed here come back as the LINE_
// names in the asserts. Each method wraps the auction situation in a rule hand, which carries the
// result since the methods return nothing. Clauses run top to bottom and the first Mark ends the
// rating, so a later clause sees only the hands that earlier ones let through, and reordering
// changes the calls. A Grade does not end the chain: it rates an alternative and the search goes
// on. Auctions that differ only in the opponents' suit share the helpers in the unnamed namespace.
BRIDGE_RULE_LINE(Db)
BRIDGE_RULE_LINE(1N)
BRIDGE_RULE_LINE(2C)
BRIDGE_RULE_LINE(2D)
BRIDGE_RULE_LINE(2H)
BRIDGE_RULE_LINE(2S)
BRIDGE_RULE_LINE(2N)
BRIDGE_RULE_LINE(3C)
BRIDGE_RULE_LINE(3D)
BRIDGE_RULE_LINE(3H)
BRIDGE_RULE_LINE(3S)
BRIDGE_RULE_LINE(Pa1N)
BRIDGE_RULE_LINE(1CPa)
BRIDGE_RULE_LINE(1C2C)
BRIDGE_RULE_LINE(1C3C)
BRIDGE_RULE_LINE(1CPaPa)
BRIDGE_RULE_LINE(1DPa)
BRIDGE_RULE_LINE(1D2D)
BRIDGE_RULE_LINE(1D3D)
BRIDGE_RULE_LINE(1DPaPa)
BRIDGE_RULE_LINE(1HPa)
BRIDGE_RULE_LINE(1H2H)
BRIDGE_RULE_LINE(1H3H)
BRIDGE_RULE_LINE(1H4H)
BRIDGE_RULE_LINE(1HPaPa)
BRIDGE_RULE_LINE(1SPa)
BRIDGE_RULE_LINE(1S2S)
BRIDGE_RULE_LINE(1S3S)
BRIDGE_RULE_LINE(1S4S)
BRIDGE_RULE_LINE(1SPaPa)

// Over partner's 1N and a pass: a balanced hand below 10 invites with 2N, except that a
// not-vulnerable 8 only grades it and lets the later clauses decide. True once a call is marked.
bool MarkBalancedInvite(const BridgeRuleHand& h)
{
    // No lower limit is tested, so a balanced hand with 3 points would be marked 2N as well. The
    // callers must first take out balanced hands below 8.
    if (!h.balanced || h.HCP >= 10)
        return false;
    // Returning false hands the 8-pointer back to the caller's clauses for hands under 10. Over a
    // passed 1C it then bids 2D with five diamonds and passes without them.
    if (h.HCP == 8 && !h.vul) {
        h.Grade(k2N, 2);
        return false;
    }
    // Only a vulnerable 8 gets this far, and it has Pass graded beside the marked 2N. A 9 has 2N
    // alone.
    if (h.HCP == 8)
        h.Grade(kPass, 2);
    h.Mark(k2N);
    return true;
}

// Game values opposite partner's 1N: notrump game, with a bare 10 grading 2N on the way.
void MarkNotrumpFromTen(const BridgeRuleHand& h)
{
    // Opposite a SAYC opening of 15 to 17, a 10 makes 25 to 27 together, the bottom of the game
    // range, so 2N is rated as an alternative. An 11 goes straight to the game call.
    if (h.HCP == 10)
        h.Grade(k2N, 2);
    MarkNotrumpGame(h);
}

// After partner reopened with 1N: balanced hands pass; a good five-card suit, then any six-card
// suit, is bid at the two level in the order given.
void MarkReopenedNotrumpAdvance(const BridgeRuleHand& h, std::initializer_list<int> suits)
{
    // Strength plays no part here: a balanced hand passes with 3 points or with 12.
    if (h.balanced)
        return h.Mark(kPass);
    // The whole list is tried for a good suit before length alone counts. With spades listed
    // first, six spades without an honour and five hearts with 4 points in them give 2H, not 2S.
    for (const int suit : suits)
        if (h.HCP >= 4 && h.Hcp(suit) >= 4 && h.Len(suit) >= 5)
            return h.Mark(BridgeBidCode(2, suit + 1));
    // Suit codes start one below the denominations used in bids, hence the added 1. A six-card
    // suit needs no points here, and when two suits qualify the one listed first wins.
    for (const int suit : suits)
        if (h.Len(suit) >= 6)
            return h.Mark(BridgeBidCode(2, suit + 1));
    h.Mark(kPass);
}

// Partner's 1NT over a minor opening, the right-hand opponent passing: the majors by length and
// points, 2C with a four-card major, the invites and the notrump game; a hand too weak or too
// short for notrump shows a long other minor (bLongSuit) at nSuitBid, else passes.
void MarkOverPassedMinor(const BridgeRuleHand& h, bool bLongSuit, int nSuitBid)
{
    // Weak balanced hands must leave first, because the balanced invite further down has no lower
    // limit. A five-card major is graded as an alternative, but Pass is still the marked call.
    if (h.balanced && h.HCP < 8) {
        if (h.H == 5)
            h.Grade(k2H, 2);
        if (h.S == 5)
            h.Grade(k2S, 2);
        return h.Mark(kPass);
    }
    // At rubber scoring 1N is worth 40, so with 60 already below the line it completes the 100 for
    // game and bidding on gains nothing. The weak balanced hands above pass at every score.
    if (h.score >= 60)
        return h.Mark(kPass);
    // Hearts are tested before spades, so a hand with five good cards in both majors shows hearts.
    if (h.HCP >= 8 && h.hcpH >= 2 && h.H >= 5)
        return h.Mark(k3H);
    if (h.HCP >= 8 && h.hcpS >= 2 && h.S >= 5)
        return h.Mark(k3S);
    // Hands with five hearts that get here have fewer than 8 points or fewer than 2 in the suit.
    // Holding 8 or more with four spades as well, the hand only grades 2H and always ends in the
    // 2C clause: 9 points, five small hearts and four spades give 2C marked and 2H graded.
    if (h.H >= 5) {
        if (h.S < 4 || h.HCP < 8)
            return h.Mark(k2H);
        h.Grade(k2H, 2);
    }
    // The mirror of the heart clause. Passing through needs four hearts and 8 points, which again
    // satisfies the 2C test that follows.
    if (h.S >= 5) {
        if (h.H < 4 || h.HCP < 8)
            return h.Mark(k2S);
        h.Grade(k2S, 2);
    }
    // This stands ahead of the notrump clauses so that a hand with 8 points looks for a major fit
    // first. Beyond it, no hand with 8 or more holds a four-card major.
    if ((h.S >= 4 || h.H >= 4) && h.HCP >= 8)
        return h.Mark(k2C);
    if (MarkBalancedInvite(h))
        return;
    // A singleton or void keeps even a hand of 10 or more out of notrump. It shows the other minor
    // when long enough and passes otherwise.
    if (h.HCP < 10 || h.shortest <= 1)
        return h.Either(bLongSuit, nSuitBid, kPass);
    MarkNotrumpFromTen(h);
}

// Partner's 1NT over a minor opening raised to three: a good five-card major at three with 8
// points, else the notrump game with 10 and no shortness, else Pass.
void MarkOverRaisedMinor(const BridgeRuleHand& h)
{
    if (h.HCP >= 8 && h.hcpH >= 2 && h.H >= 5)
        return h.Mark(k3H);
    if (h.HCP >= 8 && h.hcpS >= 2 && h.S >= 5)
        return h.Mark(k3S);
    // Hands of 8 or 9 points without a good five-card major pass, as do stronger ones with a
    // singleton or void.
    h.Either(h.HCP >= 10 && h.shortest > 1, k3N, kPass);
}

}  // namespace

// Partner's 1N has been doubled. Five-card majors go through the suit below, 2D for hearts and 2H
// for spades, as transfers. These need no points, but a balanced hand under 8 has already passed,
// even with a five-card major.
void BridgeSAYCPlayerAI::RateLine_1N_Vs_Db(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_Db);
    const BridgeRuleHand h(bsaycpaias);
    if (h.balanced && h.HCP < 8)
        return h.Mark(kPass);
    if (h.H >= 5)
        return h.Mark(k2D);
    if (h.S >= 5)
        return h.Mark(k2H);
    // Longer majors have left by now, so 2C is bid on exactly four cards in at least one major.
    if ((h.S >= 4 || h.H >= 4) && h.HCP >= 8)
        return h.Mark(k2C);
    // 2S stands for either long minor, so one clause serves both, and Pass is graded next to it.
    if (h.HCP < 8 && (h.D >= 6 || h.C >= 6)) {
        h.Grade(kPass, 1);
        return h.Mark(k2S);
    }
    if (h.HCP >= 9 && h.C >= 6)
        return h.Mark(k3C);
    if (h.HCP >= 9 && h.D >= 6)
        return h.Mark(k3D);
    // The redouble takes what is left from 8 points up, including an 8 with a six-card minor,
    // which is one point short of the three-level bids above.
    if (h.HCP >= 8)
        return h.Mark(CALLCODE_REDOUBLE);
    h.Mark(kPass);
}

// The opponent bid 2C. Three points in clubs, such as the king or queen and jack, are asked before
// notrump is bid.
void BridgeSAYCPlayerAI::RateLine_1N_Vs_2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.balanced && h.HCP >= 10 && h.hcpC > 2)
        return MarkNotrumpGame(h);
    // Every other hand of 10 or more bids the opponent's own suit, whatever its majors. The
    // clauses below therefore see at most 9 points, and their lower limit of 6 makes them a range
    // of 6 to 9.
    if (h.HCP >= 10)
        return h.Mark(k3C);
    if (h.H >= 5 && h.hcpH > 2 && h.HCP >= 6)
        return h.Mark(k2H);
    if (h.S >= 5 && h.hcpS > 2 && h.HCP >= 6)
        return h.Mark(k2S);
    if (h.D >= 5 && h.hcpD > 2 && h.HCP >= 6)
        return h.Mark(k2D);
    // The length test shuts out a bare king or ace, which has the points but no small card beside
    // it.
    if (h.C >= 2 && h.hcpC > 2 && h.HCP >= 6)
        return h.Mark(k2N);
    h.Mark(kPass);
}

// The same ladder as over 2C, with 3D as the strong call in the opponent's suit. Clubs now have to
// be shown at the three level and need six cards, where diamonds over 2C needed five.
void BridgeSAYCPlayerAI::RateLine_1N_Vs_2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.balanced && h.HCP >= 10 && h.hcpD > 2)
        return MarkNotrumpGame(h);
    if (h.HCP >= 10)
        return h.Mark(k3D);
    if (h.H >= 5 && h.hcpH > 2 && h.HCP >= 6)
        return h.Mark(k2H);
    if (h.S >= 5 && h.hcpS > 2 && h.HCP >= 6)
        return h.Mark(k2S);
    if (h.C >= 6 && h.hcpC > 2 && h.HCP >= 6)
        return h.Mark(k3C);
    if (h.D >= 2 && h.hcpD > 2 && h.HCP >= 6)
        return h.Mark(k2N);
    h.Mark(kPass);
}

// Here no strong bid in the opponent's suit exists, so hands of 10 or more run through the whole
// ladder. Notrump game asks for a heart holding but not for a balanced hand.
void BridgeSAYCPlayerAI::RateLine_1N_Vs_2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 2 && h.hcpH > 2 && h.HCP >= 10)
        return MarkNotrumpGame(h);
    // Spades are graded by quality: six cards with 6 points in the suit, then five with 5, then
    // five with 3. The strictest test must stay first, since a hand that meets it meets the looser
    // ones too. A 10-count with five spades and only 3 or 4 points in them drops to 2S.
    if (h.S >= 6 && h.hcpS > 5 && h.HCP >= 10)
        return MarkMajorGameFromThree(h, k3S);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 10)
        return h.Mark(k3S);
    if (h.S >= 5 && h.hcpS > 2 && h.HCP >= 6)
        return h.Mark(k2S);
    if (h.C >= 6 && h.hcpC > 2 && h.HCP >= 6)
        return h.Mark(k3C);
    if (h.D >= 6 && h.hcpD > 2 && h.HCP >= 6)
        return h.Mark(k3D);
    // With 10 points this same heart holding has already gone to notrump game, so 2N covers 6 to
    // 9.
    if (h.H >= 2 && h.hcpH > 2 && h.HCP >= 6)
        return h.Mark(k2N);
    h.Mark(kPass);
}

// Hearts can only be shown at the three level now, and that takes 10 points. A hand of 6 to 9 with
// long hearts is judged by its minors and its spade holding, and otherwise passes.
void BridgeSAYCPlayerAI::RateLine_1N_Vs_2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 2 && h.hcpS > 2 && h.HCP >= 10)
        return MarkNotrumpGame(h);
    if (h.H >= 6 && h.hcpH > 5 && h.HCP >= 10)
        return MarkMajorGameFromThree(h, k3H);
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 10)
        return h.Mark(k3H);
    if (h.C >= 6 && h.hcpC > 2 && h.HCP >= 6)
        return h.Mark(k3C);
    if (h.D >= 6 && h.hcpD > 2 && h.HCP >= 6)
        return h.Mark(k3D);
    if (h.S >= 2 && h.hcpS > 2 && h.HCP >= 6)
        return h.Mark(k2N);
    h.Mark(kPass);
}

// Each bid here takes 10 points, so weaker hands pass. Notrump game wants two cards and 3 points
// in both minors and is tried before the majors; both six-card majors are tried before a five-card
// one, so six good spades outrank five good hearts.
void BridgeSAYCPlayerAI::RateLine_1N_Vs_2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 2 && h.hcpC > 2 && h.D >= 2 && h.hcpD > 2 && h.HCP >= 10)
        return h.Mark(k3N);
    if (h.H >= 6 && h.hcpH > 5 && h.HCP >= 10)
        return MarkMajorGameFromThree(h, k3H);
    if (h.S >= 6 && h.hcpS > 5 && h.HCP >= 10)
        return MarkMajorGameFromThree(h, k3S);
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 10)
        return h.Mark(k3H);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 10)
        return h.Mark(k3S);
    h.Mark(kPass);
}

// The six-card diamond clause is the one bid open to hands below 10 points. It comes last, so a
// stronger hand shows notrump or a good major first.
void BridgeSAYCPlayerAI::RateLine_1N_Vs_3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 2 && h.hcpC > 2 && h.HCP >= 10)
        return h.Mark(k3N);
    if (h.H >= 6 && h.hcpH > 5 && h.HCP >= 10)
        return MarkMajorGameFromThree(h, k3H);
    if (h.S >= 6 && h.hcpS > 5 && h.HCP >= 10)
        return MarkMajorGameFromThree(h, k3S);
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 10)
        return h.Mark(k3H);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 10)
        return h.Mark(k3S);
    if (h.D >= 6 && h.hcpD > 2 && h.HCP >= 6)
        return h.Mark(k3D);
    h.Mark(kPass);
}

// No club clause exists here, since clubs would have to be shown at the four level. Below 10
// points the hand passes.
void BridgeSAYCPlayerAI::RateLine_1N_Vs_3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 2 && h.hcpD > 2 && h.HCP >= 10)
        return h.Mark(k3N);
    if (h.H >= 6 && h.hcpH > 5 && h.HCP >= 10)
        return MarkMajorGameFromThree(h, k3H);
    if (h.S >= 6 && h.hcpS > 5 && h.HCP >= 10)
        return MarkMajorGameFromThree(h, k3S);
    if (h.H >= 5 && h.hcpH > 4 && h.HCP >= 10)
        return h.Mark(k3H);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 10)
        return h.Mark(k3S);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1N_Vs_3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 2 && h.hcpH > 2 && h.HCP >= 10)
        return h.Mark(k3N);
    if (h.S >= 6 && h.hcpS > 5 && h.HCP >= 10)
        return MarkMajorGameFromThree(h, k3S);
    if (h.S >= 5 && h.hcpS > 4 && h.HCP >= 10)
        return h.Mark(k3S);
    h.Mark(kPass);
}

// Hearts no longer fit below game, so only a six-card suit with 6 points in it is bid, directly at
// 4H. Five hearts are not shown.
void BridgeSAYCPlayerAI::RateLine_1N_Vs_3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 2 && h.hcpS > 2 && h.HCP >= 10)
        return h.Mark(k3N);
    if (h.H >= 6 && h.hcpH > 5 && h.HCP >= 10)
        return h.Mark(k4H);
    h.Mark(kPass);
}

// Diamonds can still be bid at the two level, so five cards are enough for the long-suit call.
void BridgeSAYCPlayerAI::RateLine_1N_Vs_1CPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1CPa);
    const BridgeRuleHand h(bsaycpaias);
    MarkOverPassedMinor(h, h.D >= 5, k2D);
}

// Partner reopened after 1C and two passes. The list gives the order of preference and leaves out
// the opener's suit, as in the other reopening methods, so a hand whose only long suit is clubs
// passes.
void BridgeSAYCPlayerAI::RateLine_Pa1N_Vs_1CPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1CPaPa);
    MarkReopenedNotrumpAdvance(BridgeRuleHand(bsaycpaias), {SUITCODE_SPADES, SUITCODE_HEARTS, SUITCODE_DIAMONDS});
}

// With the opponents in 2C a pass no longer leaves partner in 1N, and the part-score test used
// after a passed opening is not made here.
void BridgeSAYCPlayerAI::RateLine_1N_Vs_1C2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2C);
    const BridgeRuleHand h(bsaycpaias);
    // Below 4 points the hand passes whatever its shape, so the suit bids at the bottom start at
    // 4.
    if (h.HCP < 4)
        return h.Mark(kPass);
    if (h.HCP >= 8 && h.hcpH >= 2 && h.H >= 5)
        return h.Mark(k3H);
    if (h.HCP >= 8 && h.hcpS >= 2 && h.S >= 5)
        return h.Mark(k3S);
    // Balanced hands leave here from 6 points up, so the notrump clause after it sees only
    // unbalanced hands without a singleton or void.
    if (h.balanced && h.HCP >= 6)
        return h.Mark(k2N);
    if (h.HCP >= 10 && h.shortest > 1)
        return MarkNotrumpFromTen(h);
    // Five-card majors left over are below 8 points, have fewer than 2 points in the suit, or
    // both. They settle for the two level with no test of quality.
    if (h.H >= 5)
        return h.Mark(k2H);
    if (h.S >= 5)
        return h.Mark(k2S);
    if (h.D >= 5)
        return h.Mark(k2D);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1N_Vs_1C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C3C);
    MarkOverRaisedMinor(BridgeRuleHand(bsaycpaias));
}

// Clubs over diamonds cost a three-level bid, so six cards are asked where diamonds over clubs
// needed five.
void BridgeSAYCPlayerAI::RateLine_1N_Vs_1DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1DPa);
    const BridgeRuleHand h(bsaycpaias);
    MarkOverPassedMinor(h, h.C >= 6, k3C);
}

void BridgeSAYCPlayerAI::RateLine_Pa1N_Vs_1DPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1DPaPa);
    MarkReopenedNotrumpAdvance(BridgeRuleHand(bsaycpaias), {SUITCODE_SPADES, SUITCODE_HEARTS, SUITCODE_CLUBS});
}

void BridgeSAYCPlayerAI::RateLine_1N_Vs_1D2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP < 4)
        return h.Mark(kPass);
    if (h.HCP >= 8 && h.hcpH >= 2 && h.H >= 5)
        return h.Mark(k3H);
    if (h.HCP >= 8 && h.hcpS >= 2 && h.S >= 5)
        return h.Mark(k3S);
    if (h.balanced && h.HCP >= 6)
        return h.Mark(k2N);
    if (h.HCP >= 10 && h.shortest > 1)
        return MarkNotrumpFromTen(h);
    if (h.H >= 5)
        return h.Mark(k2H);
    if (h.S >= 5)
        return h.Mark(k2S);
    // Clubs go to the three level here, so this clause adds a minimum of 6 points and 2 in the
    // suit, which diamonds over 2C did not need.
    if (h.HCP >= 6 && h.hcpC >= 2 && h.C >= 5)
        return h.Mark(k3C);
    h.Mark(kPass);
}

// The shared helper looks only at majors, points and shortness, never at which minor was raised,
// so both raises can use it.
void BridgeSAYCPlayerAI::RateLine_1N_Vs_1D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D3D);
    MarkOverRaisedMinor(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_1N_Vs_1HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1HPa);
    const BridgeRuleHand h(bsaycpaias);
    if (h.balanced && h.HCP < 8) {
        if (h.S == 5)
            h.Grade(k2S, 2);
        return h.Mark(kPass);
    }
    if (h.score >= 60)
        return h.Mark(kPass);
    if (h.HCP >= 8 && h.hcpS >= 2 && h.S >= 5)
        return h.Mark(k3S);
    // Five spades with 8 points, fewer than 2 of them in the suit, and four hearts only grade 2S.
    // Hearts are the opener's suit and no 2C clause follows as it does over a minor, so the
    // notrump and minor clauses pick the marked call.
    if (h.S >= 5) {
        if (h.H < 4 || h.HCP < 8)
            return h.Mark(k2S);
        h.Grade(k2S, 2);
    }
    if (MarkBalancedInvite(h))
        return;
    // Clubs are tested first: six clubs and five diamonds give 3C, while 2D needs only five cards
    // because it stays a level lower.
    if (h.HCP < 10 || h.shortest <= 1) {
        if (h.C >= 6)
            return h.Mark(k3C);
        return h.Either(h.D >= 5, k2D, kPass);
    }
    MarkNotrumpFromTen(h);
}

void BridgeSAYCPlayerAI::RateLine_Pa1N_Vs_1HPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1HPaPa);
    MarkReopenedNotrumpAdvance(BridgeRuleHand(bsaycpaias), {SUITCODE_SPADES, SUITCODE_DIAMONDS, SUITCODE_CLUBS});
}

void BridgeSAYCPlayerAI::RateLine_1N_Vs_1H2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP < 4)
        return h.Mark(kPass);
    if (h.HCP >= 8 && h.hcpS >= 2 && h.S >= 5)
        return h.Mark(k3S);
    if (h.balanced && h.HCP >= 6)
        return h.Mark(k2N);
    if (h.HCP >= 10 && h.shortest > 1)
        return MarkNotrumpFromTen(h);
    if (h.S >= 5)
        return h.Mark(k2S);
    // Both minors are at the three level over 2H and share the same minimum. Clubs win when both
    // qualify.
    if (h.HCP >= 6 && h.hcpC >= 2 && h.C >= 5)
        return h.Mark(k3C);
    if (h.HCP >= 6 && h.hcpD >= 2 && h.D >= 5)
        return h.Mark(k3D);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1N_Vs_1H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H3H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 8 && h.hcpS >= 2 && h.S >= 5)
        return h.Mark(k3S);
    // The same notrump test as over a raised minor. Hearts belong to the opponents, so spades are
    // the only major tried.
    h.Either(h.HCP >= 10 && h.shortest > 1, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1N_Vs_1H4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H4H);
    // No hand is strong or long enough to change the call over the jump to game, so nothing is
    // tested.
    BridgeRuleHand(bsaycpaias).Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1N_Vs_1SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1SPa);
    const BridgeRuleHand h(bsaycpaias);
    if (h.balanced && h.HCP < 8) {
        if (h.H == 5)
            h.Grade(k2H, 2);
        return h.Mark(kPass);
    }
    if (h.score >= 60)
        return h.Mark(kPass);
    if (h.HCP >= 8 && h.hcpH >= 2 && h.H >= 5)
        return h.Mark(k3H);
    // From 8 points up, hearts with fewer than 2 points in them only grade 2H and go on to the
    // notrump clauses. Under 8 points the hand marks 2H at once.
    if (h.H >= 5) {
        if (h.HCP < 8)
            return h.Mark(k2H);
        h.Grade(k2H, 2);
    }
    if (MarkBalancedInvite(h))
        return;
    if (h.HCP < 10 || h.shortest <= 1) {
        if (h.C >= 6)
            return h.Mark(k3C);
        return h.Either(h.D >= 5, k2D, kPass);
    }
    MarkNotrumpFromTen(h);
}

void BridgeSAYCPlayerAI::RateLine_Pa1N_Vs_1SPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1SPaPa);
    MarkReopenedNotrumpAdvance(BridgeRuleHand(bsaycpaias), {SUITCODE_DIAMONDS, SUITCODE_HEARTS, SUITCODE_CLUBS});
}

void BridgeSAYCPlayerAI::RateLine_1N_Vs_1S2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP < 4)
        return h.Mark(kPass);
    if (h.HCP >= 8 && h.hcpH >= 2 && h.H >= 5)
        return h.Mark(k3H);
    if (h.balanced && h.HCP >= 6)
        return h.Mark(k2N);
    // Hearts cannot be bid at the two level over 2S, so five hearts below 8 points get no clause
    // of their own. Such a hand shows a five-card minor with 6 points, 2 of them in the suit, or
    // passes.
    if (h.HCP < 10 || h.shortest <= 1) {
        if (h.HCP >= 6 && h.hcpC >= 2 && h.C >= 5)
            return h.Mark(k3C);
        if (h.HCP >= 6 && h.hcpD >= 2 && h.D >= 5)
            return h.Mark(k3D);
        return h.Mark(kPass);
    }
    MarkNotrumpFromTen(h);
}

void BridgeSAYCPlayerAI::RateLine_1N_Vs_1S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S3S);
    const BridgeRuleHand h(bsaycpaias);
    // Any suit would have to be shown at the four level, so the choice is between notrump game and
    // Pass: 10 points with a doubleton as the shortest suit bid 3N, the same points with a
    // singleton pass.
    h.Either(h.HCP >= 10 && h.shortest > 1, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1N_Vs_1S4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1N);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S4S);
    BridgeRuleHand(bsaycpaias).Mark(kPass);
}
