/*
 * Plays a pairing game in which stock cards are dealt over five columns and top cards leave for
 * the discard pile, two adding up to 13 or a king alone. A released card passes from DropDragged
 * to Discard, which keeps the first choice in selectedCard until a later one settles it, and
 * LayOff then moves the cards. The stock's cards are steered by GetStockTarget from two counters:
 * stockCountdown, which is saved with the game, and the file-wide cycle, which is not.
 */
#include "games/solitaire/rules/Baroness.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolSearch.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "games/solitaire/rules/SolSelection.h"
#include "veklib/vekView.h"

#include <cstring>

namespace {

// One more than the stock's 47 cards, because GetStockTarget lowers the count before testing it:
// the 46th card sees 2 and the 47th sees 1.
constexpr i32 kFullCountdown = 48;
constexpr i32 kStockDeal = 5;
// The 52 cards less the first row of five. Nine more rows use 45 of these and leave two for the
// last piles.
constexpr i32 kStockSize = 47;

// The column the stock deals to next. It lives as long as the program: a new game does not
// start it again.
i32 cycle = 0;

bool IsKing(const SolCard* card) { return card && card->GetRank() == 13; }
bool MakeThirteen(const SolCard* a, const SolCard* b) { return a && b && a->GetRank() + b->GetRank() == 13; }

}  // namespace

Solitaire_Game* MakeBaroness() { return new Baroness; }

i32 Baroness::GetCycle() { return cycle; }
void Baroness::SetCycle(i32 pile) { cycle = pile; }

Baroness::~Baroness() { DeleteSolFrame(selectionFrame); }

void Baroness::InitGame()
{
    winnableDeals = GetOption(0);
    cardsPerDeal = kStockDeal;
    stockSize = kStockSize;
    stockCountdown = kFullCountdown;
}

void Baroness::CreateExtraViews()
{
    selectedCard = nullptr;
    // Made only when there is none yet, so a repeated call reuses the frame that the destructor
    // deletes.
    if (!selectionFrame)
        selectionFrame = MakeSolSelectionFrame(SOL_SELECTION_PRIORITY);
    HideSolFrame(selectionFrame);
}

void Baroness::ClearChoice()
{
    HideSolFrame(selectionFrame);
    selectedCard = nullptr;
}

SolHand* Baroness::GetStockTarget()
{
    // The choice is dropped first, since the card about to be dealt may cover the chosen one.
    if (selectedCard)
        ClearChoice();
    --stockCountdown;
    if (stockCountdown == 2)
        return piles[kLast];
    if (stockCountdown == 1) {
        // The stock's last card: the click's third ask, which the stock makes no more once it is
        // out of cards, would lower the countdown to 0, set it back to 1 and move the cycle on.
        cycle = cycle == 4 ? 0 : cycle + 1;
        return piles[kLast + 1];
    }
    if (stockCountdown <= 0)
        stockCountdown = 1;
    SolHand* pile = piles[cycle];
    cycle = cycle == 4 ? 0 : cycle + 1;
    return pile;
}

bool Baroness::IsDealFinished(SolHand* hand) { return hand == piles[4] || (stock && stock->Size() == 0); }

