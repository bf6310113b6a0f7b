#pragma once
// Strategy: the aces start four foundations built up in suit; every other card turns up from the
// stock one at a time and is placed on any of eight columns (six with the option); only once the
// stock and the waste are empty do the columns' top cards go home.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 STRATEGY_GAME_ID = 32;
constexpr i32 STRATEGY_BLOCK_SIZE = 1524;

class Strategy : public Solitaire_Game {
public:
    static constexpr i32 kTableau = 0;     // piles 0-7
    static constexpr i32 kWaste = 8;
    static constexpr i32 kFoundation = 9;  // piles 9-12
    static constexpr i32 kPiles = 13;

    void InitGame() override;
    void CreateHands() override;
    SolHand* GetStockTarget() override { return piles[kWaste]; }
    void PrepareDeal() override;
    bool IsDealFinished(SolHand*) override { return piles[kPiles - 1]->Size() > 0; }
    i32 GetFirstDealHand() override { return kFoundation; }
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return STRATEGY_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void RefreshHands() override;
    bool IsWon() override { return score == 52; }
    void OnUndoToStock() override { undoAgain = true; }
    void OnUndoCard(SolCard*) override { undoAgain = false; }

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[STRATEGY_BLOCK_SIZE] = {};
    SolPiles<StrategyHand, kPiles> piles;
    u8 sixPiles = 0;
};

Solitaire_Game* MakeStrategy();

// Columns, the waste and the foundations as card slots and the piles' next places; a restore
// refills the columns, the foundations and then the waste.
inline constexpr SolBlockLayout kStrategyBlock = {
    STRATEGY_GAME_ID,
    STRATEGY_BLOCK_SIZE,
    52,
    Strategy::kPiles,
    13,
    {{0, 13, 0}, {13, 13, 1}, {26, 13, 2}, {39, 13, 3}, {52, 13, 4}, {65, 13, 5}, {78, 13, 6}, {91, 13, 7},
     {104, 1, 8}, {105, 13, 9}, {118, 13, 10}, {131, 13, 11}, {144, 13, 12}},
    {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 8},
    160,
    212,
    0,
    {},
};
static_assert(IsTiledSolBlock(kStrategyBlock));
static_assert(kStrategyBlock.OwnSize() == 264);
