/*
 * Stores auction values as small byte codes, so that making, comparing and reading them is plain
 * arithmetic. A level in the high nibble plus a denomination in the low one makes a bid. A call
 * holds that same byte or a marker above every valid bid, and a contract keeps its doubling state
 * in two bits the bid leaves free. Reading splits the byte, tests the ranges and looks up the
 * named constants in tables. Default-built bids and calls must be given a value before they are
 * compared or read. Seats turn through codes 0 to 3, whose parity gives the side.
 */
#pragma once
// The auction-level values of Bridge: a bid's level and denomination, the bid, a call, the
// contract an auction produces, a seat and a side. One byte each; the named values are
// constants and every getter hands back a reference to one of them.
#include "games/bridge/model/BridgeCard.h"

// The level sits in the high nibble, 0x10 for one up to 0x70 for seven. The low nibble stays zero
// so that a denomination can be added without disturbing the level.
class BridgeBidOddTricks {
public:
    constexpr explicit BridgeBidOddTricks(u8 oddTricks) : m_ucOddTricks(oddTricks) {}

    bool operator==(const BridgeBidOddTricks& rhs) const { return m_ucOddTricks == rhs.m_ucOddTricks; }
    bool operator!=(const BridgeBidOddTricks& rhs) const { return m_ucOddTricks != rhs.m_ucOddTricks; }
    bool operator<(const BridgeBidOddTricks& rhs) const { return m_ucOddTricks < rhs.m_ucOddTricks; }
    bool operator>(const BridgeBidOddTricks& rhs) const { return m_ucOddTricks > rhs.m_ucOddTricks; }
    bool operator<=(const BridgeBidOddTricks& rhs) const { return m_ucOddTricks <= rhs.m_ucOddTricks; }
    bool operator>=(const BridgeBidOddTricks& rhs) const { return m_ucOddTricks >= rhs.m_ucOddTricks; }

    const BridgeBidOddTricks& GetNextHigher() const;
    const BridgeBidOddTricks& GetNextLower() const;
    // Any byte that is not a level of one to six reads as seven, without a report: 0x30 gives 3,
    // while 0x00, 0x35 and 0x90 all give 7. Seven itself, 0x70, also takes this fallback branch.
    i16 GetLevel() const
    {
        int level = m_ucOddTricks >> 4;
        return static_cast<i16>((m_ucOddTricks & 0x0F) == 0 && level >= 1 && level < 7 ? level : 7);
    }

private:
    friend class BridgeBid;
    u8 m_ucOddTricks;
};

// The values 1 to 5 fit the low nibble and follow the bidding order, clubs lowest and notrump
// highest, so comparing bytes ranks the denominations.
class BridgeBidDenomination {
public:
    constexpr explicit BridgeBidDenomination(u8 denomination) : m_ucDenomination(denomination) {}

    bool operator==(const BridgeBidDenomination& rhs) const { return m_ucDenomination == rhs.m_ucDenomination; }
    bool operator!=(const BridgeBidDenomination& rhs) const { return m_ucDenomination != rhs.m_ucDenomination; }
    bool operator<(const BridgeBidDenomination& rhs) const { return m_ucDenomination < rhs.m_ucDenomination; }
    bool operator>(const BridgeBidDenomination& rhs) const { return m_ucDenomination > rhs.m_ucDenomination; }
    bool operator<=(const BridgeBidDenomination& rhs) const { return m_ucDenomination <= rhs.m_ucDenomination; }
    bool operator>=(const BridgeBidDenomination& rhs) const { return m_ucDenomination >= rhs.m_ucDenomination; }

    const BridgeBidDenomination& GetNextHigher() const;
    const BridgeBidDenomination& GetNextLower() const;
    const BridgeCardSuit& ToSuit() const;
    // Clubs 1 .. Notrump 5.
    i16 ToShort() const { return m_ucDenomination; }

private:
    friend class BridgeBid;
    u8 m_ucDenomination;
};

// Because the level is in the high nibble it outweighs the denomination in a byte comparison: one
// notrump, 0x15, is below two clubs, 0x21, which is below two diamonds, 0x22. Changing the nibble
// layout would break this ordering.
class BridgeBid {
public:
    // Both nibbles are 15, a value no level or denomination uses, which is how the checks
    // recognise a bid that is not set.
    BridgeBid() : m_ucOddTricksAndDenomination(0xFF) {}
    BridgeBid(const BridgeBidOddTricks& bbot, const BridgeBidDenomination& bbd)
        : m_ucOddTricksAndDenomination(static_cast<u8>(bbot.m_ucOddTricks + bbd.m_ucDenomination)) {}

