// The computer taker's card play: leading (masters, trumps, the long suit, sequences) and
// following (middle and last positions, ruffing, the low discard).
#include "games/tarot/TarotAI.h"

#include "games/tarot/TarotState.h"
#include "base/Assert.h"
#include "base/RandomNumbers.h"

namespace {

constexpr const char* kSource = "card\\tarotai";

const TarotRecord& Rec() { return tarotState->GetRecord(); }

// highest, second and third give the live rank that the best, second and third held cards must
// have; -1 leaves that card free. bit and base feed SuitLeadValue, mode and n go to PickCard.
struct SequenceRow {
    int bit, base, min, highest, second, third, mode, n;
};
// The first matching row wins, so a row with more conditions must stand before the looser ones it
// overlaps.
constexpr SequenceRow kSequences[11] = {
    {21, 6, 4, 1, 3, 4, 9, 4}, {21, 4, 3, 1, 3, 4, 3, 4}, {21, 5, 3, 1, 3, -1, 6, 3}, {21, 3, 2, 2, 3, -1, 10, 3},
    {21, 2, 2, 2, 4, -1, 10, 4}, {21, 1, 2, 2, -1, -1, 1, 0}, {20, 3, 3, 3, 4, -1, 6, 4}, {20, 2, 2, 3, 4, -1, 10, 4},
    {20, 1, 2, 3, -1, -1, 1, 0}, {19, 0, 2, 4, -1, -1, 1, 0}, {18, 0, 2, 5, -1, -1, 1, 0},
};

// min and max bound the estimated length of the suit. top and next are the live ranks of the two
// best held cards, with next = -1 for any.
struct LongSuitRow {
    int min, max, top, next;
    int pick[3][2];  // (mode, n) for the suit led 0, 1, 2 times
};
// Searched from the top: within a length and top, the rows naming a next card come before the one
// with -1, which would otherwise hide them.
constexpr LongSuitRow kLongSuit[29] = {
    {1, 4, 1, -1, {{2, 0}, {2, 0}, {2, 0}}},     {1, 4, 2, 3, {{10, 3}, {10, 3}, {10, 3}}},
    {1, 4, 2, 4, {{10, 4}, {10, 4}, {10, 4}}},   {1, 4, 2, -1, {{8, 2}, {8, 2}, {8, 2}}},
    {1, 4, 3, 4, {{8, 4}, {8, 4}, {8, 4}}},      {1, 4, 3, -1, {{8, 3}, {8, 3}, {8, 3}}},
    {1, 4, 4, -1, {{8, 4}, {8, 4}, {8, 4}}},     {5, 5, 1, -1, {{2, 0}, {2, 0}, {1, 0}}},
    {5, 5, 2, 3, {{10, 3}, {10, 3}, {1, 0}}},    {5, 5, 2, 4, {{10, 4}, {10, 4}, {1, 0}}},
    {5, 5, 2, -1, {{8, 2}, {8, 2}, {1, 0}}},     {5, 5, 3, 4, {{10, 4}, {10, 4}, {1, 0}}},
    {5, 5, 3, -1, {{4, 0}, {8, 3}, {1, 0}}},     {5, 5, 4, -1, {{4, 0}, {8, 4}, {1, 0}}},
    {6, 6, 1, 2, {{2, 0}, {3, 2}, {1, 0}}},      {6, 6, 1, -1, {{2, 0}, {2, 0}, {1, 0}}},
    {6, 6, 2, 3, {{10, 3}, {10, 3}, {1, 0}}},    {6, 6, 2, 4, {{10, 4}, {10, 4}, {1, 0}}},
    {6, 6, 2, -1, {{8, 2}, {8, 2}, {1, 0}}},     {6, 6, 3, 4, {{10, 4}, {10, 4}, {1, 0}}},
    {6, 6, 3, -1, {{4, 0}, {8, 3}, {1, 0}}},     {6, 6, 4, -1, {{4, 0}, {8, 4}, {1, 0}}},
    {7, 14, 1, -1, {{2, 0}, {4, 0}, {1, 0}}},    {7, 14, 2, 3, {{10, 3}, {9, 3}, {1, 0}}},
    {7, 14, 2, 4, {{10, 4}, {9, 4}, {1, 0}}},    {7, 14, 2, -1, {{8, 2}, {8, 2}, {1, 0}}},
    {7, 14, 3, 4, {{10, 4}, {9, 4}, {1, 0}}},    {7, 14, 3, -1, {{4, 0}, {8, 3}, {1, 0}}},
    {7, 14, 4, -1, {{4, 0}, {8, 4}, {1, 0}}},
};

} // namespace

