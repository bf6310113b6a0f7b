#pragma once
// A Cribbage card as the rules see it: rank 1 (ace) to 13 (king), classic suit 0..3 (spades,
// clubs, diamonds, hearts), its holder and the four flags of a deal.
#include "base/Types.h"

#include <string>

struct CribCard {
    i32 rank = 1;
    i32 suit = 0;
    i32 owner = -1;  // the player whose hand holds it, -1 for none
    bool faceUp = false;
    bool inTray = false;
    bool inCrib = false;
    bool played = false;
    bool playable = false;

    // Clears the flags and the owner and turns the card face down.
    void Reset();
    // Ace 1, two to nine their rank, ten and picture cards 10.
    i32 GetCountValue() const { return CountValueOfRank(rank); }
    static i32 CountValueOfRank(i32 rank) { return rank > 10 ? 10 : rank; }
};

// Rank and suit letter: A, 2..10, J, Q, K; S, C, D, H.
std::string CribCardName(const CribCard& card);
// The other way round; false for any other word.
bool ParseCribCardName(const std::string& name, i32* rank, i32* suit);