    void Set(const BridgeBidOddTricks& bbot, const BridgeBidDenomination& bbd)
    {
        m_ucOddTricksAndDenomination = static_cast<u8>(bbot.m_ucOddTricks + bbd.m_ucDenomination);
    }
    // Keeps the denomination nibble. On a default-built bid, three odd tricks turns 0xFF into
    // 0x3F, which the checks still report until SetDenomination with spades makes it 0x34.
    void SetOddTricks(const BridgeBidOddTricks& bbot)
    {
        m_ucOddTricksAndDenomination = static_cast<u8>((m_ucOddTricksAndDenomination & 0x0F) | bbot.m_ucOddTricks);
    }
    void SetDenomination(const BridgeBidDenomination& bbd)
    {
        m_ucOddTricksAndDenomination = static_cast<u8>((m_ucOddTricksAndDenomination & 0xF0) | bbd.m_ucDenomination);
    }

    inline const BridgeBidOddTricks& GetOddTricks() const;
    inline const BridgeBidDenomination& GetDenomination() const;

    // The comma operator runs Check first and drops its result, so the check only reports; the
    // answer is the plain byte comparison, here and in the five operators below.
    bool operator==(const BridgeBid& bbRHS) const { return Check(bbRHS), m_ucOddTricksAndDenomination == bbRHS.m_ucOddTricksAndDenomination; }
    bool operator!=(const BridgeBid& bbRHS) const { return Check(bbRHS), m_ucOddTricksAndDenomination != bbRHS.m_ucOddTricksAndDenomination; }
    bool operator<(const BridgeBid& bbRHS) const { return Check(bbRHS), m_ucOddTricksAndDenomination < bbRHS.m_ucOddTricksAndDenomination; }
    bool operator>(const BridgeBid& bbRHS) const { return Check(bbRHS), m_ucOddTricksAndDenomination > bbRHS.m_ucOddTricksAndDenomination; }
    bool operator<=(const BridgeBid& bbRHS) const { return Check(bbRHS), m_ucOddTricksAndDenomination <= bbRHS.m_ucOddTricksAndDenomination; }
    bool operator>=(const BridgeBid& bbRHS) const { return Check(bbRHS), m_ucOddTricksAndDenomination >= bbRHS.m_ucOddTricksAndDenomination; }

    u8 GetByte() const { return m_ucOddTricksAndDenomination; }
    // Reports a bid with a nibble 0xF; the calls and contracts made from a bid check it so.
    static void CheckValid(const BridgeBid& bb)
    {
        BRIDGE_ASSERT((bb.m_ucOddTricksAndDenomination & 0x0Fu) != 0x0Fu);
        BRIDGE_ASSERT((bb.m_ucOddTricksAndDenomination & 0xF0u) != 0xF0u);
    }

    // The getters return references to these constants, which last for the whole program, so a
    // caller may hold on to one after the bid is gone.
    static constexpr BridgeBidOddTricks OneOddTrick{0x10}, TwoOddTricks{0x20}, ThreeOddTricks{0x30},
        FourOddTricks{0x40}, FiveOddTricks{0x50}, SixOddTricks{0x60}, SevenOddTricks{0x70};
    static constexpr BridgeBidDenomination ClubsDenomination{1}, DiamondsDenomination{2}, HeartsDenomination{3},
        SpadesDenomination{4}, NotrumpDenomination{5};

    // The level of a number 1 .. 7, the denomination of a number 1 .. 5.
    static inline const BridgeBidOddTricks& LevelOf(int level);
    static inline const BridgeBidDenomination& DenominationOf(int denomination);

private:
    friend class BridgeCall;
    friend class BridgeContract;
    friend class BridgeBidDenomination;
    // Only a nibble of 15 is reported, on either side. A byte such as 0x90 passes here, and its
    // level is found out of range when GetOddTricks reads it.
    void Check(const BridgeBid& bbRHS) const
    {
        BRIDGE_ASSERT((m_ucOddTricksAndDenomination & 0x0Fu) != 0x0Fu);
        BRIDGE_ASSERT((m_ucOddTricksAndDenomination & 0xF0u) != 0xF0u);
        BRIDGE_ASSERT((bbRHS.m_ucOddTricksAndDenomination & 0x0Fu) != 0x0Fu);
        BRIDGE_ASSERT((bbRHS.m_ucOddTricksAndDenomination & 0xF0u) != 0xF0u);
    }
    // The bid of a level and denomination byte, falling back to seven and Notrump.
    static inline BridgeBid FromNibbles(u8 level, u8 denomination);
    u8 m_ucOddTricksAndDenomination;
};

