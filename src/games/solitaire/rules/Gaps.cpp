/*
 * Plays a game of four rows in which the aces act as gaps and a move swaps a chosen card with one
 * of them. PickCard holds the choice in selectedCard and passes a legal fill to MoveToGap, which
 * also serves Undo by swapping the same pair back. KeptRun measures the finished start of a row,
 * and scoring, winning and ReDeal all rest on it. Undo depends on move numbers that the two
 * swapped cards share, so the deck's moveCounter and the cards' histories have to change together.
 */
#include "games/solitaire/rules/Gaps.h"

#include "base/Assert.h"
#include "card/CardViews.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "games/solitaire/rules/SolSelection.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr const char* kSource = "card\\solgames";
constexpr i32 kReDealView = 1032;
constexpr i32 kReDealX = 277;
constexpr i32 kReDealY = 405;
constexpr i32 kFramePriority = 5;
constexpr i32 kStep = 30;

// Both the current view and the face view are changed, so that the ace looks like a gap when face
// up too.
void WearGap(SolCard* card)
{
    card->SetView(kGapView);
    card->SetCel(0);
    card->SetFaceView(kGapView);
}

bool Follows(const SolCard* before, const SolCard* after)
{
    return before && after && before->GetSuit() == after->GetSuit() && before->GetRank() + 1 == after->GetRank();
}

}  // namespace

Solitaire_Game* MakeGaps() { return new Gaps; }

// Aces stay in the rows as real cards, so a gap has a hand and an index like its neighbours and
// filling it is a swap.
bool Gaps::IsGap(const SolCard* card) { return card && card->GetRank() == 1; }

Gaps::~Gaps()
{
    DeleteSolFrame(selectionFrame);
    if (reDealButton) {
        reDealButton->Hide();
        delete reDealButton;
    }
}

void Gaps::InitGame()
{
    strictFill = GetOption(0);
    reDealsAllowed = GetOption(1);
}

void Gaps::CreateExtraViews()
{
    selectedCard = nullptr;
    passes = 0;
    if (!selectionFrame)
        selectionFrame = MakeSolSelectionFrame(kFramePriority);
    HideSolFrame(selectionFrame);
    if (!reDealButton) {
        reDealButton = new ReDealButton;
        reDealButton->SetView(kReDealView);
        reDealButton->Init();
        reDealButton->SetPosition(kReDealX, kReDealY);
        reDealButton->SetPriority(1);
    }
    if (reDealsAllowed) {
        reDealButton->Show();
        reDealButton->Enable();
    } else {
        reDealButton->Hide();
    }
}

// The 2s go to the end of the list, which deals first: one heads each row.
void Gaps::PrepareDeal()
{
    SolCard* twos[4] = {};
    i32 found = 0;
    for (i32 i = 0; i < deck->Size(); ++i) {
        SolCard* card = deck->At(i);
        // The 2s are only noted here, as moving them now would shift the indexes this loop runs
        // on.
        if (card->GetRank() == 2 && found < 4)
            twos[found++] = card;
        if (IsGap(card))
            WearGap(card);
    }
    for (i32 k = 0; k < found; ++k) {
        deck->Remove(twos[k]);
        deck->AddToEnd(twos[k]);
    }
}

bool Gaps::IsDealFinished(SolHand* hand)
{
    (void)hand;
    return piles[kRows - 1]->Size() == kColumns;
}

void Gaps::StartDrag(SolCard* card, i32, i32)
{
    // Only the flag is set; the choice itself is made in DropDragged, through PickCard.
    if (card)
        card->beingDragged = true;
}

void Gaps::CardClicked(SolCard*, i32, i32) { UpdateHighlights(); }

void Gaps::DropDragged(SolCard* card)
{
    PickCard(card);
    UpdateHighlights();
}

void Gaps::ClearChoice()
{
    selectedCard = nullptr;
    HideSolFrame(selectionFrame);
}

bool Gaps::CanFillGap(const SolCard* card, const SolCard* gap) const
{
    // A 2 never moves, so it stays at the head of its row. An ace on the left therefore lets
    // nothing in, since only a 2 follows it.
    if (!card || !gap || !gap->hand || card->GetRank() == 2)
        return false;
    const SolHand* row = gap->hand;
    const i32 c = gap->IndexInHand();
    const SolCard* left = c > 0 ? row->At(c - 1) : nullptr;
    const SolCard* right = c < kColumns - 1 ? row->At(c + 1) : nullptr;
    if (Follows(left, card))
        return true;
    // With the 6 of spades on its left and the 9 of hearts on its right, a gap takes the 7 of
    // spades, and also the 8 of hearts unless strictFill is set.
    return !strictFill && Follows(card, right);
}

