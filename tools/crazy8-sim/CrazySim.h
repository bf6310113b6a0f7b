#pragma once
// Whole games of Crazy Eights with computer seats, headless: each step is one pass through the
// game flow's decision (table talk, the deal, a forced pass, forced draws, the computer's pause,
// the suit after an eight, the card or the draw, the hand's end), each move applied as the
// play-card script applies it (a reshuffle before a draw from an empty stock and after every
// move). It writes the transcript and lets the referee check every step.
#include "CrazyReferee.h"
#include "SimTranscript.h"

#include "games/crazyeights/CrazyAI.h"
#include "games/crazyeights/CrazyState.h"
#include "veklib/platform/Random.h"

struct CrazySimOptions {
    int games = 1;
    i32 seed = 1;
    int skill = 2;
    int randomSeat = -1;
    CrazyRules rules{4, 0, false, 0};
};

struct CrazySimCounts {
    long games = 0;
    long hands = 0;
    long blocked = 0;
    long loops = 0;
    long reshuffles = 0;
    long specials = 0;
    long remarks = 0;
    long won[CRAZY_NUM_SEATS] = {};
};

class CrazySim {
public:
    // A hand still running after this many moves is stopped: a few cards can go round for ever
    // once the discards are reshuffled.
    static constexpr int kLoopMoves = 2000;

    CrazySim(const CrazySimOptions& options, SimTranscript& transcript);
    void Run();

    CrazySimCounts counts;
    CrazyReferee referee;

private:
    // One pass through the flow; false once the game is over or stopped.
    bool Step();
    void Deal();
    void Decide(int seat);
    void Draw(int seat);
    void Play(int seat, CardCode card);
    void NameSuit(int seat, int suit);
    void Pass(int seat);
    // After each move: the reshuffle the play-card script makes, the checks, the hand's end.
    void AfterMove(bool reshuffleAfter);
    void Reshuffle();
    void EndHand();
    void PrintCards(const char* head, const u16* cards, int n);

    CrazySimOptions m_options;
    SimTranscript& m_out;
    CrazyState m_state;
    CrazyAI m_ai;
    Random m_random;  // the random seat's own choices
    int m_moves = 0;
    bool m_stopped = false;
};
