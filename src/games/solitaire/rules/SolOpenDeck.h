#pragma once
// What the games that lay the whole deck open share: the rank steps with and without the turn
// from king to ace, the test of a card going home, the move test of the free-cell games (one card
// at a time between columns, cells and foundations), the deck rearranged before a deal, the
// foundations' common base rank and its check in a saved block, and the new deal an option
// change asks for before the first move.
#include "base/Types.h"
#include "games/solitaire/rules/SolRuleBlocks.h"

#include <cstddef>

class SolCard;
class SolHand;
class Solitaire_Game;
class SolitaireSearchState;

// Whether high is one rank above low; with wrap the ace follows the king.
constexpr bool SolRankAbove(i32 low, i32 high, bool wrap)
{
    return high == low + 1 || (wrap && low == 13 && high == 1);
}

// The foundation takes the card: empty, a card of startRank (0: any rank); else the next rank of
// its top card's suit.
bool SolGoesOnFoundation(SolHand* foundation, SolCard* card, i32 startRank, bool wrap);

// The piles of a game of columns, free cells and four foundations built up in suit from the ace,
// in which only single cards move.
struct SolCellGame {
    i32 firstColumn;
    i32 columns;
    i32 firstCell;
    i32 cells;
    i32 firstFoundation;
    bool sameSuit;   // columns build down in suit, else in alternate colours
    bool kingsOnly;  // an empty column takes only a king
};

// Whether a single-card move is left, asked in a fixed order: cell to foundation, cell to
// column, column to a free cell, column to foundation, column to column.
bool SolCellGameMovesLeft(Solitaire_Game& game, const SolCellGame& shape);

// Takes the cards out of the deck and appends them in that order; the last is dealt first.
void SolMoveToDeckEnd(Solitaire_Game& game, SolCard* const* cards, i32 count);

// The base rank of the first of the foundations that has one, else 0; and every foundation's
// base rank set.
i32 SolFoundationBaseRank(Solitaire_Game& game, i32 first, i32 count);
void SolSetFoundationBaseRank(Solitaire_Game& game, i32 first, i32 count, i32 rank);

// In a saved block (the common part following region): every non-empty foundation of the
// layout from pile first on starts with a card of that rank; with mustHold none is empty.
bool SolBlockFoundationsStartAt(const SolBlockLayout& layout, const u8* region, i32 first, i32 count, i32 rank,
                                bool mustHold);
// Whether all those foundations are empty in the block.
bool SolBlockFoundationsEmpty(const SolBlockLayout& layout, const u8* region, i32 first, i32 count);

// The saved block of a game whose own part is its piles, their places and the layout's fields
// (one value each in fields): the image filled and copied to block.
void SolSaveOpenGame(Solitaire_Game& game, const SolBlockLayout& layout, u8* image, void* block,
                     const i32* fields = nullptr);
// The block copied into image and the table rebuilt from it; the caller then restores its own
// fields. The clock runs again and the table waits for the player.
void SolRestoreOpenGame(Solitaire_Game& game, const SolBlockLayout& layout, u8* image, const void* block);

// After the settings are applied: a change of an option that shapes the deal deals anew while no
// move has been made.
void SolRedealIfChanged(Solitaire_Game& game, bool changed);

// The found deal laid into a freshly shuffled deck.
void SolApplyShuffledFoundDeal(Solitaire_Game& game, SolitaireSearchState* state);
