#pragma once
// The Pitch flow's table in the simulator: the headless host, plus a transcript of every deal,
// bid, trick and score, and checks of each against the rules, counted apart from the game's own
// code.
#include "SimAssertions.h"
#include "SimTranscript.h"
#include "games/pitch/PitchHeadless.h"
#include "games/pitch/PitchState.h"

#include <string>
#include <vector>

struct SimCounts {
    long games = 0, hands = 0, redeals = 0, bidsMade = 0, bidsSet = 0;
    long won[PITCH_NUM_PLAYERS] = {};
    long violations = 0;
    std::vector<std::string> notes;  // the first few problems, for the summary
};

class SimTable : public PitchHeadlessHost {
public:
    SimTable(SimTranscript& transcript, const SimAssertions& assertions);

    void RunDealScript() override;
    void RunPlayCardScript(int seat, CardCode card) override;
    void RunSweepCardsScript(int winner) override;
    void SpeakRemark(const SpeechRequest& request, int delayTicks) override;

    // A bid about to be made.
    void CheckBid(int seat, int bid);
    // After each step of the flow: a redeal, the hand's scoring, the assertions it raised.
    void AfterStep();
    void Violation(const std::string& what);

    SimTranscript& transcript;
    SimCounts counts;
    long remarks = 0;

private:
    int ExpectedTrickWinner() const;
    void ExpectedPoints(int points[4]) const;
    void CheckScore();

    const SimAssertions& m_assertions;
    long m_othersNoted = 0;
    int m_trickLeader = 0;
    int m_scoreBefore[PITCH_NUM_PLAYERS] = {};
    bool m_handChecked = false;
};

// A seat's number; "-" for none.
std::string SeatText(int seat);
