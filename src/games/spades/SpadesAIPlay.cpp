// The computer player's choice of a card: the trick plan, taking or avoiding tricks, and the
// decisions for leading, following suit and playing when void.
#include "games/spades/SpadesAI.h"
#include "games/spades/SpadesState.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr const char* kSource = "card\\spadesai";
// MODE_AVOID and MODE_TAKE have to stay 0 and 1, because ChoosePlayMode returns ShouldTakeTrick's
// bool directly as a mode.
constexpr int MODE_AVOID = 0;
constexpr int MODE_TAKE = 1;
constexpr int MODE_NIL = 2;
} // namespace

// Both arguments go to AnalyzeHand alone; everything after it works from member state such as
// hand, me and skill.
CardCode SpadesAI::ChooseCard(int seat, int skillLevel)
{
    AnalyzeHand(seat, skillLevel);
    CardCode card = DecideCard();
    // DecideCard's answer is only a proposal: several choosers end in a plain hand[0] without
    // asking whether the rules allow it. A refused or empty proposal is replaced by the first
    // legal card in slot order.
    if (card != EMPTY_CARD && IsLegal(card))
        return card;
    Fallback(SPADES_FALLBACK_REFUSED_CARD, __LINE__);
    for (int i = 0; i < SPADES_HAND_SIZE && hand[i] != EMPTY_CARD; ++i)
        if (IsLegal(hand[i]))
            return hand[i];
    Assert("false", kSource, __LINE__);
    return EMPTY_CARD;
}

bool SpadesAI::IsLegal(CardCode card)
{
    int reason = 0;
    return spadesState->IsLegalPlay(me, card, &reason);
}

CardCode SpadesAI::DecideCard()
{
    const int sure = PlanTricks();
    // ShouldTakeTrick sets this flag on some paths and leaves it alone on others, so it has to be
    // cleared before each decision. PlanTricks comes earlier still, since the mode depends on its
    // sure count and the choosers read cardPlan.
    yieldToPartner = 0;
    const int mode = ChoosePlayMode(sure);
    CardCode card;
    if (mode == MODE_NIL) {
        card = leader == me ? ChooseNilLead() : ChooseNilFollow();
    } else if (leader == me) {
        card = ChooseLead(mode);
    } else {
        if (spadesState->GetPlayerCardPlayed(spadesState->GetLeader()) == EMPTY_CARD)
            Assert("spadesState->GetPlayerCardPlayed(spadesState->GetLeader()) != EMPTY_CARD", kSource, __LINE__);
        card = CountInSuit(ledSuit) > 0 ? ChooseFollow(mode) : ChooseDiscardOrTrump(mode, sure);
    }
    if (card == EMPTY_CARD) {
        Assert("card != EMPTY_CARD", kSource, __LINE__);
        if (mode == MODE_NIL)
            ++m_fallbackAssertions;
    }
    return card;
}

// ---------------------------------------------------------------------------------------------
// Estimates

bool SpadesAI::IsVoid(int seat, int suit)
{
    const int trick = spadesState->GetTrickNumber();
    if (skill == 1 || (skill == 2 && trick >= 2 && RandomBelow(4) == 0))
        return RandomBelow(2) != 0;
    if (spadesState->HasShownVoid(seat, suit))
        return true;
    // UnplayedCount includes this player's own cards, so the difference is what the others can
    // still hold. With 4 hearts unplayed and all 4 in hand, 4 - 4 = 0 and every other seat counts
    // as void.
    if (seat != me)
        return UnplayedCount(suit) - CountInSuit(suit) < 1;
    return CountInSuit(suit) == 0;
}

int SpadesAI::UnplayedCount(int suit)
{
    int n = 0;
    for (int rank = TWO; rank <= ACEHIGH; ++rank)
        n += IsUnplayed(MakeCard(rank, suit));
    // Lower skills miscount at times: skill 1 is off by up to 2 on half of the calls, skill 2 by
    // up to 1 on a quarter of them. The clamp below keeps a miscount from going negative.
    if (skill == 1 && RandomBelow(2) == 0)
        n += RandomBelow(5) - 2;
    else if (skill == 2 && RandomBelow(4) == 0)
        n += RandomBelow(3) - 1;
    return std::max(n, 0);
}

