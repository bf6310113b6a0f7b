// The computer player's view of the table: the situation record, the noise of the weaker levels,
// what is held, which cards are live, who is judged void, and the picking of a card by mode.
#include "games/tarot/TarotAI.h"

#include "games/tarot/TarotState.h"
#include "base/Assert.h"
#include "base/RandomNumbers.h"
#include "card/TableContext.h"

#include <algorithm>

namespace {

constexpr const char* kSource = "card\\tarotai";

const TarotRecord& Rec() { return tarotState->GetRecord(); }
// The Excuse has a suit of its own, so it does not count as a trump here or in any count by suit.
bool IsTrump(CardCode card) { return GetSuit(card) == TAROT_TRUMPS; }
// The top rank of a suit (the Excuse is the one card of its suit).
int TopRank(int suit) { return suit == TAROT_TRUMPS ? 21 : suit == EXCUSE ? 1 : TAROT_KING; }

// The suit a trick was led with: an Excuse lead counts the second card's suit (0 before it).
int LedSuitOf(int leader, const u16* cards)
{
    // Suit 0 means no suit yet: there is no leader, or the leader has not put a card down.
    if (leader < 0 || cards[leader] == EMPTY_CARD)
        return 0;
    if (cards[leader] != TAROT_EXCUSE_CARD)
        return GetSuit(cards[leader]);
    // After an Excuse lead the next seat sets the suit: the Excuse followed by a heart counts as a
    // heart lead.
    const CardCode second = cards[TarotState::GetNextSeat(leader)];
    return second == EMPTY_CARD ? 0 : GetSuit(second);
}

} // namespace

// Levels other than 1 and 2 get false without a random draw. A caller passing 2 and 4 gets true
// one time in two at level 1 and one time in four at level 2.
bool TarotAI::ChanceAtLevel(int level1, int level2)
{
    if (level == 1)
        return RandomBelow(level1) == 0;
    if (level == 2)
        return RandomBelow(level2) == 0;
    return false;
}

// Level 1 shifts half of its counts by -2 to 2, level 2 a quarter of them by -1 to 1. Each call
// draws afresh, so asking twice for the same count can give two answers; keep the result in a
// local where two tests must agree.
int TarotAI::Blurred(int value)
{
    if (level == 1) {
        if (RandomBelow(2) == 0)
            value += RandomBelow(5) - 2;
    } else if (level == 2) {
        if (RandomBelow(4) == 0)
            value += RandomBelow(3) - 1;
    }
    // A count cannot drop below zero: 1 shifted by -2 gives 0.
    return std::max(value, 0);
}

// The result has three values: 0 or 1 is a coin toss that replaces the judgement, -1 means judge
// properly. Compare with -1 before using it as a truth value, since -1 converts to true. Level 1
// tosses on every call.
int TarotAI::Guessed()
{
    if (level == 1)
        return RandomBelow(2) != 0;
    if (level == 2 && RandomBelow(4) == 0)
        return RandomBelow(2) != 0;
    return -1;
}

