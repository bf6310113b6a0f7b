// Table talk: at fixed moments a computer seat makes a remark chosen from the state of the hand.
// The chooser always moves the room script on: the remark cues it when it ends, or the wait
// starts when nobody speaks.
#include "games/pinochle/PinochleGame.h"

#include "base/Assert.h"
#include "base/RandomNumbers.h"
#include "shell/SpeechRequest.h"

#include <vector>

namespace {

constexpr const char* kSource = "card\\pinochlegame";

// These numbers go out unchanged in the speech request, so a value must not be altered or reused.
// In a PinRemark, -1 stands for no situation.
enum PinSituation {
    GENERIC_GOOD_FOR_ME = 1000,
    GENERIC_GOOD_FOR_YOU = 1001,
    GENERIC_BAD_FOR_ME = 1002,
    GENERIC_I_WON = 1004,
    GENERIC_YOU_WON = 1005,
    GENERIC_TIED_GAME = 1022,
    CARD_SHARED_SPADES = 2229,
    CARD_SHARED_CLUBS = 2231,
    CARD_SHARED_HEARTS = 2233,
    CARD_SHARED_DIAMONDS = 2235,
    CARD_SHARED_I_PASS = 2249,
    CARD_SHARED_I_TRUMP_FIRST_OF_SUIT = 2254,
    CARD_SHARED_YOU_TRUMP_FIRST_OF_SUIT = 2255,
    CARD_SHARED_WEOPPONENTS_MADE_BID = 2256,
    CARD_SHARED_WEPARTNERS_MADE_BID = 2257,
    CARD_SHARED_WEPARTNERS_SET_THEM = 2258,
    CARD_SHARED_WEOPPONENTS_SET_YOU = 2259,
    CARD_SHARED_WEPARTNERS_SET_THEM_BIG = 2260,
    CARD_SHARED_WEOPPONENTS_SET_YOU_BIG = 2261,
    CARD_SHARED_POSITIVE = 2268,
    CARD_SHARED_NEGATIVE = 2269,
    PINOCHLE_I_BID = 2329,
    PINOCHLE_I_RAISE_OPPONENT = 2330,
    PINOCHLE_MY_GREAT_MELD = 2332,
    PINOCHLE_YOUR_GREAT_MELD = 2333,
    PINOCHLE_MY_POOR_MELD = 2334,
    PINOCHLE_YOUR_POOR_MELD = 2335,
};

}  // namespace

// What the chooser fills before it speaks.
struct PinRemark {
    PinochlePlayer* speaker = nullptr;
    int situation = -1;
    int alternative = -1;
    // A rival for alternative: when both are set, Say picks one of the two with equal chance.
    int second = -1;
    // The chance sent along for the alternative, not the chance that the seat speaks at all.
    double probability = 0.5;
    double importance = 1.0;
};

// Judges only the newest entry of the meld list, not the whole meld. A pinochle counts from the
// second one on: count 1 is not great, count 2 is.
bool PinochleGame::IsGreatMeld(const PinochlePlayer* player) const
{
    if (player == nullptr || player->iMeldsInList <= 0)
        return false;
    const PinMeldEntry& last = player->meldList[player->iMeldsInList - 1];
    switch (last.meldType) {
    case mtPinochle: return last.count > 1;
    case mtAcesAround:
    case mtKingsAround:
    case mtRun: return true;
    default: return false;
    }
}

// Starts from 25, or 50 in double pack, takes off one for each counter in the played pile and
// multiplies by ten. With 9 counters played in a single pack, (25 - 9) * 10 = 160 points are still
// out.
int PinochleGame::PointsStillOut() const
{
    int out = GetGameType() == PGT_DOUBLEPACK ? 50 : 25;
    for (i32 i = 0; i < playedPile->Size(); ++i)
        out -= PinIsCounter(playedPile->CardAt(i)->rank) ? 1 : 0;
    return out * 10;
}