// Unplayed means in this hand or still hidden. A card lying in the current trick counts as gone,
// which is why the table is searched as well as the played record.
bool SpadesAI::IsUnplayed(CardCode card) const
{
    if (HoldsCard(card))
        return true;
    if (spadesState->WasCardPlayed(card))
        return false;
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; ++seat)
        if (spadesState->GetPlayerCardPlayed(seat) == card)
            return false;
    return true;
}

CardCode SpadesAI::GetNthHighestUnplayed(int n, int suit) const
{
    if (n <= 0 || n > 13) {
        Assert("n > 0 && n <= 13", kSource, __LINE__);
        return EMPTY_CARD;
    }
    // The count drops only on unplayed ranks because && short-circuits. With the ace gone and n =
    // 2, the king takes n to 1 and the queen takes it to 0, so the queen is returned. EMPTY_CARD
    // means fewer than n are left.
    for (int rank = ACEHIGH; rank >= TWO; --rank)
        if (IsUnplayed(MakeCard(rank, suit)) && --n == 0)
            return MakeCard(rank, suit);
    return EMPTY_CARD;
}

CardCode SpadesAI::GetNthLowestUnplayed(int n, int suit) const
{
    if (n <= 0 || n > 13) {
        Assert("n > 0 && n <= 13", kSource, __LINE__);
        return EMPTY_CARD;
    }
    for (int rank = TWO; rank <= ACEHIGH; ++rank)
        if (IsUnplayed(MakeCard(rank, suit)) && --n == 0)
            return MakeCard(rank, suit);
    return EMPTY_CARD;
}

bool SpadesAI::HoldsTopCard(int a, int b, int suit) const
{
    CardCode mine = GetNthHighest(a, suit);
    // The empty test matters: without it, an exhausted suit would compare EMPTY_CARD with
    // EMPTY_CARD and report a match.
    return mine != EMPTY_CARD && mine == GetNthHighestUnplayed(b, suit);
}

// Compares with the cards already down and skips seats still to play, so true means winning so
// far, not winning the trick. On an empty table it is true for any card.
bool SpadesAI::BeatsTable(CardCode card, int led) const
{
    for (int seat = leftOpponent; seat != me; seat = SpadesState::GetNextPlayer(seat)) {
        CardCode theirs = spadesState->GetPlayerCardPlayed(seat);
        if (theirs != EMPTY_CARD && IsHigherCardInTrick(theirs, card, led, SPADES))
            return false;
    }
    return true;
}

// Precondition: the leader has played and the given seat has not. The card is tried in a copy of
// the table, so the real trick is untouched.
bool SpadesAI::WouldWin(int seat, CardCode card) const
{
    if (spadesState->GetPlayerCardPlayed(leader) == EMPTY_CARD) {
        Assert("false", kSource, __LINE__);
        return true;
    }
    if (spadesState->GetPlayerCardPlayed(seat) != EMPTY_CARD) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    u16 cards[SPADES_NUM_PLAYERS];
    for (int s = 0; s < SPADES_NUM_PLAYERS; ++s)
        cards[s] = spadesState->GetPlayerCardPlayed(s);
    cards[seat] = card;
    return spadesState->GetWinningSeat(leader, cards) == seat;
}

// True when playing this card leaves the trick with an opponent whose nil bid is still intact.
// Partners sit opposite each other, so both opponents have played only when this seat is last, and
// the winner found here is final.
bool SpadesAI::SetsOpponentNil(CardCode card) const
{
    if (opponent1Play == EMPTY_CARD || opponent2Play == EMPTY_CARD)
        return false;
    u16 cards[SPADES_NUM_PLAYERS];
    for (int s = 0; s < SPADES_NUM_PLAYERS; ++s)
        cards[s] = spadesState->GetPlayerCardPlayed(s);
    cards[me] = card;
    const int winner = spadesState->GetWinningSeat(leader, cards);
    return (winner == leftOpponent && leftBid == 0 && leftTricks == 0) ||
           (winner == rightOpponent && rightBid == 0 && rightTricks == 0);
}

