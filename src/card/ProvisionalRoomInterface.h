#pragma once
// A room interface answered from a game's descriptor: the game's title, key, seats and player
// limits and a settings block; it offers no menus, statistics or packs and makes no room. A game
// not built yet stands on it until the game has an interface of its own.
#include "shell/RoomInterface.h"

struct ProvisionalGame {
    const char* keyName;
    i32 minPlayers;
    i32 maxPlayers;
    i32 limits[6];                // players min, max, humans min, max, computers min, max
    i32 settingsSize;
    void (*initSettings)(u8* block);  // null: the block stays zeroed
};

class ProvisionalRoomInterface : public RoomInterface {
public:
    // The title is the text of textBase.
    ProvisionalRoomInterface(const ProvisionalGame& game, i32 textBase) : m_game(game), m_textBase(textBase) {}

    CardRoom* CreateRoom() override { return nullptr; }
    const char* GetTitle() override;
    bool CopyTitle(char* buffer, i32 size) override;
    const char* GetKeyName() override { return m_game.keyName; }
    RoomNameList GetResourceFolders() override;
    RoomNameList GetPrfFiles() override;
    i32 GetMinPlayers() override { return m_game.minPlayers; }
    i32 GetMaxPlayers() override { return m_game.maxPlayers; }
    bool GetPlayerLimits(i32* limits, i32 variant) override;
    i32 GetSizeOfSettings() override { return m_game.settingsSize; }
    bool InitSettings(u8* block) override;
    bool CopySettings(u8* block) override { return block != nullptr; }
    bool ResetStatistics(u8* block) override { return block != nullptr; }
    bool ShowVariationDialog() override { return false; }
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ClearStatistics(StatisticsDialog* dialog) override;
    bool SelectStatistics(i32 textId) override;
    bool OnStatisticsCheckBoxChanged(i32 id) override;
    bool OnStatisticsSpinBoxChanged(i32 id) override;
    const MenuItemRecord* GetGamesMenuEntry() override { return nullptr; }
    const MenuBarRecord* GetSubMenu(i32 menuId) override;
    const MenuRecord* GetMenuDefs() override { return nullptr; }
    const MenuItemRecord* GetMenuItemDefs() override { return nullptr; }
    bool DoMenuCommand(i32 commandId, i32 menuId) override;

private:
    ProvisionalGame m_game;
    i32 m_textBase;
};
