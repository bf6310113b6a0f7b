/*
 * Keeps the match's history in growing arrays of deals, auctions, plays and rubbers. Records are
 * added and removed at the end, so the last one of each array is the current one. Deals, auctions
 * and plays are stored by value; a rubber is a heap object whose class goes by the type byte in a
 * parallel array, and the engine owns it. Capacity is not stored but follows from the count in
 * blocks of 32, a rule that adding and copying both keep. Growth replaces an array, so references
 * into it do not outlast an add.
 */
#include "games/bridge/table/BridgeStateEngine.h"

#include "games/bridge/model/BridgeAssert.h"

namespace {

constexpr u32 kBlock = 32;

// Rounds up to a whole block: 33 gives (33 + 31) / 32 * 32 = 64, while 32 stays 32. A copied array
// gets this capacity, so a copy of 32 records is full and the next add enlarges it.
u32 RoundedUp(u32 uCount) { return (uCount + kBlock - 1) / kBlock * kBlock; }

// A copy of the first count records in a fresh array of capacity records.
template <class T>
T* CopiedArray(const T* ptSource, u32 uCount, u32 uCapacity)
{
    // Slots from the count up are only default-initialized, so for plain bytes such as the rubber
    // types they hold no set value.
    T* ptArray = new T[uCapacity];
    for (u32 u = 0; u < uCount; ++u)
        ptArray[u] = ptSource[u];
    return ptArray;
}

// Makes room for one more record: a new array of count + 32 when the count is a multiple of 32.
template <class T>
void GrowFor(T*& ptArray, u16 usCount)
{
    // Between two multiples of 32 there is room already. A count of 0 passes on to the allocation,
    // which makes the first array from a null pointer: nothing is copied, and delete[] of null
    // does nothing. After a removal back to 32 the next add allocates 64 slots again, which costs
    // a copy but loses no record.
    if (usCount % kBlock != 0)
        return;
    T* ptGrown = CopiedArray(ptArray, usCount, usCount + kBlock);
    delete[] ptArray;
    ptArray = ptGrown;
}

BridgeRubber* MakeRubber(u8 ucType)
{
    // An unknown type answers null, which RecordNewRubber reports and replaces by a plain rubber.
    switch (ucType) {
    case BridgeStateEngine::RUBBER:
        return new BridgeRubber;
    case BridgeStateEngine::FOURDEAL:
        return new BridgeFourDealRubber;
    case BridgeStateEngine::SIMPLIFIEDRUBBER:
        return new BridgeSimplifiedRubber;
    case BridgeStateEngine::SIMPLIFIEDFOURDEAL:
        return new BridgeSimplifiedFourDealRubber;
    default:
        return nullptr;
    }
}

BridgeRubber* CopyRubber(u8 ucType, const BridgeRubber& br)
{
    // The cast goes by the type byte, so the byte must match the class the rubber was made with.
    // Copying a derived rubber as a plain BridgeRubber would cut off its derived part. Plain
    // rubbers take the default branch.
    switch (ucType) {
    case BridgeStateEngine::FOURDEAL:
        return new BridgeFourDealRubber(static_cast<const BridgeFourDealRubber&>(br));
    case BridgeStateEngine::SIMPLIFIEDRUBBER:
        return new BridgeSimplifiedRubber(static_cast<const BridgeSimplifiedRubber&>(br));
    case BridgeStateEngine::SIMPLIFIEDFOURDEAL:
        return new BridgeSimplifiedFourDealRubber(static_cast<const BridgeSimplifiedFourDealRubber&>(br));
    default:
        return new BridgeRubber(br);
    }
}

// What a read of an empty recorder answers after its report; the caller must not use it.
const BridgeDeal kNoDeal;
const BridgeAuction kNoAuction;
const BridgePlay kNoPlay;
const BridgeRubber kNoRubber;

}  // namespace

// ---- adding and removing

void BridgeStateEngine::RecordNewDeal()
{
    // The count is 16 bits wide; one more than 0xFFFF would wrap it to 0 and lose the whole
    // history.
    if (!BRIDGE_ENGINE_ASSERT(m_usDealsRecorded < 0xFFFFu))
        return;  // full: the last record is used again
    GrowFor(m_pbdDealRecorder, m_usDealsRecorded);
    // The slot is not cleared: after a removal it still holds the removed deal, so the caller has
    // to fill it. The same goes for auctions and plays.
    ++m_usDealsRecorded;
}

