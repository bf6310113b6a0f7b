#pragma once
// The card-level values of Bridge: a rank, a suit, a card, a set of ranks of one suit and a set
// of cards. Plain one- or two-byte values; the named ranks and suits are constants of BridgeCard
// and every getter hands back a reference to one of them.
#include "base/Types.h"
#include "games/bridge/model/BridgeAssert.h"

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
    inline i16 GetRankFromTop(const BridgeRankBunch& brbPlayedCards) const;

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
    i16 ToShort() const
    {
        return static_cast<i16>(m_ucSuit == 0x20 ? 1 : m_ucSuit == 0x10 ? 2 : m_ucSuit == 0x30 ? 3 : 4);
    }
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

    inline const BridgeCardSuit& GetSuit() const;
    inline const BridgeCardRank& GetRank() const;

    bool operator==(const BridgeCard& bcRHS) const
    {
        CheckBoth(bcRHS);
        return m_ucSuitAndRank == bcRHS.m_ucSuitAndRank;
    }
    bool operator!=(const BridgeCard& bcRHS) const
    {
        CheckBoth(bcRHS);
        return m_ucSuitAndRank != bcRHS.m_ucSuitAndRank;
    }

    // The card's byte, for records and tests.
    u8 GetByte() const { return m_ucSuitAndRank; }

    static constexpr BridgeCardRank TwoRank{1}, ThreeRank{2}, FourRank{3}, FiveRank{4}, SixRank{5}, SevenRank{6},
        EightRank{7}, NineRank{8}, TenRank{9}, JackRank{10}, QueenRank{11}, KingRank{12}, AceRank{13};
    static constexpr BridgeCardSuit ClubsSuit{0x10}, DiamondsSuit{0x20}, HeartsSuit{0x30}, SpadesSuit{0x40};

    // The rank of a rank number 1 .. 13, the suit of a suit index 1 .. 4 (the byte's high nibble).
    static inline const BridgeCardRank& RankOf(int number);
    static inline const BridgeCardSuit& SuitOf(int index);

private:
    friend class BridgeHand;
    void CheckBoth(const BridgeCard& bcRHS) const
    {
        BRIDGE_ASSERT((m_ucSuitAndRank & 0x0Fu) != 0x0Fu);
        BRIDGE_ASSERT((m_ucSuitAndRank & 0xF0u) != 0xF0u);
        BRIDGE_ASSERT((bcRHS.m_ucSuitAndRank & 0x0Fu) != 0x0Fu);
        BRIDGE_ASSERT((bcRHS.m_ucSuitAndRank & 0xF0u) != 0xF0u);
    }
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
    void AddRank(const BridgeCardRank& bcrAdd)
    {
        if (BRIDGE_ASSERT(!ContainsRank(bcrAdd)))
            m_usRanks = static_cast<u16>(m_usRanks | Bit(bcrAdd));
    }
    void RemoveRank(const BridgeCardRank& bcrRemove)
    {
        if (BRIDGE_ASSERT(ContainsRank(bcrRemove)))
            m_usRanks = static_cast<u16>(m_usRanks & ~Bit(bcrRemove));
    }

    bool IsEmpty() const { return m_usRanks == 0; }
    bool IsFull() const { return m_usRanks == kAll; }
    bool ContainsRank(const BridgeCardRank& bcr) const { return (m_usRanks & Bit(bcr)) != 0; }
    i16 GetCount() const { return CountBits(m_usRanks & kAll); }
    i16 GetMissingCount() const { return static_cast<i16>(13 - GetCount()); }

    const BridgeCardRank& GetHighestRank() const
    {
        BRIDGE_ASSERT(!IsEmpty());
        const unsigned bits = m_usRanks & kAll;
        return bits != 0 ? BridgeCard::RankOf(32 - __builtin_clz(bits)) : BridgeCard::TwoRank;
    }
    const BridgeCardRank& GetLowestRank() const
    {
        BRIDGE_ASSERT(!IsEmpty());
        const unsigned bits = m_usRanks & kAll;
        return bits != 0 ? BridgeCard::RankOf(__builtin_ctz(bits) + 1) : BridgeCard::AceRank;
    }
    const BridgeCardRank& GetHighestMissingRank() const
    {
        BRIDGE_ASSERT(!IsFull());
        const unsigned bits = ~m_usRanks & kAll;
        return bits != 0 ? BridgeCard::RankOf(32 - __builtin_clz(bits)) : BridgeCard::TwoRank;
    }
    const BridgeCardRank& GetLowestMissingRank() const
    {
        BRIDGE_ASSERT(!IsFull());
        const unsigned bits = ~m_usRanks & kAll;
        return bits != 0 ? BridgeCard::RankOf(__builtin_ctz(bits) + 1) : BridgeCard::AceRank;
    }

    // The set's bits (Two is bit 0, Ace bit 12), for records and tests.
    u16 GetBits() const { return m_usRanks; }

