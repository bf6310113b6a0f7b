/*
 * Plays a game of four rows of six cells into which the next card is dropped or slid from either
 * end. A row button calls SlideRow, which shifts the row, hands a card pushed off the far end to
 * PushOut and then lets RemoveColumnSets clear equal ranks from the columns. Dropped and
 * automatically moved cards end in the same clearing step. Undo relies on the deck's moveCounter,
 * which numbers the moves, and GetScore is worked out from the order of the sets in their piles.
 */
#include "games/solitaire/rules/Slide.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "veklib/vekView.h"

#include <cstring>

namespace {

constexpr i32 kButtonView = 2520;
constexpr i32 kSetsPerPile = 3;
constexpr i32 kMaxSetNumber = 13;

// The column triples, each column's rows 0-2 before its rows 1-3.
constexpr i32 kTriples[12][3] = {{0, 6, 12}, {6, 12, 18}, {1, 7, 13},  {7, 13, 19},  {2, 8, 14},  {8, 14, 20},
                                 {3, 9, 15}, {9, 15, 21}, {4, 10, 16}, {10, 16, 22}, {5, 11, 17}, {11, 17, 23}};

}  // namespace

Solitaire_Game* MakeSlide() { return new Slide; }

void SlideButton::Click()
{
    Solitaire_Game* game = solGame;
    // The id check is what permits the cast to Slide below, and chainedMove turns away a click
    // while another move is still being carried out.
    if (!game || Solitaire_Game::GameId() != SLIDE_GAME_ID || game->chainedMove)
        return;
    SolHand* next = game->GetHand(Slide::kNext);
    if (next && next->Size() > 0)
        static_cast<Slide*>(game)->SlideRow(side, row);
}

Slide::~Slide()
{
    for (SlideButton*& button : slideButtons) {
        if (button) {
            // The game owns its buttons, so each is taken off the screen before it is deleted.
            button->Hide();
            delete button;
        }
        button = nullptr;
    }
}

void Slide::InitGame()
{
    noRecycle = GetOption(0);
    cardsPerDeal = 1;
    stockSize = 28;
}

void Slide::CreateHands() { piles.Create(SLIDE_GAME_ID); }

void Slide::CreateExtraViews()
{
    if (slideButtons[0])
        return;
    for (i32 b = 0; b < 8; ++b) {
        // Buttons 0-3 are the left ends of rows 0-3 and 4-7 the right ends. Button 6 gives side 1,
        // row 2, and takes its height from pile 6 * 2 + 5 = 17.
        const i32 side = b < kRows ? 0 : 1, row = b % kRows;
        auto* button = new SlideButton(side, row);
        button->SetView(kButtonView);
        button->SetCels(side, side, side, side);
        button->Init();
        button->SetPriority(1);
        SolHand* cell = piles[side == 0 ? 0 : kRowCells - 1];
        SolHand* inRow = piles[kRowCells * row + (side == 0 ? 0 : kRowCells - 1)];
        button->SetPosition(side == 0 ? cell->homeX - 25 : cell->homeX + 55, inRow->homeY - 2);
        button->Show();
        slideButtons[b] = button;
    }
}

void Slide::OnDealDone()
{
    // While this is set, sets found in the fresh deal are removed without advancing the move
    // counter.
    dealing = true;
    if (stock)
        stock->DealCards();
    if (SolCard* card = piles[kNext]->GetTopCard()) {
        card->SetPosition(piles[kNext]->GetNextX(), piles[kNext]->GetNextY());
        card->ShowFace();
    }
    RemoveColumnSets();
    dealing = false;
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

// An undo that takes a card back out of the stock leaves the deck's top index where the stock
// was full: with the stock empty, nothing is left to turn.
void Slide::ForgetEmptyStock()
{
    if (stock && stock->Size() == 0)
        deck->SetTop(-1);
}

void Slide::DropDragged(SolCard* card)
{
    ForgetEmptyStock();
    if (card && moveInProgress) {
        chainedMove = true;
        if (DropOnBestHand(card)) {
            // The card already lies on its new pile here; its newest history entry still tells
            // which pile it came from.
            if (SolHand* from = GetHand(card->Newest().fromHand))
                from->RemoveCard(card);
            // The drop is closed as a move of its own first, so sets it completes fall under the
            // next number.
            ++deck->moveCounter;
            RemoveColumnSets();
        } else {
            card->SetPosition(card->GetSavedX(), card->GetSavedY());
            card->SetPriority(card->GetSavedPriority());
            if (card->hand && card->hand->stackView && card->hand->stackView->IsVisible())
                card->hand->Layout(-1);
        }
        chainedMove = false;
        moveInProgress = false;
    }
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 5);
}

