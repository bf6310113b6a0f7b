#pragma once
// Beleaguered Castle: the four aces start the foundations in the middle, the other cards lie in
// eight rows of six fanned to the sides, built down regardless of suit; only a king fills an empty
// row; the foundations build up regardless of suit, or in suit with the option.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 BELCASTLE_GAME_ID = 3;
constexpr i32 BELCASTLE_BLOCK_SIZE = 1512;

class BelCastle : public Solitaire_Game {
public:
    static constexpr i32 kRow = 0;        // piles 0-7
    static constexpr i32 kFoundation = 8; // piles 8-11
    static constexpr i32 kPiles = 12;

    void InitGame() override;
    void CreateHands() override;
    void PrepareDeal() override;
    bool IsDealFinished(SolHand* hand) override;
    i32 GetFirstDealHand() override { return kPiles - 1; }
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return BELCASTLE_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void RefreshHands() override;
    bool IsWon() override { return score == 52; }

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[BELCASTLE_BLOCK_SIZE] = {};
    SolPiles<BelCastleHand, kPiles> piles;
    u8 foundationsInSuit = 0;

private:
    void SetFoundationRule();
};

Solitaire_Game* MakeBelCastle();

// The foundations and the rows as card slots, then the piles' next places; a restore refills the
// rows and then the foundations.
inline constexpr SolBlockLayout kBelCastleBlock = {
    BELCASTLE_GAME_ID,
    BELCASTLE_BLOCK_SIZE,
    52,
    BelCastle::kPiles,
    12,
    {{0, 13, 8}, {13, 13, 9}, {26, 13, 10}, {39, 13, 11}, {52, 13, 0}, {65, 13, 1}, {78, 13, 2}, {91, 13, 3},
     {104, 13, 4}, {117, 13, 5}, {130, 13, 6}, {143, 13, 7}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    156,
    204,
    0,
    {},
};
static_assert(IsTiledSolBlock(kBelCastleBlock));
static_assert(kBelCastleBlock.OwnSize() == 252);
