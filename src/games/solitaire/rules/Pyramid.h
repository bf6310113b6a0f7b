#pragma once
// Pyramid: twenty-eight cards dealt as a pyramid of seven rows over a row of seven cells; a king
// leaves by itself and two uncovered cards adding up to 13 leave together; the stock turns once,
// a card at a time, onto the waste.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>
#include <vector>

constexpr i32 PYRAMID_GAME_ID = 26;
constexpr i32 PYRAMID_BLOCK_SIZE = 1668;

class Pyramid : public Solitaire_Game {
public:
    static constexpr i32 kPyramid = 0;
    static constexpr i32 kCells = 1;  // piles 1-7
    static constexpr i32 kWaste = 8;
    static constexpr i32 kSecondWaste = 9;
    static constexpr i32 kDiscard = 10;
    static constexpr i32 kPiles = 11;
    // The link bytes of the saved block: four runs of 52, one a deck card.
    static constexpr i32 kLinkBytes = 0;
    // Set when pile 8 keeps more than one card, which then stand in pile 9's slots.
    static constexpr i32 kWasteSpillByte = 407;

    Pyramid() = default;
    ~Pyramid() override;

    void InitGame() override;
    void CreateHands() override;
    void CreateExtraViews() override;
    bool GetRuleOption(i32 n) override;
    SolHand* GetStockTarget() override { return piles[kWaste]; }
    bool IsDealtFaceUp(SolHand* hand, SolCard* card) override;
    bool IsDealFinished(SolHand* hand) override { return hand && hand->Size() == 28; }
    i32 GetFirstDealHand() override { return noReserveRow ? 0 : 1; }
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override;
    void StartDrag(SolCard* card, i32 x, i32 y) override;
    void CardClicked(SolCard* card, i32 x, i32 y) override;
    void DropDragged(SolCard* card) override;
    void AfterMove() override;
    i32 GetSaveGameSize() override { return PYRAMID_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void Undo() override;
    void RefreshHands() override;
    bool IsWon() override;
    void OnUndoToStock() override;
    void OnUndoCard(SolCard* card) override;
    bool IsPlayable(SolCard* card) override;
    bool IsWinnableDealsOn() override { return winnableDeals; }
    void ApplyFoundDeal(SolitaireSearchState* state) override;
    i32 GetSearchVariant() override;

    // The selection step on a released card; false when the card cannot be chosen.
    bool Choose(SolCard* card);
    // The cards free to pair: the uncovered pyramid cards from the last, then each other pile's
    // top card.
    std::vector<SolCard*> Candidates();
    static bool IsCovered(const SolCard* card);
    void UpdateFaces();

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[PYRAMID_BLOCK_SIZE] = {};
    SolPiles<PyramidHand, kPiles> piles;
    u8 faceDownRows = 0;
    u8 clearAllCards = 0;
    u8 noReserveRow = 0;
    u8 singleWaste = 0;
    u8 winnableDeals = 0;

private:
    void ClearChoice();
    void LayOff(SolCard* first, SolCard* second);
    void Unlink(const SolCard* card);
    void SetWasteViews();
    void UndoOnce();
};

Solitaire_Game* MakePyramid();

// The pile slots; the link bytes come before them and are the rule set's own.
inline constexpr SolBlockLayout kPyramidBlock = {
    PYRAMID_GAME_ID,
    PYRAMID_BLOCK_SIZE,
    52,
    Pyramid::kPiles,
    11,
    {{296, 28, 0}, {348, 1, 1}, {349, 1, 2}, {350, 1, 3}, {351, 1, 4}, {352, 1, 5}, {353, 1, 6}, {354, 1, 7},
     {347, 1, 8}, {324, 23, 9}, {355, 52, 10}},
    {10, 0, 9, 1, 2, 3, 4, 5, 6, 7, 8},
    208,
    252,
    1,
    {{Pyramid::kWasteSpillByte, 1, false, 0, 1}},
};
static_assert(IsTiledSolBlock(kPyramidBlock));
static_assert(kPyramidBlock.OwnSize() == 408);
