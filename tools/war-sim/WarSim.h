#pragma once
// One War game after another as the game flow plays it at the headless table, each play checked
// against a table the simulator keeps itself, written to the transcript, and stopped as a cycle
// when a round begins with stocks (and, when they count, wars won) the game had at the start of
// an earlier round.
#include "SimTranscript.h"
#include "games/war/WarHost.h"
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

    // The flow has just dealt the game.
    void StartGame(int game);
    // Checks a play the flow made; the game is over when it ended or cycled.
    void OnPlay(const WarPlay& play);
    bool IsGameOver() const { return m_bEnded || m_bCycled; }
    bool Cycled() const { return m_bCycled; }
    // Counts the game the flow gave up on, or one no play ended.
    void Violation(const char* what);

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
    void CheckRoundStart();
    void EndGame();
    void Compare(int winner, bool close, const CardCode down[WAR_NUM_SEATS][WAR_MAX_DOWN]);
    void CheckGameOver();
    void CheckTable();
    void CheckRecord();
    bool RepeatsTheSavedStart() const;
    void SaveTheStart();
    void PrintCards(const char* prefix, int seat, const CardCode* cards, size_t n);

    WarState& m_state;
    SimTranscript& m_transcript;
    int m_iWarsToWin;
    int m_iGame = 0;
    Table m_table;
    long m_iComparisons = 0;
    long m_iSinceSaved = 0;
    long m_iSaveEvery = 1;
    bool m_bEnded = false;
    bool m_bCycled = false;
    // A round's start that later ones are compared with.
    struct RoundStart {
        std::vector<CardCode> stock[WAR_NUM_SEATS];
        int warsWon[WAR_NUM_SEATS] = {};
    } m_saved;
};
