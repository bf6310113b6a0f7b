#pragma once
// Bowling: ten-pin bowling with cards for one to four bowlers. The stock turns one card at a time;
// each goes on a pin (the filled pins keep rising ranks from the head pin to the back row, a filled
// pin takes its own rank) or on the ball's miss pile. A ball ends with every pin filled or its
// misses full; its filled pins are its count, scored on the bowler's sheet. 230 points win.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/Bowler.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 BOWLING_GAME_ID = 5;
constexpr i32 BOWLING_BLOCK_SIZE = 1416;

class Bowling : public Solitaire_Game {
public:
    static constexpr i32 kPins = 10;  // piles 0-9: head pin, then row by row to the back
    static constexpr i32 kTurned = 10;
    static constexpr i32 kFirstMiss = 11;
    static constexpr i32 kSecondMiss = 12;
    static constexpr i32 kPiles = 13;
    static constexpr i32 kMaxBowlers = 4;
    static constexpr i32 kMarkerView = 2526;
    static constexpr u32 kBlinkMs = 300;
    static constexpr i32 kBowlersOffset = 152;

    Bowling();
    ~Bowling() override;
    Bowling(const Bowling&) = delete;
    Bowling& operator=(const Bowling&) = delete;

    void InitGame() override;
    void CreateHands() override;
    bool GetRuleOption(i32 n) override
    {
        (void)n;
        return smallMissPiles;
    }
    SolHand* GetStockTarget() override { return piles[kTurned]; }
    void PrepareDeal() override;
    void OnDealDone() override;
    i32 FindFoundationFor(SolCard* card) override;
    i32 FindTableauFor(SolCard* card) override;
    void AfterMove() override;
    i32 GetSaveGameSize() override { return BOWLING_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    bool NoMovesMade() override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    void RefreshHands() override;
    bool IsWon() override { return score > 229; }
    void Doit() override;
    i32 GetFinalScore() override;

    Bowler* CurrentBowler() const { return bowlers[currentBowler]; }
    // The ball and frame logic after a move: whether the ball ended.
    bool CheckBall();
    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[BOWLING_BLOCK_SIZE] = {};
    SolPiles<BowlingHand, kPiles> piles;
    i32 currentBowler = 0;
    i32 numBowlers = 1;
    u32 lastBlinkTime = 0;
    Bowler* bowlers[kMaxBowlers] = {};
    vekView* turnMarker = nullptr;
    u8 smallMissPiles = 0;

private:
    void SetMissCapacity();
    bool AllPinsFilled() const;
    bool Full(i32 pile) const;
    i32 FilledPins() const;
    void NextTurn();
    void ResetRack();
    void PlaceTurnMarker();
};

Solitaire_Game* MakeBowling();

// Pins of four slots, the two miss piles of three, the turned card; then the places and the
// number of bowlers.
inline constexpr SolBlockLayout kBowlingBlock = {
    BOWLING_GAME_ID,
    BOWLING_BLOCK_SIZE,
    52,
    Bowling::kPiles,
    13,
    {{0, 4, 0},
     {4, 4, 1},
     {8, 4, 2},
     {12, 4, 3},
     {16, 4, 4},
     {20, 4, 5},
     {24, 4, 6},
     {28, 4, 7},
     {32, 4, 8},
     {36, 4, 9},
     {40, 3, 11},
     {43, 3, 12},
     {46, 1, 10}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 10},
    48,
    100,
    1,
    {{Bowling::kBowlersOffset, 1, true, 1, Bowling::kMaxBowlers}},
};
static_assert(IsTiledSolBlock(kBowlingBlock));
static_assert(kBowlingBlock.OwnSize() == 156);