private:
    friend class BridgeCardRank;
    friend class BridgeCardBunch;
    static constexpr u16 kAll = 0x1FFF;
    static u16 Bit(const BridgeCardRank& bcr) { return static_cast<u16>(1u << (bcr.m_ucRank - 1)); }
    // The bits set among the low 13, in plain bit arithmetic: the library's popcount is a call
    // into the runtime on the default target.
    static i16 CountBits(unsigned bits)
    {
        bits = bits - ((bits >> 1) & 0x5555u);
        bits = (bits & 0x3333u) + ((bits >> 2) & 0x3333u);
        bits = (bits + (bits >> 4)) & 0x0F0Fu;
        return static_cast<i16>((bits + (bits >> 8)) & 0x1Fu);
    }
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

    bool operator==(const BridgeCardBunch& rhs) const
    {
        return m_brbSuits[0] == rhs.m_brbSuits[0] && m_brbSuits[1] == rhs.m_brbSuits[1] &&
               m_brbSuits[2] == rhs.m_brbSuits[2] && m_brbSuits[3] == rhs.m_brbSuits[3];
    }
    bool operator!=(const BridgeCardBunch& rhs) const { return !(*this == rhs); }
    BridgeCardBunch operator+(const BridgeCardBunch& rhs) const
    {
        BridgeCardBunch result = *this;
        return result += rhs;
    }
    BridgeCardBunch& operator+=(const BridgeCardBunch& rhs)
    {
        for (int i = 0; i < 4; ++i)
            m_brbSuits[i] += rhs.m_brbSuits[i];
        return *this;
    }
    BridgeCardBunch operator-(const BridgeCardBunch& rhs) const
    {
        BridgeCardBunch result = *this;
        return result -= rhs;
    }
    BridgeCardBunch& operator-=(const BridgeCardBunch& rhs)
    {
        for (int i = 0; i < 4; ++i)
            m_brbSuits[i] -= rhs.m_brbSuits[i];
        return *this;
    }
    BridgeCardBunch operator~() const
    {
        BridgeCardBunch result;
        for (int i = 0; i < 4; ++i)
            result.m_brbSuits[i] = ~m_brbSuits[i];
        return result;
    }

    void Clear() { *this = BridgeCardBunch(); }
    void Fill()
    {
        for (BridgeRankBunch& brb : m_brbSuits)
            brb.Fill();
    }
    void AddCard(const BridgeCard& bcAdd)
    {
        if (BRIDGE_ASSERT(!ContainsCard(bcAdd)))
            ForCard(bcAdd).AddRank(bcAdd.GetRank());
    }
    void RemoveCard(const BridgeCard& bcRemove)
    {
        if (BRIDGE_ASSERT(ContainsCard(bcRemove)))
            ForCard(bcRemove).RemoveRank(bcRemove.GetRank());
    }
    // The set of a run of cards, as AddCard one by one makes it: when every byte is a valid card
    // and none comes twice only the bits are set, else the cards are added with their checks.
    static BridgeCardBunch FromCards(const BridgeCard* cards, int count)
    {
        // Spades in the low 16 bits .. clubs in the high, as the sets lie.
        u64 bits = 0;
        bool bad = false;
        for (int i = 0; i < count; ++i) {
            const unsigned byte = cards[i].GetByte();
            const unsigned rank = byte & 0x0Fu, suit = byte >> 4;
            const u64 bit = u64{1} << ((((4 - suit) & 3) << 4) + ((rank - 1) & 15));
            bad = bad || rank - 1 > 12 || suit - 1 > 3 || (bits & bit) != 0;
            bits |= bit;
        }
        BridgeCardBunch bcb;
        if (bad) {
            for (int i = 0; i < count; ++i)
                bcb.AddCard(cards[i]);
            return bcb;
        }
        for (int i = 0; i < 4; ++i)
            bcb.m_brbSuits[i].m_usRanks = static_cast<u16>(bits >> (16 * i));
        return bcb;
    }
    void AddRanksInSuit(const BridgeCardSuit& bcs, BridgeRankBunch brb);
    void RemoveRanksInSuit(const BridgeCardSuit& bcs, BridgeRankBunch brb);
    BridgeCard RemoveHighestCard();

    bool IsEmpty() const
    {
        return m_brbSuits[0].IsEmpty() && m_brbSuits[1].IsEmpty() && m_brbSuits[2].IsEmpty() && m_brbSuits[3].IsEmpty();
    }
    bool IsFull() const
    {
        return m_brbSuits[0].IsFull() && m_brbSuits[1].IsFull() && m_brbSuits[2].IsFull() && m_brbSuits[3].IsFull();
    }
    bool ContainsCard(const BridgeCard& bc) const { return ForCard(bc).ContainsRank(bc.GetRank()); }
    i16 GetCount() const
    {
        return static_cast<i16>(m_brbSuits[0].GetCount() + m_brbSuits[1].GetCount() + m_brbSuits[2].GetCount() +
                                m_brbSuits[3].GetCount());
    }
    i16 GetMissingCount() const { return static_cast<i16>(52 - GetCount()); }
    BridgeRankBunch GetRanksInSuit(const BridgeCardSuit& bcs) const
    {
        // A byte that is none of the four suits reads the clubs set, unreported.
        const BridgeRankBunch* ranks = Find(bcs);
        return ranks ? *ranks : m_brbSuits[3];
    }