void BridgeStateEngine::RecordNewAuction()
{
    if (!BRIDGE_ENGINE_ASSERT(m_usAuctionsRecorded < 0xFFFFu))
        return;
    GrowFor(m_pbaAuctionRecorder, m_usAuctionsRecorded);
    ++m_usAuctionsRecorded;
}

void BridgeStateEngine::RecordNewPlay()
{
    if (!BRIDGE_ENGINE_ASSERT(m_usPlaysRecorded < 0xFFFFu))
        return;
    GrowFor(m_pbpPlayRecorder, m_usPlaysRecorded);
    ++m_usPlaysRecorded;
}

void BridgeStateEngine::RecordNewRubber(u8 ucType)
{
    BridgeRubber* pbr = MakeRubber(ucType);
    if (!pbr) {
        BRIDGE_ENGINE_ASSERT(0);
        pbr = new BridgeRubber;
    }
    if (!BRIDGE_ENGINE_ASSERT(m_usRubbersRecorded < 0xFFFFu)) {
        // Full: the last rubber makes way, so the new one is still the current rubber.
        delete m_ppbrRubberRecorder[m_usRubbersRecorded - 1];
        // The count falls from 65535 to 65534, which is no multiple of 32, so the step below
        // allocates nothing and the new rubber takes the freed slot.
        --m_usRubbersRecorded;
    }
    // The types and the pointers share one index and one count, so both arrays grow in the same
    // step.
    if (m_usRubbersRecorded % kBlock == 0) {
        // Slots past the count hold no rubber: Initialize and RemoveLastRubber delete theirs.
        u8* pucTypes = CopiedArray(m_pucRubberType, m_usRubbersRecorded, m_usRubbersRecorded + kBlock);
        BridgeRubber** ppbr = new BridgeRubber*[m_usRubbersRecorded + kBlock]();
        // Only the pointers move; the rubbers stay where they are, and references to them survive
        // the growth.
        for (u16 us = 0; us < m_usRubbersRecorded; ++us)
            ppbr[us] = m_ppbrRubberRecorder[us];
        delete[] m_pucRubberType;
        delete[] m_ppbrRubberRecorder;
        m_pucRubberType = pucTypes;
        m_ppbrRubberRecorder = ppbr;
    }
    m_pucRubberType[m_usRubbersRecorded] = ucType;
    m_ppbrRubberRecorder[m_usRubbersRecorded] = pbr;
    ++m_usRubbersRecorded;
}

void BridgeStateEngine::RemoveLastDeal()
{
    // Only the count goes down. The record stays in its slot and the array keeps its size.
    if (BRIDGE_ENGINE_ASSERT(m_usDealsRecorded > 0x0u))
        --m_usDealsRecorded;
}

void BridgeStateEngine::RemoveLastAuction()
{
    if (BRIDGE_ENGINE_ASSERT(m_usAuctionsRecorded > 0x0u))
        --m_usAuctionsRecorded;
}

void BridgeStateEngine::RemoveLastPlay()
{
    if (BRIDGE_ENGINE_ASSERT(m_usPlaysRecorded > 0x0u))
        --m_usPlaysRecorded;
}

void BridgeStateEngine::RemoveLastRubber()
{
    if (!BRIDGE_ENGINE_ASSERT(m_usRubbersRecorded > 0x0u))
        return;
    // Here the slot owns an object, so it is deleted now: Release goes only up to the count and
    // would miss it.
    --m_usRubbersRecorded;
    delete m_ppbrRubberRecorder[m_usRubbersRecorded];
    m_ppbrRubberRecorder[m_usRubbersRecorded] = nullptr;
}

// ---- queries

const BridgeDeal& BridgeStateEngine::GetCurrentDeal() const
{
    // The array is checked before the count and the result kept, so both checks run and report
    // even when the first one fails.
    const bool bArray = BRIDGE_ENGINE_ASSERT(m_pbdDealRecorder != 0);
    if (!BRIDGE_ENGINE_ASSERT(m_usDealsRecorded > 0) || !bArray)
        return kNoDeal;
    return m_pbdDealRecorder[m_usDealsRecorded - 1];
}