// A seat that has already played is judged by its card. One still to play must plausibly hold a
// spade, be short of its bid and be out of the suit; a nil bidder is never short of its bid, so it
// is not expected to trump.
bool SpadesAI::MayTrump(int seat, int suit)
{
    CardCode onTable = spadesState->GetPlayerCardPlayed(seat);
    if (onTable != EMPTY_CARD)
        return GetSuit(onTable) == SPADES;
    if (IsVoid(seat, SPADES) || AreOthersOutOfSuit(SPADES))
        return false;
    if (spadesState->GetTricksWon(seat) >= spadesState->GetBid(seat))
        return false;
    // With 11 spades in hand or played, at most two are left for the others, which is treated as
    // too few to worry about.
    if (CountInSuit(SPADES) + spadesState->CountCardsPlayed(SPADES) >= 11)
        return false;
    return IsVoid(seat, suit) || AreOthersOutOfSuit(suit);
}

// Reports a spade already on the table and, with lookAhead, guesses about the seats still to play.
// Those can only be the left opponent and partner, because the right opponent plays just before
// this seat.
bool SpadesAI::SomeoneTrumps(int suit, bool lookAhead)
{
    if (suit == SPADES)
        return false;
    for (CardCode c : {opponent1Play, opponent2Play, partnerPlay})
        if (c != EMPTY_CARD && GetSuit(c) == SPADES)
            return true;
    if (!lookAhead)
        return false;
    if (opponent2Play == EMPTY_CARD)
        Assert("opponent2Play != EMPTY_CARD", kSource, __LINE__);
    if (skill == 1)
        return false;
    return MayTrump(leftOpponent, suit) || MayTrump(partner, suit);
}

bool SpadesAI::NilFailed(int seat) const
{
    return spadesState->GetBid(seat) == 0 && spadesState->GetTricksWon(seat) > 0;
}

bool SpadesAI::TheyMadeBid() const
{
    const bool leftFailed = NilFailed(leftOpponent), rightFailed = NilFailed(rightOpponent);
    if (!leftFailed && !rightFailed)
        return leftTricks + rightTricks >= theirBid;
    // Tricks taken by a failed nil do not help the other opponent's bid. If left bid nil and took
    // 2 while right took 3 with theirBid at 4, the test is 3 >= 4 and the bid is not made,
    // although they hold 5 tricks together.
    if (leftFailed)
        return rightTricks >= theirBid;
    if (rightBid != 0 || !rightFailed)
        return true;
    return leftTricks >= theirBid;
}

// Projects both scores by adding the full bid value for a side that has made its bid or still can.
// Nothing is deducted for a side that fails, and overtricks are left out. Their total must exceed,
// not just reach, both the target and ours.
bool SpadesAI::OpponentsWinGame(bool theyMakeIt, bool theyCanMakeIt, bool weMadeIt, bool weCanMakeIt) const
{
    const SpadesState& s = *spadesState;
    int theirs = theirScore;
    if (theyMakeIt || theyCanMakeIt)
        theirs += BidValue(leftBid, s.IsBlind(leftOpponent)) + BidValue(rightBid, s.IsBlind(rightOpponent));
    int ours = ourScore;
    if (weMadeIt || weCanMakeIt)
        ours += BidValue(myBid, s.IsBlind(me)) + BidValue(partnerBid, s.IsBlind(partner));
    return theirs > s.GetPlayTo() && theirs > ours;
}

bool SpadesAI::IsWinning(int seat) const
{
    return spadesState->GetPlayerCardPlayed(seat) != EMPTY_CARD && spadesState->GetCurrentTrickWinner() == seat;
}

// Partner's unbroken nil is about to take this trick. A player whose own nil is also unbroken does
// not step in, hence the test on myBid and myTricks.
bool SpadesAI::PartnerNeedsRescue() const
{
    return partnerBid == 0 && partnerTricks == 0 && (myBid != 0 || myTricks != 0) && IsWinning(partner);
}

// The hand is packed from slot 0 and ends at the first EMPTY_CARD. An empty hand gives -1, so the
// callers' loops simply do not run.
int SpadesAI::TopSlot() const
{
    int top = -1;
    while (top + 1 < SPADES_HAND_SIZE && hand[top + 1] != EMPTY_CARD)
        ++top;
    return top;
}

// Returns 0 when no side suit is held, and callers test for that before using it. On a tie the
// earlier suit wins.
int SpadesAI::ShortestSideSuit() const
{
    int best = 0;
    for (int suit = CLUBS; suit <= HEARTS; ++suit)
        if (suitCount[suit] > 0 && (best == 0 || suitCount[suit] < suitCount[best]))
            best = suit;
    return best;
}

// ---------------------------------------------------------------------------------------------
// The plan

