#pragma once
// Penguin: a base rank is drawn and three of its cards start the foundations, which build up in
// suit from it and turn from king to ace; seven columns of seven build down in suit with the same
// turn, and a whole run of one suit moves as one; seven free cells; empty columns take any card
// or only the rank below the base, and the fourth base card may head the first column.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 PENGUIN_GAME_ID = 24;
constexpr i32 PENGUIN_BLOCK_SIZE = 1596;

class Penguin : public Solitaire_Game {
public:
    static constexpr i32 kColumn = 0;      // piles 0-6
    static constexpr i32 kCell = 7;        // piles 7-13
    static constexpr i32 kFoundation = 14; // piles 14-17
    static constexpr i32 kPiles = 18;

    void InitGame() override;
    void CreateHands() override;
    bool GetRuleOption(i32 n) override;
    void PrepareDeal() override;
    bool IsDealFinished(SolHand* hand) override;
    i32 GetFirstDealHand() override { return kFoundation; }
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return PENGUIN_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void RefreshHands() override;
    bool IsWon() override { return score == 52; }
    bool IsWinnableDealsOn() override { return winnableDeals; }
    void ApplyFoundDeal(SolitaireSearchState* state) override;
    i32 GetSearchVariant() override { return 0; }

    // The rank an empty column takes with the restriction: one below the base, a king for an ace.
    i32 RankBelowBase();

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[PENGUIN_BLOCK_SIZE] = {};
    SolPiles<PenguinHand, kPiles> piles;
    u8 restrictEmptyColumns = 0;
    u8 beakInFirstColumn = 0;
    u8 winnableDeals = 0;
    u8 sameDealRequested = 0;

private:
    bool GoesHome(SolCard* card);
    bool FillsEmptyColumn(SolCard* card);
};

Solitaire_Game* MakePenguin();

// The foundations, the columns and the cells as card slots, the piles' next places and the
// foundations' base rank; a restore refills the columns, the foundations and then the cells.
inline constexpr SolBlockLayout kPenguinBlock = {
    PENGUIN_GAME_ID,
    PENGUIN_BLOCK_SIZE,
    52,
    Penguin::kPiles,
    18,
    {{0, 13, 14}, {13, 13, 15}, {26, 13, 16}, {39, 13, 17}, {52, 18, 0}, {70, 18, 1}, {88, 18, 2}, {106, 18, 3},
     {124, 18, 4}, {142, 18, 5}, {160, 18, 6}, {178, 1, 7}, {179, 1, 8}, {180, 1, 9}, {181, 1, 10}, {182, 1, 11},
     {183, 1, 12}, {184, 1, 13}},
    {0, 1, 2, 3, 4, 5, 6, 14, 15, 16, 17, 7, 8, 9, 10, 11, 12, 13},
    188,
    260,
    1,
    {{332, 1, false, 1, 13}},
};
static_assert(IsTiledSolBlock(kPenguinBlock));
static_assert(kPenguinBlock.OwnSize() == 336);
