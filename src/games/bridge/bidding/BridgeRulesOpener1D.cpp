// The 1D opener's rebid after interference and partner's double, redouble or bid: a suit or 1N
// over the doubled overcall, diamonds after the redouble, partner's suit raised, game in a minor
// or notrump.
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesOpenerRebids.h"

using namespace bridge_calls;
using namespace bridge_opener_rebids;

namespace {

// Over partner's double of a two-level major overcall: the other major at three with four cards,
// six diamonds, the other major with three, five clubs, and the other major when nothing fits.
void OverDoubledTwoMajor(const BridgeRuleHand& h, int nOtherMajor)
{
    const int nBid = BridgeBidCode(3, nOtherMajor + 1);
    if (h.Len(nOtherMajor) >= 4)
        return h.Mark(nBid);
    if (h.D >= 6)
        return h.Mark(k3D);
    if (h.Len(nOtherMajor) >= 3)
        return h.Mark(nBid);
    if (h.C >= 5)
        return h.Mark(k3C);
    h.Mark(nBid);
}

// Three of partner's major raised to game with 15 points and three cards or with four.
void MajorGameOnFit(const BridgeRuleHand& h, int nSuitCode)
{
    h.Either((h.Len(nSuitCode) >= 3 && h.HCP >= 15) || h.Len(nSuitCode) >= 4, BridgeBidCode(4, nSuitCode + 1), kPass);
}

}  // namespace

void BridgeSAYCPlayerAI::RateLine_1DDb_Vs_1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 4)
        return h.Mark(k2S);
    if (h.C >= 5)
        return h.Mark(k2C);
    if (h.D >= 6)
        return h.Mark(k2D);
    h.Mark(k1N);
}

void BridgeSAYCPlayerAI::RateLine_1DDb_Vs_1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 4)
        return h.Mark(k2H);
    if (h.C >= 5)
        return h.Mark(k2C);
    if (h.D >= 6)
        return h.Mark(k2D);
    h.Mark(k1N);
}

// A major at two whatever the hand, hearts when longer or stronger, but six diamonds without
// four cards in a major rebid them.
void BridgeSAYCPlayerAI::RateLine_1DDb_Vs_2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    const bool bHeartsFirst = h.HeartsFirst();
    for (i32 nLength = 4; nLength >= 1; --nLength) {
        if (h.H >= nLength && bHeartsFirst)
            return h.Mark(k2H);
        if (h.S >= nLength)
            return h.Mark(k2S);
        if (nLength == 4 && h.D >= 6)
            return h.Mark(k2D);
    }
    h.Mark(k2S);
}

void BridgeSAYCPlayerAI::RateLine_1DDb_Vs_2HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    OverDoubledTwoMajor(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES);
}

void BridgeSAYCPlayerAI::RateLine_1DDb_Vs_2SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    OverDoubledTwoMajor(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS);
}

void BridgeSAYCPlayerAI::RateLine_1DRd_Vs_DbAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.D >= 5, k2D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1DRd2D_Vs_Any(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.D >= 3, k3D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D2C_Vs_DbAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.C >= 3, k3C, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D2H_Vs_DbAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 3, k3H, kPass);
}

// Partner's heart bid over the 1H overcall asks for a heart stop: 3N with it and the rest held,
// else a long suit, four spades or 2N.
void BridgeSAYCPlayerAI::RateLine_1D2H_Vs_1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    if (h.balanced && h.hcpS > 1 && h.hcpH > 2 && h.hcpD > 1 && h.hcpC > 1)
        return h.Mark(k3N);
    if (h.S >= 5)
        return h.Mark(k3S);
    if (h.C >= 5)
        return h.Mark(k3C);
    if (h.D >= 6)
        return h.Mark(k3D);
    if (h.S >= 4)
        return h.Mark(k2S);
    h.Mark(k2N);
}

void BridgeSAYCPlayerAI::RateLine_1D2H_Vs_1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseMajorByPoints(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS);
}

void BridgeSAYCPlayerAI::RateLine_1D2H_Vs_2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseMajorByPoints(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS);
}

void BridgeSAYCPlayerAI::RateLine_1D2S_Vs_DbAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3, k3S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D2S_Vs_1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseMajorByPoints(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES);
}

// Partner's spade bid over the 1S overcall asks for a spade stop, as over 1H.
void BridgeSAYCPlayerAI::RateLine_1D2S_Vs_1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    if (h.balanced && h.hcpS > 2 && h.hcpH > 1 && h.hcpD > 1 && h.hcpC > 1)
        return h.Mark(k3N);
    if (h.H >= 5)
        return h.Mark(k3H);
    if (h.C >= 5)
        return h.Mark(k3C);
    if (h.D >= 6)
        return h.Mark(k3D);
    if (h.C >= 4)
        return h.Mark(k3C);
    h.Mark(k2N);
}

void BridgeSAYCPlayerAI::RateLine_1D2S_Vs_2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseMajorByPoints(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES);
}

// Never a pass: game in diamonds with four of them, else 3N.
void BridgeSAYCPlayerAI::RateLine_1D2S_Vs_2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.D >= 4, k5D, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D2S_Vs_2HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseMajorByPoints(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES);
}

void BridgeSAYCPlayerAI::RateLine_1D3C_Vs_2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.D >= 5, k5D, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D3C_Vs_2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.C >= 4, k5C, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D3C_Vs_2HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.C >= 4, k5C, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D3C_Vs_2SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.C >= 4, k5C, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D3H_Vs_2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 3, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D3H_Vs_2HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.D >= 5, k5D, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D3H_Vs_2SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    MajorGameOnFit(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS);
}

void BridgeSAYCPlayerAI::RateLine_1D3H_Vs_2NAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.D >= 5, k5D, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D3H_Vs_3CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    MajorGameOnFit(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS);
}

void BridgeSAYCPlayerAI::RateLine_1D3S_Vs_2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D3S_Vs_2HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D3S_Vs_2SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.D >= 5, k5D, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D3S_Vs_2NAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 3, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D3S_Vs_3CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    MajorGameOnFit(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES);
}

void BridgeSAYCPlayerAI::RateLine_1D3S_Vs_3HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    MajorGameOnFit(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES);
}
