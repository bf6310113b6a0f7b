#pragma once
// The simulator's table: the headless host, plus a transcript of every deal, bid, exchange,
// declaration, trick, claim and score, and checks of each against the simulator's own rules.
// It presses the continue button where the flow waits for one.
#include "SimTranscript.h"
#include "games/tarot/TarotHeadless.h"

#include <vector>

struct SimCounts {
    int games = 0;
    int hands = 0;
    int petitSecs = 0;
    int allPasses = 0;
    int contracts[5] = {};   // by the taker's contract
    int made = 0, failed = 0;
    int madeBy[5] = {};      // contracts made, by contract
    int slams = 0;           // every trick to the taker
    long handTotals[4] = {}; // the hand scores, summed over the hands
    int claims = 0;
    int wins[4] = {};
    int ties = 0;
    long totals[4] = {};     // the final scores, summed over the games
    int violations = 0;
};

class SimTable : public TarotHeadlessHost {
public:
    explicit SimTable(SimTranscript& transcript) : m_transcript(transcript) {}

    void Refresh() override;
    void RunDealScript() override;
    void RunPlayCardScript(int seat, CardCode card) override;
    void RunSweepCardsScript(int winner) override;
    void RunInputChienScript() override;
    void RunOutputChienScript() override;
    int DoMessageBox(const char* text, const char* caption, u32 flags) override;

    // A new game begins: its header line.
    void StartGame(const char* header);
    // After each step: the taker, a claim's tricks, the continue button.
    void AfterStep();
    // At the standings: checks and writes the hand's score, then closes them as the OK button
    // does; true when the game is over.
    bool EndOfHand();

    SimCounts counts;

private:
    void Violation(const char* what);
    void Trick(int t, const char* suffix);
    void CheckPoignee();
    void CheckDiscard();
    void CheckSaveBlock();

    SimTranscript& m_transcript;
    // The hand as the table saw it.
    std::vector<CardCode> m_held[4];
    int m_sideTenths[3] = {};   // by team (1 taker, 2 defence)
    int m_sideTricks[3] = {};
    int m_petitSide = 0;
    bool m_petitLast = false;
    int m_tricksSeen = 0;
    bool m_takerLogged = false;
    int m_handsThisGame = 0;
};