int SpadesAI::PlanTricks()
{
    std::fill(std::begin(cardPlan), std::end(cardPlan), 0);
    int gaps = 0, sure = 0;
    for (int rank = ACEHIGH; rank >= TWO; --rank) {
        if (skill >= 2 && spadesState->WasCardPlayed(rank, SPADES))
            continue;
        int slot = FindCard(rank, SPADES);
        if (slot >= 0) {
            // Each missing higher spade is a gap, and a held spade below it is used up against it.
            // Holding A, Q, J with the king out: the ace is sure, the queen pays for the king, and
            // the jack is sure, so the count is 2.
            if (gaps == 0) {
                cardPlan[slot] = 2;
                ++sure;
            } else {
                --gaps;
            }
        } else {
            ++gaps;
        }
    }
    // Rating stops at the first slot marked sure; a later slot that is not itself sure keeps 0.
    for (int slot = 0; slot < SPADES_HAND_SIZE && hand[slot] != EMPTY_CARD && cardPlan[slot] != 2; ++slot)
        cardPlan[slot] = RateCard(slot);

    // Cards are picked from the best rating down, ties going to the higher slot. With a bid of 4,
    // 1 trick won and 1 sure, need is 2 and the two best-rated cards become 1.
    int need = myBid - (myTricks + sure);
    for (int value = 100; value >= 10 && need != 0; --value)
        for (int slot = SPADES_HAND_SIZE - 1; slot >= 0 && need != 0; --slot)
            if (cardPlan[slot] == value) {
                cardPlan[slot] = 1;
                --need;
            }
    // Ratings start at 10, so anything above 2 is a leftover rating rather than a plan mark.
    for (int& plan : cardPlan)
        if (plan > 2)
            plan = 0;
    return sure;
}

// Scores how likely a card is to win, for ranking within PlanTricks only. For a king of standing 2
// with three cards in the suit, 8 of the suit played and nobody void: 90 - 10 = 80, less 5 * (8 -
// 6), gives 70.
int SpadesAI::RateCard(int slot)
{
    const CardCode card = hand[slot];
    const int rank = GetRank(card), suit = GetSuit(card);
    if (suit == SPADES)
        return suitCount[SPADES] < 6 ? 10 : rank + 50;
    const int st = GetCardStanding(card);
    int value;
    // An opponent who is out of the suit can trump, so this start is the lowest. A void partner
    // costs less, as the trick would stay on our side.
    if (AreOthersOutOfSuit(suit) || IsVoid(leftOpponent, suit) || IsVoid(rightOpponent, suit))
        value = 50 - 10 * (st - 1);
    else if (IsVoid(partner, suit))
        value = 70 - 10 * (st - 1);
    else
        value = 90 - 10 * (st - 1);
    int played = spadesState->CountCardsPlayed(suit);
    if (skill == 1)
        played = std::clamp(played + 3 - RandomBelow(7), 1, 13);
    else if (skill == 2)
        played = std::clamp(played + 1 - RandomBelow(3), 1, 13);
    if (played > 6)
        value -= 5 * (played - 6);
    const int n = suitCount[suit];
    if (n > 5)
        value -= 5 * (n - 5);
    // The holding is too short to outlast the higher cards. A lone queen of standing 3 has 1 < 2
    // and drops from 70 to 40.
    if (n < st - 1)
        value -= 30;
    // PlanTricks searches ratings down to 10, so a lower value would never be picked and might be
    // mistaken for a plan mark.
    return std::max(value, 10);
}

int SpadesAI::ChoosePlayMode(int sure)
{
    if (myBid != 0) {
        if (totalBid >= 12)
            return TheyMadeBid() ? ShouldTakeTrick(sure) : MODE_TAKE;
        // Tests whether our bid is still within reach. If the opponents have 8 tricks, 13 - 8 = 5
        // cannot cover a bid of 6, and the player stops trying to win.
        if (13 - (leftTricks + rightTricks) >= ourBid)
            return ShouldTakeTrick(sure);
        if (totalBid <= 13)
            return MODE_AVOID;
        if (leftTricks + rightTricks >= leftBid + rightBid)
            return MODE_AVOID;
        return ShouldTakeTrick(sure);
    }
    // A nil already broken, or one holding the highest spade left, is not played as a nil. In the
    // second case ShouldTakeTrick still answers false, so the ordinary avoiding code chooses the
    // card.
    if (NilFailed(me) || HoldsTopCard(1, 1, SPADES))
        return ShouldTakeTrick(sure);
    return MODE_NIL;
}

