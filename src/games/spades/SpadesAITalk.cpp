// Table talk: whether a remark is due on a bid, a complete trick or a scored hand, who says it and
// from which speech situation. It reads only the state and the table's seat kinds.
#include "games/spades/SpadesAI.h"

#include "card/TableContext.h"
#include "games/spades/SpadesState.h"
#include "shell/SpeechRequest.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\spadesai";

// Speech situations.
constexpr int GENERIC_GOOD_FOR_ME = 1000;
constexpr int GENERIC_GOOD_FOR_YOU = 1001;
constexpr int GENERIC_BAD_FOR_ME = 1002;
constexpr int SPADES_I_BID_NIL = 2195;
constexpr int SPADES_I_BID_DOUBLE_NIL = 2196;
constexpr int SPADES_WE_EXCEED_BAG_LIMIT = 2197;
constexpr int SPADES_BOTH_TEAMS_SET = 2198;
constexpr int SPADES_WE_MADE_NIL = 2199;
constexpr int SPADES_YOU_MADE_NIL = 2200;
constexpr int SPADES_WE_LOST_NIL = 2201;
constexpr int SPADES_YOU_LOST_NIL = 2202;
constexpr int SPADES_WE_MADE_DOUBLE_NIL = 2203;
constexpr int SPADES_YOU_MADE_DOUBLE_NIL = 2204;
constexpr int CARD_SHARED_ZERO = 2235; // + the bid: CARD_SHARED_ONE .. CARD_SHARED_THIRTEEN
constexpr int CARD_SHARED_WEOPPONENTS_MADE_BID = 2256;
constexpr int CARD_SHARED_WEPARTNERS_MADE_BID = 2257;
constexpr int CARD_SHARED_WEPARTNERS_SET_THEM = 2258;
constexpr int CARD_SHARED_WEOPPONENTS_SET_YOU = 2259;
constexpr int CARD_SHARED_WEPARTNERS_SET_THEM_BIG = 2260;
constexpr int CARD_SHARED_WEOPPONENTS_SET_YOU_BIG = 2261;
constexpr int CARD_SHARED_WEPARTNERS_WIN_BIG = 2262;
constexpr int CARD_SHARED_WEOPPONENTS_WIN_BIG = 2263;
constexpr int CARD_SHARED_WEPARTNERS_WIN_BARELY = 2264;
constexpr int CARD_SHARED_WEOPPONENTS_WIN_BARELY = 2265;
constexpr int CARD_SHARED_WEPARTNERS_WIN_GAME = 2266;
constexpr int CARD_SHARED_WEOPPONENTS_WIN_GAME = 2267;
constexpr int CARD_SHARED_POSITIVE = 2268;
constexpr int CARD_SHARED_NEGATIVE = 2269;

bool IsHuman(int seat) { return GetTableContext().IsPlayerHuman(seat); }

// Overwrites all five fields of the request, so a later call replaces an earlier choice
// completely. An alternative of -1 stands for no second situation.
void Say(SpeechRequest* request, int seat, int situation, int alternative = -1, double probability = 0.5,
         double importance = 1.0)
{
    request->seat = seat;
    request->situation = situation;
    request->alternative = alternative;
    request->alternativeProbability = probability;
    request->importance = importance;
}

// Counts up to the first EMPTY_CARD, so the result is right only while a hand keeps its cards
// packed at the front. The result lies between 0 and SPADES_HAND_SIZE.
int CardsLeft(int seat)
{
    int n = 0;
    while (n < SPADES_HAND_SIZE && spadesState->GetPlayerCard(seat, n) != EMPTY_CARD)
        ++n;
    return n;
}

} // namespace

