// The player's moves as the base plays them: a drag dropped on the pile it overlaps most, a right
// click that flies a card (or a run) to the first pile that takes it, the check after each move
// for a win or a dead end, and the marks of playable cards and of the piles a card may go to.
#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "veklib/vekButton.h"
#include "veklib/vekList.h"
#include "veklib/vekMotion.h"
#include "veklib/vekRect.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <string>

namespace {

// Carries a move from the player to the piles and judges the table afterwards. A drag runs from
// StartDrag to DropDragged, which lets DropOnBestHand pick the pile. A click runs from
// CardClicked, which stores movingCard and moveTarget, to CompleteAutoMove, which uses them. Both
// paths add the card to its new pile before taking it off the old one, then set the script idle.
// AfterMove sets the Save and Undo commands, decides whether the game is over and refreshes the
// marks.
constexpr const char* kSource = "card\\solgame";
constexpr i32 kBowling = 5;
constexpr i32 kCanfield = 8;
constexpr i32 kClock = 9;
constexpr i32 kCribSquare = 10;
constexpr i32 kEuchreSol = 14;
constexpr i32 kFlower = 15;
constexpr i32 kGaps = 19;
constexpr i32 kKlondike = 21;
constexpr i32 kLaBelleLucie = 22;
constexpr i32 kScorpion = 27;
constexpr i32 kYukon = 34;
constexpr i32 kSultan = 43;
constexpr i32 kFrameView = 3101001;
constexpr i32 kPassText = 3101054;
constexpr i32 kRunStep = 17;
constexpr i32 kHighlightBit = 5;
constexpr i32 kPassBit = 6;

i32 PlayDelay() { return GetTableContext().GetPlayDelay(0); }

// A card in no pile counts as a top card, which also lets IsBuried use card->hand without a null
// test.
bool IsTopCard(SolCard* card) { return !card->hand || card->hand->GetTopCard() == card; }

// A card under others in any pile (a waste's as much as a tableau's) moves only as a run; in
// Flower's reserve every card is free, as its pick-up has it.
bool IsBuried(SolCard* card)
{
    if (IsTopCard(card))
        return false;
    return !(Solitaire_Game::GameId() == kFlower && card->hand->GetLayout() == SOL_PILE_RESERVE);
}

i32 Overlap(i32 left, i32 top, i32 right, i32 bottom, i32 left2, i32 top2, i32 right2, i32 bottom2)
{
    // Edges are inclusive, hence the 1: columns 0 to 9 and 5 to 14 share 9 - 5 + 1 = 5. Both sides
    // are tested below because two negative ones would multiply to a positive area.
    const i32 w = std::min(right, right2) - std::max(left, left2) + 1;
    const i32 h = std::min(bottom, bottom2) - std::max(top, top2) + 1;
    return w > 0 && h > 0 ? w * h : 0;
}

void HideAll(vekRect* const* rects)
{
    for (i32 i = 0; i < SOL_MAX_HANDS; ++i)
        if (rects[i])
            rects[i]->Hide();
}

}  // namespace

// Tells whether the card moves together with the cards on it. It must lie below the top of a
// tableau pile; Yukon and Scorpion then ask nothing more, while other games want a movable run and
// a sequence rule other than 0.
bool Solitaire_Game::IsRunMove(SolCard* card)
{
    SolHand* pile = card ? card->hand : nullptr;
    if (!pile || pile->GetLayout() != SOL_PILE_TABLEAU || IsTopCard(card))
        return false;
    const i32 id = GameId();
    return id == kYukon || id == kScorpion || (pile->IsMovableRun(card) && pile->sequenceRule != 0);
}

void Solitaire_Game::StartDrag(SolCard* card, i32 x, i32 y)
{
    if (!card || !card->PickUp(x, y))
        return;
    // The lifted card stays listed in its pile until the drop removes it, so the pile is laid out
    // for one card fewer.
    if (card->hand)
        card->hand->Layout(card->hand->Size() - 1);
    card->beingDragged = true;
}

