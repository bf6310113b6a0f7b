/*
 * Decides whether a seat's calls have shown a given suit, reading bids by their meaning in the
 * bidding system and not just by the suit they name. InterpretAuction walks the seat's calls in
 * order, and ReadCall uses the calls before each one to pick the rule that applies. The rule
 * returns a Reading: the suits shown, and how many of the seat's next calls it has already settled
 * by looking ahead. The walk stops at the first call that shows the suit asked about.
 */
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAIRules.h"
#include "games/bridge/bidding/BridgeAISAYC.h"

#include <initializer_list>

namespace {

// A call of the auction by its number: the call code, Pass before the first call, and a code
// no test matches after the last call, which has not been made.
constexpr int kNoCall = -2;

// Calls are numbered from 1 at the dealer. Around a seat's call k, k - 1 is the right-hand
// opponent, k - 2 partner, k - 3 the left-hand opponent and k - 4 the seat's own last call, so the
// rules look back and ahead by plain offsets. The auction is held by reference and must outlive
// the reader.
class CallReader {
public:
    explicit CallReader(const BridgeAuction& ba) : m_ba(ba) {}

    int At(int k) const
    {
        // Passes before the start let the dealer's opening meet the same three-passes test as an
        // opening in fourth seat.
        if (k < 1)
            return CALLCODE_PASS;
        if (k > m_ba.GetCallCount())
            return kNoCall;
        return BridgePlayerAI::GetCodeFromCall(m_ba.GetCall(static_cast<i16>(k)));
    }

private:
    const BridgeAuction& m_ba;
};

bool IsBid(int nCode) { return nCode >= 1 && nCode <= 35; }
bool IsPass(int nCode) { return nCode == CALLCODE_PASS; }
// Codes run through five denominations per level: code 7 gives level 6 / 5 + 1 = 2 and
// denomination 6 % 5 + 1 = 2, which is two diamonds.
int LevelOf(int nCode) { return (nCode - 1) / 5 + 1; }
// 1 clubs .. 5 notrump.
int DenominationOf(int nCode) { return (nCode - 1) % 5 + 1; }
int Bid(int nLevel, int nDenomination) { return BridgeBidCode(nLevel, nDenomination); }

// The suit code a bid in a suit shows, or -1 for notrump.
int SuitCodeOf(int nCode) { return DenominationOf(nCode) == BRIDGE_NOTRUMP ? -1 : DenominationOf(nCode) - 1; }

// What a rule decided of one call: the suits it shows and how many of the seat's following
// calls it passes over.
struct Reading {
    bool bShows[4] = {false, false, false, false};
    int nSkip = 0;
};

Reading Shows(std::initializer_list<int> suitCodes)
{
    Reading r;
    for (int n : suitCodes)
        r.bShows[n] = true;
    return r;
}

// A call that shows the suit and decides the seat's next call with it.
Reading ShowsAndPassesOver(int nSuitCode)
{
    Reading r = Shows({nSuitCode});
    r.nSkip = 1;
    return r;
}

Reading Nothing(int nSkip = 0)
{
    Reading r;
    r.nSkip = nSkip;
    return r;
}

Reading OwnSuit(int nCode)
{
    const int n = SuitCodeOf(nCode);
    return n < 0 ? Nothing() : Shows({n});
}

// Pass, a bid, Pass and the seat's 5C from call k + 1 on: the ace ask's continuation.
bool FiveClubsFollow(const CallReader& calls, int k)
{
    return IsPass(calls.At(k + 1)) && IsBid(calls.At(k + 2)) && IsPass(calls.At(k + 3)) &&
           calls.At(k + 4) == Bid(5, BRIDGE_CLUBS);
}

// Rule 6: any other bid, natural unless one of the system's artificial sequences.
Reading OtherBid(const CallReader& calls, int k, int c, int nPrevious, bool bFlag)
{
    if (bFlag)
        return Nothing();
    const int rho = calls.At(k - 1), pd = calls.At(k - 2), lho = calls.At(k - 3);
    if (IsPass(nPrevious) && !IsBid(rho) && pd == Bid(1, BRIDGE_NOTRUMP) && IsBid(lho) && c == Bid(2, BRIDGE_CLUBS))
        return Nothing();
    if (IsPass(nPrevious) && pd == CALLCODE_DOUBLE && IsBid(lho) && DenominationOf(c) == DenominationOf(lho))
        return Nothing();
    // Bidding the suit the opponent on the right has just bid is a cue bid and shows no length in
    // it.
    if (IsBid(rho) && DenominationOf(c) == DenominationOf(rho))
        return Nothing();
    // The table covers the seat's second bid with both opponents passing. Call k - 8 must be a
    // pass or lie before the auction, so that the bid at k - 4 did not itself follow another bid
    // by the seat.
    if (IsBid(nPrevious) && IsPass(rho) && IsBid(pd) && IsPass(lho) && IsPass(calls.At(k - 8))) {
        const int mine = calls.At(k - 4);
        if (IsBid(mine)) {
            struct Row {
                int nMine, nPartner, nThen;  // nThen 0: any
            };
            // After 1N and partner's 2C, a 2D bid matches a row and shows nothing, while 2H
            // matches none and falls through to show hearts.
            static const Row kRows[] = {
                {Bid(1, 5), Bid(4, 1), 0},         {Bid(1, 5), Bid(2, 1), Bid(2, 2)}, {Bid(1, 5), Bid(2, 2), Bid(2, 3)},
                {Bid(1, 5), Bid(2, 3), Bid(2, 4)}, {Bid(1, 5), Bid(2, 4), Bid(3, 1)}, {Bid(2, 5), Bid(4, 1), 0},
                {Bid(2, 5), Bid(3, 1), Bid(3, 2)}, {Bid(2, 5), Bid(3, 2), Bid(3, 3)}, {Bid(2, 5), Bid(3, 3), Bid(3, 4)},
                {Bid(3, 5), Bid(4, 1), Bid(4, 2)}, {Bid(3, 5), Bid(4, 2), Bid(4, 3)}, {Bid(3, 5), Bid(4, 3), Bid(4, 4)},
                {Bid(1, 3), Bid(2, 5), 0},         {Bid(1, 4), Bid(2, 5), 0},         {Bid(2, 1), Bid(2, 2), Bid(2, 5)},
            };
            for (const Row& row : kRows) {
                if (row.nMine != mine || row.nPartner != pd || (row.nThen != 0 && row.nThen != c))
                    continue;
                int nSkip = 0;
                // After 2C - 2D - 2N the seat's next answer must be settled here. At that call, k
                // - 8 is the 2C bid, so the table would not be consulted and 3H over partner's 3D
                // would be read as real hearts.
                if (row.nMine == Bid(2, 1) && IsPass(calls.At(k + 1)) && IsBid(calls.At(k + 2)) &&
                    IsPass(calls.At(k + 3)) && IsBid(calls.At(k + 4))) {
                    const int nPartner = calls.At(k + 2), nNext = calls.At(k + 4);
                    if (nPartner == Bid(4, 1) || (nPartner == Bid(3, 2) && nNext == Bid(3, 3)) ||
                        (nPartner == Bid(3, 3) && nNext == Bid(3, 4)))
                        nSkip = 1;
                }
                return Nothing(nSkip);
            }
        }
    }
    // Suit bids over partner's 4N or 5N answer an ask, so 5D here does not show diamonds.
    if (IsPass(rho) && pd == Bid(4, 5) && c >= Bid(5, 1) && c <= Bid(5, 4))
        return Nothing();
    if (IsPass(rho) && pd == Bid(5, 5) && c >= Bid(6, 1) && c <= Bid(6, 4))
        return Nothing();
    return OwnSuit(c);
}

// Rule 4: the first response to partner's bid, with the system's transfers and asks.
Reading Response(const CallReader& calls, int k, int c, int nPrevious, bool bFlag)
{
    if (bFlag)
        return Nothing();
    const int rho = calls.At(k - 1), pd = calls.At(k - 2);
    // No pass on the right is required here. ReadCall has ruled out only a bid there, so these
    // meanings also hold over a double, while the openings further down need a real pass.
    if (pd == Bid(1, 5)) {
        if (c == Bid(4, 1))
            return Nothing(FiveClubsFollow(calls, k) ? 1 : 0);
        if (c == Bid(2, 1))
            return Nothing();
        if (c == Bid(2, 2))
            return Shows({SUITCODE_HEARTS});
        if (c == Bid(2, 3))
            return Shows({SUITCODE_SPADES});
        // 2S leaves the suit open until the seat's next call: after opener's 3C a pass means clubs
        // and 3D means diamonds, and that call is then passed over. In any other sequence 2S shows
        // nothing and the next call is read on its own.
        if (c == Bid(2, 4)) {
            if (IsPass(calls.At(k + 1)) && calls.At(k + 2) == Bid(3, 1) && IsPass(calls.At(k + 3))) {
                const int nNext = calls.At(k + 4);
                if (IsPass(nNext))
                    return ShowsAndPassesOver(SUITCODE_CLUBS);
                if (nNext == Bid(3, 2))
                    return ShowsAndPassesOver(SUITCODE_DIAMONDS);
            }
            return Nothing();
        }
        return OtherBid(calls, k, c, nPrevious, bFlag);
    }
    if (IsPass(rho) && (pd == Bid(2, 5) || pd == Bid(3, 5) || pd == Bid(2, 1))) {
        if (pd == Bid(2, 5)) {
            if (c == Bid(4, 1))
                return Nothing(FiveClubsFollow(calls, k) ? 1 : 0);
            if (c == Bid(3, 1))
                return Nothing();
            if (c == Bid(3, 2))
                return Shows({SUITCODE_HEARTS});
            if (c == Bid(3, 3))
                return Shows({SUITCODE_SPADES});
        } else if (pd == Bid(3, 5)) {
            if (c == Bid(4, 1))
                return Nothing();
            if (c == Bid(4, 2))
                return Shows({SUITCODE_HEARTS});
            if (c == Bid(4, 3))
                return Shows({SUITCODE_SPADES});
        } else if (c == Bid(2, 2)) {
            if (!(IsPass(calls.At(k + 1)) && calls.At(k + 2) == Bid(2, 5) && IsPass(calls.At(k + 3)) &&
                  IsBid(calls.At(k + 4))))
                return Nothing();
            // The seat's next bid, after partner's 2N, is read here and passed over.
            const int nNext = calls.At(k + 4);
            // Left to its own turn, 3D would follow the seat's 2D bid, miss the Response rule and
            // be read as diamonds instead of hearts.
            if (nNext == Bid(3, 2))
                return ShowsAndPassesOver(SUITCODE_HEARTS);
            if (nNext == Bid(3, 3))
                return ShowsAndPassesOver(SUITCODE_SPADES);
            // 4C at k + 4 and 5C at k + 8 are both asks, hence a skip of two when both are there.
            if (nNext == Bid(4, 1))
                return Nothing(FiveClubsFollow(calls, k + 4) ? 2 : 1);
            return Nothing(1);
        }
    }
    return OtherBid(calls, k, c, nPrevious, bFlag);
}

// Rule 5: a bid directly over the right-hand opponent's, partner having passed.
Reading DirectOvercall(const CallReader& calls, int k, int c)
{
    const int rho = calls.At(k - 1), lho = calls.At(k - 3);
    const int nTheirs = DenominationOf(rho);
    if (DenominationOf(c) == nTheirs && nTheirs != BRIDGE_NOTRUMP) {
        // The special meaning needs a one-level bid on the right and no bid on the left. Over a
        // major only the other major is recorded, so 2S over 1S shows hearts, while 2C over 1C
        // shows both majors.
        if (IsBid(lho) || LevelOf(rho) > 1)
            return Nothing();
        if (nTheirs == BRIDGE_HEARTS)
            return Shows({SUITCODE_SPADES});
        if (nTheirs == BRIDGE_SPADES)
            return Shows({SUITCODE_HEARTS});
        return Shows({SUITCODE_HEARTS, SUITCODE_SPADES});
    }
    if (c == Bid(2, 5) && LevelOf(rho) == 1) {
        if (IsBid(lho))
            return Nothing();
        if (nTheirs == BRIDGE_CLUBS)
            return Shows({SUITCODE_DIAMONDS, SUITCODE_HEARTS});
        if (nTheirs == BRIDGE_DIAMONDS)
            return Shows({SUITCODE_CLUBS, SUITCODE_HEARTS});
        return Shows({SUITCODE_CLUBS, SUITCODE_DIAMONDS});
    }
    return OwnSuit(c);
}

Reading ReadCall(const CallReader& calls, int k, int n, int nPrevious, bool bFlag)
{
    const int c = calls.At(k);
    const int rho = calls.At(k - 1), pd = calls.At(k - 2), lho = calls.At(k - 3);
    if (IsPass(c) || c == CALLCODE_REDOUBLE)
        return Nothing();
    if (c == CALLCODE_DOUBLE) {
        // A negative double: the majors partner and the overcaller have not bid.
        if (IsPass(nPrevious) && IsBid(rho) && IsBid(pd) && IsPass(lho) && LevelOf(rho) <= 2 &&
            DenominationOf(rho) != BRIDGE_NOTRUMP) {
            Reading r;
            // Suit codes start at 0 and denominations at 1, hence the + 1. After 1D from partner
            // and 1H on the right, the double shows spades alone.
            for (int nSuit : {SUITCODE_HEARTS, SUITCODE_SPADES})
                r.bShows[nSuit] = DenominationOf(pd) != nSuit + 1 && DenominationOf(rho) != nSuit + 1;
            return r;
        }
        return Nothing();
    }
    if (!IsBid(c))
        return Nothing();
    if (n == 1 && IsPass(rho) && IsPass(pd) && IsPass(lho)) {
        if (bFlag || c == Bid(2, 1))
            return Nothing();
        return OwnSuit(c);
    }
    // n may be 2 because a seat that passed at its first turn can still be answering partner's
    // opening.
    if (n <= 2 && IsPass(nPrevious) && !IsBid(rho) && IsBid(pd) && IsPass(lho))
        return Response(calls, k, c, nPrevious, bFlag);
    if (IsPass(nPrevious) && IsBid(rho) && IsPass(pd))
        return DirectOvercall(calls, k, c);
    return OtherBid(calls, k, c, nPrevious, bFlag);
}

}  // namespace

