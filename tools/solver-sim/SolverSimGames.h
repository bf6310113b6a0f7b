#pragma once
// What solver-sim knows of each game whose greedy player it runs: the state to make, and how the
// state's piles read as the table's piles in solitaire-sim's notation.
#include "card/CardCodes.h"
#include "games/solitaire/solver/SolSearchState.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SolverSimGame {
    virtual ~SolverSimGame() = default;
    virtual SolitaireSearchState& State() = 0;
    // The layout as pile lines ("pile t0 #5D 6S") and the stock line, table names, bottom first.
    virtual std::vector<std::string> Layout() = 0;
    // The move just chosen in the table's words (before it is carried out).
    virtual std::string MoveText(const SolSearchMove& move) = 0;
    // The state's own tests and its history's entries in use.
    virtual bool IsWon() = 0;
    virtual bool IsStuck() = 0;
    virtual int Entries() = 0;
    // Every card once across the piles, none face down where the rules forbid.
    virtual std::string CheckCards() = 0;
};

// Null for a game without a greedy player here.
std::unique_ptr<SolverSimGame> MakeSolverSimGame(int id, SolSearchRules* rules);
// The games whose turns are pairs, and Clock.
std::unique_ptr<SolverSimGame> MakeSolverSimTurnGame(int id, SolSearchRules* rules);
std::string SolverCardText(CardCode card);