void Solitaire_Game::DropDragged(SolCard* card)
{
    if (!card)
        return;
    // A card let go exactly where it was picked up makes no sound.
    if (card->GetX() != card->GetSavedX() || card->GetY() != card->GetSavedY())
        GetSolTable().PlaySound(SOL_SOUND_CARD);
    if (moveInProgress) {
        if (DropOnBestHand(card)) {
            // The drop has already added the card to its new pile, so the old one is found through
            // the newest move record.
            if (SolHand* from = GetHand(card->Newest().fromHand))
                from->RemoveCard(card);
        } else {
            // No pile took it: the card and those carried with it return to their saved places and
            // priorities.
            card->SetPosition(card->GetSavedX(), card->GetSavedY());
            card->SetPriority(card->GetSavedPriority());
            if (vekList* carried = card->carried) {
                for (i32 i = 0; i < carried->Size(); ++i) {
                    auto* above = static_cast<SolCard*>(carried->At(i));
                    above->SetPosition(above->GetSavedX(), above->GetSavedY());
                    above->SetPriority(above->GetSavedPriority());
                }
                // The list serves one drag, so it is freed and the pointer cleared before another
                // pick-up.
                carried->Release();
                delete carried;
                card->carried = nullptr;
            }
            if (card->hand && card->hand->stackView && card->hand->stackView->IsVisible())
                card->hand->Layout(-1);
        }
        moveInProgress = false;
    }
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 5);
}

// Picks the pile by area of overlap, then asks that pile alone: overlaps of 2400 with pile 3 and
// 1800 with pile 4 ask pile 3, and a refusal is not followed by a try at pile 4. The strict
// comparison gives a tie to the lower index, and no overlap means no pile.
bool Solitaire_Game::DropOnBestHand(SolCard* card)
{
    const i32 w = card->GetWidth(), h = card->GetHeight();
    const i32 left = card->GetX(), top = card->GetY();
    SolHand* best = nullptr;
    i32 bestArea = 0;
    for (i32 i = 0; i < GetNumHands(); ++i) {
        SolHand* pile = GetHand(i);
        // The card's own pile is passed over, so dropping it back home counts as no move and
        // DropDragged restores it.
        if (!pile || pile->GetHandNumber() == card->GetOwner())
            continue;
        const SolCard* topCard = pile->GetTopCard();
        // A filled pile is measured at its top card, an empty one at its home place, both at the
        // dragged card's size.
        const i32 x = topCard ? topCard->GetX() : pile->homeX;
        const i32 y = topCard ? topCard->GetY() : pile->homeY;
        const i32 area = Overlap(left, top, left + w - 1, top + h - 1, x, y, x + w - 1, y + h - 1);
        if (area > bestArea) {
            bestArea = area;
            best = pile;
        }
    }
    if (!best)
        return false;
    if (!best->CanAccept(card)) {
        best->OnDropRefused(card);
        return false;
    }
    best->AddCard(card);
    return true;
}

