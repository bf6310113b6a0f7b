#pragma once
// Bridge as the card shell sees it: on the trick games' common answers, its key, its title, the
// 24-byte settings block with its defaults and statistics, its rows of the statistics dialog,
// the Bridge menu and its items, and the room it makes.
#include "card/TrickRoomInterface.h"
#include "games/bridge/table/BridgeSettings.h"

constexpr i32 BRIDGE_TEXT_BASE = 3111000;
constexpr i32 BRIDGE_STATISTIC_ROWS = 3;

class BridgeRoomInterface : public TrickRoomInterface {
public:
    BridgeRoomInterface();
    ~BridgeRoomInterface() override = default;

    CardRoom* CreateRoom() override;
    const char* GetTitle() override;
    const char* GetKeyName() override { return "brdg"; }
    i32 GetSizeOfSettings() override { return static_cast<i32>(BRIDGE_SETTINGS_SIZE); }
    const MenuItemRecord* GetGamesMenuEntry() override { return m_entry; }
    const MenuRecord* GetMenuDefs() override;
    const MenuItemRecord* GetMenuItemDefs() override;

protected:
    void InitOptions(u8* block) override;
    void CopyOptions(const u8* from, u8* to) override;
    // The scoring goes back to rubber scoring with the statistics.
    void ResetStatisticsIn(u8* block) override;
    bool AddStatisticRows(StatisticsDialog* dialog, const u8* block) override;

private:
    MenuItemRecord m_entry[2];
};
