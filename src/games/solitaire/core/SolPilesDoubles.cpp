// The piles of RedBlack, Terrace, Forty Thieves, Aces and Kings, Batsford, Clock and Alhambra.
#include "games/solitaire/core/SolPileClasses2.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileRow.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"

namespace {

// Adds these games' own conditions for a move and fills emptied columns without the player's help.
// Most CanAccept overrides turn away the special cases first and pass the rest to
// SolHand::CanAccept, while Clock decides alone from the rank. The RemoveCard overrides of
// RedBlack, Terrace and Aces and Kings remove the card, then fill from the waste, turning the
// stock where needed. They rely on the shared solGame and do no filling while it is undoing a
// move.
constexpr i32 kAcesKings = 35;
constexpr i32 kAlhambra = 36;
constexpr i32 kBatsford = 37;
constexpr i32 kFortyThieves = 39;
constexpr i32 kRedBlack = 41;
constexpr i32 kTerrace = 44;

bool IsWasteOrTableau(const SolHand& pile)
{
    return pile.GetLayout() == SOL_PILE_WASTE || pile.GetLayout() == SOL_PILE_TABLEAU;
}

// An emptied column takes the waste's top card, the stock first turning one onto an empty waste.
void RefillFromWaste(SolHand& column, i32 wasteNumber)
{
    // The caller must have checked solGame, which is used here without a test. If waste and stock
    // are both out of cards, the column stays empty.
    SolHand* waste = solGame->GetHand(wasteNumber);
    if (!waste)
        return;
    if (waste->Size() > 0)
        GetSolTable().PlaySound(SOL_SOUND_CARD);
    else if (SolStockHasCards())
        SolTurnStock();
    else
        return;
    SolFillFromTop(column, waste);
}

}  // namespace

void AcesKingsHand::Init(i32 index) { InitSolPile(*this, kAcesKings, index); }

void AlhambraHand::Init(i32 index) { InitSolPile(*this, kAlhambra, index); }

void BatsfordHand::Init(i32 index) { InitSolPile(*this, kBatsford, index); }

void FortyThievesHand::Init(i32 index) { InitSolPile(*this, kFortyThieves, index); }

void RedBlackHand::Init(i32 index) { InitSolPile(*this, kRedBlack, index); }

void TerraceHand::Init(i32 index) { InitSolPile(*this, kTerrace, index); }

bool FortyThievesHand::CanAccept(SolCard* card)
{
    if (!card || SolFailsWasteEntry(*this, card) || SolFailsWasteTop(card))
        return false;
    return SolHand::CanAccept(card);
}

bool RedBlackHand::CanAccept(SolCard* card)
{
    if (!card || SolFailsWasteTop(card))
        return false;
    return SolHand::CanAccept(card);
}

void RedBlackHand::RemoveCard(SolCard* card)
{
    SolHand::RemoveCard(card);
    if (solGame && !solGame->undoing && GetLayout() == SOL_PILE_TABLEAU && Size() == 0)
        RefillFromWaste(*this, kWaste);
}

bool TerraceHand::FoundationsEmpty()
{
    for (i32 i = kFirstFoundation; i < kFirstFoundation + 8; ++i)
        if (SolHand* pile = solGame ? solGame->GetHand(i) : nullptr; pile && pile->Size() > 0)
            return false;
    return true;
}

bool TerraceHand::CanAccept(SolCard* card)
{
    if (!card || SolFailsWasteEntry(*this, card) || SolFailsWasteTop(card))
        return false;
    // Until some foundation holds a card, no card may move from column to column.
    if (LiesOn(card, SOL_PILE_TABLEAU) && GetLayout() == SOL_PILE_TABLEAU && FoundationsEmpty())
        return false;
    // Only the reserve's top card may leave, and never for the waste or a column. It can't be the
    // first foundation card either, so the starting rank comes from elsewhere.
    if (LiesOn(card, SOL_PILE_RESERVE)) {
        if (IsWasteOrTableau(*this) || card->hand->GetTopCard() != card)
            return false;
        if (GetLayout() == SOL_PILE_FOUNDATION && FoundationsEmpty())
            return false;
    }
    return SolHand::CanAccept(card);
}

void TerraceHand::AddCard(SolCard* card)
{
    // The first foundation card fixes the rank every empty foundation starts from.
    if (solGame && !solGame->undoing && GetLayout() == SOL_PILE_FOUNDATION && emptyRank == 0)
        SetFoundationBaseRank(card);
    SolHand::AddCard(card);
}

void TerraceHand::RemoveCard(SolCard* card)
{
    SolHand::RemoveCard(card);
    Solitaire_Game* game = solGame;
    if (!game || game->undoing || GetLayout() != SOL_PILE_TABLEAU || Size() != 0)
        return;
    // The loop visits all the columns, not just this one, so a column left empty earlier gets a
    // card too once one is to be had.
    for (i32 i = 0; i < kColumns; ++i) {
        SolHand* column = game->GetHand(i);
        if (!column || column->Size() != 0)
            continue;
        SolHand* waste = game->GetHand(kWaste);
        if (!waste)
            return;
        if (waste->Size() == 0 && SolStockHasCards())
            SolTurnStock();
        else
            GetSolTable().PlaySound(SOL_SOUND_CARD);
        SolFillFromTop(*column, waste);
    }
}