class BridgeCallType {
public:
    constexpr explicit BridgeCallType(u8 type) : m_ucType(type) {}
    bool operator==(const BridgeCallType& rhs) const { return m_ucType == rhs.m_ucType; }
    bool operator!=(const BridgeCallType& rhs) const { return m_ucType != rhs.m_ucType; }

private:
    friend class BridgeCall;
    u8 m_ucType;
};

class BridgeCall {
public:
    BridgeCall() : m_ucTypeAndBid(0xFF) {}
    // Being non-explicit, this and the next constructor let a type or a bid stand where a call is
    // expected, as in comparing a call with Pass. Bid is not a type to pass here: it carries no
    // level, and GetType and the comparisons report it.
    BridgeCall(const BridgeCallType& bct) : m_ucTypeAndBid(bct.m_ucType) {}
    BridgeCall(const BridgeBid& bb) : m_ucTypeAndBid(bb.m_ucOddTricksAndDenomination) { BridgeBid::CheckValid(bb); }
    BridgeCall& operator=(const BridgeCallType& bct)
    {
        m_ucTypeAndBid = bct.m_ucType;
        return *this;
    }
    BridgeCall& operator=(const BridgeBid& bb)
    {
        BridgeBid::CheckValid(bb);
        m_ucTypeAndBid = bb.m_ucOddTricksAndDenomination;
        return *this;
    }

    // Every byte other than the three markers is taken for a bid, without a look at its nibbles:
    // 0xC0 gives Double, 0x34 gives Bid. An unset call is reported, and past that report it also
    // ends as Bid.
    const BridgeCallType& GetType() const
    {
        BRIDGE_ASSERT(m_ucTypeAndBid != 0xFFu);
        BRIDGE_ASSERT(m_ucTypeAndBid != Bid.m_ucType);
        if (m_ucTypeAndBid == Pass.m_ucType)
            return Pass;
        if (m_ucTypeAndBid == Double.m_ucType)
            return Double;
        if (m_ucTypeAndBid == Redouble.m_ucType)
            return Redouble;
        return Bid;
    }
    // 0x34 splits into 3 and 4, three spades. A pass, 0xB0, is reported; if execution goes on it
    // splits into 11 and 0, and FromNibbles turns both into seven notrump.
    BridgeBid GetBid() const
    {
        BRIDGE_ASSERT(GetType() == Bid);
        return BridgeBid::FromNibbles(static_cast<u8>(m_ucTypeAndBid >> 4), static_cast<u8>(m_ucTypeAndBid & 0x0F));
    }

    bool operator==(const BridgeCall& bcRHS) const
    {
        Check(bcRHS);
        return m_ucTypeAndBid == bcRHS.m_ucTypeAndBid;
    }
    bool operator!=(const BridgeCall& bcRHS) const
    {
        Check(bcRHS);
        return m_ucTypeAndBid != bcRHS.m_ucTypeAndBid;
    }

    u8 GetByte() const { return m_ucTypeAndBid; }

    // The high nibbles 0xB to 0xE lie above the 7 of the highest bid, 0x75, so no marker can be
    // mistaken for a valid bid.
    static constexpr BridgeCallType Pass{0xB0}, Double{0xC0}, Redouble{0xD0}, Bid{0xE0};

private:
    void Check(const BridgeCall& bcRHS) const
    {
        BRIDGE_ASSERT(m_ucTypeAndBid != 0xFFu);
        BRIDGE_ASSERT(m_ucTypeAndBid != Bid.m_ucType);
        BRIDGE_ASSERT(bcRHS.m_ucTypeAndBid != 0xFFu);
        BRIDGE_ASSERT(bcRHS.m_ucTypeAndBid != Bid.m_ucType);
    }
    u8 m_ucTypeAndBid;
};

class BridgeContractType {
public:
    constexpr explicit BridgeContractType(u8 type) : m_ucContractType(type) {}
    bool operator==(const BridgeContractType& rhs) const { return m_ucContractType == rhs.m_ucContractType; }
    bool operator!=(const BridgeContractType& rhs) const { return m_ucContractType != rhs.m_ucContractType; }

private:
    friend class BridgeContract;
    u8 m_ucContractType;
};