void Solitaire_Game::CardClicked(SolCard* card, i32 x, i32 y)
{
    if (!card)
        return;
    const bool run = IsRunMove(card);
    if (IsBuried(card) && !run)
        return;
    // Yukon drags any face-up card with whatever lies on it, but a click moves only an ordered run.
    if (run && GameId() == kYukon && !card->hand->IsMovableRun(card))
        return;
    if (moveInProgress)
        return;
    // A single card tries the foundations first and the tableau when none takes it; a run goes
    // straight to the tableau search.
    i32 target = run ? -1 : FindFoundationFor(card);
    if (target == -1)
        target = FindTableauFor(card);
    SolHand* pile = GetHand(target);
    if (!pile)
        return;
    if (run && pile->GetLayout() != SOL_PILE_TABLEAU)
        return;
    SolTable& table = GetSolTable();
    // Set before the script moves on, because CompleteAutoMove takes the card and pile from these
    // fields, and further clicks are turned away while the flag is up.
    moveInProgress = true;
    movingCard = card;
    moveTarget = pile;
    table.EnableCommand(SOL_COMMAND_SAVE, false);
    table.PlaySound(!run && pile->GetLayout() == SOL_PILE_FOUNDATION ? SOL_SOUND_FOUNDATION : SOL_SOUND_CARD);
    SolHand* from = card->hand;
    if (from)
        from->Layout(from->Size() - 1);
    table.SetScriptNext(SOL_SCRIPT_AUTO_MOVE);
    const i32 delay = PlayDelay();
    if (!run) {
        // With no play delay there is no flight to wait for, so the script goes to the auto-move
        // state at once.
        if (delay == 0) {
            table.SetScriptState(SOL_SCRIPT_AUTO_MOVE, 0);
        } else {
            card->SetPriority(100);
            card->moveSpeed = delay;
            card->SetMotion(new vekMotionTo(table.GetRoomScript(), pile->GetNextX(), pile->GetNextY(), false));
        }
    } else {
        if (delay == 0) {
            table.SetScriptState(SOL_SCRIPT_AUTO_MOVE, 0);
        } else {
            const i32 c = card->IndexInHand();
            // The run flies in step: clicked at index 3 in a pile of 6, cards 3, 4 and 5 head for
            // 0, 17 and 34 below the next place, at priorities 103 to 105, which keeps their
            // order.
            for (i32 i = c; from && i < from->Size(); ++i) {
                SolCard* moving = from->At(i);
                moving->SetPriority(100 + i);
                moving->moveSpeed = delay;
                moving->SetMotion(new vekMotionTo(table.GetRoomScript(), pile->GetNextX(),
                                                  pile->GetNextY() + (i - c) * kRunStep, false));
            }
        }
        // The flag is lowered just for PickUp and raised again whatever it answers, so other
        // clicks stay shut out until CompleteAutoMove.
        moveInProgress = false;
        if (card->PickUp(x, y) && from)
            from->Layout(from->Size() - 1);
        moveInProgress = true;
    }
    if (GetOption(kHighlightBit))
        HideAll(dropTargets);
}

