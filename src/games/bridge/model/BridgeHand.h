/*
 * Defines compact value types for a player's cards, built on one rule: slots below the played
 * count are the played cards, and the slots after them, up to the sum of both counts, are the
 * unplayed. Most queries come as a trio for the whole hand, the played part and the unplayed part,
 * and each passes its slot range to one private helper that walks the cards anew, so nothing is
 * cached or can go stale. Shapes come from such a walk as well and are separate values that do not
 * follow later changes to the hand.
 */
#pragma once
// One player's cards: a hand that keeps its played cards in play order in front of the unplayed
// ones, the shape of a set of cards, and a hand that also knows in which suits it is void.
#include "games/bridge/model/BridgeCard.h"

// Four suit lengths packed in nibbles, held twice: by suit, and from longest to shortest. Code
// that changes the suit word must call Sort before the strength word is read.
class BridgeHandDistribution {
public:
    BridgeHandDistribution() = default;

    bool operator==(const BridgeHandDistribution& bhdRHS) const;
    bool operator!=(const BridgeHandDistribution& bhdRHS) const { return !(*this == bhdRHS); }
    BridgeHandDistribution operator+(const BridgeHandDistribution& bhdAdd) const;
    BridgeHandDistribution& operator+=(const BridgeHandDistribution& bhdAdd);
    BridgeHandDistribution operator-(const BridgeHandDistribution& bhdSubtract) const;
    BridgeHandDistribution& operator-=(const BridgeHandDistribution& bhdSubtract);
    // The shape of the other 39 cards.
    BridgeHandDistribution operator~() const;

    // Equal lengths are already in order, so neither this nor Fill needs Sort. An empty shape
    // counts as computed, unlike a default one.
    void Clear() { m_usStrengthDistribution = m_usSuitDistribution = 0; }
    // Thirteen (0xD) in each suit is the full pack, the complement of the cleared shape.
    void Fill() { m_usStrengthDistribution = m_usSuitDistribution = 0xDDDD; }

    i16 GetLongestSize() const { return Strength(0); }
    i16 GetSecondLongestSize() const { return Strength(1); }
    i16 GetThirdLongestSize() const { return Strength(2); }
    i16 GetFourthLongestSize() const { return Strength(3); }
    i16 GetSuitSize(const BridgeCardSuit& bcs) const;
    bool IsBalanced() const;
    bool IsSemiBalanced() const;

    void Sort();
    // The four setters touch the strength word alone. GetSuitSize and the comparison do not see
    // the change, and the next Sort, also the one inside += and -=, overwrites it.
    void SetLongestSize(i16 sh) { SetStrength(0, sh); }
    void SetSecondLongestSize(i16 sh) { SetStrength(1, sh); }
    void SetThirdLongestSize(i16 sh) { SetStrength(2, sh); }
    void SetFourthLongestSize(i16 sh) { SetStrength(3, sh); }

    // The shape from four suit lengths.
    static BridgeHandDistribution FromLengths(int spades, int hearts, int diamonds, int clubs);
    // Neither raw word is checked, so a shape not yet computed gives 0xFFFF here instead of an
    // assertion.
    u16 GetSuitWord() const { return m_usSuitDistribution; }
    u16 GetStrengthWord() const { return m_usStrengthDistribution; }

private:
    // Lets BridgeHand::Shape count straight into the suit word.
    friend class BridgeHand;
    void CheckComputed() const;
    i16 Strength(int nibble) const;
    void SetStrength(int nibble, i16 size);
    static int SuitShift(const BridgeCardSuit& bcs);

    u16 m_usStrengthDistribution = 0xFFFF;
    u16 m_usSuitDistribution = 0xFFFF;
};

class BridgeHand {
public:
    BridgeHand();

    bool operator==(const BridgeHand& other) const;
    bool operator!=(const BridgeHand& other) const { return !(*this == other); }

    // Resets the counts only; the old cards stay in their slots but lie outside every range the
    // queries walk.
    void Clear() { m_ucPlayed = m_ucUnplayed = 0; }
    void AddCard(const BridgeCard& bcAdd);
    void RemoveCard(const BridgeCard& bcRemove);
    void PlayCard(const BridgeCard& bcPlay);
    void UnplayLastCard();
    void RestoreAllCards();
    // The unplayed cards in display order: diamonds, clubs, hearts, spades, each from the Two.
    void Sort();

