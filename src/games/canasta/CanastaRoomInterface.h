#pragma once
// Canasta as the card shell sees it: on the four-seat games' common answers, its key, the 16-byte
// settings block with its defaults and statistics, its two rows of the statistics dialog, and the
// room it makes.
#include "card/TrickRoomInterface.h"

#include <string>

// The games-won row as shown: the games won with their share of the games played, or the games
// won alone when none were played.
std::string FormatCanastaGamesWon(i32 played, i32 won);

class CanastaRoomInterface : public TrickRoomInterface {
public:
    CanastaRoomInterface();
    ~CanastaRoomInterface() override = default;

    CardRoom* CreateRoom() override;
    const char* GetKeyName() override { return "cana"; }
    i32 GetSizeOfSettings() override;

protected:
    void InitOptions(u8* block) override;
    // The reserved bytes and the skill; never the statistics.
    void CopyOptions(const u8* from, u8* to) override;
    void ResetStatisticsIn(u8* block) override;
    bool AddStatisticRows(StatisticsDialog* dialog, const u8* block) override;
};
