#pragma once
// Baroness: five columns that the stock deals a row of five onto at each click, the last two
// stock cards on two piles of their own; two top cards adding up to 13 go to the discard pile as
// a pair, and a king goes alone.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 BARONESS_GAME_ID = 2;
constexpr i32 BARONESS_BLOCK_SIZE = 1472;

class Baroness : public Solitaire_Game {
public:
    static constexpr i32 kDiscard = 5;
    static constexpr i32 kLast = 6;  // piles 6 and 7
    static constexpr i32 kPiles = 8;

    Baroness() = default;
    ~Baroness() override;

    void InitGame() override;
    void CreateHands() override { piles.Create(BARONESS_GAME_ID); }
    void CreateExtraViews() override;
    SolHand* GetStockTarget() override;
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override { return i == 4 ? 0 : i + 1; }
    void OnDealDone() override;
    void StartDrag(SolCard* card, i32 x, i32 y) override;
    void CardClicked(SolCard* card, i32 x, i32 y) override;
    void DropDragged(SolCard* card) override;
    i32 GetSaveGameSize() override { return BARONESS_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void Undo() override;
    void RefreshHands() override;
    bool IsWon() override;
    void OnUndoToStock() override { ++stockCountdown; }
    void OnUndoCard(SolCard* card) override;
    bool IsPlayable(SolCard* card) override;
    i32 GetScore() override;
    bool IsWinnableDealsOn() override { return winnableDeals; }
    void ApplyFoundDeal(SolitaireSearchState* state) override;
    i32 GetSearchVariant() override { return 2; }

    // The discard step on a released card; false when the card cannot be chosen.
    bool Discard(SolCard* card);
    void ClearChoice();

    static bool IsSoundBlock(const u8* region, size_t size);
    // The column the stock's next card goes to, kept for the whole run of the program.
    static i32 GetCycle();
    static void SetCycle(i32 pile);

    u8 savedState[BARONESS_BLOCK_SIZE] = {};
    SolPiles<BaronessHand, kPiles> piles;
    i32 stockCountdown = 48;
    u8 winnableDeals = 0;

private:
    bool Choosable(const SolCard* card) const;
    void LayOff(SolCard* first, SolCard* second);
};

Solitaire_Game* MakeBaroness();

inline constexpr SolBlockLayout kBaronessBlock = {
    BARONESS_GAME_ID,
    BARONESS_BLOCK_SIZE,
    52,
    Baroness::kPiles,
    8,
    {{0, 13, 0}, {13, 13, 1}, {26, 13, 2}, {39, 13, 3}, {52, 13, 4}, {65, 52, 5}, {117, 13, 6}, {130, 13, 7}},
    {0, 1, 2, 3, 4, 5, 6, 7},
    144,
    176,
    1,
    {{208, 1, true, 1, 48}},
};
static_assert(IsTiledSolBlock(kBaronessBlock));
static_assert(kBaronessBlock.OwnSize() == 212);
