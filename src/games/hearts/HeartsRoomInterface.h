#pragma once
// Hearts in the card shell's table of games: title, key, seats, the settings block, the
// statistics rows, the menus, and the room.
#include "shell/RoomInterface.h"

class HeartsRoomInterface : public RoomInterface {
public:
    HeartsRoomInterface() = default;

    CardRoom* CreateRoom() override;
    const char* GetTitle() override;
    bool CopyTitle(char* buffer, i32 size) override;
    const char* GetKeyName() override { return "heart"; }
    RoomNameList GetResourceFolders() override;
    RoomNameList GetPrfFiles() override;
    i32 GetMinPlayers() override { return 4; }
    i32 GetMaxPlayers() override { return 4; }
    bool GetPlayerLimits(i32* limits, i32 variant) override;
    i32 GetSizeOfSettings() override;
    bool InitSettings(u8* block) override;
    bool CopySettings(u8* block) override;
    bool ResetStatistics(u8* block) override;
    bool ShowVariationDialog() override { return false; }
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ClearStatistics(StatisticsDialog* dialog) override;
    bool SelectStatistics(i32 textId) override;
    bool OnStatisticsCheckBoxChanged(i32 id) override;
    bool OnStatisticsSpinBoxChanged(i32 id) override;
    const MenuItemRecord* GetGamesMenuEntry() override;
    const MenuBarRecord* GetSubMenu(i32 menuId) override;
    const MenuRecord* GetMenuDefs() override;
    const MenuItemRecord* GetMenuItemDefs() override;
    bool DoMenuCommand(i32 commandId, i32 menuId) override;
};