int TarotAI::MatchingSequenceRow(int suit) const
{
    for (int i = 0; i < 11; ++i) {
        const SequenceRow& row = kSequences[i];
        if (CountHeld(suit) < row.min || !HeldMatchesLive(1, row.highest, suit) ||
            (row.second != -1 && !HeldMatchesLive(2, row.second, suit)) ||
            (row.third != -1 && !HeldMatchesLive(3, row.third, suit)))
            continue;
        return i;
    }
    return -1;
}

// Suits with fewer than two cards are rejected. Held live cards below the master add up to less
// than 131072, while the smallest sequence bonus is 262144, so any matching row outweighs all
// single cards.
int TarotAI::SuitLeadValue(int suit) const
{
    if (CountHeld(suit) <= 1)
        return -1000000;
    int value = 0;
    for (int n = 2; n <= 13; ++n) {
        const CardCode live = NthLiveCard(n, suit);
        if (live != EMPTY_CARD && HoldsCard(live))
            value += 1 << (GetRank(live) + 3);
    }
    const int row = MatchingSequenceRow(suit);
    if (row != -1)
        value += (1 << kSequences[row].bit) + kSequences[row].base;
    return value;
}

CardCode TarotAI::LeadFromSuit(int suit)
{
    // Holding the best card and the third or fourth best, the taker cashes the top one if few
    // cards are outside. With no seat void, 4 outside cards lead to this and 5 go on to the table.
    if (HeldMatchesLive(1, 1, suit) && (HeldMatchesLive(2, 3, suit) || HeldMatchesLive(2, 4, suit))) {
        const int x = CountLiveCards(suit) - CountHeld(suit);
        const int v = voidCount[suit];
        if (x > 0 && ((v == 0 && x < 5) || (v == 1 && x < 3) || (v == 2 && x < 2)))
            return HighestHeld(suit);
    }
    const int row = MatchingSequenceRow(suit);
    if (row != -1)
        return PickCard(kSequences[row].mode, kSequences[row].n, suit);
    return LowestHeld(suit);
}

CardCode TarotAI::LeadMaster()
{
    // The first suit in order with a master is taken; length and earlier leads play no part,
    // unlike in LeadMasterBySuit.
    for (int s = CLUBS; s <= SPADES; ++s)
        if (HeldMatchesLive(1, 1, s))
            return HighestHeld(s);
    return EMPTY_CARD;
}

CardCode TarotAI::LeadBySequences()
{
    int values[5] = {};
    for (int s = CLUBS; s <= SPADES; ++s)
        values[s] = SuitLeadValue(s);
    int best = UniqueMaxIndex(values, CLUBS, SPADES, -1000000);
    // The first pass left just the tied suits above the floor. Length and then the suit number
    // separate them, which is too little to lift a suit without a sequence to 262144.
    if (best == -1) {
        for (int s = CLUBS; s <= SPADES; ++s)
            if (values[s] != -1000000)
                values[s] += 1024 * CountHeld(s) + s;
        best = UniqueMaxIndex(values, CLUBS, SPADES, -1000000);
    }
    // Still no single best suit means that every suit was rejected for having fewer than two
    // cards. The choice then goes by length alone.
    if (best == -1) {
        for (int s = CLUBS; s <= SPADES; ++s)
            values[s] = 1024 * CountHeld(s) + s;
        best = UniqueMaxIndex(values, CLUBS, SPADES, -1000000);
    }
    if (best == -1) {
        Assert("false", kSource, __LINE__);
        best = CLUBS;
    }
    // Under 262144 no sequence row matched, so there is nothing to lead from and the lowest card
    // goes.
    return values[best] < 262144 ? LowestHeld(best) : LeadFromSuit(best);
}

