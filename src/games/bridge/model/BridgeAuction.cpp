/*
 * Keeps the calls of one deal in a growing array and derives the contract from them one call at a
 * time. Reset must come first, since it sets the dealer and opens the auction; MakeCall then
 * checks, stores and applies each call through UpdateFromLastCall. TakeBackLastCall replays the
 * remaining calls through the same routine. Seats are not stored with calls but worked out from
 * the dealer and the call's index, which the legality test and the search for the declarer both
 * depend on.
 */
#include "games/bridge/model/BridgeAuction.h"

#include "games/bridge/model/BridgeAssert.h"

BridgeAuction::BridgeAuction(const BridgeAuction& other) { CopyFrom(other); }

BridgeAuction& BridgeAuction::operator=(const BridgeAuction& other)
{
    // Assigning an auction to itself would otherwise free the very calls about to be copied.
    if (this != &other) {
        FreeCalls();
        CopyFrom(other);
    }
    return *this;
}

BridgeAuction::~BridgeAuction() { FreeCalls(); }

// Leaves the call count as it was, so a caller that keeps the object has to set the count
// afterwards.
void BridgeAuction::FreeCalls()
{
    delete[] m_pbcCalls;
    m_pbcCalls = nullptr;
    m_shCapacity = 0;
}

// Overwrites the array pointer without freeing it, so the object must be new or have gone through
// FreeCalls.
void BridgeAuction::CopyFrom(const BridgeAuction& other)
{
    m_pbsDealer = other.m_pbsDealer;
    m_shCallCount = other.m_shCallCount;
    m_bcCurrentContract = other.m_bcCurrentContract;
    m_bInProgress = other.m_bInProgress;
    m_pbcCalls = nullptr;
    m_shCapacity = 0;
    if (m_shCallCount > 0) {
        // Rounds up to whole blocks, as MakeCall expects: 33 calls give (33 + 31) / 32 * 32 = 64
        // slots, 32 calls give 32.
        m_shCapacity = static_cast<i16>((m_shCallCount + kBlock - 1) / kBlock * kBlock);
        m_pbcCalls = new BridgeCall[m_shCapacity];
        for (int i = 0; i < m_shCallCount; ++i)
            m_pbcCalls[i] = other.m_pbcCalls[i];
    }
}

bool BridgeAuction::operator==(const BridgeAuction& other) const
{
    // Dealers are compared by address, which works because Reset stores the seat FromSeatCode
    // returns and not the caller's object. Capacity is left out, as it does not change the
    // auction's meaning.
    if (m_pbsDealer != other.m_pbsDealer || m_shCallCount != other.m_shCallCount ||
        m_bcCurrentContract != other.m_bcCurrentContract || m_bInProgress != other.m_bInProgress)
        return false;
    for (int i = 0; i < m_shCallCount; ++i)
        if (m_pbcCalls[i].GetByte() != other.m_pbcCalls[i].GetByte())
            return false;
    return true;
}

void BridgeAuction::Reset(const BridgeSeat& bsDealer)
{
    FreeCalls();
    m_pbsDealer = &BridgeSeat::FromSeatCode(bsDealer.GetSeatCode());
    m_shCallCount = 0;
    m_bcCurrentContract.Clear();
    m_bInProgress = true;
}

void BridgeAuction::MakeCall(BridgeCall bcNewCall)
{
    if (!BRIDGE_ASSERT(IsAuctionInProgress()))
        return;
    if (!BRIDGE_ASSERT(IsCallLegal(bcNewCall)))
        return;
    // Whenever the count is not a multiple of 32 a free slot exists, so growth is needed only at
    // 0, 32, 64 and so on. At 0 the old pointer may be null, which delete[] accepts.
    if (m_shCallCount % kBlock == 0) {
        BridgeCall* grown = new BridgeCall[m_shCallCount + kBlock];
        for (int i = 0; i < m_shCallCount; ++i)
            grown[i] = m_pbcCalls[i];
        delete[] m_pbcCalls;
        m_pbcCalls = grown;
        m_shCapacity = static_cast<i16>(m_shCallCount + kBlock);
    }
    m_pbcCalls[m_shCallCount] = bcNewCall;
    ++m_shCallCount;
    UpdateFromLastCall();
}

// Looks at the last call only and builds on the contract left by the calls before it, so calls
// must be applied in order with none skipped. A double or redouble keeps the bid and changes the
// type; a new bid returns the contract to undoubled.
void BridgeAuction::UpdateFromLastCall()
{
    if (m_shCallCount == 0) {
        m_bcCurrentContract.Clear();
        return;
    }
    const BridgeCall& last = m_pbcCalls[m_shCallCount - 1];
    const BridgeCallType& type = last.GetType();
    if (type == BridgeCall::Bid) {
        m_bcCurrentContract.Set(BridgeContract::Undoubled, last.GetBid());
    } else if (type == BridgeCall::Double) {
        m_bcCurrentContract.Set(BridgeContract::Doubled, m_bcCurrentContract.GetBid());
    } else if (type == BridgeCall::Redouble) {
        // The last call is a pass here. Three passes in a row end the auction only from the fourth
        // call on, so pass, pass, pass still leaves the fourth seat its turn, while a fourth pass
        // ends it with no contract.
        m_bcCurrentContract.Set(BridgeContract::Redoubled, m_bcCurrentContract.GetBid());
    } else if (m_shCallCount >= 4 && m_pbcCalls[m_shCallCount - 2].GetType() == BridgeCall::Pass &&
               m_pbcCalls[m_shCallCount - 3].GetType() == BridgeCall::Pass) {
        m_bInProgress = false;
    }
}

