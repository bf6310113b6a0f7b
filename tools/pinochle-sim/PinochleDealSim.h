#pragma once
// Deals Pinochle hands through the deal move, values every hand for each trump as the computer
// bids, melds it with the chosen (or turned-up) trump, writes the transcript and counts.
#include "SimTranscript.h"
#include "base/Types.h"

#include <string>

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
struct PinochleCard;

// A physical card as every line writes it: rank, suit and its place in the deck ("QS#17"), the
// deck holding two or four of each card; "-" for none.
std::string PinochlePhysicalCard(const PinochleGame& game, const PinochleCard* card);
// A player's meld list, the same line in deal and game runs: "meld <p> points <n> <entry> ...",
// entries each with a leading space.
void WritePinochleMeld(SimTranscript& transcript, int seat, int points, const std::string& entries);

// The deal as the transcript writes it: "hand", "deck", a "deal" line a player (each card with
// its place in the deck) and, where trump is turned up, "turnup" and "trump".
void WritePinochleDeal(PinochleGame& game, SimTranscript& transcript, long hand);
// Deals N hands of the variant (1 to 4) from the seed.
PinochleDealCounts RunPinochleDeals(int variant, long deals, i32 seed, SimTranscript& transcript);
