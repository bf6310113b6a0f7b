/*
 * Holds the state of one game and the fixed layout in which it is saved. The same seventeen piles
 * serve both ways of dealing, with the option bytes read in InitGame choosing between them, so
 * pile numbers and block offsets do not depend on the options.
 */
#pragma once
// Nestor: the whole deck dealt face up into six columns and ten cells (or six columns of eight
// and four cells); two top cards of one rank go to the discard pile together.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 NESTOR_GAME_ID = 23;
constexpr i32 NESTOR_BLOCK_SIZE = 1508;

class Nestor : public Solitaire_Game {
public:
    static constexpr i32 kCells = 6;  // piles 6-15
    static constexpr i32 kDiscard = 16;
    static constexpr i32 kPiles = 17;

    Nestor() = default;
    ~Nestor() override;

    void InitGame() override;
    void CreateHands() override { piles.Create(NESTOR_GAME_ID); }
    void CreateExtraViews() override;
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override { MarkTime(true); }
    void StartDrag(SolCard* card, i32 x, i32 y) override;
    void CardClicked(SolCard* card, i32 x, i32 y) override;
    void DropDragged(SolCard* card) override;
    i32 GetSaveGameSize() override { return NESTOR_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void Undo() override;
    void RefreshHands() override;
    bool IsWon() override { return score == 52; }
    void OnUndoCard(SolCard* card) override;
    bool IsPlayable(SolCard* card) override;
    bool IsWinnableDealsOn() override { return winnableDeals; }
    void ApplyFoundDeal(SolitaireSearchState* state) override;
    i32 GetSearchVariant() override { return eightCardColumns ? 4 : 1; }

    // The selection step on a released card.
    void Choose(SolCard* card);

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[NESTOR_BLOCK_SIZE] = {};
    SolPiles<NestorHand, kPiles> piles;
    // Read on each step of the deal by both GetNextDealHand and IsDealFinished, so it must not
    // change while cards are being dealt.
    u8 eightCardColumns = 0;
    u8 winnableDeals = 0;
};

Solitaire_Game* MakeNestor();

// Each run is first slot, slot count and pile: the discard takes slots 0-51, the columns 52-99 and
// the cells 100-109. Columns have eight slots to suit the longer deal. The next places start at
// 112 and 180, 17 piles of 4 bytes apart, and end at 248. The list of piles puts the discard
// between the columns and the cells.
inline constexpr SolBlockLayout kNestorBlock = {
    NESTOR_GAME_ID,
    NESTOR_BLOCK_SIZE,
    52,
    Nestor::kPiles,
    17,
    {{52, 8, 0}, {60, 8, 1}, {68, 8, 2}, {76, 8, 3}, {84, 8, 4}, {92, 8, 5}, {100, 1, 6}, {101, 1, 7}, {102, 1, 8},
     {103, 1, 9}, {104, 1, 10}, {105, 1, 11}, {106, 1, 12}, {107, 1, 13}, {108, 1, 14}, {109, 1, 15}, {0, 52, 16}},
    {0, 1, 2, 3, 4, 5, 16, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    112,
    180,
    0,
    {},
};
static_assert(IsTiledSolBlock(kNestorBlock));
static_assert(kNestorBlock.OwnSize() == 248);
