#pragma once
// Aces and Kings: two reserves of thirteen and four one-card cells refilled from the stock, four
// foundations built up from the ace and four down from the king by rank alone, their top cards
// free to move between them, and a stock turned once onto a waste.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses2.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 ACESKINGS_GAME_ID = 35;
constexpr i32 ACESKINGS_BLOCK_SIZE = 1620;

class AcesKings : public Solitaire_Game {
public:
    static constexpr i32 kCells = 0;  // piles 0-3
    static constexpr i32 kWaste = 4;
    static constexpr i32 kLeftReserve = 5;
    static constexpr i32 kRightReserve = 6;
    static constexpr i32 kUpFoundation = 7;     // piles 7-10
    static constexpr i32 kDownFoundation = 11;  // piles 11-14
    static constexpr i32 kPiles = 15;

    void InitGame() override;
    void CreateHands() override { piles.Create(ACESKINGS_GAME_ID); }
    SolHand* GetStockTarget() override { return piles[kWaste]; }
    bool IsDealFinished(SolHand* hand) override { return hand == piles[kWaste - 1]; }
    i32 GetFirstDealHand() override { return kLeftReserve; }
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return ACESKINGS_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    // The cards on the foundations: a card moved between two of them is counted once.
    bool IsWon() override { return GetScore() == 104; }
    i32 GetScore() override;
    void OnUndoCard(SolCard* card) override;

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[ACESKINGS_BLOCK_SIZE] = {};
    SolPiles<AcesKingsHand, kPiles> piles;
};

Solitaire_Game* MakeAcesKings();

// The own part: cells, waste, reserves and foundations as card slots and the piles' places.
inline constexpr SolBlockLayout kAcesKingsBlock = {
    ACESKINGS_GAME_ID,
    ACESKINGS_BLOCK_SIZE,
    104,
    AcesKings::kPiles,
    15,
    {{0, 1, 0}, {1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {4, 104, 4}, {108, 13, 5}, {121, 13, 6}, {134, 13, 7},
     {147, 13, 8}, {160, 13, 9}, {173, 13, 10}, {186, 13, 11}, {199, 13, 12}, {212, 13, 13}, {225, 13, 14}},
    {0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 4, 5, 6},
    240,
    300,
    0,
    {},
};
static_assert(IsTiledSolBlock(kAcesKingsBlock));
static_assert(kAcesKingsBlock.OwnSize() == 360);