    bool ContainsCard(const BridgeCard& bc) const { return Find(bc, 0, End()) >= 0; }
    bool ContainsPlayedCard(const BridgeCard& bc) const { return Find(bc, 0, m_ucPlayed) >= 0; }
    bool ContainsUnplayedCard(const BridgeCard& bc) const { return Find(bc, m_ucPlayed, End()) >= 0; }
    i16 CountCards() const { return static_cast<i16>(End()); }
    i16 CountPlayedCards() const { return m_ucPlayed; }
    i16 CountUnplayedCards() const { return m_ucUnplayed; }

    // The range is half open, and an empty one gives the shape with four zero lengths.
    BridgeHandDistribution GetDistribution() const { return Shape(0, End()); }
    BridgeHandDistribution GetPlayedDistribution() const { return Shape(0, m_ucPlayed); }
    BridgeHandDistribution GetUnplayedDistribution() const { return Shape(m_ucPlayed, End()); }
    BridgeCardBunch GetCards() const { return Cards(0, End()); }
    BridgeCardBunch GetPlayedCards() const { return Cards(0, m_ucPlayed); }
    BridgeCardBunch GetUnplayedCards() const { return Cards(m_ucPlayed, End()); }
    BridgeRankBunch GetCardsInSuit(const BridgeCardSuit& bcs) const { return Ranks(bcs, 0, End()); }
    BridgeRankBunch GetPlayedRanksInSuit(const BridgeCardSuit& bcs) const { return Ranks(bcs, 0, m_ucPlayed); }
    BridgeRankBunch GetUnplayedRanksInSuit(const BridgeCardSuit& bcs) const { return Ranks(bcs, m_ucPlayed, End()); }
    i16 CountCardsInSuit(const BridgeCardSuit& bcs) const { return SuitCount(bcs, 0, End()); }
    i16 CountPlayedCardsInSuit(const BridgeCardSuit& bcs) const { return SuitCount(bcs, 0, m_ucPlayed); }
    i16 CountUnplayedCardsInSuit(const BridgeCardSuit& bcs) const { return SuitCount(bcs, m_ucPlayed, End()); }
    i16 CountHonorsInSuit(const BridgeCardSuit& bcs) const { return Honors(GetCardsInSuit(bcs)); }
    i16 CountPlayedHonorsInSuit(const BridgeCardSuit& bcs) const { return Honors(GetPlayedRanksInSuit(bcs)); }
    i16 CountUnplayedHonorsInSuit(const BridgeCardSuit& bcs) const { return Honors(GetUnplayedRanksInSuit(bcs)); }
    i16 CountRank(const BridgeCardRank& bcr) const { return RankCount(bcr, 0, End()); }
    i16 CountPlayedRank(const BridgeCardRank& bcr) const { return RankCount(bcr, 0, m_ucPlayed); }
    i16 CountUnplayedRank(const BridgeCardRank& bcr) const { return RankCount(bcr, m_ucPlayed, End()); }
    // Rounds count from 1, so round 1 is slot 0. A round outside 1 .. 13 asserts and gives a
    // default card, which keeps the index within the array.
    BridgeCard GetPlayedCard(i16 shRound) const
    {
        BRIDGE_ASSERT(shRound >= 1);
        BRIDGE_ASSERT(m_ucPlayed >= shRound);
        if (shRound < 1 || shRound > 13)
            return BridgeCard();
        return m_bcCards[shRound - 1];
    }
    // Counts from 1 at the boundary, so the same index names another card once one is played. With
    // 4 played, index 1 is slot 4 and index 9 slot 12; index 10 would pass the last slot and gives
    // a default card.
    BridgeCard GetUnplayedCard(i16 shIndex) const
    {
        BRIDGE_ASSERT(shIndex >= 1);
        BRIDGE_ASSERT(m_ucUnplayed >= shIndex);
        if (shIndex < 1 || m_ucPlayed + shIndex > 13)
            return BridgeCard();
        return m_bcCards[m_ucPlayed + shIndex - 1];
    }

