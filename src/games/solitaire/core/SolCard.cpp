/*
 * Lets a card be picked up, dragged with the cards above it, dropped and undone. HandleEvent sorts
 * the input: Press asks the game to start a drag, MoveTo follows the pointer, and Release or
 * leaving the plane hands the drop to the game. PickUp records the offsets and the carried list
 * that MoveTo uses. Each card keeps its own move history, newest first, which PushHistory fills
 * and UndoMove takes back. The deck creates the cards for the current game and deletes them.
 */
#include "games/solitaire/core/SolCard.h"

#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolStock.h"
#include "veklib/vekEvent.h"
#include "veklib/vekList.h"
#include "veklib/vekPlane.h"
#include "veklib/vekView.h"

#include <algorithm>

namespace {

constexpr i32 kHighlightView = 2412;
constexpr i32 kDragPriority = 500;
constexpr i32 kUndoKey = 26;  // Ctrl+Z
constexpr i32 kFlower = 15;
constexpr i32 kPyramid = 26;
constexpr i32 kGolf = 20;
constexpr i32 kSpider = 31;
constexpr i32 kTwoPackSpider = 42;

}  // namespace

SolCard::~SolCard()
{
    Hide();
    delete highlight;
    delete carried;
}

void SolCard::Init()
{
    ZelboCard::Init();
    if (!highlight)
        highlight = new vekView;
    highlight->SetView(kHighlightView);
    highlight->SetCel(0);
    highlight->Init();
    highlight->Hide();
}

i32 SolCard::IndexInHand() const { return hand ? hand->IndexOf(const_cast<SolCard*>(this)) : -1; }

void SolCard::ResetHistory()
{
    ResetFlags();
    SetMotion(nullptr);
    SetOwner(-1);
    Hide();
    // The hand's own list is not touched here, so a hand that still lists the card goes on listing
    // it until it is emptied itself.
    hand = nullptr;
    // A new deal or a restore may come while the card is dragged: the cards it lifted are the
    // deck's again, and the list the pick-up made goes with the drag.
    if (carried) {
        carried->Release();
        delete carried;
        carried = nullptr;
    }
    coveringCard1 = coveringCard2 = nullptr;
    dealtCoveringCard1 = dealtCoveringCard2 = nullptr;
    inPlay = false;
    beingDragged = false;
    std::fill(std::begin(history), std::end(history), SolMoveRecord{});
}

void SolCard::PushHistory()
{
    // Shifts the records one place up to free index 0; the oldest drops out. The ranges overlap,
    // so the copy has to run from the back.
    std::copy_backward(history, history + SOL_HISTORY_SIZE - 1, history + SOL_HISTORY_SIZE);
    SolMoveRecord& record = history[0];
    record = SolMoveRecord{};
    Solitaire_Game* game = solGame;
    // The record describes the card before it moves: owner, face and the card below are read as
    // they stand, so PushHistory must run ahead of the move.
    record.moveNumber = game ? game->deck->moveCounter : 0;
    record.fromHand = GetOwner();
    record.wasFaceDown = !IsFaceUp();
    const i32 index = IndexInHand();
    if (hand && index >= 1)
        record.belowWasFaceDown = !hand->At(index - 1)->IsFaceUp();
    record.carriedOthers = carried != nullptr;
    if (!game)
        return;
    const i32 id = Solitaire_Game::GameId();
    // In the two Spider games the record takes the chain flag over and clears it, so the counter
    // below still advances. In other games the flag stays set and holds the counter: if it is 7,
    // the next record gets 7 as well.
    if (game->chainedMove && (id == kSpider || id == kTwoPackSpider)) {
        game->chainedMove = false;
        record.chainMark = true;
    }
    if (record.fromHand != -1 && !game->resettingStock && !game->chainedMove)
        ++game->deck->moveCounter;
}

void SolCard::UndoMove()
{
    Solitaire_Game* game = solGame;
    if (!game)
        return;
    const SolMoveRecord record = history[0];
    // A record from hand -1 means the card came out of the stock, so undoing it makes the stock
    // one card larger and takes the card off the table.
    if (record.fromHand == -1) {
        if (Stock* stock = game->stock) {
            stock->SetSize(stock->Size() + 1);
            game->deck->SetTop(game->deck->FullTop());
            stock->Redraw();
        }
        game->OnStockReset();
        inPlay = false;
        if (record.wasFaceDown)
            ShowBack();
        else
            ShowFace();
        if (game->stock)
            SetPosition(game->stock->GetX(), game->stock->GetY());
        Hide();
        SetOwner(-1);
        if (hand)
            hand->RemoveCard(this);
        hand = nullptr;
        game->OnUndoToStock();
        if (Solitaire_Game::GameId() == kGolf)
            --game->score;
    } else {
        game->OnUndoCard(this);
        // The card lies in the stock now but came from a hand, as after a waste was turned back,
        // so the stock gives it up. The owner is tested before AddCard puts the card into a pile
        // again.
        if (GetOwner() == -1 && game->stock) {
            game->stock->SetSize(game->stock->Size() - 1);
            game->stock->Redraw();
        }
        if (SolHand* pile = game->GetHand(record.fromHand))
            pile->AddCard(this);
    }
    // Back in the layout, the card must cover its neighbours again, or they would count as free.
    if (Solitaire_Game::GameId() == kPyramid && GetOwner() == 0)
        RelinkCovers();
    std::copy(history + 1, history + SOL_HISTORY_SIZE, history);
    // The oldest record has no older one to take its place: it is cleared, not kept twice.
    history[SOL_HISTORY_SIZE - 1] = SolMoveRecord{};
}