// Starts from this player's own count, then applies corrections in order, where a later one can
// overturn an earlier one. It also sets yieldToPartner, which the avoiding branches of
// ChooseFollow and ChooseDiscardOrTrump read.
bool SpadesAI::ShouldTakeTrick(int sure)
{
    const int trick = spadesState->GetTrickNumber();
    // Tricks are numbered from 1 and the current one is included, so trick 1 gives 13.
    const int remaining = 14 - trick;
    const int surplus = partnerBid > 0 && partnerTricks > partnerBid ? partnerTricks - partnerBid : 0;
    // Partner's overtricks count toward this player's bid. Bid 4 with 2 won, 1 sure and 1 surplus
    // gives 4 < 4, so no more tricks are sought.
    bool take = myTricks + sure + surplus < myBid;

    const int theirNeed = leftBid + rightBid - leftTricks - rightTricks;
    const bool theirNilBroken = (leftBid == 0 && leftTricks > 0) || (rightBid == 0 && rightTricks > 0);
    const bool theyMadeIt = theirNeed < 1 && !theirNilBroken;
    const bool theyCanMakeIt = theyMadeIt || theirNeed <= remaining;
    const int ourNeed = myBid + partnerBid - myTricks - partnerTricks;
    const bool ourNilBroken = (myBid == 0 && myTricks > 0) || (partnerBid == 0 && partnerTricks > 0);
    const bool weMadeIt = ourNeed < 1 && !ourNilBroken;
    const bool weCanMakeIt = weMadeIt || ourNeed <= remaining;

    if (skill >= 2) {
        if (theyMadeIt && !weCanMakeIt)
            take = false;
        if (OpponentsWinGame(theyMadeIt, theyCanMakeIt, weMadeIt, weCanMakeIt)) {
            // Ten bags bring a penalty, so once they have made their bid, leaving them the
            // remaining tricks can cost them points.
            if (theyMadeIt && theirBags + remaining >= 10)
                take = false;
            // They still need more than half of what is left, so setting them is realistic. With 7
            // tricks remaining, 7 / 2 is 3 and a need of 4 qualifies.
            if (!theyMadeIt && theirNeed > remaining / 2)
                take = true;
        }
        const bool partnerPlayed = partnerPlay != EMPTY_CARD;
        // The side can spare at most one more trick: with 5 remaining, this applies from a need of
        // 4. Partner is short and not winning, so this player steps in.
        if (!take && weCanMakeIt && partnerTricks < partnerBid &&
            (!partnerPlayed || !IsWinning(partner)) && ourNeed >= remaining - 1) {
            yieldToPartner = 1;
            take = true;
        }
        if (take) {
            const bool partnerNeeds =
                partnerBid > partnerTricks || (trick >= 7 && myBid > myTricks + sure && partnerBid > 0);
            // Partner is already winning a trick the side wants, so it is normally left alone. The
            // exception is when the left opponent is still to play and partner's card is weak
            // enough to be beaten.
            if (partnerNeeds && IsWinning(partner)) {
                const bool leftToPlay = opponent1Play == EMPTY_CARD;
                const bool spade = GetSuit(partnerPlay) == SPADES;
                if (leftToPlay && spade && (GetRank(partnerPlay) > 6 || trick > 10)) {
                    yieldToPartner = 1;
                    take = false;
                } else if (!(leftToPlay && GetCardStanding(partnerPlay) > 2)) {
                    yieldToPartner = 1;
                    take = false;
                }
            }
        }
        if (!take && trick >= 8 && ourNeed != 0 && IsWinning(partner) && sure >= ourNeed)
            take = true;
        // Winning tricks shelters partner's unbroken nil. At 9 bags one more overtrick would reach
        // ten, so the rule stops there.
        if (!take && partnerBid == 0 && partnerTricks == 0 && ourBags < 9)
            take = true;
        if (take && leader != me && partnerPlay == EMPTY_CARD && opponent2Play != EMPTY_CARD) {
            const int suit = GetSuit(opponent2Play);
            // The left opponent has an unbroken nil and probably must follow suit. Not trumping
            // keeps alive the chance that they are stuck with the trick.
            if (CountInSuit(suit) == 0 && leftBid == 0 && leftTricks == 0 && !IsVoid(leftOpponent, suit)) {
                yieldToPartner = 1;
                take = false;
            }
        }
        if (leader == me && ourNeed >= remaining - 1)
            take = true;
    }
    // This stays last so that no correction above can make a player with an unbroken nil go after
    // a trick.
    if (myBid == 0 && myTricks == 0 && take) {
        yieldToPartner = 0;
        take = false;
    }
    return take;
}