// Fills the members that the other methods read, so it must run before them for each decision. The
// order inside matters too: seat and hand come before any count, level before any blurred count,
// and voidCount before the live-card count at the end.
void TarotAI::Analyse(int who, int skill)
{
    const TarotState& s = *tarotState;
    const TarotRecord& r = Rec();
    seat = who;
    team = s.GetTeam(seat);
    // Both partners stay equal to seat for the taker and while there is no taker. A defender gets
    // the two other defenders in playing order.
    partner1 = partner2 = seat;
    if (r.taker != -1 && r.taker != seat) {
        int found = 0;
        for (int p = TarotState::GetNextSeat(seat); p != seat; p = TarotState::GetNextSeat(p))
            if (p != r.taker)
                (found++ == 0 ? partner1 : partner2) = p;
    }
    hand = r.players[seat].hand;
    // The hand as it was after the deal is put together again from the seat's cards in finished
    // tricks plus what it still holds. Rules about the original length of a suit read this array,
    // not hand.
    std::fill(std::begin(cardsSinceDeal), std::end(cardsSinceDeal), EMPTY_CARD);
    int n = 0;
    for (int t = 1; t < r.trickNumber && t <= TAROT_NUM_TRICKS; ++t)
        if (r.tricks[t - 1].leader != -1 && r.tricks[t - 1].cards[seat] != EMPTY_CARD && n < TAROT_MAX_HAND)
            cardsSinceDeal[n++] = r.tricks[t - 1].cards[seat];
    for (int i = 0; i < TAROT_MAX_HAND && n < TAROT_MAX_HAND; ++i)
        if (hand[i] != EMPTY_CARD)
            cardsSinceDeal[n++] = hand[i];
    level = skill;
    // A computer player sharing a team with a human plays at level 3, where Blurred, Guessed and
    // ChanceAtLevel add no noise.
    if (r.taker != -1 && s.IsTeamHuman(team))
        level = 3;
    oudlers = 0;
    for (CardCode c : {TAROT_PETIT, TAROT_21, TAROT_EXCUSE_CARD})
        oudlers += HoldsCard(c);
    leader = r.leader;
    u16 current[TAROT_NUM_PLAYERS];
    for (int p = 0; p < TAROT_NUM_PLAYERS; ++p)
        current[p] = r.players[p].cardPlayed;
    // Stays 0 when this seat leads. ledSuitTimes counts finished tricks, so it is 0 the first time
    // a suit is led.
    ledSuit = leader == seat ? 0 : LedSuitOf(leader, current);
    ledSuitTimes = ledSuit == 0 ? 0 : TimesLed(ledSuit);
    taker = r.taker;
    takerCard = taker == -1 ? EMPTY_CARD : r.players[taker].cardPlayed;
    trumps = CountHeld(TAROT_TRUMPS);
    trumpsSinceDeal = CountInCards(cardsSinceDeal, TAROT_TRUMPS, 1, 21);
    petitInTrick = std::find(std::begin(current), std::end(current), TAROT_PETIT) != std::end(current);
    // Built suit by suit: the live-card test of a later seat sees the count so far.
    std::fill(std::begin(voidCount), std::end(voidCount), 0);
    std::fill(std::begin(suitCount), std::end(suitCount), 0);
    // A count can reach 3 only after the last of the other seats is judged, so the cut-off in
    // IsLiveCard does not act on a suit while that suit is being counted.
    for (int suit = CLUBS; suit <= EXCUSE; ++suit)
        for (int p = 0; p < TAROT_NUM_PLAYERS; ++p)
            if (p != seat && IsVoidEstimate(p, suit))
                ++voidCount[suit];
    for (int suit = CLUBS; suit <= EXCUSE; ++suit)
        suitCount[suit] = CountHeld(suit);
    // The live count is blurred and the held count is not, so at levels 1 and 2 this can be off by
    // the noise. With voidCount at 3 just the held trumps are live, and without noise the result
    // is 0.
    trumpsOutside = CountLiveCards(TAROT_TRUMPS) - suitCount[TAROT_TRUMPS];
}

bool TarotAI::HoldsCard(CardCode card) const
{
    // Every slot is scanned because played cards leave gaps. The test for EMPTY_CARD keeps such a
    // gap from matching a request for no card.
    for (int i = 0; i < TAROT_MAX_HAND; ++i)
        if (hand[i] == card && card != EMPTY_CARD)
            return true;
    return false;
}

// Suit 0 counts all suits, and both rank limits are inclusive. The array must have TAROT_MAX_HAND
// slots; empty ones are skipped.
int TarotAI::CountInCards(const CardCode* cards, int suit, int low, int high) const
{
    int n = 0;
    for (int i = 0; i < TAROT_MAX_HAND; ++i)
        n += cards[i] != EMPTY_CARD && (suit == 0 || GetSuit(cards[i]) == suit) && GetRank(cards[i]) >= low &&
             GetRank(cards[i]) <= high;
    return n;
}

int TarotAI::CountTrumpsHeld(int low, int high) const { return CountInCards(hand, TAROT_TRUMPS, low, high); }

int TarotAI::CountHeld(int suit) const { return CountInCards(hand, suit, 1, 21); }