void Slide::CompleteAutoMove()
{
    ForgetEmptyStock();
    if (moveTarget && movingCard) {
        moveTarget->AddCard(movingCard);
        if (SolHand* from = GetHand(movingCard->Newest().fromHand))
            from->RemoveCard(movingCard);
        RemoveColumnSets();
    }
    moveInProgress = false;
    movingCard = nullptr;
    moveTarget = nullptr;
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

SolHand* Slide::FindFreeSetPile()
{
    for (i32 p = kFirstSet; p < kPiles; ++p)
        if (piles[p]->Size() < piles[p]->capacity)
            return piles[p];
    return nullptr;
}

void Slide::RemoveColumnSets()
{
    bool removed = false;
    // With four equal ranks in a column, rows 0-2 leave first; the triple of rows 1-3 then meets
    // empty cells and the fourth card stays.
    for (const auto& triple : kTriples) {
        SolCard* cards[3];
        bool set = true;
        for (i32 k = 0; k < 3; ++k) {
            cards[k] = piles[triple[k]]->GetTopCard();
            // An empty cell makes set false, and the short circuit then keeps cards[0] from being
            // read when it is null.
            set = set && cards[k] && cards[k]->GetRank() == cards[0]->GetRank();
        }
        // With no room in the set piles the three cards simply stay in their cells.
        SolHand* home = set ? FindFreeSetPile() : nullptr;
        if (!home)
            continue;
        for (i32 k = 0; k < 3; ++k) {
            home->AddCard(cards[k]);
            piles[triple[k]]->RemoveCard(cards[k]);
        }
        removed = true;
    }
    // All sets cleared in one call share a single move number.
    if (removed && !dealing)
        ++deck->moveCounter;
}

void Slide::PushOut(SolCard* card, bool matches)
{
    if (noRecycle || !matches) {
        piles[kDiscard]->AddCard(card);
        card->ShowFace();
        // SlideRow hid the card when it left the row, so it has to be shown again on the discard
        // row.
        card->Show();
        return;
    }
    // Back under the stock: dealt after every card still in it.
    card->PushHistory();
    card->SetOwner(-1);
    card->hand = nullptr;
    deck->Remove(card);
    deck->AddToFront(card);
    deck->SetTop(51);
    card->inPlay = false;
    if (stock) {
        stock->SetSize(stock->Size() + 1);
        stock->Redraw();
        // The stock was empty until this card came back and no next card is waiting, so it is
        // turned at once; otherwise the player would have nothing to slide.
        if (piles[kNext]->Size() == 0 && stock->Size() == 1)
            stock->DealCards();
    }
}

void Slide::SlideRow(i32 side, i32 row)
{
    SolCard* next = piles[kNext]->GetTopCard();
    if (!next || row < 0 || row >= kRows)
        return;
    ForgetEmptyStock();
    chainedMove = true;
    // Row 2, for example, covers cells 12 to 17.
    const i32 first = kRowCells * row, last = first + kRowCells - 1;
    auto take = [this](i32 to, i32 from) {
        if (SolCard* card = piles[from]->GetTopCard()) {
            piles[to]->AddCard(card);
            piles[from]->RemoveCard(card);
        }
    };
    SolCard* pushed = nullptr;
    bool matches = false;
    if (side == 0) {
        i32 gap = -1;
        // The empty cell nearest the entry end takes up the shift, and cards beyond it do not
        // move. The far cell is left out: if it alone is empty, gap stays -1, nothing is pushed
        // and the whole row shifts into it.
        for (i32 k = first; k < last && gap < 0; ++k)
            if (piles[k]->Size() == 0)
                gap = k;
        if (gap < 0 && (pushed = piles[last]->GetTopCard()) != nullptr) {
            piles[last]->RemoveCard(pushed);
            pushed->Hide();
            matches = pushed->GetRank() == next->GetRank();
            // Reaching this point means that the row was full, so each of these cells has a top
            // card to read. The far cell is outside the loop because its card is the one being
            // compared.
            for (i32 k = first; k < last; ++k)
                matches = matches || piles[k]->GetTopCard()->GetRank() == pushed->GetRank();
        }
        // The shift runs from the gap back to the entry end, so each card moves into a cell just
        // vacated. In row 1 with a gap at 8, 7 goes to 8 and 6 to 7, which frees cell 6 for the
        // new card.
        for (i32 k = gap >= 0 ? gap : last; k > first; --k)
            take(k, k - 1);
        piles[first]->AddCard(next);
    } else {
        i32 gap = -1;
        for (i32 k = last; k > first && gap < 0; --k)
            if (piles[k]->Size() == 0)
                gap = k;
        if (gap < 0 && (pushed = piles[first]->GetTopCard()) != nullptr) {
            piles[first]->RemoveCard(pushed);
            pushed->Hide();
            matches = pushed->GetRank() == next->GetRank();
            for (i32 k = first + 1; k <= last; ++k)
                matches = matches || piles[k]->GetTopCard()->GetRank() == pushed->GetRank();
        }
        // This is the mirrored shift: in row 0 with a gap at 3, 4 goes to 3 and 5 to 4, which
        // frees cell 5.
        for (i32 k = gap >= 0 ? gap : first; k < last; ++k)
            take(k, k + 1);
        piles[last]->AddCard(next);
    }
    // The next card must leave its pile before PushOut, which tests whether that pile is empty.
    piles[kNext]->RemoveCard(next);
    if (pushed)
        PushOut(pushed, matches);
    ShowUndo(true);
    ++deck->moveCounter;
    RemoveColumnSets();
    chainedMove = false;
}

void Slide::SaveGame(void* block)
{
    SaveCommon(savedState + kSlideBlock.OwnSize());
    WriteSolBlockPiles(kSlideBlock, *this, savedState);
    std::memcpy(block, savedState, sizeof savedState);
}

void Slide::RestoreGame(const void* block)
{
    // The copy comes first because the common part and the piles are both read back from
    // savedState.
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kSlideBlock.OwnSize());
    RestoreSolBlockPiles(kSlideBlock, *this, savedState);
    MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

bool Slide::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kSlideBlock, region, size); }