void Solitaire_Game::CompleteAutoMove()
{
    if (moveTarget && movingCard) {
        moveTarget->AddCard(movingCard);
        const i32 id = GameId();
        // A card has moved, so another pass through the stock may turn up something; StockMayHelp
        // reads this flag for these two games.
        if (id == kCanfield || id == kKlondike)
            stockRecycled = false;
        if (SolHand* from = GetHand(movingCard->Newest().fromHand))
            from->RemoveCard(movingCard);
    }
    moveInProgress = false;
    movingCard = nullptr;
    moveTarget = nullptr;
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

void Solitaire_Game::AfterMove()
{
    const bool movesLeft = MovesLeft();
    const bool won = IsWon();
    const i32 id = GameId();
    SolTable& table = GetSolTable();
    if (id != kBowling)
        table.EnableCommand(SOL_COMMAND_SAVE, true);
    const bool undoable = !NoMovesMade() && deck->moveCounter > 0;
    // Undo is closed whenever there is nothing to take back, but opened just in the games that
    // offer it.
    if (!undoable || (!IsArcadeSolGame(id) && id != kEuchreSol && id != kClock)) {
        ShowUndo(undoable);
    }
    bool over = won;
    if (!won) {
        // A game goes on while a move is left or a stock with cards may still help; Bowling goes
        // by its own gameOver flag instead.
        const bool stockOffers = stock && stock->Size() != 0 && StockMayHelp();
        over = id == kBowling ? gameOver : !stockOffers && !movesLeft;
    }
    if (over) {
        // Time and flag are set before the script goes on, so EndGame neither stamps the clock
        // again nor takes the game as given up.
        MarkTime(false);
        gameOver = true;
        OnStockReset();
        // A win already counted, as after an undo, goes to the end without a second celebration.
        table.SetScriptState(won && !winRecorded ? SOL_SCRIPT_CELEBRATE : SOL_SCRIPT_END, 0);
    }
    UpdateHighlights();
}

void Solitaire_Game::ShowUndo(bool open)
{
    GetSolTable().EnableCommand(SOL_COMMAND_UNDO, open);
    if (undoButton)
        undoButton->SetEnabled(open);
}

// Klondike and Canfield want a playable card in the stock or a stock not marked as recycled.
// Elsewhere a stock with cards left is enough to keep the game open.
bool Solitaire_Game::StockMayHelp()
{
    const i32 id = GameId();
    if (id != kKlondike && id != kCanfield)
        return true;
    return StockHasPlayableCard() || !stockRecycled;
}

bool Solitaire_Game::CanMoveAnywhere(SolCard* card) { return FindFoundationFor(card) != -1 || FindTableauFor(card) != -1; }

// Looks ahead through the undealt cards without dealing; the ones that count are those that would
// top a dealt group. With 8 cards dealt by threes, the third and sixth from the top index down are
// tried, then the eighth, which tops the last group of two.
bool Solitaire_Game::StockHasPlayableCard()
{
    if (!stock || !stock->CanDeal() || deck->GetTop() < 0)
        return false;
    const i32 n = stock->GetNumCardsToGet();
    // Also keeps the remainders below from dividing by zero.
    if (n <= 0)
        return false;
    if (stock->Size() >= n) {
        i32 counted = 0;
        for (i32 i = deck->GetTop(); i >= 0; --i) {
            SolCard* card = deck->At(i);
            if (card->inPlay)
                continue;
            if (++counted % n == 0 && CanMoveAnywhere(card))
                return true;
        }
    }
    if (stock->Size() % n != 0) {
        SolCard* last = nullptr;
        // Cards are turned from the top index down, so the lowest index not in play is the last
        // one to come.
        for (i32 i = 0; i < deck->Size() && !last; ++i)
            if (!deck->At(i)->inPlay)
                last = deck->At(i);
        if (!last) {
            Assert("lastCard", kSource, __LINE__);
            return false;
        }
        return CanMoveAnywhere(last);
    }
    return false;
}

// Face-down cards are refused except in CribSquare. A run needs a tableau pile that takes it; a
// single card may also go to a foundation.
bool Solitaire_Game::IsPlayable(SolCard* card)
{
    if (!card || (!card->IsFaceUp() && GameId() != kCribSquare))
        return false;
    const bool run = IsRunMove(card);
    if (!run && IsBuried(card))
        return false;
    if (!run)
        return CanMoveAnywhere(card);
    SolHand* pile = GetHand(FindTableauFor(card));
    return pile && pile->GetLayout() == SOL_PILE_TABLEAU;
}

void Solitaire_Game::UpdateHighlights()
{
    // Hidden before the option is looked at, so turning it off clears the old marks.
    for (vekView* frame : cardFrames)
        if (frame)
            frame->Hide();
    if (!GetOption(kHighlightBit))
        return;
    for (i32 p = 0; p < GetNumHands(); ++p) {
        SolHand* pile = GetHand(p);
        for (i32 k = pile ? pile->Size() - 1 : -1; k >= 0; --k) {
            SolCard* card = pile->At(k);
            // Frames are matched to cards by deck index, so a card keeps its frame whichever pile
            // it lies in.
            const i32 index = deck->IndexOf(card);
            vekView* frame = index >= 0 && index < SOL_MAX_CARDS ? cardFrames[index] : nullptr;
            if (!frame || !IsPlayable(card))
                continue;
            frame->SetPosition(card->GetX() - 2, card->GetY() - 2);
            frame->SetPriority(card->GetPriority());
            frame->Show();
        }
    }
}

void Solitaire_Game::ShowDropTargets(SolCard* card)
{
    // Frames and rectangles are made once; entry 0 stands for its whole array.
    if (!cardFrames[0]) {
        for (vekView*& frame : cardFrames) {
            frame = new vekView;
            frame->InitView(kFrameView, -2, -2, 5, -1);
            frame->SetCel(0);
            frame->SetLevel(255);
            frame->SetPixelHitTest(false);
            frame->Hide();
        }
    }
    if (!dropTargets[0]) {
        for (vekRect*& rect : dropTargets) {
            rect = new vekRect;
            rect->Init(100, 100, 0, 0, 0, -1);
            rect->SetFillColor(0, 255, 0);
            rect->SetFrameColor(0, 0, 0);
            rect->SetLevel(128);
            rect->Hide();
        }
    }
    // The option first: with it off no rule is asked at all.
    const bool on = GetOption(kHighlightBit);
    const bool playable = on && card && IsPlayable(card);
    for (i32 i = 0; i < SOL_MAX_HANDS; ++i) {
        vekRect* rect = dropTargets[i];
        // No card, an unplayable one or an index past the last pile leaves this null and the
        // rectangle hidden, which is how a call with nullptr clears the marks.
        SolHand* pile = playable && i < GetNumHands() ? GetHand(i) : nullptr;
        const bool own = card && card->GetOwner() == i && GameId() != kClock;
        // While a move is under way, a card flying by itself gets no marks; a dragged one does.
        const bool dragged = card && (!moveInProgress || card->beingDragged);
        if (!pile || own || !dragged || !pile->CanAccept(card)) {
            rect->Hide();
            continue;
        }
        const i32 w = card->GetWidth(), h = card->GetHeight();
        i32 left = pile->homeX, top = pile->homeY, width = w, height = h, margin = 4;
        const i32 count = pile->Size();
        if (pile->GetFlag() || count < 2) {
            const i32 nextX = pile->GetNextX(), nextY = pile->GetNextY();
            // Called to measure one step of the pile, but it moves the next place, so both
            // coordinates are put back; otherwise the next card would land a step too far. Four
            // cards at 17 down make the mark 3 * 17 = 51 taller.
            pile->AddCardOffset();
            const i32 dx = pile->GetNextX() - nextX, dy = pile->GetNextY() - nextY;
            pile->SetNextX(nextX);
            pile->SetNextY(nextY);
            const i32 steps = std::max(count - 1, 0);
            width += steps * dx;
            height += steps * dy;
        } else if (pile->stackView) {
            left = pile->stackView->GetX();
            top = pile->stackView->GetY();
            width = pile->stackView->GetWidth();
            height = pile->stackView->GetHeight();
            margin = 1;
        }
        rect->SetPosition(left - margin, top - margin);
        rect->SetSize(width + 2 * margin, height + 2 * margin);
        rect->SetPriority(0);
        rect->Show();
    }
}

void Solitaire_Game::ShowPassCount()
{
    if (!passText) {
        passText = new vekText;
        passText->Init();
        passText->Hide();
    }
    if (!GetOption(kPassBit)) {
        passText->Hide();
        return;
    }
    if (passes < 0)
        return;
    const i32 id = GameId();
    i32 x = 0, y = 0;
    // These two games have a fixed place for the text; others put it by the stock, and without a
    // stock none is placed.
    if (id == kGaps || id == kLaBelleLucie) {
        x = 262;
        y = 435;
    } else if (stock) {
        x = stock->GetX() - (id == kSultan ? 40 : 20);
        y = stock->GetY() + 90;
    } else {
        return;
    }
    passText->SetPosition(x, y);
    passText->SetAlignment(0x30);
    passText->SetBackgroundColor(255, 238, 196);
    passText->SetText(FormatTableText(GetText(kPassText), {std::to_string(passes)}).c_str());
    passText->Show();
}
