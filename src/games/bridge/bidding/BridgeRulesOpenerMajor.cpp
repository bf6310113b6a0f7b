// The 1H or 1S opener's rebid after interference and partner's double, redouble or bid: the other
// major, the own major or a minor over the doubled minor overcall, the own major after the
// redouble, partner's suit raised, game in a major or notrump.
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesOpenerRebids.h"

using namespace bridge_calls;
using namespace bridge_opener_rebids;

namespace {

// Over partner's double of a two-level minor overcall: the other major with four, six of the own
// major, the other major with three, five cards of the other minor, and the other major again.
void OverDoubledTwoMinor(const BridgeRuleHand& h, int nOwnMajor, int nOtherMajor, int nMinor, int nMinorBid)
{
    const int nOther = BridgeBidCode(2, nOtherMajor + 1);
    if (h.Len(nOtherMajor) >= 4)
        return h.Mark(nOther);
    if (h.Len(nOwnMajor) >= 6)
        return h.Mark(BridgeBidCode(2, nOwnMajor + 1));
    if (h.Len(nOtherMajor) >= 3)
        return h.Mark(nOther);
    if (h.Len(nMinor) >= 5)
        return h.Mark(nMinorBid);
    h.Mark(nOther);
}

}  // namespace

void BridgeSAYCPlayerAI::RateLine_1HDb_Vs_2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    OverDoubledTwoMinor(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS, SUITCODE_SPADES, SUITCODE_DIAMONDS, k2D);
}

void BridgeSAYCPlayerAI::RateLine_1HDb_Vs_2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    OverDoubledTwoMinor(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS, SUITCODE_SPADES, SUITCODE_CLUBS, k3C);
}

void BridgeSAYCPlayerAI::RateLine_1HRd_Vs_DbAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 6, k2H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1HRd2H_Vs_Any(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 3, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H2C_Vs_DbAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.C >= 3, k3C, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H2D_Vs_DbAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.D >= 3, k3D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H2S_Vs_DbAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3, k3S, kPass);
}

// Partner's spade bid over the 1S overcall asks for a spade stop: 3N with it and the rest held,
// else six hearts, a five-card minor, or hearts again.
void BridgeSAYCPlayerAI::RateLine_1H2S_Vs_1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    if (h.balanced && h.hcpS > 2 && h.hcpH > 1 && h.hcpD > 1 && h.hcpC > 1)
        return h.Mark(k3N);
    if (h.H >= 6)
        return h.Mark(k3H);
    if (h.C >= 5)
        return h.Mark(k3C);
    if (h.D >= 5)
        return h.Mark(k3D);
    h.Mark(k3H);
}

void BridgeSAYCPlayerAI::RateLine_1H2S_Vs_2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseMajorByPoints(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES);
}

void BridgeSAYCPlayerAI::RateLine_1H2S_Vs_2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseMajorByPoints(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES);
}

void BridgeSAYCPlayerAI::RateLine_1H2S_Vs_2HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 5, k4H, k3N);
}

// Partner's 2N never passes: game in hearts with three of them and 15 points, else three.
void BridgeSAYCPlayerAI::RateLine_1H2N_Vs_DbAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 3 && h.HCP >= 15, k4H, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1H3C_Vs_2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 3, k4H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1H3D_Vs_2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 3, k4H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1H3D_Vs_2NAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 3, k4H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1H3S_Vs_2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H3S_Vs_2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H3S_Vs_2SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 3, k4H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1H3S_Vs_3CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H3S_Vs_3DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1SDb_Vs_2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    OverDoubledTwoMinor(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES, SUITCODE_HEARTS, SUITCODE_DIAMONDS, k2D);
}

void BridgeSAYCPlayerAI::RateLine_1SDb_Vs_2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    OverDoubledTwoMinor(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES, SUITCODE_HEARTS, SUITCODE_CLUBS, k3C);
}

// Reached only by the 1S opener after partner's redouble: a six-card suit rebids.
void BridgeSAYCPlayerAI::RateLine_1SRd_Vs_DbAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 6, k2S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1SRd2S_Vs_Any(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S2C_Vs_DbAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.C >= 3, k3C, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S2D_Vs_DbAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.D >= 3, k3D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S2H_Vs_DbAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 3, k3H, kPass);
}

// As after 1H: game in spades with three of them and 15 points, else three.
void BridgeSAYCPlayerAI::RateLine_1S2N_Vs_DbAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3 && h.HCP >= 15, k4S, k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S3C_Vs_2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 5, k4S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1S3D_Vs_2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 5, k4S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1S3H_Vs_2HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 5, k4S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1S3H_Vs_2SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 5, k4S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1S3H_Vs_3CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 3, k4H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1S3H_Vs_3DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 3, k4H, k3N);
}
