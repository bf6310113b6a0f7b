#pragma once
// Triplets: eighteen fans of three (two of two) dealt face up; three top cards of three fans
// whose ranks run in sequence, the ace joining either end, go to the foundation together.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 TRIPLETS_GAME_ID = 33;
constexpr i32 TRIPLETS_BLOCK_SIZE = 1520;
// The score of a won game whose one card left is a king.
constexpr i32 TRIPLETS_KING_BONUS = 156;

class Triplets : public Solitaire_Game {
public:
    static constexpr i32 kFans = 18;
    static constexpr i32 kFoundation = 18;
    static constexpr i32 kPiles = 19;

    Triplets() = default;
    ~Triplets() override;

    void InitGame() override { differentSuits = GetOption(0); }
    void CreateHands() override { piles.Create(TRIPLETS_GAME_ID); }
    void CreateExtraViews() override;
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override { MarkTime(true); }
    void StartDrag(SolCard* card, i32 x, i32 y) override;
    void CardClicked(SolCard* card, i32 x, i32 y) override;
    void DropDragged(SolCard* card) override { PickCard(card); }
    i32 GetSaveGameSize() override { return TRIPLETS_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void Undo() override;
    bool IsWon() override { return score == 51; }
    void OnUndoCard(SolCard* card) override;
    bool IsPlayable(SolCard* card) override;
    i32 GetScore() override;

    bool PickCard(SolCard* card);
    bool IsTriplet(const SolCard* a, const SolCard* b, const SolCard* c) const;
    void ClearChoices();

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[TRIPLETS_BLOCK_SIZE] = {};
    SolPiles<TripletsHand, kPiles> piles;
    u8 differentSuits = 0;
    // Which card of a triplet an undo is at: the first two taken back ask for the next.
    bool undoToggle = false;

private:
    void Select(SolCard*& slot, vekView* frame, SolCard* card);
};

Solitaire_Game* MakeTriplets();

inline constexpr SolBlockLayout kTripletsBlock = {
    TRIPLETS_GAME_ID,
    TRIPLETS_BLOCK_SIZE,
    52,
    Triplets::kPiles,
    19,
    {{0, 3, 0},   {3, 3, 1},   {6, 3, 2},   {9, 3, 3},   {12, 3, 4},  {15, 3, 5},  {18, 3, 6},
     {21, 3, 7},  {24, 3, 8},  {27, 3, 9},  {30, 3, 10}, {33, 3, 11}, {36, 3, 12}, {39, 3, 13},
     {42, 3, 14}, {45, 3, 15}, {48, 3, 16}, {51, 3, 17}, {54, 52, 18}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
    108,
    184,
    0,
    {},
};
static_assert(IsTiledSolBlock(kTripletsBlock));
static_assert(kTripletsBlock.OwnSize() == 260);