// n counts from 1 and drops just on held cards, because the && stops first otherwise. Holding
// king, jack and 4, n = 2 gives the jack. Too large an n gives EMPTY_CARD.
CardCode TarotAI::NthHighestHeld(int n, int suit) const
{
    for (int rank = TopRank(suit); rank >= 1; --rank)
        if (Holds(rank, suit) && --n == 0)
            return MakeCard(rank, suit);
    return EMPTY_CARD;
}

// The Petit counts as the lowest trump here; LowestHeld is the variant that spares it.
CardCode TarotAI::NthLowestHeld(int n, int suit) const
{
    for (int rank = 1; rank <= TopRank(suit); ++rank)
        if (Holds(rank, suit) && --n == 0)
            return MakeCard(rank, suit);
    return EMPTY_CARD;
}

// From trumps 1, 5 and 9 this gives the 5, so the Petit is not thrown away as a small card. A lone
// Petit is still returned, and a void suit gives EMPTY_CARD.
CardCode TarotAI::LowestHeld(int suit) const
{
    const CardCode low = NthLowestHeld(1, suit);
    if (low == TAROT_PETIT && CountHeld(TAROT_TRUMPS) > 1)
        return NthLowestHeld(2, suit);
    return low;
}

bool TarotAI::IsOnlyTrumpsAndExcuse() const
{
    return CountHeld(TAROT_TRUMPS) + CountHeld(EXCUSE) == CountHeld(0);
}

// A card is live if this seat holds it or if, as far as this seat can tell, another hand may still
// hold it. The own hand is tested first, so a held card is live whatever the later tests say.
bool TarotAI::IsLiveCard(CardCode card) const
{
    const TarotState& s = *tarotState;
    const TarotRecord& r = Rec();
    if (HoldsCard(card))
        return true;
    const bool seenChien = r.taker != -1 && r.players[r.taker].bid < TAROT_GARDE_SANS &&
                           ContainsCard(r.chien, TAROT_CHIEN_SIZE, card);
    // The taker rules out every card of r.chien that is not in hand. A defender rules out just the
    // trumps there, so a plain card in it stays live for a defender.
    if (seenChien && r.taker == seat)
        return false;
    if (seenChien && IsTrump(card))
        return false;
    if (s.IsCardWon(card))
        return false;
    // Cards on the table are gone as well: once the king is led, the queen becomes the best live
    // card of its suit.
    for (const TarotPlayerRecord& p : r.players)
        if (p.cardPlayed == card)
            return false;
    // With all three other seats judged void, nobody is left to hold a card that this seat does
    // not.
    return voidCount[GetSuit(card)] != 3;
}

// Live cards are numbered from the top, 1 being the master. If the king is gone and queen, jack
// and 10 are live, n = 2 gives the jack. EMPTY_CARD means fewer than n are live. No noise is
// applied here, unlike in CountLiveCards.
CardCode TarotAI::NthLiveCard(int n, int suit) const
{
    if (n <= 0 || n > 21) {
        Assert("n > 0 && n <= TR_TWENTYONE", kSource, __LINE__);
        return EMPTY_CARD;
    }
    for (int rank = TopRank(suit); rank >= 1; --rank)
        if (IsLiveCard(MakeCard(rank, suit)) && --n == 0)
            return MakeCard(rank, suit);
    return EMPTY_CARD;
}

int TarotAI::CountLiveCards(int suit)
{
    int n = 0;
    for (int rank = TopRank(suit); rank >= 1; --rank)
        n += IsLiveCard(MakeCard(rank, suit));
    return Blurred(n);
}

int TarotAI::CountGoneCards(int suit) { return (suit == TAROT_TRUMPS ? 21 : TAROT_KING) - CountLiveCards(suit); }

bool TarotAI::HoldsNthLive(int n, int suit) const
{
    const CardCode c = NthLiveCard(n, suit);
    return c != EMPTY_CARD && HoldsCard(c);
}