// ---------------------------------------------------------------------------------------------
// Leading

CardCode SpadesAI::ChooseLead(int mode)
{
    const int top = TopSlot();
    const bool broken = spadesState->AreSpadesBroken(false);
    if (mode == MODE_TAKE) {
        if (skill >= 2 && partnerBid == 0 && partnerTricks == 0) {
            // Protect partner's nil: lead what is most likely to hold the trick.
            for (int p = 0; p <= 9; ++p)
                for (int slot = top; slot >= 0; --slot) {
                    const CardCode c = hand[slot];
                    const int r = GetRank(c), s = GetSuit(c);
                    // Each pass of p accepts one more missing higher card. For a queen, rank 12,
                    // pass 0 needs both higher cards played (14 - 12 = 2), and pass 1 accepts one
                    // still out.
                    const bool qualifies = (s == SPADES && r >= TEN) || cardPlan[slot] == 2 || IsVoid(partner, s) ||
                                           spadesState->CountCardsPlayed(s, r, ACEHIGH) == 14 - r - p;
                    if (qualifies && IsLegal(c))
                        return c;
                }
        }
        for (int slot = top; slot >= 0; --slot)
            if (GetSuit(hand[slot]) != SPADES && cardPlan[slot] == 1 && GetCardStanding(hand[slot]) == 1)
                return hand[slot];
        // Leading from a short suit empties it, so that spades can be used on it later. A
        // singleton is preferred to a doubleton.
        int shortSuit = 0;
        for (int suit = CLUBS; suit <= HEARTS; ++suit)
            if (suitCount[suit] == 1)
                shortSuit = suit;
        if (shortSuit == 0)
            for (int suit = CLUBS; suit <= HEARTS && shortSuit == 0; ++suit)
                if (suitCount[suit] == 2)
                    shortSuit = suit;
        if (shortSuit != 0) {
            int slot = FindCard(0, shortSuit);
            if (slot >= 0)
                return hand[slot];
            Assert("false", kSource, __LINE__);
        }
        int markedSuit = 0;
        for (int slot = top; slot >= 0; --slot) {
            const int s = GetSuit(hand[slot]);
            // Scanning downward, this finds a card below a planned one in the same suit. With a
            // planned king and a free 7 of hearts, the 7 is led and the king is kept.
            if (cardPlan[slot] == 1)
                markedSuit = s;
            else if (s == markedSuit && (s != SPADES || broken))
                return hand[slot];
        }
        if (skill == 3 && broken)
            for (int slot = top; slot >= 0; --slot)
                if (GetSuit(hand[slot]) == SPADES && GetRank(hand[slot]) < TEN)
                    return hand[slot];
        if (skill >= 2) {
            const int suit = ShortestSideSuit();
            for (int slot = top; suit != 0 && slot >= 0; --slot)
                if (GetSuit(hand[slot]) == suit && IsUnplanned(slot))
                    return hand[slot];
        }
        for (int slot = top; slot >= 0; --slot)
            if (IsUnplanned(slot) && (GetSuit(hand[slot]) != SPADES || broken))
                return hand[slot];
        return hand[0];
    }

    // Avoiding tricks.
    if (myBid == 0 && spadesState->GetTrickNumber() == 1) {
        int best = -1;
        for (int slot = 0; slot <= top; ++slot) {
            const CardCode c = hand[slot];
            if (GetSuit(c) == SPADES)
                continue;
            if (best < 0 || GetRank(c) < GetRank(hand[best]) ||
                (GetRank(c) == GetRank(hand[best]) && suitCount[GetSuit(c)] < suitCount[GetSuit(hand[best])]))
                best = slot;
        }
        if (best >= 0)
            return hand[best];
        Assert("false", kSource, __LINE__);
    }
    // Partner still needs tricks and may hold spades, so a suit partner is out of gives a chance
    // to trump.
    if (partnerTricks < partnerBid && !IsVoid(partner, SPADES))
        for (int slot = top; slot >= 0; --slot) {
            const int s = GetSuit(hand[slot]);
            if (s != SPADES && (IsVoid(partner, s) || AreOthersOutOfSuit(s)))
                return hand[slot];
        }
    // All three others have reached their bids, so a card is led that a higher one can still beat,
    // provided at least one opponent may hold the suit.
    if (skill >= 2 && partnerTricks >= partnerBid && leftTricks >= leftBid && rightTricks >= rightBid)
        for (int slot = 0; slot <= top; ++slot) {
            const CardCode c = hand[slot];
            const int r = GetRank(c), s = GetSuit(c);
            bool higherOut = false;
            for (int above = r + 1; above <= ACEHIGH && !higherOut; ++above)
                higherOut = IsUnplayed(MakeCard(above, s));
            if (higherOut && (!IsVoid(leftOpponent, s) || !IsVoid(rightOpponent, s)))
                return c;
        }
    if (skill >= 2) {
        const int suit = ShortestSideSuit();
        for (int slot = 0; suit != 0 && slot <= top; ++slot)
            if (GetSuit(hand[slot]) == suit && IsUnplanned(slot))
                return hand[slot];
    }
    for (int slot = 0; slot <= top; ++slot)
        if (IsUnplanned(slot) && GetSuit(hand[slot]) != SPADES)
            return hand[slot];
    return hand[0];
}

