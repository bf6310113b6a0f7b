#pragma once
// What the room interfaces of the four-seat trick games (Hearts, Spades, Pitch) answer alike:
// the title from the game's text base, no packs or folders of their own, four seats for one
// human and three computer players, the games-menu entry under the title, no variation dialog,
// no statistics controls and no menu items of their own.
#include "shell/MenuRecords.h"
#include "shell/RoomInterface.h"

class TrickRoomInterface : public RoomInterface {
public:
    explicit TrickRoomInterface(i32 textBase);
    ~TrickRoomInterface() override = default;

    const char* GetTitle() override;
    bool CopyTitle(char* buffer, i32 size) override;
    RoomNameList GetResourceFolders() override;
    RoomNameList GetPrfFiles() override;
    i32 GetMinPlayers() override { return 4; }
    i32 GetMaxPlayers() override { return 4; }
    bool GetPlayerLimits(i32* limits, i32 variant) override;
    bool ShowVariationDialog() override { return false; }
    bool OnStatisticsCheckBoxChanged(i32 id) override;
    bool OnStatisticsSpinBoxChanged(i32 id) override;
    const MenuItemRecord* GetGamesMenuEntry() override { return m_aGamesEntry; }
    const MenuItemRecord* GetMenuItemDefs() override;

protected:
    i32 m_iTextBase;

private:
    MenuItemRecord m_aGamesEntry[2];
};
