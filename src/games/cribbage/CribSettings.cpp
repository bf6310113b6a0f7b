/*
 * Reads and writes single fields of a raw settings block through descriptors that give offset,
 * width and range. The range is checked on reading, so a stored option outside it comes back as
 * its default, while writing stores the value as given.
 */
#include "games/cribbage/CribSettings.h"

#include "base/LittleEndian.h"

#include <cstring>

namespace {

constexpr CribSettingsField kOptions[] = {CRIB_SKILL,      CRIB_MUGGINS,    CRIB_FIRST_DEALER,
                                          CRIB_HAND_ORDER, CRIB_PEG_COLOUR, CRIB_TRACK_SIDE,
                                          CRIB_MATCH,      CRIB_QUICK_COUNT};

bool HasRange(CribSettingsField field)
{
    // Statistics have low 0 and high -1, which marks them as having no range.
    return field.low <= field.high;
}

}  // namespace

i32 GetCribSetting(const u8* block, CribSettingsField field)
{
    LittleEndianReader in(block + field.offset, static_cast<size_t>(field.width));
    i32 value = field.width == 4 ? in.I32() : field.isSigned ? in.I8() : in.U8();
    if (HasRange(field) && (value < field.low || value > field.high))
        return field.defaultValue;
    return value;
}

void SetCribSetting(u8* block, CribSettingsField field, i32 value)
{
    LittleEndianWriter out(block + field.offset, static_cast<size_t>(field.width));
    if (field.width == 4)
        out.I32(value);
    else
        out.U8(static_cast<u8>(value));
}

void InitCribSettings(u8* block)
{
    std::memset(block, 0, CRIB_SETTINGS_SIZE);
    for (const CribSettingsField& field : kOptions)
        SetCribSetting(block, field, field.defaultValue);
}

void ResetCribStatistics(u8* block)
{
    // Ten bytes cover two 32-bit counts and the two best-score bytes, sixteen cover four counts.
    // Bytes 22 and 23 in between belong to no field.
    std::memset(block + CRIB_GAMES_PLAYED.offset, 0, 10);
    std::memset(block + CRIB_MATCHES_PLAYED.offset, 0, 16);
}
