#include "games/hearts/HeartsRoomInterface.h"

#include "games/hearts/HeartsRoom.h"
#include "games/hearts/HeartsSettings.h"
#include "shell/MenuRecords.h"
#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"

#include <cstdio>
#include <string>

namespace {

constexpr i32 kTitle = 3103000;
constexpr i32 kHeartsMenu = 3103001;
constexpr i32 kGamesMenuShell = 100011;
constexpr i32 kGamesMenuRoom = 100012;
constexpr i32 kGamesPlayedLabel = 95;
constexpr i32 kGamesWonLabel = 96;

const MenuRecord kMenus[] = {
    {kHeartsMenu, {100032, MENU_SEPARATOR, 100034, MENU_END}},
    {MENU_END, {MENU_END}},
};

// The seven options, not the statistics.
void CopyOptions(const HeartsGameSettings& from, HeartsGameSettings& to)
{
    to.queenBreaksHearts = from.queenBreaksHearts;
    to.pointsOnFirstTrick = from.pointsOnFirstTrick;
    to.twoOfClubsLeads = from.twoOfClubsLeads;
    to.passingMode = from.passingMode;
    to.allowClaims = from.allowClaims;
    to.handOrder = from.handOrder;
    to.skillLevel = from.skillLevel;
}

}  // namespace

HeartsRoomInterface::HeartsRoomInterface() : TrickRoomInterface(kTitle) {}

CardRoom* HeartsRoomInterface::CreateRoom() { return new HeartsRoom; }

i32 HeartsRoomInterface::GetSizeOfSettings() { return static_cast<i32>(HEARTS_SETTINGS_SIZE); }

bool HeartsRoomInterface::InitSettings(u8* block)
{
    if (!block)
        return false;
    HeartsGameSettings s = HeartsGameSettings::Load(block);
    CopyOptions(HeartsGameSettings::Defaults(), s);
    s.Store(block);
    return true;
}

bool HeartsRoomInterface::CopySettings(u8* block)
{
    Player* player = shell ? shell->GetLoggedInPlayer() : nullptr;
    u8* own = player ? player->GetGameBlock(HEARTS_GAME_ID) : nullptr;
    if (!block || !own)
        return false;
    HeartsGameSettings to = HeartsGameSettings::Load(own);
    CopyOptions(HeartsGameSettings::Load(block), to);
    to.Store(own);
    return true;
}

bool HeartsRoomInterface::ResetStatistics(u8* block)
{
    if (!block)
        return false;
    HeartsGameSettings s = HeartsGameSettings::Load(block);
    s.gamesPlayed = 0;
    s.gamesWon = 0;
    s.bestScore = 100;
    s.moonsShot = 0;
    s.Store(block);
    return true;
}

bool HeartsRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player)
{
    const u8* block = player ? player->GetGameBlock(HEARTS_GAME_ID) : nullptr;
    if (!dialog || !block)
        return false;
    const HeartsGameSettings s = HeartsGameSettings::Load(block);
    char won[64];
    if (s.gamesPlayed > 0)
        std::snprintf(won, sizeof won, "%d (%.2f%%)", s.gamesWon, 100.0 * s.gamesWon / s.gamesPlayed);
    else
        std::snprintf(won, sizeof won, "%d", s.gamesWon);
    dialog->AddStatistic(0, GetText(kGamesPlayedLabel), std::to_string(s.gamesPlayed).c_str());
    dialog->AddStatistic(1, GetText(kGamesWonLabel), won);
    return true;
}

bool HeartsRoomInterface::ClearStatistics(StatisticsDialog* dialog)
{
    if (!dialog)
        return false;
    dialog->SetTextString(2, "0");
    dialog->SetTextString(4, "0");
    return true;
}

bool HeartsRoomInterface::SelectStatistics(i32 textId)
{
    if (textId != kTitle)
        return false;
    if (statisticsDialog)
        statisticsDialog->ShowGameStatistics(HEARTS_GAME_ID);
    return true;
}

const MenuBarRecord* HeartsRoomInterface::GetSubMenu(i32 menuId)
{
    static MenuBarRecord bar{kHeartsMenu, 0, 0};
    if (menuId != kHeartsMenu)
        return nullptr;
    if (bar.textId == 0 && shell) {
        bar.textId = shell->GetGameMenuTextId();
        bar.width = shell->GetMenuBarEntryWidth();
    }
    return &bar;
}

const MenuRecord* HeartsRoomInterface::GetMenuDefs() { return kMenus; }

bool HeartsRoomInterface::DoMenuCommand(i32 commandId, i32 menuId)
{
    if (commandId != kTitle || (menuId != kGamesMenuShell && menuId != kGamesMenuRoom) || !shell)
        return false;
    shell->StartGame(HEARTS_GAME_ID, -1);
    return true;
}
