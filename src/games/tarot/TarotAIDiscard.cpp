// The computer taker's discard: cards move one by one from the candidates (hand and chien) to
// the kept list, and the moment six candidates are left they are the discard. Also the hand
// judgements the discard shares with the card play, and the declarations.
#include "games/tarot/TarotAI.h"

#include "games/tarot/TarotGame.h"
#include "games/tarot/TarotState.h"
#include "base/Assert.h"
#include "base/DebugOutput.h"
#include "base/RandomNumbers.h"

#include <string>

namespace {

constexpr const char* kSource = "card\\tarotai";

const TarotRecord& Rec() { return tarotState->GetRecord(); }

// One row of a keep table: a suit's leading card, an optional second that must be there with it
// (-1 for none), and how many cards of that suit besides these should be kept.
struct KeepRow {
    int first, second, small;
};
// The keep tables A and B.
constexpr KeepRow kKeepTables[2][7] = {
    {{TAROT_QUEEN, -1, 2}, {TAROT_QUEEN, TAROT_JACK, 1}, {TAROT_QUEEN, -1, 1}, {TAROT_QUEEN, TAROT_JACK, 0},
     {10, -1, 0}, {TAROT_KNIGHT, -1, 1}, {TAROT_KNIGHT, TAROT_JACK, 0}},
    {{TAROT_QUEEN, -1, 1}, {TAROT_QUEEN, TAROT_JACK, 0}, {TAROT_KNIGHT, 10, 0}, {TAROT_KNIGHT, -1, 1},
     {TAROT_KNIGHT, TAROT_JACK, 0}, {10, -1, 0}, {TAROT_JACK, -1, 1}},
};

// Stops at the first empty slot, so the candidate and kept lists must stay packed; a gap would
// hide the cards behind it.
int CountList(const CardCode* list)
{
    int n = 0;
    while (n < TAROT_MAX_HAND && list[n] != EMPTY_CARD)
        ++n;
    return n;
}

bool InList(const CardCode* list, CardCode card) { return ContainsCard(list, TAROT_MAX_HAND, card); }

// The card comes by value, so a caller may pass from[i] although that slot changes during the
// removal.
void Move(CardCode* from, CardCode* to, CardCode card)
{
    RemoveCardFromArray(from, TAROT_MAX_HAND, card);
    AddCardToArray(to, TAROT_MAX_HAND, card);
}

// Bit r stands for rank r, so comparing two masks compares the highest small card first. A 10 and
// a 4 give 1024 + 16 = 1040, which beats 9, 8 and 7 with 896. The largest mask is 2046, and the
// scores built on it rely on that bound.
int SmallCardMask(const CardCode* cards, int suit)
{
    int mask = 0;
    for (int rank = 1; rank <= 10; ++rank)
        if (ContainsCard(cards, TAROT_MAX_HAND, MakeCard(rank, suit)))
            mask += 1 << rank;
    return mask;
}

// Both rank limits are inclusive. The empty test comes first, so suit and rank are not read from
// an empty slot.
int CountSuit(const CardCode* cards, int suit, int low, int high)
{
    int n = 0;
    for (int i = 0; i < TAROT_MAX_HAND; ++i)
        n += cards[i] != EMPTY_CARD && GetSuit(cards[i]) == suit && GetRank(cards[i]) >= low && GetRank(cards[i]) <= high;
    return n;
}

bool Has(const CardCode* cards, int rank, int suit) { return ContainsCard(cards, TAROT_MAX_HAND, MakeCard(rank, suit)); }

} // namespace

// Working state of one discard decision. A card is in one of the two lists at a time; out is the
// caller's array, and done stops further moves once it has been filled.
struct TarotAI::KeepLists {
    CardCode candidates[TAROT_MAX_HAND] = {};
    CardCode kept[TAROT_MAX_HAND] = {};
    CardCode* out = nullptr;
    bool done = false;
    DiscardSuits suits;
};

