/*
 * Reads and writes single settings inside a raw byte block, where a field's offset and width say
 * which bytes are meant. The first 20 bytes hold the options and the other 20 the statistics, so
 * either half can be reset without the other.
 */
#include "games/memory/MemorySettings.h"

#include "base/LittleEndian.h"

#include <cstring>

i32 GetMemorySetting(const u8* block, MemorySettingsField field)
{
    LittleEndianReader in(block + field.offset, static_cast<size_t>(field.width));
    return field.width == 1 ? in.U8() : in.I32();
}

void SetMemorySetting(u8* block, MemorySettingsField field, i32 value)
{
    LittleEndianWriter out(block + field.offset, static_cast<size_t>(field.width));
    // A byte field keeps the low eight bits of the value, so 256 would be stored as 0.
    if (field.width == 1)
        out.U8(static_cast<u8>(value));
    else
        out.I32(value);
}

void InitMemoryOptions(u8* block)
{
    // Clears the unused bytes 1 to 3 after the peek byte as well, then sets the two options whose
    // default is not 0.
    std::memset(block, 0, MEMORY_OPTIONS_SIZE);
    SetMemorySetting(block, MEMORY_PEEK, 1);
    SetMemorySetting(block, MEMORY_PICTURES, 1);
}

void InitMemorySettings(u8* block)
{
    InitMemoryOptions(block);
    ResetMemoryStatistics(block);
}

void ResetMemoryStatistics(u8* block)
{
    std::memset(block + MEMORY_OPTIONS_SIZE, 0, MEMORY_SETTINGS_SIZE - MEMORY_OPTIONS_SIZE);
}

void RecordMemoryOnePlayerGame(u8* block, i32 score)
{
    SetMemorySetting(block, MEMORY_ONE_PLAYED, GetMemorySetting(block, MEMORY_ONE_PLAYED) + 1);
    SetMemorySetting(block, MEMORY_ONE_TOTAL, GetMemorySetting(block, MEMORY_ONE_TOTAL) + score);
    if (score > GetMemorySetting(block, MEMORY_ONE_BEST))
        SetMemorySetting(block, MEMORY_ONE_BEST, score);
}

void RecordMemoryTwoPlayerGame(u8* block, bool won)
{
    SetMemorySetting(block, MEMORY_TWO_PLAYED, GetMemorySetting(block, MEMORY_TWO_PLAYED) + 1);
    if (won)
        SetMemorySetting(block, MEMORY_TWO_WON, GetMemorySetting(block, MEMORY_TWO_WON) + 1);
}
