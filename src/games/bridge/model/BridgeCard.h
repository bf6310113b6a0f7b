#pragma once
// The card-level values of Bridge: a rank, a suit, a card, a set of ranks of one suit and a set
// of cards. Plain one- or two-byte values; the named ranks and suits are constants of BridgeCard
// and every getter hands back a reference to one of them.
#include "base/Types.h"

#include <type_traits>

class BridgeRankBunch;
class BridgeBidDenomination;

class BridgeCardRank {
public:
    constexpr explicit BridgeCardRank(u8 rank) : m_ucRank(rank) {}

    bool operator==(const BridgeCardRank& rhs) const { return m_ucRank == rhs.m_ucRank; }
    bool operator!=(const BridgeCardRank& rhs) const { return m_ucRank != rhs.m_ucRank; }
    bool operator<(const BridgeCardRank& rhs) const { return m_ucRank < rhs.m_ucRank; }
    bool operator>(const BridgeCardRank& rhs) const { return m_ucRank > rhs.m_ucRank; }
    bool operator<=(const BridgeCardRank& rhs) const { return m_ucRank <= rhs.m_ucRank; }
    bool operator>=(const BridgeCardRank& rhs) const { return m_ucRank >= rhs.m_ucRank; }

    const BridgeCardRank& GetNextHigher() const;
    const BridgeCardRank& GetNextLower() const;
    // Counted from the Ace: Ace 1, King 2 .. Two 13.
    i16 GetValue() const { return static_cast<i16>(14 - m_ucRank); }
    // The rank's place from the top among the ranks not yet played.
    i16 GetRankFromTop(const BridgeRankBunch& brbPlayedCards) const;

private:
    friend class BridgeCard;
    friend class BridgeRankBunch;
    u8 m_ucRank;
};

class BridgeCardSuit {
public:
    constexpr explicit BridgeCardSuit(u8 suit) : m_ucSuit(suit) {}

    bool operator==(const BridgeCardSuit& rhs) const { return m_ucSuit == rhs.m_ucSuit; }
    bool operator!=(const BridgeCardSuit& rhs) const { return m_ucSuit != rhs.m_ucSuit; }

    const BridgeCardSuit& GetNextHigher() const;
    const BridgeCardSuit& GetNextLower() const;
    // Diamonds 1, Clubs 2, Hearts 3, Spades 4: the display order, red and black alternating.
    i16 ToShort() const;
    const BridgeBidDenomination& GetDenomination() const;

private:
    friend class BridgeCard;
    friend class BridgeCardBunch;
    friend class BridgeHand;
    u8 m_ucSuit;
};

class BridgeCard {
public:
    BridgeCard() : m_ucSuitAndRank(0xFF) {}
    BridgeCard(const BridgeCardRank& bcr, const BridgeCardSuit& bcs)
        : m_ucSuitAndRank(static_cast<u8>(bcs.m_ucSuit + bcr.m_ucRank)) {}

    void Set(const BridgeCardRank& bcr, const BridgeCardSuit& bcs)
    {
        m_ucSuitAndRank = static_cast<u8>(bcs.m_ucSuit + bcr.m_ucRank);
    }
    void SetSuit(const BridgeCardSuit& bcs) { m_ucSuitAndRank = static_cast<u8>((m_ucSuitAndRank & 0x0F) | bcs.m_ucSuit); }
    void SetRank(const BridgeCardRank& bcr) { m_ucSuitAndRank = static_cast<u8>((m_ucSuitAndRank & 0xF0) | bcr.m_ucRank); }

    const BridgeCardSuit& GetSuit() const;
    const BridgeCardRank& GetRank() const;

    bool operator==(const BridgeCard& bcRHS) const;
    bool operator!=(const BridgeCard& bcRHS) const;

    // The card's byte, for records and tests.
    u8 GetByte() const { return m_ucSuitAndRank; }

    static const BridgeCardRank TwoRank, ThreeRank, FourRank, FiveRank, SixRank, SevenRank, EightRank,
        NineRank, TenRank, JackRank, QueenRank, KingRank, AceRank;
    static const BridgeCardSuit ClubsSuit, DiamondsSuit, HeartsSuit, SpadesSuit;

private:
    friend class BridgeHand;
    void CheckBoth(const BridgeCard& bcRHS) const;
    u8 m_ucSuitAndRank;
};

class BridgeRankBunch {
public:
    BridgeRankBunch() : m_usRanks(0) {}

