#pragma once
// Pitch in the card shell's table of games: on the trick games' common answers, its key, the
// settings block, the statistics rows and the room.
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

protected:
    void InitOptions(u8* block) override;
    void CopyOptions(const u8* from, u8* to) override;
    void ResetStatisticsIn(u8* block) override;
    bool AddStatisticRows(StatisticsDialog* dialog, const u8* block) override;
};

// The four statistics rows of a player's block: games played, games won (with the share once a
// game was played), moon bids, moons made.
struct PitchStatisticRow {
    i32 label;
    std::string value;
};
void GetPitchStatisticRows(const PitchGameSettings& settings, PitchStatisticRow rows[4]);
