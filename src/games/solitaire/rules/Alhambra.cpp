#include "games/solitaire/rules/Alhambra.h"

#include "card/TableContext.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "games/solitaire/rules/SolTwoDeck.h"
#include "veklib/vekMotion.h"

#include <cstring>

namespace {

constexpr i32 kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
constexpr i32 kReserveCards = 4;
constexpr i32 kPassesField = 0;
constexpr i32 kStockSizeField = 1;

bool Neighbours(const SolCard* a, const SolCard* b)
{
    const i32 x = a->GetRank(), y = b->GetRank();
    return x - y == 1 || y - x == 1 || (x == 13 && y == 1) || (x == 1 && y == 13);
}

}  // namespace

Solitaire_Game* MakeAlhambra() { return new Alhambra; }

void Alhambra::InitGame()
{
    cardsPerDeal = 1;
    stockSize = 64;
}

void Alhambra::CreateHands()
{
    piles.Create(ALHAMBRA_GAME_ID);
    passes = 0;
    reRecordedFrom = reRecordedTo = -1;
    reset.Place(stock);
}

// The first ace of clubs, diamonds, spades and hearts, then the first king of diamonds, clubs,
// hearts and spades go to the deck's end: dealt from it, pile 17 gets the king of spades. Cards
// the deal lays are not counted, so the score starts at eight.
void Alhambra::PrepareDeal()
{
    static constexpr SolCopyOf kBases[] = {{1, kClubs, 0},     {1, kDiamonds, 0}, {1, kSpades, 0},
                                           {1, kHearts, 0},    {13, kDiamonds, 0}, {13, kClubs, 0},
                                           {13, kHearts, 0},   {13, kSpades, 0}};
    SolMoveCopiesToDeckEnd(*this, kBases, 8);
    score = 8;
}

bool Alhambra::IsDealFinished(SolHand* hand) { return hand == piles[kSlot - 1] && hand->Size() == kReserveCards; }

// The foundations from 17 down, then the reserves round and round.
i32 Alhambra::GetNextDealHand(i32 i)
{
    if (i < kUpFoundation)
        return i + 1 == kSlot ? 0 : i + 1;
    return i - 1 == kWastePile ? 0 : i - 1;
}

void Alhambra::OnDealDone()
{
    if (stock)
        stock->Redraw();
    MarkTime(true);
    passes = 0;
}

bool Alhambra::GoesToWastePile(SolCard* card)
{
    if (!card || !card->hand || moveInProgress)
        return false;
    if (card->hand == piles[kSlot])
        return piles[kSlot]->Size() > 0;
    return card->hand->GetLayout() == SOL_PILE_RESERVE && card->hand->GetTopCard() == card &&
           piles[kWastePile]->CanAccept(card);
}

// The base click sends a card home; one it left goes onto the waste pile when that takes it.
void Alhambra::CardClicked(SolCard* card, i32 x, i32 y)
{
    Solitaire_Game::CardClicked(card, x, y);
    if (!GoesToWastePile(card))
        return;
    SolHand* pile = piles[kWastePile];
    SolTable& table = GetSolTable();
    moveInProgress = true;
    movingCard = card;
    moveTarget = pile;
    table.EnableCommand(SOL_COMMAND_SAVE, false);
    table.PlaySound(SOL_SOUND_CARD);
    if (SolHand* from = card->hand)
        from->Layout(from->Size() - 1);
    table.SetScriptNext(SOL_SCRIPT_AUTO_MOVE);
    const i32 delay = GetTableContext().GetPlayDelay(0);
    if (delay == 0) {
        table.SetScriptState(SOL_SCRIPT_AUTO_MOVE, 0);
    } else {
        card->SetPriority(100);
        card->moveSpeed = delay;
        card->SetMotion(new vekMotionTo(table.GetRoomScript(), pile->GetNextX(), pile->GetNextY(), false));
    }
}

bool Alhambra::IsPlayable(SolCard* card) { return GoesToWastePile(card) || Solitaire_Game::IsPlayable(card); }

