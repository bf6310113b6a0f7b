#pragma once
// Euchre in the card shell's table of games: on the trick games' common answers, its key, the
// settings block, the statistics rows and the room.
#include "card/TrickRoomInterface.h"

#include <string>

class EuchreRoomInterface : public TrickRoomInterface {
public:
    EuchreRoomInterface();

    CardRoom* CreateRoom() override;
    const char* GetKeyName() override { return "euchre"; }
    i32 GetSizeOfSettings() override;

protected:
    void InitOptions(u8* block) override;
    void CopyOptions(const u8* from, u8* to) override;
    void ResetStatisticsIn(u8* block) override;
    bool AddStatisticRows(StatisticsDialog* dialog, const u8* block) override;
};

// The value of the games-won row: "%d (%.2f%%)" of the games won and played, "%d" with none played.
std::string FormatEuchreGamesWon(i32 won, i32 played);
