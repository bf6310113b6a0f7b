#pragma once
// The auction-level values of Bridge: a bid's level and denomination, the bid, a call, the
// contract an auction produces, a seat and a side. One byte each; the named values are
// constants and every getter hands back a reference to one of them.
#include "games/bridge/model/BridgeCard.h"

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
    i16 GetLevel() const;

private:
    friend class BridgeBid;
    u8 m_ucOddTricks;
};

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

class BridgeBid {
public:
    BridgeBid() : m_ucOddTricksAndDenomination(0xFF) {}
    BridgeBid(const BridgeBidOddTricks& bbot, const BridgeBidDenomination& bbd)
        : m_ucOddTricksAndDenomination(static_cast<u8>(bbot.m_ucOddTricks + bbd.m_ucDenomination)) {}

    void Set(const BridgeBidOddTricks& bbot, const BridgeBidDenomination& bbd)
    {
        m_ucOddTricksAndDenomination = static_cast<u8>(bbot.m_ucOddTricks + bbd.m_ucDenomination);
    }
    void SetOddTricks(const BridgeBidOddTricks& bbot)
    {
        m_ucOddTricksAndDenomination = static_cast<u8>((m_ucOddTricksAndDenomination & 0x0F) | bbot.m_ucOddTricks);
    }
    void SetDenomination(const BridgeBidDenomination& bbd)
    {
        m_ucOddTricksAndDenomination = static_cast<u8>((m_ucOddTricksAndDenomination & 0xF0) | bbd.m_ucDenomination);
    }

    const BridgeBidOddTricks& GetOddTricks() const;
    const BridgeBidDenomination& GetDenomination() const;

    bool operator==(const BridgeBid& bbRHS) const { return Check(bbRHS), m_ucOddTricksAndDenomination == bbRHS.m_ucOddTricksAndDenomination; }
    bool operator!=(const BridgeBid& bbRHS) const { return Check(bbRHS), m_ucOddTricksAndDenomination != bbRHS.m_ucOddTricksAndDenomination; }
    bool operator<(const BridgeBid& bbRHS) const { return Check(bbRHS), m_ucOddTricksAndDenomination < bbRHS.m_ucOddTricksAndDenomination; }
    bool operator>(const BridgeBid& bbRHS) const { return Check(bbRHS), m_ucOddTricksAndDenomination > bbRHS.m_ucOddTricksAndDenomination; }
    bool operator<=(const BridgeBid& bbRHS) const { return Check(bbRHS), m_ucOddTricksAndDenomination <= bbRHS.m_ucOddTricksAndDenomination; }
    bool operator>=(const BridgeBid& bbRHS) const { return Check(bbRHS), m_ucOddTricksAndDenomination >= bbRHS.m_ucOddTricksAndDenomination; }

    u8 GetByte() const { return m_ucOddTricksAndDenomination; }
    // Reports a bid with a nibble 0xF; the calls and contracts made from a bid check it so.
    static void CheckValid(const BridgeBid& bb);

    static const BridgeBidOddTricks OneOddTrick, TwoOddTricks, ThreeOddTricks, FourOddTricks, FiveOddTricks,
        SixOddTricks, SevenOddTricks;
    static const BridgeBidDenomination ClubsDenomination, DiamondsDenomination, HeartsDenomination,
        SpadesDenomination, NotrumpDenomination;

private:
    friend class BridgeCall;
    friend class BridgeContract;
    friend class BridgeBidDenomination;
    void Check(const BridgeBid& bbRHS) const;
    // The bid of a level and denomination byte, falling back to seven and Notrump.
    static BridgeBid FromNibbles(u8 level, u8 denomination);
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
    BridgeCall(const BridgeCallType& bct) : m_ucTypeAndBid(bct.m_ucType) {}
    BridgeCall(const BridgeBid& bb);
    BridgeCall& operator=(const BridgeCallType& bct)
    {
        m_ucTypeAndBid = bct.m_ucType;
        return *this;
    }
    BridgeCall& operator=(const BridgeBid& bb);

