// The piles of Four Seasons, EuchreSol, Sultan, Mt Olympus, two-pack Spider and Colorado.
#include "games/solitaire/core/SolPileClasses2.h"

#include "base/Assert.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileRow.h"
#include "games/solitaire/core/SolStock.h"

namespace {

constexpr const char* kSource = "card\\solhand";

constexpr i32 kClock = 9;
constexpr i32 kEuchreSol = 14;
constexpr i32 kFourSeasons = 18;
constexpr i32 kColorado = 38;
constexpr i32 kMtOlympus = 40;
constexpr i32 kTwoPkSpider = 42;
constexpr i32 kSultan = 43;

// The other suit of the same colour: spades and clubs pair up, diamonds and hearts.
i32 SameColorSuit(i32 suit)
{
    switch (suit) {
    case 0:
        return 1;
    case 1:
        return 0;
    case 2:
        return 3;
    case 3:
        return 2;
    default:
        VEK_ASSERT(false, kSource);
        return -1;
    }
}

bool IsLeftBower(SolCard* card, i32 trump) { return card->GetRank() == 11 && card->GetSuit() == SameColorSuit(trump); }

bool Follows(SolCard* card, i32 led, i32 trump)
{
    if (IsLeftBower(card, trump))
        return led == trump;
    return card->GetSuit() == led;
}

}  // namespace

bool SolFailsWasteTop(SolCard* card) { return SolHand::LiesUnderTopOf(card, SOL_PILE_WASTE); }

bool SolFailsWasteEntry(const SolHand& pile, SolCard* card)
{
    return pile.GetLayout() == SOL_PILE_WASTE && SolHand::LiesOn(card, SOL_PILE_TABLEAU);
}

void SolFillFromTop(SolHand& pile, SolHand* source)
{
    SolCard* card = source ? source->GetTopCard() : nullptr;
    if (!solGame || !card)
        return;
    solGame->movingCard = card;
    pile.TakeCard(card);
}

bool SolStockHasCards()
{
    return solGame && solGame->stock && solGame->stock->Size() != 0;
}

void SolTurnStock()
{
    solGame->stock->DealCards();
    solGame->stock->Redraw();
}

void ClockHand::Init(i32 index) { InitSolPile(*this, kClock, index); }

void EuchreSolHand::Init(i32 index) { InitSolPile(*this, kEuchreSol, index); }

void FourSeasonsHand::Init(i32 index) { InitSolPile(*this, kFourSeasons, index); }

void ColoradoHand::Init(i32 index) { InitSolPile(*this, kColorado, index); }

void MtOlympusHand::Init(i32 index) { InitSolPile(*this, kMtOlympus, index); }

void TwoPkSpiderHand::Init(i32 index) { InitSolPile(*this, kTwoPkSpider, index); }

// A column of two packs can grow past the cloth's foot: past its eighteenth card the fan closes
// to 3 pixels a card, which keeps forty cards on the table.
namespace {
constexpr i32 kTwoPkOpenCards = 18;
}

void TwoPkSpiderHand::AddCardOffset() { StepNextPlace(Size() < kTwoPkOpenCards ? 17 : 3, 20); }

void TwoPkSpiderHand::RemoveCardOffset() { StepNextPlace(-(Size() < kTwoPkOpenCards - 1 ? 17 : 3), -20); }

void SultanHand::Init(i32 index) { InitSolPile(*this, kSultan, index); }

bool FourSeasonsHand::CanAccept(SolCard* card)
{
    if (!card || (GetLayout() == SOL_PILE_WASTE && card->hand) || SolFailsWasteTop(card))
        return false;
    return SolHand::CanAccept(card);
}

bool SultanHand::CanAccept(SolCard* card)
{
    if (!card || SolFailsWasteTop(card))
        return false;
    return SolHand::CanAccept(card);
}

