#pragma once
// Four Seasons: five squared piles in a cross built down in any suit, an ace taking a king; the
// first foundation's dealt card sets the base rank of all four, built up in suit round the
// corner; the stock turns one card onto a waste, once through.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses2.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 FOURSEASONS_GAME_ID = 18;
constexpr i32 FOURSEASONS_BLOCK_SIZE = 1584;

class FourSeasons : public Solitaire_Game {
public:
    static constexpr i32 kCross = 0;       // piles 0-4
    static constexpr i32 kWaste = 5;
    static constexpr i32 kFoundation = 6;  // piles 6-9
    static constexpr i32 kPiles = 10;

    void InitGame() override;
    void CreateHands() override { piles.Create(FOURSEASONS_GAME_ID); }
    SolHand* GetStockTarget() override { return piles[kWaste]; }
    bool IsDealFinished(SolHand* hand) override { return hand && hand->GetLayout() == SOL_PILE_FOUNDATION; }
    i32 GetNextDealHand(i32 i) override { return i + 1 == kWaste ? kFoundation : i + 1; }
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return FOURSEASONS_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void RefreshHands() override;
    bool IsWon() override { return score == 52; }
    bool IsWinnableDealsOn() override { return winnableDeals; }
    void ApplyFoundDeal(SolitaireSearchState* state) override;
    i32 GetSearchVariant() override { return 2; }

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[FOURSEASONS_BLOCK_SIZE] = {};
    SolPiles<FourSeasonsHand, kPiles> piles;
    u8 winnableDeals = 0;

private:
    bool GoesHome(SolCard* card);
};

Solitaire_Game* MakeFourSeasons();

// Foundations, the cross and the waste as card slots, the piles' next places and the base rank.
inline constexpr SolBlockLayout kFourSeasonsBlock = {
    FOURSEASONS_GAME_ID,
    FOURSEASONS_BLOCK_SIZE,
    52,
    FourSeasons::kPiles,
    10,
    {{0, 13, 6}, {13, 13, 7}, {26, 13, 8}, {39, 13, 9}, {52, 15, 0}, {67, 15, 1}, {82, 15, 2}, {97, 15, 3},
     {112, 15, 4}, {179, 52, 5}},
    {0, 1, 2, 3, 4, 6, 7, 8, 9, 5},
    232,
    276,
    1,
    {{320, 1, true, 1, 13}},
};
static_assert(IsTiledSolBlock(kFourSeasonsBlock));
static_assert(kFourSeasonsBlock.OwnSize() == 324);
