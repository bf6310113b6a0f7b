#pragma once
// Calculation: four base cards (A, 2, 3, 4) stand beside four foundations that count up from them
// by steps of one to four ranks, suits ignored; the stock turns one card onto a one-card waste,
// which goes home or onto one of five heaps whose top cards go only home.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolFixedCards.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 CALCULATION_GAME_ID = 7;
constexpr i32 CALCULATION_BLOCK_SIZE = 1484;

class Calculation : public Solitaire_Game {
public:
    static constexpr i32 kHeap = 0;        // piles 0-4
    static constexpr i32 kWaste = 5;
    static constexpr i32 kFoundation = 6;  // piles 6-9
    static constexpr i32 kPiles = 10;
    // The base cards: ace of spades, two of clubs, three of diamonds, four of hearts.
    static constexpr SolFixedCard kBase[4] = {{1, 0, 540, 20}, {2, 1, 540, 111}, {3, 2, 540, 202}, {4, 3, 540, 293}};

    void InitGame() override;
    void CreateHands() override;
    SolHand* GetStockTarget() override { return piles[kWaste]; }
    void PrepareDeal() override;
    void OnDealDone() override;
    void StartDrag(SolCard* card, i32 x, i32 y) override;
    void CardClicked(SolCard* card, i32 x, i32 y) override;
    i32 GetSaveGameSize() override { return CALCULATION_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void RefreshHands() override;
    bool IsWon() override { return score == 48; }
    i32 GetScore() override { return score + 4; }

    // The rank foundation f (6-9) takes next, 0 once it holds its king.
    i32 NextRank(i32 f);

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[CALCULATION_BLOCK_SIZE] = {};
    SolPiles<CalcHand, kPiles> piles;
    u8 fourHeaps = 0;
};

Solitaire_Game* MakeCalculation();

// Foundations, heaps and the waste as card slots and the piles' next places; a restore refills
// the heaps, the foundations and then the waste.
inline constexpr SolBlockLayout kCalculationBlock = {
    CALCULATION_GAME_ID,
    CALCULATION_BLOCK_SIZE,
    52,
    Calculation::kPiles,
    10,
    {{0, 13, 6}, {13, 13, 7}, {26, 13, 8}, {39, 13, 9}, {52, 18, 0}, {70, 18, 1}, {88, 18, 2}, {106, 18, 3},
     {124, 18, 4}, {142, 1, 5}},
    {0, 1, 2, 3, 4, 6, 7, 8, 9, 5},
    144,
    184,
    0,
    {},
};
static_assert(IsTiledSolBlock(kCalculationBlock));
static_assert(kCalculationBlock.OwnSize() == 224);
