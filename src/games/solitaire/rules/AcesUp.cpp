/*
 * Runs Aces Up: the stock serves the columns in rotation, and the option read in InitGame decides
 * whether the extra pile's outline is shown and whether a free place there counts as a move. The
 * rotation pointer lives outside the game object, so it carries over from one game to the next
 * unless SetTurn changes it.
 */
#include "games/solitaire/rules/AcesUp.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "veklib/vekView.h"

#include <cstring>

namespace {

constexpr i32 kAce = 14;

// The column the stock serves next; one value for the program's run.
i32 turn = 0;

}  // namespace

Solitaire_Game* MakeAcesUp() { return new AcesUp; }

i32 AcesUp::GetTurn() { return turn; }
void AcesUp::SetTurn(i32 value) { turn = value; }

void AcesUp::InitGame()
{
    noExtraDiscard = GetOption(0);
    cardsPerDeal = 4;
    stockSize = 48;
}

void AcesUp::ShowExtraOutline()
{
    if (vekView* outline = piles[kExtra]->outlineView) {
        if (noExtraDiscard)
            outline->Hide();
        else
            outline->Show();
    }
}

void AcesUp::CreateHands()
{
    piles.Create(ACESUP_GAME_ID);
    ShowExtraOutline();
}

SolHand* AcesUp::GetStockTarget()
{
    // The wrap comes before the use, so after the last column turn rests at kColumns until the
    // next call, and GetTurn can return that value.
    if (turn >= kColumns)
        turn = 0;
    return piles[turn++];
}

void AcesUp::OnDealDone()
{
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

void AcesUp::SaveGame(void* block)
{
    // The common part lies right after the own part; RestoreGame must read it at the same offset.
    SaveCommon(savedState + kAcesUpBlock.OwnSize());
    WriteSolBlockPiles(kAcesUpBlock, *this, savedState);
    std::memcpy(block, savedState, sizeof savedState);
}

void AcesUp::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kAcesUpBlock.OwnSize());
    RestoreSolBlockPiles(kAcesUpBlock, *this, savedState);
    ShowExtraOutline();
    MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

bool AcesUp::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kAcesUpBlock, region, size); }

bool AcesUp::MovesLeft()
{
    if (stock && stock->Size() > 0)
        return true;
    if (!noExtraDiscard && piles[kExtra]->Size() < piles[kExtra]->capacity)
        return true;
    // An empty column helps only if another holds two or more cards, since moving a lone card
    // there merely swaps the two columns.
    bool empty = false, deep = false;
    for (i32 c = 0; c < kColumns; ++c) {
        empty = empty || piles[c]->Size() == 0;
        deep = deep || piles[c]->Size() >= 2;
    }
    if (empty && deep)
        return true;
    // Each pair of column tops is compared once, and by suit alone: two tops of one suit are
    // enough for a move.
    for (i32 i = 0; i < kColumns - 1; ++i) {
        SolCard* a = piles[i]->GetTopCard();
        for (i32 j = i + 1; a && j < kColumns; ++j) {
            SolCard* b = piles[j]->GetTopCard();
            if (b && SolHand::IsSameSuit(a, b))
                return true;
        }
    }
    return false;
}

void AcesUp::RefreshHands()
{
    Solitaire_Game::RefreshHands();
    // Once a move has been made, the outline and the number of cards per turn are left as they
    // are.
    if (!NoMovesMade())
        return;
    ShowExtraOutline();
    if (stock)
        stock->SetNumCardsToGet(cardsPerDeal);
}

bool AcesUp::IsWon()
{
    if (stock && stock->Size() > 0)
        return false;
    for (i32 c = 0; c < kColumns; ++c)
        if (piles[c]->Size() != 1 || piles[c]->At(0)->GetRank() != kAce)
            return false;
    return true;
}

i32 AcesUp::GetScore()
{
    if (!gameOver && NoMovesMade())
        return 0;
    // A win adds 4 for the aces still lying in the columns: a score of 48 is reported as 52.
    return score + (IsWon() ? 4 : 0);
}
