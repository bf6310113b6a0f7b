#pragma once
// One War game after another through WarState, each play checked against a table the simulator
// keeps itself, written to the transcript, and stopped as a cycle when a round begins with
// stocks (and, when they count, wars won) the game had at the start of an earlier round.
#include "SimTranscript.h"
#include "games/war/WarState.h"

#include <vector>

struct WarSimCounts {
    long games = 0;
    long won[WAR_NUM_SEATS] = {};
    long drawn = 0;
    long cycles = 0;
    long roundsOfEndedGames = 0;
    long mostRounds = 0;
    long wars[WAR_NUM_SEATS] = {};
    long ties = 0;
    long firstComparisonTies = 0;
    long violations = 0;
};

class WarSim {
public:
    WarSim(WarState& state, SimTranscript& transcript, int warsToWin);

    // Plays the game the state has just dealt to its end or to a cycle.
    void PlayGame(int game);

    WarSimCounts counts;

private:
    // The simulator's own table: what must lie where after each play.
    struct Table {
        std::vector<CardCode> stock[WAR_NUM_SEATS];  // the top first
        std::vector<CardCode> up[WAR_NUM_SEATS];
        std::vector<CardCode> down[WAR_NUM_SEATS];
        int warsWon[WAR_NUM_SEATS] = {};
        int roundNumber = 1;
        int result = WAR_IN_PROGRESS;
    };

    void CheckDeal();
    // Plays one card; false once the game is over.
    bool PlayOne(long& comparisons);
    void Compare(int winner, bool close, const CardCode down[WAR_NUM_SEATS][WAR_MAX_DOWN], long comparisons);
    void CheckGameOver();
    void CheckTable();
    void CheckRecord();
    bool RepeatsTheSavedStart() const;
    void SaveTheStart();
    void Violation(const char* what);
    void PrintCards(const char* prefix, int seat, const CardCode* cards, size_t n);

    WarState& m_state;
    SimTranscript& m_transcript;
    int m_iWarsToWin;
    int m_iGame = 0;
    Table m_table;
    // A round's start that later ones are compared with.
    struct RoundStart {
        std::vector<CardCode> stock[WAR_NUM_SEATS];
        int warsWon[WAR_NUM_SEATS] = {};
    } m_saved;
};
