/*
 * Runs one game of Bristol on top of Solitaire_Game. InitGame reads the options, and CreateHands
 * then builds the piles and writes those options into their rules, so it relies on InitGame having
 * run. Stock cards are spread over the reserves by a counter that outlives the game object.
 * MovesLeft judges the position with its own two tests, GoesHome and GoesOnColumn, which read the
 * option fields directly. Saving and restoring go through kBristolBlock and savedState.
 */
#include "games/solitaire/rules/Bristol.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/SolOpenDeck.h"

namespace {

constexpr i32 kDealt = 3;
constexpr i32 kRuleNone = 0;
constexpr i32 kRuleKing = 2;
constexpr i32 kRuleUp = 1;
constexpr i32 kRuleUpInSuit = 4;
// MovesLeft counts a column move only onto fewer cards than this, whatever the capacity.
constexpr i32 kCountedColumn = 13;

// One counter serves every Bristol object. InitGame leaves it alone, so a new game carries on from
// the reserve where the last one stopped.
i32& ReserveCounter()
{
    static i32 next = Bristol::kReserve;
    return next;
}

}  // namespace

Solitaire_Game* MakeBristol() { return new Bristol; }

i32 Bristol::GetReserveCounter() { return ReserveCounter(); }

void Bristol::InitGame()
{
    kingsOnEmpty = GetOption(0);
    foundationsInSuit = GetOption(1);
    winnableDeals = GetOption(2);
    cardsPerDeal = 3;
    // Eight columns of three take 24 of the 52 cards.
    stockSize = 28;
}

void Bristol::CreateHands()
{
    piles.Create(BRISTOL_GAME_ID);
    ApplyOptionRules();
}

void Bristol::ApplyOptionRules()
{
    // Only columns and foundations depend on options; reserves keep the rules they were created
    // with.
    for (i32 p = 0; p < kPiles; ++p) {
        SolHand* pile = piles[p];
        if (!pile)
            continue;
        if (pile->GetLayout() == SOL_PILE_TABLEAU)
            pile->emptyRule = kingsOnEmpty ? kRuleKing : kRuleNone;
        else if (pile->GetLayout() == SOL_PILE_FOUNDATION)
            pile->buildRule = foundationsInSuit ? kRuleUpInSuit : kRuleUp;
    }
}

// Each call hands out the current reserve and moves the cycle on, so an undone deal dealt again
// lands one step further round when the stock's last card comes alone.
SolHand* Bristol::GetStockTarget()
{
    i32& next = ReserveCounter();
    SolHand* target = piles[next];
    // Reserves run 8, 9, 10, then 8 again. Asking has a side effect, so code that only wants to
    // look must use GetReserveCounter.
    next = next == kFoundation - 1 ? kReserve : next + 1;
    return target;
}

// Cards go round the columns one at a time, so column 7 gets its third card last, and that card
// ends the deal.
bool Bristol::IsDealFinished(SolHand* hand) { return hand == piles[kReserve - 1] && hand->Size() == kDealt; }

void Bristol::OnDealDone()
{
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

void Bristol::SaveGame(void* block) { SolSaveOpenGame(*this, kBristolBlock, savedState, block); }

void Bristol::RestoreGame(const void* block) { SolRestoreOpenGame(*this, kBristolBlock, savedState, block); }

bool Bristol::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kBristolBlock, region, size); }

bool Bristol::GoesHome(SolCard* card)
{
    for (i32 f = kFoundation; f < kPiles; ++f) {
        SolHand* pile = piles[f];
        SolCard* top = pile->GetTopCard();
        // An empty foundation takes an ace of any suit, even when building in suit.
        if (!top ? card->GetRank() == 1
                 : pile->IsDownByStep(card, top) && (!foundationsInSuit || SolHand::IsSameSuit(card, top)))
            return true;
    }
    return false;
}

bool Bristol::GoesOnColumn(SolCard* card, i32 from)
{
    for (i32 t = kTableau; t < kReserve; ++t) {
        // A column's top card must not be tested against itself. A reserve passes 8 to 10, which
        // matches no column.
        if (t == from)
            continue;
        SolHand* pile = piles[t];
        SolCard* top = pile->GetTopCard();
        if (!top ? kingsOnEmpty && card->GetRank() == 13
                 : pile->Size() < kCountedColumn && pile->IsUpByStep(card, top))
            return true;
    }
    return false;
}

bool Bristol::MovesLeft()
{
    if (stock && stock->Size() > 0)
        return true;
    for (i32 t = kTableau; t < kReserve; ++t)
        if (SolCard* c = piles[t]->GetTopCard(); c && GoesHome(c))
            return true;
    for (i32 t = kTableau; t < kReserve; ++t)
        if (SolCard* c = piles[t]->GetTopCard(); c && GoesOnColumn(c, t))
            return true;
    for (i32 r = kReserve; r < kFoundation; ++r)
        if (SolCard* c = piles[r]->GetTopCard(); c && GoesHome(c))
            return true;
    for (i32 r = kReserve; r < kFoundation; ++r)
        if (SolCard* c = piles[r]->GetTopCard(); c && GoesOnColumn(c, r))
            return true;
    return false;
}

void Bristol::RefreshHands()
{
    const u8 winnable = winnableDeals;
    Solitaire_Game::RefreshHands();
    // Winnable deals change the cards themselves and need a new deal; the other two options only
    // change pile rules, set in place before the first move.
    SolRedealIfChanged(*this, winnableDeals != winnable);
    if (NoMovesMade())
        ApplyOptionRules();
}

void Bristol::ApplyFoundDeal(SolitaireSearchState* state) { SolApplyShuffledFoundDeal(*this, state); }
