#pragma once
// The run of a simulator whose game has a flow: the flow stepped at the headless table until it
// waits, each standings looked at and closed (which deals the next hand or begins the next
// game), until the games asked for are over.
#include "card/HeadlessTable.h"

class SimGameLoop {
public:
    virtual ~SimGameLoop() = default;

    // False when the flow stopped waiting on something other than the standings.
    bool Run(HeadlessTableHost& host, int games);

protected:
    // Game `number` is about to begin: the first from nothing, a later one with the standings
    // that close right after this call.
    virtual void StartGame(int number) = 0;
    // After each thing the run did to the flow: the start, a step, the standings closed.
    virtual void AfterStep() {}
    // The standings are open: the simulator checks the hand; true when it ended the game.
    virtual bool AtStandings() = 0;
};
