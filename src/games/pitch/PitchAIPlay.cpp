/*
 * Chooses a computer seat's card for a turn of Pitch and holds the routines for following a trick.
 * ChooseCard sets up seat and skill, PickCard returns a forced card or passes the turn to a lead
 * or follow routine, and the result is checked for legality. A follower that cannot win discards;
 * otherwise trump is weighed first, and FollowWithTrump may hand over to FollowWithoutTrump. The
 * routines read m_seat and m_trump, so Setup has to run first. Some helpers draw random numbers at
 * low skill, so asking twice can give two answers.
 */
#include "games/pitch/PitchAI.h"

#include "base/RandomNumbers.h"
#include "base/Assert.h"
#include "games/pitch/PitchState.h"

namespace {

constexpr const char* SOURCE = "card\\pitchai";

int Rank(CardCode card) { return GetRank(card); }

} // namespace

bool PitchAI::IsLegal(CardCode card) const { return pitchState->IsLegalPlay(m_seat, card, nullptr); }

// An empty hand counts as all trump, since both counts are 0.
bool PitchAI::IsAllTrump() const { return CountInSuit(m_trump) == HandCount(); }

int PitchAI::CountTakenOfTrump(std::initializer_list<int> ranks) const
{
    int count = 0;
    for (int rank : ranks)
        if (pitchState->IsCardTaken(MakeCard(rank, m_trump)))
            ++count;
    return count;
}

// The order of ranks sets the preference: jack to ace yields the cheapest winner, ace to jack the
// strongest. EMPTY_CARD means that no listed card is both held and winning.
CardCode PitchAI::FirstHeldWinner(std::initializer_list<int> ranks, int suit) const
{
    for (int rank : ranks) {
        CardCode card = MakeCard(rank, suit);
        if (Holds(rank, suit) && Wins(card))
            return card;
    }
    return EMPTY_CARD;
}

CardCode PitchAI::ChooseCard(int seat, int skill)
{
    Setup(seat, skill);
    CardCode card = PickCard();
    // An illegal pick is reported and replaced by the first legal card, so the fallback gives up
    // only when nothing in hand is legal.
    if (IsLegal(card))
        return card;
    Assert("IsLegalPlay(seat, card)", SOURCE, __LINE__);
    for (int i = 0; i < PITCH_HAND_SIZE && Hand()[i] != EMPTY_CARD; ++i)
        if (IsLegal(Hand()[i]))
            return Hand()[i];
    Assert("legal card in hand", SOURCE, __LINE__);
    return EMPTY_CARD;
}

CardCode PitchAI::PickCard()
{
    CardCode only = EMPTY_CARD;
    int legal = 0;
    for (int i = 0; i < PITCH_HAND_SIZE && Hand()[i] != EMPTY_CARD; ++i)
        if (IsLegal(Hand()[i])) {
            ++legal;
            only = Hand()[i];
        }
    // A forced card skips the heuristics and their random draws.
    if (legal == 1)
        return only;

    CardCode card;
    if (m_seat != pitchState->GetLeader())
        card = FollowCard();
    else if (m_seat == pitchState->GetBidWinner())
        card = LeadAsBidder();
    else
        card = LeadAsDefender();
    if (card == EMPTY_CARD)
        Assert("card != EMPTY_CARD", SOURCE, __LINE__);
    return card;
}

// Counts from the leader, who is 1, to the last player, who is 4. A seat two places after the
// leader gets 3.
int PitchAI::GetTrickPosition() const
{
    int seat = pitchState->GetLeader();
    for (int place = 1; place <= PITCH_NUM_PLAYERS; ++place) {
        if (seat == m_seat)
            return place;
        seat = PitchState::GetNextSeat(seat);
    }
    return -1;
}

