/*
 * Keeps the rules of a game in which column tops go onto one foundation: the options fix the shape
 * of the deal, and the end of play is read from the stock and the column tops. InitGame must set
 * sixColumns first, because creating the piles, ending the deal and saving all depend on it.
 * Saving and restoring go through savedState, where the piles come first and the common part
 * follows.
 */
#include "games/solitaire/rules/Golf.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolSearch.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "veklib/vekView.h"

#include <cstring>

Solitaire_Game* MakeGolf() { return new Golf; }

void Golf::InitGame()
{
    sixColumns = GetOption(0);
    nothingOnKing = GetOption(1);
    winnableDeals = GetOption(2);
    cardsPerDeal = 1;
    // Six columns of six use 36 cards and leave 16; seven of five use 35 and leave 17.
    stockSize = sixColumns ? 16 : 17;
}

void Golf::CreateHands()
{
    piles.Create(GOLF_GAME_ID);
    // The seventh column gets no cards in the six-column deal, so its empty outline is hidden too.
    if (vekView* outline = piles[kColumns - 1]->outlineView) {
        if (sixColumns)
            outline->Hide();
        else
            outline->Show();
    }
}

bool Golf::IsDealFinished(SolHand* hand)
{
    return hand == piles[LastColumn()] && hand->Size() == (sixColumns ? 6 : 5);
}

void Golf::OnDealDone()
{
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

void Golf::SaveGame(void* block)
{
    SaveCommon(savedState + kGolfBlock.OwnSize());
    WriteSolBlockPiles(kGolfBlock, *this, savedState, sixColumns != 0);
    std::memcpy(block, savedState, sizeof savedState);
}

void Golf::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kGolfBlock.OwnSize());
    RestoreSolBlockPiles(kGolfBlock, *this, savedState);
    MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

// A column of the six-column deal holds one card more than its capacity.
bool Golf::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kGolfBlock, region, size, 1); }

bool Golf::MovesLeft()
{
    if (stock && stock->Size() > 0)
        return true;
    SolCard* home = piles[kFoundation]->GetTopCard();
    for (i32 c = 0; c < kColumns; ++c) {
        SolCard* top = piles[c]->GetTopCard();
        if (!top)
            continue;
        // An empty foundation takes any card, so one column card is enough.
        if (!home)
            return true;
        // A king at home ends the game, whatever the columns hold.
        if (nothingOnKing && home->GetRank() == 13)
            return false;
        // Ranks do not wrap: king and ace differ by 12, so neither goes on the other.
        const i32 step = home->GetRank() - top->GetRank();
        if (step == 1 || step == -1)
            return true;
    }
    return false;
}

void Golf::RefreshHands()
{
    // The flags are copied before the base call so that a change made during it can be seen. A
    // changed nothingOnKing alone starts no new deal.
    const u8 sixBefore = sixColumns, winnableBefore = winnableDeals;
    Solitaire_Game::RefreshHands();
    if (NoMovesMade() && (sixColumns != sixBefore || winnableDeals != winnableBefore))
        BeginNewGame();
}

i32 Golf::GetScore()
{
    // An untouched deal counts 0, not the 35 or 36 cards lying in the columns.
    if (!gameOver && NoMovesMade())
        return 0;
    i32 left = 0;
    for (i32 c = 0; c < kColumns; ++c)
        left += piles[c]->Size();
    return left;
}

void Golf::ApplyFoundDeal(SolitaireSearchState* state)
{
    deck->Shuffle();
    // Without a found deal the plain shuffle stands.
    if (state)
        LayFoundDeal(*this, state->recordedDeal, 52);
}

i32 Golf::GetSearchVariant()
{
    if (sixColumns && nothingOnKing)
        return 3;
    return sixColumns || nothingOnKing ? 2 : 1;
}