// True means the discard is finished and the caller must stop; false means carry on. The card has
// to be a candidate still; otherwise the assertion fires and nothing moves.
bool TarotAI::KeepCard(CardCode card, KeepLists& k)
{
    if (k.done)
        return true;
    if (!InList(k.candidates, card) || InList(k.kept, card)) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    Move(k.candidates, k.kept, card);
    // The move that brings seven candidates down to six ends the choice and writes the result.
    if (CountList(k.candidates) < 7) {
        FinishDiscards(k);
        return true;
    }
    return false;
}

// Keeps both cards or neither. With eight candidates the first leaves seven and the second leaves
// six, which finishes; with seven there is room for one only, so nothing is kept.
bool TarotAI::KeepPair(CardCode first, CardCode second, KeepLists& k)
{
    if (CountList(k.candidates) < 8)
        return false;
    return KeepCard(first, k) || KeepCard(second, k);
}

void TarotAI::FinishDiscards(KeepLists& k)
{
    k.done = true;
    FinishDiscards(k.candidates, k.kept, k.out);
}

void TarotAI::FinishDiscards(CardCode* candidates, CardCode* kept, CardCode out[TAROT_CHIEN_SIZE])
{
    if (CountList(candidates) != TAROT_CHIEN_SIZE)
        Assert("false", kSource, __LINE__);
    // With fewer than six candidates, kept cards that may legally be discarded go back. The index
    // advances only past a refused card, because a removal brings the next card into the same
    // slot.
    for (int i = 0; CountList(candidates) < TAROT_CHIEN_SIZE && kept[i] != EMPTY_CARD;) {
        int reason = 0;
        if (tarotState->CanDiscardCard(kept[i], candidates, kept, &reason, false))
            Move(kept, candidates, kept[i]);
        else
            ++i;
    }
    // Of two neighbouring ranks split between the lists, the higher goes to the discard and the
    // lower is kept. With the 9 a candidate and 10 and jack kept, the 9 is swapped for the 10,
    // then the 10 for the jack. Each swap raises a candidate's rank and stops at 13, so the loop
    // ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (int s = CLUBS; s <= SPADES; ++s)
            for (int r = 9; r <= 12; ++r) {
                const CardCode low = MakeCard(r, s), high = MakeCard(r + 1, s);
                if (InList(candidates, low) && InList(kept, high)) {
                    Move(candidates, kept, low);
                    Move(kept, candidates, high);
                    changed = true;
                }
            }
    }
    std::string line = "SUMMARY: CHIEN: ";
    for (int i = 0; i < TAROT_CHIEN_SIZE; ++i) {
        out[i] = candidates[i];
        if (out[i] != EMPTY_CARD)
            line += GetTarotCardText(out[i]) + " ";
    }
    DebugPrintf("%s\n", line.c_str());
}

// Returns 0 for keeping suit by suit, 1 for table A and 2 for table B. Where the chance applies,
// each call draws afresh, so two calls for the same cards can differ.
int TarotAI::ChooseKeepTable(const CardCode* cards)
{
    if (ChanceAtLevel(2, 4)) {
        const int draw = RandomBelow(3);
        return draw == 0 ? 0 : draw == 1 ? 2 : 1;
    }
    const int t = CountSuit(cards, TAROT_TRUMPS, 1, 21);
    if (t > 8)
        return 0;
    // Eight trumps count as many with the Excuse, or with one of the top three and four from the
    // 14 up. The top trump is itself one of those four.
    if (t == 8 && (ContainsCard(cards, TAROT_MAX_HAND, TAROT_EXCUSE_CARD) ||
                   (CountSuit(cards, TAROT_TRUMPS, 19, 21) >= 1 && CountSuit(cards, TAROT_TRUMPS, 14, 21) >= 4)))
        return 0;
    return ContainsCard(cards, TAROT_MAX_HAND, TAROT_PETIT) ? 2 : 1;
}

