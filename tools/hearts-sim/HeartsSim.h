#pragma once
// Plays whole games of Hearts with four computer seats, hand by hand as the game flow runs them,
// and checks the rules' invariants on the way.
#include "SimAssertions.h"
#include "SimCommandLine.h"
#include "SimTranscript.h"

#include <cstdio>
#include <string>
#include <vector>

struct HeartsSimTotals {
    HeartsSimTotals();
    // Counts the assertion being raised when it is one of the computer player's fallbacks.
    bool CountFallback();

    long games = 0;
    long hands = 0;
    long moons = 0;
    long pointsTaken[4] = {}; // in tricks
    long pointsAdded[4] = {}; // to the scores, after the moon rule
    long wins[4] = {};
    long remarks = 0;
    SimFallbacks fallbacks;                       // by HeartsFallback, None left out
    std::vector<std::string> failures;            // broken invariants, the first few
    long failureCount = 0;
};

void RunHeartsSimulation(const SimOptions& options, SimTranscript& transcript, HeartsSimTotals& totals);
void PrintHeartsSimSummary(std::FILE* out, const SimOptions& options, const HeartsSimTotals& totals,
                           const SimAssertions& assertions);
