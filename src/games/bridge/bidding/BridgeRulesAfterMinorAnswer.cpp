// After a takeout double of a one-level opening and a two- or three-level minor answer: the
// doubler's raise, notrump or own suit, and the advancer's call after the doubler's next bid at
// the three level. The rules decide alike for every opposing line that reaches them; a bid no
// longer legal becomes Pass in the driver.
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesDoublerLadder.h"

using namespace bridge_calls;
using namespace bridge_doubler_ladder;

namespace {

constexpr int sC = SUITCODE_CLUBS;
constexpr int sD = SUITCODE_DIAMONDS;
constexpr int sH = SUITCODE_HEARTS;
constexpr int sS = SUITCODE_SPADES;

// Partner answered in the opponents' suit or over their raise: 3N with every suit held, else the
// best suit at the three level, the last rung's call without one.
void ShowSuitAtThree(const BridgeRuleHand& h, std::initializer_list<int> strong, std::initializer_list<Rung> rungs)
{
    if (h.balanced && SuitsHeld(h, kNoSuit, strong))
        return h.Mark(k3N);
    ClimbOrLast(h, rungs);
}

// The doubler bid partner's minor at the three level: game in it with 15 and four of them, 3N
// with the other suits held, Pass with two, else a good six-card major.
void AfterMinorAtThree(const BridgeRuleHand& h, int nMinor, int nGame, int nOther)
{
    if (h.HCP >= 15 && h.Len(nMinor) >= 4)
        return h.Mark(nGame);
    if (SuitsHeld(h, nMinor, {nOther}))
        return h.Mark(k3N);
    if (h.Len(nMinor) >= 2)
        return h.Mark(kPass);
    if (h.H >= 6 && h.hcpH > 4 && (h.H > h.S || h.hcpH > h.hcpS))
        return h.Mark(k3H);
    if (h.S >= 6 && h.hcpS > 4)
        return h.Mark(k3S);
    h.Mark(kPass);
}

// The doubler bid a major at the three level: game with three of it, 3N with the other suits
// held, over 3H a strong six-card spade suit, else Pass.
void AfterMajorAtThree(const BridgeRuleHand& h, int nMajor, std::initializer_list<int> strong)
{
    if (h.Len(nMajor) >= 3)
        return h.Mark(BridgeBidCode(4, nMajor + 1));
    if (SuitsHeld(h, nMajor, strong))
        return h.Mark(k3N);
    if (nMajor == sH && h.S >= 6 && h.hcpS > 7)
        return h.Mark(k3S);
    h.Mark(kPass);
}

// Partner's 2C or 2D in a suit of his own: game in it, 3N with 15 and the other suits held, Pass
// with a fit, else the row's suits at six and then five cards.
void AfterOwnMinor(const BridgeRuleHand& h, int nMinor, std::initializer_list<int> strong,
                   std::initializer_list<Rung> rungs)
{
    const int nGame = BridgeBidCode(5, nMinor + 1);
    const i32 nFit = h.Len(nMinor);
    if (h.HCP >= 17 && nFit >= 5)
        return h.Mark(nGame);
    if (h.HCP >= 16 && nFit >= 6)
        return h.Mark(nGame);
    if (h.HCP >= 15 && SuitsHeld(h, nMinor, strong))
        return h.Mark(k3N);
    if (nFit >= 4)
        return h.Mark(kPass);
    if (Climb(h, rungs, {6}))
        return;
    if (nFit >= 3)
        return h.Mark(kPass);
    if (Climb(h, rungs, {5}))
        return;
    h.Mark(kPass);
}

// After two passes or a double by the opponents: a six-card minor raises, a fit passes, else the
// row's suits at six, five and four cards, each at the cheapest level above partner's bid.
void AfterMinorAnswerAlone(const BridgeRuleHand& h, int nMinor, std::initializer_list<Rung> rungs)
{
    if (h.Len(nMinor) >= 6)
        return h.Mark(BridgeBidCode(3, nMinor + 1));
    if (h.Len(nMinor) >= 3)
        return h.Mark(kPass);
    if (!Climb(h, rungs, {6, 5, 4}))
        h.Mark(kPass);
}

}  // namespace

void BridgeSAYCPlayerAI::RateLine_Db2C_Vs_1CPaAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    ShowSuitAtThree(BridgeRuleHand(bsaycpaias), {sC}, {{sH, k3H, sS}, {sS, k3S}, {sD, k3D}});
}

void BridgeSAYCPlayerAI::RateLine_Db2C3D_Vs_1CPaAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterMinorAtThree(BridgeRuleHand(bsaycpaias), sD, k5D, sC);
}

void BridgeSAYCPlayerAI::RateLine_Db2C3H_Vs_1CPaAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterMajorAtThree(BridgeRuleHand(bsaycpaias), sH, {sC});
}

void BridgeSAYCPlayerAI::RateLine_Db2C3S_Vs_1CPaAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterMajorAtThree(BridgeRuleHand(bsaycpaias), sS, {sC});
}

void BridgeSAYCPlayerAI::RateLine_Db2C_Vs_1DPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterMinorAnswerAlone(BridgeRuleHand(bsaycpaias), sC, {{sH, k2H, sS}, {sS, k2S}});
}

