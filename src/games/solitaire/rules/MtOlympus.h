#pragma once
// Mount Olympus: both packs' aces and deuces start sixteen foundations built up in suit by twos,
// nine columns built down in suit by twos with ordered runs moving as units, a stock that deals
// nine cards a click, one a column round the table, and refills an emptied column at once.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses2.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 MTOLYMPUS_GAME_ID = 40;
constexpr i32 MTOLYMPUS_BLOCK_SIZE = 1848;

class MtOlympus : public Solitaire_Game {
public:
    static constexpr i32 kTableau = 0;  // piles 0-8
    static constexpr i32 kColumns = 9;
    static constexpr i32 kAceFoundation = 9;     // piles 9-16
    static constexpr i32 kDeuceFoundation = 17;  // piles 17-24
    static constexpr i32 kPiles = 25;
    static constexpr i32 kSlots = 20;

    void InitGame() override;
    void CreateHands() override { piles.Create(MTOLYMPUS_GAME_ID); }
    SolHand* GetStockTarget() override;
    void PrepareDeal() override;
    bool IsDealFinished(SolHand* hand) override { return hand == piles[kColumns - 1]; }
    i32 GetFirstDealHand() override { return kPiles - 1; }
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return MTOLYMPUS_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    bool IsWon() override { return score == 104; }
    void OnUndoToStock() override;
    void OnUndoCard(SolCard* card) override;

    static bool IsSoundBlock(const u8* region, size_t size);
    // The column the next card of a nine-card deal goes to; it runs on over games.
    static i32 GetStockCounter();
    static void SetStockCounter(i32 value);

    u8 savedState[MTOLYMPUS_BLOCK_SIZE] = {};
    SolPiles<MtOlympusHand, kPiles> piles;
};

Solitaire_Game* MakeMtOlympus();

// The own part: columns (their first twenty cards) and foundations as card slots and the piles'
// places. A column's cards past its twentieth are found again from the common part.
inline constexpr SolBlockLayout kMtOlympusBlock = {
    MTOLYMPUS_GAME_ID,
    MTOLYMPUS_BLOCK_SIZE,
    104,
    MtOlympus::kPiles,
    25,
    {{0, 20, 0},    {20, 20, 1},   {40, 20, 2},   {60, 20, 3},   {80, 20, 4},   {100, 20, 5},  {120, 20, 6},
     {140, 20, 7},  {160, 20, 8},  {180, 13, 9},  {193, 13, 10}, {206, 13, 11}, {219, 13, 12}, {232, 13, 13},
     {245, 13, 14}, {258, 13, 15}, {271, 13, 16}, {284, 13, 17}, {297, 13, 18}, {310, 13, 19}, {323, 13, 20},
     {336, 13, 21}, {349, 13, 22}, {362, 13, 23}, {375, 13, 24}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
    388,
    488,
    0,
    {},
};
static_assert(IsTiledSolBlock(kMtOlympusBlock));
static_assert(kMtOlympusBlock.OwnSize() == 588);