// ---------------------------------------------------------------------------------------------
// Following suit

CardCode SpadesAI::ChooseFollow(int mode)
{
    const int led = ledSuit;
    int start = FindCard(0, led);
    int end = start;
    while (end + 1 < SPADES_HAND_SIZE && hand[end + 1] != EMPTY_CARD && GetSuit(hand[end + 1]) == led)
        ++end;
    if (start < 0) {
        Assert("start >= 0", kSource, __LINE__);
        return EMPTY_CARD;
    }
    if (!(end < SPADES_HAND_SIZE && hand[end] != EMPTY_CARD))
        Assert("end < SPADES_HAND_SIZE && spadesState->GetPlayerCard(me, end) != EMPTY_CARD", kSource, __LINE__);
    const CardCode low = hand[start], high = hand[end];

    // Leaving an opponent's nil with the trick comes before everything else here, even the mode.
    // Scanning from the top gets rid of the highest card that still does it.
    for (int slot = end; slot >= start; --slot)
        if (SetsOpponentNil(hand[slot]))
            return hand[slot];
    bool rescue = false;
    if (PartnerNeedsRescue()) {
        mode = MODE_TAKE;
        rescue = true;
    }
    if (mode == MODE_TAKE) {
        if (rescue || !SomeoneTrumps(led, true)) {
            if (GetCardStanding(high) == 1 || BeatsTable(high, led))
                return high;
        }
        for (int slot = start; slot <= end; ++slot)
            if (IsUnplanned(slot))
                return hand[slot];
        return low;
    }
    if (!SomeoneTrumps(led, false)) {
        int under = -1;
        // Finds a card that loses. Against a ten, holding 4, 8 and king, the 8 is played; with
        // yieldToPartner set, the first match is kept and the 4 goes instead.
        for (int slot = start; slot <= end; ++slot)
            if (!BeatsTable(hand[slot], led) && (under < 0 || !yieldToPartner))
                under = slot;
        if (under >= 0)
            return hand[under];
        // Every card of the suit beats the table here. When the left opponent led, this seat plays
        // last and wins whichever card it chooses.
        const bool playLast = leader == leftOpponent;
        return playLast && yieldToPartner ? high : low;
    }
    // A spade has been played on a side suit, so no card of the led suit can win. The high one can
    // be shed at no risk.
    return yieldToPartner ? low : high;
}

// ---------------------------------------------------------------------------------------------
// Void in the suit led

