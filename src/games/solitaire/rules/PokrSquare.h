#pragma once
// Poker Squares: the stock turns one card at a time, each placed in an empty cell of a five by
// five grid (or, unless switched off, up to five thrown away); the ten rows and columns score as
// poker hands once the grid is full, and 100 points win.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 POKRSQUARE_GAME_ID = 25;
constexpr i32 POKRSQUARE_BLOCK_SIZE = 1508;

// The points of five cards, by the poker hand they make; cards are rank 1 (ace) to 13 and suit.
struct PokrCard {
    i32 rank;
    i32 suit;
};
i32 PokrSquareHandValue(const PokrCard (&cards)[5]);
// The hand kinds the values stand for, for counting: 0 nothing, 1 pair, ..., 9 royal flush.
i32 PokrSquareHandKind(i32 value);

class PokrSquare : public Solitaire_Game {
public:
    static constexpr i32 kCells = 25;  // piles 0-24, row i / 5, column i % 5
    static constexpr i32 kTurned = 25;
    static constexpr i32 kDiscard = 26;
    static constexpr i32 kPiles = 27;

    void InitGame() override;
    void CreateHands() override;
    bool GetRuleOption(i32 n) override
    {
        (void)n;
        return noDiscard;
    }
    SolHand* GetStockTarget() override { return piles[kTurned]; }
    void PrepareDeal() override;
    void OnDealDone() override;
    i32 FindFoundationFor(SolCard* card) override;
    i32 FindTableauFor(SolCard* card) override;
    void AfterMove() override;
    i32 GetSaveGameSize() override { return POKRSQUARE_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void RefreshHands() override;
    bool IsWon() override { return gameOver && score >= 100; }
    void OnUndoToStock() override { undoAgain = true; }
    void OnUndoCard(SolCard* card) override
    {
        (void)card;
        undoAgain = false;
    }
    i32 GetScore() override;

    // The value of line 0-9 (rows 0-4, then columns 0-4); 0 while a cell of it is empty.
    i32 LineValue(i32 line);
    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[POKRSQUARE_BLOCK_SIZE] = {};
    SolPiles<PokrSquareHand, kPiles> piles;
    u8 noDiscard = 0;

private:
    void ShowDiscard();
    bool OnTurned(SolCard* card) const;
};

Solitaire_Game* MakePokrSquare();

inline constexpr SolBlockLayout kPokrSquareBlock = {
    POKRSQUARE_GAME_ID,
    POKRSQUARE_BLOCK_SIZE,
    52,
    PokrSquare::kPiles,
    27,
    {{0, 1, 0},   {1, 1, 1},   {2, 1, 2},   {3, 1, 3},   {4, 1, 4},   {5, 1, 5},   {6, 1, 6},
     {7, 1, 7},   {8, 1, 8},   {9, 1, 9},   {10, 1, 10}, {11, 1, 11}, {12, 1, 12}, {13, 1, 13},
     {14, 1, 14}, {15, 1, 15}, {16, 1, 16}, {17, 1, 17}, {18, 1, 18}, {19, 1, 19}, {20, 1, 20},
     {21, 1, 21}, {22, 1, 22}, {23, 1, 23}, {24, 1, 24}, {25, 1, 25}, {26, 5, 26}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26},
    32,
    140,
    0,
    {},
};
static_assert(IsTiledSolBlock(kPokrSquareBlock));
static_assert(kPokrSquareBlock.OwnSize() == 248);