// Adds a value for length to one for the court cards. Five cards with queen and jack but no king
// score 0 + 930, while three with king, queen and knight score -800 + 1250 = 450, so length can
// outweigh a better top.
int TarotAI::LongSuitScore(const CardCode* cards, int suit)
{
    static const int kByLength[8] = {-2500, -1600, -1200, -800, -400, 0, 50, 85};
    const int len = CountSuit(cards, suit, 1, TAROT_KING);
    int score = kByLength[len < 7 ? len : 7];
    if (len >= 6 && ChooseKeepTable(cards) != 0)
        score += 115;
    const bool k = Has(cards, TAROT_KING, suit), q = Has(cards, TAROT_QUEEN, suit), c = Has(cards, TAROT_KNIGHT, suit),
               j = Has(cards, TAROT_JACK, suit);
    // By queen, knight, jack without the king; with the king by queen and knight.
    static const int kWithoutKing[8] = {-100, 630, 670, 710, 920, 930, 1090, 1125};
    if (!k)
        return score + kWithoutKing[(q ? 4 : 0) + (c ? 2 : 0) + (j ? 1 : 0)];
    if (q)
        return score + (c ? 1250 : 1200);
    return score + (c ? 1150 : j ? 1125 : 1100);
}

int TarotAI::ChooseLongSuit(const CardCode* cards)
{
    int values[5] = {};
    for (int s = CLUBS; s <= SPADES; ++s)
        values[s] = LongSuitScore(cards, s);
    int best = UniqueMaxIndex(values, CLUBS, SPADES, -1000000);
    if (best != -1)
        return best;
    // Breaks a tie by length, then by small cards, then by suit number. The steps cannot overlap:
    // 32 times the largest mask is 65472, below 1048576, and the suit number is below 32. Suits
    // already at -1000000 stay out.
    for (int s = CLUBS; s <= SPADES; ++s)
        if (values[s] != -1000000)
            values[s] = CountSuit(cards, s, 1, TAROT_KING) * 1048576 + 32 * SmallCardMask(cards, s) + s;
    best = UniqueMaxIndex(values, CLUBS, SPADES, -1000000);
    if (best != -1)
        return best;
    Assert("false", kSource, __LINE__);
    return CLUBS;
}

// The court card pattern decides first and the small cards only within it, since a mask stays
// below 4096. King, 10 and 3 make pattern 2, so 8192 + 1024 + 8 = 9224.
int TarotAI::SuitKeepValue(int suit) const
{
    const bool k = Holds(TAROT_KING, suit), q = Holds(TAROT_QUEEN, suit), c = Holds(TAROT_KNIGHT, suit),
               j = Holds(TAROT_JACK, suit);
    int pattern = 0;
    if (!k)
        pattern = q && c ? 3 : 0;
    else if (!q)
        pattern = Holds(10, suit) && CountHeld(suit) <= 4 ? 2 : 1;
    else
        pattern = c && j ? 5 : 4;
    return 4096 * pattern + SmallCardMask(hand, suit);
}

