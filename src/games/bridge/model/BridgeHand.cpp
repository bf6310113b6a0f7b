/*
 * Implements hand shapes and the hands they are measured from. A shape is a word of four suit
 * lengths plus a copy of it ordered by length, which Sort rebuilds after the suit lengths change.
 * A hand is one array of slots split by two counts, so playing and taking back a card move a
 * boundary instead of copying cards between lists. The redeal builds on both counts: it pools the
 * unplayed cards of two hands, drops them, places those a void decides, and shuffles out the rest.
 */
#include "games/bridge/model/BridgeHand.h"

#include "games/bridge/model/BridgeAssert.h"
#include "games/bridge/model/BridgeRandom.h"

#include <utility>

// ---- BridgeHandDistribution

int BridgeHandDistribution::SuitShift(const BridgeCardSuit& bcs)
{
    // Spades take the lowest nibble and clubs the highest, the same layout that FromLengths packs
    // by hand. A suit that matches none of the three tests counts as clubs.
    if (bcs == BridgeCard::SpadesSuit)
        return 0;
    if (bcs == BridgeCard::HeartsSuit)
        return 4;
    if (bcs == BridgeCard::DiamondsSuit)
        return 8;
    return 12;
}

// Each length must fit a nibble, since nothing is masked here. Lengths 2, 5, 3, 3 give the suit
// word 0x3352, and Sort makes the strength word 0x2335 from it: 5, 3, 3, 2 read from the lowest
// nibble.
BridgeHandDistribution BridgeHandDistribution::FromLengths(int spades, int hearts, int diamonds, int clubs)
{
    BridgeHandDistribution bhd;
    bhd.m_usSuitDistribution = static_cast<u16>(spades | hearts << 4 | diamonds << 8 | clubs << 12);
    bhd.Sort();
    return bhd;
}

// A nibble of 15 cannot be a real suit length, so 0xFFFF is free to mean that no shape has been
// computed yet.
void BridgeHandDistribution::CheckComputed() const
{
    BRIDGE_ASSERT(m_usStrengthDistribution != 0xFFFFu);
    BRIDGE_ASSERT(m_usSuitDistribution != 0xFFFFu);
}

i16 BridgeHandDistribution::Strength(int nibble) const
{
    CheckComputed();
    return static_cast<i16>((m_usStrengthDistribution >> (4 * nibble)) & 0xF);
}

// Clears the old nibble before putting in the new one; only the low four bits of the size are
// kept.
void BridgeHandDistribution::SetStrength(int nibble, i16 size)
{
    const int shift = 4 * nibble;
    m_usStrengthDistribution =
        static_cast<u16>((m_usStrengthDistribution & ~(0xF << shift)) | ((size & 0xF) << shift));
}

i16 BridgeHandDistribution::GetSuitSize(const BridgeCardSuit& bcs) const
{
    CheckComputed();
    return static_cast<i16>((m_usSuitDistribution >> SuitShift(bcs)) & 0xF);
}

void BridgeHandDistribution::Sort()
{
    // Starting again from the suit word discards anything the strength setters wrote.
    m_usStrengthDistribution = m_usSuitDistribution;
    const int pairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    // Compares every pair of places once and puts the larger length in the lower nibble, which
    // leaves four values in falling order.
    for (const auto& pair : pairs) {
        const i16 first = static_cast<i16>((m_usStrengthDistribution >> (4 * pair[0])) & 0xF);
        const i16 second = static_cast<i16>((m_usStrengthDistribution >> (4 * pair[1])) & 0xF);
        if (first < second) {
            SetStrength(pair[0], second);
            SetStrength(pair[1], first);
        }
    }
}

bool BridgeHandDistribution::operator==(const BridgeHandDistribution& bhdRHS) const
{
    CheckComputed();
    BRIDGE_ASSERT(bhdRHS.m_usStrengthDistribution != 0xFFFFu);
    BRIDGE_ASSERT(bhdRHS.m_usSuitDistribution != 0xFFFFu);
    // The strength word is left out, so two hands with the same pattern in different suits are
    // unequal.
    return m_usSuitDistribution == bhdRHS.m_usSuitDistribution;
}

BridgeHandDistribution BridgeHandDistribution::operator+(const BridgeHandDistribution& bhdAdd) const
{
    BridgeHandDistribution result = *this;
    return result += bhdAdd;
}

