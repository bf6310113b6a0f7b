#pragma once
// Tritowers: three overlapping towers of 28 cards over a waste; a free tower card one rank above
// or below the waste's top card (king and ace neighbours) goes onto it, and the stock turns one
// card at a time. Rounds against a 60-second clock score runs of plays, cleared towers and stock
// turns.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses2.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 TRITOWERS_GAME_ID = 45;
constexpr i32 TRITOWERS_BLOCK_SIZE = 1684;

class Tritowers : public Solitaire_Game {
public:
    static constexpr i32 kTowers = 0;
    static constexpr i32 kWaste = 1;
    static constexpr i32 kPiles = 2;
    static constexpr i32 kTowerCards = 28;
    static constexpr i32 kRuns = 26;
    static constexpr i32 kStockCards = 23;
    // The saved block's own numbers.
    static constexpr i32 kLinkBytes = 0;
    static constexpr i32 kSecondsAt = 304;
    static constexpr i32 kRoundAt = 308;
    static constexpr i32 kRunsAt = 312;
    static constexpr i32 kTotalAt = 416;
    static constexpr i32 kDrawsAt = 420;

    Tritowers();
    ~Tritowers() override;
    Tritowers(const Tritowers&) = delete;
    Tritowers& operator=(const Tritowers&) = delete;

    void InitGame() override;
    void CreateHands() override;
    void CreateExtraViews() override;
    SolHand* GetStockTarget() override { return piles[kWaste]; }
    bool IsDealtFaceUp(SolHand* hand, SolCard* card) override;
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override;
    void StartDrag(SolCard* card, i32 x, i32 y) override;
    void DropDragged(SolCard* card) override;
    void AfterMove() override;
    i32 GetSaveGameSize() override { return TRITOWERS_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool IsWon() override;
    bool IsPlayable(SolCard* card) override;
    void EndRound(bool quit) override;
    i32 GetRoundScore() override;

    // Both cards that lay over it have left the towers.
    static bool IsFree(const SolCard* card);
    // The card is a rank next to the waste's top card.
    bool FitsWaste(const SolCard* card);
    // The towers whose top card has left.
    i32 TowersCleared();
    // The marks over the towers already cleared, as a restored round shows them.
    void ShowClearedMarkers();
    // The length of the run being played, 0 when none is.
    i32 OpenRun() const;
    // The place of the card dealt n-th into the towers, and the two cards that lie over it
    // (-1 for none).
    static SolPoint PlaceOf(i32 n);
    static void CoveringCards(i32 n, i32* left, i32* right);

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[TRITOWERS_BLOCK_SIZE] = {};
    i32 runLengths[kRuns] = {};
    SolPiles<TritowerHand, kPiles> piles;
    vekView* backdrop = nullptr;
    vekView* towerMarkers[3] = {};
    vekProp* runUnitsDigit = nullptr;
    vekProp* runTensDigit = nullptr;

private:
    bool roundEnded = false;
    void TurnTowerCards();
    void CountPlay();
    void ShowRun();
};

Solitaire_Game* MakeTritowers();

inline constexpr SolBlockLayout kTritowersBlock = {
    TRITOWERS_GAME_ID,
    TRITOWERS_BLOCK_SIZE,
    52,
    Tritowers::kPiles,
    2,
    {{224, 28, Tritowers::kTowers}, {252, 52, Tritowers::kWaste}},
    {Tritowers::kWaste, Tritowers::kTowers},
    208,
    216,
    4,
    {{Tritowers::kSecondsAt, 4, true, 0, 60},
     {Tritowers::kRoundAt, 4, true, 1, 3},
     {Tritowers::kTotalAt, 4, true, -1000000, 10000000},
     {Tritowers::kDrawsAt, 4, true, 0, Tritowers::kStockCards}},
};
static_assert(IsTiledSolBlock(kTritowersBlock));
static_assert(kTritowersBlock.OwnSize() == 424);