// Levels up to 7 and denominations up to 5 need three bits each, which frees bits 7 and 3 for the
// state. With three spades, 0x34, the byte is 0xBC undoubled, 0x3C doubled and 0xB4 redoubled.
class BridgeContract {
public:
    // Unlike a default bid or call, this is a usable value: it reads as NoContract and compares
    // without a report.
    BridgeContract() : m_ucContract(0x00) {}
    BridgeContract(const BridgeContractType& bct, const BridgeBid& bb) : m_ucContract(0x00) { Set(bct, bb); }

    void Set(const BridgeContractType& bct, const BridgeBid& bb);
    void Clear() { m_ucContract = 0x00; }
    // Only bits 7 and 3 decide; a byte with both clear is NoContract whatever its other bits hold.
    const BridgeContractType& GetType() const
    {
        switch (m_ucContract & 0x88) {
        case 0x88:
            return Undoubled;
        case 0x08:
            return Doubled;
        case 0x80:
            return Redoubled;
        default:
            return NoContract;
        }
    }
    inline BridgeBid GetBid() const;

    bool operator==(const BridgeContract& rhs) const { return m_ucContract == rhs.m_ucContract; }
    bool operator!=(const BridgeContract& rhs) const { return m_ucContract != rhs.m_ucContract; }

    u8 GetByte() const { return m_ucContract; }

    static constexpr BridgeContractType NoContract{0x00}, Undoubled{0x88}, Doubled{0x08}, Redoubled{0x80};

private:
    u8 m_ucContract;
};

class BridgeSide {
public:
    constexpr explicit BridgeSide(u8 side) : m_ucSide(side) {}
    bool operator==(const BridgeSide& rhs) const { return m_ucSide == rhs.m_ucSide; }
    bool operator!=(const BridgeSide& rhs) const { return m_ucSide != rhs.m_ucSide; }
    const BridgeSide& GetOpposingSide() const;

    // The class is still incomplete here, so its own constants can only be declared; their
    // constexpr definitions follow the classes. BridgeSeat does the same.
    static const BridgeSide NorthSouth, EastWest;

private:
    u8 m_ucSide;
};

class BridgeSeat {
public:
    constexpr explicit BridgeSeat(u8 seat) : m_ucSeat(seat) {}
    bool operator==(const BridgeSeat& rhs) const { return m_ucSeat == rhs.m_ucSeat; }
    bool operator!=(const BridgeSeat& rhs) const { return m_ucSeat != rhs.m_ucSeat; }

    // FromSeatCode wraps the sum: West is 3, and 3 + 1 = 4 comes back as 0, North.
    const BridgeSeat& GetNextSeat() const { return FromSeatCode(GetSeatCode() + 1); }
    // Adding 3 steps back one place modulo 4 without going below zero: North, 0, becomes 3, West.
    const BridgeSeat& GetPreviousSeat() const { return FromSeatCode(GetSeatCode() + 3); }
    const BridgeSeat& GetPartnerSeat() const { return FromSeatCode(GetSeatCode() + 2); }
    inline const BridgeSide& GetSide() const;

    // The seat's place in calling order from North (North 0, East 1, South 2, West 3); any
    // byte that is no seat counts as West.
    u32 GetSeatCode() const { return m_ucSeat == 4 ? 0 : m_ucSeat == 3 ? 1 : m_ucSeat == 2 ? 2 : 3; }
    static inline const BridgeSeat& FromSeatCode(u32 code);
    u8 GetByte() const { return m_ucSeat; }

    static const BridgeSeat North, East, South, West;

private:
    u8 m_ucSeat;
};

// The bytes fall from North 4 to West 1, against the calling order, so turning must go through the
// seat code and not through the byte.
inline constexpr BridgeSeat BridgeSeat::North{4};
inline constexpr BridgeSeat BridgeSeat::East{3};
inline constexpr BridgeSeat BridgeSeat::South{2};
inline constexpr BridgeSeat BridgeSeat::West{1};
inline constexpr BridgeSide BridgeSide::NorthSouth{0};
inline constexpr BridgeSide BridgeSide::EastWest{1};

inline const BridgeSeat& BridgeSeat::FromSeatCode(u32 code)
{
    static constexpr const BridgeSeat* kSeats[4] = {&North, &East, &South, &West};
    // The mask keeps any code inside the table, so callers may pass sums beyond 3.
    return *kSeats[code & 3];
}

