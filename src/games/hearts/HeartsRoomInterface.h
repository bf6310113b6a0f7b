#pragma once
// Hearts in the card shell's table of games: on the trick games' common answers, its key, the
// settings block, the statistics rows, the Hearts menu and the room.
#include "card/TrickRoomInterface.h"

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