// The first pick selects a card, picking it again drops the choice, and picking a gap tries the
// move. If the card does not fit, the choice stands; another ordinary card replaces it. The result
// is false only for null, a finished game, or a gap picked with nothing selected.
bool Gaps::PickCard(SolCard* card)
{
    if (gameOver || !card)
        return false;
    if (!selectedCard && IsGap(card))
        return false;
    if (card == selectedCard) {
        ClearChoice();
        return true;
    }
    if (selectedCard && IsGap(card)) {
        if (CanFillGap(selectedCard, card))
            MoveToGap(card);
        return true;
    }
    selectedCard = card;
    FrameSolCard(selectionFrame, card, 0);
    AfterMove();
    return true;
}

void Gaps::MoveToGap(SolCard* gap)
{
    SolCard* sel = selectedCard;
    if (!sel || !gap)
        return;
    SolHand* selRow = sel->hand;
    SolHand* gapRow = gap->hand;
    const i32 selIndex = sel->IndexInHand(), gapIndex = gap->IndexInHand();
    VEK_ASSERT(gapIndex > -1 && gapIndex < 13, kSource);
    VEK_ASSERT(selIndex > -1 && selIndex < 13, kSource);
    if (!selRow || !gapRow || selIndex < 0 || gapIndex < 0)
        return;
    // Both cards' places are read before either changes, as each takes over the other's.
    const i32 selPriority = sel->GetPriority(), gapPriority = gap->GetPriority();
    const i32 selX = sel->GetX(), selY = sel->GetY(), gapX = gap->GetX(), gapY = gap->GetY();
    for (SolCard* card : {sel, gap}) {
        // A move pushes a record onto the front of each card's history and drops the oldest; an
        // undo takes the newest out again. Both cards get the same number, which is how Undo finds
        // the pair.
        SolMoveRecord* h = card->history;
        if (undoing) {
            std::copy(h + 1, h + SOL_HISTORY_SIZE, h);
            h[SOL_HISTORY_SIZE - 1] = SolMoveRecord{};
        } else {
            std::copy_backward(h, h + SOL_HISTORY_SIZE - 1, h + SOL_HISTORY_SIZE);
            h[0].moveNumber = deck->moveCounter;
        }
    }
    if (!undoing)
        ++deck->moveCounter;
    selRow->SetAt(selIndex, gap);
    gapRow->SetAt(gapIndex, sel);
    HideSolFrame(selectionFrame);
    sel->hand = gapRow;
    sel->SetOwner(gapRow->GetHandNumber());
    sel->SetPosition(gapX, gapY);
    sel->SetPriority(gapPriority);
    gap->hand = selRow;
    gap->SetOwner(selRow->GetHandNumber());
    gap->SetPosition(selX, selY);
    gap->SetPriority(selPriority);
    selectedCard = nullptr;
    RefreshSolUndo(*this);
    if (!MovesLeft() || IsWon())
        GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
    GetSolTable().PlaySound(SOL_SOUND_DEAL);
    UpdateHighlights();
}

// Counts the 2 at the head and the unbroken run after it: the 2, 3 and 4 of clubs followed by the
// 9 of hearts give 3. A row without a 2 at its head gives 0.
i32 Gaps::KeptRun(i32 row) const
{
    const SolHand* pile = piles[row];
    if (pile->Size() == 0 || pile->At(0)->GetRank() != 2)
        return 0;
    i32 n = 1;
    while (n < pile->Size() && Follows(pile->At(n - 1), pile->At(n)))
        ++n;
    return n;
}

bool Gaps::MovesLeft()
{
    if (stock && stock->Size() > 0)
        return true;
    if (reDealsAllowed && passes < kMaxReDeals)
        return true;
    for (i32 r = 0; r < kRows; ++r)
        for (i32 c = 0; c < piles[r]->Size(); ++c)
            for (i32 gr = 0; gr < kRows; ++gr)
                for (i32 gc = 0; gc < piles[gr]->Size(); ++gc)
                    if (IsGap(piles[gr]->At(gc)) && CanFillGap(piles[r]->At(c), piles[gr]->At(gc)))
                        return true;
    return false;
}

void Gaps::Undo()
{
    undoing = true;
    if (deck->moveCounter > 0) {
        ClearChoice();
        SolCard* gap = nullptr;
        // After three moves the counter is 3 and the last move is number 2. Its ace and its other
        // card may turn up in either order, so both are held until the pair is complete.
        const i32 number = deck->moveCounter - 1;
        for (i32 i = 0; i < deck->Size(); ++i) {
            SolCard* card = deck->At(i);
            if (card->Newest().moveNumber != number)
                continue;
            if (IsGap(card))
                gap = card;
            else
                selectedCard = card;
            if (gap && selectedCard) {
                MoveToGap(gap);
                break;
            }
        }
        selectedCard = nullptr;
    }
    // With nothing to undo the counter drops to -1 here and is put back to 0.
    if (--deck->moveCounter < 1) {
        deck->moveCounter = 0;
        ShowUndo(false);
    }
    UpdateHighlights();
    HideScoreDisplay();
    undoing = false;
}

