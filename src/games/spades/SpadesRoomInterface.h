#pragma once
// Spades as the card shell sees it: on the trick games' common answers, its key, the 44-byte
// settings block with its defaults and statistics, its rows of the statistics dialog, the Spades
// menu, and the room it makes.
#include "card/TrickRoomInterface.h"

#include <string>

// One row of the statistics dialog: its label and its value as shown.
struct SpadesStatisticRow {
    i32 label;
    i32 number;         // the count the row shows
    std::string value;  // as shown
};
constexpr i32 SPADES_STATISTIC_ROWS = 6;

// The rows of a player's Spades block, in the dialog's order.
void GetSpadesStatisticRows(const u8* block, SpadesStatisticRow rows[SPADES_STATISTIC_ROWS]);

// The game's title text, the first of its message texts and its help topic in the table of games.
constexpr i32 SPADES_TEXT_BASE = 3104000;

class SpadesRoomInterface : public TrickRoomInterface {
public:
    SpadesRoomInterface();
    ~SpadesRoomInterface() override = default;

    CardRoom* CreateRoom() override;
    const char* GetKeyName() override { return "spade"; }
    i32 GetSizeOfSettings() override;
    const MenuRecord* GetMenuDefs() override;

protected:
    void InitOptions(u8* block) override;
    // Play to and lose at stay the player's own.
    void CopyOptions(const u8* from, u8* to) override;
    void ResetStatisticsIn(u8* block) override;
    // A player without a block shows rows of zeros.
    bool AddStatisticRows(StatisticsDialog* dialog, const u8* block) override;
};
