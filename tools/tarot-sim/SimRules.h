#pragma once
// The rules of Tarot written again for the simulator's checks, apart from the game's own code:
// a legal card, a trick's winner, card points and a hand's score.
#include "card/CardCodes.h"

#include <vector>

namespace sim {

bool IsTrump(CardCode card);
bool IsExcuse(CardCode card);
bool IsOudler(CardCode card);
int Tenths(CardCode card);

// May `card` from `hand` go on the trick whose cards so far are `played`, in play order?
bool IsLegal(const std::vector<CardCode>& hand, const std::vector<CardCode>& played, CardCode card);
// The index in play order of the card that wins the four; lastTrickSlam: the Excuse led to the
// last trick by a side that won every other.
int Winner(const std::vector<CardCode>& played, bool lastTrickSlam);

struct HandFacts {
    int bid;                 // 1..4
    int takerTenths;         // the taker's pile, the Excuse's half point settled
    int oudlers;             // held by the taker's side
    bool slamAnnounced, slam;
    int petitAuBout;         // 0 none, 1 the taker's side holds the petit, -1 the defence
    int poigneeBonus;        // 20, 30, 40 each
    int misere[4];           // 1 for a seat that declared one
    int taker;
};
// Each seat's score for the hand.
std::vector<int> Score(const HandFacts& facts);

} // namespace sim
