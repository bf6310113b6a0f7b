#pragma once
// Whole games of Crazy Eights with computer seats, headless, on the real game flow: the sim is
// the flow's headless host, so each step is one CrazyGame::NextAction and each move is applied
// as the play-card script applies it. It writes the transcript and lets the referee check every
// step.
#include "CrazyReferee.h"
#include "SimTranscript.h"

#include "games/crazyeights/CrazyAI.h"
#include "games/crazyeights/CrazyGame.h"
#include "games/crazyeights/CrazyHeadless.h"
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

// The flow with the random seat's choices in place of the computer player's.
class CrazySimGame : public CrazyGame {
public:
    CrazySimGame(CrazyHost& host, int randomSeat, i32 seed);

protected:
    CardCode ChooseCard(int seat, int skill) override;
    int ChooseSuit(int seat, int skill) override;

private:
    int m_randomSeat;
    Random m_random;  // the random seat's own choices
};

class CrazySim : public CrazyHeadlessHost {
public:
    // A hand still running after this many moves is stopped: a few cards can go round for ever
    // once the discards are reshuffled.
    static constexpr int kLoopMoves = 2000;

    CrazySim(const CrazySimOptions& options, SimTranscript& transcript);
    void Run();

    void SpeakRemark(const SpeechRequest& request, int delayTicks) override;
    void RunChooseSuitScript(int seat, int suit) override;
    void ShowPass(int seat, int ticks) override;

    CrazySimCounts counts;
    CrazyReferee referee;

protected:
    void Dealt(const std::vector<CardCode>& deck) override;
    void BeforeMove() override;
    void Moved(int seat, CardCode card, CardCode drawn) override;
    void Reshuffled() override;
    void MoveDone() override { AfterMove(); }

private:
    // One game, until the flow begins the next one or the game is stopped in a loop.
    void PlayGame();
    void AfterMove();
    void EndHand();
    void PrintCards(const char* head, const u16* cards, int n);

    CrazySimOptions m_options;
    SimTranscript& m_out;
    CrazyState m_state;
    CrazyAI m_ai;
    CrazySimGame m_game;
    int m_moves = 0;
    bool m_stopped = false;
};
