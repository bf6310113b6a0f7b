#pragma once
// Cribbage Square: the stock turns one card at a time, each placed in an empty cell of a four by
// four square (or, unless switched off, up to four thrown away); the rows and columns score as
// cribbage hands, and once the square is full the next card is the starter of all eight. 75
// points win. Boxes beside the lines may name what each holds.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>
#include <string>

class vekText;

constexpr i32 CRIBSQUARE_GAME_ID = 10;
constexpr i32 CRIBSQUARE_BLOCK_SIZE = 1428;

// A card of a line: rank 1 (ace) to 13 and suit; rank 0 where the position is empty.
struct CribCard {
    i32 rank = 0;
    i32 suit = 0;
};

struct CribCounts {
    i32 fifteens = 0;
    i32 pairs = 0;
    i32 runs = 0;
    i32 flush = 0;
    i32 nobs = 0;
    i32 Total() const { return fifteens + pairs + runs + flush + nobs; }
};

// The counts of a line's positions 0 to n - 1 (n 4 in play, 5 with the starter at position 4);
// sets with an empty position count nothing. Nobs is judged against next, the card the jack's
// suit must match (none when its rank is 0).
CribCounts CountCribLine(const CribCard (&cards)[5], i32 n, CribCard next);

class CribSquare : public Solitaire_Game {
public:
    static constexpr i32 kCells = 16;  // piles 0-15, row i / 4, column i % 4
    static constexpr i32 kNext = 16;
    static constexpr i32 kDiscard = 17;
    static constexpr i32 kPiles = 18;
    static constexpr i32 kLines = 8;

    CribSquare();
    ~CribSquare() override;
    CribSquare(const CribSquare&) = delete;
    CribSquare& operator=(const CribSquare&) = delete;

    void InitGame() override;
    void CreateHands() override;
    bool GetRuleOption(i32 n) override { return n == 0 ? noDiscard : showScores; }
    SolHand* GetStockTarget() override { return piles[kNext]; }
    void PrepareDeal() override;
    void OnDealDone() override;
    i32 FindFoundationFor(SolCard* card) override;
    i32 FindTableauFor(SolCard* card) override;
    void AfterMove() override;
    i32 GetSaveGameSize() override { return CRIBSQUARE_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void Undo() override;
    void RefreshHands() override;
    bool IsWon() override;
    void OnUndoToStock() override { undoAgain = true; }
    void OnUndoCard(SolCard* card) override
    {
        (void)card;
        undoAgain = false;
    }
    i32 GetScore() override;
    void ShowScoreDetails() override;
    void SetShowScores(bool show) override { showScores = show ? 1 : 0; }

    // The cards of line 0-7 (rows 0-3, then columns 0-3), the next-card pile's at position 4.
    void LineCards(i32 line, CribCard (&cards)[5]);
    // What the score box of the line says.
    const std::string& ScoreDetail(i32 line) const { return details[line]; }
    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[CRIBSQUARE_BLOCK_SIZE] = {};
    SolPiles<CribSquareHand, kPiles> piles;
    u8 noDiscard = 0;
    u8 showScores = 0;
    vekText* columnScoreTexts[4] = {};
    vekText* rowScoreTexts[4] = {};

private:
    void ShowDiscard();
    bool OnNext(SolCard* card) const;
    void SetDetail(i32 line, const std::string& text, bool shown);

    std::string details[kLines];
};

Solitaire_Game* MakeCribSquare();

// The three bytes after the discard pile are never written.
inline constexpr SolBlockLayout kCribSquareBlock = {
    CRIBSQUARE_GAME_ID,
    CRIBSQUARE_BLOCK_SIZE,
    52,
    CribSquare::kPiles,
    18,
    {{0, 1, 0},
     {1, 1, 1},
     {2, 1, 2},
     {3, 1, 3},
     {4, 1, 4},
     {5, 1, 5},
     {6, 1, 6},
     {7, 1, 7},
     {8, 1, 8},
     {9, 1, 9},
     {10, 1, 10},
     {11, 1, 11},
     {12, 1, 12},
     {13, 1, 13},
     {14, 1, 14},
     {15, 1, 15},
     {16, 1, 16},
     {17, 4, 17}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    24,
    96,
    0,
    {},
};
static_assert(IsTiledSolBlock(kCribSquareBlock));
static_assert(kCribSquareBlock.OwnSize() == 168);