// Held cards are live by definition, so the assertion is reached just when the suit is void.
int TarotAI::BestHeldLiveRank(int suit) const
{
    for (int n = 1; n <= 21; ++n)
        if (HoldsNthLive(n, suit))
            return n;
    Assert("false", kSource, __LINE__);
    return 0;
}

// The card must be live, or the assertion fires and 0 comes back. LowestEquivalent checks this
// before it calls.
int TarotAI::LiveRankOf(CardCode card) const
{
    for (int n = 1; n <= 21; ++n) {
        const CardCode c = NthLiveCard(n, GetSuit(card));
        if (c == EMPTY_CARD)
            break;
        if (c == card)
            return n;
    }
    Assert("false", kSource, __LINE__);
    return 0;
}

// Compares the a-th best held card with the b-th best live one. (1, 1) means holding the master;
// (1, 1) together with (2, 3) means holding the best and third best while the second is elsewhere.
// A void suit gives false.
bool TarotAI::HeldMatchesLive(int a, int b, int suit) const
{
    const CardCode held = NthHighestHeld(a, suit);
    return held != EMPTY_CARD && held == NthLiveCard(b, suit);
}

// Counts the unbroken run from the top: with king, queen, jack and 10 live, holding king, queen
// and 10 gives 2. The noise may not raise the result above the number of cards held.
int TarotAI::CountMasters(int suit)
{
    int n = 0;
    while (n < 21 && HeldMatchesLive(n + 1, n + 1, suit))
        ++n;
    return std::min(Blurred(n), CountHeld(suit));
}

CardCode TarotAI::LowestEquivalent(CardCode card) const
{
    if (!IsLiveCard(card)) {
        Assert("false", kSource, __LINE__);
        return card;
    }
    const int suit = GetSuit(card);
    // Steps down while the next live card is also held, since such cards take the same tricks.
    // King, queen and jack together give the jack, and cards already gone do not break the run.
    for (int n = LiveRankOf(card); n >= 1 && n < 21; ++n) {
        const CardCode next = NthLiveCard(n + 1, suit);
        if (next == EMPTY_CARD || !HoldsCard(next))
            break;
        card = next;
    }
    // If the run ends at the Petit, the second lowest trump is given instead.
    if (card == TAROT_PETIT && CountHeld(TAROT_TRUMPS) > 1)
        return NthLowestHeld(2, TAROT_TRUMPS);
    return card;
}

// Judges whether a seat is out of a suit. Level 1 tosses a coin on every call; level 2 may do so
// from the second trick on. Two calls with the same arguments can therefore differ, and so can
// voidCount and a later call.
bool TarotAI::IsVoidEstimate(int who, int suit)
{
    if (Rec().trickNumber > 1 || level == 1) {
        const int guess = Guessed();
        if (guess != -1)
            return guess != 0;
    }
    if (tarotState->IsKnownVoid(who, suit))
        return true;
    if (who == seat)
        return CountHeld(suit) == 0;
    // This last test says nothing about one seat in particular: if all live cards of the suit are
    // in the own hand, every other seat must be void.
    return CountLiveCards(suit) - CountHeld(suit) < 1;
}

// Counts finished tricks by the suit that had to be followed, so an Excuse lead counts for the
// second card's suit. A leader of -1 marks a trick without a record.
int TarotAI::TimesLed(int suit) const
{
    const TarotRecord& r = Rec();
    int n = 0;
    for (int t = 1; t < r.trickNumber && t <= TAROT_NUM_TRICKS; ++t)
        n += r.tricks[t - 1].leader != -1 && LedSuitOf(r.tricks[t - 1].leader, r.tricks[t - 1].cards) == suit;
    return n;
}

// Counts every card of the suit the seat has put down, led, followed or discarded, including the
// current trick.
int TarotAI::CountPlayedInSuit(int who, int suit)
{
    const TarotRecord& r = Rec();
    int n = 0;
    for (int t = 1; t < r.trickNumber && t <= TAROT_NUM_TRICKS; ++t)
        n += r.tricks[t - 1].leader != -1 && r.tricks[t - 1].cards[who] != EMPTY_CARD &&
             GetSuit(r.tricks[t - 1].cards[who]) == suit;
    const CardCode now = r.players[who].cardPlayed;
    n += now != EMPTY_CARD && GetSuit(now) == suit;
    return Blurred(n);
}

