#include "games/solitaire/rules/Triplets.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolTable.h"
#include "games/solitaire/rules/SolSelection.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <cstring>

Solitaire_Game* MakeTriplets() { return new Triplets; }

Triplets::~Triplets()
{
    DeleteSolFrame(selectionFrame);
    DeleteSolFrame(selectionFrame2);
}

void Triplets::CreateExtraViews()
{
    selectedCard = selectedCard2 = nullptr;
    if (!selectionFrame)
        selectionFrame = MakeSolSelectionFrame(SOL_SELECTION_PRIORITY);
    if (!selectionFrame2)
        selectionFrame2 = MakeSolSelectionFrame(SOL_SELECTION_PRIORITY);
    HideSolFrame(selectionFrame);
    HideSolFrame(selectionFrame2);
}

bool Triplets::IsDealFinished(SolHand* hand)
{
    (void)hand;
    return piles[16]->Size() == 3;
}

i32 Triplets::GetNextDealHand(i32 i)
{
    const i32 j = i + 1;
    if (j == 18 || (j == 17 && piles[17]->Size() == 2))
        return 0;
    if (j == 11 && piles[11]->Size() == 2)
        return i + 2;
    return j;
}

void Triplets::StartDrag(SolCard* card, i32, i32)
{
    if (card)
        card->beingDragged = true;
}

void Triplets::CardClicked(SolCard*, i32, i32) { UpdateHighlights(); }

bool Triplets::IsTriplet(const SolCard* a, const SolCard* b, const SolCard* c) const
{
    if (!a || !b || !c)
        return false;
    i32 r[3] = {a->GetRank(), b->GetRank(), c->GetRank()};
    if (r[0] == r[1] || r[1] == r[2] || r[0] == r[2])
        return false;
    if (differentSuits && (a->GetSuit() == b->GetSuit() || b->GetSuit() == c->GetSuit() || a->GetSuit() == c->GetSuit()))
        return false;
    std::sort(r, r + 3);
    if (r[1] == r[0] + 1 && r[2] == r[1] + 1)
        return true;
    return r[0] == 1 && r[2] == 13 && (r[1] == 12 || r[1] == 2);
}

void Triplets::ClearChoices()
{
    selectedCard = selectedCard2 = nullptr;
    HideSolFrame(selectionFrame);
    HideSolFrame(selectionFrame2);
}

void Triplets::Select(SolCard*& slot, vekView* frame, SolCard* card)
{
    slot = card;
    FrameSolCard(frame, card, 0);
}

bool Triplets::PickCard(SolCard* card)
{
    if (!card || !card->hand || card->hand == piles[kFoundation] || !IsSolTopCard(card))
        return false;
    if (card == selectedCard || card == selectedCard2) {
        if (card == selectedCard) {
            selectedCard = nullptr;
            HideSolFrame(selectionFrame);
        } else {
            selectedCard2 = nullptr;
            HideSolFrame(selectionFrame2);
        }
        UpdateHighlights();
        return true;
    }
    if (selectedCard && selectedCard2) {
        if (IsTriplet(selectedCard, selectedCard2, card)) {
            GetSolTable().PlaySound(SOL_SOUND_DEAL);
            SolCard* first = selectedCard;
            SolCard* second = selectedCard2;
            ClearChoices();
            for (SolCard* c : {first, second, card})
                LaySolCardOff(*piles[kFoundation], c);
            RefreshSolUndo(*this);
            if (!MovesLeft() || IsWon())
                GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
        } else {
            ClearChoices();
            Select(selectedCard, selectionFrame, card);
        }
    } else if (!selectedCard) {
        Select(selectedCard, selectionFrame, card);
    } else {
        Select(selectedCard2, selectionFrame2, card);
    }
    UpdateHighlights();
    return true;
}

void Triplets::SaveGame(void* block)
{
    SaveCommon(savedState + kTripletsBlock.OwnSize());
    WriteSolBlockPiles(kTripletsBlock, *this, savedState);
    std::memcpy(block, savedState, sizeof savedState);
}

void Triplets::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kTripletsBlock.OwnSize());
    ClearChoices();
    RestoreSolBlockPiles(kTripletsBlock, *this, savedState);
    MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

bool Triplets::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kTripletsBlock, region, size); }

bool Triplets::MovesLeft()
{
    for (i32 i = 0; i < kFans - 2; ++i) {
        const SolCard* a = piles[i]->GetTopCard();
        for (i32 j = i + 1; a && j < kFans - 1; ++j) {
            const SolCard* b = piles[j]->GetTopCard();
            for (i32 k = j + 1; b && k < kFans; ++k)
                if (IsTriplet(a, b, piles[k]->GetTopCard()))
                    return true;
        }
    }
    return false;
}

void Triplets::Undo()
{
    ClearChoices();
    Solitaire_Game::Undo();
}

// A triplet is three moves: the first two cards an undo takes back ask for one more.
void Triplets::OnUndoCard(SolCard* card)
{
    const bool leaving = card && card->hand == piles[kFoundation];
    if (leaving && (!undoAgain || undoToggle)) {
        undoAgain = true;
        undoToggle = !undoToggle;
    } else {
        undoAgain = false;
    }
}

bool Triplets::IsPlayable(SolCard* card)
{
    if (!card || !card->hand || card->hand == piles[kFoundation] || !IsSolTopCard(card))
        return false;
    for (i32 j = 0; j < kFans; ++j) {
        const SolCard* b = piles[j]->GetTopCard();
        if (!b || b == card)
            continue;
        for (i32 k = j + 1; k < kFans; ++k) {
            const SolCard* c = piles[k]->GetTopCard();
            if (c && c != card && IsTriplet(card, b, c))
                return true;
        }
    }
    return false;
}

// The bonus is answered, not stored: an undo after the win takes the cards off the count it
// was built from.
i32 Triplets::GetScore()
{
    if (score != 51)
        return score;
    for (i32 p = 0; p < kFans; ++p)
        if (piles[p]->Size() == 1 && piles[p]->At(0)->GetRank() == 13)
            return TRIPLETS_KING_BONUS;
    return score;
}
