// The computer defenders' card play: leads that force the taker to ruff or find its void,
// protecting the petit, and following so that points go to a partner's trick and not the taker's.
#include "games/tarot/TarotAI.h"

#include "games/tarot/TarotState.h"
#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\tarotai";
// Marks a suit that may not be chosen and serves as the floor for UniqueMaxIndex. A suit of last
// resort gets its suit number minus 1000000, which stays just above this.
constexpr int kExcluded = -1000000;

const TarotRecord& Rec() { return tarotState->GetRecord(); }

// The face weight of a card's rank in the taker-void lead.
int FaceWeight(int rank)
{
    // Each face weighs twice the one below it. The smallest, 2^24, still exceeds the live-rank
    // term of the lead, which is 14 * 2^20 for a master, so the face decides first.
    switch (rank) {
    case TAROT_JACK: return 16777216;
    case TAROT_KNIGHT: return 33554432;
    case TAROT_QUEEN: return 67108864;
    case TAROT_KING: return 134217728;
    default: return 0;
    }
}

} // namespace

int TarotAI::HonourPoints(int suit, int king, int queen, int knight, int jack) const
{
    return king * Holds(TAROT_KING, suit) + queen * Holds(TAROT_QUEEN, suit) + knight * Holds(TAROT_KNIGHT, suit) +
           jack * Holds(TAROT_JACK, suit);
}

// Tries the leads from the most specific to the most general, each returning EMPTY_CARD when its
// case does not apply. DefenderLeadFallback closes the chain, also when this seat holds as many
// trumps as are outside.
CardCode TarotAI::DefenderLead()
{
    CardCode card = LeadForTakerVoid();
    if (card == EMPTY_CARD)
        card = DefenderTrumpLead();
    if (card != EMPTY_CARD)
        return card;
    if (trumps == trumpsOutside)
        return DefenderLeadFallback();
    card = DefenderPetitLead();
    if (card == EMPTY_CARD)
        card = SeatsFromTaker(seat) == 3 ? LeadBeforeTaker() : DefenderLowLead();
    return card != EMPTY_CARD ? card : DefenderLeadFallback();
}

CardCode TarotAI::LeadForTakerVoid()
{
    if (!IsVoidEstimate(taker, TAROT_TRUMPS))
        return EMPTY_CARD;
    // Plain suits run from 1 to 4, so slot 0 is unused here and in the other value tables. Most
    // values end with the suit number added, which breaks ties that would make UniqueMaxIndex
    // return -1.
    int values[5];
    // While the trump void is just an estimate, a suit in which the taker also seems void comes
    // first. When there is none, the full weighing below decides.
    if (!tarotState->IsKnownVoid(taker, TAROT_TRUMPS)) {
        for (int s = CLUBS; s <= SPADES; ++s)
            values[s] = CountHeld(s) > 0 && IsVoidEstimate(taker, s) ? (15 - BestHeldLiveRank(s)) * 16 + s : kExcluded;
        const int best = UniqueMaxIndex(values, CLUBS, SPADES, kExcluded);
        if (best != -1)
            return HighestHeld(best);
    }
    bool anyPlain = false;
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (CountHeld(s) == 0) {
            values[s] = kExcluded;
            continue;
        }
        anyPlain = true;
        // The weights are layered so that each outranks those below: the taker's void, holding the
        // master, the highest face, then the live rank. The largest sum is about 1.76 billion and
        // fits an int.
        int v = IsVoidEstimate(taker, s) ? 1073741824 : 0;
        if (HeldMatchesLive(1, 1, s))
            v += 536870912;
        v += FaceWeight(GetRank(HighestHeld(s)));
        v += (15 - BestHeldLiveRank(s)) * 1048576;
        const bool seenKing = trumps == 0 && KingSeenInChien(s);
        // Brings even the largest value down to about 859000, less than a single live-rank step of
        // 1048576, so a suit with a seen king falls behind.
        if (seenKing)
            v /= 2048;
        v += s;
        // A suit the taker itself has led, and which was led more than once, is kept as a last
        // resort: its value shrinks to its suit number.
        if (IsTakerSuit(s) && TimesLed(s) > 1 && CountLedInSuit(taker, s) > 0)
            v = seenKing ? s - 1000000 : s;
        values[s] = v;
    }
    if (!anyPlain)
        return EMPTY_CARD;
    const int best = UniqueMaxIndex(values, CLUBS, SPADES, kExcluded);
    if (best == -1)
        return EMPTY_CARD;
    // With the taker void or the master in hand the top card is led; otherwise LeadFromSuit
    // chooses the card.
    if (IsVoidEstimate(taker, best) || HeldMatchesLive(1, 1, best))
        return HighestHeld(best);
    return LeadFromSuit(best);
}

