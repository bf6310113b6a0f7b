#pragma once
// Klondike: seven columns dealt row by row and built down in alternating colours, four
// foundations built up in suit from the ace, and a stock of 24 turned one or three at a time
// onto the waste, redealt as the chosen variant allows; the scored variant shows a running score.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

class vekText;
class vekView;

constexpr i32 KLONDIKE_GAME_ID = 21;
constexpr i32 KLONDIKE_BLOCK_SIZE = 1584;

class Klondike : public Solitaire_Game {
public:
    static constexpr i32 kTableau = 0;     // piles 0-6
    static constexpr i32 kFoundation = 7;  // piles 7-10
    static constexpr i32 kWaste = 11;
    static constexpr i32 kPiles = 12;

    Klondike();
    ~Klondike() override;

    void InitGame() override;
    void CreateHands() override;
    SolHand* GetStockTarget() override { return piles[kWaste]; }
    void PrepareDeal() override;
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override;
    void AfterMove() override;
    i32 GetSaveGameSize() override { return KLONDIKE_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void Undo() override;
    bool IsWon() override;
    bool CanAutoFinish() override;
    void OnStockEmpty() override;
    void OnStockReset() override;
    bool IsWinnableDealsOn() override { return winnableDeals; }
    i32 GetSearchVariant() override;
    // The draw choice as the table plays it: draw three when no choice is set.
    bool GetSearchFlag(i32 n) override;

    // Whether moving the card at index of pile handFrom would change anything.
    bool IsWorthMoving(SolCard* card, i32 handFrom, i32 index);
    // Plays every card home, one ordinary move each.
    void AutoFinish();
    void ShowRunningScore();
    // 5 a card on the foundations, less 52.
    i32 RunningScore();
    bool ResetShown() const;

    // The own part's check of a saved block (the common part follows region).
    static bool IsSoundBlock(const u8* region, size_t size);
    // The deal's row counter, which lives as long as the program.
    static i32 GetRowCounter();
    static void SetRowCounter(i32 value);

    u8 savedState[KLONDIKE_BLOCK_SIZE] = {};
    SolPiles<KlonHand, kPiles> piles;
    StockResetButton* resetButton = nullptr;
    u8 drawThree = 0;
    u8 drawOneNoRedeal = 0;
    u8 drawOneRedeal = 0;
    u8 drawThreeScored = 0;
    u8 winnableDeals = 0;
    vekText* scoreText = nullptr;
    vekView* scorePanel = nullptr;

private:
    bool RedealAllowed() const;
    bool GoesHome(SolCard* card);
};

Solitaire_Game* MakeKlondike();

// The own part: foundations, columns and waste as card slots, the piles' next places, the passes.
inline constexpr SolBlockLayout kKlondikeBlock = {
    KLONDIKE_GAME_ID,
    KLONDIKE_BLOCK_SIZE,
    52,
    Klondike::kPiles,
    12,
    {{0, 13, 7}, {13, 13, 8}, {26, 13, 9}, {39, 13, 10}, {52, 20, 0}, {72, 20, 1}, {92, 20, 2}, {112, 20, 3},
     {132, 20, 4}, {152, 20, 5}, {172, 20, 6}, {192, 30, 11}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    224,
    272,
    1,
    {{320, 1, true, 0, 127}},
};
static_assert(IsTiledSolBlock(kKlondikeBlock));
static_assert(kKlondikeBlock.OwnSize() == 324);
