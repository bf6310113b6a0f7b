#pragma once
// Cribbage in the card shell's table of games: on the common answers of the card games'
// interfaces, two seats (one human against a computer, or two humans), its key, the 40-byte
// settings block with its defaults and statistics, its nine statistics rows, and the room.
#include "card/TrickRoomInterface.h"

#include <string>
#include <vector>

// The rows of the statistics dialog from a player's Cribbage block: each label and value as
// shown; the matches-won share only once a match has been played.
struct CribStatisticRow {
    i32 label;
    std::string value;
};
std::vector<CribStatisticRow> GetCribStatisticRows(const u8* block);

class CribRoomInterface : public TrickRoomInterface {
public:
    CribRoomInterface();

    CardRoom* CreateRoom() override;
    const char* GetKeyName() override { return "crib"; }
    i32 GetMinPlayers() override { return 2; }
    i32 GetMaxPlayers() override { return 2; }
    bool GetPlayerLimits(i32* limits, i32 variant) override;
    i32 GetSizeOfSettings() override;
    // The players page's peg colour and track lists of each seat.
    const MenuRecord* GetMenuDefs() override;
    const MenuItemRecord* GetMenuItemDefs() override;

protected:
    void InitOptions(u8* block) override;
    void CopyOptions(const u8* from, u8* to) override;
    void ResetStatisticsIn(u8* block) override;
    bool AddStatisticRows(StatisticsDialog* dialog, const u8* block) override;
};
