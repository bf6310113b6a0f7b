/*
 * Runs one game of Calculation, in which four fixed base cards lie outside the piles and the other
 * 48 cards form the stock. PrepareDeal lays out the base cards and skips the deal, and the input
 * handlers then keep the player from moving them. NextRank holds the counting rule, and MovesLeft
 * compares it with the top cards of the heaps and the waste.
 */
#include "games/solitaire/rules/Calculation.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolScripts.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/SolOpenDeck.h"
#include "veklib/vekView.h"

namespace {

constexpr i32 kHeaps = 5;
constexpr i32 kRuleAny = 4;
constexpr i32 kRuleNone = 0;

// A pile's outline and whether it takes a card, as an option may leave it out.
void UsePile(SolHand* pile, bool used)
{
    if (!pile)
        return;
    // A heap left out keeps its index, so pile numbers and the block layout stay the same; with no
    // rule for an empty pile it never gets a first card.
    pile->emptyRule = used ? kRuleAny : kRuleNone;
    if (pile->outlineView) {
        if (used)
            pile->outlineView->Show();
        else
            pile->outlineView->Hide();
    }
}

}  // namespace

Solitaire_Game* MakeCalculation() { return new Calculation; }

void Calculation::InitGame()
{
    fourHeaps = GetOption(0);
    cardsPerDeal = 1;
    stockSize = 48;
}

void Calculation::CreateHands()
{
    piles.Create(CALCULATION_GAME_ID);
    UsePile(piles[kHeap + kHeaps - 1], !fourHeaps);
}

// The base cards are laid out where they stay; no card is dealt.
void Calculation::PrepareDeal()
{
    for (i32 i = 0; i < deck->Size(); ++i) {
        SolCard* card = deck->At(i);
        for (const SolFixedCard& base : kBase)
            if (card->GetRank() == base.rank && card->GetSuit() == base.suit)
                LaySolFixedCard(card, base.x, base.y);
    }
    SkipSolDealToEnd();
}

void Calculation::OnDealDone()
{
    dealing = false;
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

void Calculation::StartDrag(SolCard* card, i32 x, i32 y)
{
    // Base cards stay where they were laid, so a drag on one is dropped before the common code
    // sees it.
    if (!IsSolFixedCard(card, kBase, 4))
        Solitaire_Game::StartDrag(card, x, y);
}

void Calculation::CardClicked(SolCard* card, i32 x, i32 y)
{
    if (!IsSolFixedCard(card, kBase, 4))
        Solitaire_Game::CardClicked(card, x, y);
}

void Calculation::SaveGame(void* block) { SolSaveOpenGame(*this, kCalculationBlock, savedState, block); }

void Calculation::RestoreGame(const void* block)
{
    SolRestoreOpenGame(*this, kCalculationBlock, savedState, block);
}

bool Calculation::IsSoundBlock(const u8* region, size_t size)
{
    return IsSoundSolFixedBlock(kCalculationBlock, region, size, kBase, 4);
}

i32 Calculation::NextRank(i32 f)
{
    const i32 step = CalcHand::FoundationStep(f);
    const SolCard* top = piles[f]->GetTopCard();
    // An empty foundation counts from its base card, whose rank equals the step. With step 3 the
    // first card wanted is 3 + 3 = 6.
    const i32 last = top ? top->GetRank() : step;
    if (last == 13)
        return 0;
    // Ranks wrap past the king: step 3 after a queen gives 15 - 13 = 2. As 13 is prime, each step
    // meets every rank once and reaches the king last.
    return last + step > 13 ? last + step - 13 : last + step;
}

bool Calculation::MovesLeft()
{
    if (stock && stock->Size() > 0)
        return true;
    // Only moves home count. With the stock empty, putting the waste card on a heap would cover a
    // card and uncover none. A finished foundation wants rank 0, which no card has.
    for (i32 p = kHeap; p <= kWaste; ++p) {
        const SolCard* c = piles[p]->GetTopCard();
        for (i32 f = kFoundation; c && f < kPiles; ++f)
            if (c->GetRank() == NextRank(f))
                return true;
    }
    return false;
}

void Calculation::RefreshHands()
{
    const u8 four = fourHeaps;
    Solitaire_Game::RefreshHands();
    SolRedealIfChanged(*this, fourHeaps != four);
}
