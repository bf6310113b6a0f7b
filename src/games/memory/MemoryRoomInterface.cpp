/*
 * Presents Memory Match to the card shell: menu tables, player limits, settings and statistics,
 * and the dialog that asks for one player or two. The choice arrives from the menu or the dialog
 * and goes to the shell's StartGame as a count of 1 or 2. SelectVariant keeps that count in the
 * logged-in player's settings, and GetPlayerLimits reads it back when asked for variant -1. The
 * dialog is shared through memoryVariationDialog, which its constructor sets and its button
 * handler or destructor clears.
 */
#include "games/memory/MemoryRoomInterface.h"

#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "games/memory/MemoryResources.h"
#include "games/memory/MemoryRoom.h"
#include "games/memory/MemorySettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "veklib/vekButton.h"

#include <cstdio>

MemoryMatchGameVariationDialog* memoryVariationDialog = nullptr;

namespace {

// MEMORY_MENU ties the tables together: the games entry carries it, kMenus lists its two commands
// under it, and kItems gives their texts. Every list closes with MENU_END, so new entries go
// before that one.
const MenuItemRecord kGamesEntry[] = {{MEMORY_MENU, MEMORY_TEXT_TITLE, MEMORY_MENU, 0}, {MENU_END, 0, -1, 0}};
const MenuRecord kMenus[] = {{MEMORY_MENU, {MEMORY_MENU_ONE_PLAYER, MEMORY_MENU_TWO_PLAYERS, MENU_END}},
                             {MENU_END, {MENU_END}}};
const MenuItemRecord kItems[] = {{MEMORY_MENU_ONE_PLAYER, MEMORY_TEXT_ONE_PLAYER, -1, 0},
                                 {MEMORY_MENU_TWO_PLAYERS, MEMORY_TEXT_TWO_PLAYERS, -1, 0},
                                 {MENU_END, 0, -1, 0}};
constexpr i32 kStatisticRows = 6;
constexpr i32 kCancel = 2;
constexpr char kEscape = 27;

// The player count of the logged-in player for the game: 1 alone, anything else two.
int LoggedInVariant()
{
    Player* player = shell ? shell->GetLoggedInPlayer() : nullptr;
    VEK_ASSERT(player && !player->IsEmpty(), "card\\MemInterface");
    // Any stored count other than 1 means two players, and so does a missing player.
    return player && player->GetGameSettings()->playerCount[MEMORY_GAME_ID] == 1 ? 1 : 2;
}

}  // namespace

MemoryMatchRoomInterface::MemoryMatchRoomInterface()
    : TrickRoomInterface(MEMORY_TEXT_BASE, MEMORY_GAME_ID, kStatisticRows)
{
}

CardRoom* MemoryMatchRoomInterface::CreateRoom() { return new MemoryRoom; }

// Fills limits[1] to limits[6] and leaves limits[0] alone, so the array needs seven elements.
// Variant 2 gives 2, 2, 2, 2, 0, 0; variant -1 stands for the logged-in player's stored choice.
bool MemoryMatchRoomInterface::GetPlayerLimits(i32* limits, i32 variant)
{
    if (!limits)
        return false;
    if (variant == -1)
        variant = LoggedInVariant();
    const i32 players = variant == 1 ? 1 : 2;
    // Players, humans and computer players: exactly the variant's humans, no computer.
    const i32 values[6] = {players, players, players, players, 0, 0};
    for (i32 i = 0; i < 6; ++i)
        limits[i + 1] = values[i];
    return true;
}

i32 MemoryMatchRoomInterface::GetSizeOfSettings() { return MEMORY_SETTINGS_SIZE; }

bool MemoryMatchRoomInterface::ClearStatistics(StatisticsDialog* dialog)
{
    if (!dialog)
        return false;
    for (i32 row = 0; row < kStatisticRows - 1; ++row)
        dialog->SetTextString(2 * row + 2, "0");
    return true;
}

bool MemoryMatchRoomInterface::ShowVariationDialog()
{
    // The constructor stores the new dialog in memoryVariationDialog, so the pointer is set by the
    // time Open is called. A dialog that is already there is opened again, not built twice.
    if (!memoryVariationDialog) {
        auto* dialog = new MemoryMatchGameVariationDialog;
        dialog->Build();
        dialog->Center(0, 0);
    }
    memoryVariationDialog->Open();
    return true;
}

const MenuItemRecord* MemoryMatchRoomInterface::GetGamesMenuEntry() { return kGamesEntry; }

const MenuBarRecord* MemoryMatchRoomInterface::GetSubMenu(i32 menuId)
{
    (void)menuId;
    return nullptr;
}

const MenuRecord* MemoryMatchRoomInterface::GetMenuDefs() { return kMenus; }

const MenuItemRecord* MemoryMatchRoomInterface::GetMenuItemDefs() { return kItems; }

bool MemoryMatchRoomInterface::DoMenuCommand(i32 commandId, i32 menuId)
{
    // False leaves commands of other menus, or any command without a shell, unhandled.
    if (menuId != MEMORY_MENU || !shell)
        return false;
    if (commandId != MEMORY_MENU_ONE_PLAYER && commandId != MEMORY_MENU_TWO_PLAYERS)
        return false;
    shell->StartGame(MEMORY_GAME_ID, commandId == MEMORY_MENU_ONE_PLAYER ? 1 : 2);
    return true;
}