bool TarotAI::BigTrumps()
{
    const int t = TrumpQuality();
    // Counted from the deal: 13 trumps are enough alone, 12 need some quality, and 11 need quality
    // and more than three masters.
    return trumpsSinceDeal >= 13 || (trumpsSinceDeal == 12 && t > 0) ||
           (trumpsSinceDeal > 10 && t > 0 && CountMasters(TAROT_TRUMPS) > 3);
}

// Tells whether the taker should draw trumps, with EMPTY_CARD for no. TakerLead uses it to lead;
// the follow and Excuse rules ask it whether winning a trump trick fits the same plan.
CardCode TarotAI::TakerTrumpLead()
{
    // The point of this lead is to bring down the Petit, so it falls away if the taker holds it or
    // it is already won.
    if (HoldsCard(TAROT_PETIT) || tarotState->IsCardWon(TAROT_PETIT))
        return EMPTY_CARD;
    const int to = trumpsOutside;
    if (to == 0)
        return EMPTY_CARD;
    // More masters than trumps outside, and enough trumps to draw them all.
    if (CountMasters(TAROT_TRUMPS) > to && to <= trumps)
        return HighestHeld(TAROT_TRUMPS);
    const bool b = BigTrumps();
    const int led = TimesLed(TAROT_TRUMPS);
    // The fewer the masters, the more trump rounds must already have been led: three need one
    // round, two need two, one needs three. BigTrumps lowers each figure by one.
    if (CountMasters(TAROT_TRUMPS) > 2 && led >= (b ? 0 : 1))
        return HighestHeld(TAROT_TRUMPS);
    if (CountMasters(TAROT_TRUMPS) > 1 && led >= (b ? 1 : 2))
        return HighestHeld(TAROT_TRUMPS);
    if (CountMasters(TAROT_TRUMPS) > 0 && led >= (b ? 2 : 3))
        return HighestHeld(TAROT_TRUMPS);
    if (HeldMatchesLive(1, 1, TAROT_TRUMPS) &&
        (HeldMatchesLive(2, 3, TAROT_TRUMPS) || HeldMatchesLive(2, 4, TAROT_TRUMPS)) && led >= (b ? 1 : 2))
        return HighestHeld(TAROT_TRUMPS);
    if (!IsStrongHand())
        return EMPTY_CARD;
    if (led == 0 || led == 1) {
        // Counts from the top the live trumps held elsewhere and goes under the fifth on the first
        // round, the sixth on the second. If those outside are 20, 18, 16, 12 and 9, the lead is
        // the best held trump below the 9, or its lowest equal.
        const int k = led == 1 ? 6 : 5;
        int found = 0;
        for (int n = 1; n <= 21; ++n) {
            const CardCode live = NthLiveCard(n, TAROT_TRUMPS);
            if (live == EMPTY_CARD)
                break;
            if (!HoldsCard(live) && ++found == k)
                return PickCard(6, n, TAROT_TRUMPS);
        }
    }
    return LowestHeld(TAROT_TRUMPS);
}

// Scores a suit for making target ruff, so a suit the target can follow is rejected. Leading a
// card that is not the master counts most, then a low rank: anything under the jack gives 245760,
// a jack 65536, a king 16384.
int TarotAI::ForceValue(int target, int suit)
{
    if (CountHeld(suit) == 0 || !IsVoidEstimate(target, suit))
        return -1000000;
    const CardCode low = NthLowestHeld(1, suit);
    int value = low != NthLiveCard(1, suit) ? 268435456 : 0;
    value += GetRank(low) < TAROT_JACK ? 245760 : (15 - GetRank(low)) * 16384;
    return value + suit;
}

CardCode TarotAI::LeadMasterBySuit()
{
    int values[5] = {};
    // The suit led least often comes first, then the shortest, then the higher number. Not led
    // before, estimated at 5 and numbered 2, it scores 15728722. Without a master all suits stay
    // at the floor, which ties, and LeadBySequences decides.
    for (int s = CLUBS; s <= SPADES; ++s)
        values[s] = HeldMatchesLive(1, 1, s)
                        ? (15 - TimesLed(s)) * 1048576 + (15 - EstimatedSuitCount(s)) * 8 + s
                        : -1000000;
    const int best = UniqueMaxIndex(values, CLUBS, SPADES, -1000000);
    return best != -1 ? HighestHeld(best) : LeadBySequences();
}