void SolCard::RelinkCovers()
{
    SolHand* layout = solGame ? solGame->GetHand(0) : nullptr;
    for (i32 i = 0; layout && i < layout->Size(); ++i) {
        SolCard* card = layout->At(i);
        // The dealt links remember who covered whom at the start. A link is restored just where
        // its place is empty and this card was the one dealt there.
        if (!card->coveringCard1 && card->dealtCoveringCard1 == this)
            card->coveringCard1 = this;
        if (!card->coveringCard2 && card->dealtCoveringCard2 == this)
            card->coveringCard2 = this;
    }
}

bool SolCard::CanPickUp()
{
    if (!hand)
        return true;
    // Flower's reserve gives its cards up one at a time from anywhere in the fan.
    const bool isTop = hand->GetTopCard() == this ||
                       (Solitaire_Game::GameId() == kFlower && hand->GetLayout() == SOL_PILE_RESERVE);
    // A face-down card passes only as the top one; whether it may then leave is up to the rules
    // below.
    if (!IsFaceUp() && !isTop)
        return false;
    // Rule 0 gives up the top card alone, rules 1 and 2 also a card that heads a movable run, and
    // other values set no limit here.
    const i32 rule = hand->sequenceRule;
    if (rule == 0 && !isTop)
        return false;
    if ((rule == 1 || rule == 2) && !isTop && !hand->IsMovableRun(this))
        return false;
    return hand->moveOutRule == 0 || hand->moveOutRule == 1;
}

bool SolCard::PickUp(i32 x, i32 y)
{
    Solitaire_Game* game = solGame;
    if (!game)
        return false;
    const i32 top = hand ? hand->Size() - 1 : 0;
    i32 index = hand ? IndexInHand() : 0;
    // A move already under way counts as success, but nothing is lifted or saved a second time.
    if (game->moveInProgress)
        return true;
    // Taking the top as index leaves the loop below nothing to carry, so a reserve card is lifted
    // alone.
    if (Solitaire_Game::GameId() == kFlower && hand && hand->GetLayout() == SOL_PILE_RESERVE)
        index = top;
    if (!CanPickUp())
        return false;
    SavePriority();
    SetPriority(kDragPriority);
    SavePosition();
    // The offset keeps the card under the same point of the pointer: pressed at x 110 with the
    // card at 100 it is 10, so a pointer at 150 puts the card at 140.
    m_dragDx = x - GetX();
    m_dragDy = y - GetY();
    for (i32 i = index + 1; hand && i <= top; ++i) {
        SolCard* above = hand->At(i);
        above->SavePriority();
        // Adding the index keeps the fan in order: lifting index 3 of a six-card hand gives 500,
        // 504 and 505.
        above->SetPriority(kDragPriority + i);
        above->SavePosition();
        above->m_dragDx = x - above->GetX();
        above->m_dragDy = y - above->GetY();
        // The list is made just when there is a card above, and PushHistory relies on that: a null
        // list means the card moved alone.
        if (!carried)
            carried = new vekList;
        carried->AddToEnd(above);
    }
    game->moveInProgress = true;
    return true;
}

void SolCard::ShowHighlight()
{
    if (!highlight)
        return;
    highlight->SetPriority(GetPriority() + 1);
    highlight->SetPosition(GetX(), GetY());
    highlight->Show();
}

void SolCard::HideHighlight()
{
    if (highlight)
        highlight->Hide();
}

