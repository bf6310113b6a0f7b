#pragma once
// Crazy Eights as the card shell sees it: on the trick games' common answers, its key, two to
// four players of whom one to four are human, the 24-byte settings block with its defaults and
// statistics, its two rows of the statistics dialog, and the room it makes.
#include "card/TrickRoomInterface.h"

class CrazyEightsRoomInterface : public TrickRoomInterface {
public:
    CrazyEightsRoomInterface();
    ~CrazyEightsRoomInterface() override = default;

    CardRoom* CreateRoom() override;
    const char* GetKeyName() override { return "crazy"; }
    bool GetPlayerLimits(i32* limits, i32 variant) override;
    i32 GetSizeOfSettings() override;

protected:
    void InitOptions(u8* block) override;
    // The reshuffle switch and the statistics stay the player's own.
    void CopyOptions(const u8* from, u8* to) override;
    void ResetStatisticsIn(u8* block) override;
    bool AddStatisticRows(StatisticsDialog* dialog, const u8* block) override;
};
