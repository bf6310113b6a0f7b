#pragma once
// tarot-sim --deals N: only deals, through the game's own shuffle and distribution, and counts
// the petits secs and the seats that hold a poignee (trumps and the Excuse, ten or more).
#include "base/Types.h"

struct SimDealCounts {
    long deals = 0;
    long petitSecs = 0;
    long poigneeSeats = 0;
};

SimDealCounts RunSimDeals(long deals);