void BridgeAuction::TakeBackLastCall()
{
    if (m_shCallCount > 0) {
        i16 count = static_cast<i16>(m_shCallCount - 1);
        m_pbcCalls[count] = BridgeCall();
        // A removed bid or double cannot be undone from the contract alone, so the count drops to
        // 0, which clears the contract, and climbs back while each remaining call is applied
        // again.
        m_shCallCount = 0;
        UpdateFromLastCall();
        while (m_shCallCount < count) {
            ++m_shCallCount;
            UpdateFromLastCall();
        }
    } else {
        BRIDGE_ASSERT(0);
    }
    m_bInProgress = true;
}

bool BridgeAuction::IsAuctionFinished() const
{
    if (m_bInProgress)
        return false;
    if (m_shCallCount < 4)
        BRIDGE_ASSERT(0);
    return true;
}

bool BridgeAuction::IsCallLegal(BridgeCall bcNewCall) const
{
    BRIDGE_ASSERT(IsAuctionInProgress());
    const BridgeCallType& type = bcNewCall.GetType();
    const BridgeContractType& contractType = m_bcCurrentContract.GetType();
    // A bid must be strictly higher than the current one; an equal bid is refused.
    if (type == BridgeCall::Bid)
        return contractType == BridgeContract::NoContract || !(m_bcCurrentContract.GetBid() >= bcNewCall.GetBid());
    if (type == BridgeCall::Pass)
        return true;
    if (contractType == BridgeContract::NoContract)
        return false;
    // A contract exists from here on, so GetLastBidSeat is sure to find a bid.
    bool lastBidByOwnSide = GetLastBidSeat().GetSide() == GetCurrentCallSeat().GetSide();
    if (type == BridgeCall::Double)
        return contractType == BridgeContract::Undoubled && !lastBidByOwnSide;
    return contractType == BridgeContract::Doubled && lastBidByOwnSide;
}

const BridgeSeat& BridgeAuction::SeatOfCall(int index) const
{
    // The sum is not reduced here and passes 3 in longer auctions, so FromSeatCode has to accept
    // larger codes.
    return BridgeSeat::FromSeatCode(static_cast<u32>(index) + GetDealer().GetSeatCode());
}

const BridgeSeat& BridgeAuction::GetCurrentCallSeat() const
{
    BRIDGE_ASSERT(m_pbsDealer != 0);
    BRIDGE_ASSERT(IsAuctionInProgress());
    if (!m_pbsDealer)
        return BridgeSeat::North;
    return SeatOfCall(m_shCallCount);
}

BridgeContract BridgeAuction::GetContract() const
{
    BRIDGE_ASSERT(m_pbsDealer != 0);
    return m_bcCurrentContract;
}

const BridgeSeat& BridgeAuction::GetLastBidSeat() const
{
    BRIDGE_ASSERT(m_pbsDealer != 0);
    for (int i = m_shCallCount - 1; i >= 0; --i)
        if (m_pbcCalls[i].GetType() == BridgeCall::Bid)
            return SeatOfCall(i);
    BRIDGE_ASSERT(0);
    return m_pbsDealer ? *m_pbsDealer : BridgeSeat::North;
}

const BridgeSeat& BridgeAuction::GetDeclarer() const
{
    BRIDGE_ASSERT(m_pbsDealer != 0);
    BRIDGE_ASSERT(m_bcCurrentContract.GetType() != BridgeContract::NoContract);
    if (!m_pbsDealer || m_bcCurrentContract.GetType() == BridgeContract::NoContract)
        return m_pbsDealer ? *m_pbsDealer : BridgeSeat::North;
    const BridgeSide& declaringSide = GetLastBidSeat().GetSide();
    const bool bContractNS = declaringSide == BridgeSide::NorthSouth;
    const BridgeBidDenomination& denomination = m_bcCurrentContract.GetBid().GetDenomination();
    // Sides alternate, so starting at 0 or 1 and stepping by 2 visits only the declaring side's
    // calls. The first to name the final denomination declares: if seat 0 deals and bids hearts
    // and seat 2 later raises to the final heart contract, index 0 matches and seat 0 is declarer.
    for (int i = m_pbsDealer->GetSide() == declaringSide ? 0 : 1; i < m_shCallCount; i += 2) {
        const BridgeCall& call = m_pbcCalls[i];
        if (call.GetType() == BridgeCall::Bid && call.GetBid().GetDenomination() == denomination) {
            const u32 nFirstBid = (static_cast<u32>(i) + m_pbsDealer->GetSeatCode()) % 4;
            BRIDGE_ASSERT(bContractNS || (nFirstBid == 1) || (nFirstBid == 3));
            BRIDGE_ASSERT(!bContractNS || (nFirstBid == 0) || (nFirstBid == 2));
            return BridgeSeat::FromSeatCode(nFirstBid);
        }
    }
    BRIDGE_ASSERT(0);
    return *m_pbsDealer;
}

BridgeCall BridgeAuction::GetCallMadeBySeat(const BridgeSeat& bsCallSeat, i16 shRound) const
{
    BRIDGE_ASSERT(shRound>=1);
    BRIDGE_ASSERT(shRound<=GetCallCountMadeBySeat(bsCallSeat));
    if (shRound < 1 || shRound > GetCallCountMadeBySeat(bsCallSeat))
        return BridgeCall();
    // The offset is the seat's distance after the dealer. With dealer 3 and seat 1 it is (1 + 4 -
    // 3) % 4 = 2, so that seat's second call is at index 2 + 4 = 6.
    const u32 offset = (bsCallSeat.GetSeatCode() + 4 - GetDealer().GetSeatCode()) % 4;
    return m_pbcCalls[offset + 4 * static_cast<u32>(shRound - 1)];
}

