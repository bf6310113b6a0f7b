/*
 * Describes Hearts to the card shell: its room, its menu, and its block of options and statistics.
 * Blocks are not edited in place here: each is loaded into HeartsGameSettings, changed or read,
 * and stored again. Options and statistics share one block, so CopyOptionsOf names the fields that
 * count as options.
 */
#include "games/hearts/HeartsRoomInterface.h"
#include "games/hearts/HeartsResources.h"

#include "games/hearts/HeartsRoom.h"
#include "games/hearts/HeartsSettings.h"
#include "base/MessageTexts.h"
#include "shell/StatisticsDialog.h"

#include <cstdio>
#include <string>

namespace {


// MENU_END closes each command list and, as a menu id, the table itself, so a new menu goes before
// the last record.
const MenuRecord kMenus[] = {
    {HEARTS_MENU, {HEARTS_COMMAND_LAST_TRICK, MENU_SEPARATOR, HEARTS_COMMAND_STOP_REPLAY, MENU_END}},
    {MENU_END, {MENU_END}},
};

// The seven options, not the statistics.
void CopyOptionsOf(const HeartsGameSettings& from, HeartsGameSettings& to)
{
    // InitOptions and CopyOptions both work through this list; a new option has to be added here
    // to be carried over.
    to.queenBreaksHearts = from.queenBreaksHearts;
    to.pointsOnFirstTrick = from.pointsOnFirstTrick;
    to.twoOfClubsLeads = from.twoOfClubsLeads;
    to.passingMode = from.passingMode;
    to.allowClaims = from.allowClaims;
    to.handOrder = from.handOrder;
    to.skillLevel = from.skillLevel;
}

}  // namespace

HeartsRoomInterface::HeartsRoomInterface() : TrickRoomInterface(HEARTS_TEXT_BASE, HEARTS_GAME_ID, 2) {}

CardRoom* HeartsRoomInterface::CreateRoom() { return new HeartsRoom; }

i32 HeartsRoomInterface::GetSizeOfSettings() { return static_cast<i32>(HEARTS_SETTINGS_SIZE); }

const MenuRecord* HeartsRoomInterface::GetMenuDefs() { return kMenus; }

void HeartsRoomInterface::InitOptions(u8* block) { StoreOptions(HeartsGameSettings::Defaults(), block, CopyOptionsOf); }

void HeartsRoomInterface::CopyOptions(const u8* from, u8* to)
{
    StoreOptions(HeartsGameSettings::Load(from), to, CopyOptionsOf);
}

// The options pass through Load and Store unchanged.
void HeartsRoomInterface::ResetStatisticsIn(u8* block)
{
    HeartsGameSettings s = HeartsGameSettings::Load(block);
    s.gamesPlayed = 0;
    s.gamesWon = 0;
    // The same start value as in Defaults. Low scores win in Hearts, so 0 would already be a
    // record that nobody could beat.
    s.bestScore = 100;
    s.moonsShot = 0;
    s.Store(block);
}

bool HeartsRoomInterface::AddStatisticRows(StatisticsDialog* dialog, const u8* block)
{
    if (!block)
        return false;
    const HeartsGameSettings s = HeartsGameSettings::Load(block);
    char won[64];
    // The test keeps the division from a zero count. With 3 wins in 8 games the text is "3
    // (37.50%)"; before the first game it is the bare number of wins.
    if (s.gamesPlayed > 0)
        std::snprintf(won, sizeof won, "%d (%.2f%%)", s.gamesWon, 100.0 * s.gamesWon / s.gamesPlayed);
    else
        std::snprintf(won, sizeof won, "%d", s.gamesWon);
    dialog->AddStatistic(0, GetText(HEARTS_TEXT_GAMES_PLAYED), std::to_string(s.gamesPlayed).c_str());
    dialog->AddStatistic(1, GetText(HEARTS_TEXT_GAMES_WON), won);
    return true;
}
