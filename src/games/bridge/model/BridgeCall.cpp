/*
 * Steps bid levels and denominations up and down, converts between denominations and card suits,
 * and packs a contract into one byte. The stepping functions wrap around at the ends instead of
 * failing, and the conversions report a value with no counterpart and still return a usable one.
 */
#include "games/bridge/model/BridgeCall.h"

#include "games/bridge/model/BridgeAssert.h"

const BridgeBidOddTricks& BridgeBidOddTricks::GetNextHigher() const
{
    // The level sits in the upper four bits. Levels 1 to 6 step up by one; 7, or a value out of
    // range, gives one odd trick.
    int level = m_ucOddTricks >> 4;
    return level >= 1 && level < 7 ? BridgeBid::LevelOf(level + 1) : BridgeBid::OneOddTrick;
}

const BridgeBidOddTricks& BridgeBidOddTricks::GetNextLower() const
{
    int level = m_ucOddTricks >> 4;
    return level > 1 && level <= 7 ? BridgeBid::LevelOf(level - 1) : BridgeBid::SevenOddTricks;
}

const BridgeBidDenomination& BridgeBidDenomination::GetNextHigher() const
{
    return m_ucDenomination >= 1 && m_ucDenomination < 5 ? BridgeBid::DenominationOf(m_ucDenomination + 1)
                                                         : BridgeBid::ClubsDenomination;
}

const BridgeBidDenomination& BridgeBidDenomination::GetNextLower() const
{
    return m_ucDenomination > 1 && m_ucDenomination <= 5 ? BridgeBid::DenominationOf(m_ucDenomination - 1)
                                                         : BridgeBid::NotrumpDenomination;
}

const BridgeCardSuit& BridgeBidDenomination::ToSuit() const
{
    // Notrump has no suit: it is reported and then falls through to clubs, so callers should test
    // for notrump first.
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

void BridgeContract::Set(const BridgeContractType& bct, const BridgeBid& bb)
{
    BridgeBid::CheckValid(bb);
    BRIDGE_ASSERT(bct != NoContract);
    // The type's value is added to the byte holding level and denomination, so both parts can be
    // read back only while their bits do not overlap.
    m_ucContract = static_cast<u8>(bct.m_ucContractType + bb.m_ucOddTricksAndDenomination);
}

const BridgeSide& BridgeSide::GetOpposingSide() const { return *this == NorthSouth ? EastWest : NorthSouth; }