bool EuchreSolHand::CanAccept(SolCard* card)
{
    Solitaire_Game* game = solGame;
    if (!card || !game || GetHandNumber() != kTrick)
        return false;
    const i32 trump = game->trumpSuit;
    if (trump == -1)
        return false;
    SolHand* led = game->GetHand(kLed);
    const bool noLead = !led || led->Size() == 0;
    if (game->playerLeads && Size() == 0 && !game->dealing && noLead)
        return true;
    if (noLead || game->dealing)
        return false;
    SolCard* leadCard = led->GetTopCard();
    const i32 suit = IsLeftBower(leadCard, trump) ? trump : leadCard->GetSuit();
    bool canFollow = false;
    for (i32 i = 0; i < kHandPiles; ++i)
        if (SolHand* pile = game->GetHand(i))
            for (i32 k = 0; k < pile->Size(); ++k)
                canFollow |= Follows(pile->At(k), suit, trump);
    // A left bower may still go as its printed suit when that suit is led.
    return !canFollow || card->GetSuit() == suit || (IsLeftBower(card, trump) && suit == trump);
}

bool MtOlympusHand::CanAccept(SolCard* card)
{
    if (!card || SolHand::LiesOn(card, SOL_PILE_FOUNDATION) || Size() >= capacity)
        return false;
    SolCard* top = GetTopCard();
    if (GetLayout() == SOL_PILE_FOUNDATION) {
        // A foundation takes one card at a time: a run carried along would land on it whole.
        if (!top || (card->carried && !card->carried->IsEmpty()))
            return false;
        i32 wanted = top->GetRank() + 2;
        if (wanted > 13)
            wanted -= 13;
        return card->GetRank() == wanted && card->GetSuit() == top->GetSuit();
    }
    if (GetLayout() != SOL_PILE_TABLEAU)
        return false;
    if (!top)
        return true;
    const i32 wanted = top->GetRank() - 2;
    return wanted >= 1 && card->GetRank() == wanted && card->GetSuit() == top->GetSuit();
}

void MtOlympusHand::RemoveCard(SolCard* card)
{
    SolHand::RemoveCard(card);
    Solitaire_Game* game = solGame;
    if (!game || game->undoing || GetLayout() != SOL_PILE_TABLEAU || Size() != 0 || !SolStockHasCards())
        return;
    // One card to the emptied column, then the stock turns its nine again.
    game->cardsPerDeal = 1;
    game->stock->SetNumCardsToGet(1);
    SolTurnStock();
    game->cardsPerDeal = kCardsPerDeal;
    game->stock->SetNumCardsToGet(kCardsPerDeal);
}

// Columns close up as they grow, so a long one still fits above the bottom of the table.
void MtOlympusHand::AddCardOffset()
{
    const i32 n = Size();
    StepNextPlace(n < 10 ? 16 : n < 20 ? 4 : 1, 20);
}

void MtOlympusHand::RemoveCardOffset()
{
    const i32 n = Size();
    StepNextPlace(-(n < 9 ? 16 : n < 19 ? 4 : 1), -20);
}

bool ColoradoHand::CanAccept(SolCard* card)
{
    if (!card)
        return false;
    if (GetLayout() == SOL_PILE_FOUNDATION && Size() == 0) {
        // Each suit has one ascending and one descending foundation.
        const i32 first = GetHandNumber() < kDownFoundations ? kUpFoundations : kDownFoundations;
        for (i32 i = first; i < first + 4; ++i) {
            SolHand* pile = solGame ? solGame->GetHand(i) : nullptr;
            if (pile && pile->GetTopCard() && pile->GetTopCard()->GetSuit() == card->GetSuit())
                return false;
        }
    }
    return SolHand::CanAccept(card);
}

void ColoradoHand::RemoveCard(SolCard* card)
{
    SolHand::RemoveCard(card);
    if (solGame && !solGame->undoing && GetLayout() == SOL_PILE_TABLEAU && Size() == 0 && SolStockHasCards())
        SolTurnStock();
}
