#pragma once
// The computer player's crib discard: the fifteen ways to split six cards, each valued by its
// fifteens, runs and flush, over every starter it could turn up except at skill 1.
#include "games/cribbage/CribPlayer.h"

// The value of laying cards i and j of a six-card hand away.
i32 ValueCribSplit(const CribHand& hand, i32 i, i32 j, bool isDealer, i32 skill);
// Sets the player's crib pass cards (the higher index first) and ranks from its six cards; the
// first split of the highest value wins.
void ChooseCribDiscards(CribPlayer& player, i32 skill);
