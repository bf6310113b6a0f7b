#pragma once
// Betsy: four key cards (A, 2, 3, 4) and four foundations started with 2, 4, 6 and 8 are laid out
// before play; foundation n counts up by n ranks, suits ignored, past the king from the ace, to
// its king; the stock turns one card onto a waste and is turned back twice.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolFixedCards.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 BETSY_GAME_ID = 4;
constexpr i32 BETSY_BLOCK_SIZE = 1452;

class Betsy : public Solitaire_Game {
public:
    static constexpr i32 kWaste = 0;
    static constexpr i32 kFoundation = 1;  // piles 1-4
    static constexpr i32 kPiles = 5;
    static constexpr i32 kPassesAllowed = 2;
    // The key cards, then the foundations' first cards (on piles 1 to 4 in turn).
    static constexpr SolFixedCard kKeys[4] = {{1, 0, 540, 20}, {2, 1, 540, 111}, {3, 2, 540, 202}, {4, 3, 540, 293}};
    static constexpr SolFixedCard kStarts[4] = {{2, 3, 467, 20}, {4, 2, 467, 111}, {6, 1, 467, 202}, {8, 0, 467, 293}};

    void InitGame() override;
    void CreateHands() override;
    SolHand* GetStockTarget() override { return piles[kWaste]; }
    void PrepareDeal() override;
    void OnDealDone() override;
    void StartDrag(SolCard* card, i32 x, i32 y) override;
    void CardClicked(SolCard* card, i32 x, i32 y) override;
    i32 GetSaveGameSize() override { return BETSY_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void Undo() override;
    bool IsWon() override { return score == 44; }
    i32 GetScore() override { return score + 8; }
    void OnStockEmpty() override;
    void OnStockReset() override;

    bool ResetShown() const { return reset.Shown(); }
    static bool IsFixed(const SolCard* card);

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[BETSY_BLOCK_SIZE] = {};
    SolPiles<BetsyHand, kPiles> piles;
    SolResetButton reset;
};

Solitaire_Game* MakeBetsy();

// Foundations and the waste as card slots, the piles' next places (five slots each unused) and
// the passes made.
inline constexpr SolBlockLayout kBetsyBlock = {
    BETSY_GAME_ID,
    BETSY_BLOCK_SIZE,
    52,
    Betsy::kPiles,
    5,
    {{0, 13, 1}, {13, 13, 2}, {26, 13, 3}, {39, 13, 4}, {52, 52, 0}},
    {0, 1, 2, 3, 4},
    108,
    148,
    1,
    {{188, 1, true, 0, 2}},
};
static_assert(IsTiledSolBlock(kBetsyBlock));
static_assert(kBetsyBlock.OwnSize() == 192);
