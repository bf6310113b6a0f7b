#pragma once
// Spider: seven piles built down regardless of suit, a stock dealt one card onto every pile, and
// each pile of exactly thirteen face-up cards from king to ace taken off the table; won when every
// pile is empty. The run-taking, its undo and the run score serve the two-pack game too.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 SPIDER_GAME_ID = 31;
constexpr i32 SPIDER_BLOCK_SIZE = 1492;

// The run-long counts of an undo of taken runs: run cards undone not yet matched by the undo of
// the move after which they left, and the cards the chain has put back.
struct SolRunUndo {
    i32 runCards = 0;
    i32 putBack = 0;
};
// Takes off every pile 0..piles-1 of exactly 13 face-up cards ranked king to ace from the
// bottom, one recorded move a card (the ace first), 13 added to the score a run; how many runs.
i32 TakeCompletedRuns(Solitaire_Game& game, i32 piles);
// The frame's undo, with the cards of taken runs put back and the move after which they left
// taken back with them in one step, the score 13 lower a run.
void UndoWithRuns(Solitaire_Game& game, SolRunUndo& counts);
// The descending face-up runs of two or more cards over piles 0..piles-1, n cards scoring n;
// sameSuit: a link must also keep the suit.
i32 DescendingRunScore(Solitaire_Game& game, i32 piles, bool sameSuit);
// An empty pile, or a face-up card (alone on top, else heading a movable run) one rank below
// another pile's top card that still leaves it below the capacity.
bool SpiderHasMove(Solitaire_Game& game, i32 piles, i32 capacity);
// The family's stuck test, win and score over piles 0..piles-1: completed runs are taken off
// first unless an undo has just put them back (hold).
bool SpiderMovesLeft(Solitaire_Game& game, i32 piles, bool hold);
bool SpiderIsWon(Solitaire_Game& game, i32 piles, bool hold);
i32 SpiderScore(Solitaire_Game& game, i32 piles);
// Shows a card an undo is about to put back from a taken run.
void ShowRunCard(SolCard* card);

class Spider : public Solitaire_Game {
public:
    static constexpr i32 kPiles = 7;

    Spider() = default;
    ~Spider() override = default;

    void InitGame() override;
    void CreateHands() override;
    SolHand* GetStockTarget() override;
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override { return i == kPiles - 1 ? 0 : i + 1; }
    void OnDealDone() override;
    void AfterMove() override;
    i32 GetSaveGameSize() override { return SPIDER_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void Undo() override;
    void OnUndoCard(SolCard* card) override { ShowRunCard(card); }
    void RefreshHands() override;
    bool IsWon() override;
    i32 GetScore() override;

    static bool IsSoundBlock(const u8* region, size_t size);
    // The stock's turn pointer and the undo's run-card count, which live as long as the program.
    static i32 GetTurn();
    static void SetTurn(i32 value);
    static SolRunUndo& RunUndo();

    u8 savedState[SPIDER_BLOCK_SIZE] = {};
    SolPiles<SpiderHand, kPiles> piles;
    u8 dealFourCards = 0;
    // An undo's after-move step leaves a run it put back on the table until the next move.
    bool holdRuns = false;
};

Solitaire_Game* MakeSpider();

inline constexpr SolBlockLayout kSpiderBlock = {
    SPIDER_GAME_ID,
    SPIDER_BLOCK_SIZE,
    52,
    Spider::kPiles,
    7,
    {{0, 25, 0}, {25, 25, 1}, {50, 25, 2}, {75, 25, 3}, {100, 25, 4}, {125, 25, 5}, {150, 25, 6}},
    {0, 1, 2, 3, 4, 5, 6},
    176,
    204,
    0,
    {},
    175,
};
static_assert(IsTiledSolBlock(kSpiderBlock));
static_assert(kSpiderBlock.OwnSize() == 232);