// The limits 10 and 9 differ because both methods see the size after the change. The tenth card
// arrives at size 10 and steps by 3; when it leaves, the size is 9 and the step back is 3 as well.
// Equal limits would make the place drift.
void TerraceHand::AddCardOffset() { StepNextPlace(Size() < 10 ? 16 : 3, 20); }

void TerraceHand::RemoveCardOffset() { StepNextPlace(-(Size() < 9 ? 16 : 3), -20); }

bool AcesKingsHand::CanAccept(SolCard* card)
{
    if (!card)
        return false;
    const bool fromReserve = LiesOn(card, SOL_PILE_RESERVE);
    if (fromReserve && card->hand->GetTopCard() != card)
        return false;
    // Once the stock is out, the reserves may fill the columns.
    if (fromReserve && GetLayout() == SOL_PILE_TABLEAU && Size() == 0 && solGame && solGame->stock &&
        solGame->stock->Size() == 0)
        return true;
    // The exception for an exhausted stock must come before this line, which refuses every reserve
    // card bound for the waste or a column.
    if (SolFailsWasteEntry(*this, card) || (fromReserve && IsWasteOrTableau(*this)) || SolFailsWasteTop(card))
        return false;
    return SolHand::CanAccept(card);
}

void AcesKingsHand::RemoveCard(SolCard* card)
{
    SolHand::RemoveCard(card);
    // The column gets a freshly turned card, not the one already on the waste. With no stock left
    // it stays empty, open to the reserves.
    if (!solGame || solGame->undoing || GetLayout() != SOL_PILE_TABLEAU || Size() != 0 || !SolStockHasCards())
        return;
    SolTurnStock();
    SolFillFromTop(*this, solGame->GetHand(kWaste));
}

bool BatsfordHand::CanAccept(SolCard* card)
{
    if (!card || SolFailsWasteEntry(*this, card))
        return false;
    // The reserve takes kings only, and none whose carried is set.
    if (GetLayout() == SOL_PILE_RESERVE && (card->GetRank() != 13 || card->carried))
        return false;
    if (SolFailsWasteTop(card))
        return false;
    return SolHand::CanAccept(card);
}

void BatsfordHand::AddCardOffset() { StepNextPlace(14, 20); }

void BatsfordHand::RemoveCardOffset() { StepNextPlace(-14, -20); }

bool ClockHand::CanAccept(SolCard* card)
{
    if (!card || LiesOn(card, SOL_PILE_DISCARD))
        return false;
    // Pile 0 takes aces and pile 12 kings. Pile 13, the middle, would need a rank of 14, so no
    // card can be moved there by this test.
    return card->GetRank() == GetHandNumber() + 1;
}

void ClockHand::AddCard(SolCard* card)
{
    Solitaire_Game* game = solGame;
    // The middle has room for one card, so the king must leave it before the stock turns the next.
    // While dealing, neither step runs.
    if (game && card && GetHandNumber() == kKings && !game->dealing) {
        if (SolHand* middle = game->GetHand(kMiddle))
            middle->RemoveCard(card);
        // The next king's card comes to the middle.
        if (SolStockHasCards())
            SolTurnStock();
    }
    SolHand::AddCard(card);
}

void ClockHand::RemoveCard(SolCard* card)
{
    if (!card)
        return;
    // A 5 on pile 4 is at home, as 4 + 1 is 5, and leaves by the common path. A 5 on pile 8 takes
    // the steps below.
    if ((solGame && solGame->undoing) || card->GetRank() == GetHandNumber() + 1) {
        SolHand::RemoveCard(card);
        return;
    }
    // A card leaving the pile it was dealt to: the card under it stays hidden.
    Remove(card);
    if (GetFlag())
        RemoveCardOffset();
    if (SolCard* top = GetTopCard(); top && GetHandNumber() != kMiddle)
        top->ShowBack();
    Layout(-1);
}

bool AlhambraHand::CanAccept(SolCard* card)
{
    if (!card || GetLayout() == SOL_PILE_RESERVE)
        return false;
    // A reserve card goes here only in suit and one rank up or down: on a 7, a 6 or an 8. King and
    // ace are neighbours both ways, and an empty pile refuses it.
    if (GetLayout() == SOL_PILE_DISCARD && LiesOn(card, SOL_PILE_RESERVE)) {
        SolCard* top = GetTopCard();
        if (!top || top->GetSuit() != card->GetSuit())
            return false;
        const i32 a = top->GetRank(), b = card->GetRank();
        return a - b == 1 || b - a == 1 || (a == 13 && b == 1) || (a == 1 && b == 13);
    }
    return SolHand::CanAccept(card);
}
