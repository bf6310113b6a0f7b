#pragma once
// Whole Pinochle games through the room script's states on the headless table: every seat a
// computer seat whose bids, trump, melds and cards are the computer's, but for one random seat
// (when asked) that bids, names trump and plays uniformly at random. Every line is checked
// against the rules by the simulator's own reckoning; the transcript gets every step.
#include "SimTranscript.h"
#include "base/Types.h"

#include <map>
#include <string>

struct PinochleGameCounts {
    long games = 0;
    long hands = 0;
    long throwIns = 0;
    long forcedBids = 0;
    long contractsMade = 0;
    long contractsSet = 0;
    long claims = 0;
    long ties = 0;
    long violations = 0;
    std::map<std::string, long> wins;       // "side 0", "player 2"
    std::map<std::string, long> fallbacks;  // by kind
    std::map<std::string, long> violationKinds;
    long seatWins[4] = {};
    long seatCounters[4] = {};
    long seatHandScores[4] = {};
    std::map<std::string, long> rules;  // "set: rule"
};

struct PinochleGameRun {
    int variant = 1;
    long games = 1;
    i32 seed = 1;
    int skill = 2;
    bool claims = true;
    int randomSeat = -1;  // none
    bool countRules = false;
};

PinochleGameCounts RunPinochleGames(const PinochleGameRun& run, SimTranscript& transcript);
