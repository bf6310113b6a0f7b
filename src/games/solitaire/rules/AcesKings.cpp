/*
 * Deals Aces and Kings, saves and restores it through its block layout, and judges whether play
 * can go on. The deal fills both reserves, then the cells, and leaves 74 cards to the stock. Score
 * and win both come from counting the foundations afresh, so no running total has to be kept in
 * step with moves or undos.
 */
#include "games/solitaire/rules/AcesKings.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"

#include <cstring>

namespace {

constexpr i32 kReserveCards = 13;

// Whether an ascending (or descending) foundation takes the card by rank alone.
bool GoesUp(SolHand* f, SolCard* c)
{
    SolCard* top = f->GetTopCard();
    return top ? top->GetRank() + 1 == c->GetRank() : c->GetRank() == 1;
}

bool GoesDown(SolHand* f, SolCard* c)
{
    SolCard* top = f->GetTopCard();
    return top ? top->GetRank() == c->GetRank() + 1 : c->GetRank() == 13;
}

}  // namespace

Solitaire_Game* MakeAcesKings() { return new AcesKings; }

void AcesKings::InitGame()
{
    cardsPerDeal = 1;
    stockSize = 74;
}

// The reserves in turn until the right one holds its thirteen, then the cells.
i32 AcesKings::GetNextDealHand(i32 i)
{
    // Piles run 5, 6, 5, 6 until each reserve has 13 cards, then 0 to 3, where IsDealFinished
    // stops the deal: 26 + 4 = 30 dealt, 74 of 104 left.
    if (i == kRightReserve)
        return piles[kRightReserve]->Size() < kReserveCards ? kLeftReserve : kCells;
    return i + 1;
}

void AcesKings::OnDealDone()
{
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

void AcesKings::SaveGame(void* block)
{
    WriteSolBlock(kAcesKingsBlock, *this, savedState);
    std::memcpy(block, savedState, sizeof savedState);
}

void AcesKings::RestoreGame(const void* block) { RestoreSolBlock(kAcesKingsBlock, *this, savedState, block); }

bool AcesKings::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kAcesKingsBlock, region, size); }

i32 AcesKings::GetScore()
{
    i32 n = 0;
    for (i32 f = kUpFoundation; f < kPiles; ++f)
        n += piles[f] ? piles[f]->Size() : 0;
    return n;
}

bool AcesKings::MovesLeft()
{
    // Any card left in the stock counts as a move, so the piles are searched only once it is
    // empty.
    if (stock && stock->Size() > 0)
        return true;
    for (i32 p = kCells; p < kUpFoundation; ++p) {
        SolCard* c = piles[p]->GetTopCard();
        for (i32 f = kUpFoundation; c && f < kPiles; ++f)
            if (f < kDownFoundation ? GoesUp(piles[f], c) : GoesDown(piles[f], c))
                return true;
    }
    const bool offered = piles[kWaste]->Size() > 0 || piles[kLeftReserve]->Size() > 0 ||
                         piles[kRightReserve]->Size() > 0;
    for (i32 p = kCells; p < kWaste; ++p)
        if (piles[p]->Size() == 0 && offered)
            return true;
    // Foundation tops may change sides, so these count too: a 5 on an upward pile can go onto a 6
    // on a downward one.
    for (i32 p = kUpFoundation; p < kDownFoundation; ++p) {
        SolCard* c = piles[p]->GetTopCard();
        for (i32 f = kDownFoundation; c && f < kPiles; ++f)
            if (GoesDown(piles[f], c))
                return true;
    }
    for (i32 p = kDownFoundation; p < kPiles; ++p) {
        SolCard* c = piles[p]->GetTopCard();
        for (i32 f = kUpFoundation; c && f < kDownFoundation; ++f)
            if (GoesUp(piles[f], c))
                return true;
    }
    return false;
}

void AcesKings::OnUndoCard(SolCard* card)
{
    if (!card || !card->hand)
        return;
    // Set or cleared on each call: a tableau pile holding one card sets it, one holding two clears
    // it.
    undoAgain = card->hand->GetLayout() == SOL_PILE_TABLEAU && card->hand->Size() == 1;
}
