#pragma once
// The shell's answers to the table layer: the card shell installs one for as long as it lives.
#include "card/TableContext.h"

class ShellTableContext : public TableContext {
public:
    bool IsPlayerHuman(int seat) override;
    bool IsPlayerAI(int seat) override;
    bool IsPlayerEmpty(int seat) override;
    const char* GetPlayerName(int seat) override;
    int PickRandomComputerSeat() override;
    u8* GetGameSpecificSettings(int game) override;
    void SaveLoggedInPlayer() override;
    int GetPlayDelay(int mode) override;
    bool IsReplaying() override;
    bool IsSettingsDialogOpen() override;
    int GetChosenPlayerCount(int game) override;
    bool GetShowAllHands() override;
};
