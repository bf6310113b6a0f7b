#pragma once
// Aces Up: four columns dealt a card each and a stock dealt four at a time, one onto each; a
// column's top card is discarded under a higher card of its suit on another column, any top card
// may fill an empty column, and up to five may be put aside; won with the stock out and an ace
// alone on each column.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 ACESUP_GAME_ID = 0;
constexpr i32 ACESUP_BLOCK_SIZE = 1420;

class AcesUp : public Solitaire_Game {
public:
    static constexpr i32 kColumns = 4;  // piles 0-3
    static constexpr i32 kExtra = 4;
    static constexpr i32 kDiscard = 5;
    static constexpr i32 kPiles = 6;

    void InitGame() override;
    void CreateHands() override;
    bool GetRuleOption(i32 n) override
    {
        (void)n;
        return noExtraDiscard;
    }
    SolHand* GetStockTarget() override;
    bool IsDealFinished(SolHand* hand) override { return hand == piles[kColumns - 1]; }
    i32 GetNextDealHand(i32 i) override { return i == kColumns - 1 ? 0 : i + 1; }
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return ACESUP_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void RefreshHands() override;
    bool IsWon() override;
    i32 GetScore() override;

    static bool IsSoundBlock(const u8* region, size_t size);
    static i32 GetTurn();
    static void SetTurn(i32 value);

    u8 savedState[ACESUP_BLOCK_SIZE] = {};
    SolPiles<AcesUpHand, kPiles> piles;
    u8 noExtraDiscard = 0;

private:
    void ShowExtraOutline();
};

Solitaire_Game* MakeAcesUp();

// Refilled columns first, then the discard pile, then the extra pile.
inline constexpr SolBlockLayout kAcesUpBlock = {
    ACESUP_GAME_ID,
    ACESUP_BLOCK_SIZE,
    52,
    AcesUp::kPiles,
    6,
    {{0, 13, 0}, {13, 13, 1}, {26, 13, 2}, {39, 13, 3}, {52, 5, 4}, {57, 52, 5}},
    {0, 1, 2, 3, 5, 4},
    112,
    136,
    0,
    {},
};
static_assert(IsTiledSolBlock(kAcesUpBlock));
static_assert(kAcesUpBlock.OwnSize() == 160);