void Baroness::OnDealDone()
{
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

// Only marks the card as dragged; the choice itself is made on release, in DropDragged.
void Baroness::StartDrag(SolCard* card, i32, i32)
{
    if (card)
        card->beingDragged = true;
}

void Baroness::CardClicked(SolCard*, i32, i32) { UpdateHighlights(); }

void Baroness::DropDragged(SolCard* card)
{
    Discard(card);
    UpdateHighlights();
}

bool Baroness::Choosable(const SolCard* card) const
{
    return card && card->hand && card->hand->GetLayout() != SOL_PILE_FOUNDATION && IsSolTopCard(card);
}

// second is null when a king goes alone.
void Baroness::LayOff(SolCard* first, SolCard* second)
{
    HideSolFrame(selectionFrame);
    GetSolTable().PlaySound(SOL_SOUND_CARD);
    LaySolCardOff(*piles[kDiscard], first);
    LaySolCardOff(*piles[kDiscard], second);
    selectedCard = nullptr;
    RefreshSolUndo(*this);
    UpdateHighlights();
    if (stock && stock->Size() == 0)
        AfterMove();
}

// With a 6 chosen, releasing a 7 lays both off, releasing the same 6 again clears the choice, and
// releasing a 9 makes the 9 the new choice.
bool Baroness::Discard(SolCard* card)
{
    if (!Choosable(card))
        return false;
    if (!selectedCard) {
        selectedCard = card;
        FrameSolCard(selectionFrame, card);
    } else if (MakeThirteen(selectedCard, card)) {
        LayOff(selectedCard, card);
    } else if (card == selectedCard) {
        ClearChoice();
    } else {
        selectedCard = card;
        FrameSolCard(selectionFrame, card);
    }
    // Tested after the branches so that a king goes at once, whether or not another card was
    // chosen before it. After a pair selectedCard is null and nothing more happens.
    if (IsKing(selectedCard))
        LayOff(selectedCard, nullptr);
    return true;
}

void Baroness::SaveGame(void* block)
{
    // The common part follows the game's own part, which takes OwnSize(), or 212, bytes;
    // RestoreGame reads it from the same place.
    SaveCommon(savedState + kBaronessBlock.OwnSize());
    WriteSolBlockPiles(kBaronessBlock, *this, savedState);
    WriteSolBlockField(kBaronessBlock.fields[0], savedState, stockCountdown);
    std::memcpy(block, savedState, sizeof savedState);
}

void Baroness::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kBaronessBlock.OwnSize());
    RestoreSolBlockPiles(kBaronessBlock, *this, savedState);
    stockCountdown = ReadSolBlockField(kBaronessBlock.fields[0], savedState);
    MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

bool Baroness::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kBaronessBlock, region, size); }

bool Baroness::MovesLeft()
{
    if (stock && stock->Size() > 0)
        return true;
    for (i32 p = 0; p < kPiles; ++p) {
        SolCard* top = p == kDiscard ? nullptr : piles[p]->GetTopCard();
        if (!top)
            continue;
        if (IsKing(top))
            return true;
        for (i32 q = 0; q < kPiles; ++q)
            if (q != p && q != kDiscard && MakeThirteen(top, piles[q]->GetTopCard()))
                return true;
    }
    return false;
}

void Baroness::Undo()
{
    if (deck->moveCounter > 0)
        ClearChoice();
    Solitaire_Game::Undo();
    for (i32 p = 0; p < kPiles; ++p)
        if (piles[p]->stackView)
            piles[p]->Layout(-1);
}

void Baroness::RefreshHands()
{
    // Taken before the base call so that a change of the option shows; a new game is dealt for it
    // only while no move has been made.
    const u8 before = winnableDeals;
    Solitaire_Game::RefreshHands();
    if (NoMovesMade() && winnableDeals != before)
        BeginNewGame();
}

bool Baroness::IsWon()
{
    if (stock && stock->Size() > 0)
        return false;
    for (i32 p = 0; p < kPiles; ++p)
        if (p != kDiscard && piles[p]->Size() > 0)
            return false;
    return true;
}

// A pair is two moves, the second card on top: undoing it takes the first one back too.
void Baroness::OnUndoCard(SolCard* card)
{
    const bool discarded = card && card->hand == piles[kDiscard];
    // For a pair the first call sets undoAgain and the second clears it, so the repeat stops after
    // two cards.
    undoAgain = discarded && !IsKing(card) && !undoAgain;
}

bool Baroness::IsPlayable(SolCard* card)
{
    if (!Choosable(card))
        return false;
    if (IsKing(card))
        return true;
    for (i32 p = 0; p < kPiles; ++p)
        if (p != kDiscard && piles[p] != card->hand && MakeThirteen(card, piles[p]->GetTopCard()))
            return true;
    return false;
}

// Gives 0 until a move is made, unless the game is over.
i32 Baroness::GetScore() { return !gameOver && NoMovesMade() ? 0 : score; }

// The found deal was searched with the stock's first card going to the first column.
void Baroness::ApplyFoundDeal(SolitaireSearchState* state)
{
    deck->Shuffle();
    Solitaire_Game::ApplyFoundDeal(state);
    cycle = 0;
}
