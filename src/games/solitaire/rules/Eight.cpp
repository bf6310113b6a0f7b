#include "games/solitaire/rules/Eight.h"

#include "games/solitaire/rules/SolOpenDeck.h"

namespace {

constexpr i32 kKingsOnly = 2;
constexpr i32 kAnyCard = 4;

}  // namespace

Solitaire_Game* MakeEight() { return new Eight; }

// The search reads the option fields, so they are set before the deck is shuffled.
void Eight::InitGame()
{
    kingsOnlyInEmptyColumns = GetOption(0);
    dealToCells = GetOption(1);
    winnableDeals = GetOption(2);
}

void Eight::CreateHands()
{
    piles.Create(EIGHT_GAME_ID);
    SetEmptyColumnRule();
}

void Eight::SetEmptyColumnRule()
{
    for (i32 c = kColumn; c < kCell; ++c)
        if (piles[c])
            piles[c]->emptyRule = kingsOnlyInEmptyColumns ? kKingsOnly : kAnyCard;
}

bool Eight::IsDealFinished(SolHand*) { return dealToCells ? piles[kCell + 3]->Size() > 0 : piles[3]->Size() == 7; }

// With the cells dealt to, six rounds of the columns, then cells 8 to 11.
i32 Eight::GetNextDealHand(i32 i)
{
    if (dealToCells && piles[7]->Size() == 6)
        return i < kCell ? kCell : i + 1;
    return i == 7 ? 0 : i + 1;
}

void Eight::OnDealDone() { MarkTime(true); }

void Eight::SaveGame(void* block) { SolSaveOpenGame(*this, kEightBlock, savedState, block); }

void Eight::RestoreGame(const void* block) { SolRestoreOpenGame(*this, kEightBlock, savedState, block); }

bool Eight::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kEightBlock, region, size); }

// The columns' 11-card limit is no part of the test.
bool Eight::MovesLeft()
{
    const SolCellGame shape = {kColumn, 8, kCell, 8, kFoundation, true, kingsOnlyInEmptyColumns != 0};
    return SolCellGameMovesLeft(*this, shape);
}

// Before the first move a change of the deal's shape deals anew; the kings-only rule alone
// applies to the table as it lies.
void Eight::RefreshHands()
{
    const u8 kings = kingsOnlyInEmptyColumns, cells = dealToCells, winnable = winnableDeals;
    Solitaire_Game::RefreshHands();
    if (!NoMovesMade())
        return;
    if (dealToCells != cells || winnableDeals != winnable)
        BeginNewGame();
    else if (kingsOnlyInEmptyColumns != kings)
        SetEmptyColumnRule();
}

void Eight::ApplyFoundDeal(SolitaireSearchState* state) { SolApplyShuffledFoundDeal(*this, state); }