// The most the player's side can still reach, as if it took everything left. Both partners' meld
// counts, but counters are read from this player alone: meld 100 and 40, counters 60 and 160 still
// out give 360.
int PinochleGame::ReachablePoints(const PinochlePlayer* player) const
{
    const PinochlePlayer* partner = player->GetPartner();
    return player->meldPoints + (partner != nullptr ? partner->meldPoints : 0) + player->counters + PointsStillOut();
}

bool PinochleGame::IsBidderSide(const PinochlePlayer* player) const
{
    const PinochlePlayer* partner = player->GetPartner();
    return player->seat == highBidder || (partner != nullptr && partner->seat == highBidder);
}

bool PinochleGame::SideMadeBid(const PinochlePlayer* player) const
{
    const PinochlePlayer* partner = player->GetPartner();
    return IsBidderSide(player) &&
           highBid < player->counters + player->meldPoints + (partner != nullptr ? partner->meldPoints : 0);
}

// Judged by the bidder's handScore, whereas SideMadeBid adds up meld and counters itself and can
// be asked between tricks.
bool PinochleGame::SideSetBidder(const PinochlePlayer* player) const
{
    const PinochlePlayer* bidder = Player(highBidder);
    return !IsBidderSide(player) && bidder != nullptr && bidder->handScore < highBid;
}

bool PinochleGame::SideWasSet(const PinochlePlayer* player) const
{
    const PinochlePlayer* bidder = Player(highBidder);
    return IsBidderSide(player) && bidder != nullptr && bidder->handScore < highBid;
}