bool Slide::MovesLeft() { return (stock && stock->Size() > 0) || piles[kNext]->Size() > 0; }

void Slide::Undo()
{
    undoing = true;
    bool repeat = false;
    if (deck->moveCounter > 0) {
        // The counter names the move to come, so the last finished one is numbered one lower.
        const i32 number = deck->moveCounter - 1;
        for (i32 i = deck->Size() - 1; i >= 0; --i) {
            // A pushed-out card that the empty stock turned at once holds two entries of the move:
            // both go, so it returns to its cell.
            SolCard* card = deck->At(i);
            while (card->Newest().moveNumber == number) {
                // The mark is read before UndoMove changes the card's history; one marked entry is
                // enough to make the move before be undone as well.
                repeat = repeat || card->Newest().chainMark;
                card->UndoMove();
            }
        }
    }
    if (stock)
        stock->Redraw();
    if (--deck->moveCounter < 1) {
        deck->moveCounter = 0;
        ShowUndo(false);
    }
    if (undoAgain || repeat)
        Undo();
    HideScoreDisplay();
    undoing = false;
}

bool Slide::IsWon()
{
    // Asking for a win also refreshes the stored score. The game has to be played out first: 300
    // points with cards still to slide is not yet a win.
    score = GetScore();
    return !MovesLeft() && score > 299;
}

i32 Slide::GetScore()
{
    i32 total = 0, number = 0;
    for (i32 p = kFirstSet; p < kPiles; ++p) {
        SolHand* pile = piles[p];
        for (i32 s = 0; s < kSetsPerPile && kSetsPerPile * s < pile->Size(); ++s) {
            ++number;
            // Sets are numbered across the piles in the order they are filled, and the factor
            // stops at 13. Sets of rank 5, 9 and 2 give 1 * 5 + 2 * 9 + 3 * 2 = 29.
            total += (number < kMaxSetNumber ? number : kMaxSetNumber) * pile->At(kSetsPerPile * s)->GetRank();
        }
    }
    return total;
}