    // The card in a slot (0 .. 12), for tests and the play's own checks.
    BridgeCard GetSlot(int slot) const { return m_bcCards[slot]; }

protected:
    // Appends an unplayed card without the checks of AddCard; the caller keeps within 13.
    void AppendUnplayed(const BridgeCard& bc) { m_bcCards[m_ucPlayed + m_ucUnplayed++] = bc; }
    // The cards remain readable in their slots until AppendUnplayed writes over them, so a caller
    // that still needs them must copy them first.
    void DropUnplayed() { m_ucUnplayed = 0; }
    // Good for CountUnplayedCards() entries; playing or taking back a card moves the start.
    const BridgeCard* UnplayedSlots() const { return m_bcCards + m_ucPlayed; }

private:
    int End() const { return m_ucPlayed + m_ucUnplayed; }
    // Returns the first matching slot in from .. to - 1, or -1. The range decides the meaning:
    // RemoveCard and PlayCard search behind the boundary and so cannot pick a played card.
    int Find(const BridgeCard& bc, int from, int to) const
    {
        const u8 wanted = bc.m_ucSuitAndRank;
        for (int slot = from; slot < to; ++slot)
            if (m_bcCards[slot].m_ucSuitAndRank == wanted)
                return slot;
        return -1;
    }
    BridgeHandDistribution Shape(int from, int to) const;
    BridgeCardBunch Cards(int from, int to) const
    {
        return BridgeCardBunch::FromCards(m_bcCards + from, to > from ? to - from : 0);
    }
    BridgeRankBunch Ranks(const BridgeCardSuit& bcs, int from, int to) const
    {
        BridgeRankBunch brb;
        // A rank is tested before it is added, so AddRank is never called for one the set already
        // has.
        for (int slot = from; slot < to; ++slot)
            if (m_bcCards[slot].GetSuit() == bcs && !brb.ContainsRank(m_bcCards[slot].GetRank()))
                brb.AddRank(m_bcCards[slot].GetRank());
        return brb;
    }
    i16 RankCount(const BridgeCardRank& bcr, int from, int to) const
    {
        i16 count = 0;
        for (int slot = from; slot < to; ++slot)
            if (m_bcCards[slot].GetRank() == bcr)
                ++count;
        return count;
    }
    i16 SuitCount(const BridgeCardSuit& bcs, int from, int to) const
    {
        i16 count = 0;
        // The hand's cards are valid ones, so their high nibble is their suit.
        for (int slot = from; slot < to; ++slot)
            if ((m_bcCards[slot].m_ucSuitAndRank & 0xF0) == bcs.m_ucSuit)
                ++count;
        return count;
    }
    static i16 Honors(const BridgeRankBunch& brb);

    // Only the slots below the sum of the two counts mean anything, and that sum must not pass 13.
    BridgeCard m_bcCards[13];
    u8 m_ucPlayed;
    u8 m_ucUnplayed;
};

// The voids are knowledge kept beside the cards: adding, playing or removing a card does not
// change them, and two hands with the same cards but different voids are unequal.
class BridgeHandWithVoids : public BridgeHand {
public:
    BridgeHandWithVoids() = default;
    // Takes over the cards and how far they are played; no suit starts as void.
    explicit BridgeHandWithVoids(const BridgeHand& bh) : BridgeHand(bh) {}

    bool operator==(const BridgeHandWithVoids& other) const
    {
        return BridgeHand::operator==(other) && m_ucVoids == other.m_ucVoids;
    }
    bool operator!=(const BridgeHandWithVoids& other) const { return !(*this == other); }

    void SetVoid(const BridgeCardSuit& bcsSet, bool bVoid);
    bool IsVoid(const BridgeCardSuit& bcsGet) const;
    // Deals the unplayed cards of this hand and the other again at random: the cards of a
    // suit one hand is void in go to the other, the rest are dealt uniformly.
    void RedealUnplayedCards(BridgeHandWithVoids& other);

private:
    static u8 VoidBit(const BridgeCardSuit& bcs);
    // One bit a suit as VoidBit assigns them; void in clubs and hearts is 1 | 4 = 5.
    u8 m_ucVoids = 0;
};

// These sizes leave no room for padding: 13 one-byte cards and two counts make 15, and the void
// flags make 16. A new field or a virtual method stops the build here.
static_assert(sizeof(BridgeHandDistribution) == 4 && std::is_trivially_copyable_v<BridgeHandDistribution>);
static_assert(sizeof(BridgeHand) == 15 && std::is_trivially_copyable_v<BridgeHand>);
static_assert(sizeof(BridgeHandWithVoids) == 16 && std::is_trivially_copyable_v<BridgeHandWithVoids>);