CardCode TarotAI::TakerShortTrumpLead()
{
    const int t = trumps;
    // Applies just to a hand nearly out of trumps: none, one, or two with the Petit among them.
    // Any other hand gets EMPTY_CARD and TakerLead goes on.
    if (!(t <= 1 || (t == 2 && HoldsCard(TAROT_PETIT))))
        return EMPTY_CARD;
    if (t == 0)
        return LeadMasterBySuit();
    if (HeldMatchesLive(1, 1, TAROT_TRUMPS))
        return HighestHeld(TAROT_TRUMPS);
    // One trump is left outside and one seat can hold it. Leading a suit that seat is void in is
    // meant to draw it out.
    if (trumpsOutside == 1 && voidCount[TAROT_TRUMPS] == 2) {
        int target = -1;
        for (int p = 0; p < TAROT_NUM_PLAYERS; ++p)
            if (p != seat && !IsVoidEstimate(p, TAROT_TRUMPS))
                target = p;
        // The void judgement is asked again here, so with noise it may disagree with voidCount and
        // leave no target.
        if (target != -1) {
            int values[5] = {};
            for (int s = CLUBS; s <= SPADES; ++s)
                values[s] = ForceValue(target, s);
            const int best = UniqueMaxIndex(values, CLUBS, SPADES, -1000000);
            if (best != -1)
                return LowestHeld(best);
        }
    }
    return LeadMasterBySuit();
}

// Picks by estimated length, the two best cards and how often the suit was led. EMPTY_CARD means
// that no row fits or that the suit was led three times already, which also keeps times inside
// pick.
CardCode TarotAI::LongSuitPick(int suit)
{
    const int estimate = EstimatedSuitCount(suit);
    const int times = TimesLed(suit);
    for (const LongSuitRow& row : kLongSuit) {
        if (estimate < row.min || estimate > row.max || !HeldMatchesLive(1, row.top, suit) ||
            (row.next != -1 && !HeldMatchesLive(2, row.next, suit)))
            continue;
        if (times >= 3)
            return EMPTY_CARD;
        return PickCard(row.pick[times][0], row.pick[times][1], suit);
    }
    return EMPTY_CARD;
}

CardCode TarotAI::TakerLongSuitLead(int longSuit)
{
    const int l = longSuit;
    if (CountHeld(l) == 0)
        return EMPTY_CARD;
    // A suit dealt with three cards or fewer is not worth setting up. Levels 1 and 2 skip this
    // test now and then.
    if (!ChanceAtLevel(2, 4) && CountInCards(cardsSinceDeal, l, 1, TAROT_KING) <= 3)
        return EMPTY_CARD;
    bool danger = false;
    for (int p = 0; p < TAROT_NUM_PLAYERS && !danger; ++p)
        danger = p != seat && IsVoidEstimate(p, l) && IsVoidEstimate(p, TAROT_TRUMPS);
    const int lowRank = GetRank(NthLowestHeld(1, l));
    // A suit with no card of 10 or lower left, or with fewer than three cards, is also treated as
    // risky to lead.
    danger = danger || lowRank > 10 || CountHeld(l) < 3;
    const int to = trumpsOutside, t = trumps;
    // With more than 16 trumps still about, the objections are dropped and the suit is led.
    if (t + to > 16)
        danger = false;
    if (danger) {
        // EMPTY_CARD hands the choice back to TakerLead when the taker's trumps outmatch those
        // outside. With one seat void, 6 trumps against 3 give it up (3 + 2 < 6); with two void, 5
        // against 3 is enough.
        switch (voidCount[TAROT_TRUMPS]) {
        case 0:
            if (lowRank > 10 && (to + 2 < t || CountMasters(TAROT_TRUMPS) >= to))
                return EMPTY_CARD;
            break;
        case 1:
            if (to + 2 < t || CountMasters(TAROT_TRUMPS) >= to)
                return EMPTY_CARD;
            break;
        case 2:
            if (to + 2 <= t || CountMasters(TAROT_TRUMPS) >= to)
                return EMPTY_CARD;
            break;
        default: return EMPTY_CARD;
        }
    }
    const CardCode pick = LongSuitPick(l);
    return pick != EMPTY_CARD ? pick : LowestHeld(l);
}