// Looks at the leader's own card, so unlike in TimesLed an Excuse lead does not count for the suit
// that followed it.
int TarotAI::CountLedInSuit(int who, int suit)
{
    const TarotRecord& r = Rec();
    int n = 0;
    for (int t = 1; t < r.trickNumber && t <= TAROT_NUM_TRICKS; ++t)
        n += r.tricks[t - 1].leader == who && GetSuit(r.tricks[t - 1].cards[who]) == suit;
    const CardCode now = r.players[who].cardPlayed;
    n += r.leader == who && now != EMPTY_CARD && GetSuit(now) == suit;
    return Blurred(n);
}

int TarotAI::WhoPlayed(CardCode card) const
{
    const TarotRecord& r = Rec();
    for (int t = 1; t < r.trickNumber && t <= TAROT_NUM_TRICKS; ++t)
        if (r.tricks[t - 1].leader != -1)
            for (int p = 0; p < TAROT_NUM_PLAYERS; ++p)
                if (r.tricks[t - 1].cards[p] == card)
                    return p;
    for (int p = 0; p < TAROT_NUM_PLAYERS; ++p)
        if (r.players[p].cardPlayed == card)
            return p;
    return -1;
}

// Gives 1 for the leader up to 4 for the last seat, so 4 minus the position is the number of seats
// still to play.
int TarotAI::TrickPosition() const
{
    int p = leader;
    for (int pos = 1; pos <= TAROT_NUM_PLAYERS; ++pos, p = TarotState::GetNextSeat(p))
        if (p == seat)
            return pos;
    Assert("false", kSource, __LINE__);
    return -1;
}

int TarotAI::SeatsFromTaker(int who) const
{
    int p = taker;
    for (int k = 0; k < TAROT_NUM_PLAYERS && p != -1; ++k, p = TarotState::GetNextSeat(p))
        if (p == who)
            return k;
    return -1;
}

int TarotAI::TrickPoints() const
{
    int points = 0;
    // Counts what lies on the table before this seat plays. The Excuse has a fixed value here
    // instead of going through GetCardPoints.
    for (const TarotPlayerRecord& p : Rec().players)
        if (p.cardPlayed != EMPTY_CARD)
            points += p.cardPlayed == TAROT_EXCUSE_CARD ? 5 : TarotState::GetCardPoints(p.cardPlayed);
    return points;
}

// Does not ask whether the card is legal, and callers that mind the seats still to play test those
// separately.
bool TarotAI::WinsWithCard(CardCode card) const { return card != EMPTY_CARD && tarotState->WouldWinTrick(seat, card); }

bool TarotAI::IsLegal(CardCode card) const
{
    int reason = 0;
    return card != EMPTY_CARD && tarotState->CanPlayCard(seat, card, &reason);
}

bool TarotAI::CanWinTrick() const
{
    for (int i = 0; i < TAROT_MAX_HAND; ++i)
        if (hand[i] != EMPTY_CARD && IsLegal(hand[i]) && WinsWithCard(hand[i]))
            return true;
    return false;
}

// The suit must be a plain one, as it indexes values. Cards played decide first and leads break
// ties: three played and one led score 3178496, two played and two led 2162688.
int TarotAI::TakerSuitTest(int suit, bool strict)
{
    const int guess = Guessed();
    if (guess != -1)
        return guess;
    int values[5] = {};
    for (int s = CLUBS; s <= SPADES; ++s) {
        const int played = CountPlayedInSuit(taker, s);
        const int led = CountLedInSuit(taker, s);
        values[s] = played * 1048576 + led * 32768;
    }
    const int best = UniqueMaxIndex(values, CLUBS, SPADES, -1000000);
    if (best != -1)
        return best == suit;
    // UniqueMaxIndex leaves tied leaders at their value, so the lenient test accepts each of them.
    // A top of 0 means no plain card of the taker was counted, and no suit qualifies.
    const int top = *std::max_element(values + CLUBS, values + SPADES + 1);
    return !strict && values[suit] == top && top != 0;
}