// Finds the seat that would hold the trick if m_seat added this card to the table as it stands.
// Seats still to play are not foreseen.
int PitchAI::GetWinnerIfPlayed(CardCode card) const
{
    int leader = pitchState->GetLeader();
    int led = pitchState->GetLedSuit();
    int winner = leader;
    // The leader's card is the first one to beat, so the trick must already have been led.
    CardCode best = pitchState->GetTableCard(leader);
    int seat = leader;
    for (int i = 1; i < PITCH_NUM_PLAYERS; ++i) {
        seat = PitchState::GetNextSeat(seat);
        CardCode c = pitchState->GetTableCard(seat);
        if (c != EMPTY_CARD && IsHigherCardInTrick(c, best, led, m_trump)) {
            winner = seat;
            best = c;
        }
    }
    return IsHigherCardInTrick(card, best, led, m_trump) ? m_seat : winner;
}

// Adds up the game points on the table and overrates them by chance: 2 more half of the time at
// skill 1, 1 more one time in four at skill 2. Each call draws anew, so at skill 1 a table worth 4
// can read 4 and then 6 within one decision.
int PitchAI::GetTableGameValue()
{
    int value = 0;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat)
        value += PitchState::GetCardGamePoints(pitchState->GetTableCard(seat));
    if (IsSkill1()) {
        int chance = RandomBelow(2);
        if (chance == 0)
            value += 2;
    } else if (IsSkill2()) {
        int chance = RandomBelow(4);
        if (chance == 0)
            value += 1;
    }
    return value;
}

int PitchAI::GetSuitGameValue(int seat, int suit) const
{
    int value = 0;
    const CardCode* hand = pitchState->GetHand(seat);
    for (int i = 0; i < PITCH_HAND_SIZE && hand[i] != EMPTY_CARD; ++i)
        if (GetSuit(hand[i]) == suit)
            value += PitchState::GetCardGamePoints(hand[i]);
    return value;
}

CardCode PitchAI::ChooseRandomLegalCard() const
{
    CardCode copy[PITCH_HAND_SIZE];
    for (int i = 0; i < PITCH_HAND_SIZE; ++i)
        copy[i] = Hand()[i];
    // Only the copy loses its illegal cards. The draw below needs the rest packed at the front.
    for (int i = PITCH_HAND_SIZE - 1; i >= 0; --i)
        if (copy[i] != EMPTY_CARD && !IsLegal(copy[i]))
            RemoveCardFromArray(copy, PITCH_HAND_SIZE, copy[i]);
    int left = CountCardsInSuit(copy, PITCH_HAND_SIZE, NOSUIT);
    if (left == 0)
        return EMPTY_CARD;
    return copy[RandomBelow(left)];
}

// Gives up a card while trying to keep the ten, the jack and a possible lowest trump. The random
// draw comes first, so at skills 1 and 2 a second call need not repeat the first.
CardCode PitchAI::ChooseDiscard()
{
    if (DrawsRandomCard(2, 10))
        return ChooseRandomLegalCard();
    const int T = m_trump;
    const int t = CountInSuit(T);
    CardCode lo = GetLowestCard(m_seat, T);
    CardCode lo2 = GetSecondLowestCard(m_seat, T);
    CardCode lo3 = GetThirdLowestCard(m_seat, T);

    if (IsAllTrump()) {
        if (t == 1)
            return lo;
        if (IsLowerCardOut(lo))
            return lo;
        // No lower trump is out, so the lowest is kept if the next one is cheap: 4, 8 gives up the
        // 8.
        if (Rank(lo2) < TEN)
            return lo2;
        if (Rank(lo) > 5)
            return lo;
        if (t == 2)
            return lo2;
        // Three or more trumps remain, the lowest 5 or less and the others ten or higher. Queen,
        // king and ace go before the ten, and the jack goes last: 3, 10, K gives up the king.
        for (int rank : {QUEEN, KING, ACEHIGH, TEN, JACK})
            if (Holds(rank, T))
                return MakeCard(rank, T);
        return EMPTY_CARD;
    }

    const int L = pitchState->GetLedSuit();
    if (CountInSuit(L) == 0)
        return DiscardWhenVoid();

    if (L == T) {
        // The first three tests spare the jack and the ten: 10, Q gives the queen and 10, J, K the
        // king, but 10, J alone gives the ten.
        if (Rank(lo) == JACK)
            return lo2;
        if (Rank(lo) == TEN && Rank(lo2) > JACK)
            return lo2;
        if (Rank(lo) == TEN && Rank(lo2) == JACK)
            return t == 2 ? lo : lo3;
        if (!IsLowerCardOut(lo)) {
            if (Rank(lo2) < TEN)
                return lo2;
            // The second lowest is a ten or higher here, so the lowest goes after all, unless
            // skill 1 throws its highest trump instead.
            if (IsSkill1()) {
                int flip = RandomBelow(2);
                if (flip == 0)
                    return GetHighestCard(m_seat, T);
            }
            return lo;
        }
        return lo;
    }

    CardCode low = GetLowestCard(m_seat, L);
    if (CountInSuit(L) < 2)
        return low;
    // A ten is swapped for the next card up: 10, K gives the king.
    return Rank(low) == TEN ? GetSecondLowestCard(m_seat, L) : low;
}