// Picks a computer seat at random, lets the case for this kind replace the speaker and choose a
// situation, then either speaks or waits. A case that breaks off early leaves the situation at -1,
// which means silence. A negative nextState means the script is not to be moved: no state is set
// and no wait started. pendingRemark is cleared on every path.
void PinochleGame::Say(int kind, int nextState, int delay, int tieOrWin)
{
    std::vector<PinochlePlayer*> computers;
    for (int i = 0; i < GetNumberOfPlayers(); ++i)
        if (!players[i]->IsHuman())
            computers.push_back(players[i].get());
    // With no computer seat there is nobody to draw, and the draw below would index an empty list;
    // the script still has to move on.
    if (computers.empty()) {
        if (nextState >= 0) {
            host.SetNextState(nextState);
            host.Wait(delay);
        }
        pendingRemark = -1;
        return;
    }
    PinRemark r;
    // Only a first choice. Cases that keep it let a bystander comment on someone else's play.
    r.speaker = computers[static_cast<size_t>(RandomBelow(static_cast<int>(computers.size())))];
    PinochlePlayer* mover = CurrentPlayer();
    const int type = GetGameType();
    const bool twoHand = type == PGT_TWOHANDPINOCHLE;
    const bool auction = IsAuctionGame();
    const auto partnerOf = [](PinochlePlayer* p) { return p != nullptr ? p->GetPartner() : nullptr; };
    switch (kind) {
    case PSL_GAMEOVER: {
        // tieOrWin carries a seat, with 100 added for a tie: 2 means seat 2 won, 102 means seat 2
        // tied.
        int t = tieOrWin;
        if (t >= 100) {
            t -= 100;
            PinochlePlayer* tied = Player(t);
            // For a tied human the partner speaks; without a partner the speaker becomes null and
            // the silent path below is taken.
            if (tied != nullptr)
                r.speaker = tied->IsHuman() ? partnerOf(tied) : tied;
            r.situation = GENERIC_TIED_GAME;
            break;
        }
        VEK_ASSERT(tieOrWin < GetNumberOfPlayers(), kSource);
        PinochlePlayer* winner = Player(t);
        if (winner == nullptr)
            break;
        // A seat congratulates a human winner unless it is that winner's partner, who shares the
        // win and says so. A computer winner speaks for itself, whoever was drawn.
        if (winner->IsHuman() && r.speaker != partnerOf(winner)) {
            r.situation = GENERIC_YOU_WON;
        } else {
            r.speaker = winner->IsHuman() ? partnerOf(winner) : winner;
            r.situation = GENERIC_I_WON;
        }
        break;
    }
    case PSL_BID:
        if (mover == nullptr || mover->IsHuman())
            break;
        r.speaker = mover;
        if (mover->passed) {
            r.probability = 0;
            r.situation = CARD_SHARED_I_PASS;
        } else {
            int bidders = 0;
            // The mover has not passed, so a count of one means that nobody has been raised yet.
            for (int i = 0; i < GetNumberOfPlayers(); ++i)
                bidders += players[i]->hasBid ? 1 : 0;
            if (bidders == 1) {
                r.situation = PINOCHLE_I_BID;
            } else {
                r.situation = PINOCHLE_I_RAISE_OPPONENT;
                r.alternative = PINOCHLE_I_BID;
                r.probability = 0.1;
            }
        }
        break;
    case PSL_CHOOSETRUMP: {
        if (mover == nullptr || mover->IsHuman())
            break;
        r.speaker = mover;
        r.probability = 0;
        // Indexed by suit number, clubs 1 to spades 4. Slot 0 is a filler, and a trump outside 1
        // to 4 leaves the seat silent.
        static const int kSuits[5] = {-1, CARD_SHARED_CLUBS, CARD_SHARED_DIAMONDS, CARD_SHARED_HEARTS,
                                      CARD_SHARED_SPADES};
        r.situation = trumpSuit >= 1 && trumpSuit <= 4 ? kSuits[trumpSuit] : -1;
        break;
    }
    case PSL_MELD: SayMeld(r, mover); break;
    case PSL_CARDPLAYED: {
        r.importance = 0.25;
        r.probability = 0.1;
        const PinochlePlayer* lead = Player(leader);
        const PinochleCard* card = mover != nullptr ? mover->cardPlayed : nullptr;
        // The speaker's own flag is tested, not the mover's, so each seat makes this remark once
        // for as long as its flag stays set.
        if (card == nullptr || lead == nullptr || lead->cardPlayed == nullptr || r.speaker->saidTrumpFirst ||
            card->suit != trumpSuit)
            break;
        bool firstTrump = false;
        if (!twoHand) {
            const PinochlePlayer* before = WinnerBefore(mover);
            // Trumping counts when another seat led a plain suit in a trick numbered below 5. If
            // the trick was already being won by a trump, the new one must beat it, so a useless
            // lower trump draws no remark.
            firstTrump = mover != lead && lead->cardPlayed->suit != trumpSuit && trickNumber < 5 &&
                         (before == nullptr || before->cardPlayed == nullptr ||
                          before->cardPlayed->suit != trumpSuit || Beats(card, before->cardPlayed));
        } else {
            // In two-hand this waits until the deck's top index is negative, and then holds only
            // for tricks numbered below 17.
            const PinochlePlayer* other = Player(mover->seat == 0 ? 1 : 0);
            firstTrump = deck->GetTop() < 0 && other != nullptr && other->cardPlayed != nullptr &&
                         other->cardPlayed->suit != trumpSuit && trickNumber < 17;
        }
        if (!firstTrump)
            break;
        r.importance = 0.75;
        // Leaves without setting the flag, so the seat can still make the remark in a later trick.
        if (!twoHand && PartnerWinning(r.speaker))
            break;
        if (r.speaker == mover) {
            r.situation = CARD_SHARED_I_TRUMP_FIRST_OF_SUIT;
            r.alternative = CARD_SHARED_POSITIVE;
        } else {
            r.situation = CARD_SHARED_YOU_TRUMP_FIRST_OF_SUIT;
        }
        r.speaker->saidTrumpFirst = true;
        break;
    }
    case PSL_TRICKOVER: SayTrickOver(r); break;
    case PSL_HANDOVER: {
        if (!auction)
            break;
        r.importance = 0.75;
        PinochlePlayer* s = r.speaker;
        const PinochlePlayer* partner = partnerOf(s);
        const bool big = s->bid > (type == PGT_DOUBLEPACK ? 750 : 250);
        if (SideSetBidder(s) && partner != nullptr && !partner->IsHuman()) {
            r.situation = big ? CARD_SHARED_WEPARTNERS_SET_THEM_BIG : CARD_SHARED_WEPARTNERS_SET_THEM;
            r.alternative = GENERIC_GOOD_FOR_ME;
            r.second = CARD_SHARED_POSITIVE;
        } else if (SideSetBidder(s) && partner != nullptr) {
            r.situation = big ? CARD_SHARED_WEOPPONENTS_SET_YOU_BIG : CARD_SHARED_WEOPPONENTS_SET_YOU;
            r.alternative = GENERIC_GOOD_FOR_ME;
            r.second = CARD_SHARED_POSITIVE;
        } else if (SideWasSet(s)) {
            r.situation = CARD_SHARED_NEGATIVE;
            r.alternative = GENERIC_BAD_FOR_ME;
            r.second = CARD_SHARED_NEGATIVE;
        }
        break;
    }
    case PSL_DIX:
        if (twoHand && r.speaker == saveWinner) {
            r.probability = 0;
            r.situation = CARD_SHARED_POSITIVE;
        }
        // In two-hand the exchange belongs to the winner of the last trick, otherwise to the
        // mover. If that player is human, nobody comments.
        if (PinochlePlayer* exchanger = twoHand ? saveWinner : mover; exchanger != nullptr && !exchanger->IsHuman()) {
            r.speaker = exchanger;
            r.probability = 0;
            r.situation = CARD_SHARED_POSITIVE;
        }
        break;
    default: break;
    }
    // After a set bid, for instance, the alternative is GENERIC_GOOD_FOR_ME or
    // CARD_SHARED_POSITIVE, half the time each.
    if (r.alternative != -1 && r.second != -1 && RandomBelow(2) != 0)
        r.alternative = r.second;
    // Set before speaking or waiting, so that the state is in place when either of them ends and
    // moves the script on.
    if (nextState >= 0)
        host.SetNextState(nextState);
    // Having no speaker counts as silence even when a situation was chosen. The wait then does
    // what the end of a remark would have done.
    if ((r.situation == -1 && r.alternative == -1) || r.speaker == nullptr) {
        if (nextState >= 0)
            host.Wait(delay);
    } else {
        SpeechRequest request;
        request.seat = r.speaker->seat;
        request.situation = r.situation;
        request.alternative = r.alternative;
        request.alternativeProbability = r.probability;
        request.importance = r.importance;
        // The second argument tells the host whether the script is waiting for this remark to end.
        host.SpeakRemark(request, nextState >= 0);
    }
    pendingRemark = -1;
}

