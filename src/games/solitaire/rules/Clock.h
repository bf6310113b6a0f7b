#pragma once
// Clock: twelve piles of four face-down cards round a clock face and one card in the centre; the
// face-up card goes to the pile of its rank, where it leaves play and turns that pile's next
// card up; a king goes to the kings pile and brings the next stock card to the centre. The
// deal decides the game.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses2.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 CLOCK_GAME_ID = 9;
constexpr i32 CLOCK_BLOCK_SIZE = 1536;

class Clock : public Solitaire_Game {
public:
    static constexpr i32 kHours = 12;
    static constexpr i32 kKings = ClockHand::kKings;
    static constexpr i32 kCentre = ClockHand::kMiddle;
    static constexpr i32 kPiles = 14;

    Clock() = default;
    ~Clock() override;

    void InitGame() override;
    void CreateHands() override { piles.Create(CLOCK_GAME_ID); }
    void CreateExtraViews() override;
    SolHand* GetStockTarget() override { return piles[kCentre]; }
    bool IsDealFinished(SolHand* hand) override { return hand == piles[kCentre]; }
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override;
    i32 FindTableauFor(SolCard* card) override;
    void AfterMove() override;
    i32 GetSaveGameSize() override { return CLOCK_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override { return piles[kKings]->Size() < 4; }
    void RefreshHands() override;
    bool IsWon() override { return score == 48; }
    bool IsWinnableDealsOn() override { return winnableDeals; }
    void ApplyFoundDeal(SolitaireSearchState* state) override;
    i32 GetSearchVariant() override { return 0; }

    // The top card of pile i leaves play: hidden, in no pile, its move recorded.
    void TakeOutOfPlay(i32 i);

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[CLOCK_BLOCK_SIZE] = {};
    vekView* clockView = nullptr;
    u8 winnableDeals = 0;
    SolPiles<ClockHand, kPiles> piles;
};

Solitaire_Game* MakeClock();

inline constexpr SolBlockLayout kClockBlock = {
    CLOCK_GAME_ID,
    CLOCK_BLOCK_SIZE,
    52,
    Clock::kPiles,
    14,
    {{0, 13, 0},   {13, 13, 1},  {26, 13, 2},  {39, 13, 3},  {52, 13, 4},   {65, 13, 5},  {78, 13, 6},
     {91, 13, 7},  {104, 13, 8}, {117, 13, 9}, {130, 13, 10}, {143, 13, 11}, {156, 4, 12}, {160, 1, 13}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
    164,
    220,
    0,
    {},
};
static_assert(IsTiledSolBlock(kClockBlock));
static_assert(kClockBlock.OwnSize() == 276);
