#pragma once
// Bristol: eight columns of three built down in any suit, one card at a time; a stock dealt three
// at a time, one card onto each of three reserves in a cycle that runs on from game to game;
// four foundations built up from the ace, in any suit or in suit.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 BRISTOL_GAME_ID = 6;
constexpr i32 BRISTOL_BLOCK_SIZE = 1592;

class Bristol : public Solitaire_Game {
public:
    static constexpr i32 kTableau = 0;     // piles 0-7
    static constexpr i32 kReserve = 8;     // piles 8-10
    static constexpr i32 kFoundation = 11; // piles 11-14
    static constexpr i32 kPiles = 15;

    void InitGame() override;
    void CreateHands() override;
    SolHand* GetStockTarget() override;
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override { return i + 1 == kReserve ? 0 : i + 1; }
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return BRISTOL_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void RefreshHands() override;
    bool IsWon() override { return score == 52; }
    bool IsWinnableDealsOn() override { return winnableDeals; }
    void ApplyFoundDeal(SolitaireSearchState* state) override;
    i32 GetSearchVariant() override { return foundationsInSuit && !kingsOnEmpty ? 2 : 0; }

    // The reserve the stock's next card goes to; the cycle lives as long as the program.
    static i32 GetReserveCounter();

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[BRISTOL_BLOCK_SIZE] = {};
    SolPiles<BristolHand, kPiles> piles;
    u8 kingsOnEmpty = 0;
    u8 foundationsInSuit = 0;
    u8 winnableDeals = 0;

private:
    void ApplyOptionRules();
    bool GoesHome(SolCard* card);
    bool GoesOnColumn(SolCard* card, i32 from);
};

Solitaire_Game* MakeBristol();

// Foundations, columns and reserves as card slots and the piles' next places; a restore refills
// the columns, the foundations and then the reserves.
inline constexpr SolBlockLayout kBristolBlock = {
    BRISTOL_GAME_ID,
    BRISTOL_BLOCK_SIZE,
    52,
    Bristol::kPiles,
    15,
    {{0, 13, 11}, {13, 13, 12}, {26, 13, 13}, {39, 13, 14}, {52, 15, 0}, {67, 15, 1}, {82, 15, 2}, {97, 15, 3},
     {112, 15, 4}, {127, 15, 5}, {142, 15, 6}, {157, 15, 7}, {172, 13, 8}, {185, 13, 9}, {198, 13, 10}},
    {0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 8, 9, 10},
    212,
    272,
    0,
    {},
};
static_assert(IsTiledSolBlock(kBristolBlock));
static_assert(kBristolBlock.OwnSize() == 332);
