#include "games/solitaire/rules/TwoPkSpider.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"

#include <cstring>

namespace {

constexpr i32 kStockDeals = 5;

i32 turn = 0;
SolRunUndo runUndo;

}  // namespace

Solitaire_Game* MakeTwoPkSpider() { return new TwoPkSpider; }

i32 TwoPkSpider::GetTurn() { return turn; }
void TwoPkSpider::SetTurn(i32 value) { turn = value; }
SolRunUndo& TwoPkSpider::RunUndo() { return runUndo; }

void TwoPkSpider::InitGame()
{
    cardsPerDeal = kPiles;
    stockSize = 50;
}

SolHand* TwoPkSpider::GetStockTarget()
{
    if (turn >= kPiles)
        turn = 0;
    return piles[turn++];
}

bool TwoPkSpider::IsDealFinished(SolHand* hand)
{
    (void)hand;
    return piles[3]->Size() == 6 && piles[4]->Size() == 5;
}

void TwoPkSpider::OnDealDone()
{
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

void TwoPkSpider::AfterMove()
{
    Solitaire_Game::AfterMove();
    holdRuns = false;
}

void TwoPkSpider::SaveGame(void* block)
{
    SaveCommon(savedState + kTwoPkSpiderBlock.OwnSize());
    WriteSolBlockPiles(kTwoPkSpiderBlock, *this, savedState);
    std::memcpy(block, savedState, sizeof savedState);
}

void TwoPkSpider::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kTwoPkSpiderBlock.OwnSize());
    RestoreSolBlockPiles(kTwoPkSpiderBlock, *this, savedState);
    MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

bool TwoPkSpider::IsSoundBlock(const u8* region, size_t size)
{
    return IsSoundSolBlock(kTwoPkSpiderBlock, region, size, kStockDeals, 104);
}

bool TwoPkSpider::MovesLeft() { return SpiderMovesLeft(*this, kPiles, holdRuns); }

void TwoPkSpider::Undo()
{
    const i32 before = deck->moveCounter;
    UndoWithRuns(*this, runUndo);
    holdRuns = deck->moveCounter != before;
}

bool TwoPkSpider::IsWon() { return SpiderIsWon(*this, kPiles, holdRuns); }

i32 TwoPkSpider::GetScore() { return SpiderScore(*this, kPiles); }