// Discards from the side suits when the led suit is missing. ChooseDiscard has already dealt with
// an all-trump hand, so there is a side card to find.
CardCode PitchAI::DiscardWhenVoid()
{
    const int T = m_trump;
    // Indexed by suit number. The searches below use 0 for no suit yet, so CLUBS must be above 0
    // and SPADES below 5.
    int count[5] = {};
    int value[5] = {};
    int z = 0;
    int m = 0;
    for (int s = CLUBS; s <= SPADES; ++s) {
        count[s] = CountInSuit(s);
        value[s] = s == T ? 21 : GetSuitGameValue(m_seat, s);
        if (s == T)
            continue;
        // z counts the side suits held without game points, m those with two cards or more.
        if (count[s] > 0 && value[s] == 0)
            ++z;
        if (count[s] >= 2)
            ++m;
    }
    // Repeated ties favour later suits: of three equal ones the last wins half of the time and the
    // others a quarter each.
    auto flip = [] {
        int coin = RandomBelow(2);
        return coin == 0;
    };

    // Suits without game points go first. The lowest card decides, then the shorter suit, then the
    // coin: a lone 4 goes before the 4 of 4, 7.
    if (z > 0) {
        int bestSuit = 0;
        for (int s = CLUBS; s <= SPADES; ++s) {
            if (s == T || count[s] == 0 || value[s] != 0)
                continue;
            int rank = Rank(GetLowestCard(m_seat, s));
            if (bestSuit == 0) {
                bestSuit = s;
                continue;
            }
            int bestRank = Rank(GetLowestCard(m_seat, bestSuit));
            if (rank < bestRank)
                bestSuit = s;
            else if (rank == bestRank && count[s] < count[bestSuit])
                bestSuit = s;
            else if (rank == bestRank && count[s] == count[bestSuit] && flip())
                bestSuit = s;
        }
        return GetLowestCard(m_seat, bestSuit);
    }

    // The lowest card of the suit of smallest value among the suits that pass the test.
    auto cheapestSuit = [&](auto accept) {
        int bestSuit = 0;
        for (int s = CLUBS; s <= SPADES; ++s) {
            if (s == T || !accept(s))
                continue;
            if (bestSuit == 0 || value[s] < value[bestSuit])
                bestSuit = s;
            else if (value[s] == value[bestSuit] && flip())
                bestSuit = s;
        }
        return GetLowestCard(m_seat, bestSuit);
    };

    // Each side suit held is now a single card with game points, so the cheapest one goes.
    if (m == 0)
        return cheapestSuit([&](int s) { return count[s] > 0; });

    // The lowest card of such a suit is a nine or less, so its higher cards stay in hand.
    CardCode card = cheapestSuit([&](int s) { return count[s] >= 2 && CountInRange(s, TWO, NINE) > 0; });
    if (card != EMPTY_CARD)
        return card;

    // The first pass spares suits that hold their ten, the second accepts them. From clubs J, K
    // and hearts 10, Q the club jack goes.
    for (bool withoutTen : {true, false}) {
        // A lower rank replaces the pick, so the cheapest card from jack to ace remains at the
        // end.
        for (int rank = ACEHIGH; rank >= JACK; --rank)
            for (int s = CLUBS; s <= SPADES; ++s) {
                if (s == T || !Holds(rank, s) || (withoutTen && Holds(TEN, s)))
                    continue;
                if (card == EMPTY_CARD || rank < Rank(card))
                    card = MakeCard(rank, s);
                else if (rank == Rank(card) && flip())
                    card = MakeCard(rank, s);
            }
        if (card != EMPTY_CARD)
            return card;
    }
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (s == T || !Holds(TEN, s))
            continue;
        if (card == EMPTY_CARD || flip())
            card = MakeCard(TEN, s);
    }
    if (card == EMPTY_CARD)
        Assert("discard != EMPTY_CARD", SOURCE, __LINE__);
    return card;
}