// Returns EMPTY_CARD when no reason to lead trumps applies, and always after a poignée declared by
// the taker.
CardCode TarotAI::DefenderTrumpLead()
{
    const TarotRecord& r = Rec();
    if (r.players[taker].poigneeLevel > 0)
        return EMPTY_CARD;
    const bool petit = HoldsCard(TAROT_PETIT);
    const int t = trumps, tsd = trumpsSinceDeal;
    bool low = tsd <= 2 && t > 0 && !petit;
    // A last trump out of three is led if a partner may still hold trumps and no plain suit has
    // yet seen five cards from the taker.
    if (!low && tsd == 3 && t == 1 && !petit && MaxPlayedInSuits(taker) < 5)
        low = !IsVoidEstimate(partner1, TAROT_TRUMPS) || !IsVoidEstimate(partner2, TAROT_TRUMPS);
    // The lowest trump held within the range, or LowestHeld when the range has none. Both callers
    // start above 1, so the petit is passed over while another trump fits.
    auto lowestFrom = [this](int from, int to) {
        for (int rank = from; rank <= to; ++rank)
            if (Holds(rank, TAROT_TRUMPS))
                return MakeCard(rank, TAROT_TRUMPS);
        return LowestHeld(TAROT_TRUMPS);
    };
    if (low)
        return CountLedInSuit(seat, TAROT_TRUMPS) == 0 ? lowestFrom(2, 20) : LowestHeld(TAROT_TRUMPS);
    bool f = false;
    if (t > 2) {
        f = HasLongTrumps();
        const int mine = CountLedInSuit(seat, TAROT_TRUMPS);
        const int first = CountLedInSuit(partner1, TAROT_TRUMPS);
        const int second = CountLedInSuit(partner2, TAROT_TRUMPS);
        // Long trumps are led on until this seat has led them twice or the defenders together
        // three times.
        if (mine > 1 || mine + first + second > 2)
            f = false;
    }
    const int to = trumpsOutside;
    if (f)
        return CountLedInSuit(seat, TAROT_TRUMPS) == 0 ? lowestFrom(3, 21) : LowestHeld(TAROT_TRUMPS);
    // As many masters as trumps outside means that leading from the top can draw them all.
    if (CountMasters(TAROT_TRUMPS) >= to)
        return HighestHeld(TAROT_TRUMPS);
    // One master short is accepted while the petit is still out, as the high leads may catch it.
    if (!petit && IsLiveCard(TAROT_PETIT) && to <= t && CountMasters(TAROT_TRUMPS) == to - 1)
        return HighestHeld(TAROT_TRUMPS);
    if (to <= t && HeldMatchesLive(1, 1, TAROT_TRUMPS) && t == 2 && !petit)
        return HighestHeld(TAROT_TRUMPS);
    if (IsOnlyTrumpsAndExcuse())
        return LowestHeld(TAROT_TRUMPS);
    return EMPTY_CARD;
}

int TarotAI::MaxPlayedInSuits(int who)
{
    int most = 0;
    for (int s = CLUBS; s <= SPADES; ++s) {
        const int n = CountPlayedInSuit(who, s);
        if (n > most)
            most = n;
    }
    return most;
}

// Suits where the taker is not void all give 0, so two or more of them tie and the choice passes
// to ChooseLeadSuitB. A suit where it is void gives a positive value and wins over them.
int TarotAI::LeadSuitValueA(int suit)
{
    if (CountHeld(suit) == 0)
        return kExcluded;
    // A suit of nothing but queen or king is not opened by a hand with one trump at most.
    if (GetRank(NthLowestHeld(1, suit)) >= TAROT_QUEEN && !HasLongTrumps() && trumps <= 1)
        return kExcluded;
    if (!IsVoidEstimate(taker, suit))
        return 0;
    // A card below the jack counts first, then length, then faces, the jack most. The faces add at
    // most 8 * 120 = 960, less than one card's 1024.
    int v = GetRank(NthLowestHeld(1, suit)) < TAROT_JACK ? 16384 : 0;
    return v + 1024 * CountHeld(suit) + 8 * HonourPoints(suit, 15, 25, 35, 45) + suit;
}

CardCode TarotAI::DefenderLeadFallback()
{
    int values[5];
    for (int s = CLUBS; s <= SPADES; ++s)
        values[s] = LeadSuitValueA(s);
    const int best = UniqueMaxIndex(values, CLUBS, SPADES, kExcluded);
    if (best != -1)
        return PickCard(12, 0, best);
    // Suits whose king was seen in the chien are tried just when nothing else can be led, and a
    // trump comes last of all.
    CardCode card = ChooseLeadSuitB(true);
    if (card == EMPTY_CARD)
        card = ChooseLeadSuitB(false);
    return card != EMPTY_CARD ? card : LowestHeld(TAROT_TRUMPS);
}

int TarotAI::LeadSuitValueB(int suit)
{
    // A suit never led comes first, then the larger estimated count, then fewer leads. Fifteen
    // steps of 4096 make 61440, which with the faces' 960 stays under one step of 65536.
    const int times = TimesLed(suit);
    return (times == 0 ? 1048576 : 0) + 65536 * EstimatedSuitCount(suit) + 4096 * (15 - times) +
           8 * HonourPoints(suit, 15, 25, 35, 45) + suit;
}

