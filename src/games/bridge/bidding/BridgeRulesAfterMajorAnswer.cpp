// The doubler's call after partner's 2H or 2S, and partner's after the cue bid in the opponents'
// major and his own jump in the other: game in partner's major, notrump with the other suits
// held, a long suit of the doubler's own, or Pass.
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesDoublerRows.h"

#include <initializer_list>

using namespace bridge_calls;
using namespace bridge_doubler_rows;

namespace {

// Partner's major of his own: game with four cards and the values or with five, notrump with
// the other suits held, a six-card suit at the cheapest level, and after 2H five spades where
// fewer than three hearts leave no fit.
void RateOwnMajor(const BridgeRuleHand& h, int m, std::initializer_list<int> held,
                  std::initializer_list<int> sixCardSuits, bool bSpadesOverHearts)
{
    // The tests run in priority order and each match marks one call and returns, so every later
    // test can rely on the earlier ones having failed. With hearts as m, four of them and 15
    // points give 4H; four and 14 points drop through to the Pass further down.
    if (h.HCP >= 15 && h.Len(m) >= 4)
        return h.Mark(Bid(4, m));
    // Five cards are enough at any strength, so 11 points with five hearts still go to 4H.
    if (h.Len(m) >= 5)
        return h.Mark(Bid(4, m));
    // A hand with 15 points that gets here has at most three cards of m, so 3N never replaces a
    // raise to game. In every call below, held lists the suits the opponents bid.
    if (h.HCP >= 15 && HoldsTheOtherSuits(h, m, held))
        return h.Mark(k3N);
    // Only hands with exactly four cards of m and at most 14 points stop here. The Pass has to
    // come before the loop, or a six-card side suit would take partner out of a known fit.
    if (h.Len(m) >= 4)
        return h.Mark(kPass);
    // List order decides between suits, and an empty list skips the step. The level comes from
    // comparing suit codes, which must rise with bridge rank: over 2H six spades are bid as 2S,
    // but six diamonds need 3D.
    for (const int x : sixCardSuits)
        if (h.Len(x) >= 6)
            return h.Mark(Bid(x > m ? 2 : 3, x));
    // This branch reads hearts and spades directly instead of m, so the flag fits only calls with
    // H as m. Those callers also list S among the six-card suits, so the spade test below is left
    // with exactly five.
    if (bSpadesOverHearts) {
        // Three hearts opposite partner's suit are treated as a fit and outrank five spades; with
        // two hearts and five spades the call is 2S.
        if (h.H >= 3)
            return h.Mark(kPass);
        if (h.S >= 5)
            return h.Mark(k2S);
    }
    h.Mark(kPass);
}

// Partner's cue bid in the opponents' major forces: notrump balanced with every suit held, else
// the longest of the listed suits at three, the last of them when nothing else fits.
void RateOpponentsSuit(const BridgeRuleHand& h, std::initializer_list<int> held, std::initializer_list<int> suits)
{
    // The -1 stands where a suit to leave out would go, so no suit is excused from the holding
    // test.
    if (h.balanced && HoldsTheOtherSuits(h, -1, held))
        return h.Mark(k3N);
    // Length is the outer loop, so a six-card suit anywhere in the list beats a five-card suit
    // named earlier. With {S, C, D}, five spades and six clubs give 3C, while five spades and five
    // clubs give 3S.
    for (const int n : {6, 5})
        for (const int x : suits)
            if (h.Len(x) >= n)
                return h.Mark(Bid(3, x));
    // The list must not be empty, since its last element is read without a check.
    const int nLast = *(suits.end() - 1);
    // Four-card suits are tried in list order. The last suit can be left out because the final
    // line bids it anyway.
    for (const int x : suits)
        if (x != nLast && h.Len(x) >= 4)
            return h.Mark(Bid(3, x));
    // No path here passes, because partner's cue bid is forcing. The fallback ignores length: with
    // {S, D}, a hand of three spades, four hearts, three diamonds and three clubs that cannot bid
    // 3N calls 3D.
    h.Mark(Bid(3, nLast));
}

// Partner's jump in the other major after the player's cue bid: game with r cards of it, else
// notrump with the other suits held.
void RateOtherMajor(const BridgeRuleHand& h, int m, i32 r, std::initializer_list<int> held)
{
    // r is the length needed to raise partner's jump, set by each line: three in most calls below,
    // four in two of them. The raise is tested before notrump, so a fit wins over held suits.
    if (h.Len(m) >= r)
        return h.Mark(Bid(4, m));
    h.Either(HoldsTheOtherSuits(h, m, held), k3N, kPass);
}

}  // namespace

