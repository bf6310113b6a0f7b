#pragma once
// What the room interfaces of the four-seat trick games (Hearts, Spades, Pitch) answer alike:
// the title from the game's text base, no packs or folders of their own, four seats for one
// human and three computer players, the games-menu entry under the title that starts the game,
// the bar entry of the game's own menus, no variation dialog, the statistics rows the game fills
// (cleared, and shown when the game's title is chosen), no statistics controls and no menu items
// of their own. A player's settings block is handed to the game only when there is one; the game
// answers its size, its option defaults, which options a restored save brings, its fresh
// statistics and the rows they show.
#include "shell/MenuRecords.h"
#include "shell/RoomInterface.h"

class TrickRoomInterface : public RoomInterface {
public:
    TrickRoomInterface(i32 textBase, i32 gameId, i32 statisticRows);
    ~TrickRoomInterface() override = default;

    const char* GetTitle() override;
    bool CopyTitle(char* buffer, i32 size) override;
    RoomNameList GetResourceFolders() override;
    RoomNameList GetPrfFiles() override;
    i32 GetMinPlayers() override { return 4; }
    i32 GetMaxPlayers() override { return 4; }
    bool GetPlayerLimits(i32* limits, i32 variant) override;
    bool InitSettings(u8* block) override;
    // Into the logged-in player's block.
    bool CopySettings(u8* block) override;
    bool ResetStatistics(u8* block) override;
    bool ShowVariationDialog() override { return false; }
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ClearStatistics(StatisticsDialog* dialog) override;
    bool SelectStatistics(i32 textId) override;
    bool OnStatisticsCheckBoxChanged(i32 id) override;
    bool OnStatisticsSpinBoxChanged(i32 id) override;
    const MenuItemRecord* GetGamesMenuEntry() override { return m_gamesEntry; }
    // The bar entry of any menu of GetMenuDefs.
    const MenuBarRecord* GetSubMenu(i32 menuId) override;
    // No menus of the game's own.
    const MenuRecord* GetMenuDefs() override;
    const MenuItemRecord* GetMenuItemDefs() override;
    bool DoMenuCommand(i32 commandId, i32 menuId) override;

protected:
    virtual void InitOptions(u8* block) = 0;
    virtual void CopyOptions(const u8* from, u8* to) = 0;
    virtual void ResetStatisticsIn(u8* block) = 0;
    // The rows of the player's block, null when the player has none; false when there are none.
    virtual bool AddStatisticRows(StatisticsDialog* dialog, const u8* block) = 0;

    // For a game whose block is a settings record read by Load and written by Store: the options
    // of the record written into the block, its statistics kept.
    template <class Settings>
    static void StoreOptions(const Settings& from, u8* block, void (*copyOptions)(const Settings&, Settings&))
    {
        Settings own = Settings::Load(block);
        copyOptions(from, own);
        own.Store(block);
    }

private:
    i32 m_textBase;
    i32 m_gameId;
    i32 m_statisticRows;
    MenuItemRecord m_gamesEntry[2];
    MenuBarRecord m_bar{-1, 0, 0};
};