BridgeHandDistribution& BridgeHandDistribution::operator+=(const BridgeHandDistribution& bhdAdd)
{
    BRIDGE_ASSERT((GetSuitSize(BridgeCard::SpadesSuit) + bhdAdd.GetSuitSize(BridgeCard::SpadesSuit)) <= 13);
    BRIDGE_ASSERT((GetSuitSize(BridgeCard::HeartsSuit) + bhdAdd.GetSuitSize(BridgeCard::HeartsSuit)) <= 13);
    BRIDGE_ASSERT((GetSuitSize(BridgeCard::DiamondsSuit) + bhdAdd.GetSuitSize(BridgeCard::DiamondsSuit)) <= 13);
    BRIDGE_ASSERT((GetSuitSize(BridgeCard::ClubsSuit) + bhdAdd.GetSuitSize(BridgeCard::ClubsSuit)) <= 13);
    // Lengths stay within a nibble: a sum past 15 is held at 15.
    u16 word = 0;
    for (int shift = 0; shift < 16; shift += 4) {
        // Without the limit a sum would carry into the next suit: 9 + 8 = 17 is 0x11, which would
        // add one to the neighbour.
        int sum = ((m_usSuitDistribution >> shift) & 0xF) + ((bhdAdd.m_usSuitDistribution >> shift) & 0xF);
        word = static_cast<u16>(word | (sum > 15 ? 15 : sum) << shift);
    }
    m_usSuitDistribution = word;
    Sort();
    return *this;
}

BridgeHandDistribution BridgeHandDistribution::operator-(const BridgeHandDistribution& bhdSubtract) const
{
    BridgeHandDistribution result = *this;
    return result -= bhdSubtract;
}

BridgeHandDistribution& BridgeHandDistribution::operator-=(const BridgeHandDistribution& bhdSubtract)
{
    BRIDGE_ASSERT(GetSuitSize(BridgeCard::SpadesSuit) >= bhdSubtract.GetSuitSize(BridgeCard::SpadesSuit));
    BRIDGE_ASSERT(GetSuitSize(BridgeCard::HeartsSuit) >= bhdSubtract.GetSuitSize(BridgeCard::HeartsSuit));
    BRIDGE_ASSERT(GetSuitSize(BridgeCard::DiamondsSuit) >= bhdSubtract.GetSuitSize(BridgeCard::DiamondsSuit));
    BRIDGE_ASSERT(GetSuitSize(BridgeCard::ClubsSuit) >= bhdSubtract.GetSuitSize(BridgeCard::ClubsSuit));
    // A length below zero is held at zero.
    u16 word = 0;
    for (int shift = 0; shift < 16; shift += 4) {
        // A negative difference has its high bits set and would overwrite the nibbles above, hence
        // the floor of zero.
        int difference = ((m_usSuitDistribution >> shift) & 0xF) - ((bhdSubtract.m_usSuitDistribution >> shift) & 0xF);
        word = static_cast<u16>(word | (difference < 0 ? 0 : difference) << shift);
    }
    m_usSuitDistribution = word;
    Sort();
    return *this;
}

// Takes each length from 13: 5, 3, 3, 2 becomes 8, 10, 10, 11, which adds up to 39. A length over
// 13 gives 0.
BridgeHandDistribution BridgeHandDistribution::operator~() const
{
    CheckComputed();
    BridgeHandDistribution result;
    u16 word = 0;
    for (int shift = 0; shift < 16; shift += 4) {
        int length = (m_usSuitDistribution >> shift) & 0xF;
        word = static_cast<u16>(word | (length > 13 ? 0 : 13 - length) << shift);
    }
    result.m_usSuitDistribution = word;
    result.Sort();
    return result;
}

// For 13 cards the tests leave exactly 4-3-3-3, 4-4-3-2 and 5-3-3-2. The third length is what
// rejects 5-4-2-2. A partial hand, such as the unplayed cards alone, trips the assertion on the
// sum.
bool BridgeHandDistribution::IsBalanced() const
{
    CheckComputed();
    BRIDGE_ASSERT((GetLongestSize() + GetSecondLongestSize() + GetThirdLongestSize() + GetFourthLongestSize()) == 13);
    if (GetLongestSize() > 5 || GetFourthLongestSize() < 2)
        return false;
    return GetThirdLongestSize() >= 3;
}

// With 13 cards only 5-4-2-2 and 6-3-2-2 pass.
bool BridgeHandDistribution::IsSemiBalanced() const
{
    CheckComputed();
    BRIDGE_ASSERT((GetLongestSize() + GetSecondLongestSize() + GetThirdLongestSize() + GetFourthLongestSize()) == 13);
    return !IsBalanced() && GetLongestSize() < 7 && GetFourthLongestSize() >= 2;
}

// ---- BridgeHand

BridgeHand::BridgeHand() : m_ucPlayed(0), m_ucUnplayed(0) {}

