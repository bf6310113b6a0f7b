#pragma once
// Batsford: two packs dealt to ten columns in the Klondike manner, built down in alternating
// colours with ordered runs moving as units and kings alone starting an emptied column, a reserve
// of up to three kings, eight foundations built up in suit from the ace, and a stock turned once.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses2.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 BATSFORD_GAME_ID = 37;
constexpr i32 BATSFORD_BLOCK_SIZE = 1796;

class Batsford : public Solitaire_Game {
public:
    static constexpr i32 kTableau = 0;  // piles 0-9
    static constexpr i32 kWaste = 10;
    static constexpr i32 kReserve = 11;
    static constexpr i32 kFoundation = 12;  // piles 12-19
    static constexpr i32 kPiles = 20;

    void InitGame() override;
    void CreateHands() override { piles.Create(BATSFORD_GAME_ID); }
    SolHand* GetStockTarget() override { return piles[kWaste]; }
    // A deal begins with the first pass, whatever a deal cut short left behind.
    void PrepareDeal() override { SetDealPass(0); }
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return BATSFORD_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    bool IsWon() override { return score == 104; }

    static bool IsSoundBlock(const u8* region, size_t size);
    // The pass of the opening deal: pass n deals piles n to 9.
    static i32 GetDealPass();
    static void SetDealPass(i32 value);

    u8 savedState[BATSFORD_BLOCK_SIZE] = {};
    SolPiles<BatsfordHand, kPiles> piles;
};

Solitaire_Game* MakeBatsford();

// The own part: columns, waste, reserve and foundations as card slots and the piles' places.
inline constexpr SolBlockLayout kBatsfordBlock = {
    BATSFORD_GAME_ID,
    BATSFORD_BLOCK_SIZE,
    104,
    Batsford::kPiles,
    20,
    {{0, 22, 0}, {22, 22, 1}, {44, 22, 2}, {66, 22, 3}, {88, 22, 4}, {110, 22, 5}, {132, 22, 6},
     {154, 22, 7}, {176, 22, 8}, {198, 22, 9}, {220, 49, 10}, {269, 3, 11}, {272, 13, 12}, {285, 13, 13},
     {298, 13, 14}, {311, 13, 15}, {324, 13, 16}, {337, 13, 17}, {350, 13, 18}, {363, 13, 19}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 10, 11},
    376,
    456,
    0,
    {},
};
static_assert(IsTiledSolBlock(kBatsfordBlock));
static_assert(kBatsfordBlock.OwnSize() == 536);
