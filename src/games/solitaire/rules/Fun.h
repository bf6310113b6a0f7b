#pragma once
// Fun: five blackjack hands from a stock of the whole deck. The waste's card goes onto any hand
// or, once a round, onto the discard pile; a hand past 21 busts and ends the round. Rounds
// against a 45-second clock score each standing hand by its total, and a 21 ten thousand more.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 FUN_GAME_ID = 46;
constexpr i32 FUN_BLOCK_SIZE = 1396;

class Fun : public Solitaire_Game {
public:
    static constexpr i32 kHands = 5;  // piles 0-4
    static constexpr i32 kWaste = 5;
    static constexpr i32 kDiscard = 6;
    static constexpr i32 kPiles = 7;
    static constexpr i32 kSecondsAt = 124;
    static constexpr i32 kRoundAt = 128;
    static constexpr i32 kTotalAt = 132;

    Fun();
    ~Fun() override;
    Fun(const Fun&) = delete;
    Fun& operator=(const Fun&) = delete;

    void InitGame() override;
    void CreateHands() override;
    void CreateExtraViews() override;
    SolHand* GetStockTarget() override { return piles[kWaste]; }
    void PrepareDeal() override;
    void OnDealDone() override;
    i32 FindFoundationFor(SolCard* card) override;
    i32 FindTableauFor(SolCard* card) override { return FindFoundationFor(card); }
    void AfterMove() override;
    i32 GetSaveGameSize() override { return FUN_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    bool IsWon() override;
    void EndRound(bool quit) override;
    i32 GetRoundScore() override;

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[FUN_BLOCK_SIZE] = {};
    SolPiles<FunHand, kPiles> piles;
    vekView* backdrop = nullptr;
    vekProp* handTotalUnits[kHands] = {};
    vekProp* handTotalTens[kHands] = {};

private:
    bool roundEnded = false;
};

Solitaire_Game* MakeFun();

inline constexpr SolBlockLayout kFunBlock = {
    FUN_GAME_ID,
    FUN_BLOCK_SIZE,
    52,
    Fun::kPiles,
    7,
    {{0, 13, 0}, {13, 13, 1}, {26, 13, 2}, {39, 13, 3}, {52, 13, 4}, {65, 1, Fun::kWaste}, {66, 1, Fun::kDiscard}},
    {0, 1, 2, 3, 4, Fun::kWaste, Fun::kDiscard},
    68,
    96,
    3,
    {{Fun::kSecondsAt, 4, true, 0, 45}, {Fun::kRoundAt, 4, true, 1, 4}, {Fun::kTotalAt, 4, true, -100000000, 100000000}},
};
static_assert(IsTiledSolBlock(kFunBlock));
static_assert(kFunBlock.OwnSize() == 136);
