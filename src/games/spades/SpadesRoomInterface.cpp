#include "games/spades/SpadesRoomInterface.h"

#include "card/CardShell.h"
#include "games/spades/SpadesRecord.h"
#include "games/spades/SpadesRoom.h"
#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"

#include <cstdio>

namespace {

constexpr i32 kTitle = 3104000;
constexpr i32 kSpadesMenu = 3104001;
constexpr i32 kGamesMenuShell = 100011;
constexpr i32 kGamesMenuGame = 100012;

const MenuRecord kMenus[] = {
    {kSpadesMenu, {100032, MENU_SEPARATOR, 100034, MENU_END}},
    {MENU_END, {MENU_END}},
};

} // namespace

void GetSpadesStatisticRows(const u8* block, SpadesStatisticRow rows[SPADES_STATISTIC_ROWS])
{
    const SpadesSettingsField fields[SPADES_STATISTIC_ROWS] = {SPADES_GAMES_PLAYED, SPADES_GAMES_WON,
                                                               SPADES_NIL_BIDS,     SPADES_NILS_MADE,
                                                               SPADES_BLIND_NIL_BIDS, SPADES_BLIND_NILS_MADE};
    const i32 labels[SPADES_STATISTIC_ROWS] = {95, 96, 3104022, 3104023, 3104024, 3104025};
    for (i32 i = 0; i < SPADES_STATISTIC_ROWS; ++i) {
        const i32 n = block ? GetSpadesSetting(block, fields[i]) : 0;
        rows[i] = {labels[i], n, std::to_string(n)};
    }
    const i32 played = rows[0].number, won = rows[1].number;
    if (played > 0) {
        char text[64];
        std::snprintf(text, sizeof text, "%d (%.2f%%)", static_cast<int>(won), static_cast<double>(won) / played * 100.0);
        rows[1].value = text;
    }
}

SpadesRoomInterface::SpadesRoomInterface() : TrickRoomInterface(kTitle) {}

CardRoom* SpadesRoomInterface::CreateRoom() { return new SpadesRoom; }

i32 SpadesRoomInterface::GetSizeOfSettings() { return SPADES_SETTINGS_SIZE; }

bool SpadesRoomInterface::InitSettings(u8* block)
{
    if (!block)
        return false;
    SetSpadesSetting(block, SPADES_CLAIMS_ALLOWED, 1);
    SetSpadesSetting(block, SPADES_HAND_ORDER, 0);
    SetSpadesSetting(block, SPADES_SKILL, 2);
    SetSpadesSetting(block, SPADES_PLAY_TO, 500);
    SetSpadesSetting(block, SPADES_LOSE_AT, -300);
    return true;
}

bool SpadesRoomInterface::CopySettings(u8* block)
{
    Player* player = shell ? shell->GetLoggedInPlayer() : nullptr;
    u8* own = player ? player->GetGameBlock(SPADES_GAME_ID) : nullptr;
    if (!block || !own)
        return false;
    // Play to and lose at stay the player's own.
    for (const SpadesSettingsField& field : {SPADES_CLAIMS_ALLOWED, SPADES_HAND_ORDER, SPADES_SKILL})
        SetSpadesSetting(own, field, GetSpadesSetting(block, field));
    return true;
}

bool SpadesRoomInterface::ResetStatistics(u8* block)
{
    if (!block)
        return false;
    for (const SpadesSettingsField& field : {SPADES_GAMES_PLAYED, SPADES_GAMES_WON, SPADES_NIL_BIDS, SPADES_NILS_MADE,
                                             SPADES_BLIND_NIL_BIDS, SPADES_BLIND_NILS_MADE})
        SetSpadesSetting(block, field, 0);
    return true;
}

bool SpadesRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player)
{
    const u8* block = player ? player->GetGameBlock(SPADES_GAME_ID) : nullptr;
    if (!dialog)
        return false;
    SpadesStatisticRow rows[SPADES_STATISTIC_ROWS];
    GetSpadesStatisticRows(block, rows);
    for (i32 i = 0; i < SPADES_STATISTIC_ROWS; ++i) {
        // The games won carry their share of the games played.
        if (i == 1)
            dialog->AddStatistic(i, GetText(rows[i].label), rows[i].value.c_str());
        else
            dialog->AddStatisticInt(i, GetText(rows[i].label), rows[i].number);
    }
    return true;
}

bool SpadesRoomInterface::ClearStatistics(StatisticsDialog* dialog)
{
    if (!dialog)
        return false;
    for (i32 row = 0; row < SPADES_STATISTIC_ROWS; ++row)
        dialog->SetTextString(2 * row + 2, "0");
    return true;
}

bool SpadesRoomInterface::SelectStatistics(i32 textId)
{
    if (textId != kTitle)
        return false;
    if (statisticsDialog)
        statisticsDialog->ShowGameStatistics(SPADES_GAME_ID);
    return true;
}

const MenuBarRecord* SpadesRoomInterface::GetSubMenu(i32 menuId)
{
    if (menuId != kSpadesMenu)
        return nullptr;
    if (!m_bBarFetched && cardShell) {
        m_oBar = {kSpadesMenu, cardShell->GetGameMenuTextId(), cardShell->GetMenuBarEntryWidth()};
        m_bBarFetched = true;
    }
    if (!m_bBarFetched)
        m_oBar = {kSpadesMenu, 3300003, 85};
    return &m_oBar;
}

const MenuRecord* SpadesRoomInterface::GetMenuDefs() { return kMenus; }

bool SpadesRoomInterface::DoMenuCommand(i32 commandId, i32 menuId)
{
    if ((menuId != kGamesMenuShell && menuId != kGamesMenuGame) || commandId != kTitle || !shell)
        return false;
    shell->StartGame(SPADES_GAME_ID, -1);
    return true;
}
