#pragma once
// Sultan: eight kings and an ace of hearts from two packs laid round a king of hearts in a square
// of foundations built up in suit round the corner, eight one-card cells that give only to the
// foundations, and a stock turned one card at a time with two turns of the waste back into it.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses2.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 SULTAN_GAME_ID = 43;
constexpr i32 SULTAN_BLOCK_SIZE = 1628;

class Sultan : public Solitaire_Game {
public:
    static constexpr i32 kCells = 0;  // piles 0-7
    static constexpr i32 kWaste = 8;
    static constexpr i32 kCentre = 9;
    static constexpr i32 kFoundation = 10;  // piles 10-17
    static constexpr i32 kPiles = 18;
    static constexpr i32 kResets = 2;

    void InitGame() override;
    void CreateHands() override;
    SolHand* GetStockTarget() override { return piles[kWaste]; }
    void PrepareDeal() override;
    bool IsDealFinished(SolHand* hand) override { return hand == piles[kWaste - 1]; }
    i32 GetFirstDealHand() override { return kPiles - 1; }
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return SULTAN_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void Undo() override;
    bool IsWon() override { return score == 104; }
    void OnStockEmpty() override;
    void OnStockReset() override;

    bool ResetShown() const { return reset.Shown(); }
    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[SULTAN_BLOCK_SIZE] = {};
    SolResetButton reset;
    SolPiles<SultanHand, kPiles> piles;
};

Solitaire_Game* MakeSultan();

// The own part: cells, waste, centre and foundations as card slots, the piles' places and the
// passes through the stock.
inline constexpr SolBlockLayout kSultanBlock = {
    SULTAN_GAME_ID,
    SULTAN_BLOCK_SIZE,
    104,
    Sultan::kPiles,
    18,
    {{0, 1, 0}, {1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {4, 1, 4}, {5, 1, 5}, {6, 1, 6}, {7, 1, 7}, {8, 104, 8},
     {112, 1, 9}, {113, 13, 10}, {126, 13, 11}, {139, 13, 12}, {152, 13, 13}, {165, 13, 14}, {178, 13, 15},
     {191, 13, 16}, {204, 13, 17}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    220,
    292,
    1,
    {{364, 1, true, 0, Sultan::kResets}},
};
static_assert(IsTiledSolBlock(kSultanBlock));
static_assert(kSultanBlock.OwnSize() == 368);