CardCode TarotAI::TakerLead()
{
    // Each routine below returns EMPTY_CARD to pass the decision on, so their order is the taker's
    // order of preference.
    const int to = trumpsOutside;
    // No trump is out, so nothing can be ruffed. Trumps are kept back while plain cards remain to
    // be led.
    if (to == 0) {
        if (IsOnlyTrumpsAndExcuse())
            return HighestHeld(TAROT_TRUMPS);
        if (trumps == 0) {
            const CardCode master = LeadMaster();
            if (master != EMPTY_CARD)
                return master;
        }
        return LeadBySequences();
    }
    CardCode card = TakerTrumpLead();
    if (card == EMPTY_CARD)
        card = TakerShortTrumpLead();
    // CLUBS is a mere filler: if a card was already found, the method returns before longSuit is
    // read.
    const int longSuit = card == EMPTY_CARD ? ChooseLongSuit(cardsSinceDeal) : CLUBS;
    if (card == EMPTY_CARD)
        card = TakerLongSuitLead(longSuit);
    if (card != EMPTY_CARD)
        return card;
    const CardCode top = HighestHeld(TAROT_TRUMPS);
    // The masters alone can draw every trump still outside.
    if (CountMasters(TAROT_TRUMPS) >= to && top != EMPTY_CARD)
        return top;
    bool plainSuits = false;
    switch (voidCount[TAROT_TRUMPS]) {
    case 1:
        // One seat is void, so one master fewer will do. If that fails, plainSuits skips the
        // looser test below.
        if (CountMasters(TAROT_TRUMPS) >= to - 1 && top != EMPTY_CARD)
            return top;
        plainSuits = true;
        break;
    case 2: {
        const int masters = CountMasters(TAROT_TRUMPS);
        // With two seats void, a master is led if at most one held trump is not a master.
        if (trumps - masters < 2 && CountMasters(TAROT_TRUMPS) > 0 && top != EMPTY_CARD)
            return top;
        plainSuits = true;
        break;
    }
    default:
        // Every other seat judged void in trumps while some are still out: only the noise of
        // levels 1 and 2 gets here, and the count of none judged void serves.
        break;
    }
    // With no seat void, three masters against five trumps outside are enough.
    if (!plainSuits && CountMasters(TAROT_TRUMPS) >= to - 2 && top != EMPTY_CARD)
        return top;
    for (int s = CLUBS; s <= SPADES; ++s) {
        // Looks for a second suit, one both dealt and still estimated at more than three cards.
        if (s == longSuit || EstimatedSuitCount(s) <= 3 || CountInCards(cardsSinceDeal, s, 1, TAROT_KING) <= 3 ||
            CountHeld(s) == 0)
            continue;
        const int times = TimesLed(s);
        // The first round needs two masters and the second one. From the third on the suit is led
        // either way, low if no master is left.
        if (times == 0 && CountMasters(s) > 1)
            return HighestHeld(s);
        if (times == 1 && CountMasters(s) > 0)
            return HighestHeld(s);
        if (times >= 2)
            return CountMasters(s) > 0 ? HighestHeld(s) : LowestHeld(s);
    }
    // With fewer than four trumps outside, trumps are led by the sequence rules for a plain suit.
    // Level 1 does not use this.
    if (level != 1 && to < 4 && trumps > 0)
        return LeadFromSuit(TAROT_TRUMPS);
    return LowestHeld(TAROT_TRUMPS);
}

CardCode TarotAI::TakerFollow()
{
    const int pos = TrickPosition();
    if (ledSuit == TAROT_TRUMPS) {
        if (trumps == 0)
            return DiscardLow();
        // The Petit can be captured. The last seat takes it as cheaply as possible; an earlier
        // seat plays its highest trump, as others may still go over. If it cannot win, the lowest
        // goes.
        if (petitInTrick) {
            if (!WinsWithCard(HighestHeld(TAROT_TRUMPS)))
                return LowestHeld(TAROT_TRUMPS);
            if (pos == 4)
                return PickCard(11, 0, TAROT_TRUMPS);
            return HighestHeld(TAROT_TRUMPS);
        }
    }
    if (pos == 2 || pos == 3)
        return TakerFollowMiddle();
    if (pos == 4)
        return TakerFollowLast();
    Assert("false", kSource, __LINE__);
    return EMPTY_CARD;
}

