// The one routine that values every poker hand, high or low, with or without jokers.
#include "games/poker/model/PokerHand.h"

#include "base/Assert.h"

namespace {
constexpr const char* kEvalSource = "card\\poker\\pkreval";

// The condition's own text goes into the message, so the names of the variables used in a check
// show up there.
#define POKER_CHECK(cond)                           \
    do {                                            \
        if (!(cond))                                \
            Assert(#cond, kEvalSource, __LINE__);   \
    } while (0)

// A value back to the rank a card of it has.
u8 RankOf(int value) { return (value == 1 || value == 14) ? AceRank.ucRank : static_cast<u8>(value - 2); }

// Gives the row of a suit in the per-suit tables; a suit outside the four gives -1, and Count then
// leaves the card out of those tables.
int SuitIndexOf(u8 suitAndRank)
{
    switch (suitAndRank & 0xF0u) {
    case 0x40: return 0;
    case 0x30: return 1;
    case 0x20: return 2;
    case 0x10: return 3;
    default: return -1;
    }
}

// The values of a matched tiger or dog in descending order: v[0] becomes the strength and the rest
// the kickers. They mean something only when found is set.
struct FiveValues {
    bool found = false;
    u8 v[5] = {};
};

// Values one hand once. Count fills the tables, FindGroups picks the two largest groups, and Run
// then tests the categories from the best down and returns the first that fits. The tables are not
// reset and bugsLeft is used up along the way, so an object serves a single Run. It keeps a
// reference to the hand, which must outlive it.
class Evaluation {
public:
    Evaluation(const PokerHand& hand, bool high, bool aceHigh, bool aceLow, bool straights, bool fourFlush,
               bool tigers, bool dogs)
        : hand(hand), bHighValue(high), bAllowStraightsAndFlushes(straights), bAllowFourFlush(fourFlush),
          bAllowTigers(tigers), bAllowDogs(dogs), H(aceHigh ? 1 : 0), L(aceLow ? 1 : 0), shSize(hand.shSize)
    {
    }

    PokerHandValue Run();

private:
    // Cards of a value with the bugs added as aces, at both ends. Wild cards are left out and
    // added through W where they count.
    int c(int v) const { return pshValueCount[v] + ((v == 14 || v == 1) ? shBugCount : 0); }
    // Values 1 and 14 lead to the same ace bit, so a suited ace answers at either end whatever the
    // ace flags say; the callers' ranges limit which end is asked for.
    bool HeldInSuit(int suit, int value) const { return (suitRanks[suit] >> RankOf(value)) & 1u; }
    // The group range has one end for the ace: 14 down to 2 when the ace may be high, 13 down to 1
    // otherwise. An ace counted at both 1 and 14 is therefore not seen as two groups.
    int GroupTop() const { return KingValue.ucValue + H; }
    int GroupBottom() const { return AceLowValue.ucValue + H; }
    // The lowest top a straight may have: 5 when the ace may be low (5 4 3 2 A), else 6. The five
    // values below a top thus stay at 1 or above.
    int StraightBottom() const { return SixValue.ucValue - L; }
    int FlushBottom() const { return TwoValue.ucValue - L; }

    void Count();
    void FindGroups();
    int FindStraightTop() const;
    // The ends held (in the suit, or in any suit when suit is -1) or bought, then the middle values.
    // The dog's ace: any natural ace; a joker or, failing that, a bug only when the ace may be high.
    FiveValues Pattern(int suit, int top, int bottom, const int middle[4], bool dogAce) const;
    // Tries the big pattern in the four suits and turns to the little one only when no suit gave a
    // big one. A result with a zero category byte means none was found.
    PokerHandValue BestPatternFlush(PokerHandCategory category, int bigTop, int bigBottom, const int bigMiddle[4],
                                    bool bigAllowed, int littleTop, int littleBottom, const int littleMiddle[4]);
    // The next kicker below `from` (exclusive) in the group range other than the excluded values;
    // a bug stands for the ace at 14 or 1 while one is left (at 1 only when lowOnly).
    u8 NextKicker(int from, int exclude1, int exclude2, bool lowOnly);
    // Gives each wild of a low hand the lowest value not yet used, keeping the kickers in
    // descending order. The kickers must be packed at the front, with zeros behind.
    void FillLowWildKickers(u8* kickers, int slots, int groupValue);
    PokerHandValue MakeNoPair();
    // Run's results pass through here for a last check of the counters; the value itself is
    // returned unchanged.
    PokerHandValue Finish(const PokerHandValue& value);

    const PokerHand& hand;
    const bool bHighValue;
    const bool bAllowStraightsAndFlushes;
    const bool bAllowFourFlush;
    const bool bAllowTigers;
    const bool bAllowDogs;
    // H and L are 1 when the ace may be high or low, else 0, so that they can shift the range
    // limits by arithmetic.
    const int H;
    const int L;
    const int shSize;

    // Natural cards by value 1 to 14; an ace is entered at each end that its flags allow.
    int pshValueCount[15] = {};
    int shWildCount = 0;
    int shBugCount = 0;
    // Jokers that may stand for any card in straights, flushes, tigers and dogs: bugs and wilds in
    // a high hand, none in a low one.
    int J = 0;
    // Wilds that enlarge the biggest group, again zero for a low hand. Bugs are not in it, since
    // c() already counts them as aces.
    int W = 0;
    // A bit per rank for the natural cards of a suit, so a joker does not show here.
    u16 suitRanks[4] = {};
    int suitCount[4] = {};
    // Bugs not yet spent as a kicker; NextKicker lowers it so that one bug does not fill two
    // places.
    int bugsLeft = 0;

    // The value of the largest group, the highest one among equals; it stays 0 for a low hand made
    // up of wilds alone.
    int ucMostHighIndex = 0;
    int mostCount = 0;
    int second = 0;
    int secondCount = 0;

    bool bFlush = false;
    bool bFourFlush = false;
    // The highest value of the best straight in any suits, or 0 when there is none.
    int straightTop = 0;
    u8 flushValues[4][5] = {};
    int shBestFlushSuitIndex = -1;
    // Held back until straights, trips and two pair have been ruled out, as those rank above a
    // four-flush.
    PokerHandValue fourFlushValue;
};

void Evaluation::Count()
{
    for (int i = 0; i < shSize; ++i) {
        const u8 card = hand.ppcCardsInHand[i].ucSuitAndRank;
        const u8 rank = card & 0x0Fu;
        if (rank > WildRank.ucRank)
            continue;  // an unset card has no value to count
        if (rank == WildRank.ucRank) {
            ++shWildCount;
            continue;
        }
        if (rank == BugRank.ucRank) {
            ++shBugCount;
            continue;
        }
        if (rank == AceRank.ucRank) {
            // With both flags set one ace is entered twice, once at 14 and once at 1, so a
            // straight can use it at either end.
            if (H)
                ++pshValueCount[AceHighValue.ucValue];
            if (L)
                ++pshValueCount[AceLowValue.ucValue];
        } else {
            // The two has rank 0, hence the offset of 2.
            ++pshValueCount[rank + 2];
        }
        const int suit = SuitIndexOf(card);
        if (suit >= 0) {
            suitRanks[suit] = static_cast<u16>(suitRanks[suit] | (1u << rank));
            ++suitCount[suit];
        }
    }
    // For a low hand helping the cards into a better category would harm them, so both stay zero.
    // There bugs act as aces and wilds are handed low values where the kickers are made.
    J = bHighValue ? shBugCount + shWildCount : 0;
    W = bHighValue ? shWildCount : 0;
    bugsLeft = shBugCount;
}

void Evaluation::FindGroups()
{
    // Going down with a strict comparison lets the highest value win a tie: K K 9 5 5 gives 13 as
    // the main group and 5 as the second.
    for (int v = GroupTop(); v >= GroupBottom(); --v)
        if (c(v) > mostCount) {
            mostCount = c(v);
            ucMostHighIndex = v;
        }
    // A bug would have counted as an ace, so no group at all means no natural card and no bug. In
    // a high hand the wilds then form a group of the top value.
    if (mostCount == 0) {
        POKER_CHECK(shWildCount);
        if (bHighValue)
            ucMostHighIndex = KingValue.ucValue + H;
    }
    for (int v = GroupTop(); v >= GroupBottom(); --v)
        if (v != ucMostHighIndex && c(v) > secondCount) {
            secondCount = c(v);
            second = v;
        }
}

int Evaluation::FindStraightTop() const
{
    // In a low hand a bug can still be the ace of a straight, and only that; J is zero there.
    const bool lowBug = !bHighValue && shBugCount > 0;
    for (int t = GroupTop(); t >= StraightBottom(); --t) {
        // The supply of jokers starts afresh for each top tried. For 5 6 8 9 and a joker, top 10
        // needs two and fails, while top 9 needs one for the seven and is returned.
        int j = J;
        bool covered = true;
        for (int i = 0; i < 5 && covered; ++i) {
            const int v = t - i;
            if (pshValueCount[v] > 0 || (lowBug && (v == 1 || v == 14)))
                continue;
            if (j > 0)
                --j;
            else
                covered = false;
        }
        // Tops are tried from the highest down, so the first one covered is the best.
        if (covered)
            return t;
    }
    return 0;
}

FiveValues Evaluation::Pattern(int suit, int top, int bottom, const int middle[4], bool dogAce) const
{
    // A pattern spans six values and needs both ends and at least three of the four in between.
    // Jokers are spent in a fixed order, top, bottom, then the middle values as listed, from a
    // local copy of J.
    FiveValues result;
    int j = J;
    auto held = [&](int value) {
        return suit >= 0 ? HeldInSuit(suit, value) : pshValueCount[value] > 0;
    };
    auto heldOrBought = [&](int value) {
        if (held(value))
            return true;
        if (j > 0) {
            --j;
            return true;
        }
        return false;
    };
    bool haveTop = false;
    if (dogAce) {
        haveTop = pshValueCount[AceHighValue.ucValue] > 0 || pshValueCount[AceLowValue.ucValue] > 0;
        if (!haveTop && H && j > 0) {
            --j;
            haveTop = true;
        }
        if (!haveTop && H && shBugCount > 0)
            haveTop = true;
    } else {
        haveTop = heldOrBought(top);
    }
    // The bottom is asked for only once the top is there, so a joker is not spent on it in vain.
    if (!haveTop || !heldOrBought(bottom))
        return result;
    int missing = -1;
    int missingCount = 0;
    // The middle values count in any suit, also for a suited pattern.
    for (int m = 0; m < 4; ++m) {
        if (pshValueCount[middle[m]] > 0)
            continue;
        if (j > 0) {
            --j;
            continue;
        }
        missing = m;
        ++missingCount;
    }
    // One gap is allowed because five cards cannot cover six values; with two, fewer than five
    // values remain.
    if (missingCount >= 2)
        return result;
    result.found = true;
    result.v[0] = static_cast<u8>(top);
    // Copies three middle values and skips the gap: 7 6 4 3 2 of the little dog misses 5 and comes
    // out as 7 6 4 3 2. Without a gap the first three are taken, which are the highest because
    // callers list them in descending order.
    int n = 1;
    for (int m = 0; m < 4 && n < 4; ++m)
        if (m != missing)
            result.v[n++] = static_cast<u8>(middle[m]);
    result.v[4] = static_cast<u8>(bottom);
    return result;
}

PokerHandValue Evaluation::BestPatternFlush(PokerHandCategory category, int bigTop, int bigBottom,
                                            const int bigMiddle[4], bool bigAllowed, int littleTop,
                                            int littleBottom, const int littleMiddle[4])
{
    PokerHandValue best;
    // A zero byte can mark "nothing yet" because real categories start at 1.
    for (int pass = 0; pass < 2 && best.ucCategoryAndStrength == 0; ++pass) {
        if (pass == 0 && !bigAllowed)
            continue;
        for (int s = 0; s < 4; ++s) {
            // Jokers count towards the suit, but fewer than five cards with them cannot be a
            // flush.
            if (suitCount[s] + J < 5)
                continue;
            const FiveValues f = pass == 0 ? Pattern(s, bigTop, bigBottom, bigMiddle, false)
                                           : Pattern(s, littleTop, littleBottom, littleMiddle, false);
            if (!f.found)
                continue;
            const PokerHandValue value(category, PokerCardValue{f.v[0]}, PokerCardValue{f.v[1]},
                                       PokerCardValue{f.v[2]}, PokerCardValue{f.v[3]}, PokerCardValue{f.v[4]});
            if (best.ucCategoryAndStrength == 0 || value.ucCategoryAndStrength > best.ucCategoryAndStrength ||
                (value.ucCategoryAndStrength == best.ucCategoryAndStrength && value.usKickers > best.usKickers))
                best = value;
        }
    }
    return best;
}

u8 Evaluation::NextKicker(int from, int exclude1, int exclude2, bool lowOnly)
{
    for (int v = from - 1; v >= GroupBottom(); --v) {
        if (v == exclude1 || v == exclude2)
            continue;
        // A natural card is taken before a bug at the same value. The value is returned once
        // however many cards have it, since the next call starts below it.
        if (pshValueCount[v] > 0)
            return static_cast<u8>(v);
        // With lowOnly a bug may fill only the place at 1. In a no-pair hand with a high ace the
        // bug is already the top card, so it must not come back as a kicker.
        const bool aceValue = lowOnly ? v == 1 : (v == 14 || v == 1);
        if (aceValue && bugsLeft > 0) {
            --bugsLeft;
            return static_cast<u8>(v);
        }
    }
    return 0;
}

void Evaluation::FillLowWildKickers(u8* kickers, int slots, int groupValue)
{
    for (int wilds = shWildCount; wilds > 0; --wilds) {
        int filled = 0;
        while (filled < slots && kickers[filled] != 0)
            ++filled;
        if (filled >= slots)
            return;
        // For a low pair of aces with 9 6 and a wild, 1 is the group's own value, so the wild
        // becomes 2 and the kickers read 9 6 2.
        int v = TwoValue.ucValue - L;
        for (;; ++v) {
            bool taken = v == groupValue;
            for (int k = 0; k < filled; ++k)
                taken = taken || kickers[k] == v;
            if (!taken)
                break;
        }
        // Inserted so the kickers stay descending.
        int pos = 0;
        while (pos < filled && kickers[pos] > v)
            ++pos;
        for (int k = filled; k > pos; --k)
            kickers[k] = kickers[k - 1];
        kickers[pos] = static_cast<u8>(v);
    }
}

PokerHandValue Evaluation::MakeNoPair()
{
    u8 k[4] = {};
    int from = GroupTop() + 1;
    for (int i = 0; i < 4; ++i) {
        // A hand of n cards has n - 1 kickers, so shorter hands leave the remaining places at
        // zero.
        if (shSize < i + 2)
            break;
        k[i] = NextKicker(from, ucMostHighIndex, -1, true);
        if (k[i] == 0)
            break;
        from = k[i];
    }
    int strength = ucMostHighIndex;
    // The wilds of a low hand are first put on the lowest free values and then moved up if that
    // made a straight, tiger or dog, any of which would be worse than no pair.
    if (!bHighValue && shWildCount > 0) {
        bool marked[16] = {};
        bool wildValue[16] = {};
        if (strength)
            marked[strength] = true;
        for (u8 v : k)
            if (v)
                marked[v] = true;
        // With a low ace, 8 6 4 and two wilds become 8 6 4 2 1.
        for (int w = 0; w < shWildCount; ++w) {
            int v = TwoValue.ucValue - L;
            while (v < 15 && marked[v])
                ++v;
            if (v < 15) {
                marked[v] = true;
                wildValue[v] = true;
            }
        }
        auto lowest = [&]() {
            for (int v = 1; v < 15; ++v)
                if (marked[v])
                    return v;
            return 0;
        };
        auto highest = [&]() {
            for (int v = 14; v >= 1; --v)
                if (marked[v])
                    return v;
            return 0;
        };
        auto runs = [&](int from2, int to) {
            // Every marked value lies within from2..to and both ends are marked.
            if (!marked[from2] || !marked[to])
                return false;
            for (int v = 1; v < 15; ++v)
                if (marked[v] && (v < from2 || v > to))
                    return false;
            return true;
        };
        auto highestWild = [&](int atMost) {
            for (int v = atMost; v >= 1; --v)
                if (wildValue[v])
                    return v;
            return 0;
        };
        // Moves the wild mark along with the value, so the same wild can be moved again in a later
        // round.
        auto move = [&](int fromValue, int toValue) {
            marked[fromValue] = wildValue[fromValue] = false;
            marked[toValue] = wildValue[toValue] = true;
        };
        if (shSize == 5 && (bAllowStraightsAndFlushes || (bAllowDogs && !L))) {
            int low = TwoValue.ucValue - L;
            int high = highest();
            if (bAllowStraightsAndFlushes) {
                // Repeats because a move can produce another pattern. With a low ace, 5 4 3 and
                // two wilds start as 5 4 3 2 1; the wild at 2 goes to 6, and 6 5 4 3 1 is no
                // straight.
                while ((low + 4 < 15 && runs(low, low + 4)) || (bAllowTigers && runs(3, 8)) ||
                       (bAllowDogs && runs(2, 7))) {
                    const int wild = highestWild(14);
                    // Nothing above the ace to move to: the straight stands.
                    if (wild == 0 || high + 1 > 14)
                        break;
                    move(wild, high + 1);
                    low = lowest();
                    ++high;
                }
            } else if (high == 7) {
                // A little dog needs both its 2 and its 7. A wild at 2 is moved into the gap, so 7
                // 5 4 3 and a wild become 7 6 5 4 3 instead of 7 5 4 3 2.
                if (wildValue[2]) {
                    int v = 3;
                    while (v < 15 && marked[v])
                        ++v;
                    if (v < 15)
                        move(2, v);
                } else {
                    // Here the 2 is a natural card, so the highest wild goes just above the 7
                    // instead, which makes the hand eight high.
                    const int wild = highestWild(7);
                    if (wild && !marked[8])
                        move(wild, 8);
                }
            }
        }
        // Reads the marks back from the top, since after the moves a wild may be the highest card.
        u8 values[5] = {};
        int n = 0;
        for (int v = 14; v >= 1 && n < 5; --v)
            if (marked[v])
                values[n++] = static_cast<u8>(v);
        strength = values[0];
        for (int i = 0; i < 4; ++i)
            k[i] = values[i + 1];
    }
    {
        const int ucKicker1 = k[0], ucKicker2 = k[1], ucKicker3 = k[2], ucKicker4 = k[3];
        // Hides the member of the same name: the checks below must see the strength after the
        // wilds were placed, not the value FindGroups chose.
        const int ucMostHighIndex = strength;
        POKER_CHECK((shSize < 2) || (ucKicker1 != EmptyValue.ucValue));
        POKER_CHECK((shSize < 3) || (ucKicker2 != EmptyValue.ucValue));
        POKER_CHECK((shSize < 4) || (ucKicker3 != EmptyValue.ucValue));
        POKER_CHECK((shSize < 5) || (ucKicker4 != EmptyValue.ucValue));
        // The values are distinct and descending here, so looking at both ends is enough for the
        // dog and tiger checks: an ace with last kicker 9 means five values out of the six from 9
        // to 14.
        POKER_CHECK((shSize < 5) || !bAllowStraightsAndFlushes || (ucMostHighIndex != (ucKicker1 + 1)) ||
                    (ucKicker1 != (ucKicker2 + 1)) || (ucKicker2 != (ucKicker3 + 1)) ||
                    (ucKicker3 != (ucKicker4 + 1)));
        POKER_CHECK((shSize < 5) || !bAllowDogs || (ucMostHighIndex != AceHighValue.ucValue) ||
                    (ucKicker4 != NineValue.ucValue));
        POKER_CHECK((shSize < 5) || !bAllowDogs || (ucMostHighIndex != SevenValue.ucValue) ||
                    (ucKicker4 != TwoValue.ucValue));
        POKER_CHECK((shSize < 5) || !bAllowTigers || (ucMostHighIndex != KingValue.ucValue) ||
                    (ucKicker4 != EightValue.ucValue));
        POKER_CHECK((shSize < 5) || !bAllowTigers || (ucMostHighIndex != EightValue.ucValue) ||
                    (ucKicker4 != ThreeValue.ucValue));
    }
    return PokerHandValue(NoPair, PokerCardValue{static_cast<u8>(strength)}, PokerCardValue{k[0]},
                          PokerCardValue{k[1]}, PokerCardValue{k[2]}, PokerCardValue{k[3]});
}

PokerHandValue Evaluation::Finish(const PokerHandValue& value)
{
    // No card may have been entered at value 0, nor an ace at an end that its flag forbids.
    POKER_CHECK(pshValueCount[EmptyValue.ucValue] == 0);
    if (!H)
        POKER_CHECK(pshValueCount[AceHighValue.ucValue] == 0);
    if (!L)
        POKER_CHECK(pshValueCount[AceLowValue.ucValue] == 0);
    return value;
}

PokerHandValue Evaluation::Run()
{
    // The tables must be filled before the groups are sought, and everything below reads both.
    Count();
    FindGroups();
    // Five alike takes help from jokers in an ordinary deck: four kings and a wild, or four aces
    // and a bug, which c() counts as the fifth ace.
    if (mostCount + W >= 5)
        return Finish(PokerHandValue(FiveOfAKind, PokerCardValue{static_cast<u8>(ucMostHighIndex)}));

    // Four cards are enough only when a four-flush may count. When this block is skipped,
    // straightTop and both flush flags keep their empty state and the later tests for them fail.
    if (bAllowStraightsAndFlushes && (shSize >= 5 || (shSize >= 4 && bAllowFourFlush))) {
        straightTop = FindStraightTop();
        // Only finds out whether some suit has a flush, so it can stop at the first; the best suit
        // is chosen further down. A real flush cancels a four-flush noted for an earlier suit.
        for (int s = 0; s < 4; ++s) {
            if (suitCount[s] + J >= 5) {
                bFlush = true;
                bFourFlush = false;
                break;
            }
            if (bAllowFourFlush && suitCount[s] + J == 4)
                bFourFlush = true;
        }
        // Tiger flush is tested before dog flush, and both before the straight flush, since the
        // first match is returned.
        if (bFlush && bAllowTigers) {
            const int big[4] = {12, 11, 10, 9};
            const int little[4] = {7, 6, 5, 4};
            const PokerHandValue tiger = BestPatternFlush(TigerFlush, 13, 8, big, true, 8, 3, little);
            if (tiger.ucCategoryAndStrength)
                return Finish(tiger);
        }
        if (bFlush && bAllowDogs) {
            // The big dog has an ace on top, so it is allowed only when the ace may be high.
            const int big[4] = {13, 12, 11, 10};
            const int little[4] = {6, 5, 4, 3};
            const PokerHandValue dog = BestPatternFlush(DogFlush, 14, 9, big, H == 1, 7, 2, little);
            if (dog.ucCategoryAndStrength)
                return Finish(dog);
        }
        // A flush and a straight in the same hand need not share their cards, so the run is
        // searched again within each suit.
        if (bFlush && straightTop) {
            POKER_CHECK(bHighValue || ((shBugCount + shWildCount) == 0));
            int bestTop = 0;
            for (int s = 0; s < 4; ++s) {
                if (suitCount[s] + shBugCount + shWildCount < 5)
                    continue;
                // The first top that works is the suit's best, so the search of that suit ends
                // there, and bestTop keeps the highest over the suits.
                for (int t = GroupTop(); t >= StraightBottom(); --t) {
                    int j = shBugCount + shWildCount;
                    bool works = true;
                    for (int i = 0; i < 5 && works; ++i) {
                        if (HeldInSuit(s, t - i))
                            continue;
                        if (j > 0)
                            --j;
                        else
                            works = false;
                    }
                    if (works) {
                        if (t > bestTop)
                            bestTop = t;
                        break;
                    }
                }
            }
            // If no single suit holds the run, the hand goes on to the lesser categories and can
            // still be a plain flush.
            if (bestTop)
                return Finish(PokerHandValue(StraightFlush, PokerCardValue{static_cast<u8>(bestTop)}));
        }
    }

    if (mostCount + W == 4) {
        u8 ucKicker1 = 0;
        // A wild left over in a low hand becomes the lowest kicker that does not repeat the group:
        // with a low ace that is 1, or 2 when the four cards are aces.
        if (!bHighValue && shWildCount > 0) {
            ucKicker1 = static_cast<u8>(ucMostHighIndex == TwoValue.ucValue - L ? ThreeValue.ucValue - L
                                                                                  : TwoValue.ucValue - L);
        } else if (shSize >= 5) {
            ucKicker1 = NextKicker(GroupTop() + 1, ucMostHighIndex, -1, false);
        }
        POKER_CHECK((shSize < 5) || (ucKicker1 != EmptyValue.ucValue));
        return Finish(PokerHandValue(FourOfAKind, PokerCardValue{static_cast<u8>(ucMostHighIndex)},
                                     PokerCardValue{ucKicker1}));
    }

    // A wild can raise a pair to three: K K 9 9 and a wild have 2 + 1 = 3 and a second group of 2,
    // which makes kings full of nines.
    if (mostCount + W == 3 && secondCount >= 2) {
        int ucFullHouseMinorIndex = 0;
        if (secondCount < 3) {
            ucFullHouseMinorIndex = second;
        } else {
            // With two sets of three, a higher pair may beat the second set as the lesser part: in
            // 9 9 9 6 6 4 4 4 second is 4, but the sixes are used.
            for (int v = GroupTop(); v >= GroupBottom(); --v)
                if (v != ucMostHighIndex && c(v) >= 2) {
                    ucFullHouseMinorIndex = v;
                    break;
                }
        }
        POKER_CHECK(ucFullHouseMinorIndex > EmptyValue.ucValue);
        return Finish(PokerHandValue(FullHouse, PokerCardValue{static_cast<u8>(ucMostHighIndex)},
                                     PokerCardValue{static_cast<u8>(ucFullHouseMinorIndex)}));
    }

    if (bFlush || bFourFlush) {
        PokerHandValue best;
        for (int s = 0; s < 4; ++s) {
            const int total = suitCount[s] + J;
            if (!(total >= 5 || (bFourFlush && total == 4)))
                continue;
            // Each suit is valued as if it alone had the jokers.
            int j = J;
            u8* f = flushValues[s];
            bool taken[16] = {};
            // Walks down from the top and spends a joker on the first value not held. K Q 9 4 of a
            // suit and a joker with a high ace pick A, K, Q, 9, and the fifth call adds the 4.
            auto nextSuited = [&](bool allowJoker) -> u8 {
                for (int v = GroupTop(); v >= FlushBottom(); --v) {
                    if (taken[v])
                        continue;
                    if (HeldInSuit(s, v)) {
                        taken[v] = true;
                        return static_cast<u8>(v);
                    }
                    if (allowJoker && j > 0) {
                        --j;
                        taken[v] = true;
                        return static_cast<u8>(v);
                    }
                }
                return 0;
            };
            for (int i = 0; i < 4; ++i) {
                f[i] = nextSuited(true);
                POKER_CHECK(f[i] > EmptyValue.ucValue);
            }
            bool stopSuits = false;
            if (bFlush) {
                // No joker is offered for the fifth value. One still unspent would mean that the
                // four top values are held, and that is a straight flush, which has returned
                // above.
                f[4] = nextSuited(false);
            } else if (shSize >= 5) {
                f[4] = 0;
                // The fifth card of a four-flush is the highest natural card of another suit; it
                // may repeat one of the four values.
                for (int v = GroupTop(); v >= FlushBottom() && !f[4]; --v)
                    for (int other = 0; other < 4 && !f[4]; ++other)
                        if (other != s && HeldInSuit(other, v))
                            f[4] = static_cast<u8>(v);
                if (!bHighValue && shWildCount > 0) {
                    POKER_CHECK(f[4] == EmptyValue.ucValue);
                    // Seeks the lowest value that neither pairs nor completes a pattern. For 5 4 3
                    // 2 with a low ace, 1 and 6 would make straights, so 7 is taken, or 8 when
                    // dogs are allowed.
                    for (int v = TwoValue.ucValue - L; v < 15; ++v) {
                        bool repeats = false;
                        for (int i = 0; i < 4; ++i)
                            repeats = repeats || f[i] == v;
                        if (repeats)
                            continue;
                        int lo = v, hi = v;
                        for (int i = 0; i < 4; ++i) {
                            lo = f[i] < lo ? f[i] : lo;
                            hi = f[i] > hi ? f[i] : hi;
                        }
                        // Five distinct values: consecutive exactly when they span four.
                        if (bAllowStraightsAndFlushes && hi - lo == 4)
                            continue;
                        if (bAllowTigers && lo == 3 && hi == 8)
                            continue;
                        if (bAllowDogs && lo == 2 && hi == 7)
                            continue;
                        f[4] = static_cast<u8>(v);
                        break;
                    }
                } else if (!bHighValue && shBugCount > 0) {
                    // The four suited cards and the bug make up the whole five-card hand, so the
                    // bug is the ace beside them and no other suit needs to be looked at.
                    f[4] = static_cast<u8>(H ? AceHighValue.ucValue : AceLowValue.ucValue);
                    stopSuits = true;
                }
                if (!(f[4] > EmptyValue.ucValue))
                    Assert("ucFlushKicker4[shSuitIndex]>EmptyValue.ucValue", kEvalSource, __LINE__);
            }
            const PokerHandValue value(bFlush ? Flush : FourFlush, PokerCardValue{f[0]}, PokerCardValue{f[1]},
                                       PokerCardValue{f[2]}, PokerCardValue{f[3]}, PokerCardValue{f[4]});
            // The index is still -1 for the first suit valued, so that one is taken without a
            // comparison.
            if (shBestFlushSuitIndex < 0 || value.ucCategoryAndStrength > best.ucCategoryAndStrength ||
                (value.ucCategoryAndStrength == best.ucCategoryAndStrength && value.usKickers > best.usKickers)) {
                best = value;
                shBestFlushSuitIndex = s;
            }
            if (stopSuits)
                break;
        }
        // A flush can be returned now, as what remains ranks below it; a four-flush has to wait
        // for the better categories that follow.
        if (bFlush)
            return Finish(best);
        fourFlushValue = best;
    }

    if (bAllowTigers && shSize >= 5) {
        const int big[4] = {12, 11, 10, 9};
        const int little[4] = {7, 6, 5, 4};
        // The suit -1 lets any suits make up the pattern. The big tiger is tried first because it
        // is the higher one.
        FiveValues f = Pattern(-1, 13, 8, big, false);
        if (!f.found)
            f = Pattern(-1, 8, 3, little, false);
        if (f.found)
            return Finish(PokerHandValue(Tiger, PokerCardValue{f.v[0]}, PokerCardValue{f.v[1]},
                                         PokerCardValue{f.v[2]}, PokerCardValue{f.v[3]}, PokerCardValue{f.v[4]}));
    }

    if (bAllowDogs && shSize >= 5) {
        const int big[4] = {13, 12, 11, 10};
        const int little[4] = {6, 5, 4, 3};
        FiveValues f;
        // The big dog uses the special rule for its ace, and its place at the top means that it
        // needs the ace to be allowed high.
        if (H)
            f = Pattern(-1, 14, 9, big, true);
        if (!f.found)
            f = Pattern(-1, 7, 2, little, false);
        if (f.found)
            return Finish(PokerHandValue(Dog, PokerCardValue{f.v[0]}, PokerCardValue{f.v[1]},
                                         PokerCardValue{f.v[2]}, PokerCardValue{f.v[3]}, PokerCardValue{f.v[4]}));
    }

    // Found earlier but used only now, because the flushes, tigers and dogs tested in between rank
    // above a straight.
    if (straightTop)
        return Finish(PokerHandValue(Straight, PokerCardValue{static_cast<u8>(straightTop)}));

    if (mostCount + W == 3) {
        u8 k[2] = {};
        if (shSize >= 4)
            k[0] = NextKicker(GroupTop() + 1, ucMostHighIndex, -1, false);
        // Continues below the first kicker, or from the top again if there was none, in which case
        // nothing is found either.
        if (shSize >= 5)
            k[1] = NextKicker(k[0] ? k[0] : GroupTop() + 1, ucMostHighIndex, k[0], false);
        // The number of places follows the hand size, so a hand of three gets no kickers even when
        // it has wilds.
        if (!bHighValue && shWildCount > 0)
            FillLowWildKickers(k, (shSize >= 5) ? 2 : (shSize >= 4 ? 1 : 0), ucMostHighIndex);
        const u8 ucKicker1 = k[0], ucKicker2 = k[1];
        POKER_CHECK((shSize < 4) || (ucKicker1 != EmptyValue.ucValue));
        POKER_CHECK((shSize < 5) || (ucKicker2 != EmptyValue.ucValue));
        return Finish(PokerHandValue(ThreeOfAKind, PokerCardValue{static_cast<u8>(ucMostHighIndex)},
                                     PokerCardValue{k[0]}, PokerCardValue{k[1]}));
    }
    // W need not be added here: in a high hand a wild beside two pairs has already made a full
    // house.
    if (mostCount == 2 && secondCount == 2) {
        u8 ucKicker1 = 0;
        if (shSize >= 5) {
            ucKicker1 = NextKicker(GroupTop() + 1, ucMostHighIndex, second, false);
            if (!ucKicker1 && !bHighValue && shWildCount > 0) {
                // Three candidates are enough, since the two pairs can rule out at most two of
                // them.
                for (int v = TwoValue.ucValue - L; v <= FourValue.ucValue - L; ++v)
                    if (v != ucMostHighIndex && v != second) {
                        ucKicker1 = static_cast<u8>(v);
                        break;
                    }
            }
        }
        POKER_CHECK((shSize < 5) || (ucKicker1 != EmptyValue.ucValue));
        return Finish(PokerHandValue(TwoPair, PokerCardValue{static_cast<u8>(ucMostHighIndex)},
                                     PokerCardValue{static_cast<u8>(second)}, PokerCardValue{ucKicker1}));
    }
    // Skipped for a four-flush, which ranks above one pair and is returned at the end. A lone high
    // card and one wild also arrive here, as 1 + 1 = 2.
    if (!bFourFlush && mostCount + W == 2) {
        u8 k[3] = {};
        int from = GroupTop() + 1;
        for (int i = 0; i < 3; ++i) {
            // Two cards are in the pair, so the first kicker needs a hand of three, the second
            // four and the third five.
            if (shSize < i + 3)
                break;
            k[i] = NextKicker(from, ucMostHighIndex, -1, false);
            if (!k[i])
                break;
            from = k[i];
        }
        if (!bHighValue && shWildCount > 0) {
            const int slots = shSize >= 5 ? 3 : (shSize >= 3 ? shSize - 2 : 0);
            FillLowWildKickers(k, slots, ucMostHighIndex);
        }
        const u8 ucKicker1 = k[0], ucKicker2 = k[1], ucKicker3 = k[2];
        POKER_CHECK((shSize < 3) || (ucKicker1 != EmptyValue.ucValue));
        POKER_CHECK((shSize < 4) || (ucKicker2 != EmptyValue.ucValue));
        POKER_CHECK((shSize < 5) || (ucKicker3 != EmptyValue.ucValue));
        return Finish(PokerHandValue(OnePair, PokerCardValue{static_cast<u8>(ucMostHighIndex)}, PokerCardValue{k[0]},
                                     PokerCardValue{k[1]}, PokerCardValue{k[2]}));
    }
    if (!bFourFlush)
        return Finish(MakeNoPair());
    // Reached by a four-flush that held at most a pair besides.
    return Finish(fourFlushValue);
}
// The five-card subset of greatest (high) or smallest (low) value, in the enumerator's order,
// replacing only on a strictly better value.
template <typename EvaluateFive>
PokerHand BestFive(const PokerHand& hand, bool high, EvaluateFive evaluate, PokerHandValue* bestValueOut)
{
    PokerHand best;
    // Starts from the worst value for the direction wanted, so that a subset has something to
    // beat; if none does, the returned hand stays empty.
    PokerHandValue bestValue = high ? kLeastHighValue : kGreatestLowValue;
    Combinations subsets(hand.shSize, 5);
    PokerHand five;
    while (subsets.Next()) {
        five.Clear();
        for (long i = 0; i < 5; ++i)
            five.AddCard(hand[static_cast<i32>(subsets.GetIndex(i))]);
        PokerHandValue value;
        evaluate(five, value);
        // The strict comparison keeps the earlier of two equal subsets.
        if (high ? value > bestValue : value < bestValue) {
            bestValue = value;
            best = five;
        }
    }
    if (bestValueOut)
        *bestValueOut = bestValue;
    return best;
}
}  // namespace

PokerHandValue PokerHand::EvaluateBySteps(PokerHandValue& phv, bool bHighValue, bool bAllowAceHigh,
                                          bool bAllowAceLow, bool bAllowStraightsAndFlushes, bool bAllowFourFlush,
                                          bool bAllowTigers, bool bAllowDogs) const
{
    POKER_CHECK(bAllowAceHigh || bAllowAceLow);
    // An empty hand has nothing to count, so it gets the no-pair value with an empty strength
    // before any table is built.
    if (shSize == 0) {
        phv = PokerHandValue(NoPair, EmptyValue);
        return phv;
    }
    // A low hand of more than five cards is valued as its lowest five-card subset. Those subsets
    // have five cards, so they do not enter this branch again. A high hand of any size goes
    // straight to the single pass below.
    if (!bHighValue && shSize > 5) {
        BestFive(*this, false, [&](const PokerHand& five, PokerHandValue& value) {
            five.Evaluate(value, bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes,
                          bAllowFourFlush, bAllowTigers, bAllowDogs);
        }, &phv);
        return phv;
    }
    // A low hand that may use the ace at either end is valued once for each end and the smaller
    // value wins. Each of the two calls sets one ace flag, so this branch is not taken again.
    if (!bHighValue && bAllowAceHigh && bAllowAceLow) {
        PokerHandValue aceHigh;
        PokerHandValue aceLow;
        Evaluate(aceHigh, false, true, false, bAllowStraightsAndFlushes, bAllowFourFlush, bAllowTigers, bAllowDogs);
        Evaluate(aceLow, false, false, true, bAllowStraightsAndFlushes, bAllowFourFlush, bAllowTigers, bAllowDogs);
        phv = aceHigh < aceLow ? aceHigh : aceLow;
        return phv;
    }
    POKER_CHECK(bHighValue || (shSize <= 5));
    Evaluation evaluation(*this, bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes, bAllowFourFlush,
                          bAllowTigers, bAllowDogs);
    phv = evaluation.Run();
    return phv;
}

PokerHand PokerHand::GetBestFiveCardHand(bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                                         bool bAllowStraightsAndFlushes, bool bAllowFourFlush, bool bAllowTigers,
                                         bool bAllowDogs) const
{
    // With five cards or fewer there is nothing to choose, so a copy of the whole hand is
    // returned, even if it is short.
    if (shSize <= 5)
        return *this;
    // The subsets are valued under the same flags the caller gave. The winning value itself is not
    // wanted here, hence the null pointer at the end.
    return BestFive(*this, bHighValue, [&](const PokerHand& five, PokerHandValue& value) {
        five.Evaluate(value, bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes, bAllowFourFlush,
                      bAllowTigers, bAllowDogs);
    }, nullptr);
}
