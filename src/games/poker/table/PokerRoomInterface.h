#pragma once
// Poker as the card shell sees it: on the common answers of the card games' interfaces, eight
// seats for one human and up to seven computer players, its key, the 16-byte block with its
// game length and three statistics, the statistics rows (net winnings in dollars), and the room.
#include "card/TrickRoomInterface.h"

#include <string>

constexpr i32 POKER_STATISTIC_ROWS = 3;

class PokerRoomInterface : public TrickRoomInterface {
public:
    PokerRoomInterface();
    ~PokerRoomInterface() override = default;

    CardRoom* CreateRoom() override;
    const char* GetKeyName() override { return "poker"; }
    i32 GetMinPlayers() override { return 8; }
    i32 GetMaxPlayers() override { return 8; }
    // A new player starts at eight, but any table of two to eight is kept.
    void GetChosenPlayerRange(i32* fewest, i32* most) override
    {
        *fewest = 2;
        *most = 8;
    }
    // Two to eight players, one human, one to seven computer players.
    bool GetPlayerLimits(i32* limits, i32 variant) override;
    i32 GetSizeOfSettings() override;

    // The net winnings row: "$1,234", a loss with "-" before the dollar sign.
    static std::string FormatNetWinnings(i32 winnings);

protected:
    void InitOptions(u8* block) override;
    // The game length alone; the statistics stay the player's own.
    void CopyOptions(const u8* from, u8* to) override;
    void ResetStatisticsIn(u8* block) override;
    bool AddStatisticRows(StatisticsDialog* dialog, const u8* block) override;
};