inline const BridgeSide& BridgeSeat::GetSide() const
{
    // Partners are two codes apart and so share parity: 0 and 2 are North-South, 1 and 3
    // East-West. A byte that is no seat counts as West and lands on East-West.
    return (GetSeatCode() & 1) == 0 ? BridgeSide::NorthSouth : BridgeSide::EastWest;
}

inline const BridgeBidOddTricks& BridgeBid::LevelOf(int level)
{
    // Slot 0 is a null filler so that the level indexes directly. The index is not tested, so
    // callers must pass 1 to 7; those here check first.
    static constexpr const BridgeBidOddTricks* kLevels[8] = {
        nullptr, &OneOddTrick, &TwoOddTricks, &ThreeOddTricks, &FourOddTricks, &FiveOddTricks, &SixOddTricks,
        &SevenOddTricks};
    return *kLevels[level];
}

inline const BridgeBidDenomination& BridgeBid::DenominationOf(int denomination)
{
    // Same scheme with the range 1 to 5.
    static constexpr const BridgeBidDenomination* kDenominations[6] = {
        nullptr, &ClubsDenomination, &DiamondsDenomination, &HeartsDenomination, &SpadesDenomination,
        &NotrumpDenomination};
    return *kDenominations[denomination];
}

inline const BridgeBidOddTricks& BridgeBid::GetOddTricks() const
{
    BRIDGE_ASSERT((m_ucOddTricksAndDenomination & 0x0Fu) != 0x0Fu);
    BRIDGE_ASSERT((m_ucOddTricksAndDenomination & 0xF0u) != 0xF0u);
    int level = m_ucOddTricksAndDenomination >> 4;
    // A level out of range falls back to one here, whereas FromNibbles falls back to seven.
    if (level >= 1 && level <= 7)
        return LevelOf(level);
    BRIDGE_ASSERT(0);
    return OneOddTrick;
}

inline const BridgeBidDenomination& BridgeBid::GetDenomination() const
{
    BRIDGE_ASSERT((m_ucOddTricksAndDenomination & 0x0Fu) != 0x0Fu);
    BRIDGE_ASSERT((m_ucOddTricksAndDenomination & 0xF0u) != 0xF0u);
    int denomination = m_ucOddTricksAndDenomination & 0x0F;
    // A zero nibble, as in 0x30, gets past the two checks above and is caught here, giving clubs
    // after the report.
    if (denomination >= 1 && denomination <= 5)
        return DenominationOf(denomination);
    BRIDGE_ASSERT(0);
    return ClubsDenomination;
}

inline BridgeBid BridgeBid::FromNibbles(u8 level, u8 denomination)
{
    // Both numbers must be brought into range before the lookups below, which index their tables
    // unchecked.
    if (level < 1 || level > 7) {
        BRIDGE_ASSERT(0);
        level = 7;
    }
    if (denomination < 1 || denomination > 5) {
        BRIDGE_ASSERT(0);
        denomination = 5;
    }
    return BridgeBid(LevelOf(level), DenominationOf(denomination));
}

inline BridgeBid BridgeContract::GetBid() const
{
    BRIDGE_ASSERT(GetType() != NoContract);
    // The masks drop the two state bits, so 0xBC, 0x3C and 0xB4 all give level 3 and denomination
    // 4.
    return BridgeBid::FromNibbles(static_cast<u8>((m_ucContract & 0x70) >> 4), static_cast<u8>(m_ucContract & 0x07));
}

// Holds the types to one byte that can be copied raw; a second data member, a virtual function or
// a hand-written copy constructor would stop the build.
static_assert(sizeof(BridgeBidOddTricks) == 1 && std::is_trivially_copyable_v<BridgeBidOddTricks>);
static_assert(sizeof(BridgeBidDenomination) == 1 && std::is_trivially_copyable_v<BridgeBidDenomination>);
static_assert(sizeof(BridgeBid) == 1 && std::is_trivially_copyable_v<BridgeBid>);
static_assert(sizeof(BridgeCallType) == 1 && std::is_trivially_copyable_v<BridgeCallType>);
static_assert(sizeof(BridgeCall) == 1 && std::is_trivially_copyable_v<BridgeCall>);
static_assert(sizeof(BridgeContractType) == 1 && std::is_trivially_copyable_v<BridgeContractType>);
static_assert(sizeof(BridgeContract) == 1 && std::is_trivially_copyable_v<BridgeContract>);
static_assert(sizeof(BridgeSeat) == 1 && std::is_trivially_copyable_v<BridgeSeat>);
static_assert(sizeof(BridgeSide) == 1 && std::is_trivially_copyable_v<BridgeSide>);
