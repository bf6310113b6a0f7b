#pragma once
// Alhambra: an ace and a king of each suit start foundations built up and down in suit, eight
// reserves of four give to them or onto a waste pile one rank away in suit (king and ace
// neighbours), and a stock turned one card at a time into a slot, with two turns of the waste
// pile back into it.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses2.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 ALHAMBRA_GAME_ID = 36;
constexpr i32 ALHAMBRA_BLOCK_SIZE = 1656;

class Alhambra : public Solitaire_Game {
public:
    static constexpr i32 kReserve = 0;  // piles 0-7
    static constexpr i32 kSlot = 8;
    static constexpr i32 kWastePile = 9;
    static constexpr i32 kUpFoundation = 10;    // piles 10-13
    static constexpr i32 kDownFoundation = 14;  // piles 14-17
    static constexpr i32 kPiles = 18;
    static constexpr i32 kResets = 2;

    void InitGame() override;
    void CreateHands() override;
    SolHand* GetStockTarget() override { return piles[kSlot]; }
    void PrepareDeal() override;
    bool IsDealFinished(SolHand* hand) override;
    i32 GetFirstDealHand() override { return kPiles - 1; }
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override;
    void CardClicked(SolCard* card, i32 x, i32 y) override;
    i32 GetSaveGameSize() override { return ALHAMBRA_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void Undo() override;
    bool IsWon() override { return score == 104; }
    bool IsPlayable(SolCard* card) override;
    void OnStockEmpty() override;
    void OnStockReset() override;
    void ResetStockHands() override;

    bool ResetShown() const { return reset.Shown(); }
    // Whether the card goes onto the waste pile by a click: the slot's card, or a reserve's top
    // card the waste pile takes.
    bool GoesToWastePile(SolCard* card);
    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[ALHAMBRA_BLOCK_SIZE] = {};
    SolResetButton reset;
    // The move numbers an undone reset recorded anew for the waste pile's cards, from and to.
    i32 reRecordedFrom = -1;
    i32 reRecordedTo = -1;
    SolPiles<AlhambraHand, kPiles> piles;
};

Solitaire_Game* MakeAlhambra();

// The own part: reserves, slot, waste pile and foundations as card slots, the piles' places, the
// passes and the stock's size.
inline constexpr SolBlockLayout kAlhambraBlock = {
    ALHAMBRA_GAME_ID,
    ALHAMBRA_BLOCK_SIZE,
    104,
    Alhambra::kPiles,
    18,
    {{0, 4, 0}, {4, 4, 1}, {8, 4, 2}, {12, 4, 3}, {16, 4, 4}, {20, 4, 5}, {24, 4, 6}, {28, 4, 7}, {32, 1, 8},
     {33, 104, 9}, {137, 13, 10}, {150, 13, 11}, {163, 13, 12}, {176, 13, 13}, {189, 13, 14}, {202, 13, 15},
     {215, 13, 16}, {228, 13, 17}},
    {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 9, 8},
    244,
    316,
    2,
    {{388, 1, true, 0, Alhambra::kResets}, {392, 4, true, 0, 104}},
};
static_assert(IsTiledSolBlock(kAlhambraBlock));
static_assert(kAlhambraBlock.OwnSize() == 396);
