#pragma once
// Eagle: eight columns of at most three cards in an arc, built down in suit and moved only as
// whole runs; four foundations built up in suit from the rank of the first card dealt to them
// (wrapping from king to ace); a reserve of 14 or 17 that refills an emptied column at once; and
// a stock turned one card at a time onto the waste and turned back once.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 EAGLE_GAME_ID = 11;
constexpr i32 EAGLE_BLOCK_SIZE = 1524;

class Eagle : public Solitaire_Game {
public:
    static constexpr i32 kTableau = 0;  // piles 0-7
    static constexpr i32 kWaste = 8;
    static constexpr i32 kReserve = 9;
    static constexpr i32 kFoundation = 10;  // piles 10-13
    static constexpr i32 kPiles = 14;

    Eagle() = default;
    ~Eagle() override = default;

    void InitGame() override;
    void CreateHands() override;
    SolHand* GetStockTarget() override { return piles[kWaste]; }
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override { return i == kWaste - 1 ? kFoundation : i + 1; }
    void OnDealDone() override;
    void AfterMove() override;
    i32 GetSaveGameSize() override { return EAGLE_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void Undo() override;
    void RefreshHands() override;
    bool IsWon() override { return score == 52; }
    void OnUndoCard(SolCard* card) override;
    bool CanAutoFinish() override;
    void OnStockEmpty() override;
    void OnStockReset() override;
    bool IsWinnableDealsOn() override { return winnableDeals; }
    i32 GetSearchVariant() override { return 0; }

    // Plays the columns' top cards home, one ordinary move each, until the game is won or a sweep
    // over the columns moves nothing.
    void AutoFinish();
    bool ResetShown() const { return reset.Shown(); }

    // The own part's check of a saved block (the common part follows region).
    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[EAGLE_BLOCK_SIZE] = {};
    SolPiles<EagleHand, kPiles> piles;
    u8 redealt = 0;
    SolResetButton reset;
    u8 bigReserve = 0;
    u8 winnableDeals = 0;

private:
    bool GoesHome(SolCard* card) { return GoesOnSolFoundation(*this, card, kFoundation, kPiles); }
    // Whether high takes low in a column: the same suit, one rank above it.
    static bool Builds(const SolCard* low, const SolCard* high);
};

Solitaire_Game* MakeEagle();

// The own part: columns, waste, reserve and foundations as card slots, the piles' next places,
// whether the redeal is used and the foundations' base rank.
inline constexpr SolBlockLayout kEagleBlock = {
    EAGLE_GAME_ID,
    EAGLE_BLOCK_SIZE,
    52,
    Eagle::kPiles,
    14,
    {{0, 3, 0}, {3, 3, 1}, {6, 3, 2}, {9, 3, 3}, {12, 3, 4}, {15, 3, 5}, {18, 3, 6}, {21, 3, 7}, {24, 52, 8},
     {76, 17, 9}, {93, 13, 10}, {106, 13, 11}, {119, 13, 12}, {132, 13, 13}},
    {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 8, 9},
    148,
    204,
    2,
    {{260, 1, false, 0, 1}, {261, 1, true, 1, 13}},
};
static_assert(IsTiledSolBlock(kEagleBlock));
static_assert(kEagleBlock.OwnSize() == 264);