    const BridgeCallType& GetType() const;
    BridgeBid GetBid() const;

    bool operator==(const BridgeCall& bcRHS) const;
    bool operator!=(const BridgeCall& bcRHS) const;

    u8 GetByte() const { return m_ucTypeAndBid; }

    static const BridgeCallType Pass, Double, Redouble, Bid;

private:
    void Check(const BridgeCall& bcRHS) const;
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

class BridgeContract {
public:
    BridgeContract() : m_ucContract(0x00) {}
    BridgeContract(const BridgeContractType& bct, const BridgeBid& bb) : m_ucContract(0x00) { Set(bct, bb); }

    void Set(const BridgeContractType& bct, const BridgeBid& bb);
    void Clear() { m_ucContract = 0x00; }
    const BridgeContractType& GetType() const;
    BridgeBid GetBid() const;

    bool operator==(const BridgeContract& rhs) const { return m_ucContract == rhs.m_ucContract; }
    bool operator!=(const BridgeContract& rhs) const { return m_ucContract != rhs.m_ucContract; }

    u8 GetByte() const { return m_ucContract; }

    static const BridgeContractType NoContract, Undoubled, Doubled, Redoubled;

private:
    u8 m_ucContract;
};

class BridgeSide {
public:
    constexpr explicit BridgeSide(u8 side) : m_ucSide(side) {}
    bool operator==(const BridgeSide& rhs) const { return m_ucSide == rhs.m_ucSide; }
    bool operator!=(const BridgeSide& rhs) const { return m_ucSide != rhs.m_ucSide; }
    const BridgeSide& GetOpposingSide() const;

    static const BridgeSide NorthSouth, EastWest;

private:
    u8 m_ucSide;
};

class BridgeSeat {
public:
    constexpr explicit BridgeSeat(u8 seat) : m_ucSeat(seat) {}
    bool operator==(const BridgeSeat& rhs) const { return m_ucSeat == rhs.m_ucSeat; }
    bool operator!=(const BridgeSeat& rhs) const { return m_ucSeat != rhs.m_ucSeat; }

    const BridgeSeat& GetNextSeat() const;
    const BridgeSeat& GetPreviousSeat() const;
    const BridgeSeat& GetPartnerSeat() const;
    const BridgeSide& GetSide() const;

    // The seat's place in calling order from North (North 0, East 1, South 2, West 3); any
    // byte that is no seat counts as West.
    u32 GetSeatCode() const;
    static const BridgeSeat& FromSeatCode(u32 code);
    u8 GetByte() const { return m_ucSeat; }

    static const BridgeSeat North, East, South, West;

private:
    u8 m_ucSeat;
};

static_assert(sizeof(BridgeBidOddTricks) == 1 && std::is_trivially_copyable_v<BridgeBidOddTricks>);
static_assert(sizeof(BridgeBidDenomination) == 1 && std::is_trivially_copyable_v<BridgeBidDenomination>);
static_assert(sizeof(BridgeBid) == 1 && std::is_trivially_copyable_v<BridgeBid>);
static_assert(sizeof(BridgeCallType) == 1 && std::is_trivially_copyable_v<BridgeCallType>);
static_assert(sizeof(BridgeCall) == 1 && std::is_trivially_copyable_v<BridgeCall>);
static_assert(sizeof(BridgeContractType) == 1 && std::is_trivially_copyable_v<BridgeContractType>);
static_assert(sizeof(BridgeContract) == 1 && std::is_trivially_copyable_v<BridgeContract>);
static_assert(sizeof(BridgeSeat) == 1 && std::is_trivially_copyable_v<BridgeSeat>);
static_assert(sizeof(BridgeSide) == 1 && std::is_trivially_copyable_v<BridgeSide>);