CardCode TarotAI::ChooseLeadSuitB(bool excludeSeenKings)
{
    // Each pass loosens the choice: the first leaves out the taker's suits and its voids, the
    // second just its voids, the third neither.
    for (int pass = 1; pass <= 3; ++pass) {
        int values[5];
        for (int s = CLUBS; s <= SPADES; ++s) {
            const bool excluded = CountHeld(s) == 0 || (pass == 1 && IsTakerSuit(s)) ||
                                  (pass <= 2 && IsVoidEstimate(taker, s)) || (excludeSeenKings && KingSeenInChien(s));
            values[s] = excluded ? kExcluded : LeadSuitValueB(s);
        }
        const int k = UniqueMaxIndex(values, CLUBS, SPADES, kExcluded);
        if (k == -1)
            continue;
        // At levels 1 and 2 a repeated estimate may come out differently, so the void is asked
        // again only in pass 3, where such suits were let in.
        const bool fresh = TimesLed(k) < 1 && (pass < 3 || !IsVoidEstimate(taker, k));
        return PickCard(fresh ? 4 : 12, 0, k);
    }
    return EMPTY_CARD;
}

CardCode TarotAI::DefenderPetitLead()
{
    // Applies to a petit in danger: fewer than four trumps dealt, or fewer than four left and no
    // more than are outside.
    if (!HoldsCard(TAROT_PETIT) || !(trumpsSinceDeal < 4 || (trumps < 4 && trumps <= trumpsOutside)))
        return EMPTY_CARD;
    int values[5];
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (CountHeld(s) == 0) {
            values[s] = kExcluded;
            continue;
        }
        // The taker's suits keep this value and are led only when no other suit is held.
        values[s] = s - 1000000;
        if (!IsTakerSuitStrict(s) && (!IsTakerSuit(s) || TimesLed(s) < 2)) {
            // Own shortness comes first, to reach a ruff with the petit sooner; the estimated
            // count can add 15 * 65536 at most, less than one card of length. The division by 256
            // puts suits with a seen king behind the others.
            int v = (15 - CountHeld(s)) * 1048576 + (15 - EstimatedSuitCount(s)) * 65536;
            if (KingSeenInChien(s))
                v /= 256;
            values[s] = v + s;
        }
    }
    const int k = UniqueMaxIndex(values, CLUBS, SPADES, kExcluded);
    if (k == -1)
        return EMPTY_CARD;
    // An unled suit with the queen or king, or one where the taker seems void, skips this block
    // and goes straight to PickCard.
    if (!IsVoidEstimate(taker, k) && (TimesLed(k) > 0 || (!Holds(TAROT_QUEEN, k) && !Holds(TAROT_KING, k)))) {
        if (HeldMatchesLive(1, 1, k))
            return HighestHeld(k);
        if (SeatsFromTaker(seat) == 3) {
            const bool bothVoid = IsVoidEstimate(partner1, k) && IsVoidEstimate(partner2, k);
            return bothVoid ? LeadFromSuit(k) : PickCard(12, 0, k);
        }
        return LeadFromSuit(k);
    }
    return PickCard(12, 0, k);
}

CardCode TarotAI::LeadBeforeTaker()
{
    int values[5];
    for (int s = CLUBS; s <= SPADES; ++s) {
        // A candidate is a suit this seat has not led, with a king, queen or knight, few cards by
        // estimate and a taker who can follow. The jack has weight 0 in this test and does not
        // qualify a suit alone.
        const bool candidate = CountHeld(s) > 0 && !(IsTakerSuitStrict(s) && CountLedInSuit(taker, s) > 0) &&
                               EstimatedSuitCount(s) < 3 && CountLedInSuit(seat, s) == 0 &&
                               HonourPoints(s, 1, 1, 1, 0) > 0 && !IsVoidEstimate(taker, s);
        // King and jack give 60, as do queen and knight; the suit number then decides.
        values[s] = candidate && !KingSeenInChien(s) ? HonourPoints(s, 45, 35, 25, 15) + s : kExcluded;
    }
    const int best = UniqueMaxIndex(values, CLUBS, SPADES, kExcluded);
    if (best != -1)
        return HighestHeld(best);
    if (HasLongTrumps())
        return DefenderLeadFallback();
    const CardCode card = LowLead();
    return card != EMPTY_CARD ? card : UnplayedSuitLead();
}

CardCode TarotAI::DefenderLowLead()
{
    const CardCode card = LowLead();
    return card != EMPTY_CARD ? card : DefenderLeadFallback();
}