void SolCard::Press(i32 x, i32 y, bool right)
{
    Solitaire_Game* game = solGame;
    if (!game)
        return;
    const i32 index = IndexInHand();
    // The card's own frame is handled apart, since the loop below skips cards without a hand and
    // the whole of Flower.
    if (const i32 deckIndex = game->deck->IndexOf(this); deckIndex >= 0 && deckIndex < SOL_MAX_CARDS) {
        if (vekView* frame = game->cardFrames[deckIndex])
            frame->Hide();
    }
    // The frames of the cards above go too: they move with this one (Flower's reserve excepted).
    if (hand && index >= 0 && Solitaire_Game::GameId() != kFlower) {
        for (i32 i = index; i < hand->Size(); ++i) {
            const i32 deckIndex = game->deck->IndexOf(hand->At(i));
            if (deckIndex >= 0 && deckIndex < SOL_MAX_CARDS && game->cardFrames[deckIndex])
                game->cardFrames[deckIndex]->Hide();
        }
    }
    if (beingDragged || game->moveInProgress)
        return;
    if (right) {
        if (IsFaceUp())
            game->CardClicked(this, x, y);
        else
            game->UpdateHighlights();
    } else if (IsFaceUp()) {
        game->StartDrag(this, x, y);
    }
}

void SolCard::Release()
{
    if (!beingDragged || !solGame)
        return;
    // The game gets the drop while beingDragged is still set; the flag falls afterwards.
    solGame->DropDragged(this);
    beingDragged = false;
}

void SolCard::MoveTo(i32 x, i32 y)
{
    Solitaire_Game* game = solGame;
    if (!beingDragged || !game || !game->moveInProgress)
        return;
    SetPosition(x - m_dragDx, y - m_dragDy);
    for (i32 i = 0; carried && i < carried->Size(); ++i) {
        auto* above = static_cast<SolCard*>(carried->At(i));
        above->SetPosition(x - above->m_dragDx, y - above->m_dragDy);
    }
}

void SolCard::UndoKey()
{
    Solitaire_Game* game = solGame;
    if (game && !game->moveInProgress && !game->undoing)
        game->UndoCommand();
}

void SolCard::HandleEvent(vekEvent* event)
{
    Solitaire_Game* game = solGame;
    if (!event || !game)
        return;
    // This comes before the claimed test, so a drag that leaves the plane ends even if something
    // else has taken the event.
    if (beingDragged && event->type == kEventMouseMove) {
        const vekPlane* plane = GetPlane();
        const bool outside = event->x < 0 || event->y < 0 ||
                             (plane && (event->x > plane->GetWidth() || event->y > plane->GetHeight()));
        if (outside) {
            game->DropDragged(this);
            beingDragged = false;
        }
    }
    if (event->claimed)
        return;
    const bool key = event->type == kEventKeyPress;
    // A dragged card goes on receiving mouse events when the pointer is off its face, as after a
    // quick movement. Keys have no position to test.
    if (!key && !beingDragged && !ContainsEvent(event))
        return;
    if (!key && game->IsInputBlocked())
        return;
    switch (event->type) {
    case kEventButtonDown:
        event->claimed = true;
        if (event->modifiers & (kModLeftButton | kModRightButton))
            Press(event->x, event->y, (event->modifiers & kModRightButton) != 0);
        break;
    case kEventButtonUp:
        if (beingDragged) {
            Release();
            event->claimed = true;
        }
        break;
    case kEventMouseMove:
        MoveTo(event->x, event->y);
        break;
    case kEventKeyPress:
        if (event->keyCode == kUndoKey && !game->moveInProgress) {
            UndoKey();
            // Claiming the key makes a card that receives the same event later return early, so
            // one press undoes once.
            event->claimed = true;
        }
        break;
    default:
        break;
    }
}

Solitaire_Deck::Solitaire_Deck(bool acesHigh)
{
    const i32 id = Solitaire_Game::GameId();
    // Games 35 to 44 get two packs of 52, 104 cards in all.
    const i32 packs = id >= 35 && id <= 44 ? 2 : 1;
    for (i32 pack = 0; pack < packs; ++pack) {
        for (i32 suit = 0; suit < 4; ++suit) {
            // Six ranks in four suits make a pack of 24 cards.
            if (id == 14) {
                for (i32 rank : {9, 10, 11, 12, 13, 1})
                    SetCard(new SolCard, rank, suit, acesHigh);
            } else if (id == 49) {
                for (i32 rank = 1; rank <= 13; ++rank)
                    SetCard(new SolCard, rank <= 10 ? rank : 1, suit, acesHigh);
            } else {
                for (i32 rank = 1; rank <= 13; ++rank)
                    SetCard(new SolCard, rank, suit, acesHigh);
            }
        }
    }
    for (i32 i = 0; i < Size(); ++i)
        At(i)->ResetHistory();
    SetTop(Size() - 1);
}

Solitaire_Deck::~Solitaire_Deck()
{
    while (Size() > 0) {
        SolCard* card = At(0);
        // Each card leaves the list before it is deleted, so the deck never holds a pointer to a
        // dead card and the loop ends when the size reaches 0.
        Remove(card);
        delete card;
    }
}

// The cast relies on the deck holding SolCard objects, which is what the constructor fills it
// with.
SolCard* Solitaire_Deck::At(i32 i) const { return static_cast<SolCard*>(ZelboDeck::At(i)); }
