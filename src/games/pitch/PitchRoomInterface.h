#pragma once
// Pitch in the card shell's table of games: its key, the settings block, the statistics rows,
// the games-menu command, and the room.
#include "card/TrickRoomInterface.h"

#include <string>

struct PitchGameSettings;

// The game's title text, the first of its message texts and its help topic in the table of games.
constexpr i32 PITCH_TEXT_BASE = 3116000;

class PitchRoomInterface : public TrickRoomInterface {
public:
    PitchRoomInterface();

    CardRoom* CreateRoom() override;
    const char* GetKeyName() override { return "pitch"; }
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
};

// The four statistics rows of a player's block: games played, games won (with the share once a
// game was played), moon bids, moons made.
struct PitchStatisticRow {
    i32 label;
    std::string value;
};
void GetPitchStatisticRows(const PitchGameSettings& settings, PitchStatisticRow rows[4]);
