#pragma once
// A rubber in progress as the saved game keeps it: 19 signed 32-bit fields, little-endian, in
// this order. In every pair index 0 is North-South and index 1 East-West.
#include "base/Types.h"

#include <cstddef>

constexpr size_t BRIDGE_RUBBER_SAVE_SIZE = 76;
// No rubber played at the table comes near this; a larger score is a damaged record, and
// keeping below it keeps every sum of a rebuilt rubber within 32 bits.
constexpr i32 BRIDGE_RUBBER_SAVE_MAX_SCORE = 10000000;

struct BridgeRubberSave {
    // The default record: a dealer from the clock, every score 0.
    BridgeRubberSave();

    bool operator==(const BridgeRubberSave& other) const;
    bool operator!=(const BridgeRubberSave& other) const { return !(*this == other); }

    // A four-deal record also counts the deals played in its next dealer.
    bool IsFourDeal() const { return m_nNextDealer >= 4 && m_nNextDealer <= 19; }
    // Replaces an impossible record by the default one (of the same kind), reporting it.
    void Validate();
    bool IsImpossible() const;

    i32 m_nNextDealer;
    i32 m_nGame1[2];
    i32 m_nGame2[2];
    i32 m_nGame3[2];
    i32 m_nPreviousOverLine[2];
    i32 m_nLastHandOvertrick[2];
    i32 m_nLastHandUndertrick[2];
    i32 m_nLastHandHonors[2];
    i32 m_nLastHandDouble[2];
    i32 m_nLastHandSlam[2];
};

static_assert(sizeof(BridgeRubberSave) == BRIDGE_RUBBER_SAVE_SIZE);

// Writes the record's 76 bytes; false when the buffer is smaller.
bool WriteBridgeRubberSave(const BridgeRubberSave& bcrs, u8* pOut, size_t size);
// Reads a record from exactly 76 bytes; false (the record left as it was) for any other size.
bool ReadBridgeRubberSave(const u8* pIn, size_t size, BridgeRubberSave& bcrs);
// The restore check: exactly 76 bytes holding a record that could have been saved, every score
// at most BRIDGE_RUBBER_SAVE_MAX_SCORE.
bool IsBridgeRubberSaveSound(const u8* pBytes, size_t size);