// Although const, this marks the mover: saidGreatMeld is set so that a two-hand player boasts only
// once. In two-hand a seat speaks only of its own meld; elsewhere also of a human's, but not of
// another computer's.
void PinochleGame::SayMeld(PinRemark& r, PinochlePlayer* mover) const
{
    r.importance = 0.5;
    r.probability = 0;
    if (mover == nullptr)
        return;
    const int meld = mover->meldPoints;
    const int type = GetGameType();
    if (type == PGT_TWOHANDPINOCHLE) {
        if (r.speaker == mover && !mover->saidGreatMeld && (IsGreatMeld(mover) || meld > 120)) {
            r.situation = PINOCHLE_MY_GREAT_MELD;
            r.alternative = CARD_SHARED_POSITIVE;
            r.probability = 0.5;
            r.importance = 0.75;
            mover->saidGreatMeld = true;
        }
        return;
    }
    if (r.speaker == mover) {
        const bool doublePack = type == PGT_DOUBLEPACK;
        // The limits themselves are silent. In a single pack 130 is great, 120 and 20 draw nothing
        // and 10 is poor; in double pack 510 is great and 90 is poor.
        if (meld > (doublePack ? 500 : 120))
            r.situation = PINOCHLE_MY_GREAT_MELD;
        else if (meld < (doublePack ? 100 : 20))
            r.situation = PINOCHLE_MY_POOR_MELD;
    } else if (mover->IsHuman()) {
        if (meld > 120)
            r.situation = PINOCHLE_YOUR_GREAT_MELD;
        else if (meld < 20)
            r.situation = PINOCHLE_YOUR_POOR_MELD;
    }
}