CardCode PitchAI::FollowCard()
{
    // An empty place on the table marks a seat still to play. This counts those that cannot
    // overtrump, while allVoid also includes seats that have played.
    int toComeVoid = 0;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat)
        if (seat != m_seat && pitchState->GetTableCard(seat) == EMPTY_CARD && IsVoidInTrump(seat))
            ++toComeVoid;
    int allVoid = 0;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat)
        if (seat != m_seat && IsVoidInTrump(seat))
            ++allVoid;

    bool canWin = false;
    for (int i = 0; i < PITCH_HAND_SIZE && Hand()[i] != EMPTY_CARD; ++i)
        if (Wins(Hand()[i]))
            canWin = true;
    // Both routines below rely on some card in hand being able to win.
    if (!canWin)
        return ChooseDiscard();

    if (CountInSuit(m_trump) >= 1) {
        bool toStep3 = false;
        // When toStep3 comes back true, the returned EMPTY_CARD is ignored.
        CardCode card = FollowWithTrump(toComeVoid, allVoid, &toStep3);
        if (!toStep3)
            return card;
    }
    return FollowWithoutTrump();
}

// Runs down a ladder of cases where the first match returns, so their order matters. *toStep3 is
// only ever set to true here, and the caller must clear it beforehand.
CardCode PitchAI::FollowWithTrump(int toComeVoid, int allVoid, bool* toStep3)
{
    const int T = m_trump;
    const int L = pitchState->GetLedSuit();
    const int pos = GetTrickPosition();
    const int n = HandCount();
    const int t = CountInSuit(T);
    const int ledT = pitchState->GetTricksLedInSuit(T);
    const CardCode high = GetHighestCard(m_seat, T);
    const CardCode lo = GetLowestCard(m_seat, T);
    const CardCode lo2 = GetSecondLowestCard(m_seat, T);
    const CardCode lo3 = GetThirdLowestCard(m_seat, T);
    // True in last place, when all seats to come are void in trump, or when one other seat is left
    // and trump has been led twice. In second place with one void seat to come, 4 - 2 - 1 = 1, so
    // the two leads are needed.
    const bool nobodyAfter = pos == 4 || 4 - pos == toComeVoid || (4 - pos - toComeVoid == 1 && ledT >= 2);

    // A low trump on the table that may be the lowest in play is captured with the highest trump.
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat) {
        CardCode c = pitchState->GetTableCard(seat);
        if (c == EMPTY_CARD || GetSuit(c) != T)
            continue;
        bool lowerOut = IsLowerCardOut(c);
        int r = Rank(c);
        // The rank limit loosens as play goes on: 2 to 4 at any time, 5 with three cards or fewer,
        // up to 7 after three trump leads.
        if (!lowerOut && r < Rank(lo) && (r < 5 || (r == 5 && n < 4) || (r < 8 && ledT >= 3)) && Wins(high))
            return high;
    }

    // FollowCard has found a winning card, and with a trump on the table only a higher trump can
    // win, so the highest one does.
    if (pitchState->IsCardOnTable(MakeCard(JACK, T)) || pitchState->IsCardOnTable(MakeCard(TEN, T)))
        return high;

    if (Wins(lo)) {
        bool lowerOut = IsLowerCardOut(lo);
        if (!lowerOut && Rank(lo) < 8 && toComeVoid < 3 && nobodyAfter)
            return lo;
    }

    for (int rank : {JACK, TEN}) {
        CardCode card = MakeCard(rank, T);
        if (!Holds(rank, T) || !Wins(card) || toComeVoid >= 3)
            continue;
        // With both in hand the ten is risked instead of the jack. It wins wherever the jack does,
        // as no trump ranks between them.
        CardCode choice = Holds(TEN, T) && Holds(JACK, T) ? MakeCard(TEN, T) : card;
        // Nobody can beat the card in last place, so a winning jack is played even with the ten
        // beside it.
        if (pos == 4 && allVoid < 3)
            return card;
        if (allVoid < 3 && nobodyAfter && pos < 4)
            return choice;
        int tv = GetTableGameValue();
        // Otherwise the table has to be worth it: 4 points, or 3 with two cards left.
        if (tv >= 4)
            return choice;
        tv = GetTableGameValue();
        if (tv >= 3 && n <= 2)
            return choice;
    }

    if (L != T) {
        CardCode highLed = GetHighestCard(m_seat, L);
        // Takes the trick in last place without spending a trump.
        if (Wins(highLed) && pos == 4 && Rank(highLed) >= TEN)
            return highLed;
    }

    // A trump is worth spending for 6 points anywhere, 5 in last place, or 4 with one side card at
    // most. Each test reads the table again, so at low skill a later reading can differ from the
    // first.
    int tv = GetTableGameValue();
    bool trumpIn = tv >= 6;
    if (!trumpIn) {
        tv = GetTableGameValue();
        trumpIn = tv >= 5 && pos == 4;
    }
    if (!trumpIn) {
        tv = GetTableGameValue();
        trumpIn = tv >= 4 && n - t <= 1;
    }
    if (trumpIn) {
        if (t == 1)
            return high;
        if (pos < 4) {
            bool lowerOut = IsLowerCardOut(lo);
            if (!lowerOut && Wins(lo) && (4 - pos == toComeVoid || (4 - pos - toComeVoid == 1 && ledT >= 2)))
                return lo;
            // The lowest trump was held back above because someone may still beat it, a lower one
            // is out or it does not win. The next two are tried before the highest.
            for (CardCode c : {lo2, lo3})
                if (Wins(c))
                    return c;
            return high;
        }
        // Nobody plays after this seat, so the cheapest winning trump is enough.
        for (CardCode c : {lo, lo2, lo3})
            if (Wins(c))
                return c;
        return high;
    }

    if (L != T && !IsAllTrump()) {
        // Prices the alternative to trumping; FollowWithoutTrump may choose its discard afresh. A
        // jack or queen counts as cheap unless two cards are left, but a ten, king or ace does
        // not.
        CardCode d = ChooseDiscard();
        bool cheap = GetSuit(d) != T && Rank(d) != TEN && Rank(d) < KING && (Rank(d) < TEN || n != 2);
        if (IsSkill1() || cheap) {
            *toStep3 = true;
            return EMPTY_CARD;
        }
        if (t == 1 && Wins(lo))
            return lo;
        if (t < 2) {
            *toStep3 = true;
            return EMPTY_CARD;
        }
        if (Rank(lo) == JACK)
            return lo2;
        if (Rank(lo) == TEN && Rank(lo2) == JACK)
            return t != 2 ? lo3 : lo;
        if (n == 2)
            return high;
        if (IsLowerCardOut(lo))
            return lo;
        if (Rank(lo2) < TEN)
            return lo2;
        if (Rank(lo) > 3)
            return high;
        if (t == 2)
            return high;
        // With no lower trump out, 3, 10, K plays the king to spare the ten, while 3, Q, A gets by
        // with the queen.
        if (Rank(lo2) == TEN || Rank(lo2) == JACK)
            return high;
        return lo2;
    }

    if (L != T) {
        // Every card is trump.
        if (pos < 4) {
            // With nothing but trump in hand, the choice follows the same chain as a lead.
            bool decided = false;
            CardCode card = TrumpStrengthChain(&decided);
            if (decided)
                return card;
            if (IsJackWorthLeading())
                return MakeCard(JACK, T);
            return Holds(TEN, T) ? MakeCard(TEN, T) : lo;
        }
        if (IsLowerCardOut(lo)) {
            if (Holds(JACK, T))
                return MakeCard(JACK, T);
            if (Holds(TEN, T))
                return MakeCard(TEN, T);
        }
        return lo;
    }

    // Trump was led.
    bool honour = Holds(QUEEN, T) || Holds(KING, T) || Holds(ACEHIGH, T);
    bool tenAndJackTaken = pitchState->IsCardTaken(MakeCard(TEN, T)) && pitchState->IsCardTaken(MakeCard(JACK, T));
    // While the ten or the jack of trump is not yet taken and others are still to play, the
    // strongest winning honour goes in, ace before king before queen.
    if (honour && !tenAndJackTaken && pos < 4) {
        CardCode card = FirstHeldWinner({ACEHIGH, KING, QUEEN}, T);
        if (card != EMPTY_CARD)
            return card;
    }
    if (Rank(lo) == JACK)
        return lo2;
    if (Rank(lo) == TEN && Rank(lo2) > JACK)
        return lo2;
    if (Rank(lo) == TEN && Rank(lo2) == JACK)
        return t != 2 ? lo3 : lo;
    if (IsLowerCardOut(lo))
        return lo;
    if (Rank(lo2) < TEN)
        return lo2;
    // Unlike the ladder for another led suit, which plays the highest trump here, this one gives
    // up the lowest: 5, 10, K plays the 5.
    if (Rank(lo) > 3)
        return lo;
    if (t == 2)
        return high;
    if (Rank(lo2) == TEN || Rank(lo2) == JACK)
        return high;
    return lo2;
}

