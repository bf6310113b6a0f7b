/*
 * Supplies the deal order, option handling and pile positions of a game with ten columns, four
 * cells and four foundations. Saving, restoring and the search for moves are passed to shared
 * helpers, which get the block layout or kShape.
 */
#include "games/solitaire/rules/SeaHaven.h"

#include "games/solitaire/rules/SolOpenDeck.h"

namespace {

constexpr SolCellGame kShape = {SeaHaven::kColumn, 10, SeaHaven::kCell, 4, SeaHaven::kFoundation, true, true};

}  // namespace

Solitaire_Game* MakeSeaHaven() { return new SeaHaven; }

void SeaHaven::InitGame() { winnableDeals = GetOption(0); }

void SeaHaven::CreateHands() { piles.Create(SEAHAVEN_GAME_ID); }

bool SeaHaven::IsDealFinished(SolHand*) { return piles[11]->Size() > 0; }

// Five rounds of the columns, then cells 10 and 11.
i32 SeaHaven::GetNextDealHand(i32 i)
{
    // Column 9 is the last one served in a round, so its fifth card means all 50 column cards are
    // out and two remain for the cells.
    if (piles[9]->Size() == 5)
        return piles[kCell]->Size() == 0 ? kCell : kCell + 1;
    return i == 9 ? 0 : i + 1;
}

void SeaHaven::OnDealDone() { MarkTime(true); }

void SeaHaven::SaveGame(void* block) { SolSaveOpenGame(*this, kSeaHavenBlock, savedState, block); }

void SeaHaven::RestoreGame(const void* block) { SolRestoreOpenGame(*this, kSeaHavenBlock, savedState, block); }

bool SeaHaven::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kSeaHavenBlock, region, size); }

bool SeaHaven::MovesLeft() { return SolCellGameMovesLeft(*this, kShape); }

void SeaHaven::RefreshHands()
{
    // The option is noted before the base refresh, so that a change made during it can be seen
    // afterwards.
    const u8 before = winnableDeals;
    Solitaire_Game::RefreshHands();
    SolRedealIfChanged(*this, winnableDeals != before);
}

void SeaHaven::ApplyFoundDeal(SolitaireSearchState* state) { SolApplyShuffledFoundDeal(*this, state); }