// Picks the long suit, then if possible a suit to empty, and ranks the others. In list, index 0 is
// given up first and index 2 is the most worth keeping; voidFlag tells whether index 0 was picked
// as the suit to empty.
TarotAI::DiscardSuits TarotAI::ChooseDiscardSuits()
{
    DiscardSuits k;
    k.longSuit = ChooseLongSuit(hand);
    const int l = k.longSuit;
    int values[5] = {};
    k.voidFlag = false;
    for (int s = CLUBS; s <= SPADES; ++s) {
        // A suit with the king, with queen and knight together, or with more than six cards is not
        // a suit to empty. The long suit is ruled out as well.
        const bool excluded = s == l || Holds(TAROT_KING, s) || (Holds(TAROT_QUEEN, s) && Holds(TAROT_KNIGHT, s)) ||
                              CountHeld(s) > 6;
        if (excluded) {
            values[s] = s == l ? -1 : 0;
            continue;
        }
        k.voidFlag = true;
        // Fewer court cards give a higher value. The lowest possible here is 950, with queen and
        // jack, so a suit that qualifies beats the 0 and -1 of the excluded ones.
        values[s] = 1000 - (Holds(TAROT_QUEEN, s) ? 35 : 0) - (Holds(TAROT_KNIGHT, s) ? 25 : 0) -
                    (Holds(TAROT_JACK, s) ? 15 : 0);
    }
    if (k.voidFlag) {
        int best = UniqueMaxIndex(values, CLUBS, SPADES, -1000000);
        if (best == -1) {
            // Among equals the lower mask wins: 8 and 7 give 10000 - 384 = 9616, a lone 9 gives
            // 9488. If that ties too, the suit number decides.
            for (int s = CLUBS; s <= SPADES; ++s)
                if (values[s] != -1000000)
                    values[s] = 10000 - SmallCardMask(hand, s);
            best = UniqueMaxIndex(values, CLUBS, SPADES, -1000000);
        }
        if (best == -1) {
            for (int s = CLUBS; s <= SPADES; ++s)
                if (values[s] != -1000000)
                    values[s] = s;
            best = UniqueMaxIndex(values, CLUBS, SPADES, -1000000);
        }
        if (best == -1) {
            Assert("false", kSource, __LINE__);
            best = CLUBS;
        }
        k.list[0] = best;
    }
    // The value 1000000 lies far above any keep value, at most 22526, so the long suit and the
    // suit to empty sort behind the suits being ranked.
    for (int s = CLUBS; s <= SPADES; ++s)
        values[s] = s == l || (k.voidFlag && s == k.list[0]) ? 1000000 : SuitKeepValue(s);
    if (k.voidFlag) {
        k.list[1] = NthSmallestIndex(1, values, CLUBS, SPADES);
        k.list[2] = NthSmallestIndex(2, values, CLUBS, SPADES);
    } else {
        for (int i = 0; i < 3; ++i)
            k.list[i] = NthSmallestIndex(i + 1, values, CLUBS, SPADES);
    }
    return k;
}

// Goes from one rank to the other, both included, in either direction. Ranks that are not
// candidates are passed over, which keeps KeepCard's assertion quiet; true means the discard is
// finished.
bool TarotAI::KeepRanks(int suit, int from, int to, KeepLists& k)
{
    const int step = from <= to ? 1 : -1;
    for (int r = from;; r += step) {
        const CardCode card = MakeCard(r, suit);
        if (InList(k.candidates, card) && KeepCard(card, k))
            return true;
        if (r == to)
            return false;
    }
}

bool TarotAI::KeepByTable(int table, KeepLists& k)
{
    // A row is tried in all eligible suits before the next row, so row order outranks suit order.
    for (const KeepRow& row : kKeepTables[table - 1])
        for (int s = CLUBS; s <= SPADES; ++s) {
            if (s == k.suits.longSuit || (k.suits.voidFlag && s == k.suits.list[0]))
                continue;
            const CardCode first = MakeCard(row.first, s);
            const CardCode second = row.second == -1 ? EMPTY_CARD : MakeCard(row.second, s);
            if (!InList(k.candidates, first) || (second != EMPTY_CARD && !InList(k.candidates, second)))
                continue;
            int keptOfSuit = 0;
            for (int i = 0; i < TAROT_MAX_HAND; ++i)
                keptOfSuit += k.kept[i] != EMPTY_CARD && GetSuit(k.kept[i]) == s;
            // Cards of the suit kept earlier count towards the row's small cards. For a queen with
            // two small cards and one card already kept, one more is needed, so two cards in all
            // and at least eight candidates.
            const int m = std::max(0, row.small - keptOfSuit);
            const int cards = second == EMPTY_CARD ? 1 : 2;
            // A row that does not fit whole is skipped for this suit, so no part of it is kept; a
            // later, smaller row may still fit.
            if (cards + m > CountList(k.candidates) - TAROT_CHIEN_SIZE)
                continue;
            if (KeepCard(first, k) || (second != EMPTY_CARD && KeepCard(second, k)))
                return true;
            for (int r = 10, left = m; r >= 1 && left > 0; --r)
                if (InList(k.candidates, MakeCard(r, s))) {
                    --left;
                    if (KeepCard(MakeCard(r, s), k))
                        return true;
                }
        }
    const int l = k.suits.longSuit;
    const int* list = k.suits.list;
    // What the rows left open is filled from the long suit first and the suit at index 0 last,
    // small cards from the 10 down and court cards from the jack up.
    return KeepRanks(l, 10, 1, k) || KeepRanks(l, 11, 13, k) || KeepRanks(list[2], 10, 1, k) ||
           KeepRanks(list[1], 10, 1, k) || KeepRanks(list[2], 11, 13, k) || KeepRanks(list[1], 11, 13, k) ||
           KeepRanks(list[0], 10, 1, k) || KeepRanks(list[0], 11, 13, k);
}

