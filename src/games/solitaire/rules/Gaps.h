#pragma once
// Gaps: the deck dealt face up into four rows of thirteen, each row headed by a 2, the aces taken
// for gaps; a chosen card moves into a gap right of its predecessor in suit (or, unless strict,
// left of its successor), and two re-deals may gather and deal again what is not yet in order.
#include "base/Types.h"
#include "games/solitaire/core/SolButtons.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 GAPS_GAME_ID = 19;
constexpr i32 GAPS_BLOCK_SIZE = 1348;

class Gaps : public Solitaire_Game {
public:
    static constexpr i32 kRows = 4;
    static constexpr i32 kColumns = 13;
    static constexpr i32 kMaxReDeals = 2;

    Gaps() = default;
    ~Gaps() override;

    void InitGame() override;
    void CreateHands() override { piles.Create(GAPS_GAME_ID); }
    void CreateExtraViews() override;
    void PrepareDeal() override;
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override { return i == kRows - 1 ? 0 : i + 1; }
    void OnDealDone() override { MarkTime(true); }
    void StartDrag(SolCard* card, i32 x, i32 y) override;
    void CardClicked(SolCard* card, i32 x, i32 y) override;
    void DropDragged(SolCard* card) override;
    i32 GetSaveGameSize() override { return GAPS_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    bool NoMovesMade() override { return Solitaire_Game::NoMovesMade() && passes <= 0; }
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kRows ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void Undo() override;
    void ReDeal() override;
    i32 GetScore() override;
    bool IsWon() override;
    void RefreshHands() override;
    bool IsPlayable(SolCard* card) override;
    bool IsReDealAvailable() override;

    bool PickCard(SolCard* card);
    bool CanFillGap(const SolCard* card, const SolCard* gap) const;
    void MoveToGap(SolCard* gap);
    // The cards of a row in order from its 2 (none when column 0 holds no 2).
    i32 KeptRun(i32 row) const;

    static bool IsGap(const SolCard* card);
    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[GAPS_BLOCK_SIZE] = {};
    SolPiles<GapsHand, kRows> piles;
    ReDealButton* reDealButton = nullptr;
    u8 strictFill = 0;
    u8 reDealsAllowed = 0;

private:
    void ClearChoice();
    void ShowGaps();
};

Solitaire_Game* MakeGaps();

inline constexpr SolBlockLayout kGapsBlock = {
    GAPS_GAME_ID,
    GAPS_BLOCK_SIZE,
    52,
    Gaps::kRows,
    4,
    {{0, 13, 0}, {13, 13, 1}, {26, 13, 2}, {39, 13, 3}},
    {0, 1, 2, 3},
    52,
    68,
    1,
    {{84, 1, true, 0, 2}},
};
static_assert(IsTiledSolBlock(kGapsBlock));
static_assert(kGapsBlock.OwnSize() == 88);
