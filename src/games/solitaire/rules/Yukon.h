#pragma once
// Yukon: the whole deck dealt to seven columns, built down in another suit (or in alternating
// colours), any face-up card moved with every card lying on it, kings alone into an emptied
// column, and four foundations built up in suit from the ace.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 YUKON_GAME_ID = 34;
constexpr i32 YUKON_BLOCK_SIZE = 1556;

class Yukon : public Solitaire_Game {
public:
    static constexpr i32 kTableau = 0;     // piles 0-6
    static constexpr i32 kFoundation = 7;  // piles 7-10
    static constexpr i32 kPiles = 11;
    static constexpr i32 kColumnCapacity = 22;

    Yukon() = default;
    ~Yukon() override = default;

    void InitGame() override;
    void CreateHands() override;
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override { MarkTime(true); }
    // The first column that takes the card other than its own, which may well take it.
    i32 FindTableauFor(SolCard* card) override;
    i32 GetSaveGameSize() override { return YUKON_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void RefreshHands() override;
    bool IsWon() override { return score == 52; }

    // The own part's check of a saved block (the common part follows region).
    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[YUKON_BLOCK_SIZE] = {};
    SolPiles<YukonHand, kPiles> piles;
    u8 alternateColours = 0;

private:
    void SetBuildRule();
};

Solitaire_Game* MakeYukon();

// The own part: foundations and columns as card slots and the piles' next places.
inline constexpr SolBlockLayout kYukonBlock = {
    YUKON_GAME_ID,
    YUKON_BLOCK_SIZE,
    52,
    Yukon::kPiles,
    11,
    {{0, 13, 7}, {13, 13, 8}, {26, 13, 9}, {39, 13, 10}, {52, 22, 0}, {74, 22, 1}, {96, 22, 2}, {118, 22, 3},
     {140, 22, 4}, {162, 22, 5}, {184, 22, 6}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    208,
    252,
    0,
    {},
};
static_assert(IsTiledSolBlock(kYukonBlock));
static_assert(kYukonBlock.OwnSize() == 296);
