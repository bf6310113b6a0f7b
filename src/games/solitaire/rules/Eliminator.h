#pragma once
// Eliminator: the whole deck face up in four columns of thirteen, whose top cards go onto eight
// foundations built a rank up or down with king and ace neighbours, and with the option a free
// cell; won with every card home, each foundation left empty worth 10 more.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 ELIMINATOR_GAME_ID = 13;
constexpr i32 ELIMINATOR_BLOCK_SIZE = 1836;

class Eliminator : public Solitaire_Game {
public:
    static constexpr i32 kColumns = 4;  // piles 0-3
    static constexpr i32 kCell = 4;
    static constexpr i32 kFoundation = 5;  // piles 5-12
    static constexpr i32 kPiles = 13;

    void InitGame() override;
    void CreateHands() override;
    bool GetRuleOption(i32 n) override { return n == 0 ? alternateColors : freeCell; }
    bool IsDealFinished(SolHand* hand) override { return hand == piles[kColumns - 1] && hand->Size() == 13; }
    i32 GetNextDealHand(i32 i) override { return i == kColumns - 1 ? 0 : i + 1; }
    void OnDealDone() override { MarkTime(true); }
    i32 GetSaveGameSize() override { return ELIMINATOR_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void RefreshHands() override;
    // All 52 home; the empty foundations' bonus is the score's, so an undo after the win leaves
    // none behind.
    bool IsWon() override { return score == 52; }
    i32 GetScore() override;

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[ELIMINATOR_BLOCK_SIZE] = {};
    SolPiles<EliminatorHand, kPiles> piles;
    u8 alternateColors = 0;
    u8 freeCell = 0;

private:
    void SetRules();
};

Solitaire_Game* MakeEliminator();

inline constexpr SolBlockLayout kEliminatorBlock = {
    ELIMINATOR_GAME_ID,
    ELIMINATOR_BLOCK_SIZE,
    52,
    Eliminator::kPiles,
    13,
    {{0, 13, 0}, {13, 13, 1}, {26, 13, 2}, {39, 13, 3}, {52, 1, 4}, {53, 52, 5}, {105, 52, 6}, {157, 52, 7},
     {209, 52, 8}, {261, 52, 9}, {313, 52, 10}, {365, 52, 11}, {417, 52, 12}},
    {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 4},
    472,
    524,
    0,
    {},
};
static_assert(IsTiledSolBlock(kEliminatorBlock));
static_assert(kEliminatorBlock.OwnSize() == 576);
