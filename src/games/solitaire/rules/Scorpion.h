#pragma once
// Scorpion: forty-nine cards in seven piles, built down in suit with a king on the ace of its
// suit, any face-up card moved with everything on it, and a stock of three dealt at one click;
// won when every pile is empty or one whole suit from king to ace.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 SCORPION_GAME_ID = 27;
constexpr i32 SCORPION_BLOCK_SIZE = 1472;

class Scorpion : public Solitaire_Game {
public:
    static constexpr i32 kPiles = 7;

    void InitGame() override;
    void CreateHands() override;
    SolHand* GetStockTarget() override;
    bool IsDealFinished(SolHand* hand) override { return hand == piles[kPiles - 1] && hand->Size() == 7; }
    i32 GetNextDealHand(i32 i) override { return i == kPiles - 1 ? 0 : i + 1; }
    void OnDealDone() override;
    i32 FindTableauFor(SolCard* card) override;
    i32 GetSaveGameSize() override { return SCORPION_BLOCK_SIZE; }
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

    u8 savedState[SCORPION_BLOCK_SIZE] = {};
    SolPiles<ScorpionHand, kPiles> piles;
    u8 threeFaceDown = 0;
    u8 kingsOnEmpty = 0;

private:
    void SetEmptyRules();
};

Solitaire_Game* MakeScorpion();

inline constexpr SolBlockLayout kScorpionBlock = {
    SCORPION_GAME_ID,
    SCORPION_BLOCK_SIZE,
    52,
    Scorpion::kPiles,
    7,
    {{0, 22, 0}, {22, 22, 1}, {44, 22, 2}, {66, 22, 3}, {88, 22, 4}, {110, 22, 5}, {132, 22, 6}},
    {0, 1, 2, 3, 4, 5, 6},
    156,
    184,
    0,
    {},
    154,
};
static_assert(IsTiledSolBlock(kScorpionBlock));
static_assert(kScorpionBlock.OwnSize() == 212);
