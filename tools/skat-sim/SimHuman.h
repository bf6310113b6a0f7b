#pragma once
// The simulator's human at player 0: it answers every dialog the flow opens and plays its cards,
// each choice uniform, from its own generator, among what the dialogs then allow, through the
// flow's operations (the ones the dialogs call).
#include "SimTable.h"
#include "veklib/platform/Random.h"

class SkatGame;

class SimHuman {
public:
    SimHuman(SimTable& table, SkatGame& game, i32 seed) : m_table(table), m_game(game), m_random(seed) {}

    // Acts when the flow waits on player 0; false when it does not.
    bool Act();
    // The answer to the finish-early question, drawn now for the question to come.
    void PrepareClaimAnswer();

private:
    int Below(int n) { return static_cast<int>(m_random.GetRandom(static_cast<u32>(n))); }
    bool Coin() { return Below(2) == 1; }
    void Bid();
    void Exchange();
    void Declare();
    void Play();

    SimTable& m_table;
    SkatGame& m_game;
    Random m_random;
};
