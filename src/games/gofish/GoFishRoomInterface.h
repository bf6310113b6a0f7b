#pragma once
// Go Fish as the card shell sees it: on the four-seat games' common answers, its key, the 12-byte
// settings block with its default skill and its two statistics rows, and the room it makes.
#include "card/TrickRoomInterface.h"

class GoFishRoomInterface : public TrickRoomInterface {
public:
    GoFishRoomInterface();
    ~GoFishRoomInterface() override = default;

    CardRoom* CreateRoom() override;
    const char* GetKeyName() override { return "gfish"; }
    i32 GetSizeOfSettings() override;

protected:
    void InitOptions(u8* block) override;
    // The skill only: the statistics stay the player's own.
    void CopyOptions(const u8* from, u8* to) override;
    void ResetStatisticsIn(u8* block) override;
    bool AddStatisticRows(StatisticsDialog* dialog, const u8* block) override;
};
