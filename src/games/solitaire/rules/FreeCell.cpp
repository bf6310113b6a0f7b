/*
 * Plays the open deal of eight columns, four cells and four foundations, handing the move search,
 * saving and restoring to shared helpers. kShape tells the move search where each group of piles
 * lies, and kFreeCellBlock tells the save helpers how the block is laid out.
 */
#include "games/solitaire/rules/FreeCell.h"

#include "games/solitaire/rules/SolOpenDeck.h"

namespace {

constexpr SolCellGame kShape = {FreeCell::kColumn, 8, FreeCell::kCell, 4, FreeCell::kFoundation, false, false};

}  // namespace

Solitaire_Game* MakeFreeCell() { return new FreeCell; }

void FreeCell::InitGame() { winnableDeals = GetOption(0); }

void FreeCell::CreateHands() { piles.Create(FREECELL_GAME_ID); }

// The 52nd card makes column 3 seven long.
bool FreeCell::IsDealFinished(SolHand*) { return piles[3]->Size() == 7; }

// Six rounds of eight place 48 cards and the last four go to columns 0 to 3, leaving those with
// seven cards and the others with six.
i32 FreeCell::GetNextDealHand(i32 i) { return i == 7 ? 0 : i + 1; }

void FreeCell::OnDealDone() { MarkTime(true); }

void FreeCell::SaveGame(void* block) { SolSaveOpenGame(*this, kFreeCellBlock, savedState, block); }

void FreeCell::RestoreGame(const void* block) { SolRestoreOpenGame(*this, kFreeCellBlock, savedState, block); }

bool FreeCell::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kFreeCellBlock, region, size); }

bool FreeCell::MovesLeft() { return SolCellGameMovesLeft(*this, kShape); }

void FreeCell::RefreshHands()
{
    const u8 before = winnableDeals;
    Solitaire_Game::RefreshHands();
    SolRedealIfChanged(*this, winnableDeals != before);
}

void FreeCell::ApplyFoundDeal(SolitaireSearchState* state) { SolApplyShuffledFoundDeal(*this, state); }
