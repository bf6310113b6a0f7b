/*
 * Reads and writes Canasta's settings block, either one handed in by the caller or that of the
 * current player. Numbers pass through the little-endian helpers, so the stored bytes do not
 * depend on the machine.
 */
#include "games/canasta/CanastaSettings.h"

#include "games/canasta/CanastaRecord.h"
#include "base/LittleEndian.h"
#include "card/TableContext.h"

#include <cstring>

namespace {

// The result can be null, so callers test it before use.
u8* PlayerBlock() { return GetTableContext().GetGameSpecificSettings(CANASTA_GAME_ID); }

}  // namespace

void InitCanastaSettings(u8* block)
{
    // The clearing comes first, as it would wipe the defaults written below.
    std::memset(block, 0, CANASTA_OPTIONS_SIZE);
    block[0] = 1;
    block[1] = 1;
    WriteCanastaField(block, CANASTA_OFFSET_SKILL, CANASTA_DEFAULT_SKILL);
}

void CopyCanastaOptions(u8* to, const u8* from) { std::memcpy(to, from, CANASTA_OPTIONS_SIZE); }

void ResetCanastaStatistics(u8* block)
{
    std::memset(block + CANASTA_OPTIONS_SIZE, 0, CANASTA_SETTINGS_SIZE - CANASTA_OPTIONS_SIZE);
}

i32 ReadCanastaStatistic(const u8* block, int offset)
{
    LittleEndianReader in(block + offset, 4);
    return in.I32();
}

i32 ReadCanastaSkill(const u8* block)
{
    const i32 skill = ReadCanastaStatistic(block, CANASTA_OFFSET_SKILL);
    // A stored 0 or 7 reads as 2.
    return skill >= 1 && skill <= 3 ? skill : CANASTA_DEFAULT_SKILL;
}

void WriteCanastaField(u8* block, int offset, i32 value)
{
    LittleEndianWriter out(block + offset, 4);
    out.I32(value);
}

i32 GetCanastaSkillSetting()
{
    const u8* block = PlayerBlock();
    return block == nullptr ? CANASTA_DEFAULT_SKILL : ReadCanastaSkill(block);
}

void SetCanastaSkillSetting(i32 level)
{
    // The level is stored unchecked; the range is applied when it is read.
    if (u8* block = PlayerBlock())
        WriteCanastaField(block, CANASTA_OFFSET_SKILL, level);
}

void RecordCanastaGameResult(int seat, bool ahead)
{
    u8* block = PlayerBlock();
    if (seat != 0 || block == nullptr)
        return;
    WriteCanastaField(block, CANASTA_OFFSET_PLAYED, ReadCanastaStatistic(block, CANASTA_OFFSET_PLAYED) + 1);
    if (ahead)
        WriteCanastaField(block, CANASTA_OFFSET_WON, ReadCanastaStatistic(block, CANASTA_OFFSET_WON) + 1);
    // Saved after both counts are updated, so they reach the file together.
    GetTableContext().SaveLoggedInPlayer();
}
