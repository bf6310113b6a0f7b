#pragma once
// Zip: blackjack hands from a stock of the whole deck. The waste's card goes onto one of four
// hands, never past 21, or onto a discard pile of three; a hand at 21, or of five cards under
// it, is cleared. Rounds against a 90-second clock score the cards used, the hands made and the
// points standing, less a hundred for every bust tried.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 ZIP_GAME_ID = 47;
constexpr i32 ZIP_BLOCK_SIZE = 1384;

class Zip : public Solitaire_Game {
public:
    static constexpr i32 kHands = 4;  // piles 0-3
    static constexpr i32 kWaste = 4;
    static constexpr i32 kDiscard = 5;
    static constexpr i32 kPiles = 6;
    static constexpr i32 kDiscards = 3;
    static constexpr i32 kTwentyOnesAt = 104;
    static constexpr i32 kFiveCardsAt = 105;
    static constexpr i32 kSecondsAt = 108;
    static constexpr i32 kRoundAt = 112;
    static constexpr i32 kBustsAt = 116;
    static constexpr i32 kTotalAt = 120;
    // Where the second and third discards lie; the block names only the first.
    static constexpr i32 kDiscardX = 390;
    static constexpr i32 kDiscardY[kDiscards] = {320, 337, 354};

    Zip();
    ~Zip() override;
    Zip(const Zip&) = delete;
    Zip& operator=(const Zip&) = delete;

    void InitGame() override;
    void CreateHands() override;
    void CreateExtraViews() override;
    SolHand* GetStockTarget() override { return piles[kWaste]; }
    void PrepareDeal() override;
    void OnDealDone() override;
    i32 FindFoundationFor(SolCard* card) override;
    i32 FindTableauFor(SolCard* card) override { return FindFoundationFor(card); }
    void AfterMove() override;
    i32 GetSaveGameSize() override { return ZIP_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool IsWon() override;
    void EndRound(bool quit) override;
    i32 GetRoundScore() override;

    // The cards used this round: all but those in the stock, on the waste and discarded.
    i32 CardsUsed();
    // The hand's cards added up with aces 1 and court cards 10.
    static i32 PlainSum(const SolHand& hand);

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[ZIP_BLOCK_SIZE] = {};
    SolPiles<ZipHand, kPiles> piles;
    i16 twentyOnes = 0;
    i16 fiveCardHands = 0;
    vekView* backdrop = nullptr;
    vekProp* twentyOneUnitsDigit = nullptr;
    vekProp* twentyOneTensDigit = nullptr;
    vekProp* fiveCardUnitsDigit = nullptr;
    vekProp* fiveCardTensDigit = nullptr;
    vekProp* handTotalUnits[kHands] = {};
    vekProp* handTotalTens[kHands] = {};

private:
    bool roundEnded = false;
    void ClearHand(SolHand& hand);
};

Solitaire_Game* MakeZip();

inline constexpr SolBlockLayout kZipBlock = {
    ZIP_GAME_ID,
    ZIP_BLOCK_SIZE,
    52,
    Zip::kPiles,
    6,
    {{0, 13, 0}, {13, 13, 1}, {26, 13, 2}, {39, 13, 3}, {52, 1, Zip::kWaste}, {53, 1, Zip::kDiscard}},
    {0, 1, 2, 3, Zip::kWaste, Zip::kDiscard},
    56,
    80,
    6,
    {{Zip::kTwentyOnesAt, 1, false, 0, 26},
     {Zip::kFiveCardsAt, 1, false, 0, 26},
     {Zip::kSecondsAt, 4, true, 0, 90},
     {Zip::kRoundAt, 4, true, 1, 4},
     {Zip::kBustsAt, 4, true, 0, 0x7FFFFFFF},
     {Zip::kTotalAt, 4, true, -100000000, 100000000}},
};
static_assert(IsTiledSolBlock(kZipBlock));
static_assert(kZipBlock.OwnSize() == 124);