// Tries three remarks in order and stops at the first that fits: the winner's side has made its
// bid, the bid can no longer be made, or a plain word on the trick. The order matters, since the
// outcome of the bid is news only once while the last remark fits any trick.
void PinochleGame::SayTrickOver(PinRemark& r)
{
    PinochlePlayer* w = saveWinner;
    // Without a winner nothing is chosen, and Say goes on to its wait.
    if (!VEK_ASSERT(saveWinner, kSource))
        return;
    PinochlePlayer* wPartner = w->GetPartner();
    // Marks both partners, so that the same side does not announce the outcome again when the
    // other partner wins a trick.
    const auto flag = [](PinochlePlayer* p) {
        p->saidBidOutcome = true;
        if (PinochlePlayer* partner = p->GetPartner())
            partner->saidBidOutcome = true;
    };
    if (IsAuctionGame() && !w->saidBidOutcome && SideMadeBid(w)) {
        r.alternative = CARD_SHARED_POSITIVE;
        r.importance = 0.75;
        if (!w->IsHuman() && wPartner != nullptr && !wPartner->IsHuman()) {
            r.speaker = w;
            r.situation = CARD_SHARED_WEOPPONENTS_MADE_BID;
            flag(w);
        } else {
            r.speaker = w->IsHuman() ? wPartner : w;
            r.situation = CARD_SHARED_WEPARTNERS_MADE_BID;
            // A human winner without a partner leaves no speaker; the outcome is then not marked
            // as said.
            if (r.speaker != nullptr)
                flag(r.speaker);
        }
        return;
    }
    PinochlePlayer* s = r.speaker;
    PinochlePlayer* sPartner = s->GetPartner();
    // The speaker is not on the bidder's side, so the next seat stands for the side that bid. With
    // a bid of 300, meld 60 and 40, counters 50 and 140 still out, that side reaches at most 290
    // and is set before the hand ends.
    if (IsAuctionGame() && !IsBidderSide(s) && !w->saidBidOutcome && (w == s || w == sPartner) &&
        ReachablePoints(Player(GetNextPlayer(s->seat))) < highBid) {
        r.situation = sPartner != nullptr && sPartner->IsHuman() ? CARD_SHARED_WEPARTNERS_SET_THEM
                                                                 : CARD_SHARED_WEOPPONENTS_SET_YOU;
        flag(s);
        return;
    }
    r.importance = 0.25;
    r.probability = 0.5;
    if (s == w) {
        r.situation = GENERIC_GOOD_FOR_ME;
        r.alternative = CARD_SHARED_POSITIVE;
    } else if (GetGameType() == PGT_TWOHANDPINOCHLE) {
        r.situation = GENERIC_BAD_FOR_ME;
        r.alternative = CARD_SHARED_NEGATIVE;
    } else if (sPartner == w) {
        // A computer partner who won speaks for itself; for a human partner the drawn seat stays
        // the speaker and addresses the winner instead.
        if (!w->IsHuman())
            r.speaker = w;
        r.situation = w->IsHuman() ? GENERIC_GOOD_FOR_YOU : GENERIC_GOOD_FOR_ME;
        r.alternative = CARD_SHARED_POSITIVE;
    } else {
        r.situation = GENERIC_BAD_FOR_ME;
        r.alternative = CARD_SHARED_NEGATIVE;
    }
}
