#pragma once
// The simulator's table: the headless host, plus a transcript of every deal, bid, trick, claim
// and score, and checks of each against the rules, made independently of the game's own code.
#include "games/spades/SpadesHeadless.h"
#include "veklib/platform/Random.h"

#include <cstdio>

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
    SimTable(FILE* transcript, int randomSeat, i32 seed);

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
    void WriteTrick(int trick, int leader, const u16 cards[4], int winner);
    void ScoreTeam(int seatA, int seatB, const int tricks[4], int carried, int* delta, int* bags, int* taken) const;

    FILE* m_pTranscript;
    int m_iRandomSeat;
    Random m_random;

    // The hand as it went, kept by the table itself.
    u16 m_dealt[4][13] = {};
    u16 m_held[4][13] = {};
    int m_iBidsLogged = 0;
    bool m_bSpadesBroken = false;
    int m_aTricksWon[4] = {};
    int m_iTricksSeen = 0;
    int m_aScoreBefore[2] = {};
    int m_aBagsBefore[2] = {};
    int m_iLastGame = 0;
    int m_iClaimer = -1;
    int m_iClaimFrom = 0;
};

// Writes a card as its text ("AS", "10D").
const char* CardText(CardCode card);