CardCode PitchAI::FollowWithoutTrump()
{
    const int L = pitchState->GetLedSuit();
    const int pos = GetTrickPosition();
    const int n = HandCount();
    const int t = CountInSuit(m_trump);
    // This also catches a hand that is void in the led suit.
    if (CountInRange(L, TEN, ACEHIGH) == 0)
        return ChooseDiscard();

    const CardCode ten = MakeCard(TEN, L);
    const bool holdsTen = Holds(TEN, L);
    // At skill 1 this stays false, so the ten is treated as still out even after it has been
    // taken.
    const bool tenTaken = (IsSkill2() || IsSkill3()) && pitchState->IsCardTaken(ten);
    if (holdsTen && Wins(ten) && pos == 4)
        return ten;

    // The discard is worked out only when no winner was found.
    auto orDiscard = [&](CardCode card) { return card != EMPTY_CARD ? card : ChooseDiscard(); };
    // Another seat may have the ten. Second place plays its strongest winner at once; third place
    // wants more than 1 point on the table and, with trump in hand, settles for the cheapest
    // winner.
    if (pos < 4 && !holdsTen && !tenTaken) {
        if (pos == 2)
            return orDiscard(FirstHeldWinner({ACEHIGH, KING, QUEEN, JACK}, L));
        int tv = GetTableGameValue();
        if (tv > 1)
            return orDiscard(t > 0 ? FirstHeldWinner({JACK, QUEEN, KING, ACEHIGH}, L)
                                   : FirstHeldWinner({ACEHIGH, KING, QUEEN, JACK}, L));
        return ChooseDiscard();
    }
    if (pos < 4) {
        int tv = GetTableGameValue();
        // The ten is held or known to be taken. A trick worth 1 or less is let go if a nine or
        // lower can be thrown on it.
        if (tv <= 1) {
            CardCode d = ChooseDiscard();
            if (Rank(d) <= NINE)
                return d;
        }
        // With two seats to come and no trump to fall back on, the strongest winner goes;
        // otherwise the cheapest is enough.
        if (pos == 2 && t == 0)
            return orDiscard(FirstHeldWinner({ACEHIGH, KING, QUEEN, JACK}, L));
        return orDiscard(FirstHeldWinner({JACK, QUEEN, KING, ACEHIGH}, L));
    }
    int tv = GetTableGameValue();
    // In last place a poor trick is passed up only with three cards or more in hand and a discard
    // of nine or less.
    if (tv < 2 && n >= 3) {
        CardCode d = ChooseDiscard();
        if (Rank(d) <= NINE)
            return d;
    }
    return orDiscard(FirstHeldWinner({JACK, QUEEN, KING, ACEHIGH}, L));
}
