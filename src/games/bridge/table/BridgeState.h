#pragma once
// Where a Bridge match stands: one byte, one constant object per value. The high nibble groups
// the states: 0x0_ the engine itself, 0x1_ the rubber, 0xA_ the steps of one deal, 0xC_ a seat's
// decisions, 0xD_ and 0xE_ the match's decisions.
#include "base/Types.h"

class BridgeState {
public:
    constexpr explicit BridgeState(u8 ucState) : m_ucState(ucState) {}
    BridgeState(const BridgeState&) = default;
    BridgeState& operator=(const BridgeState&) = delete;

    bool operator==(const BridgeState& rhs) const { return m_ucState == rhs.m_ucState; }
    bool operator!=(const BridgeState& rhs) const { return m_ucState != rhs.m_ucState; }
    u8 GetByte() const { return m_ucState; }

    static const BridgeState Uninitialized, Initialized;
    static const BridgeState RubberBegin, RubberEnd, FourDealRubberBegin, FourDealRubberEnd;
    static const BridgeState DealBegin, DealChosen, AuctionBegin, AuctionCallEnd, AuctionEnd, AuctionPassedOut,
        PlayBegin, PlayOpeningLeadWait, PlayOpeningLeadBegin, PlayOpeningLeadEnd, PlayDummyBegin, PlayTrickBegin,
        PlayCardEnd, PlayTrickEnd, DealEnd;
    static const BridgeState AuctionCallChoose, PlayOpeningLeadChoose, PlayCardChoose;
    static const BridgeState MatchChoose, DealChoose;

private:
    u8 m_ucState;
};

static_assert(sizeof(BridgeState) == 1);
