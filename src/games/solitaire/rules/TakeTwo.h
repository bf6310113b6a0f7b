#pragma once
// TakeTwo: thirty-three cards in six rows laid like bricks over a waste; two free cards (the
// waste's among them) of one rank, or of ranks next to each other (king and ace neighbours),
// leave together, and the stock turns one card at a time. Rounds against a 60-second clock score
// the pairs of a rank, the steps and a cleared tableau.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses2.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 TAKETWO_GAME_ID = 48;
constexpr i32 TAKETWO_BLOCK_SIZE = 1592;

class TakeTwo : public Solitaire_Game {
public:
    static constexpr i32 kTableau = 0;
    static constexpr i32 kWaste = 1;
    static constexpr i32 kPiles = 2;
    static constexpr i32 kPlaces = 33;
    static constexpr i32 kStockCards = 18;
    static constexpr i32 kLinkBytes = 0;
    static constexpr i32 kSecondsAt = 312;
    static constexpr i32 kRoundAt = 316;
    static constexpr i32 kRankPairsAt = 320;
    static constexpr i32 kStepPairsAt = 324;
    static constexpr i32 kTotalAt = 328;

    TakeTwo();
    ~TakeTwo() override;
    TakeTwo(const TakeTwo&) = delete;
    TakeTwo& operator=(const TakeTwo&) = delete;

    void InitGame() override;
    void CreateHands() override;
    void CreateExtraViews() override;
    SolHand* GetStockTarget() override { return piles[kWaste]; }
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override;
    void StartDrag(SolCard* card, i32 x, i32 y) override;
    void DropDragged(SolCard* card) override;
    void AfterMove() override;
    i32 GetSaveGameSize() override { return TAKETWO_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool IsWon() override;
    bool IsPlayable(SolCard* card) override;
    void EndRound(bool quit) override;
    void ClearSelection() override;
    i32 GetRoundScore() override;

    static bool IsCovered(const SolCard* card);
    bool IsChoosable(const SolCard* card);
    // 2 two cards of one rank, 1 of ranks next to each other, 0 no match.
    static i32 Match(const SolCard* a, const SolCard* b);
    static SolPoint PlaceOf(i32 n);
    static i32 LeftCover(i32 n);
    static i32 RightCover(i32 n);

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[TAKETWO_BLOCK_SIZE] = {};
    i32 rankPairs = 0;
    i32 stepPairs = 0;
    SolPiles<TakeTwoHand, kPiles> piles;
    vekView* backdrop = nullptr;
    vekProp* stepUnitsDigit = nullptr;
    vekProp* stepTensDigit = nullptr;
    vekProp* rankUnitsDigit = nullptr;
    vekProp* rankTensDigit = nullptr;

private:
    bool roundEnded = false;
    void ShowCounts();
};

Solitaire_Game* MakeTakeTwo();

inline constexpr SolBlockLayout kTakeTwoBlock = {
    TAKETWO_GAME_ID,
    TAKETWO_BLOCK_SIZE,
    52,
    TakeTwo::kPiles,
    2,
    {{224, 33, TakeTwo::kTableau}, {257, 52, TakeTwo::kWaste}},
    {TakeTwo::kWaste, TakeTwo::kTableau},
    208,
    216,
    5,
    {{TakeTwo::kSecondsAt, 4, true, 0, 60},
     {TakeTwo::kRoundAt, 4, true, 1, 3},
     {TakeTwo::kRankPairsAt, 4, true, 0, 26},
     {TakeTwo::kStepPairsAt, 4, true, 0, 26},
     {TakeTwo::kTotalAt, 4, true, -100000000, 100000000}},
};
static_assert(IsTiledSolBlock(kTakeTwoBlock));
static_assert(kTakeTwoBlock.OwnSize() == 332);
