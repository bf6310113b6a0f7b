#include "games/pitch/PitchRoomInterface.h"

#include "games/pitch/PitchRoom.h"
#include "games/pitch/PitchSettings.h"
#include "shell/MenuRecords.h"
#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"

#include <cstdio>

namespace {

constexpr i32 kTitle = 3116000;
constexpr i32 kGamesMenuShell = 100011;
constexpr i32 kGamesMenuRoom = 100012;

const MenuRecord kNoMenus[] = {{MENU_END, {MENU_END}}};

// The options a player's block carries over; the statistics stay.
void CopyOptions(const PitchGameSettings& from, PitchGameSettings& to)
{
    to.handOrder = from.handOrder;
    to.targetScore = from.targetScore;
    to.skillLevel = from.skillLevel;
    to.dealerMustBid = from.dealerMustBid;
    to.dealerCanMatch = from.dealerCanMatch;
}

}  // namespace

void GetPitchStatisticRows(const PitchGameSettings& s, PitchStatisticRow rows[4])
{
    char won[64];
    if (s.gamesPlayed == 0)
        std::snprintf(won, sizeof won, "%d", s.gamesWon);
    else
        std::snprintf(won, sizeof won, "%d (%.2f%%)", s.gamesWon, 100.0 * s.gamesWon / s.gamesPlayed);
    rows[0] = {95, std::to_string(s.gamesPlayed)};
    rows[1] = {96, won};
    rows[2] = {3116018, std::to_string(s.moonBids)};
    rows[3] = {3116019, std::to_string(s.moonsMade)};
}

PitchRoomInterface::PitchRoomInterface() : TrickRoomInterface(kTitle) {}

CardRoom* PitchRoomInterface::CreateRoom() { return new PitchRoom; }

i32 PitchRoomInterface::GetSizeOfSettings() { return static_cast<i32>(PITCH_SETTINGS_SIZE); }

bool PitchRoomInterface::InitSettings(u8* block)
{
    if (!block)
        return false;
    PitchGameSettings s = PitchGameSettings::Load(block);
    CopyOptions(PitchGameSettings::Defaults(), s);
    s.Store(block);
    return true;
}

bool PitchRoomInterface::CopySettings(u8* block)
{
    Player* player = shell ? shell->GetLoggedInPlayer() : nullptr;
    u8* own = player ? player->GetGameBlock(PITCH_GAME_ID) : nullptr;
    if (!block || !own)
        return false;
    PitchGameSettings to = PitchGameSettings::Load(own);
    CopyOptions(PitchGameSettings::Load(block), to);
    to.Store(own);
    return true;
}

bool PitchRoomInterface::ResetStatistics(u8* block)
{
    if (!block)
        return false;
    PitchGameSettings s = PitchGameSettings::Load(block);
    s.gamesPlayed = s.gamesWon = s.moonBids = s.moonsMade = 0;
    s.Store(block);
    return true;
}

bool PitchRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player)
{
    const u8* block = player ? player->GetGameBlock(PITCH_GAME_ID) : nullptr;
    if (!dialog || !block)
        return false;
    PitchStatisticRow rows[4];
    GetPitchStatisticRows(PitchGameSettings::Load(block), rows);
    for (i32 i = 0; i < 4; ++i)
        dialog->AddStatistic(i, GetText(rows[i].label), rows[i].value.c_str());
    return true;
}

bool PitchRoomInterface::ClearStatistics(StatisticsDialog* dialog)
{
    if (!dialog)
        return false;
    for (i32 id : {2, 4, 6, 8})
        dialog->SetTextString(id, "0");
    return true;
}

bool PitchRoomInterface::SelectStatistics(i32 textId)
{
    if (textId != kTitle)
        return false;
    if (statisticsDialog)
        statisticsDialog->ShowGameStatistics(PITCH_GAME_ID);
    return true;
}

const MenuBarRecord* PitchRoomInterface::GetSubMenu(i32 menuId)
{
    (void)menuId;
    return nullptr;
}

const MenuRecord* PitchRoomInterface::GetMenuDefs() { return kNoMenus; }

bool PitchRoomInterface::DoMenuCommand(i32 commandId, i32 menuId)
{
    if (commandId != kTitle || (menuId != kGamesMenuShell && menuId != kGamesMenuRoom) || !shell)
        return false;
    shell->StartGame(PITCH_GAME_ID, -1);
    return true;
}
