// The 1C opener's call after the left-hand opponent's double or overcall and partner's double,
// redouble or bid: a major or notrump over partner's double, clubs over the redouble, and over
// partner's bid a raise, game in clubs or 3N, or Pass.
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesDoublerRows.h"

#include <initializer_list>

using namespace bridge_calls;
using namespace bridge_doubler_rows;

namespace {

// Partner's major at two: game with three of it and the values, three with the fit alone.
void RaiseByPoints(const BridgeRuleHand& h, int m)
{
    // Game has to be tested before the raise, because the hands it takes also pass the plain
    // length test below. With three cards, 15 points bid four and 14 bid three. With two cards
    // even 18 points pass.
    if (h.HCP >= 15 && h.Len(m) >= 3)
        return h.Mark(Bid(4, m));
    h.Either(h.Len(m) >= 3, Bid(3, m), kPass);
}

// Partner's major at three: game with three of it and the values, or with four.
void GameByPointsOrLength(const BridgeRuleHand& h, int m)
{
    // Above three there is only game, so points matter only with exactly three cards: 15 bid four
    // and 14 pass.
    if (h.Len(m) >= 3 && h.HCP >= 15)
        return h.Mark(Bid(4, m));
    // Four cards bid game on any count, so 11 points with four go on where 14 with three stop.
    h.Either(h.Len(m) >= 4, Bid(4, m), kPass);
}

}  // namespace

// The first row that matches returns, so the order of the rows is the priority. Suits are tried
// from the longest down, and six clubs stand between the six-card and five-card majors: five
// spades with six clubs bid 2C, while six spades with six clubs bid 2S. No path passes partner's
// double.
void BridgeSAYCPlayerAI::RateLine_1CDb_Vs_1DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 6 && h.HeartsFirst())
        return h.Mark(k2H);
    if (h.S >= 6)
        return h.Mark(k2S);
    if (h.C >= 6)
        return h.Mark(k2C);
    if (h.H >= 5 && h.HeartsFirst())
        return h.Mark(k2H);
    if (h.S >= 5)
        return h.Mark(k2S);
    if (h.H >= 4 && h.HeartsFirst())
        return h.Mark(k2H);
    if (h.S >= 4)
        return h.Mark(k2S);
    // Hands without a four-card major or six clubs end here at the one level. 1S is the fallback
    // and needs no spade length, so two spades, two hearts, four diamonds and five clubs bid 1S.
    h.Either(h.H >= 3 && h.HeartsFirst(), k1H, k1S);
}

// Four spades outrank longer minors, and five diamonds are tried before six clubs, so five
// diamonds with six clubs bid 2D. What is left bids 1N with no test of the heart holding.
void BridgeSAYCPlayerAI::RateLine_1CDb_Vs_1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 4)
        return h.Mark(k2S);
    if (h.D >= 5)
        return h.Mark(k2D);
    h.Either(h.C >= 6, k2C, k1N);
}

// The same ladder as over 1H, with hearts as the major that is still free.
void BridgeSAYCPlayerAI::RateLine_1CDb_Vs_1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 4)
        return h.Mark(k2H);
    if (h.D >= 5)
        return h.Mark(k2D);
    h.Either(h.C >= 6, k2C, k1N);
}

// The double is not passed here either, so the major rows step down from five cards to one. Only
// six clubs break in, after the five-card majors and before the four-card ones: four spades with
// six clubs bid 3C, not 2S.
void BridgeSAYCPlayerAI::RateLine_1CDb_Vs_2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 5 && h.HeartsFirst())
        return h.Mark(k2H);
    if (h.S >= 5)
        return h.Mark(k2S);
    if (h.C >= 6)
        return h.Mark(k3C);
    if (h.H >= 4 && h.HeartsFirst())
        return h.Mark(k2H);
    if (h.S >= 4)
        return h.Mark(k2S);
    if (h.H >= 3 && h.HeartsFirst())
        return h.Mark(k2H);
    if (h.S >= 3)
        return h.Mark(k2S);
    if (h.H >= 2 && h.HeartsFirst())
        return h.Mark(k2H);
    if (h.S >= 2)
        return h.Mark(k2S);
    // Reached with at most one spade. 2S is the last resort and may be bid on a void.
    h.Either(h.H >= 1 && h.HeartsFirst(), k2H, k2S);
}