// Kind 1 is a bid, 3 a complete trick and 4 a scored hand; other kinds give no remark. The seat
// parameter matters for kind 1 only, and the two results for kind 4 only. A true return means that
// *request has been filled in; on false it is left exactly as it came.
bool SpadesAI::ChooseRemark(int kind, SpeechRequest* request, int seat, bool resultA, bool resultB)
{
    bool anyComputer = false;
    for (int s = 0; s < SPADES_NUM_PLAYERS; ++s)
        anyComputer = anyComputer || GetTableContext().IsPlayerAI(s);
    // Only computer players speak, so a table without one needs no further work.
    if (!anyComputer)
        return false;

    // The choice is made in a copy, cleared of any old situation, so that a branch that fills in
    // part of it and then fails cannot disturb the caller's request.
    SpeechRequest r = *request;
    Say(&r, r.seat, -1);
    bool said = false;
    switch (kind) {
    case 1:
        if (seat >= 0 && seat < SPADES_NUM_PLAYERS && !IsHuman(seat)) {
            const int bid = spadesState->GetBid(seat);
            // A bid of 0 is a nil, or a double nil if the seat is still blind. Other bids are
            // added to the base number: a bid of 4 gives 2235 + 4 = 2239.
            const int situation = bid == 0 ? (spadesState->IsBlind(seat) ? SPADES_I_BID_DOUBLE_NIL : SPADES_I_BID_NIL)
                                           : CARD_SHARED_ZERO + bid;
            Say(&r, seat, situation, -1, 0.0);
            said = true;
        }
        break;
    case 3: said = ChooseTrickRemark(&r); break;
    case 4: said = ChooseHandRemark(&r, resultA, resultB); break;
    default: break;
    }
    if (!said)
        return false;
    // Guards against a speaker that is no seat, which could come in with the request or from the
    // random pick in ChooseHandRemark.
    if (r.seat < 0 || r.seat >= SPADES_NUM_PLAYERS) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    *request = r;
    return true;
}

