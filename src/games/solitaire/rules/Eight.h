#pragma once
// Eight Off: eight columns built down in suit, eight free cells, four foundations built up in
// suit from the ace; one card moves at a time; the deal can leave four cards in the cells, and
// empty columns can be kept for kings.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 EIGHT_GAME_ID = 12;
constexpr i32 EIGHT_BLOCK_SIZE = 1568;

class Eight : public Solitaire_Game {
public:
    static constexpr i32 kColumn = 0;      // piles 0-7
    static constexpr i32 kCell = 8;        // piles 8-15
    static constexpr i32 kFoundation = 16; // piles 16-19
    static constexpr i32 kPiles = 20;

    void InitGame() override;
    void CreateHands() override;
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return EIGHT_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void RefreshHands() override;
    bool IsWon() override { return score == 52; }
    bool IsWinnableDealsOn() override { return winnableDeals; }
    void ApplyFoundDeal(SolitaireSearchState* state) override;
    i32 GetSearchVariant() override { return 0; }

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[EIGHT_BLOCK_SIZE] = {};
    SolPiles<EightHand, kPiles> piles;
    u8 kingsOnlyInEmptyColumns = 0;
    u8 dealToCells = 0;
    u8 winnableDeals = 0;

private:
    void SetEmptyColumnRule();
};

Solitaire_Game* MakeEight();

// The columns, the cells and the foundations as card slots, then the piles' next places; a
// restore refills the columns, the foundations and then the cells.
inline constexpr SolBlockLayout kEightBlock = {
    EIGHT_GAME_ID,
    EIGHT_BLOCK_SIZE,
    52,
    Eight::kPiles,
    20,
    {{0, 11, 0}, {11, 11, 1}, {22, 11, 2}, {33, 11, 3}, {44, 11, 4}, {55, 11, 5}, {66, 11, 6}, {77, 11, 7},
     {88, 1, 8}, {89, 1, 9}, {90, 1, 10}, {91, 1, 11}, {92, 1, 12}, {93, 1, 13}, {94, 1, 14}, {95, 1, 15},
     {96, 13, 16}, {109, 13, 17}, {122, 13, 18}, {135, 13, 19}},
    {0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 8, 9, 10, 11, 12, 13, 14, 15},
    148,
    228,
    0,
    {},
};
static_assert(IsTiledSolBlock(kEightBlock));
static_assert(kEightBlock.OwnSize() == 308);