int TarotAI::TakerShortSuits()
{
    int n = 0;
    // A suit the taker has played twice or more is left out, since it may have run dry through
    // play instead of being short from the start.
    for (int s = CLUBS; s <= SPADES; ++s)
        n += IsVoidEstimate(taker, s) && CountPlayedInSuit(taker, s) < 2;
    return n;
}

bool TarotAI::HasLongTrumps()
{
    const int guess = Guessed();
    if (guess != -1)
        return guess != 0;
    if (trumpsSinceDeal >= 7)
        return true;
    // Six trumps need two of rank 14 or more, one of them 17 or more: 15 and 18 pass, 14 and 16
    // fail. One of the taker's suits must also be long enough.
    if (trumpsSinceDeal != 6 || CountInCards(cardsSinceDeal, TAROT_TRUMPS, 14, 21) < 2 ||
        CountInCards(cardsSinceDeal, TAROT_TRUMPS, 17, 21) < 1)
        return false;
    for (int s = CLUBS; s <= SPADES; ++s)
        if (IsTakerSuit(s) && EstimatedSuitCount(s) > 2)
            return true;
    return false;
}

bool TarotAI::KingSeenInChien(int suit) const
{
    const TarotRecord& r = Rec();
    const CardCode king = MakeCard(TAROT_KING, suit);
    return r.taker != -1 && r.players[r.taker].bid < TAROT_GARDE_SANS && IsLiveCard(king) &&
           tarotState->IsInOriginalChien(king);
}

// A value of -1000000 rejects the suit, and PickByMode tests for that very number. Otherwise the
// king outweighs queen and knight together (524288 against 262144), then length counts, and the
// suit number keeps two suits from tying.
int TarotAI::LowLeadValue(int suit)
{
    if (CountHeld(suit) < 2 || IsVoidEstimate(taker, suit) ||
        (IsTakerSuitStrict(suit) && CountLedInSuit(taker, suit) > 0) || CountLedInSuit(seat, suit) >= 1 ||
        TimesLed(suit) >= 2 || (!Holds(TAROT_QUEEN, suit) && !Holds(TAROT_KING, suit)) ||
        CountInCards(hand, suit, 1, 5) == 0)
        return -1000000;
    int value = 0;
    if (Holds(TAROT_KING, suit))
        value += 524288;
    if (Holds(TAROT_QUEEN, suit))
        value += 131072;
    if (Holds(TAROT_KNIGHT, suit))
        value += 131072;
    value += 1024 * EstimatedSuitCount(suit);
    return value + suit;
}

// The limit is exclusive: 11 means the 10 or lower. Holding king, 9, 8 and 4 it finds the 9, then
// gives the 8 as its equal. With nothing under the limit the lowest card is used.
CardCode TarotAI::HighestAsEquivalent(int suit, int below)
{
    for (int rank = below - 1; rank >= 1; --rank)
        if (Holds(rank, suit))
            return LowestEquivalent(MakeCard(rank, suit));
    return LowestHeld(suit);
}

// n = 0 means no reference card. Modes 3 and 6 to 10 read the reference, so they need a real n.
CardCode TarotAI::PickCard(int mode, int n, int suit)
{
    CardCode reference = EMPTY_CARD;
    if (n != 0) {
        reference = NthLiveCard(n, suit);
        if (reference == EMPTY_CARD) {
            Assert("false", kSource, __LINE__);
            return LowestHeld(suit);
        }
    }
    return PickByMode(mode, reference, n, suit);
}

