#pragma once
// The lines of the hand-score dialog for a show's breakdown: each line's text and the running
// total after it. A pair inside a double run of three is one line with the two runs.
#include "games/cribbage/CribScoring.h"

#include <vector>

struct CribScoreLine {
    i32 text;
    i32 runningTotal;
};

std::vector<CribScoreLine> CribScoreLines(const CribShowBreakdown& show);
