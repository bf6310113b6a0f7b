#pragma once
// Whole Memory Match games on the rules core, run as the room script runs them: a grid dealt,
// turns of two cards finished as the match and no-match scripts finish them, then the end of the
// game or of the grid checked. Every turn is judged again by the simulator's own reading of the
// rules, every waiting position saved, read back and restored, and all of it written to the
// transcript.
#include "MemoryStandIn.h"
#include "SimTranscript.h"

#include <random>

struct MemorySimCounts {
    long games = 0;
    long grids = 0;
    long turns = 0;
    long matches = 0;
    long misses = 0;
    long bonuses = 0;
    long lone = 0;
    long scoreTotal = 0;
    i32 scoreMin = 0, scoreMax = 0;
    long wins[2] = {};
    long violations = 0;
};

class MemorySim {
public:
    MemorySim(const MemoryOptions& options, const int skills[2], i32 seed, SimTranscript& transcript);

    void PlayGame(int game);

    MemorySimCounts counts;

private:
    void StartGrid();
    void PlayTurn();
    void CheckJudgement(const MemoryTurnResult& result, int player, i32 matchesBefore, i32 streakBefore);
    void CheckSaveAndRestore();
    void EndGame();
    void See(int cell);
    void Violation(const char* what);

    MemoryOptions m_options;
    SimTranscript& m_transcript;
    std::mt19937 m_random;
    MemoryStandIn m_players[2];
    MemoryCore m_core;
    int m_game = 0;
    int m_turn = 0;  // turns of the grid
    int m_lastSeen[MEMORY_LARGEST_GRID];
    i32 m_ownStreak = 0;
    i32 m_ownBonus = 0;
};
