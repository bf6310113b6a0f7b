// The second call of the 1N opener after a minor overcall and partner's three of that minor, and
// of the two-level overcaller after partner's new suit, raise or 2N: a major shown, partner's
// suit raised, or 3N with the opponents' suits held.
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesOpenerRebids.h"

using namespace bridge_calls;
using namespace bridge_opener_rebids;

namespace {

// Short suit codes for the calls below. A bare S or H names a suit, while h.S or h.H is the number
// of cards held in it, so the two must not be swapped. The unnamed namespace keeps these
// one-letter names inside this source file.
enum Suit { C = SUITCODE_CLUBS, D = SUITCODE_DIAMONDS, H = SUITCODE_HEARTS, S = SUITCODE_SPADES };

}  // namespace

// Partner's three of the overcaller's clubs: a major shown, five-card suits first and spades
// before hearts.
void BridgeSAYCPlayerAI::RateLine_1N3C_Vs_Any(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    // Five cards in any of the three suits beat four in a higher one: four spades with five hearts
    // bid 3H, and four spades with five diamonds bid 3D.
    if (h.S >= 5)
        return h.Mark(k3S);
    if (h.H >= 5)
        return h.Mark(k3H);
    if (h.D >= 5)
        return h.Mark(k3D);
    if (h.S >= 4)
        return h.Mark(k3S);
    if (h.H >= 4)
        return h.Mark(k3H);
    // The fallback after at most three spades, three hearts and four diamonds, so the hand has at
    // least three clubs. 3D may therefore be bid on fewer than five diamonds and does not promise
    // the suit.
    h.Mark(k3D);
}

// The 3C scheme without its diamond row, because diamonds are the suit partner has just bid.
// Five-card majors still go before four-card ones, so four spades with five hearts bid 3H.
void BridgeSAYCPlayerAI::RateLine_1N3D_Vs_Any(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 5)
        return h.Mark(k3S);
    if (h.H >= 5)
        return h.Mark(k3H);
    if (h.S >= 4)
        return h.Mark(k3S);
    if (h.H >= 4)
        return h.Mark(k3H);
    // Neither major has four cards, so at least seven cards are in the minors. 3N is bid without a
    // test of the diamond holding.
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_2C2D_Vs_1HPaAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    // The new suit is raised on three cards alone; the overcaller's points and club length play no
    // part.
    h.Either(h.D >= 3, k3D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2C2D_Vs_1SPaAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.D >= 3, k3D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2C2H_Vs_1DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // The suit passed is partner's, not the overcaller's clubs. Every raise of partner's new major
    // at two goes through this helper, so a change to it reaches all of them, and the 1D opener's
    // raises too.
    RaiseMajorByPoints(BridgeRuleHand(bsaycpaias), H);
}

void BridgeSAYCPlayerAI::RateLine_2C2H_Vs_1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseMajorByPoints(BridgeRuleHand(bsaycpaias), H);
}

void BridgeSAYCPlayerAI::RateLine_2C2S_Vs_1DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseMajorByPoints(BridgeRuleHand(bsaycpaias), S);
}

void BridgeSAYCPlayerAI::RateLine_2C2S_Vs_1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseMajorByPoints(BridgeRuleHand(bsaycpaias), S);
}

// In this group the list holds the suits that nobody has bid, with the overcaller's own suit left
// out. After 1D and 2C those are spades and hearts.
void BridgeSAYCPlayerAI::RateLine_2C2N_Vs_1DPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {S, H});
}

void BridgeSAYCPlayerAI::RateLine_2C2N_Vs_1DDbPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // The double of 1D counts as showing both majors, which leaves no suit for the list.
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {});
}

void BridgeSAYCPlayerAI::RateLine_2C2N_Vs_1D2DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // A raise of the opening suit brings in no new suit, so the list is the same as after a pass.
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {S, H});
}

void BridgeSAYCPlayerAI::RateLine_2C2N_Vs_1D2HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // Responder's 2H takes hearts off the list and leaves spades.
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {S});
}

void BridgeSAYCPlayerAI::RateLine_2C2N_Vs_1D2SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {H});
}

void BridgeSAYCPlayerAI::RateLine_2C2N_Vs_1HPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // Over 1H the unbid suits are spades and diamonds.
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {S, D});
}

void BridgeSAYCPlayerAI::RateLine_2C2N_Vs_1HDbPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // The double of 1H counts as showing spades, so the list matches the one after a 2S response.
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {D});
}

void BridgeSAYCPlayerAI::RateLine_2C2N_Vs_1H2DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // Here responder bid diamonds, so spades stay.
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {S});
}

void BridgeSAYCPlayerAI::RateLine_2C2N_Vs_1H2HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {S, D});
}

void BridgeSAYCPlayerAI::RateLine_2C2N_Vs_1H2SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {D});
}

void BridgeSAYCPlayerAI::RateLine_2C2N_Vs_1SPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // Over 1S hearts take the place of spades among the unbid suits.
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {H, D});
}

void BridgeSAYCPlayerAI::RateLine_2C2N_Vs_1SDbPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // The double stands for hearts, the other major, as it does for spades after 1H.
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {D});
}

void BridgeSAYCPlayerAI::RateLine_2C2N_Vs_1S2DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {H});
}

void BridgeSAYCPlayerAI::RateLine_2C2N_Vs_1S2HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {D});
}

void BridgeSAYCPlayerAI::RateLine_2C2N_Vs_1S2SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {H, D});
}

void BridgeSAYCPlayerAI::RateLine_2D2H_Vs_1SPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseMajorByPoints(BridgeRuleHand(bsaycpaias), H);
}

void BridgeSAYCPlayerAI::RateLine_2D2S_Vs_1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseMajorByPoints(BridgeRuleHand(bsaycpaias), S);
}

void BridgeSAYCPlayerAI::RateLine_2D2N_Vs_1HPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // With a 2D overcall the own suit is diamonds, so clubs enter the list in their place. The
    // rest follows the 2C group.
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {S, C});
}

void BridgeSAYCPlayerAI::RateLine_2D2N_Vs_1HDbPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {C});
}

void BridgeSAYCPlayerAI::RateLine_2D2N_Vs_1H2HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {S, C});
}

void BridgeSAYCPlayerAI::RateLine_2D2N_Vs_1H2SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // Both majors are bid by the opponents, which leaves only clubs.
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {C});
}

void BridgeSAYCPlayerAI::RateLine_2D2N_Vs_1SPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {H, C});
}

void BridgeSAYCPlayerAI::RateLine_2D2N_Vs_1SDbPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {C});
}

void BridgeSAYCPlayerAI::RateLine_2D2N_Vs_1S2HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // The same single suit as after the double, this time because hearts were really bid.
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {C});
}

void BridgeSAYCPlayerAI::RateLine_2D2N_Vs_1S2SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {H, C});
}

void BridgeSAYCPlayerAI::RateLine_2H2N_Vs_1SPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // The overcaller holds hearts and the opponents spades, so both minors are unbid.
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {D, C});
}

void BridgeSAYCPlayerAI::RateLine_2H2N_Vs_1S2SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    NotrumpGameWithStops(BridgeRuleHand(bsaycpaias), {D, C});
}

// Partner's raise of the heart overcall: game with 15 points, whatever the shape.
void BridgeSAYCPlayerAI::RateLine_2H3H_Vs_1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    // The limit is inclusive: 15 points bid game and 14 pass.
    h.Either(h.HCP >= 15, k4H, kPass);
}
