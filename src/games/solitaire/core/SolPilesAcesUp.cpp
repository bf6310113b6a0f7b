// The pile classes of Aces Up to Eliminator (games 0-13).
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/core/SolPileRow.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"

namespace {

// Judges which cards the piles of these games accept and makes the moves that follow by themselves
// when a card leaves. Each Init passes its game's number and the pile's index to InitSolPile. The
// CanAccept overrides apply a game's own tests, and several leave the remaining cases to
// SolHand::CanAccept. The RemoveCard overrides let SolHand take the card out first and only then
// refill a column or deal again, which they skip while solGame->undoing is set.
constexpr i32 kAcesUp = 0;
constexpr i32 kBakersDozen = 1;
constexpr i32 kBelCastle = 3;
constexpr i32 kBowling = 5;
constexpr i32 kBristol = 6;
constexpr i32 kCalculation = 7;
constexpr i32 kCanfield = 8;
constexpr i32 kCribSquare = 10;
constexpr i32 kEagle = 11;
constexpr i32 kEight = 12;
constexpr i32 kEliminator = 13;

constexpr i32 kAcesUpDiscard = 4;
constexpr i32 kAcesUpFoundation = 5;
constexpr i32 kBowlingFirstFrame = 11;
constexpr i32 kBowlingSecondFrame = 12;
constexpr i32 kBowlingLastPin = 9;
constexpr i32 kCanfieldReserve = 5;
constexpr i32 kEagleReserve = 9;

bool RuleOption(i32 n) { return solGame && solGame->GetRuleOption(n); }

SolCard* BottomCard(SolHand* pile) { return pile ? pile->At(0) : nullptr; }

// Canfield's and Eagle's waste takes only the stock's cards, and a buried card of a waste or
// reserve is not free.
bool TakesFromWasteOrReserve(SolHand& pile, SolCard* card)
{
    // A card that already lies on a pile has a non-null hand, so it can't go to the waste whatever
    // its rank.
    if (pile.GetLayout() == SOL_PILE_WASTE && card->hand)
        return false;
    if (SolHand::LiesUnderTopOf(card, SOL_PILE_WASTE) || SolHand::LiesUnderTopOf(card, SOL_PILE_RESERVE))
        return false;
    return true;
}

// An emptied column takes the reserve's top card at once, as part of the same move.
void RefillFromReserve(SolHand& pile, i32 reserve)
{
    Solitaire_Game* game = solGame;
    // The callers run this after a removal from whichever pile it was, so other layouts and
    // columns that still hold cards drop out here.
    if (!game || game->undoing || pile.GetLayout() != SOL_PILE_TABLEAU || pile.Size() != 0)
        return;
    SolHand* from = game->GetHand(reserve);
    SolCard* card = from ? from->GetTopCard() : nullptr;
    if (!card)
        return;
    GetSolTable().PlaySound(SOL_SOUND_CARD);
    pile.TakeCard(card);
}

}  // namespace

void AcesUpHand::Init(i32 index) { InitSolPile(*this, kAcesUp, index); }

bool AcesUpHand::HasHigherOfSuit(SolCard* card) const
{
    // Only the top cards of piles 0 to 3 count. The comparison is strict, so a column's own top
    // can't qualify itself: a 5 needs a top of its suit with rank 6 or more.
    for (i32 i = 0; card && solGame && i < 4; ++i) {
        SolHand* pile = solGame->GetHand(i);
        SolCard* top = pile ? pile->GetTopCard() : nullptr;
        if (top && top->GetSuit() == card->GetSuit() && top->GetRank() > card->GetRank())
            return true;
    }
    return false;
}

bool AcesUpHand::CanAccept(SolCard* card)
{
    if (!card || Size() + 1 > capacity || !CanTakeFrom(card))
        return false;
    // With option 0 off, pile 4 takes whatever card passed the tests above, regardless of rank and
    // suit.
    if (GetHandNumber() == kAcesUpDiscard && !RuleOption(0))
        return true;
    if (GetLayout() == SOL_PILE_TABLEAU && Size() == 0)
        return true;
    return GetHandNumber() == kAcesUpFoundation && HasHigherOfSuit(card);
}

void BakersHand::Init(i32 index) { InitSolPile(*this, kBakersDozen, index); }

void BelCastleHand::Init(i32 index) { InitSolPile(*this, kBelCastle, index); }

void BowlingHand::Init(i32 index) { InitSolPile(*this, kBowling, index); }