// Unlike the fill after the tables, this deals with a whole suit, small and court cards, before it
// goes to the next.
bool TarotAI::KeepInSuitOrder(KeepLists& k)
{
    for (int s : {k.suits.list[2], k.suits.longSuit, k.suits.list[1], k.suits.list[0]})
        if (KeepRanks(s, 10, 1, k) || KeepRanks(s, 11, 13, k))
            return true;
    return false;
}

void TarotAI::ChooseDiscards(CardCode out[TAROT_CHIEN_SIZE])
{
    for (int i = 0; i < TAROT_CHIEN_SIZE; ++i)
        out[i] = EMPTY_CARD;
    int small = 0;
    for (int i = 0; i < TAROT_MAX_HAND; ++i)
        small += hand[i] != EMPTY_CARD && TarotState::IsSmallCard(hand[i]);
    // With six small cards or fewer there is nothing to choose: all of them go, and the lowest
    // trumps make up the number.
    if (small <= TAROT_CHIEN_SIZE) {
        int n = 0;
        for (int i = 0; i < TAROT_MAX_HAND; ++i)
            if (hand[i] != EMPTY_CARD && TarotState::IsSmallCard(hand[i]))
                out[n++] = hand[i];
        const bool petit = HoldsCard(TAROT_PETIT);
        for (int k = 1; n < TAROT_CHIEN_SIZE; ++k) {
            // The Petit is the lowest trump, so holding it shifts the count by one and it stays in
            // hand. With four small cards and the Petit, the second and third lowest trumps are
            // taken.
            const CardCode low = NthLowestHeld(k + (petit ? 1 : 0), TAROT_TRUMPS);
            if (low == EMPTY_CARD)
                break;
            out[n++] = low;
        }
        return;
    }
    KeepLists k;
    k.out = out;
    for (int i = 0; i < TAROT_MAX_HAND; ++i)
        if (hand[i] != EMPTY_CARD)
            AddCardToArray(k.candidates, TAROT_MAX_HAND, hand[i]);
    // More than six small cards are in the list here, so keeping all the others leaves at least
    // seven candidates and cannot finish the discard.
    for (int i = 0; i < TAROT_MAX_HAND; ++i)
        if (hand[i] != EMPTY_CARD && !TarotState::IsSmallCard(hand[i]) && KeepCard(hand[i], k))
            return;
    for (int s = CLUBS; s <= SPADES; ++s)
        if (Holds(TAROT_KING, s) && Holds(TAROT_QUEEN, s) && KeepCard(MakeCard(TAROT_QUEEN, s), k))
            return;
    for (int s = CLUBS; s <= SPADES; ++s)
        if (!Holds(TAROT_KING, s) && Holds(TAROT_QUEEN, s) && Holds(TAROT_KNIGHT, s) &&
            KeepPair(MakeCard(TAROT_QUEEN, s), MakeCard(TAROT_KNIGHT, s), k))
            return;
    for (int s = CLUBS; s <= SPADES; ++s)
        if (Holds(TAROT_KING, s) && !Holds(TAROT_QUEEN, s) && Holds(TAROT_KNIGHT, s) &&
            KeepCard(MakeCard(TAROT_KNIGHT, s), k))
            return;
    k.suits = ChooseDiscardSuits();
    const int l = k.suits.longSuit;
    // Takes back what the steps above kept of the long suit below the king, so that the loop after
    // this can choose its cards afresh and count them from the king.
    for (int r = TAROT_QUEEN; r >= 1; --r)
        if (InList(k.kept, MakeCard(r, l)))
            Move(k.kept, k.candidates, MakeCard(r, l));
    int counter = Holds(TAROT_KING, l) ? 1 : 0;
    int skip = 0;
    const int len = CountHeld(l);
    for (int r = TAROT_QUEEN; r >= 1 && counter < 7; --r) {
        const CardCode card = MakeCard(r, l);
        if (!InList(k.candidates, card))
            continue;
        // A suit longer than seven may pass over as many cards as it has too many. After one kept
        // card, a card is passed over if the next lower is there too; after two, any court card
        // is. With king, queen, knight and five small cards, the queen is passed over and the
        // knight kept.
        if (skip < len - 7 && (counter == 1 || counter == 2)) {
            const bool skipped =
                counter == 1 ? r > 1 && InList(k.candidates, MakeCard(r - 1, l)) : r >= TAROT_JACK;
            if (skipped) {
                ++skip;
                continue;
            }
        }
        if (KeepCard(card, k))
            return;
        ++counter;
    }
    bool complete = false;
    // The Petit test comes first, so with the Petit in hand IsStrongHand is not called and draws
    // no random number.
    if (!HoldsCard(TAROT_PETIT) && IsStrongHand()) {
        complete = KeepByTable(2, k);
    } else {
        const int table = ChooseKeepTable(hand);
        if (table == 1 || table == 2)
            complete = KeepByTable(table, k);
        else
            complete = KeepInSuitOrder(k);
    }
    if (!complete) {
        Assert("false", kSource, __LINE__);
        FinishDiscards(k);
    }
}

