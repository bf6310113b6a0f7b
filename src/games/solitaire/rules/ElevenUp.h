#pragma once
// ElevenUp: twenty-two cards in six overlapping rows over a waste, a deck whose court cards are
// aces; free cards and the waste's card chosen to add up to eleven leave the game, and the stock
// turns one card at a time. Rounds against a 90-second clock score the elevens, the cards taken
// from each row and the stock clicks.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses2.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>
#include <vector>

constexpr i32 ELEVENUP_GAME_ID = 49;
constexpr i32 ELEVENUP_BLOCK_SIZE = 1604;

class ElevenUp : public Solitaire_Game {
public:
    static constexpr i32 kTableau = 0;
    static constexpr i32 kWaste = 1;
    static constexpr i32 kPiles = 2;
    static constexpr i32 kPlaces = 22;
    static constexpr i32 kRows = 6;
    static constexpr i32 kStockCards = 29;
    static constexpr i32 kLinkBytes = 0;
    static constexpr i32 kSecondsAt = 300;
    static constexpr i32 kRoundAt = 304;
    static constexpr i32 kElevensAt = 308;
    static constexpr i32 kTotalAt = 312;
    static constexpr i32 kDrawsAt = 316;
    static constexpr i32 kRowsAt = 320;

    ElevenUp();
    ~ElevenUp() override;
    ElevenUp(const ElevenUp&) = delete;
    ElevenUp& operator=(const ElevenUp&) = delete;

    void InitGame() override;
    void CreateHands() override;
    void CreateExtraViews() override;
    SolHand* GetStockTarget() override { return piles[kWaste]; }
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override;
    void StartDrag(SolCard* card, i32 x, i32 y) override;
    void DropDragged(SolCard* card) override;
    void AfterMove() override;
    i32 GetSaveGameSize() override { return ELEVENUP_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool IsWon() override;
    bool IsPlayable(SolCard* card) override;
    void EndRound(bool quit) override;
    void ClearSelection() override;
    i32 GetRoundScore() override;

    static bool IsCovered(const SolCard* card);
    // A card the player may choose now: the waste's, or a tableau card nothing lies over.
    bool IsChoosable(const SolCard* card);
    bool IsSelected(const SolCard* card) const;
    i32 SelectedSum() const;
    // The fixed place n, and the places whose cards lie over it on the left and right (-1 none).
    static SolPoint PlaceOf(i32 n);
    static i32 LeftCover(i32 n);
    static i32 RightCover(i32 n);
    // The row (0 to 5) of a tableau card by where it lies; -1 off the rows.
    static i32 RowOf(const SolCard* card);

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[ELEVENUP_BLOCK_SIZE] = {};
    i32 elevensMade = 0;
    i32 rowCounts[kRows] = {};
    SolPiles<ElevenUpHand, kPiles> piles;
    std::vector<SolCard*> selection;  // the newest first
    vekView* backdrop = nullptr;
    vekProp* elevensUnitsDigit = nullptr;
    vekProp* elevensTensDigit = nullptr;

private:
    void MakeEleven();
};

Solitaire_Game* MakeElevenUp();

inline constexpr SolBlockLayout kElevenUpBlock = {
    ELEVENUP_GAME_ID,
    ELEVENUP_BLOCK_SIZE,
    52,
    ElevenUp::kPiles,
    2,
    {{224, 22, ElevenUp::kTableau}, {246, 52, ElevenUp::kWaste}},
    {ElevenUp::kWaste, ElevenUp::kTableau},
    208,
    216,
    6,
    {{ElevenUp::kSecondsAt, 4, true, 0, 90},
     {ElevenUp::kRoundAt, 4, true, 1, 3},
     {ElevenUp::kElevensAt, 4, true, 0, 26},
     {ElevenUp::kTotalAt, 4, true, -100000000, 100000000},
     {ElevenUp::kDrawsAt, 4, true, 0, 0x7FFFFFFF},
     {ElevenUp::kRowsAt + 20, 4, true, 0, 52}},
};
static_assert(IsTiledSolBlock(kElevenUpBlock));
static_assert(kElevenUpBlock.OwnSize() == 344);