    bool operator==(const BridgeRankBunch& rhs) const { return m_usRanks == rhs.m_usRanks; }
    bool operator!=(const BridgeRankBunch& rhs) const { return m_usRanks != rhs.m_usRanks; }
    BridgeRankBunch operator+(const BridgeRankBunch& rhs) const { return FromBits(m_usRanks | rhs.m_usRanks); }
    BridgeRankBunch& operator+=(const BridgeRankBunch& rhs) { m_usRanks |= rhs.m_usRanks; return *this; }
    BridgeRankBunch operator-(const BridgeRankBunch& rhs) const
    {
        return FromBits(static_cast<u16>(m_usRanks & ~rhs.m_usRanks));
    }
    BridgeRankBunch& operator-=(const BridgeRankBunch& rhs)
    {
        m_usRanks = static_cast<u16>(m_usRanks & ~rhs.m_usRanks);
        return *this;
    }
    BridgeRankBunch operator~() const { return FromBits(static_cast<u16>(~m_usRanks & kAll)); }

    void Clear() { m_usRanks = 0; }
    void Fill() { m_usRanks = kAll; }
    void AddRank(const BridgeCardRank& bcrAdd);
    void RemoveRank(const BridgeCardRank& bcrRemove);

    bool IsEmpty() const { return m_usRanks == 0; }
    bool IsFull() const { return m_usRanks == kAll; }
    bool ContainsRank(const BridgeCardRank& bcr) const { return (m_usRanks & Bit(bcr)) != 0; }
    i16 GetCount() const { return static_cast<i16>(__builtin_popcount(m_usRanks & kAll)); }
    i16 GetMissingCount() const { return static_cast<i16>(13 - GetCount()); }

    const BridgeCardRank& GetHighestRank() const;
    const BridgeCardRank& GetLowestRank() const;
    const BridgeCardRank& GetHighestMissingRank() const;
    const BridgeCardRank& GetLowestMissingRank() const;

    // The set's bits (Two is bit 0, Ace bit 12), for records and tests.
    u16 GetBits() const { return m_usRanks; }

private:
    static constexpr u16 kAll = 0x1FFF;
    static u16 Bit(const BridgeCardRank& bcr) { return static_cast<u16>(1u << (bcr.m_ucRank - 1)); }
    static BridgeRankBunch FromBits(u16 bits)
    {
        BridgeRankBunch brb;
        brb.m_usRanks = bits;
        return brb;
    }
    u16 m_usRanks;
};

class BridgeCardBunch {
public:
    BridgeCardBunch() = default;

    bool operator==(const BridgeCardBunch& rhs) const;
    bool operator!=(const BridgeCardBunch& rhs) const { return !(*this == rhs); }
    BridgeCardBunch operator+(const BridgeCardBunch& rhs) const;
    BridgeCardBunch& operator+=(const BridgeCardBunch& rhs);
    BridgeCardBunch operator-(const BridgeCardBunch& rhs) const;
    BridgeCardBunch& operator-=(const BridgeCardBunch& rhs);
    BridgeCardBunch operator~() const;

    void Clear();
    void Fill();
    void AddCard(const BridgeCard& bcAdd);
    void RemoveCard(const BridgeCard& bcRemove);
    void AddRanksInSuit(const BridgeCardSuit& bcs, BridgeRankBunch brb);
    void RemoveRanksInSuit(const BridgeCardSuit& bcs, BridgeRankBunch brb);
    BridgeCard RemoveHighestCard();

    bool IsEmpty() const;
    bool IsFull() const;
    bool ContainsCard(const BridgeCard& bc) const;
    i16 GetCount() const;
    i16 GetMissingCount() const { return static_cast<i16>(52 - GetCount()); }
    BridgeRankBunch GetRanksInSuit(const BridgeCardSuit& bcs) const;

private:
    // The suit's set, or null for a byte that is none of the four suits.
    BridgeRankBunch* Find(const BridgeCardSuit& bcs);
    BridgeRankBunch& ForCard(const BridgeCard& bc);
    // Adds or removes each rank of the set in the suit, highest first.
    void ApplyRanksInSuit(const BridgeCardSuit& bcs, BridgeRankBunch brb,
                          void (BridgeRankBunch::*apply)(const BridgeCardRank&));
    const BridgeRankBunch& ForCard(const BridgeCard& bc) const;

    BridgeRankBunch m_brbSpades;
    BridgeRankBunch m_brbHearts;
    BridgeRankBunch m_brbDiamonds;
    BridgeRankBunch m_brbClubs;
};

static_assert(sizeof(BridgeCardRank) == 1 && std::is_trivially_copyable_v<BridgeCardRank>);
static_assert(sizeof(BridgeCardSuit) == 1 && std::is_trivially_copyable_v<BridgeCardSuit>);
static_assert(sizeof(BridgeCard) == 1 && std::is_trivially_copyable_v<BridgeCard>);
static_assert(sizeof(BridgeRankBunch) == 2 && std::is_trivially_copyable_v<BridgeRankBunch>);
static_assert(sizeof(BridgeCardBunch) == 8 && std::is_trivially_copyable_v<BridgeCardBunch>);
