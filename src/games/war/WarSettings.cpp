/*
 * Reads and writes single fields of a player's settings block at their offset, as one byte or four
 * according to the field's width.
 */
#include "games/war/WarSettings.h"

#include "base/LittleEndian.h"

#include <cstring>

i32 GetWarSetting(const u8* block, WarSettingsField field)
{
    LittleEndianReader in(block + field.offset, static_cast<size_t>(field.width));
    return field.width == 1 ? in.U8() : in.I32();
}

void SetWarSetting(u8* block, WarSettingsField field, i32 value)
{
    LittleEndianWriter out(block + field.offset, static_cast<size_t>(field.width));
    if (field.width == 1)
        out.U8(static_cast<u8>(value));
    else
        out.I32(value);
}

void InitWarSettings(u8* block)
{
    // Clearing first also zeroes bytes 5 to 7, which belong to no field.
    std::memset(block, 0, WAR_SETTINGS_SIZE);
    SetWarSetting(block, WAR_SHOW_CROSSING, 1);
    SetWarSetting(block, WAR_WARS_TO_WIN, WAR_DEFAULT_WARS_TO_WIN);
}