void BridgeSAYCPlayerAI::RateLine_Db2C_Vs_1DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterOwnMinor(BridgeRuleHand(bsaycpaias), sC, {sH, sD}, {{sS, k2S}});
}

void BridgeSAYCPlayerAI::RateLine_Db2C_Vs_1HPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterMinorAnswerAlone(BridgeRuleHand(bsaycpaias), sC, {{sS, k2S}, {sD, k2D}});
}

void BridgeSAYCPlayerAI::RateLine_Db2C_Vs_1H1SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterOwnMinor(BridgeRuleHand(bsaycpaias), sC, {sS, sH}, {{sD, k2D}});
}

void BridgeSAYCPlayerAI::RateLine_Db2C_Vs_1SPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterMinorAnswerAlone(BridgeRuleHand(bsaycpaias), sC, {{sH, k2H}, {sD, k2D}});
}

void BridgeSAYCPlayerAI::RateLine_Db2D_Vs_1CPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterOwnMinor(BridgeRuleHand(bsaycpaias), sD, {sC}, {{sH, k2H, sS}, {sS, k2S}});
}

void BridgeSAYCPlayerAI::RateLine_Db2D_Vs_1C1DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    ShowSuitAtThree(BridgeRuleHand(bsaycpaias), {sD, sC}, {{sH, k3H, sS}, {sS, k3S}});
}

void BridgeSAYCPlayerAI::RateLine_Db2D3H_Vs_1C1DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterMajorAtThree(BridgeRuleHand(bsaycpaias), sH, {sD, sC});
}

void BridgeSAYCPlayerAI::RateLine_Db2D3S_Vs_1C1DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterMajorAtThree(BridgeRuleHand(bsaycpaias), sS, {sD, sC});
}

void BridgeSAYCPlayerAI::RateLine_Db3D_Vs_1C2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    ShowSuitAtThree(BridgeRuleHand(bsaycpaias), {sD, sC}, {{sH, k3H, sS}, {sS, k3S}});
}

void BridgeSAYCPlayerAI::RateLine_Db3D3H_Vs_1C2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterMajorAtThree(BridgeRuleHand(bsaycpaias), sH, {sD, sC});
}

void BridgeSAYCPlayerAI::RateLine_Db3D3S_Vs_1C2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterMajorAtThree(BridgeRuleHand(bsaycpaias), sS, {sD, sC});
}

void BridgeSAYCPlayerAI::RateLine_Db3D_Vs_1D2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    ShowSuitAtThree(BridgeRuleHand(bsaycpaias), {sD}, {{sH, k3H, sS}, {sS, k3S}});
}

void BridgeSAYCPlayerAI::RateLine_Db3D3H_Vs_1D2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterMajorAtThree(BridgeRuleHand(bsaycpaias), sH, {sD});
}

void BridgeSAYCPlayerAI::RateLine_Db3D3S_Vs_1D2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterMajorAtThree(BridgeRuleHand(bsaycpaias), sS, {sD});
}

void BridgeSAYCPlayerAI::RateLine_Db2D_Vs_1C1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterOwnMinor(BridgeRuleHand(bsaycpaias), sD, {sH, sC}, {{sS, k2S}});
}

void BridgeSAYCPlayerAI::RateLine_Db2D_Vs_1C1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterOwnMinor(BridgeRuleHand(bsaycpaias), sD, {sS, sC}, {{sH, k2H}});
}

void BridgeSAYCPlayerAI::RateLine_Db2D_Vs_1DPaAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    ShowSuitAtThree(BridgeRuleHand(bsaycpaias), {sD}, {{sH, k3H, sS}, {sS, k3S}, {sC, k3C}});
}

void BridgeSAYCPlayerAI::RateLine_Db2D3C_Vs_1DPaAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterMinorAtThree(BridgeRuleHand(bsaycpaias), sC, k5C, sD);
}

void BridgeSAYCPlayerAI::RateLine_Db2D3H_Vs_1DPaAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterMajorAtThree(BridgeRuleHand(bsaycpaias), sH, {sD});
}

void BridgeSAYCPlayerAI::RateLine_Db2D3S_Vs_1DPaAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterMajorAtThree(BridgeRuleHand(bsaycpaias), sS, {sD});
}

void BridgeSAYCPlayerAI::RateLine_Db2D_Vs_1HPaAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterMinorAnswerAlone(BridgeRuleHand(bsaycpaias), sD, {{sS, k2S}, {sC, k3C}});
}

void BridgeSAYCPlayerAI::RateLine_Db2D_Vs_1H1SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterOwnMinor(BridgeRuleHand(bsaycpaias), sD, {sS, sH}, {});
}

void BridgeSAYCPlayerAI::RateLine_Db2D_Vs_1H2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 6)
        return h.Mark(k3D);
    if (h.D >= 3)
        return h.Mark(kPass);
    h.Mark(k2S);
}

void BridgeSAYCPlayerAI::RateLine_Db2D_Vs_1SPaAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    AfterMinorAnswerAlone(BridgeRuleHand(bsaycpaias), sD, {{sH, k2H}, {sC, k3C}});
}

void BridgeSAYCPlayerAI::RateLine_Db2D_Vs_1S2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 6)
        return h.Mark(k3D);
    if (h.D >= 3)
        return h.Mark(kPass);
    h.Either(h.H >= 4, k2H, kPass);
}