void BridgeSAYCPlayerAI::RateLine_Db2H_Vs_1CPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // The temporary hand and the brace lists live until this statement ends, which covers the
    // whole call; the helper must not keep references to them.
    RateOwnMajor(BridgeRuleHand(bsaycpaias), H, {C}, {S, D}, true);
}

void BridgeSAYCPlayerAI::RateLine_Db2H_Vs_1C1DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // Diamonds are an opponents' suit here, so they move from the six-card list to the held list
    // and only spades remain as a suit to bid.
    RateOwnMajor(BridgeRuleHand(bsaycpaias), H, {D, C}, {S}, true);
}

void BridgeSAYCPlayerAI::RateLine_Db2H_Vs_1C1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOpponentsSuit(BridgeRuleHand(bsaycpaias), {H, C}, {S, D});
}

void BridgeSAYCPlayerAI::RateLine_Db2H3S_Vs_1C1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOtherMajor(BridgeRuleHand(bsaycpaias), S, 3, {H, C});
}

void BridgeSAYCPlayerAI::RateLine_Db2H_Vs_1C1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // With no suits listed and the flag off, a hand with fewer than four hearts can only bid 3N or
    // pass.
    RateOwnMajor(BridgeRuleHand(bsaycpaias), H, {S, C}, {}, false);
}

void BridgeSAYCPlayerAI::RateLine_Db2H_Vs_1C2DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOwnMajor(BridgeRuleHand(bsaycpaias), H, {D, C}, {S}, true);
}

void BridgeSAYCPlayerAI::RateLine_Db2H_Vs_1DPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // The two listed suits land on different levels: six spades give 2S, six clubs give 3C.
    RateOwnMajor(BridgeRuleHand(bsaycpaias), H, {D}, {S, C}, true);
}

void BridgeSAYCPlayerAI::RateLine_Db2H_Vs_1D1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOpponentsSuit(BridgeRuleHand(bsaycpaias), {H, D}, {S, C});
}

void BridgeSAYCPlayerAI::RateLine_Db2H3S_Vs_1D1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOtherMajor(BridgeRuleHand(bsaycpaias), S, 3, {H, D});
}

void BridgeSAYCPlayerAI::RateLine_Db2H_Vs_1D1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOwnMajor(BridgeRuleHand(bsaycpaias), H, {S, D}, {}, false);
}

void BridgeSAYCPlayerAI::RateLine_Db2H_Vs_1D2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOwnMajor(BridgeRuleHand(bsaycpaias), H, {D, C}, {}, false);
}

void BridgeSAYCPlayerAI::RateLine_Db2H_Vs_1HPaAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // Clubs stand before diamonds, so four of each with three spades give 3C; 3D is the call when
    // nothing else fits.
    RateOpponentsSuit(BridgeRuleHand(bsaycpaias), {H}, {S, C, D});
}

void BridgeSAYCPlayerAI::RateLine_Db2H3S_Vs_1HPaAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOtherMajor(BridgeRuleHand(bsaycpaias), S, 3, {H});
}

void BridgeSAYCPlayerAI::RateLine_Db2H_Vs_1H2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOpponentsSuit(BridgeRuleHand(bsaycpaias), {H, C}, {S, D});
}

void BridgeSAYCPlayerAI::RateLine_Db2H3S_Vs_1H2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOtherMajor(BridgeRuleHand(bsaycpaias), S, 3, {H, C});
}

void BridgeSAYCPlayerAI::RateLine_Db2H_Vs_1H2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOpponentsSuit(BridgeRuleHand(bsaycpaias), {H, D}, {S, C});
}

void BridgeSAYCPlayerAI::RateLine_Db2H3S_Vs_1H2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOtherMajor(BridgeRuleHand(bsaycpaias), S, 3, {H, D});
}

void BridgeSAYCPlayerAI::RateLine_Db2H_Vs_1SPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // This line has its own ladder and never looks at points: six hearts raise only to 3H, and
    // five hearts pass at any strength.
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 6)
        return h.Mark(k3H);
    // Support for hearts is checked before the minors, so three hearts with six diamonds pass; 3D
    // needs at most two hearts.
    if (h.H >= 3)
        return h.Mark(kPass);
    if (h.D >= 6)
        return h.Mark(k3D);
    h.Either(h.C >= 6, k3C, kPass);
}

void BridgeSAYCPlayerAI::RateLine_Db2H_Vs_1S2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOwnMajor(BridgeRuleHand(bsaycpaias), H, {C, S}, {}, false);
}

void BridgeSAYCPlayerAI::RateLine_Db2H_Vs_1S2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOwnMajor(BridgeRuleHand(bsaycpaias), H, {D, S}, {}, false);
}

