// The doubler's call after partner's 2N, 3C, 3D or 3H answer: 3N or game in partner's suit with
// the values, a six-card suit of the doubler's own, or Pass.
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesDoublerRows.h"

#include <initializer_list>

using namespace bridge_calls;
using namespace bridge_doubler_rows;

namespace {

// After 2N: 3N with 15 and the listed suits held, Pass when balanced, else a six-card suit of
// the list (hearts before spades only when longer or stronger).
void RateAfterTwoNotrump(const BridgeRuleHand& h, std::initializer_list<int> suits)
{
    // Strength and holdings are gathered in one flag, so a single weak suit in the list rules out
    // 3N. With 16 points and a listed suit holding just a jack, the flag ends false.
    bool bHeld = h.HCP >= 15;
    bool bSpades = false;
    for (const int x : suits) {
        // Each suit needs two cards and at least 2 points, so a queen and one small card is enough
        // but a bare ace is not.
        bHeld = bHeld && h.Len(x) >= 2 && h.Hcp(x) > 1;
        // Remembers whether spades are on offer. Without them, six hearts need no comparison and
        // are bid directly.
        bSpades = bSpades || x == S;
    }
    if (bHeld)
        return h.Mark(k3N);
    // Comes before the search for a long suit, so a hand counted as balanced never reaches the
    // loop.
    if (h.balanced)
        return h.Mark(kPass);
    // List order settles which suit is bid when two qualify. Where spades are listed too, hearts
    // are skipped if HeartsFirst says no and the loop goes on to spades. The three level is high
    // enough for any suit over 2N.
    for (const int x : suits)
        if (h.Len(x) >= 6 && (x != H || !bSpades || h.HeartsFirst()))
            return h.Mark(Bid(3, x));
    h.Mark(kPass);
}

// After partner's 3C or 3D over two passes of the opening: game in the minor with the values and
// the fit, 3N with the other suits held, Pass with three of the minor, else a six-card suit.
void RateAfterMinorAnswer(const BridgeRuleHand& h, int p, int nOpening, std::initializer_list<int> suits)
{
    // Points and length trade off over two tests: 17 need four cards and 15 need five. A hand with
    // 16 points and four cards fails both and is tried for 3N next.
    if (h.HCP >= 17 && h.Len(p) >= 4)
        return h.Mark(Bid(5, p));
    if (h.HCP >= 15 && h.Len(p) >= 5)
        return h.Mark(Bid(5, p));
    if (h.HCP >= 15 && HoldsTheOtherSuits(h, p, {nOpening}))
        return h.Mark(k3N);
    // Three cards in partner's minor are reason enough to stay, so the loop below sees only hands
    // with two or fewer.
    if (h.Len(p) >= 3)
        return h.Mark(kPass);
    // The first six-card suit in the list wins, without the HeartsFirst comparison used after 2N.
    for (const int x : suits)
        if (h.Len(x) >= 6)
            return h.Mark(Bid(3, x));
    h.Mark(kPass);
}

}  // namespace

// The list passed here and in the 2N handlers below leaves out the suits named after Vs_, so only
// the remaining ones are checked for 3N or bid. The temporary hand and the list live until the
// helper returns, which is as long as it uses them.
void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1CPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {H, S, D});
}

void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1C1DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {H, S});
}

void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1C1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {S, D});
}

void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1C1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {H, D});
}

void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1C2DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {H, S});
}

void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1C2HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {S, D});
}

void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1C2SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {H, D});
}

// Where hearts and spades are both listed, hearts stand first, and the helper's comparison depends
// on that order to fall through to spades.
void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1DPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {H, S, C});
}

void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1D1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {S, C});
}

void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1D1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {H, C});
}

void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1D2CPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {H, S});
}

void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1D2HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {S, C});
}

void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1D2SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {H, C});
}

// Three suits must be held for 3N when only one was bid against the doubler, which is harder to
// meet than the two after a second suit.
void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1HPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {S, D, C});
}

void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1H1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {D, C});
}

void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1H2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {S, D});
}

void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1H2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {S, C});
}

void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1H2SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {D, C});
}

void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1S2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {H, D});
}

void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1S2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {H, C});
}

void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1S2HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {D, C});
}

void BridgeSAYCPlayerAI::RateLine_Db2N_Vs_1SPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterTwoNotrump(BridgeRuleHand(bsaycpaias), {H, D, C});
}

// Takes partner's minor first and the opening suit second. Swapping them would raise the
// opponents' suit to game.
void BridgeSAYCPlayerAI::RateLine_Db3C_Vs_1DPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterMinorAnswer(BridgeRuleHand(bsaycpaias), C, D, {H, S});
}

void BridgeSAYCPlayerAI::RateLine_Db3C_Vs_1HPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterMinorAnswer(BridgeRuleHand(bsaycpaias), C, H, {D, S});
}

void BridgeSAYCPlayerAI::RateLine_Db3C_Vs_1SPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterMinorAnswer(BridgeRuleHand(bsaycpaias), C, S, {D, H});
}

// Only spades are listed, because clubs could not be bid at the three level over 3D.
void BridgeSAYCPlayerAI::RateLine_Db3D_Vs_1HPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterMinorAnswer(BridgeRuleHand(bsaycpaias), D, H, {S});
}

void BridgeSAYCPlayerAI::RateLine_Db3D_Vs_1SPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateAfterMinorAnswer(BridgeRuleHand(bsaycpaias), D, S, {H});
}

// Written out instead of using RateAfterMinorAnswer, because a heart game is one level away and
// needs less: three cards with 15 points, or four with any strength.
void BridgeSAYCPlayerAI::RateLine_Db3H_Vs_1SPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 15 && h.H >= 3)
        return h.Mark(k4H);
    if (h.H >= 4)
        return h.Mark(k4H);
    // Hands with 15 points get here only with two hearts or fewer, and 3N then depends on the
    // suits other than hearts and spades. Weaker hands pass 3H.
    h.Either(h.HCP >= 15 && HoldsTheOtherSuits(h, H, {S}), k3N, kPass);
}