namespace {

// The card bytes of slots from .. to as a set of 256 bits, one per byte value.
struct ByteSet {
    u64 words[4] = {0, 0, 0, 0};
    ByteSet(const BridgeCard* cards, int from, int to)
    {
        // The top two bits of the byte choose the word and the low six the bit: byte 0x4C goes to
        // word 1, bit 12.
        for (int slot = from; slot < to; ++slot)
            words[cards[slot].GetByte() >> 6] |= u64{1} << (cards[slot].GetByte() & 63);
    }
    bool Holds(const ByteSet& other) const
    {
        for (int i = 0; i < 4; ++i)
            if ((other.words[i] & ~words[i]) != 0)
                return false;
        return true;
    }
};

}  // namespace

// Every played card of the other is among this hand's played ones, and every unplayed among the
// unplayed: the counts agree, so the order of the cards does not matter.
bool BridgeHand::operator==(const BridgeHand& other) const
{
    if (m_ucPlayed != other.m_ucPlayed || m_ucUnplayed != other.m_ucUnplayed)
        return false;
    // Testing one direction is enough only because a hand holds no card twice: with equal counts,
    // containing the other set means being the same set. The order of play is ignored as well.
    return ByteSet(m_bcCards, 0, m_ucPlayed).Holds(ByteSet(other.m_bcCards, 0, other.m_ucPlayed)) &&
           ByteSet(m_bcCards, m_ucPlayed, End()).Holds(ByteSet(other.m_bcCards, other.m_ucPlayed, other.End()));
}

void BridgeHand::AddCard(const BridgeCard& bcAdd)
{
    if (!BRIDGE_ASSERT((m_ucPlayed + m_ucUnplayed) < 13))
        return;
    // The search covers the played cards too, so a card already played cannot come back as a new
    // one.
    if (!BRIDGE_ASSERT(!ContainsCard(bcAdd)))
        return;
    AppendUnplayed(bcAdd);
}

void BridgeHand::RemoveCard(const BridgeCard& bcRemove)
{
    // Only unplayed cards can be removed; a played one is reported and left in place.
    const int slot = Find(bcRemove, m_ucPlayed, End());
    if (slot < 0) {
        BRIDGE_ASSERT(0);
        return;
    }
    // The last unplayed card fills the gap, so the slots stay contiguous but a sorted hand may
    // lose its order.
    m_bcCards[slot] = m_bcCards[End() - 1];
    m_bcCards[End() - 1] = BridgeCard();
    --m_ucUnplayed;
}

void BridgeHand::PlayCard(const BridgeCard& bcPlay)
{
    BRIDGE_ASSERT((m_ucPlayed + m_ucUnplayed) == 13);
    const int slot = Find(bcPlay, m_ucPlayed, End());
    if (slot < 0) {
        BRIDGE_ASSERT(0);
        return;
    }
    // The card trades places with the first unplayed one, and moving the boundary then makes it
    // the latest played. With 2 played and the card in slot 7, slots 2 and 7 swap and 3 are
    // played. This keeps slot order equal to play order, but can disturb the sorting of the rest.
    std::swap(m_bcCards[slot], m_bcCards[m_ucPlayed]);
    ++m_ucPlayed;
    --m_ucUnplayed;
}

void BridgeHand::UnplayLastCard()
{
    if (!BRIDGE_ASSERT(m_ucPlayed > 0))
        return;
    // The card stays where it is and becomes the first unplayed one; it does not return to the
    // slot it was played from.
    --m_ucPlayed;
    ++m_ucUnplayed;
}

void BridgeHand::RestoreAllCards()
{
    // The sum must be taken before the played count is cleared. The cards keep their slots, so
    // call Sort to get display order back.
    m_ucUnplayed = static_cast<u8>(m_ucUnplayed + m_ucPlayed);
    m_ucPlayed = 0;
}

void BridgeHand::Sort()
{
    // The suit counts 16 a step, more than the low nibble can reach, so the rank decides only
    // within a suit.
    auto key = [](const BridgeCard& bc) { return bc.GetSuit().ToShort() * 16 + (bc.GetByte() & 0x0F); };
    // Starts behind the played cards, whose order records the play and must not change. For an
    // empty hand End() - 1 is -1 and the loop does not run.
    for (int i = m_ucPlayed; i < End() - 1; ++i) {
        int smallest = i;
        for (int j = i + 1; j < End(); ++j)
            if (key(m_bcCards[j]) < key(m_bcCards[smallest]))
                smallest = j;
        std::swap(m_bcCards[i], m_bcCards[smallest]);
    }
}

