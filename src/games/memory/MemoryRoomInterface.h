#pragma once
// Memory Match in the card shell's table of games: one or two humans and never a computer
// player, chosen in the variation dialog or in the game's submenu of the games menu and kept as
// the logged-in player's player count for the game; its key, settings block, statistics rows and
// room.
#include "card/TrickRoomInterface.h"
#include "veklib/vekDialogBox.h"

class MemoryMatchRoomInterface : public TrickRoomInterface {
public:
    MemoryMatchRoomInterface();

    CardRoom* CreateRoom() override;
    const char* GetKeyName() override { return "mem"; }
    i32 GetMinPlayers() override { return 1; }
    i32 GetMaxPlayers() override { return 2; }
    bool GetPlayerLimits(i32* limits, i32 variant) override;
    i32 GetSizeOfSettings() override;
    bool ClearStatistics(StatisticsDialog* dialog) override;
    bool ShowVariationDialog() override;
    const MenuItemRecord* GetGamesMenuEntry() override;
    const MenuBarRecord* GetSubMenu(i32 menuId) override;
    const MenuRecord* GetMenuDefs() override;
    const MenuItemRecord* GetMenuItemDefs() override;
    bool DoMenuCommand(i32 commandId, i32 menuId) override;
    bool SelectVariant(i32 game, i32 variant) override;

protected:
    void InitOptions(u8* block) override;
    void CopyOptions(const u8* from, u8* to) override;
    void ResetStatisticsIn(u8* block) override;
    bool AddStatisticRows(StatisticsDialog* dialog, const u8* block) override;
};

// The choice between one player and two when Memory Match is picked.
class MemoryMatchGameVariationDialog : public vekDialogBox {
public:
    MemoryMatchGameVariationDialog();
    ~MemoryMatchGameVariationDialog() override;
    void Build();
    void OnButtonClicked(i32 id) override;
};

// The open variation dialog, else null.
extern MemoryMatchGameVariationDialog* memoryVariationDialog;
