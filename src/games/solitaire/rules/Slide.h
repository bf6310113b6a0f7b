#pragma once
// Slide: four rows of six cells dealt full; the stock's next card is placed in an empty cell or
// slid into a row from either end, pushing out the card at the far end (which goes back under
// the stock when its rank is still in the row or coming, unless switched off). Three equal ranks
// in a column leave as a set, later sets scoring more; 300 points win.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"
#include "veklib/vekButton.h"

#include <cstddef>

constexpr i32 SLIDE_GAME_ID = 30;
constexpr i32 SLIDE_BLOCK_SIZE = 1632;

// A row end's button: side 0 slides into the row from the left, 1 from the right.
class SlideButton : public vekButton {
public:
    SlideButton(i32 side, i32 row) : side(side), row(row) {}
    void Click() override;

    i32 side;
    i32 row;
};

class Slide : public Solitaire_Game {
public:
    static constexpr i32 kCells = 24;  // piles 0-23, row i / 6, column i % 6
    static constexpr i32 kRows = 4;
    static constexpr i32 kRowCells = 6;
    static constexpr i32 kNext = 24;
    static constexpr i32 kDiscard = 25;
    static constexpr i32 kFirstSet = 26;  // piles 26-30
    static constexpr i32 kPiles = 31;

    Slide() = default;
    ~Slide() override;
    Slide(const Slide&) = delete;
    Slide& operator=(const Slide&) = delete;

    void InitGame() override;
    void CreateHands() override;
    bool GetRuleOption(i32 n) override
    {
        (void)n;
        return noRecycle;
    }
    void CreateExtraViews() override;
    SolHand* GetStockTarget() override { return piles[kNext]; }
    bool IsDealFinished(SolHand* hand) override
    {
        (void)hand;
        return piles[kCells - 1]->Size() > 0;
    }
    i32 GetNextDealHand(i32 i) override { return i >= kCells - 1 ? 0 : i + 1; }
    void OnDealDone() override;
    void DropDragged(SolCard* card) override;
    void CompleteAutoMove() override;
    i32 GetSaveGameSize() override { return SLIDE_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void Undo() override;
    bool IsWon() override;
    i32 GetScore() override;

    // The next card slid into the row from side 0 (left) or 1 (right); a slide button's work.
    void SlideRow(i32 side, i32 row);
    // Every column triple of one rank goes to the set piles, rows 0-2 of a column before 1-3.
    void RemoveColumnSets();
    SolHand* FindFreeSetPile();
    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[SLIDE_BLOCK_SIZE] = {};
    SolPiles<SlideHand, kPiles> piles;
    SlideButton* slideButtons[8] = {};
    u8 noRecycle = 0;

private:
    void ForgetEmptyStock();
    // The card pushed out of a full row: to the discard row, or back under the stock.
    void PushOut(SolCard* card, bool matches);
};

Solitaire_Game* MakeSlide();

// Cells, set piles, the next card, then the discard row; two bytes unwritten before the places.
inline constexpr SolBlockLayout kSlideBlock = {
    SLIDE_GAME_ID,
    SLIDE_BLOCK_SIZE,
    52,
    Slide::kPiles,
    31,
    {{0, 1, 0},   {1, 1, 1},   {2, 1, 2},   {3, 1, 3},   {4, 1, 4},   {5, 1, 5},   {6, 1, 6},   {7, 1, 7},
     {8, 1, 8},   {9, 1, 9},   {10, 1, 10}, {11, 1, 11}, {12, 1, 12}, {13, 1, 13}, {14, 1, 14}, {15, 1, 15},
     {16, 1, 16}, {17, 1, 17}, {18, 1, 18}, {19, 1, 19}, {20, 1, 20}, {21, 1, 21}, {22, 1, 22}, {23, 1, 23},
     {24, 9, 26}, {33, 9, 27}, {42, 9, 28}, {51, 9, 29}, {60, 9, 30}, {69, 1, 24}, {70, 52, 25}},
    {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
     16, 17, 18, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 25, 24},
    124,
    248,
    0,
    {},
};
static_assert(IsTiledSolBlock(kSlideBlock));
static_assert(kSlideBlock.OwnSize() == 372);