// Four-card suits come first, then six clubs, then three-card suits. Spades lead at each length
// because they can still be bid at two, while a minor needs three.
void BridgeSAYCPlayerAI::RateLine_1CDb_Vs_2HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 4)
        return h.Mark(k2S);
    if (h.D >= 4)
        return h.Mark(k3D);
    if (h.C >= 6)
        return h.Mark(k3C);
    if (h.S >= 3)
        return h.Mark(k2S);
    if (h.D >= 3)
        return h.Mark(k3D);
    // At most two spades, two diamonds and five clubs get this far, so the hand has at least four
    // hearts (13 - 2 - 2 - 5), the overcaller's own suit. A bid on a doubleton is then expected.
    h.Either(h.S >= 2, k2S, k3D);
}

// The ladder used over 2H, with hearts for spades. Here every suit has to be bid at three, so
// hearts go first by preference and not for a cheaper level.
void BridgeSAYCPlayerAI::RateLine_1CDb_Vs_2SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 4)
        return h.Mark(k3H);
    if (h.D >= 4)
        return h.Mark(k3D);
    if (h.C >= 6)
        return h.Mark(k3C);
    if (h.H >= 3)
        return h.Mark(k3H);
    if (h.D >= 3)
        return h.Mark(k3D);
    h.Either(h.H >= 2, k3H, k3D);
}

void BridgeSAYCPlayerAI::RateLine_1CRd_Vs_DbAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    // Five clubs are needed to rebid the suit; with fewer the hand passes.
    h.Either(h.C >= 5, k2C, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1CRd2C_Vs_Any(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    // Three clubs are enough at this turn, against the five asked in RateLine_1CRd_Vs_DbAny.
    h.Either(h.C >= 3, k3C, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C2D_Vs_DbAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    // Length alone decides the raise: two diamonds pass even with a strong hand.
    h.Either(h.D >= 3, k3D, kPass);
}

// Partner has bid the overcaller's own suit, so diamonds are never raised and no path passes.
void BridgeSAYCPlayerAI::RateLine_1C2D_Vs_1DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    // 3N wants a balanced hand with at least two points in each suit and three in diamonds, nine
    // in all, such as a king in diamonds and queens elsewhere. It is tested first so that a
    // five-card major does not hide it.
    if (h.balanced && h.hcpS > 1 && h.hcpH > 1 && h.hcpD > 2 && h.hcpC > 1)
        return h.Mark(k3N);
    if (h.H >= 5 && h.HeartsFirst())
        return h.Mark(k3H);
    if (h.S >= 5)
        return h.Mark(k3S);
    if (h.C >= 6)
        return h.Mark(k3C);
    // A four-card major is shown at two, while five cards jumped to three above, so the level
    // tells partner the length. Six clubs come before this row, so four hearts with six clubs bid
    // 3C.
    if (h.H >= 4 && h.HeartsFirst())
        return h.Mark(k2H);
    h.Either(h.S >= 4, k2S, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1C2D_Vs_1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.D >= 3, k3D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C2D_Vs_1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.D >= 3, k3D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C2D_Vs_2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.D >= 3, k3D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C2H_Vs_DbAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    // No points are counted after the double: 18 with three hearts bid only 3H, where
    // RaiseByPoints would bid 4H.
    h.Either(h.H >= 3, k3H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C2H_Vs_1DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseByPoints(BridgeRuleHand(bsaycpaias), H);
}

// Partner's hearts are the overcaller's suit, so this hand describes itself and does not raise or
// pass. The stronger holding, three points, is now asked in hearts.
void BridgeSAYCPlayerAI::RateLine_1C2H_Vs_1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    if (h.balanced && h.hcpS > 1 && h.hcpH > 2 && h.hcpD > 1 && h.hcpC > 1)
        return h.Mark(k3N);
    if (h.S >= 5)
        return h.Mark(k3S);
    if (h.D >= 5)
        return h.Mark(k3D);
    if (h.C >= 6)
        return h.Mark(k3C);
    if (h.S >= 4)
        return h.Mark(k2S);
    // Four diamonds make the same 3D as five, but only after six clubs and four spades have had
    // their turn.
    h.Either(h.D >= 4, k3D, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1C2H_Vs_1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseByPoints(BridgeRuleHand(bsaycpaias), H);
}

void BridgeSAYCPlayerAI::RateLine_1C2H_Vs_2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseByPoints(BridgeRuleHand(bsaycpaias), H);
}

void BridgeSAYCPlayerAI::RateLine_1C2S_Vs_DbAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3, k3S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C2S_Vs_1DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseByPoints(BridgeRuleHand(bsaycpaias), S);
}

void BridgeSAYCPlayerAI::RateLine_1C2S_Vs_1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseByPoints(BridgeRuleHand(bsaycpaias), S);
}

