/*
 * Answers the shell's questions about a trick game from the text base, game id and row count given
 * at construction. The text base serves both as title and as the id that menu and statistics
 * choices must match. Requests about settings and statistics blocks are checked here and then
 * passed to the game's own virtual methods, which do the work on the bytes.
 */
#include "card/TrickRoomInterface.h"

#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"

#include <cstdio>

namespace {

constexpr i32 kGamesMenuShell = 100011;
constexpr i32 kGamesMenuRoom = 100012;

const char* const kNoNames[] = {""};
const MenuItemRecord kNoItems[] = {{MENU_END, 0, -1, 0}};
// The end record comes first, so the loop in GetSubMenu stops at once for a game without menus.
const MenuRecord kNoMenus[] = {{MENU_END, {MENU_END}}};

}  // namespace

// The entry is a list of two records, the second of which ends it. DoMenuCommand expects the text
// base back as the command id.
TrickRoomInterface::TrickRoomInterface(i32 textBase, i32 gameId, i32 statisticRows)
    : m_textBase(textBase), m_gameId(gameId), m_statisticRows(statisticRows),
      m_gamesEntry{{textBase, textBase, -1, 0}, {MENU_END, 0, -1, 0}}
{
}

const char* TrickRoomInterface::GetTitle() { return GetText(m_textBase); }

bool TrickRoomInterface::CopyTitle(char* buffer, i32 size)
{
    if (!buffer || size <= 0)
        return false;
    // A title too long for the buffer is cut and still terminated: size 5 keeps 4 characters.
    std::snprintf(buffer, static_cast<size_t>(size), "%s", GetTitle());
    return true;
}

RoomNameList TrickRoomInterface::GetResourceFolders() { return kNoNames; }

RoomNameList TrickRoomInterface::GetPrfFiles() { return kNoNames; }

bool TrickRoomInterface::GetPlayerLimits(i32* limits, i32 variant)
{
    (void)variant;
    if (!limits)
        return false;
    // Players 4..4, humans 1..1, computer players 3..3.
    const i32 values[6] = {4, 4, 1, 1, 3, 3};
    for (i32 i = 0; i < 6; ++i)
        limits[i + 1] = values[i];
    return true;
}

bool TrickRoomInterface::InitSettings(u8* block)
{
    if (!block)
        return false;
    InitOptions(block);
    return true;
}

bool TrickRoomInterface::CopySettings(u8* block)
{
    Player* player = shell ? shell->GetLoggedInPlayer() : nullptr;
    u8* own = player ? player->GetGameBlock(m_gameId) : nullptr;
    if (!block || !own)
        return false;
    // The given block is the source and the player's own block the target.
    CopyOptions(block, own);
    return true;
}

bool TrickRoomInterface::ResetStatistics(u8* block)
{
    if (!block)
        return false;
    ResetStatisticsIn(block);
    return true;
}

bool TrickRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player)
{
    // A missing player reaches the game as a null block, so AddStatisticRows has to accept one.
    return dialog && AddStatisticRows(dialog, player ? player->GetGameBlock(m_gameId) : nullptr);
}

bool TrickRoomInterface::ClearStatistics(StatisticsDialog* dialog)
{
    if (!dialog)
        return false;
    for (i32 row = 0; row < m_statisticRows; ++row)
        dialog->SetTextString(2 * row + 2, "0");
    return true;
}

bool TrickRoomInterface::SelectStatistics(i32 textId)
{
    if (textId != m_textBase)
        return false;
    // The choice counts as handled even when there is no dialog to show it in.
    if (statisticsDialog)
        statisticsDialog->ShowGameStatistics(m_gameId);
    return true;
}

bool TrickRoomInterface::OnStatisticsCheckBoxChanged(i32 id)
{
    (void)id;
    return false;
}

bool TrickRoomInterface::OnStatisticsSpinBoxChanged(i32 id)
{
    (void)id;
    return false;
}

const MenuBarRecord* TrickRoomInterface::GetSubMenu(i32 menuId)
{
    for (const MenuRecord* menu = GetMenuDefs(); menu->menuId != MENU_END; ++menu) {
        if (menu->menuId != menuId)
            continue;
        // One member record serves each call, so a pointer kept from an earlier call shows the
        // values of the latest menu found.
        m_bar = {menuId, shell ? shell->GetGameMenuTextId() : 0, shell ? shell->GetMenuBarEntryWidth() : 0};
        return &m_bar;
    }
    return nullptr;
}

const MenuRecord* TrickRoomInterface::GetMenuDefs() { return kNoMenus; }

const MenuItemRecord* TrickRoomInterface::GetMenuItemDefs() { return kNoItems; }

bool TrickRoomInterface::DoMenuCommand(i32 commandId, i32 menuId)
{
    if (commandId != m_textBase || (menuId != kGamesMenuShell && menuId != kGamesMenuRoom) || !shell)
        return false;
    shell->StartGame(m_gameId, -1);
    return true;
}
