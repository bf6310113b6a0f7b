#pragma once
// Spades as the card shell sees it: title and key, four seats (one human and three computer
// players), the 44-byte settings block with its defaults and statistics, its rows of the
// statistics dialog, its menus, and the room it makes.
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
    bool InitSettings(u8* block) override;
    bool CopySettings(u8* block) override;
    bool ResetStatistics(u8* block) override;
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ClearStatistics(StatisticsDialog* dialog) override;
    bool SelectStatistics(i32 textId) override;
    const MenuBarRecord* GetSubMenu(i32 menuId) override;
    const MenuRecord* GetMenuDefs() override;
    bool DoMenuCommand(i32 commandId, i32 menuId) override;

private:
    // Taken from the card shell on the first request.
    MenuBarRecord m_oBar{-1, 0, 0};
    bool m_bBarFetched = false;
};