// Calls the given rating for the four suits and then overrides it where the king was seen, so the
// ratings need no such test themselves. Returns -1 when no suit is left or the best is tied.
int TarotAI::BestSuitWithoutSeenKings(int (TarotAI::*value)(int suit))
{
    int values[5];
    for (int s = CLUBS; s <= SPADES; ++s) {
        const int v = (this->*value)(s);
        values[s] = KingSeenInChien(s) ? kExcluded : v;
    }
    const int best = UniqueMaxIndex(values, CLUBS, SPADES, kExcluded);
    return best != -1 && values[best] != kExcluded ? best : -1;
}

CardCode TarotAI::LowLead()
{
    const int best = BestSuitWithoutSeenKings(&TarotAI::LowLeadValue);
    return best != -1 ? LowestHeld(best) : EMPTY_CARD;
}

// Rates suits that have not been led, are not the taker's and in which it can follow.
int TarotAI::UnplayedSuitValue(int suit)
{
    if (CountHeld(suit) == 0 || IsVoidEstimate(taker, suit) || IsTakerSuit(suit) || TimesLed(suit) > 0)
        return kExcluded;
    int v = 0;
    // Without a queen or king a value reaches at most 8 * (60 * 15 + 120) + 4 = 8164, so this
    // bonus always puts a suit with one of them in front.
    if ((Holds(TAROT_QUEEN, suit) || Holds(TAROT_KING, suit)) && (CountHeld(suit) > 1 || trumps > 1))
        v += 8192;
    int missing = 0;
    static const int kWeights[4][2] = {{TAROT_KING, 45}, {TAROT_QUEEN, 35}, {TAROT_KNIGHT, 25}, {TAROT_JACK, 15}};
    for (const auto& w : kWeights) {
        const CardCode card = MakeCard(w[0], suit);
        // Counts the faces still in other hands, the king most.
        if (!HoldsCard(card) && IsLiveCard(card))
            missing += w[1];
    }
    return v + 8 * (60 * (15 - EstimatedSuitCount(suit)) + missing) + suit;
}

CardCode TarotAI::UnplayedSuitLead()
{
    const int best = BestSuitWithoutSeenKings(&TarotAI::UnplayedSuitValue);
    return best != -1 ? PickCard(12, 0, best) : DefenderLeadFallback();
}

// Live faces decide. The faces held, counted in units of 1024, add less than one unit of 1048576
// and so matter between suits with equal live faces. When the leader seems void they are not
// counted and the suit gets 32 instead.
int TarotAI::ExcuseReplyValue(int suit)
{
    if (CountHeld(suit) == 0)
        return kExcluded;
    const bool leaderVoid = IsVoidEstimate(leader, suit);
    int v = leaderVoid ? 32 : 0;
    for (int rank = TAROT_JACK; rank <= TAROT_KING; ++rank) {
        const CardCode card = MakeCard(rank, suit);
        if (IsLiveCard(card))
            v += (10 * rank + 5) * 1048576;
        if (!leaderVoid && HoldsCard(card))
            v += (10 * rank + 5) * 1024;
    }
    return v + suit;
}

CardCode TarotAI::LeadAfterTakerExcuse()
{
    int values[5];
    for (int s = CLUBS; s <= SPADES; ++s) {
        const int v = ExcuseReplyValue(s);
        // For a held suit this makes a small negative number, a few hundred below zero at most:
        // behind held suits whose king was not seen, yet above kExcluded.
        values[s] = KingSeenInChien(s) ? v / -1000000 : v;
    }
    int best = UniqueMaxIndex(values, CLUBS, SPADES, kExcluded);
    // The division can make two such suits equal, and a tie returns -1; the second round then
    // rates all suits without regard to the chien.
    if (best == -1) {
        for (int s = CLUBS; s <= SPADES; ++s)
            values[s] = ExcuseReplyValue(s);
        best = UniqueMaxIndex(values, CLUBS, SPADES, kExcluded);
    }
    if (best == -1 || CountHeld(best) == 0)
        return DefenderLead();
    const CardCode high = HighestHeld(best);
    return GetRank(high) >= TAROT_JACK ? high : PickCard(12, 0, best);
}

// Splits by what the hand must do: follow suit, trump when it cannot, or throw a card when it has
// neither. The later methods rely on this, so DefenderFollowSuit holds the led suit and the two
// no-trump methods have no trump.
CardCode TarotAI::DefenderFollow()
{
    if (ledSuit == TAROT_TRUMPS)
        return trumps == 0 ? DefenderNoTrumpOnTrumps() : DefenderTrump();
    if (CountHeld(ledSuit) == 0)
        return trumps == 0 ? DefenderVoidNoTrump() : DefenderTrump();
    return DefenderFollowSuit();
}

bool TarotAI::DefenderExcuseNow()
{
    // The Excuse is spent when the trick cannot be won, or is cheap for its stage: below 25 trick
    // points at position 2, below 35 at position 4.
    return HoldsCard(TAROT_EXCUSE_CARD) && (!CanWinTrick() || TrickPoints() < 5 * TrickPosition() + 15);
}