CardCode TarotAI::TakerFollowMiddle()
{
    if (ledSuit == TAROT_TRUMPS)
        return TakerFollowTrumpMiddle();
    if (CountHeld(ledSuit) == 0)
        return trumps == 0 ? DiscardLow() : TakerRuff();
    return TakerFollowSuitMiddle();
}

CardCode TarotAI::TakerFollowTrumpMiddle()
{
    if (!HoldsCard(TAROT_PETIT)) {
        // Wins the trick if the card that would be led to draw trumps also wins here; otherwise
        // ducks. A trump too low for the rules is raised in SelectCard.
        const CardCode lead = TakerTrumpLead();
        if (lead != EMPTY_CARD && WinsWithCard(lead))
            return lead;
    }
    return LowestHeld(TAROT_TRUMPS);
}

CardCode TarotAI::TakerFollowSuitMiddle()
{
    const int led = ledSuit;
    // A later seat is judged to be out of the suit but not out of trumps, so a high card would
    // probably be ruffed.
    if (AnyToPlay([&](int p) { return IsVoidEstimate(p, led) && !IsVoidEstimate(p, TAROT_TRUMPS); }))
        return LowestHeld(led);
    // In the long suit the lead table decides here too, but its card is played only if it wins the
    // trick so far.
    if (led == ChooseLongSuit(cardsSinceDeal)) {
        const CardCode pick = LongSuitPick(led);
        return pick != EMPTY_CARD && WinsWithCard(pick) ? pick : LowestHeld(led);
    }
    const CardCode high = HighestHeld(led);
    if (HeldMatchesLive(1, 1, led) && WinsWithCard(high))
        return high;
    // At third seat one player is left, so the second or third best live card is also tried.
    if (TrickPosition() == 3 && (HeldMatchesLive(1, 2, led) || HeldMatchesLive(1, 3, led)) && WinsWithCard(high))
        return high;
    return LowestHeld(led);
}

bool TarotAI::PetitRuffWanted()
{
    const int e = HoldsCard(TAROT_EXCUSE_CARD);
    const int v = voidCount[TAROT_TRUMPS];
    // Asks whether the Petit should be brought home by ruffing now. Three trumps and the Excuse
    // make 4, which is under 5; against 4 trumps outside held by a single seat the answer is yes.
    return !IsStrongHand() || (trumps == 2 && v < 3) || (trumps + e < 5 && trumps + e <= trumpsOutside && v == 2);
}

CardCode TarotAI::TakerRuff()
{
    // An opposing Petit on the table is taken with the highest trump, leaving later seats the
    // least chance to go over.
    if (petitInTrick && WinsWithCard(HighestHeld(TAROT_TRUMPS)))
        return HighestHeld(TAROT_TRUMPS);
    // The Petit is tried on the first round of the suit, when later seats can be expected to
    // follow, or when each of them is judged out of trumps. If no other seat has a trump left
    // there is no hurry to play it.
    const bool safe =
        !(voidCount[TAROT_TRUMPS] == 3 ||
          (ledSuitTimes != 0 && AnyToPlay([&](int p) { return !IsVoidEstimate(p, TAROT_TRUMPS); })));
    if (HoldsCard(TAROT_PETIT) && WinsWithCard(TAROT_PETIT) && safe && PetitRuffWanted())
        return TAROT_PETIT;
    return LowestHeld(TAROT_TRUMPS);
}

