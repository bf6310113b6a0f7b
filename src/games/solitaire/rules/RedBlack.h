#pragma once
// Red and Black: the eight aces start eight foundations built up in alternating colours, eight
// columns built down in alternating colours one card at a time, an emptied column refilled at
// once from the waste (the stock turning a card first when the waste is empty), and one turn of
// the waste back into the stock.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses2.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 REDBLACK_GAME_ID = 41;
constexpr i32 REDBLACK_BLOCK_SIZE = 2404;

class RedBlack : public Solitaire_Game {
public:
    static constexpr i32 kTableau = 0;  // piles 0-7
    static constexpr i32 kWaste = 8;
    static constexpr i32 kFoundation = 9;  // piles 9-16
    static constexpr i32 kPiles = 17;

    void InitGame() override;
    void CreateHands() override;
    SolHand* GetStockTarget() override { return piles[kWaste]; }
    void PrepareDeal() override;
    bool IsDealFinished(SolHand* hand) override { return hand == piles[kWaste]; }
    i32 GetFirstDealHand() override { return kPiles - 1; }
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return REDBLACK_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void Undo() override;
    bool IsWon() override { return score == 104; }
    void OnUndoCard(SolCard* card) override;
    void OnStockEmpty() override;
    void OnStockReset() override;

    bool ResetShown() const { return reset.Shown(); }
    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[REDBLACK_BLOCK_SIZE] = {};
    SolResetButton reset;
    u8 redealUsed = 0;
    SolPiles<RedBlackHand, kPiles> piles;
};

Solitaire_Game* MakeRedBlack();

// The own part: columns, waste and foundations as card slots, the piles' places and whether the
// waste was turned back.
inline constexpr SolBlockLayout kRedBlackBlock = {
    REDBLACK_GAME_ID,
    REDBLACK_BLOCK_SIZE,
    104,
    RedBlack::kPiles,
    17,
    {{0, 100, 0}, {100, 100, 1}, {200, 100, 2}, {300, 100, 3}, {400, 100, 4}, {500, 100, 5}, {600, 100, 6},
     {700, 100, 7}, {800, 100, 8}, {900, 13, 9}, {913, 13, 10}, {926, 13, 11}, {939, 13, 12}, {952, 13, 13},
     {965, 13, 14}, {978, 13, 15}, {991, 13, 16}},
    {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 8},
    1004,
    1072,
    1,
    {{1140, 1, false, 0, 1}},
};
static_assert(IsTiledSolBlock(kRedBlackBlock));
static_assert(kRedBlackBlock.OwnSize() == 1144);
