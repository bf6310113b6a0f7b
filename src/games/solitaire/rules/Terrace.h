#pragma once
// Terrace: two packs, a terrace of eleven cards that gives only to the foundations, nine columns
// built down in alternating colours round the corner and refilled all at once from the waste,
// and eight foundations built up in alternating colours from the rank of the first card the
// player lays on one.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses2.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 TERRACE_GAME_ID = 44;
constexpr i32 TERRACE_BLOCK_SIZE = 1772;

class Terrace : public Solitaire_Game {
public:
    static constexpr i32 kTableau = 0;  // piles 0-8
    static constexpr i32 kWaste = 9;
    static constexpr i32 kTerrace = 10;
    static constexpr i32 kFoundation = 11;  // piles 11-18
    static constexpr i32 kPiles = 19;

    void InitGame() override;
    void CreateHands() override;
    SolHand* GetStockTarget() override { return piles[kWaste]; }
    bool IsDealFinished(SolHand* hand) override { return hand == piles[2]; }
    i32 GetFirstDealHand() override { return kTerrace; }
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return TERRACE_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    bool IsWon() override { return score == 104; }
    void OnUndoCard(SolCard* card) override;

    i32 GetBaseRank() { return GetSolBaseRank(*this, kFoundation, kPiles); }
    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[TERRACE_BLOCK_SIZE] = {};
    SolPiles<TerraceHand, kPiles> piles;
};

Solitaire_Game* MakeTerrace();

// The own part: columns, waste, terrace and foundations as card slots, the piles' places and the
// foundations' base rank.
inline constexpr SolBlockLayout kTerraceBlock = {
    TERRACE_GAME_ID,
    TERRACE_BLOCK_SIZE,
    104,
    Terrace::kPiles,
    19,
    {{0, 15, 0}, {15, 15, 1}, {30, 15, 2}, {45, 15, 3}, {60, 15, 4}, {75, 15, 5}, {90, 15, 6}, {105, 15, 7},
     {120, 15, 8}, {135, 104, 9}, {239, 11, 10}, {250, 13, 11}, {263, 13, 12}, {276, 13, 13}, {289, 13, 14},
     {302, 13, 15}, {315, 13, 16}, {328, 13, 17}, {341, 13, 18}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 9, 10},
    356,
    432,
    1,
    {{508, 1, true, 0, 13}},
};
static_assert(IsTiledSolBlock(kTerraceBlock));
static_assert(kTerraceBlock.OwnSize() == 512);