// Must run when the trick is complete but not yet added to the winner's count, because the sums
// below add this trick themselves. The tests go from the most to the least important event, and
// the first that finds a computer speaker ends the search. If both players of the side concerned
// are human, control falls through to the next test.
bool SpadesAI::ChooseTrickRemark(SpeechRequest* request)
{
    const SpadesState& s = *spadesState;
    const int w = s.GetCurrentTrickWinner();
    if (w < 0)
        return false;
    // w and p are the side that won the trick, o and q the other side.
    const int p = SpadesState::GetPartnerSeat(w);
    const int o = SpadesState::GetNextPlayer(w);
    const int q = SpadesState::GetPartnerSeat(o);

    // This trick breaks the winner's nil.
    if (s.GetBid(w) == 0 && s.GetTricksWon(w) == 0) {
        // No tricks before this one means that the nil breaks now; a later trick of the same
        // bidder no longer matches. The winner speaks for itself if it is a computer, otherwise
        // its computer partner addresses it.
        if (!IsHuman(w)) {
            Say(request, w, SPADES_WE_LOST_NIL, CARD_SHARED_NEGATIVE, 0.1);
            return true;
        }
        if (!IsHuman(p)) {
            Say(request, p, SPADES_YOU_LOST_NIL, CARD_SHARED_NEGATIVE, 0.1);
            return true;
        }
    }

    int bags = 0;
    s.GetTeamScore(w, &bags);
    // The + 1 is the trick just won, which GetTricksWon does not include yet.
    const int taken = s.GetTricksWon(w) + 1 + s.GetTricksWon(p);
    const int bid = s.GetBid(w) + s.GetBid(p);
    const bool teamNil = s.GetBid(w) == 0 || s.GetBid(p) == 0;
    // This trick takes their side to the bag limit.
    if (taken - bid == 10 - bags) {
        if (!IsHuman(w)) {
            Say(request, w, SPADES_WE_EXCEED_BAG_LIMIT, GENERIC_BAD_FOR_ME, 0.1);
            return true;
        }
        // A partner who bid nil stays silent here, and the later tests still get their turn.
        if (!IsHuman(p) && s.GetBid(p) != 0) {
            Say(request, p, SPADES_WE_EXCEED_BAG_LIMIT);
            return true;
        }
    }
    // This trick makes the contract.
    if (taken == bid && !teamNil) {
        if (!IsHuman(w)) {
            int situation = CARD_SHARED_POSITIVE;
            // Half the time the general positive remark stays. Otherwise the wording depends on
            // the listener: a human partner hears the partners' version, while with a computer
            // partner the opponents' version is used.
            if (RandomBelow(2) == 0)
                situation = IsHuman(p) ? CARD_SHARED_WEPARTNERS_MADE_BID : CARD_SHARED_WEOPPONENTS_MADE_BID;
            Say(request, w, situation);
            return true;
        }
        if (!IsHuman(p)) {
            Say(request, p, RandomBelow(2) != 0 ? CARD_SHARED_WEPARTNERS_MADE_BID : CARD_SHARED_POSITIVE);
            return true;
        }
    }
    // This trick sets the other side.
    const int theirBid = s.GetBid(o) + s.GetBid(q);
    // The other side's best result is its tricks so far plus one for each card left. One less than
    // the bid means this trick has just put the contract out of reach: with a bid of 7, 3 tricks
    // and 3 cards left they can reach only 6. On later tricks they lose the sum drops further and
    // no longer matches. A nil on that side rules the remark out.
    if (s.GetBid(o) != 0 && s.GetBid(q) != 0 && s.GetTeamTricks(o) + CardsLeft(w) == theirBid - 1 &&
        (!IsHuman(w) || !IsHuman(p))) {
        // The condition above has made sure that at least one of the two is a computer, so p may
        // be taken without another test.
        const int speaker = !IsHuman(w) ? w : p;
        int situation;
        if (theirBid >= 8)
            situation = s.IsTeamHuman(o) ? CARD_SHARED_WEOPPONENTS_SET_YOU_BIG : CARD_SHARED_WEPARTNERS_SET_THEM_BIG;
        else
            situation = RandomBelow(2) != 0 ? CARD_SHARED_WEOPPONENTS_SET_YOU : CARD_SHARED_WEPARTNERS_SET_THEM;
        Say(request, speaker, situation, CARD_SHARED_POSITIVE, 0.1);
        return true;
    }
    // A trump that the winner's side still needed.
    const CardCode led = s.GetPlayerCardPlayed(s.GetLeader());
    const CardCode won = s.GetPlayerCardPlayed(w);
    // The tricks still missing after this one. With a bid of 6 and 4 taken it is 2, and the remark
    // needs at least 2 cards in hand, so that the contract can still be made.
    const int needed = bid - taken;
    if (!IsHuman(w) && needed > 0 && CardsLeft(w) >= needed && GetSuit(won) == SPADES && GetSuit(led) != SPADES) {
        Say(request, w, GENERIC_GOOD_FOR_ME, -1, 0.5, 0.5);
        return true;
    }
    // A high card of a short side lost to someone else.
    bool said = false;
    // Only the two seats of the losing side can pass the test. The loop does not stop at a match,
    // so if both qualify the higher seat number speaks.
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; ++seat) {
        if (IsHuman(seat))
            continue;
        const int t = SpadesState::GetPartnerSeat(seat);
        const CardCode mine = s.GetPlayerCardPlayed(seat);
        // The seat must have followed suit with a king or higher while its side is still short of
        // its bid. A nil bidder is excluded, since losing a high card is what it wants.
        if (s.GetTeamTricks(seat) < s.GetTeamBid(seat) && seat != w && t != w && mine != EMPTY_CARD &&
            GetSuit(mine) == GetSuit(led) && GetRank(mine) >= KING && s.GetBid(seat) != 0) {
            Say(request, seat, CARD_SHARED_NEGATIVE, -1, 0.5, 0.25);
            said = true;
        }
    }
    return said;
}

