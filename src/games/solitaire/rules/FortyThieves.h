#pragma once
// Forty Thieves: two packs, ten columns of four face-up cards built down in suit one card at a
// time, eight foundations built up in suit from the ace, and a stock turned once, one card at a
// time, onto a waste whose top card alone moves.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses2.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 FORTYTHIEVES_GAME_ID = 39;
constexpr i32 FORTYTHIEVES_BLOCK_SIZE = 1772;

class FortyThieves : public Solitaire_Game {
public:
    static constexpr i32 kTableau = 0;  // piles 0-9
    static constexpr i32 kWaste = 10;
    static constexpr i32 kFoundation = 11;  // piles 11-18
    static constexpr i32 kPiles = 19;

    void InitGame() override;
    void CreateHands() override { piles.Create(FORTYTHIEVES_GAME_ID); }
    SolHand* GetStockTarget() override { return piles[kWaste]; }
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override { return i + 1 == kWaste ? 0 : i + 1; }
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return FORTYTHIEVES_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    bool IsWon() override { return score == 104; }

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[FORTYTHIEVES_BLOCK_SIZE] = {};
    SolPiles<FortyThievesHand, kPiles> piles;
};

Solitaire_Game* MakeFortyThieves();

// The own part: columns, waste and foundations as card slots and the piles' next places.
inline constexpr SolBlockLayout kFortyThievesBlock = {
    FORTYTHIEVES_GAME_ID,
    FORTYTHIEVES_BLOCK_SIZE,
    104,
    FortyThieves::kPiles,
    19,
    {{0, 15, 0}, {15, 15, 1}, {30, 15, 2}, {45, 15, 3}, {60, 15, 4}, {75, 15, 5}, {90, 15, 6}, {105, 15, 7},
     {120, 15, 8}, {135, 15, 9}, {150, 104, 10}, {254, 13, 11}, {267, 13, 12}, {280, 13, 13}, {293, 13, 14},
     {306, 13, 15}, {319, 13, 16}, {332, 13, 17}, {345, 13, 18}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 10},
    360,
    436,
    0,
    {},
};
static_assert(IsTiledSolBlock(kFortyThievesBlock));
static_assert(kFortyThievesBlock.OwnSize() == 512);