CardCode TarotAI::TakerFollowLast()
{
    const int led = ledSuit;
    if (led == TAROT_TRUMPS) {
        // ShouldPlayExcuse has already said no by now. These looser rules apply at the last seat
        // alone: few and poor trumps, a nonzero ChooseKeepTable, or a cheap trick once more than
        // six trumps are gone.
        if (HoldsCard(TAROT_EXCUSE_CARD)) {
            if (TrumpQuality() == 0 && trumpsSinceDeal < 9)
                return TAROT_EXCUSE_CARD;
            if (ChooseKeepTable(cardsSinceDeal) != 0)
                return TAROT_EXCUSE_CARD;
            if (TrickPoints() < 26 && CountGoneCards(TAROT_TRUMPS) > 6)
                return TAROT_EXCUSE_CARD;
        }
        return PickCard(11, 0, TAROT_TRUMPS);
    }
    if (CountHeld(led) == 0) {
        if (trumps == 0)
            return DiscardLow();
        // Nobody plays after this seat, so the Petit cannot be overtrumped later. If the rules
        // demand a higher trump because of an earlier ruff, SelectCard replaces it.
        if (HoldsCard(TAROT_PETIT) && PetitRuffWanted())
            return TAROT_PETIT;
        if (HoldsCard(TAROT_EXCUSE_CARD) && TrickPoints() < 26)
            return TAROT_EXCUSE_CARD;
        return PickCard(11, 0, TAROT_TRUMPS);
    }
    // Holding the king without the queen on the first round, the taker tries to win with a lesser
    // card and keep the king. The longer the suit, the higher that card must be: knight up to 5,
    // jack up to 4, ten up to 3.
    if (Holds(TAROT_KING, led) && !Holds(TAROT_QUEEN, led) && ledSuitTimes == 0) {
        // A bid above Garde adds one to the estimate: a suit of 5 becomes 6, and even a winning
        // knight no longer saves the king.
        const int c = EstimatedSuitCount(led) + (Rec().players[seat].bid > TAROT_GARDE ? 1 : 0);
        const CardCode knight = MakeCard(TAROT_KNIGHT, led), jack = MakeCard(TAROT_JACK, led), ten = MakeCard(10, led);
        if (HoldsCard(knight) && WinsWithCard(knight) && c <= 5)
            return knight;
        if (HoldsCard(jack) && WinsWithCard(jack) && c <= 4)
            return jack;
        if (HoldsCard(ten) && WinsWithCard(ten) && c <= 3)
            return ten;
        if (WinsWithCard(MakeCard(TAROT_KING, led)))
            return MakeCard(TAROT_KING, led);
        return LowestHeld(led);
    }
    const CardCode high = HighestHeld(led);
    if (!WinsWithCard(high))
        return LowestHeld(led);
    // A winning honour is played at once. From the 10 down, the cheapest card that still wins does
    // the job.
    return GetRank(high) > 10 ? high : PickCard(11, 0, led);
}

// Scores what each suit would lose and discards from the cheapest. Void suits keep 0, which any
// held suit beats because its score stays well above that.
CardCode TarotAI::DiscardLow()
{
    int values[5] = {};
    bool any = false;
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (CountHeld(s) == 0)
            continue;
        any = true;
        static const int kWeight[4] = {4194304, 8388608, 16777216, 33554432};
        const int low = GetRank(NthLowestHeld(1, s));
        // Having nothing lower than an honour is the heaviest cost, doubling from jack to king. A
        // suit another seat may still hold costs 2097152, which outweighs all the live cards
        // counted below.
        int v = low >= TAROT_JACK ? kWeight[low - TAROT_JACK] : 0;
        bool otherHolds = false;
        for (int p = 0; p < TAROT_NUM_PLAYERS && !otherHolds; ++p)
            otherHolds = p != seat && !IsVoidEstimate(p, s);
        if (otherHolds)
            v += 2097152;
        // The better the live card held, the dearer the suit. A suit with a small card and the
        // master that others may hold costs 2621440, still less than a bare jack at 4194304.
        for (int n = 1; n <= 13; ++n)
            if (HoldsNthLive(n, s))
                v += 1 << (20 - n);
        // Turned round so that the cheapest suit has the highest value for UniqueMaxIndex. Adding
        // s breaks ties in favour of the lower suit number.
        values[s] = 1073741824 - (v + s);
    }
    if (!any)
        return LowestHeld(TAROT_TRUMPS);
    const int best = UniqueMaxIndex(values, CLUBS, SPADES, -1000000);
    return best != -1 ? LowestHeld(best) : LowestHeld(TAROT_TRUMPS);
}
