/*
 * Connects Canasta to the shell: it makes the room and passes work on the settings block to the
 * helpers of CanastaSettings, so this class keeps no statistics of its own.
 */
#include "games/canasta/CanastaRoomInterface.h"

#include "base/MessageTexts.h"
#include "games/canasta/CanastaRoom.h"
#include "games/canasta/CanastaSettings.h"
#include "shell/StatisticsDialog.h"

#include <cstdio>

namespace {

constexpr i32 kStatisticRows = 2;
constexpr i32 kGamesPlayedText = 95;
constexpr i32 kGamesWonText = 96;

}  // namespace

// 3 games won of 8 played give "3 (37.50%)". With none played there is no share to work out, and
// the early return avoids a division by zero.
std::string FormatCanastaGamesWon(i32 played, i32 won)
{
    if (played <= 0)
        return std::to_string(won);
    char text[64];
    std::snprintf(text, sizeof text, "%d (%.2f%%)", static_cast<int>(won), static_cast<double>(won) / played * 100.0);
    return text;
}

CanastaRoomInterface::CanastaRoomInterface() : TrickRoomInterface(CANASTA_TEXT_BASE, CANASTA_GAME_ID, kStatisticRows) {}

CardRoom* CanastaRoomInterface::CreateRoom() { return new CanastaRoom; }

i32 CanastaRoomInterface::GetSizeOfSettings() { return CANASTA_SETTINGS_SIZE; }

void CanastaRoomInterface::InitOptions(u8* block) { InitCanastaSettings(block); }

// The helper takes the target first, so the arguments change places here.
void CanastaRoomInterface::CopyOptions(const u8* from, u8* to) { CopyCanastaOptions(to, from); }

void CanastaRoomInterface::ResetStatisticsIn(u8* block) { ResetCanastaStatistics(block); }

bool CanastaRoomInterface::AddStatisticRows(StatisticsDialog* dialog, const u8* block)
{
    // Without a block both counts are 0, and the rows are still added.
    const i32 played = block ? ReadCanastaStatistic(block, CANASTA_OFFSET_PLAYED) : 0;
    const i32 won = block ? ReadCanastaStatistic(block, CANASTA_OFFSET_WON) : 0;
    dialog->AddStatisticInt(0, GetText(kGamesPlayedText), played);
    dialog->AddStatistic(1, GetText(kGamesWonText), FormatCanastaGamesWon(played, won).c_str());
    return true;
}
