#pragma once
// What a game's rules, flow and computer players ask of the program around the table: who sits
// where, their names, the logged-in player's settings block for the game, the play speed, the
// replay flag. The shell answers in the program (ShellTableContext); HeadlessTableContext answers
// for the simulators and the rules tests. Random numbers come from the program's generator, which
// the headless context seeds.
#include "base/Types.h"

class TableContext {
public:
    virtual ~TableContext() = default;

    virtual bool IsPlayerHuman(int seat) = 0;
    virtual bool IsPlayerAI(int seat) = 0;
    virtual bool IsPlayerEmpty(int seat) = 0;
    virtual const char* GetPlayerName(int seat) = 0;
    // A computer seat at random, -1 when every player is human.
    virtual int PickRandomComputerSeat() = 0;
    // The logged-in player's block for the game, nullptr when there is none.
    virtual u8* GetGameSpecificSettings(int game) = 0;
    // Writes the logged-in player's file (the statistics have changed).
    virtual void SaveLoggedInPlayer() = 0;
    // The pauses of the player's play speed: mode 1 the card flight, 2 the thinking pause, 3 the
    // pause after a trick, 0 the speed itself.
    virtual int GetPlayDelay(int mode) = 0;
    // The current room replays a hand from the review of tricks.
    virtual bool IsReplaying() = 0;
    virtual bool IsSettingsDialogOpen() = 0;
    // The number of players (the human included) the logged-in player chose for the game.
    virtual int GetChosenPlayerCount(int game)
    {
        (void)game;
        return 0;
    }
    // The debug switch that shows the computers' hands face up.
    virtual bool GetShowAllHands() { return false; }
};

// The context the table layer answers from: the installed one, else a table of empty seats.
TableContext& GetTableContext();
// Installs a context (nullptr takes it away); returns the one it replaces.
TableContext* SetTableContext(TableContext* context);