void Alhambra::SaveGame(void* block)
{
    WriteSolBlock(kAlhambraBlock, *this, savedState);
    WriteSolBlockField(kAlhambraBlock.fields[kPassesField], savedState, passes);
    WriteSolBlockField(kAlhambraBlock.fields[kStockSizeField], savedState, stockSize);
    std::memcpy(block, savedState, sizeof savedState);
}

void Alhambra::RestoreGame(const void* block)
{
    RestoreSolBlock(kAlhambraBlock, *this, savedState, block);
    passes = ReadSolBlockField(kAlhambraBlock.fields[kPassesField], savedState);
    stockSize = ReadSolBlockField(kAlhambraBlock.fields[kStockSizeField], savedState);
    reset.Show(stock && stock->Size() == 0 && passes < kResets &&
               (piles[kSlot]->Size() > 0 || piles[kWastePile]->Size() > 0));
}

bool Alhambra::IsSoundBlock(const u8* region, size_t size)
{
    return IsSoundSolBlock(kAlhambraBlock, region, size);
}

// A reserve card counts only onto a waste pile that holds a card: an empty one takes none.
bool Alhambra::MovesLeft()
{
    if (stock && stock->Size() > 0)
        return true;
    if (passes < kResets)
        return true;
    if (piles[kSlot]->Size() > 0)
        return true;
    for (i32 p = kReserve; p <= kWastePile; ++p) {
        SolCard* c = piles[p]->GetTopCard();
        for (i32 f = kUpFoundation; c && f < kPiles; ++f) {
            SolCard* top = piles[f]->GetTopCard();
            if (!top || top->GetSuit() != c->GetSuit())
                continue;
            if (f < kDownFoundation ? top->GetRank() + 1 == c->GetRank() : top->GetRank() == c->GetRank() + 1)
                return true;
        }
    }
    if (SolCard* w = piles[kWastePile]->GetTopCard())
        for (i32 p = kReserve; p < kSlot; ++p)
            if (SolCard* c = piles[p]->GetTopCard(); c && c->GetSuit() == w->GetSuit() && Neighbours(c, w))
                return true;
    return false;
}

// An undone reset leaves the old waste pile in the slot, its bottom card first: it goes back onto
// the waste pile from that card up, so the pile keeps its old order, card by card, each a move of
// its own that a further undo returns to the stock.
void Alhambra::Undo()
{
    const bool afterReset = passes > 0 && stock && stock->Size() > 0;
    Solitaire_Game::Undo();
    if (!afterReset || stock->Size() != 0)
        return;
    --passes;
    OnStockEmpty();
    SolHand* slot = piles[kSlot];
    reRecordedFrom = deck->moveCounter;
    while (slot->Size() > 0) {
        SolCard* card = slot->At(0);
        piles[kWastePile]->TakeCard(card);
        card->history[0].fromHand = -1;
    }
    reRecordedTo = deck->moveCounter;
}

void Alhambra::OnStockEmpty()
{
    if (passes < kResets && (piles[kSlot]->Size() > 0 || piles[kWastePile]->Size() > 0))
        reset.Show(true);
}

void Alhambra::OnStockReset()
{
    if (!undoing)
        ++passes;
    reset.Show(false);
}

// The slot's card onto the waste pile, the waste pile into the slot from its bottom card, and the
// slot's cards to the deck's front, so the next pass turns them from the old bottom card up.
void Alhambra::ResetStockHands()
{
    SolHand* slot = piles[kSlot];
    SolHand* waste = piles[kWastePile];
    dealing = true;
    if (SolCard* card = slot->GetTopCard()) {
        slot->RemoveCard(card);
        waste->AddCard(card);
    }
    while (waste->Size() > 0) {
        SolCard* card = waste->At(0);
        waste->RemoveCard(card);
        slot->AddCard(card);
    }
    dealing = false;
    stockSize = slot->Size();
    for (i32 k = 0; k < stockSize; ++k) {
        SolCard* card = slot->At(k);
        deck->Remove(card);
        deck->AddToFront(card);
    }
}