// ChooseDiscards takes no player and works on the members hand and level, so Analyse has to run
// first.
void TarotAI::DiscardChien(int who, int skill)
{
    Analyse(who, skill);
    CardCode discard[TAROT_CHIEN_SIZE];
    ChooseDiscards(discard);
    int placed = 0;
    for (CardCode card : discard) {
        if (card == EMPTY_CARD)
            continue;
        const TarotRecord& r = Rec();
        int reason = 0;
        // Checks against the record itself, not the lists used for choosing. A refused card is
        // left out and not replaced, so fewer than six may be placed.
        if (!tarotState->CanDiscardCard(card, r.chien, r.players[seat].hand, &reason, false)) {
            Assert("false", kSource, __LINE__);
            continue;
        }
        tarotGame->TransferChienCard(card, false);
        ++placed;
    }
    if (placed < TAROT_CHIEN_SIZE)
        Assert("false", kSource, __LINE__);
}

// Grades the trumps from 0 to 2, the higher counts including the top cards. 21, 19, 16, 15 and 13
// give 2; 21, 16 and 14 give 1.
int TarotAI::TrumpQuality()
{
    if (ChanceAtLevel(2, 4))
        return RandomBelow(3);
    const int high3 = CountSuit(cardsSinceDeal, TAROT_TRUMPS, 19, 21);
    const int high8 = CountSuit(cardsSinceDeal, TAROT_TRUMPS, 14, 21);
    if (CountSuit(cardsSinceDeal, TAROT_TRUMPS, 18, 21) >= 2 && CountSuit(cardsSinceDeal, TAROT_TRUMPS, 13, 21) >= 5)
        return 2;
    return high3 >= 1 && high8 >= 3 ? 1 : 0;
}