void BridgeSAYCPlayerAI::RateLine_Db2S_Vs_1CPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // With spades as m no listed suit ranks higher, so every six-card suit is bid at three: 3H
    // before 3D.
    RateOwnMajor(BridgeRuleHand(bsaycpaias), S, {C}, {H, D}, false);
}

void BridgeSAYCPlayerAI::RateLine_Db2S_Vs_1C1DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOwnMajor(BridgeRuleHand(bsaycpaias), S, {D, C}, {H}, false);
}

void BridgeSAYCPlayerAI::RateLine_Db2S_Vs_1C1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOwnMajor(BridgeRuleHand(bsaycpaias), S, {H, C}, {D}, false);
}

void BridgeSAYCPlayerAI::RateLine_Db2S_Vs_1C1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOpponentsSuit(BridgeRuleHand(bsaycpaias), {S, C}, {H, D});
}

void BridgeSAYCPlayerAI::RateLine_Db2S3H_Vs_1C1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOtherMajor(BridgeRuleHand(bsaycpaias), H, 3, {S, C});
}

void BridgeSAYCPlayerAI::RateLine_Db2S_Vs_1C2DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOwnMajor(BridgeRuleHand(bsaycpaias), S, {D, C}, {H}, false);
}

void BridgeSAYCPlayerAI::RateLine_Db2S_Vs_1C2HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOwnMajor(BridgeRuleHand(bsaycpaias), S, {H, C}, {D}, false);
}

void BridgeSAYCPlayerAI::RateLine_Db2S_Vs_1DPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOwnMajor(BridgeRuleHand(bsaycpaias), S, {D}, {H, C}, false);
}

void BridgeSAYCPlayerAI::RateLine_Db2S_Vs_1D1HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOwnMajor(BridgeRuleHand(bsaycpaias), S, {H, D}, {C}, false);
}

void BridgeSAYCPlayerAI::RateLine_Db2S_Vs_1D1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOpponentsSuit(BridgeRuleHand(bsaycpaias), {S, D}, {H, C});
}

void BridgeSAYCPlayerAI::RateLine_Db2S3H_Vs_1D1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOtherMajor(BridgeRuleHand(bsaycpaias), H, 3, {S, D});
}

void BridgeSAYCPlayerAI::RateLine_Db2S_Vs_1D2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOwnMajor(BridgeRuleHand(bsaycpaias), S, {D, C}, {H}, false);
}

void BridgeSAYCPlayerAI::RateLine_Db2S_Vs_1D2HAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOwnMajor(BridgeRuleHand(bsaycpaias), S, {H, D}, {}, false);
}

void BridgeSAYCPlayerAI::RateLine_Db2S_Vs_1HPaPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOwnMajor(BridgeRuleHand(bsaycpaias), S, {H}, {D, C}, false);
}

void BridgeSAYCPlayerAI::RateLine_Db2S_Vs_1H1SAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // Both majors belong to the opponents, so only the minors are offered, with 3C as the
    // fallback.
    RateOpponentsSuit(BridgeRuleHand(bsaycpaias), {S, H}, {D, C});
}

void BridgeSAYCPlayerAI::RateLine_Db2S_Vs_1H2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOwnMajor(BridgeRuleHand(bsaycpaias), S, {H, C}, {D}, false);
}

void BridgeSAYCPlayerAI::RateLine_Db2S_Vs_1H2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOwnMajor(BridgeRuleHand(bsaycpaias), S, {H, D}, {C}, false);
}

void BridgeSAYCPlayerAI::RateLine_Db2S_Vs_1SPaAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOpponentsSuit(BridgeRuleHand(bsaycpaias), {S}, {H, C, D});
}

void BridgeSAYCPlayerAI::RateLine_Db2S3H_Vs_1SPaAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOtherMajor(BridgeRuleHand(bsaycpaias), H, 3, {S});
}

void BridgeSAYCPlayerAI::RateLine_Db2S_Vs_1S2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOpponentsSuit(BridgeRuleHand(bsaycpaias), {S, C}, {H, D});
}

void BridgeSAYCPlayerAI::RateLine_Db2S3H_Vs_1S2CAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // The raise needs four hearts here, not three. A hand with three hearts goes on to the notrump
    // test and passes if that fails.
    RateOtherMajor(BridgeRuleHand(bsaycpaias), H, 4, {S, C});
}

void BridgeSAYCPlayerAI::RateLine_Db2S_Vs_1S2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOpponentsSuit(BridgeRuleHand(bsaycpaias), {S, D}, {H, C});
}

void BridgeSAYCPlayerAI::RateLine_Db2S3H_Vs_1S2DAny(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    RateOtherMajor(BridgeRuleHand(bsaycpaias), H, 4, {S, D});
}