const BridgeAuction& BridgeStateEngine::GetCurrentAuction() const
{
    const bool bArray = BRIDGE_ENGINE_ASSERT(m_pbaAuctionRecorder != 0);
    if (!BRIDGE_ENGINE_ASSERT(m_usAuctionsRecorded > 0) || !bArray)
        return kNoAuction;
    return m_pbaAuctionRecorder[m_usAuctionsRecorded - 1];
}

const BridgePlay& BridgeStateEngine::GetCurrentPlay() const
{
    const bool bArray = BRIDGE_ENGINE_ASSERT(m_pbpPlayRecorder != 0);
    if (!BRIDGE_ENGINE_ASSERT(m_usPlaysRecorded > 0) || !bArray)
        return kNoPlay;
    return m_pbpPlayRecorder[m_usPlaysRecorded - 1];
}

const BridgeRubber& BridgeStateEngine::GetCurrentRubber() const
{
    const bool bArray = BRIDGE_ENGINE_ASSERT(m_ppbrRubberRecorder != 0);
    if (!BRIDGE_ENGINE_ASSERT(m_usRubbersRecorded > 0) || !bArray)
        return kNoRubber;
    return *m_ppbrRubberRecorder[m_usRubbersRecorded - 1];
}

u8 BridgeStateEngine::GetCurrentRubberType() const
{
    const bool bArray = BRIDGE_ENGINE_ASSERT(m_pucRubberType != 0);
    if (!BRIDGE_ENGINE_ASSERT(m_usRubbersRecorded > 0) || !bArray)
        return 0;
    return m_pucRubberType[m_usRubbersRecorded - 1];
}

// The modifiable forms check only that the recorder is there; the engine calls them where its
// own steps have just made or found the record. An empty recorder answers a scratch record.
BridgeDeal& BridgeStateEngine::CurrentDeal()
{
    // The scratch deal is static: one object serves all engines, and what is written to it stays
    // there for the next caller. Only a missing array is reported; a count of 0 gets the scratch
    // deal silently.
    static BridgeDeal bdScratch;
    if (!BRIDGE_ENGINE_ASSERT(m_pbdDealRecorder != 0) || m_usDealsRecorded == 0)
        return bdScratch;
    return m_pbdDealRecorder[m_usDealsRecorded - 1];
}

BridgeAuction& BridgeStateEngine::CurrentAuction()
{
    static BridgeAuction baScratch;
    if (!BRIDGE_ENGINE_ASSERT(m_pbaAuctionRecorder != 0) || m_usAuctionsRecorded == 0)
        return baScratch;
    return m_pbaAuctionRecorder[m_usAuctionsRecorded - 1];
}

BridgePlay& BridgeStateEngine::CurrentPlay()
{
    static BridgePlay bpScratch;
    if (!BRIDGE_ENGINE_ASSERT(m_pbpPlayRecorder != 0) || m_usPlaysRecorded == 0)
        return bpScratch;
    return m_pbpPlayRecorder[m_usPlaysRecorded - 1];
}

BridgeRubber& BridgeStateEngine::CurrentRubber()
{
    static BridgeRubber brScratch;
    if (!BRIDGE_ENGINE_ASSERT(m_ppbrRubberRecorder != 0) || m_usRubbersRecorded == 0)
        return brScratch;
    return *m_ppbrRubberRecorder[m_usRubbersRecorded - 1];
}

const BridgeDeal& BridgeStateEngine::GetRecordedDeal(u16 usGet) const
{
    const bool bArray = BRIDGE_ENGINE_ASSERT(m_pbdDealRecorder != 0);
    // Numbers start at 1, so 1 reads index 0 and the recorded count reads the current deal. 0
    // passes the range check and answers the empty deal without a report about the number.
    if (!BRIDGE_ENGINE_ASSERT(usGet <= m_usDealsRecorded) || !bArray || usGet == 0)
        return kNoDeal;
    return m_pbdDealRecorder[usGet - 1];
}

const BridgeAuction& BridgeStateEngine::GetRecordedAuction(u16 usGet) const
{
    const bool bArray = BRIDGE_ENGINE_ASSERT(m_pbaAuctionRecorder != 0);
    if (!BRIDGE_ENGINE_ASSERT(usGet <= m_usAuctionsRecorded) || !bArray || usGet == 0)
        return kNoAuction;
    return m_pbaAuctionRecorder[usGet - 1];
}

