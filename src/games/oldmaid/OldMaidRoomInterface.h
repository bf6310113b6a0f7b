#pragma once
// Old Maid as the card shell sees it: on the four-seat games' common answers, its key, the
// 12-byte settings block with the hints switch on for a new player, its two statistics rows, and
// the room it makes. It has no menu of its own.
#include "card/TrickRoomInterface.h"
#include "games/oldmaid/OldMaidResources.h"

class OldMaidRoomInterface : public TrickRoomInterface {
public:
    OldMaidRoomInterface();

    CardRoom* CreateRoom() override;
    const char* GetKeyName() override { return "oldmd"; }
    i32 GetSizeOfSettings() override;

protected:
    void InitOptions(u8* block) override;
    // Only the hints switch; the statistics stay the player's own.
    void CopyOptions(const u8* from, u8* to) override;
    void ResetStatisticsIn(u8* block) override;
    // A player without a block shows rows of zeros.
    bool AddStatisticRows(StatisticsDialog* dialog, const u8* block) override;
};
