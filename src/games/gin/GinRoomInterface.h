#pragma once
// Gin Rummy as the card shell sees it: on the common answers, its key, one human against one
// computer player, the 32-byte settings block with its defaults and statistics, its four rows of
// the statistics dialog, and the room it makes.
#include "card/TrickRoomInterface.h"

#include <string>

class GinRoomInterface : public TrickRoomInterface {
public:
    GinRoomInterface();
    ~GinRoomInterface() override = default;

    CardRoom* CreateRoom() override;
    const char* GetKeyName() override { return "gin"; }
    i32 GetMinPlayers() override { return 2; }
    i32 GetMaxPlayers() override { return 2; }
    bool GetPlayerLimits(i32* limits, i32 variant) override;
    i32 GetSizeOfSettings() override;

    // "%d (%.2f%%)" of the matches played, or the count alone before any.
    static std::string MatchesWonText(i32 won, i32 played);

protected:
    void InitOptions(u8* block) override;
    // The options and the target score; the statistics stay the player's own.
    void CopyOptions(const u8* from, u8* to) override;
    void ResetStatisticsIn(u8* block) override;
    bool AddStatisticRows(StatisticsDialog* dialog, const u8* block) override;
};