bool BowlingHand::CanAccept(SolCard* card)
{
    Solitaire_Game* game = solGame;
    if (!card || !game)
        return false;
    if (GetLayout() == SOL_PILE_FOUNDATION) {
        if (Size() >= capacity)
            return false;
        if (GetHandNumber() == kBowlingFirstFrame)
            return true;
        SolHand* first = game->GetHand(kBowlingFirstFrame);
        // The second frame stays shut until the first has reached its capacity.
        return GetHandNumber() == kBowlingSecondFrame && first && first->Size() >= first->capacity;
    }
    if (GetLayout() != SOL_PILE_TABLEAU)
        return false;
    if (Size() > 0)
        return BottomCard(this)->GetRank() == card->GetRank();
    // An empty pin's place keeps the triangle's order: lower pins below the card, higher above.
    for (i32 i = 0; i <= kBowlingLastPin; ++i) {
        // Empty pins set no limit. With a 4 at the bottom of pin 2 and a 9 at the bottom of pin 6,
        // an empty pin 4 takes ranks 5 to 8; an equal rank is refused too.
        SolCard* bottom = BottomCard(game->GetHand(i));
        if (!bottom || i == GetHandNumber())
            continue;
        if (i < GetHandNumber() && bottom->GetRank() >= card->GetRank())
            return false;
        if (i > GetHandNumber() && bottom->GetRank() <= card->GetRank())
            return false;
    }
    return true;
}

void BowlingHand::AddCardOffset()
{
    if (GetLayout() == SOL_PILE_FOUNDATION)
        Hand::AddCardOffset();
}

void BristolHand::Init(i32 index) { InitSolPile(*this, kBristol, index); }

bool BristolHand::CanAccept(SolCard* card)
{
    if (LiesUnderTopOf(card, SOL_PILE_WASTE))
        return false;
    return SolHand::CanAccept(card);
}

void CalcHand::Init(i32 index) { InitSolPile(*this, kCalculation, index); }

i32 CalcHand::FoundationStep(i32 handNumber) { return handNumber >= 6 && handNumber <= 9 ? handNumber - 5 : 0; }

bool CalcHand::CanAccept(SolCard* card)
{
    if (!card || LiesOn(card, SOL_PILE_FOUNDATION) || Size() >= capacity)
        return false;
    // A column takes any rank but no card from another column, so a card put down here can only go
    // on to a foundation.
    if (GetLayout() == SOL_PILE_TABLEAU)
        return emptyRule != 0 && !LiesOn(card, SOL_PILE_TABLEAU);
    if (GetLayout() != SOL_PILE_FOUNDATION)
        return false;
    // Piles 6 to 9 climb by 1 to 4 ranks, wrapping past 13. On pile 8 the step is 3, so a top card
    // of rank 12 gives 15, less 13, and the pile wants a 2. A top card of rank 13 closes the pile.
    const i32 step = FoundationStep(GetHandNumber());
    const SolCard* top = GetTopCard();
    const i32 base = top ? top->GetRank() : step;
    i32 expected = base + step;
    if (expected > 13)
        expected -= 13;
    return base != 13 && card->GetRank() == expected;
}

void CanfieldHand::Init(i32 index) { InitSolPile(*this, kCanfield, index); }

bool CanfieldHand::CanAccept(SolCard* card)
{
    return card && TakesFromWasteOrReserve(*this, card) && SolHand::CanAccept(card);
}

void CanfieldHand::RemoveCard(SolCard* card)
{
    // The removal has to come first: the refill acts only on a pile of size 0, and before this
    // call the leaving card still counts.
    SolHand::RemoveCard(card);
    RefillFromReserve(*this, kCanfieldReserve);
}

void CribSquareHand::Init(i32 index) { InitSolPile(*this, kCribSquare, index); }

void CribSquareHand::RemoveCard(SolCard* card)
{
    SolHand::RemoveCard(card);
    // Placing the waste's card brings the next one from the stock at once, except during an undo.
    if (solGame && !solGame->undoing && GetLayout() == SOL_PILE_WASTE && solGame->stock) {
        solGame->stock->DealCards();
        solGame->stock->Redraw();
    }
}

void EagleHand::Init(i32 index) { InitSolPile(*this, kEagle, index); }

bool EagleHand::CanAccept(SolCard* card)
{
    return card && TakesFromWasteOrReserve(*this, card) && SolHand::CanAccept(card);
}

void EagleHand::RemoveCard(SolCard* card)
{
    SolHand::RemoveCard(card);
    RefillFromReserve(*this, kEagleReserve);
}

void EightHand::Init(i32 index) { InitSolPile(*this, kEight, index); }

void EliminatorHand::Init(i32 index) { InitSolPile(*this, kEliminator, index); }

bool EliminatorHand::CanAccept(SolCard* card)
{
    // The reserve is closed unless option 1 is on. An empty one then takes any card, while one
    // that holds cards follows the common rules below.
    if (GetLayout() == SOL_PILE_RESERVE) {
        if (!RuleOption(1))
            return false;
        if (Size() == 0)
            return card != nullptr;
    }
    return SolHand::CanAccept(card);
}