CardCode TarotAI::ExcuseOrLowest() { return DefenderExcuseNow() ? TAROT_EXCUSE_CARD : LowestHeld(TAROT_TRUMPS); }

// Decides mainly whether the petit may go into this trick. It is played when the taker is unlikely
// to win, and otherwise the Excuse or the lowest trump is used.
CardCode TarotAI::DefenderTrump()
{
    // The petit is considered if the highest trump would not win anyway or the petit itself would.
    const bool petitCase = HoldsCard(TAROT_PETIT) && (!WinsWithCard(HighestHeld(TAROT_TRUMPS)) || WinsWithCard(TAROT_PETIT));
    const int led = ledSuit;
    // Another defender still to play that could take the trick with a trump.
    auto canRuff = [&](int p) {
        return (led == TAROT_TRUMPS || IsVoidEstimate(p, led)) && !IsVoidEstimate(p, TAROT_TRUMPS);
    };
    if (takerCard == EMPTY_CARD) {
        if (!petitCase)
            return ExcuseOrLowest();
        if (IsVoidEstimate(taker, TAROT_TRUMPS))
            return TAROT_PETIT;
        // The taker has yet to play, so the test uses the highest trump it could still hold. If
        // even that would not win, the petit goes to a defender.
        const int top = tarotState->GetHighestTrumpPossible(taker);
        if (top == 0 || !tarotState->WouldWinTrick(taker, MakeCard(top, TAROT_TRUMPS)))
            return TAROT_PETIT;
        // Four live trumps above the taker's best, and a defender to come who may hold one, make a
        // partner's win likely.
        if (top < GetRank(NthLiveCard(4, TAROT_TRUMPS)) &&
            OtherDefenderToPlay([&](int p) { return canRuff(p) && tarotState->GetHighestTrumpPossible(p) > top; }))
            return TAROT_PETIT;
        return ExcuseOrLowest();
    }
    if (!petitCase)
        return ExcuseOrLowest();
    if (WinsWithCard(TAROT_PETIT))
        return TAROT_PETIT;
    // The taker has played and another defender leads the trick, so the taker can no longer win
    // it.
    if (tarotState->GetCurrentWinner() != taker)
        return TAROT_PETIT;
    if (TrickPosition() == 4)
        return ExcuseOrLowest();
    // The taker is winning against a petit that would not win. Had it not trumped, any trump would
    // beat its card.
    if (GetSuit(takerCard) != TAROT_TRUMPS)
        Assert("GetSuit(takerCardPlayed) == TAROT_TRUMPS", kSource, __LINE__);
    if (GetRank(takerCard) < GetRank(NthLiveCard(3, TAROT_TRUMPS)) && OtherDefenderToPlay(canRuff))
        return TAROT_PETIT;
    return ExcuseOrLowest();
}

// Without a trump this seat cannot win, so it guesses who will. GivePoints(false) offers any face
// to a likely defender's trick, GivePoints(true) just jacks and knights on a fair chance, and
// DiscardForDefender keeps points from the taker.
CardCode TarotAI::DefenderNoTrumpOnTrumps()
{
    const int pos = TrickPosition();
    auto mayTrump = [&](int p) { return !IsVoidEstimate(p, TAROT_TRUMPS); };
    if (takerCard == EMPTY_CARD) {
        const int top = tarotState->GetHighestTrumpPossible(taker);
        if (IsVoidEstimate(taker, TAROT_TRUMPS) || top == 0 ||
            !tarotState->WouldWinTrick(taker, MakeCard(top, TAROT_TRUMPS)))
            return GivePoints(false);
        if (top < GetRank(NthLiveCard(4, TAROT_TRUMPS)) &&
            OtherDefenderToPlay([&](int p) { return mayTrump(p) && tarotState->GetHighestTrumpPossible(p) > top; }))
            return GivePoints(true);
        return DiscardForDefender();
    }
    if (tarotState->GetCurrentWinner() != taker)
        return GivePoints(false);
    if (pos == 4)
        return DiscardForDefender();
    // At position 2 two seats are still to play, so three live trumps above the taker's card are
    // enough to give any face and two to give a low one. At position 3, with one seat left, it
    // takes four and three.
    const int k = pos == 2 ? 3 : 4;
    const int rank = GetRank(takerCard);
    if (rank < GetRank(NthLiveCard(k, TAROT_TRUMPS)) && OtherDefenderToPlay(mayTrump))
        return GivePoints(false);
    if (rank < GetRank(NthLiveCard(k - 1, TAROT_TRUMPS)) && OtherDefenderToPlay(mayTrump))
        return GivePoints(true);
    return DiscardForDefender();
}

// Compares ranks alone, whatever the suits, and an equal rank counts as outranking.
bool TarotAI::OtherDefenderOutranks(int rank) const
{
    const TarotRecord& r = Rec();
    for (int p = 0; p < TAROT_NUM_PLAYERS; ++p) {
        const CardCode c = r.players[p].cardPlayed;
        if (p != seat && p != taker && c != EMPTY_CARD && GetRank(c) >= rank)
            return true;
    }
    return false;
}

