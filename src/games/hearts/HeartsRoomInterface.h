#pragma once
// Hearts in the card shell's table of games: on the trick games' common answers, its key, the
// settings block, the statistics rows, the Hearts menu and the room.
#include "card/TrickRoomInterface.h"

// The game's title text, the first of its message texts and its help topic in the table of games.
constexpr i32 HEARTS_TEXT_BASE = 3103000;

class HeartsRoomInterface : public TrickRoomInterface {
public:
    HeartsRoomInterface();

    CardRoom* CreateRoom() override;
    const char* GetKeyName() override { return "heart"; }
    i32 GetSizeOfSettings() override;
    const MenuRecord* GetMenuDefs() override;

protected:
    void InitOptions(u8* block) override;
    void CopyOptions(const u8* from, u8* to) override;
    void ResetStatisticsIn(u8* block) override;
    bool AddStatisticRows(StatisticsDialog* dialog, const u8* block) override;
};
