/*
 * Runs a game of removing pairs in which a released card is chosen, not moved to where it was
 * dropped. StartDrag marks a free top card, DropDragged hands the card to Choose, and Choose
 * either keeps it in selectedCard with a frame round it or lays it off together with the card
 * chosen before. Undo, a restore and the setting up of the views clear that choice, so no stale
 * card can be paired later.
 */
#include "games/solitaire/rules/Nestor.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolTable.h"
#include "games/solitaire/rules/SolSelection.h"
#include "veklib/vekView.h"

#include <cstring>

Solitaire_Game* MakeNestor() { return new Nestor; }

Nestor::~Nestor() { DeleteSolFrame(selectionFrame); }

void Nestor::InitGame()
{
    eightCardColumns = GetOption(0);
    winnableDeals = GetOption(1);
}

void Nestor::CreateExtraViews()
{
    selectedCard = nullptr;
    if (!selectionFrame)
        selectionFrame = MakeSolSelectionFrame(SOL_SELECTION_PRIORITY);
    HideSolFrame(selectionFrame);
}

bool Nestor::IsDealFinished(SolHand* hand)
{
    (void)hand;
    // The last cell to be filled ends the deal: six columns of seven leave 52 - 42 = 10 cards for
    // piles 6-15, six of eight leave 4 for piles 6-9.
    return piles[eightCardColumns ? 9 : 15]->Size() > 0;
}

i32 Nestor::GetNextDealHand(i32 i)
{
    const i32 column = eightCardColumns ? 8 : 7;
    // Column 5 gets the last card of each row, so until it is full the deal wraps from 5 to 0;
    // after that i + 1 leads from 5 into the cells.
    if (piles[5]->Size() < column)
        return i >= 5 ? 0 : i + 1;
    return i + 1;
}

void Nestor::StartDrag(SolCard* card, i32, i32)
{
    if (card && card->hand && card->hand != piles[kDiscard] && IsSolTopCard(card))
        card->beingDragged = true;
}

void Nestor::CardClicked(SolCard*, i32, i32) { UpdateHighlights(); }

void Nestor::DropDragged(SolCard* card)
{
    Choose(card);
    UpdateHighlights();
}

void Nestor::Choose(SolCard* card)
{
    if (!card)
        return;
    // Tested before the ranks, or a second release of the chosen card would match itself.
    if (card == selectedCard) {
        selectedCard = nullptr;
        HideSolFrame(selectionFrame);
        return;
    }
    if (!card->hand)
        return;
    if (selectedCard && selectedCard->GetRank() == card->GetRank()) {
        // Two separate lay-offs make the two moves that OnUndoCard ties together again.
        LaySolCardOff(*piles[kDiscard], selectedCard);
        LaySolCardOff(*piles[kDiscard], card);
        selectedCard = nullptr;
        HideSolFrame(selectionFrame);
        GetSolTable().PlaySound(SOL_SOUND_CARD);
        return;
    }
    selectedCard = card;
    FrameSolCard(selectionFrame, card, 0);
}

void Nestor::SaveGame(void* block)
{
    SaveCommon(savedState + kNestorBlock.OwnSize());
    WriteSolBlockPiles(kNestorBlock, *this, savedState);
    std::memcpy(block, savedState, sizeof savedState);
}

void Nestor::RestoreGame(const void* block)
{
    // Filled first, because the common part and the piles are read back from savedState below.
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kNestorBlock.OwnSize());
    HideSolFrame(selectionFrame);
    selectedCard = nullptr;
    RestoreSolBlockPiles(kNestorBlock, *this, savedState);
    MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

bool Nestor::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kNestorBlock, region, size); }

bool Nestor::MovesLeft()
{
    for (i32 p = 0; p < kDiscard; ++p) {
        const SolCard* a = piles[p]->GetTopCard();
        for (i32 q = p + 1; a && q < kDiscard; ++q)
            if (const SolCard* b = piles[q]->GetTopCard(); b && b->GetRank() == a->GetRank())
                return true;
    }
    return false;
}

void Nestor::Undo()
{
    // Cards that the undo puts back may cover the chosen card, so the choice is dropped
    // beforehand.
    selectedCard = nullptr;
    HideSolFrame(selectionFrame);
    Solitaire_Game::Undo();
}

void Nestor::RefreshHands()
{
    // Copied before the base call so that an option changed during it shows up in the comparison.
    const u8 eight = eightCardColumns, winnable = winnableDeals;
    Solitaire_Game::RefreshHands();
    if (NoMovesMade() && (eight != eightCardColumns || winnable != winnableDeals))
        BeginNewGame();
}

// A pair is two moves: undoing its second card takes back the first as well.
void Nestor::OnUndoCard(SolCard* card)
{
    const bool discarded = card && card->hand && card->hand->GetLayout() == SOL_PILE_FOUNDATION;
    // The flag flips: false turns true on the first card taken back, which asks for one more undo,
    // and true turns false on the second, which ends the chain.
    undoAgain = discarded && !undoAgain;
}

bool Nestor::IsPlayable(SolCard* card)
{
    if (!card || !card->hand || card->hand == piles[kDiscard] || !IsSolTopCard(card))
        return false;
    // The card's own pile is left out, since its top card is the card itself and would match.
    for (i32 p = 0; p < kDiscard; ++p)
        if (piles[p] != card->hand)
            if (const SolCard* top = piles[p]->GetTopCard(); top && top->GetRank() == card->GetRank())
                return true;
    return false;
}

void Nestor::ApplyFoundDeal(SolitaireSearchState* state)
{
    deck->Shuffle();
    Solitaire_Game::ApplyFoundDeal(state);
}
