/*
 * Describes War to the card shell: its menu, player limits, settings block and statistics rows.
 * One block holds both the options and the counts of games, and they are handled apart:
 * InitOptions and CopyOptions write the options, ResetStatisticsIn the counts. The table of rows
 * drives the constructor's row count, the reset and the dialog, so they stay in step when a row is
 * added.
 */
#include "games/war/WarRoomInterface.h"

#include "games/war/WarResources.h"
#include "games/war/WarRoom.h"
#include "games/war/WarSettings.h"
#include "base/MessageTexts.h"
#include "shell/StatisticsDialog.h"

namespace {

// MENU_END closes both the items of a menu and the list of menus, so a new entry goes before it.
const MenuRecord kMenus[] = {{WAR_MENU, {WAR_MENU_PLAY_A_CARD, MENU_END}}, {MENU_END, {MENU_END}}};
const MenuItemRecord kItems[] = {{WAR_MENU_PLAY_A_CARD, WAR_TEXT_PLAY_A_CARD, -1, WAR_KEY_SPACE},
                                 {MENU_END, 0, -1, 0}};

struct StatisticRow {
    i32 label;
    WarSettingsField field;
};
constexpr StatisticRow kRows[] = {
    {WAR_TEXT_GAMES_PLAYED, WAR_GAMES_PLAYED}, {WAR_TEXT_GAMES_WON, WAR_GAMES_WON}, {WAR_TEXT_GAMES_TIED, WAR_GAMES_TIED}};
constexpr i32 kRowCount = static_cast<i32>(sizeof kRows / sizeof kRows[0]);

} // namespace

WarRoomInterface::WarRoomInterface() : TrickRoomInterface(WAR_TEXT_BASE, WAR_GAME_ID, kRowCount) {}

CardRoom* WarRoomInterface::CreateRoom() { return new WarRoom; }

bool WarRoomInterface::GetPlayerLimits(i32* limits, i32 variant)
{
    (void)variant;
    if (!limits)
        return false;
    // Players 2..2, humans 1..2, computer players 0..1.
    const i32 values[6] = {2, 2, 1, 2, 0, 1};
    // The values go to limits[1] to limits[6] and limits[0] is left as it was, so the caller's
    // array needs seven entries.
    for (i32 i = 0; i < 6; ++i)
        limits[i + 1] = values[i];
    return true;
}

i32 WarRoomInterface::GetSizeOfSettings() { return WAR_SETTINGS_SIZE; }

const MenuRecord* WarRoomInterface::GetMenuDefs() { return kMenus; }

const MenuItemRecord* WarRoomInterface::GetMenuItemDefs() { return kItems; }

void WarRoomInterface::InitOptions(u8* block)
{
    // The defaults are built in a scratch block and just the options are copied over, so the
    // statistics already in the player's block survive.
    u8 defaults[WAR_SETTINGS_SIZE];
    InitWarSettings(defaults);
    CopyOptions(defaults, block);
}

void WarRoomInterface::CopyOptions(const u8* from, u8* to)
{
    for (WarSettingsField field : {WAR_RESERVED, WAR_SHOW_CROSSING, WAR_WARS_TO_WIN})
        SetWarSetting(to, field, GetWarSetting(from, field));
}

void WarRoomInterface::ResetStatisticsIn(u8* block)
{
    for (const StatisticRow& row : kRows)
        SetWarSetting(block, row.field, 0);
}

bool WarRoomInterface::AddStatisticRows(StatisticsDialog* dialog, const u8* block)
{
    if (!block)
        return false;
    for (i32 i = 0; i < kRowCount; ++i)
        dialog->AddStatisticInt(i, GetText(kRows[i].label), GetWarSetting(block, kRows[i].field));
    return true;
}
