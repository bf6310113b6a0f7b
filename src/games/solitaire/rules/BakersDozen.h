#pragma once
// Baker's Dozen: thirteen columns of four, the first card (two with the option) face down and
// every face-up king moved to its column's bottom; columns build down regardless of suit and an
// emptied column stays empty; four foundations build up in suit from the ace.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 BAKERSDOZEN_GAME_ID = 1;
constexpr i32 BAKERSDOZEN_BLOCK_SIZE = 1592;

class BakersDozen : public Solitaire_Game {
public:
    static constexpr i32 kColumn = 0;      // piles 0-12
    static constexpr i32 kFoundation = 13; // piles 13-16
    static constexpr i32 kPiles = 17;

    void InitGame() override;
    void CreateHands() override;
    bool IsDealtFaceUp(SolHand* hand, SolCard* card) override;
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override { return i == 12 ? 0 : i + 1; }
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return BAKERSDOZEN_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void RefreshHands() override;
    bool IsWon() override { return score == 52; }

    // Every face-up king of the columns taken to its column's bottom, walking each column up.
    void KingsToBottom();

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[BAKERSDOZEN_BLOCK_SIZE] = {};
    SolPiles<BakersHand, kPiles> piles;
    u8 extraFaceDown = 0;
};

Solitaire_Game* MakeBakersDozen();

// The foundations and the columns as card slots (one byte spare), then the piles' next places; a
// restore refills the columns and then the foundations.
inline constexpr SolBlockLayout kBakersDozenBlock = {
    BAKERSDOZEN_GAME_ID,
    BAKERSDOZEN_BLOCK_SIZE,
    52,
    BakersDozen::kPiles,
    17,
    {{0, 13, 13}, {13, 13, 14}, {26, 13, 15}, {39, 13, 16}, {52, 11, 0}, {63, 11, 1}, {74, 11, 2}, {85, 11, 3},
     {96, 11, 4}, {107, 11, 5}, {118, 11, 6}, {129, 11, 7}, {140, 11, 8}, {151, 11, 9}, {162, 11, 10},
     {173, 11, 11}, {184, 11, 12}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
    196,
    264,
    0,
    {},
};
static_assert(IsTiledSolBlock(kBakersDozenBlock));
static_assert(kBakersDozenBlock.OwnSize() == 332);
