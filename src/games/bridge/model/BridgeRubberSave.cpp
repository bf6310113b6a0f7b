/*
 * Checks, compares and converts the saved form of a rubber in progress. One field walker,
 * ForEachField, drives clearing, writing, reading and the range checks, so they all agree on the
 * order of fields. Reading checks just the size; whether the scores can occur together is decided
 * separately by IsImpossible, on which Validate and the restore check rely.
 */
#include "games/bridge/model/BridgeRubberSave.h"

#include "base/LittleEndian.h"
#include "games/bridge/model/BridgeAssert.h"
#include "games/bridge/model/BridgeDeal.h"

namespace {

// The record's fields in file order.
template <class Save, class Visit>
void ForEachField(Save& bcrs, Visit visit)
{
    // This order is the byte layout, so moving a field changes the meaning of existing saves. Save
    // is deduced as const or non-const, which lets one list serve both writing and reading.
    visit(bcrs.m_nNextDealer);
    for (auto* pair : {&bcrs.m_nGame1, &bcrs.m_nGame2, &bcrs.m_nGame3, &bcrs.m_nPreviousOverLine,
                       &bcrs.m_nLastHandOvertrick, &bcrs.m_nLastHandUndertrick, &bcrs.m_nLastHandHonors,
                       &bcrs.m_nLastHandDouble, &bcrs.m_nLastHandSlam}) {
        visit((*pair)[0]);
        visit((*pair)[1]);
    }
}

bool AtGame(i32 n) { return n >= 100; }

}  // namespace

BridgeRubberSave::BridgeRubberSave()
{
    ForEachField(*this, [](i32& n) { n = 0; });
    // The low two bits give a seat code from 0 to 3, so two default records can differ in their
    // dealer.
    m_nNextDealer = static_cast<i32>(BridgeClockSeconds() & 3u);
}

bool BridgeRubberSave::operator==(const BridgeRubberSave& other) const
{
    u8 a[BRIDGE_RUBBER_SAVE_SIZE];
    u8 b[BRIDGE_RUBBER_SAVE_SIZE];
    WriteBridgeRubberSave(*this, a, sizeof a);
    WriteBridgeRubberSave(other, b, sizeof b);
    for (size_t i = 0; i < BRIDGE_RUBBER_SAVE_SIZE; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

bool BridgeRubberSave::IsImpossible() const
{
    // 0 to 3 is a plain rubber's dealer; 4 to 19 is a four-deal record.
    if (m_nNextDealer < 0 || m_nNextDealer > 19)
        return true;
    bool bBadScore = false;
    bool bFirst = true;
    ForEachField(*this, [&](const i32& n) {
        // The dealer comes first in the walk and is exempt from the multiple-of-ten rule.
        if (!bFirst && (n < 0 || n % 10 != 0))
            bBadScore = true;
        bFirst = false;
    });
    if (bBadScore)
        return true;
    for (int s = 0; s < 2; ++s)
        if (m_nLastHandOvertrick[s] != 0 && m_nLastHandUndertrick[s] != 0)
            return true;
    // Here a game field holds one deal's trick points, which go to the declarer's side alone, so
    // both sides cannot have some. The rules below about finished games do not apply.
    if (m_nNextDealer > 3) {
        return (m_nGame1[0] > 0 && m_nGame1[1] > 0) || (m_nGame2[0] > 0 && m_nGame2[1] > 0) ||
               (m_nGame3[0] > 0 && m_nGame3[1] > 0);
    }
    const bool bGame1 = AtGame(m_nGame1[0]) || AtGame(m_nGame1[1]);
    const bool bGame2 = AtGame(m_nGame2[0]) || AtGame(m_nGame2[1]);
    const bool bGame3 = AtGame(m_nGame3[0]) || AtGame(m_nGame3[1]);
    const bool bLaterScores = m_nGame2[0] != 0 || m_nGame2[1] != 0 || m_nGame3[0] != 0 || m_nGame3[1] != 0;
    const bool bGame3Scores = m_nGame3[0] != 0 || m_nGame3[1] != 0;
    if ((AtGame(m_nGame1[0]) && AtGame(m_nGame1[1])) || (AtGame(m_nGame2[0]) && AtGame(m_nGame2[1])))
        return true;
    if (!bGame1 && bLaterScores)
        return true;
    if (bGame1 && !bGame2 && bGame3Scores)
        return true;
    // A rubber already won is not in progress: 120-0 then 100-0 is refused, while 120-0, 0-100 and
    // 40-0 passes.
    if (bGame1 && bGame2 &&
        (bGame3 || (AtGame(m_nGame1[0]) && AtGame(m_nGame2[0])) || (AtGame(m_nGame1[1]) && AtGame(m_nGame2[1]))))
        return true;
    return false;
}

void BridgeRubberSave::Validate()
{
    if (!IsImpossible())
        return;
    BRIDGE_ASSERT(0);
    // Taken before the record is overwritten. Adding 4 to the new dealer then gives 4 to 7, a
    // four-deal record with no deals played.
    const bool bFourDeal = m_nNextDealer > 3 && m_nNextDealer <= 19;
    *this = BridgeRubberSave();
    if (bFourDeal)
        m_nNextDealer += 4;
}

static_assert(19 * sizeof(i32) == BRIDGE_RUBBER_SAVE_SIZE, "the record is written as 19 fields of 4 bytes");

bool WriteBridgeRubberSave(const BridgeRubberSave& bcrs, u8* pOut, size_t size)
{
    if (size < BRIDGE_RUBBER_SAVE_SIZE)
        return false;
    LittleEndianWriter writer(pOut, BRIDGE_RUBBER_SAVE_SIZE);
    ForEachField(bcrs, [&](const i32& n) { writer.I32(n); });
    return writer.Ok() && writer.Position() == BRIDGE_RUBBER_SAVE_SIZE;
}

bool ReadBridgeRubberSave(const u8* pIn, size_t size, BridgeRubberSave& bcrs)
{
    if (size != BRIDGE_RUBBER_SAVE_SIZE)
        return false;
    LittleEndianReader reader(pIn, size);
    // Filled apart from bcrs, so a failed read leaves the caller's record untouched.
    BridgeRubberSave read;
    ForEachField(read, [&](i32& n) { n = reader.I32(); });
    if (!reader.Ok() || reader.Remaining() != 0)
        return false;
    bcrs = read;
    return true;
}

bool IsBridgeRubberSaveSound(const u8* pBytes, size_t size)
{
    BridgeRubberSave bcrs;
    if (!ReadBridgeRubberSave(pBytes, size, bcrs) || bcrs.IsImpossible())
        return false;
    bool bInRange = true;
    ForEachField(bcrs, [&](const i32& n) { bInRange = bInRange && n <= BRIDGE_RUBBER_SAVE_MAX_SCORE; });
    return bInRange;
}