const BridgePlay& BridgeStateEngine::GetRecordedPlay(u16 usGet) const
{
    const bool bArray = BRIDGE_ENGINE_ASSERT(m_pbpPlayRecorder != 0);
    if (!BRIDGE_ENGINE_ASSERT(usGet <= m_usPlaysRecorded) || !bArray || usGet == 0)
        return kNoPlay;
    return m_pbpPlayRecorder[usGet - 1];
}

u8 BridgeStateEngine::GetRecordedRubberType(u16 usGet) const
{
    const bool bArray = BRIDGE_ENGINE_ASSERT(m_pucRubberType != 0);
    if (!BRIDGE_ENGINE_ASSERT(usGet <= m_usRubbersRecorded) || !bArray || usGet == 0)
        return 0;
    return m_pucRubberType[usGet - 1];
}

const BridgeRubber& BridgeStateEngine::GetRecordedRubber(u16 usGet) const
{
    const bool bArray = BRIDGE_ENGINE_ASSERT(m_ppbrRubberRecorder != 0);
    if (!BRIDGE_ENGINE_ASSERT(usGet <= m_usRubbersRecorded) || !bArray || usGet == 0)
        return kNoRubber;
    return *m_ppbrRubberRecorder[usGet - 1];
}

void BridgeStateEngine::GetRubberSave(BridgeRubberSave& brsOut) const
{
    // These checks only report and do not stop the method. An ended rubber is still written out;
    // with no rubber, or one of a type that is not simplified, brsOut keeps what the caller had in
    // it.
    BRIDGE_ENGINE_ASSERT(m_ppbrRubberRecorder != 0);
    BRIDGE_ENGINE_ASSERT(m_usRubbersRecorded > 0);
    BRIDGE_ENGINE_ASSERT((GetCurrentRubberType() == SIMPLIFIEDRUBBER) || (GetCurrentRubberType() == SIMPLIFIEDFOURDEAL));
    BRIDGE_ENGINE_ASSERT(!GetCurrentRubber().IsRubberEnded());
    if (m_usRubbersRecorded == 0)
        return;
    // The cast rests on the type byte that was stored when the object was made.
    if (GetCurrentRubberType() == SIMPLIFIEDFOURDEAL)
        brsOut = static_cast<const BridgeSimplifiedFourDealRubber&>(GetCurrentRubber()).GetSave();
    else if (GetCurrentRubberType() == SIMPLIFIEDRUBBER)
        brsOut = static_cast<const BridgeSimplifiedRubber&>(GetCurrentRubber()).GetSave();
}

void BridgeStateEngine::SetDealerByPlayer(i16 shPlayer)
{
    // Player i sits at screen position i, clockwise from the bottom: South, West, North, East.
    static const BridgeSeat* const kSeatAtPosition[4] = {&BridgeSeat::South, &BridgeSeat::West, &BridgeSeat::North,
                                                         &BridgeSeat::East};
    // A number out of range is reported and taken as player 0, South, because it is about to be
    // used as an index. Player 2 gives North.
    if (!BRIDGE_ENGINE_ASSERT(shPlayer >= 0 && shPlayer <= 3))
        shPlayer = 0;
    // Without a rubber this lands on the scratch one and changes no match.
    CurrentRubber().SetNextDealer(*kSeatAtPosition[shPlayer]);
}

// ---- value operations

BridgeStateEngine::BridgeStateEngine(const BridgeStateEngine& bseOther) { CopyFrom(bseOther); }

BridgeStateEngine& BridgeStateEngine::operator=(const BridgeStateEngine& bseOther)
{
    // Without this test a self-assignment would release the very arrays that CopyFrom reads next.
    if (this != &bseOther) {
        Release();
        CopyFrom(bseOther);
    }
    return *this;
}

BridgeStateEngine::~BridgeStateEngine() { Release(); }

// The rubbers are deleted one by one before the array of their pointers goes. The counts are left
// as they were, so after this the engine may only be copied over or destroyed.
void BridgeStateEngine::Release()
{
    delete[] m_pbaAuctionRecorder;
    delete[] m_pbpPlayRecorder;
    delete[] m_pbdDealRecorder;
    delete[] m_pucRubberType;
    for (u16 us = 0; us < m_usRubbersRecorded; ++us)
        delete m_ppbrRubberRecorder[us];
    delete[] m_ppbrRubberRecorder;
    m_pbaAuctionRecorder = nullptr;
    m_pbpPlayRecorder = nullptr;
    m_pbdDealRecorder = nullptr;
    m_pucRubberType = nullptr;
    m_ppbrRubberRecorder = nullptr;
}

