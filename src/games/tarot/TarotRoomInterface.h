#pragma once
// French Tarot as the card shell sees it: on the trick games' common answers, its key, the
// 48-byte settings block with its defaults, the options a restored save brings and its
// statistics, its five rows of the statistics dialog, the Tarot menu, and the room it makes.
#include "card/TrickRoomInterface.h"

constexpr i32 TAROT_STATISTIC_ROWS = 5;

class TarotRoomInterface : public TrickRoomInterface {
public:
    TarotRoomInterface();
    ~TarotRoomInterface() override = default;

    CardRoom* CreateRoom() override;
    const char* GetKeyName() override { return "tarot"; }
    i32 GetSizeOfSettings() override;
    const MenuRecord* GetMenuDefs() override;

protected:
    void InitOptions(u8* block) override;
    // The option bytes 0 to 27; the statistics stay the player's own.
    void CopyOptions(const u8* from, u8* to) override;
    void ResetStatisticsIn(u8* block) override;
    // A player without a block shows rows of zeros.
    bool AddStatisticRows(StatisticsDialog* dialog, const u8* block) override;
};