// Looks for the first seat, in seat order, that bid 0 and took no trick, and finds a computer to
// speak about it. With blindOnly unset, blind nils match as well, which is why ChooseHandRemark
// asks for the blind ones first.
bool SpadesAI::ChooseNilMadeRemark(SpeechRequest* request, bool blindOnly, int computerSituation,
                                   int partnerSituation)
{
    const SpadesState& s = *spadesState;
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; ++seat) {
        if (s.GetBid(seat) != 0 || s.GetTricksWon(seat) != 0 || (blindOnly && !s.IsBlind(seat)))
            continue;
        if (!IsHuman(seat)) {
            Say(request, seat, computerSituation, GENERIC_GOOD_FOR_ME, 0.5);
            return true;
        }
        const int left = SpadesState::GetNextPlayer(seat);
        // The player after the partner is the neighbour on the other side, so left and right are
        // the two opponents.
        const int right = SpadesState::GetNextPlayer(SpadesState::GetPartnerSeat(seat));
        const int partnerSeat = SpadesState::GetPartnerSeat(seat);
        // A human's nil is praised by an opponent now and then. If both are computers, the left
        // one speaks 1 time in 4, the right one 3 in 16, and 9 in 16 are left for the partner.
        if (GetTableContext().IsPlayerAI(left) && RandomBelow(4) == 0) {
            Say(request, left, GENERIC_GOOD_FOR_YOU);
            return true;
        }
        if (GetTableContext().IsPlayerAI(right) && RandomBelow(4) == 0) {
            Say(request, right, GENERIC_GOOD_FOR_YOU);
            return true;
        }
        // If the partner is human too, the loop goes on to look for another nil.
        if (GetTableContext().IsPlayerAI(partnerSeat)) {
            Say(request, partnerSeat, partnerSituation, CARD_SHARED_POSITIVE, 0.1);
            return true;
        }
    }
    return false;
}

// Tries the end of the game first, then a blind nil, then both sides set, then a plain nil. A tie,
// or a win by two humans, has no speaker for the game's end and goes on to the other tests.
bool SpadesAI::ChooseHandRemark(SpeechRequest* request, bool resultA, bool resultB)
{
    const SpadesState& s = *spadesState;
    // Seats 0 and 1 stand for their partnerships: 0 with 2, and 1 with 3.
    const int ns = s.GetTeamScore(0, nullptr), ew = s.GetTeamScore(1, nullptr);
    const int playTo = s.GetPlayTo(), loseAt = s.GetLoseAt();
    if (ns >= playTo || ew >= playTo || ns <= loseAt || ew <= loseAt) {
        int speaker = -1, d = 0;
        if (ns > ew && (!IsHuman(2) || !IsHuman(0))) {
            speaker = !IsHuman(2) ? 2 : 0;
            d = ns - ew;
        } else if (ew > ns && (!IsHuman(1) || !IsHuman(3))) {
            speaker = !IsHuman(1) ? 1 : 3;
            d = ew - ns;
        }
        if (speaker >= 0) {
            const bool h = IsHuman(SpadesState::GetPartnerSeat(speaker));
            int situation;
            // The margin picks the wording: 510 to 180 is 330 and counts as big, 505 to 460 is 45
            // and counts as barely, and margins from 51 to 299 get the plain version.
            if (d >= 300)
                situation = h ? CARD_SHARED_WEPARTNERS_WIN_BIG : CARD_SHARED_WEOPPONENTS_WIN_BIG;
            else if (d <= 50)
                situation = h ? CARD_SHARED_WEPARTNERS_WIN_BARELY : CARD_SHARED_WEOPPONENTS_WIN_BARELY;
            else
                situation = h ? CARD_SHARED_WEPARTNERS_WIN_GAME : CARD_SHARED_WEOPPONENTS_WIN_GAME;
            Say(request, speaker, situation);
            return true;
        }
    }
    if (ChooseNilMadeRemark(request, true, SPADES_WE_MADE_DOUBLE_NIL, SPADES_YOU_MADE_DOUBLE_NIL))
        return true;
    if (resultA && resultB) {
        // ChooseRemark has already checked that a computer sits at the table, so there is one to
        // pick.
        Say(request, GetTableContext().PickRandomComputerSeat(), SPADES_BOTH_TEAMS_SET, CARD_SHARED_NEGATIVE, 0.1);
        return true;
    }
    return ChooseNilMadeRemark(request, false, SPADES_WE_MADE_NIL, SPADES_YOU_MADE_NIL);
}
