#pragma once
// Canfield: four columns built down in alternating colours, four foundations built up in suit
// from the rank of the first card dealt to them (wrapping from king to ace), a reserve of 13 or
// 10 that refills an emptied column at once, and a stock turned three at a time onto the waste
// and turned back as often as the player likes.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 CANFIELD_GAME_ID = 8;
constexpr i32 CANFIELD_BLOCK_SIZE = 1524;

class Canfield : public Solitaire_Game {
public:
    static constexpr i32 kTableau = 0;  // piles 0-3
    static constexpr i32 kWaste = 4;
    static constexpr i32 kReserve = 5;
    static constexpr i32 kFoundation = 6;  // piles 6-9
    static constexpr i32 kPiles = 10;

    Canfield() = default;
    ~Canfield() override = default;

    void InitGame() override;
    void CreateHands() override;
    SolHand* GetStockTarget() override { return piles[kWaste]; }
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override { return i == kWaste - 1 ? kFoundation : i + 1; }
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return CANFIELD_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void RefreshHands() override;
    bool IsWon() override { return score == 52; }
    void OnUndoCard(SolCard* card) override;
    void OnStockEmpty() override;
    void OnStockReset() override;
    bool IsWinnableDealsOn() override { return winnableDeals; }
    i32 GetSearchVariant() override { return bigReserve ? 1 : 0; }

    // Whether moving the card at index of pile handFrom would change anything.
    bool IsWorthMoving(SolCard* card, i32 handFrom, i32 index);
    bool ResetShown() const { return reset.Shown(); }

    // The own part's check of a saved block (the common part follows region).
    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[CANFIELD_BLOCK_SIZE] = {};
    SolPiles<CanfieldHand, kPiles> piles;
    SolResetButton reset;
    u8 bigReserve = 0;
    u8 wholeRunsOnly = 0;
    u8 winnableDeals = 0;

private:
    bool GoesHome(SolCard* card) { return GoesOnSolFoundation(*this, card, kFoundation, kPiles); }
    void SetRunRule();
};

Solitaire_Game* MakeCanfield();

// The own part: foundations, columns, reserve and waste as card slots, the piles' next places,
// the foundations' base rank and the passes.
inline constexpr SolBlockLayout kCanfieldBlock = {
    CANFIELD_GAME_ID,
    CANFIELD_BLOCK_SIZE,
    52,
    Canfield::kPiles,
    10,
    {{0, 13, 6}, {13, 13, 7}, {26, 13, 8}, {39, 13, 9}, {52, 15, 0}, {67, 15, 1}, {82, 15, 2}, {97, 15, 3},
     {112, 13, 5}, {125, 52, 4}},
    {0, 1, 2, 3, 6, 7, 8, 9, 4, 5},
    180,
    220,
    2,
    {{260, 1, true, 1, 13}, {261, 1, true, 0, 127}},
};
static_assert(IsTiledSolBlock(kCanfieldBlock));
static_assert(kCanfieldBlock.OwnSize() == 264);