BridgeHandDistribution BridgeHand::Shape(int from, int to) const
{
    BridgeHandDistribution bhd;
    // The default 0xFFFF has to go before counting. Each card adds one to its suit's nibble, so
    // two spades and a heart give 0x0012; at most 13 cards means no nibble can carry.
    bhd.m_usSuitDistribution = 0;
    for (int slot = from; slot < to; ++slot)
        bhd.m_usSuitDistribution =
            static_cast<u16>(bhd.m_usSuitDistribution + (1 << BridgeHandDistribution::SuitShift(m_bcCards[slot].GetSuit())));
    bhd.Sort();
    return bhd;
}

// The Ten, Jack, Queen, King and Ace: bits 8 .. 12.
i16 BridgeHand::Honors(const BridgeRankBunch& brb)
{
    i16 count = 0;
    // Each step clears the lowest set bit, so the loop runs once per honor. Ace, King and Ten give
    // 0x19, then 0x18, 0x10 and 0: three.
    for (unsigned bits = (brb.GetBits() >> 8) & 0x1Fu; bits != 0; bits &= bits - 1)
        ++count;
    return count;
}

// ---- BridgeHandWithVoids

u8 BridgeHandWithVoids::VoidBit(const BridgeCardSuit& bcs)
{
    if (bcs == BridgeCard::ClubsSuit)
        return 1;
    if (bcs == BridgeCard::DiamondsSuit)
        return 2;
    if (bcs == BridgeCard::HeartsSuit)
        return 4;
    // Any suit that is not one of the other three lands here, which is why both callers assert
    // spades when they get 8.
    return 8;
}

// Changes only the flag. The hand may still hold cards of the suit, and the flag takes effect in
// RedealUnplayedCards.
void BridgeHandWithVoids::SetVoid(const BridgeCardSuit& bcsSet, bool bVoid)
{
    const u8 bit = VoidBit(bcsSet);
    if (bit == 8)
        BRIDGE_ASSERT(bcsSet == BridgeCard::SpadesSuit);
    m_ucVoids = static_cast<u8>(bVoid ? (m_ucVoids | bit) : (m_ucVoids & ~bit));
}

bool BridgeHandWithVoids::IsVoid(const BridgeCardSuit& bcsGet) const
{
    const u8 bit = VoidBit(bcsGet);
    if (bit == 8)
        BRIDGE_ASSERT(bcsGet == BridgeCard::SpadesSuit);
    return (m_ucVoids & bit) != 0;
}

void BridgeHandWithVoids::RedealUnplayedCards(BridgeHandWithVoids& other)
{
    // Two hands of at most 13 cards fit. The pool must be filled before DropUnplayed, after which
    // new cards overwrite the same slots.
    BridgeCard pool[26];
    int n = 0;
    for (int i = 0; i < CountUnplayedCards(); ++i)
        pool[n++] = UnplayedSlots()[i];
    for (int i = 0; i < other.CountUnplayedCards(); ++i)
        pool[n++] = other.UnplayedSlots()[i];
    DropUnplayed();
    other.DropUnplayed();

    // Where a card may go: to its first choice, or across when that hand is already full.
    auto give = [&](BridgeHandWithVoids& first, BridgeHandWithVoids& second, const BridgeCard& bc) {
        if (first.CountCards() < 13) {
            first.AppendUnplayed(bc);
        } else {
            BRIDGE_ASSERT(first.CountCards() < 13);
            if (second.CountCards() < 13)
                second.AppendUnplayed(bc);
        }
    };

    // The cards of a suit one hand cannot hold go to the other.
    for (int i = (m_ucVoids | other.m_ucVoids) != 0 ? n - 1 : -1; i >= 0; --i) {
        const BridgeCardSuit& suit = pool[i].GetSuit();
        if (IsVoid(suit))
            give(other, *this, pool[i]);
        else if (other.IsVoid(suit))
            give(*this, other, pool[i]);
        else
            continue;
        pool[i] = pool[n - 1];
        --n;
    }

    // The free cards are shuffled uniformly, then this hand takes what it lacks and the other
    // the rest.
    for (int i = n - 1; i >= 1; --i) {
        const int bound = i + 1;
        int mask = 1;
        // Finds the smallest power of two not below the bound and redraws what falls outside: for
        // a bound of 5 the draws are 0 .. 7, and 5, 6 and 7 are repeated.
        while (mask < bound)
            mask <<= 1;
        int j;
        do
            j = BridgeRand() % mask;
        while (j >= bound);
        std::swap(pool[i], pool[j]);
    }
    // The choice is made anew for each card. This hand is filled to 13 whatever its size was
    // before; when the two held 26 cards together, both end with 13.
    for (int i = 0; i < n; ++i)
        give(CountCards() < 13 ? *this : other, CountCards() < 13 ? other : *this, pool[i]);
}