CardCode TarotAI::DefenderVoidNoTrump()
{
    const TarotRecord& r = Rec();
    const int led = ledSuit;
    // A defender's card that already beats the suit's master.
    auto strong = [&](int p) {
        const CardCode c = r.players[p].cardPlayed;
        return c != EMPTY_CARD &&
               (GetSuit(c) == TAROT_TRUMPS || (GetSuit(c) == led && GetRank(c) >= GetRank(NthLiveCard(1, led))));
    };
    if (takerCard == EMPTY_CARD) {
        // A taker without the led suit and without trumps cannot win the trick.
        if (IsVoidEstimate(taker, led) && IsVoidEstimate(taker, TAROT_TRUMPS))
            return GivePoints(false);
        if (!IsVoidEstimate(taker, led)) {
            if (IsTakerSuitStrict(led) && CountLedInSuit(taker, led) > 0) {
                int first = -1;
                for (int p = 0; p < TAROT_NUM_PLAYERS && first == -1; ++p)
                    if (p != seat && p != taker)
                        first = p;
                if (strong(first) || ledSuitTimes > 2)
                    return GivePoints(false);
                if (ledSuitTimes > 1)
                    return GivePoints(true);
            }
            if (TakerShortSuits() > 1 && ledSuitTimes == 0) {
                for (int p = 0; p < TAROT_NUM_PLAYERS; ++p)
                    if (p != seat && p != taker && strong(p))
                        return GivePoints(false);
                return GivePoints(true);
            }
        }
        // Reached when the taker may still ruff or no rule favours a gift, so points are held
        // back.
        return DiscardForDefender();
    }
    if (tarotState->GetCurrentWinner() == taker && !PartnerMayOvertake())
        return DiscardForDefender();
    return GivePoints(false);
}

// Expects the taker to have played and to be winning. A trump from the taker can be beaten just by
// a higher trump, so three live ones above it are asked for.
bool TarotAI::PartnerMayOvertake()
{
    const int pos = TrickPosition();
    if (pos == 4)
        return false;
    const int led = ledSuit;
    auto ruffs = [&](int p) { return IsVoidEstimate(p, led) && !IsVoidEstimate(p, TAROT_TRUMPS); };
    if (GetSuit(takerCard) == TAROT_TRUMPS)
        return GetRank(takerCard) < GetRank(NthLiveCard(3, TAROT_TRUMPS)) && OtherDefenderToPlay(ruffs);
    if (OtherDefenderToPlay(ruffs))
        return true;
    // With two seats to come one higher live card is enough; with one seat left there must be two.
    const int k = pos == 2 ? 1 : 2;
    return GetRank(takerCard) < GetRank(NthLiveCard(k, led)) &&
           OtherDefenderToPlay([&](int p) { return !IsVoidEstimate(p, led); });
}

// Offers a face in four passes, from the best reason to the weakest: suits in which the taker is
// void, suits it has played, faces with higher live cards above them, then any face. The first
// pass with a candidate decides; with none the hand discards. lowOnly keeps queens and kings back.
CardCode TarotAI::GivePoints(bool lowOnly)
{
    const int topFace = lowOnly ? TAROT_KNIGHT : TAROT_KING;
    auto qualifies = [&](CardCode c) { return c != EMPTY_CARD && GetRank(c) >= TAROT_JACK && GetRank(c) <= topFace; };
    int values[5];
    for (int pass = 1; pass <= 4; ++pass) {
        for (int s = CLUBS; s <= SPADES; ++s) {
            values[s] = kExcluded;
            if (CountHeld(s) == 0)
                continue;
            const CardCode high = HighestHeld(s);
            const int rank = GetRank(high);
            const int held = CountHeld(s);
            switch (pass) {
            case 1:
                // One rank is worth 131072 while the shortness adds at most 14 * 1024, so the
                // higher face goes first and the shorter suit breaks ties.
                if (qualifies(high) && IsVoidEstimate(taker, s))
                    values[s] = rank * 131072 + (15 - held) * 1024 + s;
                break;
            case 2: {
                if (!qualifies(high) || CountPlayedInSuit(taker, s) == 0)
                    break;
                if (!IsTakerSuit(s) || (TimesLed(s) <= 1 && CountLedInSuit(taker, s) == 0)) {
                    // A king as the taker's only card in the suit adds half a rank step, so it
                    // decides between faces of equal rank.
                    const bool kingAlone = WhoPlayed(MakeCard(TAROT_KING, s)) == taker &&
                                           CountPlayedInSuit(taker, s) == 1;
                    values[s] = rank * 131072 + (kingAlone ? 65536 : 0) + (15 - held) * 1024 + s;
                } else if (!(HasLongTrumps() && trumps > 0)) {
                    // The taker's own suits stay below 131072 and so behind the suits above, which
                    // start at the jack's rank times 131072. The fewer cards the taker has played
                    // there, the better.
                    values[s] = (15 - CountPlayedInSuit(taker, s)) * 8192 + rank * 512 + (15 - held) * 32 + s;
                }
                break;
            }
            case 3: {
                // The top card is second among the live ones and the third is not held with it, or
                // it is third or fourth: higher cards elsewhere may take it later.
                const bool placed = (HeldMatchesLive(1, 2, s) && !HeldMatchesLive(2, 3, s)) ||
                                    HeldMatchesLive(1, 3, s) || HeldMatchesLive(1, 4, s);
                if (placed && qualifies(high))
                    values[s] = rank * 1024 + (15 - held) * 32 + s;
                const CardCode second = NthHighestHeld(2, s);
                if (HeldMatchesLive(1, 1, s) && (HeldMatchesLive(2, 3, s) || HeldMatchesLive(2, 4, s)) &&
                    qualifies(second))
                    values[s] = GetRank(second) * 1024 + (15 - held) * 32 + s;
                break;
            }
            default:
                // With two or more short suits at the taker, a master is kept for a later trick.
                if (qualifies(high) && (TakerShortSuits() < 2 || !HeldMatchesLive(1, 1, s)))
                    values[s] = rank * 1024 + (15 - held) * 32 + s;
                break;
            }
        }
        const int best = UniqueMaxIndex(values, CLUBS, SPADES, kExcluded);
        if (best != -1 && values[best] != kExcluded)
            return HighestHeld(best);
    }
    return DiscardForDefender();
}

