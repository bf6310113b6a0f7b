#pragma once
// The auction of one deal: the dealer, the calls in calling order, the contract they produce
// and whether calls may still be made. Call i is made by seat code (i + dealer's code) mod 4.
#include "games/bridge/model/BridgeCall.h"

class BridgeAuction {
public:
    BridgeAuction() = default;
    BridgeAuction(const BridgeAuction& other);
    BridgeAuction& operator=(const BridgeAuction& other);
    ~BridgeAuction();

    bool operator==(const BridgeAuction& other) const;
    bool operator!=(const BridgeAuction& other) const { return !(*this == other); }

    void Reset(const BridgeSeat& bsDealer);
    // A call the rules refuse is reported and not made.
    void MakeCall(BridgeCall bcNewCall);
    void TakeBackLastCall();

    bool IsAuctionInProgress() const { return m_bInProgress; }
    bool IsAuctionFinished() const;
    bool IsCallLegal(BridgeCall bcNewCall) const;

    const BridgeSeat& GetDealer() const
    {
        if (!BRIDGE_ASSERT(m_pbsDealer != 0))
            return BridgeSeat::North;
        return *m_pbsDealer;
    }
    const BridgeSeat& GetCurrentCallSeat() const;
    BridgeContract GetContract() const;
    const BridgeSeat& GetLastBidSeat() const;
    const BridgeSeat& GetDeclarer() const;
    i16 GetCallCountMadeBySeat(const BridgeSeat& bsCallSeat) const
    {
        const u32 offset = (bsCallSeat.GetSeatCode() + 4 - GetDealer().GetSeatCode()) % 4;
        return static_cast<i16>(m_shCallCount / 4 + (static_cast<u32>(m_shCallCount % 4) > offset ? 1 : 0));
    }
    BridgeCall GetCallMadeBySeat(const BridgeSeat& bsCallSeat, i16 shRound) const;
    i16 GetCallCount() const { return m_shCallCount; }
    BridgeCall GetCall(i16 shCallNumber) const
    {
        BRIDGE_ASSERT(shCallNumber>=1);
        BRIDGE_ASSERT(shCallNumber<=m_shCallCount);
        if (shCallNumber < 1 || shCallNumber > m_shCallCount)
            return BridgeCall();
        return m_pbcCalls[shCallNumber - 1];
    }

    // Slots the call array holds (a multiple of 32; 0 without an array).
    i16 GetCallCapacity() const { return m_shCapacity; }

private:
    static constexpr i16 kBlock = 32;
    // The seat that made call number index (from 0).
    const BridgeSeat& SeatOfCall(int index) const;
    // The contract and flag after the last of the first m_shCallCount calls.
    void UpdateFromLastCall();
    void CopyFrom(const BridgeAuction& other);
    void FreeCalls();

    const BridgeSeat* m_pbsDealer = nullptr;
    BridgeCall* m_pbcCalls = nullptr;
    i16 m_shCallCount = 0;
    BridgeContract m_bcCurrentContract;
    bool m_bInProgress = false;
    // The array's slots; kept apart so a copy can allocate only what its count needs.
    i16 m_shCapacity = 0;
};