// The chien counts only for the taker and only below Garde Sans, since from that bid on the taker
// does not see it.
int TarotAI::EstimatedSuitCount(int suit)
{
    int n = CountSuit(cardsSinceDeal, suit, 1, 21);
    const TarotRecord& r = Rec();
    if (taker == seat && r.players[seat].bid < TAROT_GARDE_SANS)
        n += CountSuit(r.chien, suit, 1, 21);
    return Blurred(n);
}

// Level 1 tosses a coin, and level 2 does so in one case out of four. Otherwise trump number,
// trump quality and court cards are weighed together.
bool TarotAI::IsStrongHand()
{
    if (level == 1)
        return RandomBelow(2) != 0;
    if (level == 2 && RandomBelow(4) == 0)
        return RandomBelow(2) != 0;
    const int t = TrumpQuality();
    const bool x = ContainsCard(cardsSinceDeal, TAROT_MAX_HAND, TAROT_EXCUSE_CARD);
    int h = 0;
    for (int s = CLUBS; s <= SPADES; ++s) {
        // A king with the queen is worth 20, with the knight 15, otherwise 10. A queen without the
        // king counts 5, and only if the suit is estimated at more than two cards.
        if (Has(cardsSinceDeal, TAROT_KING, s))
            h += Has(cardsSinceDeal, TAROT_QUEEN, s) ? 20 : Has(cardsSinceDeal, TAROT_KNIGHT, s) ? 15 : 10;
        else if (Has(cardsSinceDeal, TAROT_QUEEN, s) && EstimatedSuitCount(s) > 2)
            h += 5;
    }
    const int tt = trumpsSinceDeal;
    // Without the Petit more is asked. Nine trumps of quality 1 need more than 19 points: king and
    // queen of one suit are enough, king and knight are not. With the Petit, nine trumps of that
    // quality are enough alone.
    if (!ContainsCard(cardsSinceDeal, TAROT_MAX_HAND, TAROT_PETIT))
        return tt > 10 || (tt == 10 && t > 0 && h > 9) || (tt == 9 && t > 0 && h > 19) ||
               (tt == 8 && ((x && t > 0) || t > 1) && h > 24);
    return (tt > 7 && h > 39) || (tt > 8 && h > 29) || tt > 9 || (tt == 9 && (x || t > 0)) ||
           (tt == 8 && ((x && t > 0) || t > 1));
}

// At level 2 a coin is tossed one time in four, so a misère that may be declared is passed up
// about once in eight.
bool TarotAI::DecideMisere()
{
    if (!tarotState->CanDeclareMisere(seat))
        return false;
    if (level == 1)
        return RandomBelow(2) != 0;
    if (level == 2 && RandomBelow(4) == 0)
        return RandomBelow(2) != 0;
    return true;
}

// Starts from the highest level held and can only go down. Level 1 may drop a single poignée or
// announce a higher one a step lower; level 2 may drop one only with exactly nine trumps.
int TarotAI::ChoosePoigneeLevel()
{
    const int base = tarotState->GetPoigneeLevelHeld(seat);
    if (level == 1) {
        if (base == 1 && RandomBelow(3) == 0)
            return 0;
        if (base >= 2 && RandomBelow(4) == 0)
            return base - 1;
    } else if (level == 2) {
        if (base == 1 && CountHeld(TAROT_TRUMPS) == 9 && RandomBelow(4) == 0)
            return 0;
    }
    return base;
}

void TarotAI::MakeDeclarations(int who, int skill)
{
    Analyse(who, skill);
    if (DecideMisere())
        tarotState->SetMisere(seat, true);
    const int poignee = ChoosePoigneeLevel();
    // The level is stored even when it is 0; cards to show are picked only for a real poignée.
    tarotState->SetPoigneeLevel(seat, poignee);
    if (poignee > 0)
        tarotState->ChoosePoigneeCards(seat, poignee);
}
