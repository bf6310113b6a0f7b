#include "games/bridge/model/BridgeCall.h"

#include "games/bridge/model/BridgeAssert.h"

const BridgeBidOddTricks BridgeBid::OneOddTrick{0x10};
const BridgeBidOddTricks BridgeBid::TwoOddTricks{0x20};
const BridgeBidOddTricks BridgeBid::ThreeOddTricks{0x30};
const BridgeBidOddTricks BridgeBid::FourOddTricks{0x40};
const BridgeBidOddTricks BridgeBid::FiveOddTricks{0x50};
const BridgeBidOddTricks BridgeBid::SixOddTricks{0x60};
const BridgeBidOddTricks BridgeBid::SevenOddTricks{0x70};
const BridgeBidDenomination BridgeBid::ClubsDenomination{1};
const BridgeBidDenomination BridgeBid::DiamondsDenomination{2};
const BridgeBidDenomination BridgeBid::HeartsDenomination{3};
const BridgeBidDenomination BridgeBid::SpadesDenomination{4};
const BridgeBidDenomination BridgeBid::NotrumpDenomination{5};
const BridgeCallType BridgeCall::Pass{0xB0};
const BridgeCallType BridgeCall::Double{0xC0};
const BridgeCallType BridgeCall::Redouble{0xD0};
const BridgeCallType BridgeCall::Bid{0xE0};
const BridgeContractType BridgeContract::NoContract{0x00};
const BridgeContractType BridgeContract::Undoubled{0x88};
const BridgeContractType BridgeContract::Doubled{0x08};
const BridgeContractType BridgeContract::Redoubled{0x80};
const BridgeSeat BridgeSeat::North{4};
const BridgeSeat BridgeSeat::East{3};
const BridgeSeat BridgeSeat::South{2};
const BridgeSeat BridgeSeat::West{1};
const BridgeSide BridgeSide::NorthSouth{0};
const BridgeSide BridgeSide::EastWest{1};

namespace {

const BridgeBidOddTricks* const kLevels[8] = {nullptr, &BridgeBid::OneOddTrick, &BridgeBid::TwoOddTricks,
                                              &BridgeBid::ThreeOddTricks, &BridgeBid::FourOddTricks,
                                              &BridgeBid::FiveOddTricks, &BridgeBid::SixOddTricks,
                                              &BridgeBid::SevenOddTricks};
const BridgeBidDenomination* const kDenominations[6] = {
    nullptr, &BridgeBid::ClubsDenomination, &BridgeBid::DiamondsDenomination, &BridgeBid::HeartsDenomination,
    &BridgeBid::SpadesDenomination, &BridgeBid::NotrumpDenomination};
// By seat code.
const BridgeSeat* const kSeats[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South, &BridgeSeat::West};

}  // namespace

const BridgeBidOddTricks& BridgeBidOddTricks::GetNextHigher() const
{
    int level = m_ucOddTricks >> 4;
    return level >= 1 && level < 7 ? *kLevels[level + 1] : BridgeBid::OneOddTrick;
}

const BridgeBidOddTricks& BridgeBidOddTricks::GetNextLower() const
{
    int level = m_ucOddTricks >> 4;
    return level > 1 && level <= 7 ? *kLevels[level - 1] : BridgeBid::SevenOddTricks;
}

i16 BridgeBidOddTricks::GetLevel() const
{
    int level = m_ucOddTricks >> 4;
    return static_cast<i16>((m_ucOddTricks & 0x0F) == 0 && level >= 1 && level < 7 ? level : 7);
}

const BridgeBidDenomination& BridgeBidDenomination::GetNextHigher() const
{
    return m_ucDenomination >= 1 && m_ucDenomination < 5 ? *kDenominations[m_ucDenomination + 1]
                                                         : BridgeBid::ClubsDenomination;
}

const BridgeBidDenomination& BridgeBidDenomination::GetNextLower() const
{
    return m_ucDenomination > 1 && m_ucDenomination <= 5 ? *kDenominations[m_ucDenomination - 1]
                                                         : BridgeBid::NotrumpDenomination;
}

const BridgeCardSuit& BridgeBidDenomination::ToSuit() const
{
    BRIDGE_ASSERT(m_ucDenomination != BridgeBid::NotrumpDenomination.m_ucDenomination);
    if (*this == BridgeBid::DiamondsDenomination)
        return BridgeCard::DiamondsSuit;
    if (*this == BridgeBid::HeartsDenomination)
        return BridgeCard::HeartsSuit;
    if (*this == BridgeBid::SpadesDenomination)
        return BridgeCard::SpadesSuit;
    return BridgeCard::ClubsSuit;
}

const BridgeBidDenomination& BridgeCardSuit::GetDenomination() const
{
    if (*this == BridgeCard::ClubsSuit)
        return BridgeBid::ClubsDenomination;
    if (*this == BridgeCard::DiamondsSuit)
        return BridgeBid::DiamondsDenomination;
    if (*this == BridgeCard::HeartsSuit)
        return BridgeBid::HeartsDenomination;
    if (*this == BridgeCard::SpadesSuit)
        return BridgeBid::SpadesDenomination;
    BRIDGE_ASSERT(0);
    return BridgeBid::NotrumpDenomination;
}

void BridgeBid::CheckValid(const BridgeBid& bb)
{
    BRIDGE_ASSERT((bb.m_ucOddTricksAndDenomination & 0x0Fu) != 0x0Fu);
    BRIDGE_ASSERT((bb.m_ucOddTricksAndDenomination & 0xF0u) != 0xF0u);
}

