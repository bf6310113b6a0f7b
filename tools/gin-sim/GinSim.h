#pragma once
// The run of gin-sim: whole matches on the Gin flow at the headless table. Seat 1 is the computer
// player; seat 0, the human's seat, takes the same decisions on its own hand and sends them as
// the human's moves (so its knocks are checked as a human's). A random seat takes or passes,
// draws, discards and knocks at random, as the table lets it. Every deal, move and score goes to
// the transcript and through the referee.
#include "GinReferee.h"
#include "SimTranscript.h"

#include "games/gin/GinGame.h"
#include "games/gin/GinHeadless.h"
#include "veklib/platform/Random.h"

struct GinSimOptions {
    int matches = 1;
    i32 seed = 1;
    int skill = 2;
    int variant = 1;
    int matchKind = GIN_MATCH_POINTS;
    int length = 500;
    int randomSeat = -1;
};

struct GinSimCounts {
    long matches = 0, games = 0, hands = 0, voids = 0, gins = 0, undercuts = 0, refused = 0;
    long matchesWon[2] = {}, gamesWon[2] = {}, handsWon[2] = {}, matchesTied = 0;
    long handTotals[2] = {};
    long spareMends = 0;
    long loops = 0;  // hands where seat 0 stopped taking back one card passed to and fro
};

class GinSim;

// The computer seat's choices, or the random seat's when it is seat 1; the gin spare mends counted.
class GinSimComputer : public GinComputerPlayer {
public:
    explicit GinSimComputer(GinSim& sim) : m_sim(sim) {}
    bool TakesUpCard(GinTable& table, i32 seat, bool firstMove) override;
    GinDiscardChoice ChooseDiscard(GinTable& table, i32 seat) override;

private:
    GinSim& m_sim;
};

class GinSimGame : public GinGame {
public:
    GinSimGame(GinHost& host, GinSim& sim) : GinGame(host), m_sim(sim) {}

protected:
    void Passed(i32 seat) override;
    void KnockRefused(i32 seat, i32 deadwood) override;
    void HandVoided() override;

private:
    GinSim& m_sim;
};

class GinSim : public GinHeadlessHost {
public:
    GinSim(const GinSimOptions& options, SimTranscript& transcript);
    ~GinSim() override;

    // False when the flow stopped somewhere it should not.
    bool Run();

    GinSimCounts counts;
    GinReferee referee;

    // The random seat's choices.
    bool RandomTakesUpCard(i32 seat);
    GinDiscardChoice RandomDiscard(i32 seat);
    bool IsRandom(i32 seat) const { return seat == m_options.randomSeat; }
    void CountSpareMend() { ++counts.spareMends; }

    void Passed(i32 seat);
    void KnockRefused(i32 seat, i32 deadwood);
    void HandVoided();

    void FlyToHand(int seat, GinCard* card) override;
    void FlyToPile(GinCard* card, bool faceUp) override;
    void ShowMelds() override;
    void ShowStandings() override;

protected:
    void DealHands() override;

private:
    bool HumanMove();
    void AtStandings();
    void PrintShow(i32 seat);

    GinSimOptions m_options;
    SimTranscript& m_out;
    GinTable m_table;
    GinSimComputer m_computer;
    GinSimGame m_game;
    Random m_random;  // the random seat's own choices
    int m_gameNumber = 0;
    int m_handNumber = 0;
    bool m_newGame = true;
    bool m_newMatch = true;
    bool m_done = false;
    int m_pileTakes = 0;  // takes from the pile since the last draw from the stock
};
