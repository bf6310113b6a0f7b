// The takeout doubler's next call after the opponents' redouble and partner's pass, or after
// partner's one-level answer: the best suit by length, a raise of partner's suit, or Pass. The
// rules decide alike for every opposing line that reaches them; a bid no longer legal becomes Pass
// in the driver.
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

// After partner's one-level suit answer and two passes: a five-card fit raises, three cards pass,
// else the two other suits from six cards down to three, the row's last call without one.
void RaiseOrShowSuit(const BridgeRuleHand& h, int nPartner, int nRaise, std::initializer_list<Rung> rungs, int nLast)
{
    if (h.Len(nPartner) >= 5)
        return h.Mark(nRaise);
    if (h.Len(nPartner) >= 3)
        return h.Mark(kPass);
    if (!Climb(h, rungs, {6, 5, 4, 3}))
        h.Mark(nLast);
}

// After partner's 1N answer and an opponent's bid: a six- then a five-card suit of the two, else
// Pass; balanced hands pass at once.
void ShowSuitOverNotrump(const BridgeRuleHand& h, const Rung& x, const Rung& y)
{
    if (h.balanced)
        return h.Mark(kPass);
    if (!Climb(h, {x, y}, {6, 5}))
        h.Mark(kPass);
}

// After partner's 1N answer and two passes: balanced hands pass, else the best suit.
void ShowSuitAfterNotrump(const BridgeRuleHand& h, std::initializer_list<Rung> rungs)
{
    if (h.balanced)
        return h.Mark(kPass);
    ClimbOrLast(h, rungs);
}

}  // namespace

// Partner passed the redouble: the best suit at the cheapest level.
void BridgeSAYCPlayerAI::RateLine_DbPa_Vs_1CRdPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    ClimbOrLast(h, {{sH, k1H, sS}, {sS, k1S}, {sD, k1D}});
}

void BridgeSAYCPlayerAI::RateLine_DbPa_Vs_1DRdPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    ClimbOrLast(h, {{sH, k1H, sS}, {sS, k1S}, {sC, k2C}});
}

void BridgeSAYCPlayerAI::RateLine_DbPa_Vs_1HRdPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    ClimbOrLast(h, {{sS, k1S}, {sD, k2D, sC}, {sC, k2C}});
}

void BridgeSAYCPlayerAI::RateLine_DbPa_Vs_1SRdPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    ClimbOrLast(h, {{sH, k2H}, {sD, k2D, sC}, {sC, k2C}});
}

// Partner's 1D: the majors by length at six and five, hearts needing to beat spades below that.
void BridgeSAYCPlayerAI::RateLine_Db1D_Vs_1CPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 5)
        return h.Mark(k2D);
    if (h.D >= 3)
        return h.Mark(kPass);
    if (Climb(h, {{sS, k1S}, {sH, k1H}}, {6, 5}) || Climb(h, {{sH, k1H, sS}, {sS, k1S}}, {4, 3}))
        return;
    h.Mark(k2C);
}

void BridgeSAYCPlayerAI::RateLine_Db1H_Vs_1CPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseOrShowSuit(BridgeRuleHand(bsaycpaias), sH, k2H, {{sS, k1S}, {sD, k2D}}, k2C);
}

void BridgeSAYCPlayerAI::RateLine_Db1H_Vs_1C1DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 4, k2H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_Db1H_Vs_1DPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseOrShowSuit(BridgeRuleHand(bsaycpaias), sH, k2H, {{sS, k1S}, {sC, k2C}}, k2D);
}

void BridgeSAYCPlayerAI::RateLine_Db1S_Vs_1CPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseOrShowSuit(BridgeRuleHand(bsaycpaias), sS, k2S, {{sH, k2H}, {sD, k2D}}, k2C);
}

void BridgeSAYCPlayerAI::RateLine_Db1S_Vs_1C1DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 4, k2S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_Db1S_Vs_1C1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 4, k2S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_Db1S_Vs_1DPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseOrShowSuit(BridgeRuleHand(bsaycpaias), sS, k2S, {{sH, k2H}, {sC, k2C}}, k2D);
}

void BridgeSAYCPlayerAI::RateLine_Db1S_Vs_1D1HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 4, k2S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_Db1S_Vs_1HPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RaiseOrShowSuit(BridgeRuleHand(bsaycpaias), sS, k2S, {{sD, k2D, sC}, {sC, k2C}}, k2H);
}

// Partner's 1N.
void BridgeSAYCPlayerAI::RateLine_Db1N_Vs_1CPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    ShowSuitAfterNotrump(BridgeRuleHand(bsaycpaias), {{sH, k2H, sS}, {sS, k2S}, {sD, k2D}});
}

void BridgeSAYCPlayerAI::RateLine_Db1N_Vs_1C1DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    ShowSuitOverNotrump(BridgeRuleHand(bsaycpaias), {sH, k2H, sS}, {sS, k2S});
}

void BridgeSAYCPlayerAI::RateLine_Db1N_Vs_1C1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    ShowSuitOverNotrump(BridgeRuleHand(bsaycpaias), {sS, k2S}, {sD, k2D});
}

void BridgeSAYCPlayerAI::RateLine_Db1N_Vs_1C1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    ShowSuitOverNotrump(BridgeRuleHand(bsaycpaias), {sH, k2H}, {sD, k2D});
}

void BridgeSAYCPlayerAI::RateLine_Db1N_Vs_1DPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    ShowSuitAfterNotrump(BridgeRuleHand(bsaycpaias), {{sH, k2H, sS}, {sS, k2S}, {sC, k2C}});
}

void BridgeSAYCPlayerAI::RateLine_Db1N_Vs_1D1HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    ShowSuitOverNotrump(BridgeRuleHand(bsaycpaias), {sS, k2S}, {sC, k2C});
}

void BridgeSAYCPlayerAI::RateLine_Db1N_Vs_1D1SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    ShowSuitOverNotrump(BridgeRuleHand(bsaycpaias), {sH, k2H}, {sC, k2C});
}

void BridgeSAYCPlayerAI::RateLine_Db1N_Vs_1HPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    ShowSuitAfterNotrump(BridgeRuleHand(bsaycpaias), {{sS, k2S}, {sD, k2D, sC}, {sC, k2C}});
}

void BridgeSAYCPlayerAI::RateLine_Db1N_Vs_1H1SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    ShowSuitOverNotrump(BridgeRuleHand(bsaycpaias), {sD, k2D}, {sC, k2C});
}

void BridgeSAYCPlayerAI::RateLine_Db1N_Vs_1SPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    ShowSuitAfterNotrump(BridgeRuleHand(bsaycpaias), {{sH, k2H}, {sD, k2D, sC}, {sC, k2C}});
}
