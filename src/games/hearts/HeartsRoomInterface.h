#pragma once
// Hearts in the card shell's table of games: on the trick games' common answers, its key, the
// settings block, the statistics rows, the menus and the room.
#include "card/TrickRoomInterface.h"

// The game's title text, the first of its message texts and its help topic in the table of games.
constexpr i32 HEARTS_TEXT_BASE = 3103000;

class HeartsRoomInterface : public TrickRoomInterface {
public:
    HeartsRoomInterface();

    CardRoom* CreateRoom() override;
    const char* GetKeyName() override { return "heart"; }
    i32 GetSizeOfSettings() override;
    bool InitSettings(u8* block) override;
    bool CopySettings(u8* block) override;
    bool ResetStatistics(u8* block) override;
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ClearStatistics(StatisticsDialog* dialog) override;
    bool SelectStatistics(i32 textId) override;
    const MenuBarRecord* GetSubMenu(i32 menuId) override;
    const MenuRecord* GetMenuDefs() override;
    bool DoMenuCommand(i32 commandId, i32 menuId) override;
};
