/*
 * Ties Go Fish to the shell's options and statistics. Resetting either one loads the whole
 * settings block, alters only the fields concerned and stores it again, so the others survive.
 */
#include "games/gofish/GoFishRoomInterface.h"

#include "base/MessageTexts.h"
#include "games/gofish/GoFishRoom.h"
#include "games/gofish/GoFishSettings.h"
#include "shell/StatisticsDialog.h"

namespace {

constexpr i32 kStatisticRows = 2;
constexpr i32 kGamesPlayedText = 95;
constexpr i32 kGamesWonText = 96;

} // namespace

GoFishRoomInterface::GoFishRoomInterface() : TrickRoomInterface(GOFISH_TEXT_BASE, GOFISH_GAME_ID, kStatisticRows) {}

CardRoom* GoFishRoomInterface::CreateRoom() { return new GoFishRoom; }

i32 GoFishRoomInterface::GetSizeOfSettings() { return GOFISH_SETTINGS_SIZE; }

void GoFishRoomInterface::InitOptions(u8* block)
{
    // The block is loaded first so that the two counters pass through unchanged; starting from
    // Defaults() would overwrite them.
    GoFishGameSettings settings = GoFishGameSettings::Load(block);
    settings.skill = GoFishGameSettings::Defaults().skill;
    settings.Store(block);
}

void GoFishRoomInterface::CopyOptions(const u8* from, u8* to)
{
    StoreOptions<GoFishGameSettings>(GoFishGameSettings::Load(from), to,
                                     [](const GoFishGameSettings& a, GoFishGameSettings& b) { b.skill = a.skill; });
}

void GoFishRoomInterface::ResetStatisticsIn(u8* block)
{
    GoFishGameSettings settings = GoFishGameSettings::Load(block);
    settings.gamesPlayed = 0;
    settings.gamesWon = 0;
    settings.Store(block);
}

bool GoFishRoomInterface::AddStatisticRows(StatisticsDialog* dialog, const u8* block)
{
    // A null block lists zeros. The row numbers 0 and 1 must stay below kStatisticRows, the count
    // handed to the base class.
    const GoFishGameSettings settings = block ? GoFishGameSettings::Load(block) : GoFishGameSettings{0, 0, 0};
    dialog->AddStatisticInt(0, GetText(kGamesPlayedText), settings.gamesPlayed);
    dialog->AddStatisticInt(1, GetText(kGamesWonText), settings.gamesWon);
    return true;
}
