#pragma once
// Fortress: the whole deck face up in ten rows either side of four foundations, rows built up or
// down regardless of suit with king and ace as neighbours; the first card played home fixes the
// foundations' starting rank (or the aces start them), and they build up in suit round the
// corner; empty rows take any card or only kings.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 FORTRESS_GAME_ID = 16;
constexpr i32 FORTRESS_BLOCK_SIZE = 1560;

class Fortress : public Solitaire_Game {
public:
    static constexpr i32 kRow = 0;         // piles 0-9
    static constexpr i32 kFoundation = 10; // piles 10-13
    static constexpr i32 kPiles = 14;

    void InitGame() override;
    void CreateHands() override;
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return FORTRESS_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void RefreshHands() override;
    bool IsWon() override { return score == 52; }

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[FORTRESS_BLOCK_SIZE] = {};
    SolPiles<FortressHand, kPiles> piles;
    u8 acesStartFoundations = 0;
    u8 kingsOnlyInEmptyRows = 0;

private:
    void SetEmptyRules();
};

Solitaire_Game* MakeFortress();

// The foundations and the rows as card slots (two bytes spare), the piles' next places and the
// foundations' base rank; a restore refills the rows and then the foundations.
inline constexpr SolBlockLayout kFortressBlock = {
    FORTRESS_GAME_ID,
    FORTRESS_BLOCK_SIZE,
    52,
    Fortress::kPiles,
    14,
    {{0, 13, 10}, {13, 13, 11}, {26, 13, 12}, {39, 13, 13}, {52, 13, 0}, {65, 13, 1}, {78, 13, 2}, {91, 13, 3},
     {104, 13, 4}, {117, 13, 5}, {130, 13, 6}, {143, 13, 7}, {156, 13, 8}, {169, 13, 9}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
    184,
    240,
    1,
    {{296, 1, false, 0, 13}},
};
static_assert(IsTiledSolBlock(kFortressBlock));
static_assert(kFortressBlock.OwnSize() == 300);