// Throws the card that costs least: the Excuse, then a card below the jack where the taker is
// known to be void, then such a card in any suit, then a face.
CardCode TarotAI::DiscardForDefender()
{
    if (HoldsCard(TAROT_EXCUSE_CARD))
        return TAROT_EXCUSE_CARD;
    int values[5];
    for (int pass = 1; pass <= 3; ++pass) {
        for (int s = CLUBS; s <= SPADES; ++s) {
            values[s] = kExcluded;
            if (CountHeld(s) == 0)
                continue;
            const int low = GetRank(NthLowestHeld(1, s));
            const int held = CountHeld(s);
            int faces = 0, v = 0;
            for (int rank = TAROT_JACK; rank <= TAROT_KING; ++rank)
                faces += Holds(rank, s);
            if (pass == 1) {
                if (!tarotState->IsKnownVoid(taker, s) || low >= TAROT_JACK)
                    continue;
                // A suit without faces always wins: all four faces add 4194304 * 120, about 503
                // million, which is less than this bonus. Here the longer suit is preferred, in
                // pass 2 the shorter.
                v = faces == 0 ? 536870912 : 0;
                for (int rank = TAROT_JACK; rank <= TAROT_KING; ++rank)
                    if (Holds(rank, s))
                        v += 4194304 * (10 * (15 - rank) + 5);
                values[s] = v + 262144 * held + s;
            } else if (pass == 2) {
                if (low >= TAROT_JACK)
                    continue;
                v = faces == 0 ? 262144 : 0;
                for (int rank = TAROT_JACK; rank <= TAROT_KING; ++rank)
                    if (Holds(rank, s))
                        v += 2048 * (10 * (15 - rank) + 5);
                values[s] = v + 128 * (15 - held) + s;
            } else {
                const bool takerVoid = IsVoidEstimate(taker, s);
                // Any card below the jack was found in pass 2, so these suits hold faces alone.
                // The jack has the largest bit and the king the smallest, so a suit with a jack is
                // opened before one headed by higher faces.
                if (!IsTakerSuit(s) || TimesLed(s) < 2) {
                    for (int rank = TAROT_JACK; rank <= TAROT_KING; ++rank)
                        if (Holds(rank, s))
                            v += 1 << (30 - rank);
                    if (takerVoid)
                        v += 32768;
                }
                for (int rank = TAROT_JACK; rank <= TAROT_KING; ++rank)
                    if (Holds(rank, s))
                        v += 1 << (25 - rank);
                values[s] = v + (takerVoid ? 1024 : 0) + 32 * (15 - held) + s;
            }
        }
        const int best = UniqueMaxIndex(values, CLUBS, SPADES, kExcluded);
        if (best != -1 && values[best] != kExcluded)
            return LowestHeld(best);
    }
    // The callers here come without trumps, so a hand with neither the Excuse nor a plain card
    // should not reach this.
    Assert("false", kSource, __LINE__);
    return LowestHeld(TAROT_TRUMPS);
}

bool TarotAI::IsFaceToGive(CardCode h) const
{
    // The jack or knight, the queen while the king is out, the king while the queen is out.
    const int rank = GetRank(h), suit = GetSuit(h);
    return rank == TAROT_JACK || rank == TAROT_KNIGHT || (rank == TAROT_QUEEN && IsLiveCard(MakeCard(TAROT_KING, suit))) ||
           (rank == TAROT_KING && IsLiveCard(MakeCard(TAROT_QUEEN, suit)));
}