bool MemoryMatchRoomInterface::SelectVariant(i32 game, i32 variant)
{
    Player* player = shell ? shell->GetLoggedInPlayer() : nullptr;
    // Without a logged-in player nothing is stored and no room is opened, yet the answer is still
    // true.
    if (!player)
        return true;
    // Stored and saved before NewRoom, so limits asked for with variant -1 already follow the new
    // choice.
    player->GetGameSettings()->playerCount[MEMORY_GAME_ID] = static_cast<i8>(variant == 1 ? 1 : 2);
    shell->SaveLoggedInPlayer();
    shell->NewRoom(game);
    return true;
}

void MemoryMatchRoomInterface::InitOptions(u8* block) { InitMemoryOptions(block); }

void MemoryMatchRoomInterface::CopyOptions(const u8* from, u8* to)
{
    // Copies the five options one by one and not the whole block, because the block also holds the
    // statistics, which must stay the target's own. A new option has to be added to this list to
    // be copied.
    for (MemorySettingsField field : {MEMORY_PEEK, MEMORY_GRID, MEMORY_BACK, MEMORY_PICTURES, MEMORY_TARGET})
        SetMemorySetting(to, field, GetMemorySetting(from, field));
}

void MemoryMatchRoomInterface::ResetStatisticsIn(u8* block) { ResetMemoryStatistics(block); }

bool MemoryMatchRoomInterface::AddStatisticRows(StatisticsDialog* dialog, const u8* block)
{
    if (!block)
        return false;
    const i32 played = GetMemorySetting(block, MEMORY_ONE_PLAYED);
    dialog->AddStatisticInt(0, GetText(MEMORY_TEXT_STAT_ONE_PLAYED), played);
    dialog->AddStatisticInt(1, GetText(MEMORY_TEXT_STAT_ONE_BEST), GetMemorySetting(block, MEMORY_ONE_BEST));
    char text[64];
    // Guards the division; with no games played, row 2 is not added at all. A total of 150 over 4
    // games shows 37.50.
    if (played != 0) {
        std::snprintf(text, sizeof text, "%.2f",
                      static_cast<double>(GetMemorySetting(block, MEMORY_ONE_TOTAL)) / static_cast<double>(played));
        dialog->AddStatistic(2, GetText(MEMORY_TEXT_STAT_ONE_MEAN), text);
    }
    dialog->AddStatistic(3, GetText(MEMORY_TEXT_STAT_TWO_HEADING), "");
    const i32 games = GetMemorySetting(block, MEMORY_TWO_PLAYED);
    const i32 won = GetMemorySetting(block, MEMORY_TWO_WON);
    dialog->AddStatisticInt(4, GetText(MEMORY_TEXT_STAT_TWO_PLAYED), games);
    // 3 wins in 8 games show as "3 (37.50%)". The 100.0 makes the division a floating-point one,
    // and the test on games keeps zero out of it.
    if (won > 0 && games > 0) {
        std::snprintf(text, sizeof text, "%d (%.2f%%)", won, 100.0 * won / games);
        dialog->AddStatistic(5, GetText(MEMORY_TEXT_STAT_TWO_WON), text);
    } else {
        dialog->AddStatisticInt(5, GetText(MEMORY_TEXT_STAT_TWO_WON), 0);
    }
    return true;
}

MemoryMatchGameVariationDialog::MemoryMatchGameVariationDialog() : vekDialogBox(true, nullptr)
{
    memoryVariationDialog = this;
    SetBackgroundView(MEMORY_VIEW_VARIATION, 0);
}

MemoryMatchGameVariationDialog::~MemoryMatchGameVariationDialog()
{
    // Clears the pointer only if it is still this dialog's, since the button handler may have
    // cleared it and a newer dialog taken its place.
    if (memoryVariationDialog == this)
        memoryVariationDialog = nullptr;
}

void MemoryMatchGameVariationDialog::Build()
{
    AddView(nullptr, -1, MEMORY_VIEW_VARIATION_PICTURE, 0, 0, 1, 0, 255, false);
    // The ids 0 and 1 matter: OnButtonClicked adds one to get the player count. Both buttons share
    // one view, the first using cels 0 and 1, the second 2 and 3.
    vekButton* one = AddButton(nullptr, 0, MEMORY_VIEW_VARIATION_BUTTONS, 0, 0, 1, "", -1, -1, -1, -1, 0);
    one->SetCels(0, 1, 0, 1);
    vekButton* two = AddButton(nullptr, 1, MEMORY_VIEW_VARIATION_BUTTONS, 0, 0, 1, "", -1, -1, -1, -1, 0);
    two->SetCels(2, 3, 2, 3);
    AddButton(nullptr, kCancel, MEMORY_VIEW_VARIATION_CANCEL, 0, 0, 1, "", -1, -1, -1, -1, kEscape);
}

void MemoryMatchGameVariationDialog::OnButtonClicked(i32 id)
{
    Dispose();
    // Cleared before the game starts, so a later ShowVariationDialog builds a new dialog. After
    // Dispose only the parameter and globals are used, no members.
    memoryVariationDialog = nullptr;
    if (id != kCancel && shell)
        shell->StartGame(MEMORY_GAME_ID, id + 1);
}