CardCode TarotAI::PickByMode(int mode, CardCode reference, int n, int suit)
{
    switch (mode) {
    case 1: return LowestHeld(suit);
    case 2: return HighestHeld(suit);
    // The reference is returned without a look at the hand, so the caller must already know that
    // it is held.
    case 3: return reference;
    case 4: return HighestAsEquivalent(suit, 11);
    case 5: {
        const CardCode card = HighestAsEquivalent(suit, 11);
        if (!WinsWithCard(card))
            return LowestHeld(suit);
        const int live = LiveRankOf(card);
        const CardCode below = live >= 1 && live < 21 ? NthLiveCard(live + 1, suit) : EMPTY_CARD;
        // Holding the 9 with the 7 as the next live card, an 8 on the table makes this play the
        // lowest card instead. Ranks are compared without regard to suit.
        for (const TarotPlayerRecord& p : Rec().players)
            if (p.cardPlayed != EMPTY_CARD && GetRank(p.cardPlayed) > GetRank(below))
                return LowestHeld(suit);
        return card;
    }
    case 6: return HighestAsEquivalent(suit, GetRank(reference));
    case 7: return GetRank(reference) > 10 ? PickByMode(6, reference, n, suit) : reference;
    // A reference of knight or higher gives the 10 or lower; a smaller one gives a card below
    // itself.
    case 8: return PickByMode(GetRank(reference) < 12 ? 6 : 4, reference, n, suit);
    case 9: return GetRank(reference) > 10 && suit != TAROT_TRUMPS ? PickByMode(4, reference, n, suit) : reference;
    case 10: return LowestEquivalent(reference);
    case 11:
        // Finds the cheapest winner. In trumps the search starts at 2, so the Petit is not spent
        // as a cheap winner.
        for (int rank = suit == TAROT_TRUMPS ? 2 : 1; rank <= TopRank(suit); ++rank)
            if (Holds(rank, suit) && WinsWithCard(MakeCard(rank, suit)))
                return MakeCard(rank, suit);
        return LowestHeld(suit);
    case 12:
        if (suit == TAROT_TRUMPS || LowLeadValue(suit) == -1000000)
            return LowestHeld(suit);
        for (int rank = 6; rank <= 10; ++rank)
            if (Holds(rank, suit))
                return MakeCard(rank, suit);
        return LowestHeld(suit);
    default: Assert("false", kSource, __LINE__); return LowestHeld(suit);
    }
}

bool TarotAI::AnyToPlay(const std::function<bool(int seat)>& test)
{
    const TarotRecord& r = Rec();
    // Runs over the seats after this one up to the leader. For the last seat the loop is empty and
    // the answer is false.
    for (int p = TarotState::GetNextSeat(seat); p != leader; p = TarotState::GetNextSeat(p)) {
        if (r.players[p].cardPlayed != EMPTY_CARD)
            Assert("tarotState->GetPlayerCardPlayed(p) == EMPTY_CARD", kSource, __LINE__);
        if (test(p))
            return true;
    }
    return false;
}

bool TarotAI::OtherDefenderToPlay(const std::function<bool(int seat)>& test)
{
    const TarotRecord& r = Rec();
    for (int p = TarotState::GetNextSeat(seat); p != leader; p = TarotState::GetNextSeat(p))
        if (p != taker && r.players[p].cardPlayed == EMPTY_CARD && test(p))
            return true;
    return false;
}

// Changes the array: every value below the top becomes floor. After a tie (-1) the caller can add
// a tie-breaker to the survivors and call again, as LeadBySequences does.
int TarotAI::UniqueMaxIndex(int* values, int first, int last, int floor)
{
    int best = first;
    for (int i = first + 1; i <= last; ++i)
        if (values[i] > values[best])
            best = i;
    const int top = values[best];
    int count = 0;
    for (int i = first; i <= last; ++i) {
        if (values[i] == top)
            ++count;
        else
            values[i] = floor;
    }
    return count == 1 ? best : -1;
}

int TarotAI::NthSmallestIndex(int n, const int* values, int first, int last)
{
    if (last >= MAX_DECK_SIZE) {
        Assert("false", kSource, __LINE__);
        return first;
    }
    int order[MAX_DECK_SIZE];
    int count = 0;
    for (int i = first; i <= last; ++i)
        order[count++] = i;
    // The stable sort keeps equal values in index order, so the lower index wins a tie.
    std::stable_sort(order, order + count, [values](int a, int b) { return values[a] < values[b]; });
    return n >= 1 && n <= count ? order[n - 1] : first;
}