private:
    // The suit's set, or null for a byte that is none of the four suits.
    const BridgeRankBunch* Find(const BridgeCardSuit& bcs) const
    {
        const unsigned suit = bcs.m_ucSuit;
        return (suit & 0x0Fu) == 0 && suit >= 0x10 && suit <= 0x40 ? &m_brbSuits[4 - (suit >> 4)] : nullptr;
    }
    BridgeRankBunch* Find(const BridgeCardSuit& bcs)
    {
        return const_cast<BridgeRankBunch*>(static_cast<const BridgeCardBunch*>(this)->Find(bcs));
    }
    // A card always reaches one of the four suits: its suit falls back to Spades.
    BridgeRankBunch& ForCard(const BridgeCard& bc) { return *Find(bc.GetSuit()); }
    const BridgeRankBunch& ForCard(const BridgeCard& bc) const { return *Find(bc.GetSuit()); }
    // Adds or removes each rank of the set in the suit, highest first.
    void ApplyRanksInSuit(const BridgeCardSuit& bcs, BridgeRankBunch brb,
                          void (BridgeRankBunch::*apply)(const BridgeCardRank&));

    // Spades, hearts, diamonds, clubs.
    BridgeRankBunch m_brbSuits[4];
};

inline const BridgeCardRank& BridgeCard::RankOf(int number)
{
    static constexpr const BridgeCardRank* kRanks[14] = {
        nullptr, &TwoRank, &ThreeRank, &FourRank, &FiveRank, &SixRank, &SevenRank,
        &EightRank, &NineRank, &TenRank, &JackRank, &QueenRank, &KingRank, &AceRank};
    return *kRanks[number];
}

inline const BridgeCardSuit& BridgeCard::SuitOf(int index)
{
    static constexpr const BridgeCardSuit* kSuits[5] = {nullptr, &ClubsSuit, &DiamondsSuit, &HeartsSuit, &SpadesSuit};
    return *kSuits[index];
}

inline const BridgeCardSuit& BridgeCard::GetSuit() const
{
    BRIDGE_ASSERT((m_ucSuitAndRank & 0x0Fu) != 0x0Fu);
    BRIDGE_ASSERT((m_ucSuitAndRank & 0xF0u) != 0xF0u);
    int index = m_ucSuitAndRank >> 4;
    if (index >= 1 && index <= 4)
        return SuitOf(index);
    BRIDGE_ASSERT(0);
    return SpadesSuit;
}

inline const BridgeCardRank& BridgeCard::GetRank() const
{
    BRIDGE_ASSERT((m_ucSuitAndRank & 0x0Fu) != 0x0Fu);
    BRIDGE_ASSERT((m_ucSuitAndRank & 0xF0u) != 0xF0u);
    int number = m_ucSuitAndRank & 0x0F;
    if (number >= 1 && number <= 13)
        return RankOf(number);
    BRIDGE_ASSERT(0);
    return AceRank;
}

// The played ranks above this one, counted at once; a rank outside Two .. Ace counts them all,
// as the walk up from it through the Two would.
inline i16 BridgeCardRank::GetRankFromTop(const BridgeRankBunch& brbPlayedCards) const
{
    const unsigned above =
        m_ucRank >= 1 && m_ucRank <= 13 ? BridgeRankBunch::kAll & ~((1u << m_ucRank) - 1) : BridgeRankBunch::kAll;
    const i16 shReturn = static_cast<i16>(GetValue() - BridgeRankBunch::CountBits(brbPlayedCards.m_usRanks & above));
    BRIDGE_ASSERT(shReturn >= 1);
    BRIDGE_ASSERT(shReturn <= (13 - brbPlayedCards.GetCount()));
    return shReturn;
}

static_assert(sizeof(BridgeCardRank) == 1 && std::is_trivially_copyable_v<BridgeCardRank>);
static_assert(sizeof(BridgeCardSuit) == 1 && std::is_trivially_copyable_v<BridgeCardSuit>);
static_assert(sizeof(BridgeCard) == 1 && std::is_trivially_copyable_v<BridgeCard>);
static_assert(sizeof(BridgeRankBunch) == 2 && std::is_trivially_copyable_v<BridgeRankBunch>);
static_assert(sizeof(BridgeCardBunch) == 8 && std::is_trivially_copyable_v<BridgeCardBunch>);
