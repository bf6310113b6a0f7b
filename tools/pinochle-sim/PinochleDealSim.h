#pragma once
// Deals Pinochle hands through the deal move, values every hand for each trump as the computer
// bids, melds it with the chosen (or turned-up) trump, writes the transcript and counts.
#include "SimTranscript.h"
#include "base/Types.h"

struct PinochleDealCounts {
    long deals = 0;
    long hands = 0;
    long pinochle = 0;
    long doublePinochle = 0;
    long acesAround = 0;
    double meld = 0;
    double value = 0;
};

class PinochleGame;

// The deal as the transcript writes it: "hand", "deck", a "deal" line a player (each card with
// its place in the deck) and, where trump is turned up, "turnup" and "trump".
void WritePinochleDeal(PinochleGame& game, SimTranscript& transcript, long hand);
// Deals N hands of the variant (1 to 4) from the seed.
PinochleDealCounts RunPinochleDeals(int variant, long deals, i32 seed, SimTranscript& transcript);