// The spade version of the hand above, with three points asked in spades. Hearts are shown only
// with five; four hearts without a long minor end in 2N.
void BridgeSAYCPlayerAI::RateLine_1C2S_Vs_1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    if (h.balanced && h.hcpS > 2 && h.hcpH > 1 && h.hcpD > 1 && h.hcpC > 1)
        return h.Mark(k3N);
    if (h.H >= 5)
        return h.Mark(k3H);
    if (h.D >= 5)
        return h.Mark(k3D);
    if (h.C >= 6)
        return h.Mark(k3C);
    h.Either(h.D >= 4, k3D, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1C2S_Vs_2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    // Partner's 2S is not passed: four clubs bid game there, and fewer bid 3N without a test of
    // the spades.
    h.Either(h.C >= 4, k5C, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C2S_Vs_2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseByPoints(BridgeRuleHand(bsaycpaias), S);
}

void BridgeSAYCPlayerAI::RateLine_1C2S_Vs_2HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseByPoints(BridgeRuleHand(bsaycpaias), S);
}

void BridgeSAYCPlayerAI::RateLine_1C3D_Vs_2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    // Diamonds are the overcaller's suit, so the choice is between the opener's clubs and notrump.
    h.Either(h.C >= 4, k5C, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C3D_Vs_2HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    // Game in a minor takes eleven tricks, so four diamonds are asked for; three pass whatever the
    // points.
    h.Either(h.D >= 4, k5D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C3D_Vs_2SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.D >= 4, k5D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C3H_Vs_2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    // Three hearts are enough here without a point test, unlike the calls after 2S, 2N and 3D,
    // which go through GameByPointsOrLength.
    h.Either(h.H >= 3, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C3H_Vs_2HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.C >= 4, k5C, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C3H_Vs_2SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // With three hearts, 15 points are needed for game; after a 2D overcall the same hand bids it
    // with fewer.
    GameByPointsOrLength(BridgeRuleHand(bsaycpaias), H);
}

void BridgeSAYCPlayerAI::RateLine_1C3H_Vs_2NAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    GameByPointsOrLength(BridgeRuleHand(bsaycpaias), H);
}

void BridgeSAYCPlayerAI::RateLine_1C3H_Vs_3DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    GameByPointsOrLength(BridgeRuleHand(bsaycpaias), H);
}

void BridgeSAYCPlayerAI::RateLine_1C3S_Vs_2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    // The spade jumps ask only for three cards after 2D, 2H, 2N, 3D and 3H alike. They can't share
    // GameByPointsOrLength, which would pass three spades with 14 points.
    h.Either(h.S >= 3, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C3S_Vs_2HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C3S_Vs_2SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    // Over a 2S overcall partner's spades are the opponents' suit, so 4S is not among the choices.
    h.Either(h.C >= 4, k5C, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1C3S_Vs_2NAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C3S_Vs_3DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1C3S_Vs_3HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3, k4S, kPass);
}