void Gaps::ReDeal()
{
    dealing = true;
    deck->Shuffle();
    deck->SetTop(deck->FullTop());
    GetSolTable().PlaySound(SOL_SOUND_DEAL);
    ClearChoice();
    i32 kept[kRows] = {};
    for (i32 r = 0; r < kRows; ++r) {
        // The deck deals from its end, so kept cards moved to the front come last, and the rows
        // are full before they are reached.
        kept[r] = KeptRun(r);
        for (i32 c = 0; c < kept[r]; ++c) {
            deck->Remove(piles[r]->At(c));
            deck->AddToFront(piles[r]->At(c));
        }
    }
    for (i32 r = 0; r < kRows; ++r) {
        SolHand* row = piles[r];
        // All rows are cleared before any is dealt to, since a card may come up for a different
        // row. Going backwards keeps the indexes still to be visited valid.
        for (i32 c = row->Size() - 1; c >= kept[r]; --c) {
            SolCard* card = row->At(c);
            card->Hide();
            row->Remove(card);
            card->hand = nullptr;
        }
    }
    for (i32 r = 0; r < kRows; ++r) {
        SolHand* row = piles[r];
        // New cards start after the kept run: with three kept, the first goes 90 to the right of
        // homeX.
        row->SetNextX(row->homeX + kStep * kept[r]);
        while (row->Size() < kColumns && deck->GetTop() >= 0) {
            auto* card = static_cast<SolCard*>(deck->DealCard());
            row->AddCard(card);
            card->SetPosition(row->GetNextX(), row->GetNextY());
            card->ShowFace();
            row->SetNextX(row->GetNextX() + kStep);
        }
    }
    if (++passes >= kMaxReDeals && reDealButton) {
        reDealButton->Disable();
        reDealButton->Hide();
    }
    dealing = false;
    deck->moveCounter = 0;
    ShowUndo(false);
    // Move numbers start again from 0, so an old number left as the newest could match a later
    // move and make Undo swap the wrong cards.
    for (i32 i = 0; i < deck->Size(); ++i)
        deck->At(i)->history[0].moveNumber = -1;
}

i32 Gaps::GetScore()
{
    i32 total = 0;
    for (i32 r = 0; r < kRows; ++r)
        total += KeptRun(r);
    return total;
}

bool Gaps::IsWon()
{
    // A finished row runs from 2 to king, which leaves its last place to an ace.
    for (i32 r = 0; r < kRows; ++r)
        if (KeptRun(r) < kColumns - 1)
            return false;
    return true;
}

void Gaps::RefreshHands()
{
    Solitaire_Game::RefreshHands();
    if (NoMovesMade() && reDealButton) {
        if (reDealsAllowed) {
            reDealButton->Show();
            reDealButton->Enable();
        } else {
            reDealButton->Hide();
        }
    }
}

bool Gaps::IsPlayable(SolCard* card)
{
    for (i32 r = 0; r < kRows; ++r)
        for (i32 c = 0; c < piles[r]->Size(); ++c)
            if (IsGap(piles[r]->At(c)) && CanFillGap(card, piles[r]->At(c)))
                return true;
    return false;
}

bool Gaps::IsReDealAvailable() { return reDealButton && reDealButton->IsVisible(); }

void Gaps::ShowGaps()
{
    for (i32 i = 0; i < deck->Size(); ++i) {
        if (IsGap(deck->At(i))) {
            WearGap(deck->At(i));
            deck->At(i)->Show();
        }
    }
}

void Gaps::SaveGame(void* block)
{
    SaveCommon(savedState + kGapsBlock.OwnSize());
    WriteSolBlockPiles(kGapsBlock, *this, savedState);
    WriteSolBlockField(kGapsBlock.fields[0], savedState, passes);
    std::memcpy(block, savedState, sizeof savedState);
}

void Gaps::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kGapsBlock.OwnSize());
    RestoreSolBlockPiles(kGapsBlock, *this, savedState);
    ShowGaps();
    passes = ReadSolBlockField(kGapsBlock.fields[0], savedState);
    if (reDealButton && (passes >= kMaxReDeals || !reDealsAllowed)) {
        reDealButton->Disable();
        reDealButton->Hide();
    }
    MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

// Every row is whole and headed by its 2.
bool Gaps::IsSoundBlock(const u8* region, size_t size)
{
    if (!IsSoundSolBlock(kGapsBlock, region, size))
        return false;
    // The common part is read from just past size, so region has to extend beyond it.
    const u8* common = region + size;
    // Each slot is checked to be below 52 before a row's first one is used to look up a card
    // value, whose low four bits hold the rank.
    for (i32 r = 0; r < kRows; ++r) {
        for (i32 c = 0; c < kColumns; ++c)
            if (region[r * kColumns + c] >= 52)
                return false;
        if ((common[SOL_COMMON_VALUES + region[r * kColumns]] & 0x0F) != 2)
            return false;
    }
    return true;
}
