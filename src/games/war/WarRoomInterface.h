#pragma once
// War in the card shell's table of games: on the common answers of the card games' interfaces,
// two seats (one or two humans), its key, the settings block, the three statistics rows, the War
// menu with its one item, and the room.
#include "card/TrickRoomInterface.h"

class WarRoomInterface : public TrickRoomInterface {
public:
    WarRoomInterface();

    CardRoom* CreateRoom() override;
    const char* GetKeyName() override { return "war"; }
    i32 GetMinPlayers() override { return 2; }
    i32 GetMaxPlayers() override { return 2; }
    bool GetPlayerLimits(i32* limits, i32 variant) override;
    i32 GetSizeOfSettings() override;
    const MenuRecord* GetMenuDefs() override;
    const MenuItemRecord* GetMenuItemDefs() override;

protected:
    void InitOptions(u8* block) override;
    void CopyOptions(const u8* from, u8* to) override;
    void ResetStatisticsIn(u8* block) override;
    bool AddStatisticRows(StatisticsDialog* dialog, const u8* block) override;
};
