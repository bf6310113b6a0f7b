/*
 * Maps each settings field to its place in a player's raw Skat block and reads or writes it there.
 * Every access goes through GetSkatSettingOffset, and IsIntegerField must agree with it on which
 * fields are four bytes wide.
 */
#include "games/skat/SkatSettings.h"

#include "base/LittleEndian.h"

#include <cstring>

namespace {

constexpr std::size_t kIntegers = 5;  // skill .. Ramsch version, four bytes each

bool IsIntegerField(SkatSettingsField field) { return field < static_cast<int>(kIntegers) || field >= SKAT_STAT_GAMES_PLAYED; }

// In the order of SkatSettingsField: skill 2, game type 1, 6 hands and so on.
constexpr i32 kDefaults[SKAT_STAT_GAMES_PLAYED] = {2, 1, 0, 6, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0};

}  // namespace

std::size_t GetSkatSettingOffset(SkatSettingsField field)
{
    if (field < static_cast<int>(kIntegers))
        return 4 * static_cast<std::size_t>(field);
    // Field 9, SKAT_ALLOW_KONTRA, lies at 20 + (9 - 5) = 24. Field 17, SKAT_STAT_GAMES_WON, falls
    // through to 32 + 4 = 36.
    if (field < SKAT_STAT_GAMES_PLAYED)
        return 4 * kIntegers + static_cast<std::size_t>(field - kIntegers);
    return SKAT_STATISTICS_OFFSET + 4 * static_cast<std::size_t>(field - SKAT_STAT_GAMES_PLAYED);
}

i32 GetSkatSetting(const u8* block, SkatSettingsField field)
{
    const std::size_t offset = GetSkatSettingOffset(field);
    if (!IsIntegerField(field))
        return block[offset];
    LittleEndianReader in(block + offset, 4);
    return in.I32();
}

void SetSkatSetting(u8* block, SkatSettingsField field, i32 value)
{
    const std::size_t offset = GetSkatSettingOffset(field);
    if (!IsIntegerField(field)) {
        // Only the low eight bits are kept, so 256 would read back as 0.
        block[offset] = static_cast<u8>(value);
        return;
    }
    LittleEndianWriter out(block + offset, 4);
    out.I32(value);
}

void InitSkatSettings(u8* block)
{
    for (int field = 0; field < SKAT_STAT_GAMES_PLAYED; ++field)
        SetSkatSetting(block, static_cast<SkatSettingsField>(field), kDefaults[field]);
}

void CopySkatOptions(const u8* from, u8* to) { std::memcpy(to, from, SKAT_OPTIONS_SIZE); }

void ResetSkatStatistics(u8* block)
{
    std::memset(block + SKAT_STATISTICS_OFFSET, 0, SKAT_SETTINGS_SIZE - SKAT_STATISTICS_OFFSET);
}
