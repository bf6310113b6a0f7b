#pragma once
// Two-pack Spider: ten piles from two packs, a stock of fifty dealt ten at a time, and the
// one-pack game's runs leaving the table, undo and score, with a turn and run count of its own.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses2.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"
#include "games/solitaire/rules/Spider.h"

#include <cstddef>

constexpr i32 TWOPK_SPIDER_GAME_ID = 42;
constexpr i32 TWOPK_SPIDER_BLOCK_SIZE = 1592;

class TwoPkSpider : public Solitaire_Game {
public:
    static constexpr i32 kPiles = 10;

    void InitGame() override;
    void CreateHands() override { piles.Create(TWOPK_SPIDER_GAME_ID); }
    SolHand* GetStockTarget() override;
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override { return i == kPiles - 1 ? 0 : i + 1; }
    void OnDealDone() override;
    void AfterMove() override;
    i32 GetSaveGameSize() override { return TWOPK_SPIDER_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void Undo() override;
    void OnUndoCard(SolCard* card) override { ShowRunCard(card); }
    bool IsWon() override;
    i32 GetScore() override;

    static bool IsSoundBlock(const u8* region, size_t size);
    static i32 GetTurn();
    static void SetTurn(i32 value);
    static SolRunUndo& RunUndo();

    u8 savedState[TWOPK_SPIDER_BLOCK_SIZE] = {};
    SolPiles<TwoPkSpiderHand, kPiles> piles;
    bool holdRuns = false;
};

Solitaire_Game* MakeTwoPkSpider();

inline constexpr SolBlockLayout kTwoPkSpiderBlock = {
    TWOPK_SPIDER_GAME_ID,
    TWOPK_SPIDER_BLOCK_SIZE,
    104,
    TwoPkSpider::kPiles,
    10,
    {{0, 25, 0}, {25, 25, 1}, {50, 25, 2}, {75, 25, 3}, {100, 25, 4}, {125, 25, 5}, {150, 25, 6}, {175, 25, 7},
     {200, 25, 8}, {225, 25, 9}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    252,
    292,
    0,
    {},
    250,
};
static_assert(IsTiledSolBlock(kTwoPkSpiderBlock));
static_assert(kTwoPkSpiderBlock.OwnSize() == 332);
