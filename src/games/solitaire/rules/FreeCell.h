#pragma once
// FreeCell: the whole deck face up in eight columns built down in alternate colours, four free
// cells of one card each, four foundations built up in suit from the ace; one card moves at a
// time, and any card fills an empty column or cell.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 FREECELL_GAME_ID = 17;
constexpr i32 FREECELL_BLOCK_SIZE = 1588;

class FreeCell : public Solitaire_Game {
public:
    static constexpr i32 kColumn = 0;      // piles 0-7
    static constexpr i32 kCell = 8;        // piles 8-11
    static constexpr i32 kFoundation = 12; // piles 12-15
    static constexpr i32 kPiles = 16;

    void InitGame() override;
    void CreateHands() override;
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return FREECELL_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void RefreshHands() override;
    bool IsWon() override { return score == 52; }
    bool IsWinnableDealsOn() override { return winnableDeals; }
    void ApplyFoundDeal(SolitaireSearchState* state) override;
    i32 GetSearchVariant() override { return 2; }

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[FREECELL_BLOCK_SIZE] = {};
    SolPiles<FreeCellHand, kPiles> piles;
    u8 winnableDeals = 0;
};

Solitaire_Game* MakeFreeCell();

// The columns, the cells and the foundations as card slots, then the piles' next places; a
// restore refills the columns, the foundations and then the cells.
inline constexpr SolBlockLayout kFreeCellBlock = {
    FREECELL_GAME_ID,
    FREECELL_BLOCK_SIZE,
    52,
    FreeCell::kPiles,
    16,
    {{0, 18, 0}, {18, 18, 1}, {36, 18, 2}, {54, 18, 3}, {72, 18, 4}, {90, 18, 5}, {108, 18, 6}, {126, 18, 7},
     {144, 1, 8}, {145, 1, 9}, {146, 1, 10}, {147, 1, 11}, {148, 13, 12}, {161, 13, 13}, {174, 13, 14},
     {187, 13, 15}},
    {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 8, 9, 10, 11},
    200,
    264,
    0,
    {},
};
static_assert(IsTiledSolBlock(kFreeCellBlock));
static_assert(kFreeCellBlock.OwnSize() == 328);