void BridgeBid::Check(const BridgeBid& bbRHS) const
{
    BRIDGE_ASSERT((m_ucOddTricksAndDenomination & 0x0Fu) != 0x0Fu);
    BRIDGE_ASSERT((m_ucOddTricksAndDenomination & 0xF0u) != 0xF0u);
    BRIDGE_ASSERT((bbRHS.m_ucOddTricksAndDenomination & 0x0Fu) != 0x0Fu);
    BRIDGE_ASSERT((bbRHS.m_ucOddTricksAndDenomination & 0xF0u) != 0xF0u);
}

const BridgeBidOddTricks& BridgeBid::GetOddTricks() const
{
    BRIDGE_ASSERT((m_ucOddTricksAndDenomination & 0x0Fu) != 0x0Fu);
    BRIDGE_ASSERT((m_ucOddTricksAndDenomination & 0xF0u) != 0xF0u);
    int level = m_ucOddTricksAndDenomination >> 4;
    if (level >= 1 && level <= 7)
        return *kLevels[level];
    BRIDGE_ASSERT(0);
    return OneOddTrick;
}

const BridgeBidDenomination& BridgeBid::GetDenomination() const
{
    BRIDGE_ASSERT((m_ucOddTricksAndDenomination & 0x0Fu) != 0x0Fu);
    BRIDGE_ASSERT((m_ucOddTricksAndDenomination & 0xF0u) != 0xF0u);
    int denomination = m_ucOddTricksAndDenomination & 0x0F;
    if (denomination >= 1 && denomination <= 5)
        return *kDenominations[denomination];
    BRIDGE_ASSERT(0);
    return ClubsDenomination;
}

BridgeBid BridgeBid::FromNibbles(u8 level, u8 denomination)
{
    if (level < 1 || level > 7) {
        BRIDGE_ASSERT(0);
        level = 7;
    }
    if (denomination < 1 || denomination > 5) {
        BRIDGE_ASSERT(0);
        denomination = 5;
    }
    return BridgeBid(*kLevels[level], *kDenominations[denomination]);
}

BridgeCall::BridgeCall(const BridgeBid& bb) : m_ucTypeAndBid(bb.m_ucOddTricksAndDenomination)
{
    BridgeBid::CheckValid(bb);
}

BridgeCall& BridgeCall::operator=(const BridgeBid& bb)
{
    BridgeBid::CheckValid(bb);
    m_ucTypeAndBid = bb.m_ucOddTricksAndDenomination;
    return *this;
}

const BridgeCallType& BridgeCall::GetType() const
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

BridgeBid BridgeCall::GetBid() const
{
    BRIDGE_ASSERT(GetType() == Bid);
    return BridgeBid::FromNibbles(static_cast<u8>(m_ucTypeAndBid >> 4), static_cast<u8>(m_ucTypeAndBid & 0x0F));
}

void BridgeCall::Check(const BridgeCall& bcRHS) const
{
    BRIDGE_ASSERT(m_ucTypeAndBid != 0xFFu);
    BRIDGE_ASSERT(m_ucTypeAndBid != Bid.m_ucType);
    BRIDGE_ASSERT(bcRHS.m_ucTypeAndBid != 0xFFu);
    BRIDGE_ASSERT(bcRHS.m_ucTypeAndBid != Bid.m_ucType);
}

bool BridgeCall::operator==(const BridgeCall& bcRHS) const
{
    Check(bcRHS);
    return m_ucTypeAndBid == bcRHS.m_ucTypeAndBid;
}

bool BridgeCall::operator!=(const BridgeCall& bcRHS) const
{
    Check(bcRHS);
    return m_ucTypeAndBid != bcRHS.m_ucTypeAndBid;
}

void BridgeContract::Set(const BridgeContractType& bct, const BridgeBid& bb)
{
    BridgeBid::CheckValid(bb);
    BRIDGE_ASSERT(bct != NoContract);
    m_ucContract = static_cast<u8>(bct.m_ucContractType + bb.m_ucOddTricksAndDenomination);
}

const BridgeContractType& BridgeContract::GetType() const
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

BridgeBid BridgeContract::GetBid() const
{
    BRIDGE_ASSERT(GetType() != NoContract);
    return BridgeBid::FromNibbles(static_cast<u8>((m_ucContract & 0x70) >> 4), static_cast<u8>(m_ucContract & 0x07));
}

const BridgeSide& BridgeSide::GetOpposingSide() const { return *this == NorthSouth ? EastWest : NorthSouth; }

u32 BridgeSeat::GetSeatCode() const
{
    if (*this == North)
        return 0;
    if (*this == East)
        return 1;
    if (*this == South)
        return 2;
    return 3;
}

const BridgeSeat& BridgeSeat::FromSeatCode(u32 code) { return *kSeats[code & 3]; }

const BridgeSeat& BridgeSeat::GetNextSeat() const { return FromSeatCode(GetSeatCode() + 1); }
const BridgeSeat& BridgeSeat::GetPreviousSeat() const { return FromSeatCode(GetSeatCode() + 3); }
const BridgeSeat& BridgeSeat::GetPartnerSeat() const { return FromSeatCode(GetSeatCode() + 2); }
const BridgeSide& BridgeSeat::GetSide() const
{
    return (GetSeatCode() & 1) == 0 ? BridgeSide::NorthSouth : BridgeSide::EastWest;
}