// Chooses between the highest and lowest card of the led suit, or lets PickCard find one between.
// First come the cases where the taker has yet to play, then those where a defender is winning,
// then those where the taker is.
CardCode TarotAI::DefenderFollowSuit()
{
    const int led = ledSuit;
    const CardCode h = HighestHeld(led);
    const CardCode low = LowestHeld(led);
    const bool face = GetRank(h) >= TAROT_JACK;
    // When the suit held consists of masters and the trick cannot be won, the Excuse saves them
    // for later; without trumps the taker cannot ruff them.
    if (HoldsCard(TAROT_EXCUSE_CARD) && !CanWinTrick() && IsVoidEstimate(taker, TAROT_TRUMPS) &&
        CountMasters(led) == CountHeld(led))
        return TAROT_EXCUSE_CARD;
    const TarotRecord& r = Rec();
    if (takerCard == EMPTY_CARD) {
        // The taker is expected to ruff, so nothing of value is put in.
        if (IsVoidEstimate(taker, led) && !IsVoidEstimate(taker, TAROT_TRUMPS))
            return low;
        if (ledSuitTimes == 0) {
            if (SeatsFromTaker(seat) == 3 && EstimatedSuitCount(led) < 3) {
                const int best = BestHeldLiveRank(led);
                const CardCode below = best >= 1 && best < 21 ? NthLiveCard(best + 1, led) : EMPTY_CARD;
                // The high card is saved if it would not win, or if another defender's card
                // already ranks above the next live card below it and so does the same work.
                if (!WinsWithCard(h) || OtherDefenderOutranks(GetRank(below) + 1))
                    return low;
                return h;
            }
            if (TakerShortSuits() > 1 && HeldMatchesLive(1, 1, led))
                return h;
            return PickCard(5, 0, led);
        }
        if (!IsTakerSuit(led) || CountLedInSuit(taker, led) < 1) {
            if (TakerShortSuits() > 1 &&
                (HeldMatchesLive(1, 1, led) || (leader != TarotState::GetNextSeat(taker) && face)))
                return h;
            return PickCard(5, 0, led);
        }
        // From here the taker has led this suit itself. If a defender has trumped or may still do
        // so, a low card is enough.
        bool defenderTrumped = false;
        for (int p = 0; p < TAROT_NUM_PLAYERS; ++p)
            defenderTrumped = defenderTrumped || (p != seat && p != taker && r.players[p].cardPlayed != EMPTY_CARD &&
                                                  GetSuit(r.players[p].cardPlayed) == TAROT_TRUMPS);
        if (defenderTrumped ||
            OtherDefenderToPlay([&](int p) { return IsVoidEstimate(p, led) && !IsVoidEstimate(p, TAROT_TRUMPS); }))
            return low;
        // From the third lead on, the high face needs the next live card behind it, or the third
        // with a trump still possible at a later defender.
        if (ledSuitTimes != 1) {
            if (HeldMatchesLive(1, 1, led) && HeldMatchesLive(2, 2, led) && face)
                return h;
            if (HeldMatchesLive(1, 1, led) && HeldMatchesLive(2, 3, led) && face &&
                OtherDefenderToPlay([&](int p) { return !IsVoidEstimate(p, TAROT_TRUMPS); }))
                return h;
            return low;
        }
        // m counts the top live cards held, up to two. The high card is not spent when another
        // defender's card already matches the next one in hand.
        int m = 0;
        if (HoldsNthLive(1, led))
            m = HoldsNthLive(2, led) ? 2 : 1;
        if (m == 0)
            return PickCard(5, 0, led);
        if (OtherDefenderOutranks(GetRank(NthHighestHeld(m + 1, led))))
            return low;
        return h;
    }
    // The taker can no longer win this trick, so a face may go to the partner; in a suit the taker
    // has led before, the low card is played instead.
    if (tarotState->GetCurrentWinner() != taker) {
        if (!IsTakerSuit(led))
            return face ? h : low;
        if (ledSuitTimes > 0 && CountLedInSuit(taker, led) > 0)
            return low;
        if (GetRank(h) < TAROT_JACK)
            return low;
        return IsFaceToGive(h) ? h : low;
    }
    if (!WinsWithCard(h))
        return low;
    // No ruff by the taker is to be feared here, or no face is at stake, so PickCard chooses the
    // card.
    if (IsVoidEstimate(taker, TAROT_TRUMPS) || GetRank(h) < TAROT_JACK)
        return PickCard(11, 0, led);
    if (ledSuitTimes > 3 && face)
        return h;
    if (!IsTakerSuit(led))
        return h;
    if (ledSuitTimes > 0 && CountLedInSuit(taker, led) > 0)
        return low;
    // The king is also worth playing when it captures the taker's queen.
    if (IsFaceToGive(h) || (GetRank(h) == TAROT_KING && takerCard == MakeCard(TAROT_QUEEN, led)))
        return h;
    return low;
}
