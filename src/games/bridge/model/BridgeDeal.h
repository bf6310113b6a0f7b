#pragma once
// Which seat holds each of the 52 cards, two bits a card (the seat code), one word a suit. A
// deal is made from its number: the number seeds the deal generator just before the shuffle.
#include "games/bridge/model/BridgeCall.h"
#include "games/bridge/model/BridgeHand.h"

class BridgeDeal {
public:
    BridgeDeal() = default;

    bool operator==(const BridgeDeal& bdRHS) const;
    bool operator!=(const BridgeDeal& bdRHS) const { return !(*this == bdRHS); }

    void Shuffle();
    void SetHands(const BridgeHand* const pbhHands[4], const BridgeSeat* const pbsSeats[4]);
    // The seat's 13 cards, spades first, each suit from the Two.
    BridgeHand GetHand(const BridgeSeat& bsGet) const;
    BridgeHand GetSortedHand(const BridgeSeat& bsGet) const;

private:
    void CheckDealt() const;
    void CheckHandsOf13() const;

    static constexpr u32 kNotDealt = 0x80000000u;
    u32 m_uSpadesSeatHoldings = kNotDealt;
    u32 m_uHeartsSeatHoldings = kNotDealt;
    u32 m_uDiamondsSeatHoldings = kNotDealt;
    u32 m_uClubsSeatHoldings = kNotDealt;
};

static_assert(sizeof(BridgeDeal) == 16 && std::is_trivially_copyable_v<BridgeDeal>);

// A new deal's number: the clock's seconds, or one past the number given last while the clock
// has not passed it, so two deals chosen within one second still differ. Seeds the generator.
u32 MakeDealSeed();
void SeedDeal(u32 uDealNumber);

// The clock MakeDealSeed reads (seconds); null puts back the real one.
using BridgeClock = u32 (*)();
void SetBridgeClock(BridgeClock clock);
// The seconds that clock reads now.
u32 BridgeClockSeconds();
