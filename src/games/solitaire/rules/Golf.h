#pragma once
// Golf: seven columns of five face-up cards (six of six), whose top cards go onto one
// foundation a rank above or below its top card, and a stock turned a card at a time onto it in
// one pass; the score is the cards left in the columns. Offers winnable deals.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 GOLF_GAME_ID = 20;
constexpr i32 GOLF_BLOCK_SIZE = 1412;

class Golf : public Solitaire_Game {
public:
    static constexpr i32 kColumns = 7;  // piles 0-6
    static constexpr i32 kFoundation = 7;
    static constexpr i32 kPiles = 8;

    void InitGame() override;
    void CreateHands() override;
    bool GetRuleOption(i32 n) override { return n == 0 ? sixColumns : nothingOnKing; }
    SolHand* GetStockTarget() override { return piles[kFoundation]; }
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override { return i >= LastColumn() ? 0 : i + 1; }
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return GOLF_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void RefreshHands() override;
    bool IsWon() override { return score == 52; }
    i32 GetScore() override;
    bool IsWinnableDealsOn() override { return winnableDeals; }
    void ApplyFoundDeal(SolitaireSearchState* state) override;
    i32 GetSearchVariant() override;

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[GOLF_BLOCK_SIZE] = {};
    SolPiles<GolfHand, kPiles> piles;
    u8 sixColumns = 0;
    u8 nothingOnKing = 0;
    u8 winnableDeals = 0;

private:
    i32 LastColumn() const { return sixColumns ? 5 : 6; }
};

Solitaire_Game* MakeGolf();

// Six columns deal six cards onto five slots a column: such a block is always packed.
inline constexpr SolBlockLayout kGolfBlock = {
    GOLF_GAME_ID,
    GOLF_BLOCK_SIZE,
    52,
    Golf::kPiles,
    8,
    {{0, 5, 0}, {5, 5, 1}, {10, 5, 2}, {15, 5, 3}, {20, 5, 4}, {25, 5, 5}, {30, 5, 6}, {35, 52, 7}},
    {0, 1, 2, 3, 4, 5, 6, 7},
    88,
    120,
    0,
    {},
    87,
};
static_assert(IsTiledSolBlock(kGolfBlock));
static_assert(kGolfBlock.OwnSize() == 152);
