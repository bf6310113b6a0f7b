/*
 * Answers the shell's questions about the Tarot settings block, its menu and its statistics, and
 * makes the room. The block is treated as two parts split at TAROT_OPTIONS_SIZE: default and
 * copied options touch only the front, a statistics reset only the back.
 */
#include "games/tarot/TarotRoomInterface.h"

#include "games/tarot/TarotRecord.h"
#include "games/tarot/TarotRoom.h"
#include "games/tarot/TarotSettings.h"
#include "base/LittleEndian.h"
#include "base/MessageTexts.h"
#include "shell/StatisticsDialog.h"

#include <cstring>

namespace {

constexpr i32 kMenu = 3117001;
constexpr i32 kCommandLastTrick = 100032;
constexpr i32 kCommandStopReplay = 100034;
constexpr int kStatisticsOffset = TAROT_OPTIONS_SIZE;

const MenuRecord kMenus[] = {
    {kMenu, {kCommandLastTrick, MENU_SEPARATOR, kCommandStopReplay, MENU_END}},
    {MENU_END, {MENU_END}},
};

// Games played, games won, chelems announced, chelems made, poignees declared.
constexpr i32 kLabels[TAROT_STATISTIC_ROWS] = {95, 96, 3117099, 3117100, 3117101};

// Row n is a 4-byte integer at 28 + 4 * n, so row 4 reads bytes 44 to 47, the last of the block.
// The order of kLabels must match the stored order.
i32 Statistic(const u8* block, int row)
{
    if (!block)
        return 0;
    LittleEndianReader b(block + kStatisticsOffset + 4 * row, 4);
    return b.I32();
}

} // namespace

TarotRoomInterface::TarotRoomInterface() : TrickRoomInterface(TAROT_TEXT_BASE, TAROT_GAME_ID, TAROT_STATISTIC_ROWS) {}

CardRoom* TarotRoomInterface::CreateRoom() { return new TarotRoom; }

i32 TarotRoomInterface::GetSizeOfSettings() { return TAROT_SETTINGS_SIZE; }

const MenuRecord* TarotRoomInterface::GetMenuDefs() { return kMenus; }

void TarotRoomInterface::InitOptions(u8* block)
{
    // The defaults are built in a full-size local block because InitTarotSettings clears all 48
    // bytes; copying back only 28 keeps the caller's statistics.
    u8 defaults[TAROT_SETTINGS_SIZE];
    InitTarotSettings(defaults);
    std::memcpy(block, defaults, TAROT_OPTIONS_SIZE);
}

void TarotRoomInterface::CopyOptions(const u8* from, u8* to) { std::memcpy(to, from, TAROT_OPTIONS_SIZE); }

void TarotRoomInterface::ResetStatisticsIn(u8* block)
{
    std::memset(block + kStatisticsOffset, 0, TAROT_SETTINGS_SIZE - kStatisticsOffset);
}

bool TarotRoomInterface::AddStatisticRows(StatisticsDialog* dialog, const u8* block)
{
    for (int row = 0; row < TAROT_STATISTIC_ROWS; ++row)
        dialog->AddStatisticInt(row, GetText(kLabels[row]), Statistic(block, row));
    return true;
}