CardCode SpadesAI::ChooseDiscardOrTrump(int mode, int sure)
{
    const SpadesState& s = *spadesState;
    const int led = ledSuit;
    const int top = TopSlot();
    const int allBids = myBid + partnerBid + leftBid + rightBid;
    const int ourNeed = myBid + partnerBid - (myTricks + sure + partnerTricks);

    // The rescue test below runs second, so saving partner's nil overrides this switch to
    // avoiding.
    for (int slot = 0; slot <= top; ++slot)
        if (SetsOpponentNil(hand[slot])) {
            mode = MODE_AVOID;
            break;
        }
    if (PartnerNeedsRescue())
        mode = MODE_TAKE;

    CardCode highCard = EMPTY_CARD, highUnder = EMPTY_CARD, lowSpade = EMPTY_CARD, highSpade = EMPTY_CARD;
    for (int slot = 0; slot <= top; ++slot) {
        const CardCode c = hand[slot];
        if (highCard == EMPTY_CARD || GetRank(c) > GetRank(highCard))
            highCard = c;
        if (!BeatsTable(c, led) && (highUnder == EMPTY_CARD || GetRank(c) > GetRank(highUnder)))
            highUnder = c;
        if (GetSuit(c) == SPADES) {
            // Spades lie in rising order, so the first one met is the lowest and the last one met
            // is the highest.
            if (lowSpade == EMPTY_CARD)
                lowSpade = c;
            highSpade = c;
        }
    }

    if (mode == MODE_TAKE) {
        if (skill >= 2 && lowSpade != EMPTY_CARD && partnerPlay == EMPTY_CARD && partnerBid == 0 &&
            partnerTricks == 0) {
            // A partner who is out of the led suit may have to trump as well, so the highest spade
            // gives the best cover. Otherwise the lowest is tried.
            const CardCode c = IsVoid(partner, led) ? highSpade : lowSpade;
            if (IsLegal(c))
                return c;
        }
        const int spadesLeft = 13 - s.CountCardsPlayed(SPADES);
        // With no more than half of the spades left, the cheapest winning one is used. After 5
        // have been played 8 remain, so 4 in hand plays low and 5 plays high.
        if (suitCount[SPADES] <= spadesLeft / 2) {
            for (int slot = 0; slot <= top; ++slot)
                if (GetSuit(hand[slot]) == SPADES && BeatsTable(hand[slot], led))
                    return hand[slot];
        } else {
            for (int slot = top; slot >= 0; --slot)
                if (GetSuit(hand[slot]) == SPADES && BeatsTable(hand[slot], led))
                    return hand[slot];
        }
        // No spade in hand can win at this point. If the bid is nearly covered, a free losing
        // spade is dropped before it can take an unwanted trick.
        if (ourNeed < 1 || (allBids < 10 && s.GetTrickNumber() < 10 && ourNeed < 3))
            for (int slot = top; slot >= 0; --slot)
                if (GetSuit(hand[slot]) == SPADES && IsUnplanned(slot) && !BeatsTable(hand[slot], led))
                    return hand[slot];
        const int suit = ShortestSideSuit();
        for (int slot = top; suit != 0 && slot >= 0; --slot)
            if (GetSuit(hand[slot]) == suit && IsUnplanned(slot))
                return hand[slot];
        int lowest = -1;
        for (int slot = 0; slot <= top; ++slot)
            if (IsUnplanned(slot) && (lowest < 0 || GetRank(hand[slot]) < GetRank(hand[lowest])))
                lowest = slot;
        return hand[lowest < 0 ? 0 : lowest];
    }

    if (yieldToPartner) {
        int lowest = -1;
        for (int slot = 0; slot <= top; ++slot)
            if (IsUnplanned(slot) && !BeatsTable(hand[slot], led) &&
                (lowest < 0 || GetRank(hand[slot]) < GetRank(hand[lowest])))
                lowest = slot;
        if (lowest >= 0)
            return hand[lowest];
    }
    // When ducking, the most dangerous losers go first: high spades already beaten on the table,
    // then cards planned as winners, then any other beaten spade, then the highest loser.
    for (int slot = top; slot >= 0; --slot)
        if (GetSuit(hand[slot]) == SPADES && GetRank(hand[slot]) >= TEN && !BeatsTable(hand[slot], led))
            return hand[slot];
    for (int slot = top; slot >= 0; --slot)
        if (cardPlan[slot] == 1 && !BeatsTable(hand[slot], led))
            return hand[slot];
    for (int slot = top; slot >= 0; --slot)
        if (GetSuit(hand[slot]) == SPADES && !BeatsTable(hand[slot], led))
            return hand[slot];
    if (highUnder != EMPTY_CARD)
        return highUnder;
    // No card loses, so the trick is won anyway and the highest spade is spent on it.
    if (highSpade != EMPTY_CARD)
        return highSpade;
    if (highCard == EMPTY_CARD)
        Assert("highCard != EMPTY_CARD", kSource, __LINE__);
    return highCard;
}