bool BridgeSAYCPlayerAI::InterpretAuction(const BridgeAuction& baAuction, const BridgeCardSuit& bcsSuit,
                                          const BridgeSeat& bsSeat, bool bCompetitiveOnly)
{
    const BridgeSeat& bsDealer = baAuction.GetDealer();
    const int p = bsSeat == bsDealer ? 1 : bsSeat == bsDealer.GetNextSeat() ? 2 : bsSeat == bsDealer.GetPartnerSeat() ? 3 : 4;
    const int nAsked = GetCodeFromSuit(bcsSuit);
    const CallReader calls(baAuction);
    const int nCalls = baAuction.GetCallCountMadeBySeat(bsSeat);
    // Starting from a pass lets the seat's first call qualify as a response or a direct overcall.
    int nPrevious = CALLCODE_PASS;
    for (int n = 1; n <= nCalls; ++n) {
        const int k = p + 4 * (n - 1);
        const Reading r = ReadCall(calls, k, n, nPrevious, bCompetitiveOnly);
        if (r.bShows[nAsked])
            return true;
        // After a skip, nPrevious stays the call that was read, not the one passed over. The
        // loop's own ++n still makes the usual step on top of nSkip.
        nPrevious = calls.At(k);
        n += r.nSkip;
    }
    return false;
}

bool BridgeSAYCPlayerAI::IsSuitShownBySeat(const BridgeAuction& baAuctionSituation, const BridgeCardSuit& bcsSuit,
                                           const BridgeSeat& bsSeat)
{
    return InterpretAuction(baAuctionSituation, bcsSuit, bsSeat, false);
}

// With the flag set, openings, responses and other bids show nothing, so only negative doubles and
// direct overcalls can make this return true.
bool BridgeSAYCPlayerAI::IsSuitShownBySeatEx(const BridgeAuction& baAuctionSituation, const BridgeCardSuit& bcsSuit,
                                             const BridgeSeat& bsSeat)
{
    return InterpretAuction(baAuctionSituation, bcsSuit, bsSeat, true);
}
