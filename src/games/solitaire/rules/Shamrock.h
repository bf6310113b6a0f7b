#pragma once
// Shamrock: seventeen fans of three and one of a single card, at most three cards a fan, built a
// rank up or down in any suit, king and ace neighbours; an emptied fan stays empty; four
// foundations built up in suit round the corner from the rank of the first card played home (an
// ace with the option).
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 SHAMROCK_GAME_ID = 29;
constexpr i32 SHAMROCK_BLOCK_SIZE = 1548;

class Shamrock : public Solitaire_Game {
public:
    static constexpr i32 kFan = 0;          // piles 0-17
    static constexpr i32 kSingleFan = 13;
    static constexpr i32 kFoundation = 18;  // piles 18-21
    static constexpr i32 kPiles = 22;

    void InitGame() override { acesOnFoundations = GetOption(0); }
    void CreateHands() override;
    bool IsDealFinished(SolHand*) override { return piles[kFoundation - 1]->Size() == 3; }
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override { MarkTime(true); }
    i32 GetSaveGameSize() override { return SHAMROCK_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void Undo() override;
    void RefreshHands() override;
    bool IsWon() override { return score == 52; }

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[SHAMROCK_BLOCK_SIZE] = {};
    SolPiles<ShamrockHand, kPiles> piles;
    u8 acesOnFoundations = 0;

private:
    void ApplyFoundationRule();
};

Solitaire_Game* MakeShamrock();

// Fans and foundations as card slots, the piles' next places and the foundations' base rank.
inline constexpr SolBlockLayout kShamrockBlock = {
    SHAMROCK_GAME_ID,
    SHAMROCK_BLOCK_SIZE,
    52,
    Shamrock::kPiles,
    22,
    {{0, 3, 0},    {3, 3, 1},    {6, 3, 2},    {9, 3, 3},    {12, 3, 4},   {15, 3, 5},   {18, 3, 6},  {21, 3, 7},
     {24, 3, 8},   {27, 3, 9},   {30, 3, 10},  {33, 3, 11},  {36, 3, 12},  {39, 3, 13},  {42, 3, 14}, {45, 3, 15},
     {48, 3, 16},  {51, 3, 17},  {54, 13, 18}, {67, 13, 19}, {80, 13, 20}, {93, 13, 21}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
    108,
    196,
    1,
    {{284, 1, true, 0, 13}},
};
static_assert(IsTiledSolBlock(kShamrockBlock));
static_assert(kShamrockBlock.OwnSize() == 288);
