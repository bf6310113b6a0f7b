#pragma once
// Plays whole games of Hearts with four computer seats, hand by hand as the game flow runs them,
// and checks the rules' invariants on the way.
#include "games/hearts/HeartsAI.h"

#include <cstdio>
#include <string>
#include <vector>

struct HeartsSimOptions {
    int games = 100;
    int seed = 1;
    int skill = 2;
    int randomSeat = -1; // a seat that passes and plays uniformly at random
    std::FILE* transcript = nullptr;
};

struct HeartsSimTotals {
    long games = 0;
    long hands = 0;
    long moons = 0;
    long pointsTaken[4] = {}; // in tricks
    long pointsAdded[4] = {}; // to the scores, after the moon rule
    long wins[4] = {};
    long remarks = 0;
    long fallbacks[HEARTS_NUM_FALLBACK_KINDS] = {};
    long otherAssertions = 0;
    std::vector<std::string> otherAssertionTexts; // the first few, for the report
    std::vector<std::string> failures;            // broken invariants, the first few
    long failureCount = 0;
};

// Runs the games; false when an invariant broke or an assertion other than the documented
// fallbacks was reported.
bool RunHeartsSimulation(const HeartsSimOptions& options, HeartsSimTotals& totals);
void PrintHeartsSimSummary(std::FILE* out, const HeartsSimOptions& options,
                           const HeartsSimTotals& totals);