// Expects an engine that owns nothing, because the old pointers are overwritten and not freed;
// assignment therefore calls Release first. The records are copied in depth, but the state is a
// pointer to the same state object, which operator== counts on.
void BridgeStateEngine::CopyFrom(const BridgeStateEngine& bseOther)
{
    m_pbsCurrentState = bseOther.m_pbsCurrentState;
    m_usDealsRecorded = bseOther.m_usDealsRecorded;
    m_usAuctionsRecorded = bseOther.m_usAuctionsRecorded;
    m_usPlaysRecorded = bseOther.m_usPlaysRecorded;
    m_usRubbersRecorded = bseOther.m_usRubbersRecorded;
    // An empty recorder becomes null, not an array of no records, so it looks like one that has
    // never been used.
    m_pbdDealRecorder = m_usDealsRecorded
                            ? CopiedArray(bseOther.m_pbdDealRecorder, m_usDealsRecorded, RoundedUp(m_usDealsRecorded))
                            : nullptr;
    m_pbaAuctionRecorder =
        m_usAuctionsRecorded
            ? CopiedArray(bseOther.m_pbaAuctionRecorder, m_usAuctionsRecorded, RoundedUp(m_usAuctionsRecorded))
            : nullptr;
    m_pbpPlayRecorder = m_usPlaysRecorded
                            ? CopiedArray(bseOther.m_pbpPlayRecorder, m_usPlaysRecorded, RoundedUp(m_usPlaysRecorded))
                            : nullptr;
    m_pucRubberType = nullptr;
    m_ppbrRubberRecorder = nullptr;
    if (m_usRubbersRecorded) {
        const u32 uCapacity = RoundedUp(m_usRubbersRecorded);
        m_pucRubberType = CopiedArray(bseOther.m_pucRubberType, m_usRubbersRecorded, uCapacity);
        m_ppbrRubberRecorder = new BridgeRubber*[uCapacity]();
        for (u16 us = 0; us < m_usRubbersRecorded; ++us)
            m_ppbrRubberRecorder[us] = CopyRubber(m_pucRubberType[us], *bseOther.m_ppbrRubberRecorder[us]);
    }
}

bool BridgeStateEngine::operator==(const BridgeStateEngine& bseOther) const
{
    // States are compared by address: two engines can be equal only when they point to the same
    // state object.
    if (m_pbsCurrentState != bseOther.m_pbsCurrentState)
        return false;
    // Before initialization the records do not count, so two such engines are equal even if their
    // counts differ.
    if (*m_pbsCurrentState == BridgeState::Uninitialized)
        return true;
    // The counts must agree before the loops, which index both engines with the counts of this
    // one.
    if (m_usDealsRecorded != bseOther.m_usDealsRecorded || m_usAuctionsRecorded != bseOther.m_usAuctionsRecorded ||
        m_usPlaysRecorded != bseOther.m_usPlaysRecorded || m_usRubbersRecorded != bseOther.m_usRubbersRecorded)
        return false;
    for (u16 us = 0; us < m_usDealsRecorded; ++us)
        if (m_pbdDealRecorder[us] != bseOther.m_pbdDealRecorder[us])
            return false;
    for (u16 us = 0; us < m_usAuctionsRecorded; ++us)
        if (m_pbaAuctionRecorder[us] != bseOther.m_pbaAuctionRecorder[us])
            return false;
    for (u16 us = 0; us < m_usPlaysRecorded; ++us)
        if (m_pbpPlayRecorder[us] != bseOther.m_pbpPlayRecorder[us])
            return false;
    // The type is compared first, so the rubbers themselves are compared only when both are of one
    // type.
    for (u16 us = 0; us < m_usRubbersRecorded; ++us)
        if (m_pucRubberType[us] != bseOther.m_pucRubberType[us] ||
            *m_ppbrRubberRecorder[us] != *bseOther.m_ppbrRubberRecorder[us])
            return false;
    return true;
}
