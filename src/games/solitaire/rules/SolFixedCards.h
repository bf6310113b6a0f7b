#pragma once
// The cards some games lay face up beside their foundations before play and never move: laid at
// a place of their own, in play so that the stock passes them by, in no pile; and their check in
// a saved block.
#include "base/Types.h"
#include "games/solitaire/rules/SolRuleBlocks.h"

#include <cstddef>

class SolCard;
class Solitaire_Game;

struct SolFixedCard {
    i32 rank;
    i32 suit;
    i32 x;
    i32 y;
};

// The card laid face up at its place, in play, drawn under the moving cards.
void LaySolFixedCard(SolCard* card, i32 x, i32 y);
// Whether the card is one of the count fixed cards.
bool IsSolFixedCard(const SolCard* card, const SolFixedCard* fixed, i32 count);
// The own part's check of a game with fixed cards: each lies in play, shown face up and in no
// pile; the block is sound otherwise as a block without them.
bool IsSoundSolFixedBlock(const SolBlockLayout& layout, const u8* region, size_t size, const SolFixedCard* fixed,
                          i32 count);
// Whether the non-empty pile's bottom card in the block has that rank and suit.
bool SolBlockPileStartsWith(const SolBlockLayout& layout, const u8* region, i32 pile, i32 rank, i32 suit);
