#pragma once
// Sea Haven: fifty cards face up in ten columns of five built down in suit, the last two in two of
// four free cells, four foundations built up in suit from the ace; one card moves at a time and
// only a king fills an empty column.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 SEAHAVEN_GAME_ID = 28;
constexpr i32 SEAHAVEN_BLOCK_SIZE = 1640;

class SeaHaven : public Solitaire_Game {
public:
    static constexpr i32 kColumn = 0;      // piles 0-9
    static constexpr i32 kCell = 10;       // piles 10-13
    static constexpr i32 kFoundation = 14; // piles 14-17
    static constexpr i32 kPiles = 18;

    void InitGame() override;
    void CreateHands() override;
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return SEAHAVEN_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void RefreshHands() override;
    bool IsWon() override { return score == 52; }
    bool IsWinnableDealsOn() override { return winnableDeals; }
    void ApplyFoundDeal(SolitaireSearchState* state) override;
    i32 GetSearchVariant() override { return 1; }

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[SEAHAVEN_BLOCK_SIZE] = {};
    SolPiles<SeaHavenHand, kPiles> piles;
    u8 winnableDeals = 0;
};

Solitaire_Game* MakeSeaHaven();

// The columns, the cells and the foundations as card slots, then the piles' next places; a
// restore refills the columns, the foundations and then the cells.
inline constexpr SolBlockLayout kSeaHavenBlock = {
    SEAHAVEN_GAME_ID,
    SEAHAVEN_BLOCK_SIZE,
    52,
    SeaHaven::kPiles,
    18,
    {{0, 18, 0}, {18, 18, 1}, {36, 18, 2}, {54, 18, 3}, {72, 18, 4}, {90, 18, 5}, {108, 18, 6}, {126, 18, 7},
     {144, 18, 8}, {162, 18, 9}, {180, 1, 10}, {181, 1, 11}, {182, 1, 12}, {183, 1, 13}, {184, 13, 14},
     {197, 13, 15}, {210, 13, 16}, {223, 13, 17}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 16, 17, 10, 11, 12, 13},
    236,
    308,
    0,
    {},
};
static_assert(IsTiledSolBlock(kSeaHavenBlock));
static_assert(kSeaHavenBlock.OwnSize() == 380);
