#pragma once
// The simulator's table: the headless host, plus a transcript of every deal, bid, trick, claim
// and score, and checks of each against the rules, made independently of the game's own code.
#include "SimTranscript.h"
#include "games/spades/SpadesHeadless.h"
#include "veklib/platform/Random.h"

struct SimCounts {
    int games = 0;
    int hands = 0;
    int ties = 0;
    int teamWins[2] = {};
    int nilBids = 0, nilsMade = 0;
    int blindNilBids = 0, blindNilsMade = 0;
    int bags = 0, bagPenalties = 0;
    int claims = 0;
    int violations = 0;
};

class SimTable : public SpadesHeadlessHost {
public:
    SimTable(SimTranscript& transcript, int randomSeat, i32 seed);

    void RunDealScript() override;
    void RunPlayCardScript(int seat, CardCode card) override;
    void RunSweepCardsScript(int winner) override;
    void SpeakRemark(const SpeechRequest& request, int delayTicks) override;
    int DoMessageBox(const char* text, const char* caption, u32 flags) override;

    // After each step: writes out a claim that the step played.
    void AfterStep();
    // At the standings: checks and writes the hand's score; true when the game is over.
    bool EndOfHand();

    SimCounts counts;

private:
    void Violation(const char* what);
    void LogBids();
    int ExpectedWinner(int leader, const u16 cards[4]) const;
    void ScoreTeam(int seatA, int seatB, const int tricks[4], int carried, int* delta, int* bags, int* taken) const;

    SimTranscript& m_transcript;
    int m_randomSeat;
    Random m_random;

    // The hand as it went, kept by the table itself.
    u16 m_dealt[4][13] = {};
    u16 m_held[4][13] = {};
    int m_bidsLogged = 0;
    bool m_spadesBroken = false;
    int m_tricksWon[4] = {};
    int m_tricksSeen = 0;
    int m_scoreBefore[2] = {};
    int m_bagsBefore[2] = {};
    int m_lastGame = 0;
    int m_claimer = -1;
    int m_claimFrom = 0;
};
