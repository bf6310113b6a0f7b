/*
 * Moves cards from four columns and an optional cell onto eight foundations, with the two options
 * deciding the build rule and whether the cell is open. InitGame reads the options and SetRules
 * puts them into the piles, so the piles must exist by then.
 */
#include "games/solitaire/rules/Eliminator.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolTable.h"
#include "veklib/vekView.h"

#include <cstring>

namespace {

constexpr i32 kEmptyBonus = 10;

}  // namespace

Solitaire_Game* MakeEliminator() { return new Eliminator; }

void Eliminator::InitGame()
{
    alternateColors = GetOption(0);
    freeCell = GetOption(1);
}

// The cell pile exists with either option; when it is off, its empty rule is 0 and its outline is
// hidden.
void Eliminator::SetRules()
{
    for (i32 f = kFoundation; f < kPiles; ++f)
        piles[f]->buildRule = alternateColors ? 9 : 3;
    SolHand* cell = piles[kCell];
    cell->emptyRule = freeCell ? 4 : 0;
    if (cell->outlineView) {
        if (freeCell)
            cell->outlineView->Show();
        else
            cell->outlineView->Hide();
    }
}

void Eliminator::CreateHands()
{
    piles.Create(ELIMINATOR_GAME_ID);
    SetRules();
}

void Eliminator::SaveGame(void* block)
{
    SaveCommon(savedState + kEliminatorBlock.OwnSize());
    WriteSolBlockPiles(kEliminatorBlock, *this, savedState);
    std::memcpy(block, savedState, sizeof savedState);
}

void Eliminator::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kEliminatorBlock.OwnSize());
    RestoreSolBlockPiles(kEliminatorBlock, *this, savedState);
    MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

bool Eliminator::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kEliminatorBlock, region, size); }

// An open, empty cell counts as a move without looking further. Otherwise each column's top card
// and the cell's card are tried on the foundations, and an empty foundation takes any card.
bool Eliminator::MovesLeft()
{
    if (freeCell && piles[kCell]->Size() == 0)
        return true;
    for (i32 s = 0; s <= kCell; ++s) {
        SolCard* top = piles[s]->GetTopCard();
        if (!top)
            continue;
        for (i32 f = kFoundation; f < kPiles; ++f) {
            SolHand* home = piles[f];
            if (home->Size() == 0 || home->FitsBuildRule(home->GetTopCard(), top))
                return true;
        }
    }
    return false;
}

void Eliminator::RefreshHands()
{
    Solitaire_Game::RefreshHands();
    // Once a move has been made, the piles keep the rules they were given.
    if (NoMovesMade())
        SetRules();
}

// The bonus is worked out on each call and never stored, so the score field stays at 52: a win
// with three foundations empty reports 52 + 30 = 82.
i32 Eliminator::GetScore()
{
    if (score != 52)
        return score;
    i32 empty = 0;
    for (i32 f = kFoundation; f < kPiles; ++f)
        if (piles[f]->Size() == 0)
            ++empty;
    return score + kEmptyBonus * empty;
}
