/*
 * Answers the shell for Euchre outside a running game: it creates the room, fills and copies the
 * options, and clears and shows the statistics. Options and game counters share one settings
 * block, so the methods here write only the fields that belong to their own half.
 */
#include "games/euchre/EuchreRoomInterface.h"

#include "games/euchre/EuchreResources.h"
#include "games/euchre/EuchreRoom.h"
#include "games/euchre/EuchreSettings.h"
#include "base/MessageTexts.h"
#include "shell/StatisticsDialog.h"

#include <cstdio>

namespace {

// CopyOptions walks this list, and InitOptions goes through CopyOptions, so an option left out of
// it is neither copied nor given its default.
constexpr EuchreSettingsField kOptions[] = {EUCHRE_SKILL, EUCHRE_TARGET, EUCHRE_SORT, EUCHRE_STICK_DEALER,
                                            EUCHRE_LONE_LEAD};

}  // namespace

std::string FormatEuchreGamesWon(i32 won, i32 played)
{
    char text[64];
    // With no games played there is no percentage, which also avoids dividing by zero. With 3 won
    // of 8 the text is "3 (37.50%)".
    if (played == 0)
        std::snprintf(text, sizeof text, "%d", won);
    else
        std::snprintf(text, sizeof text, "%d (%.2f%%)", won, static_cast<double>(static_cast<float>(won) / played * 100));
    return text;
}

EuchreRoomInterface::EuchreRoomInterface() : TrickRoomInterface(EUCHRE_TEXT_BASE, EUCHRE_GAME_ID, 2) {}

CardRoom* EuchreRoomInterface::CreateRoom() { return new EuchreRoom; }

i32 EuchreRoomInterface::GetSizeOfSettings() { return EUCHRE_SETTINGS_SIZE; }

void EuchreRoomInterface::InitOptions(u8* block)
{
    // The defaults go into a scratch block first, so that only the options reach the caller's
    // block and its games played and won stay as they are.
    u8 defaults[EUCHRE_SETTINGS_SIZE];
    InitEuchreSettings(defaults);
    CopyOptions(defaults, block);
}

void EuchreRoomInterface::CopyOptions(const u8* from, u8* to)
{
    for (EuchreSettingsField field : kOptions)
        SetEuchreSetting(to, field, GetEuchreSetting(from, field));
}

void EuchreRoomInterface::ResetStatisticsIn(u8* block)
{
    SetEuchreSetting(block, EUCHRE_GAMES_PLAYED, 0);
    SetEuchreSetting(block, EUCHRE_GAMES_WON, 0);
}

bool EuchreRoomInterface::AddStatisticRows(StatisticsDialog* dialog, const u8* block)
{
    if (!block)
        return false;
    const i32 played = GetEuchreSetting(block, EUCHRE_GAMES_PLAYED);
    dialog->AddStatisticInt(0, ::GetText(EUCHRE_TEXT_GAMES_PLAYED), played);
    dialog->AddStatistic(1, ::GetText(EUCHRE_TEXT_GAMES_WON),
                         FormatEuchreGamesWon(GetEuchreSetting(block, EUCHRE_GAMES_WON), played).c_str());
    return true;
}
