/*
 * Deals two packs and searches for remaining moves. The deal goes round the ten columns until
 * IsDealFinished sees the last one full, and OnDealDone then redraws the stock. Saving and
 * restoring share the kFortyThievesBlock layout, with savedState as the working copy. MovesLeft
 * changes nothing and stops at the first move it finds.
 */
#include "games/solitaire/rules/FortyThieves.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"

#include <cstring>

namespace {

constexpr i32 kDealtPerColumn = 4;
// The columns' fill a move into them is counted against.
constexpr i32 kColumnRoom = 13;

bool SameSuitNext(const SolCard* low, const SolCard* high)
{
    return low->GetSuit() == high->GetSuit() && low->GetRank() + 1 == high->GetRank();
}

}  // namespace

Solitaire_Game* MakeFortyThieves() { return new FortyThieves; }

void FortyThieves::InitGame()
{
    cardsPerDeal = 1;
    // The 104 cards less ten columns of four.
    stockSize = 64;
}

bool FortyThieves::IsDealFinished(SolHand* hand)
{
    // Dealing returns to column 0 after column 9, so column 9 gets the last card of each round and
    // its fourth card is the fortieth dealt.
    return hand == piles[kWaste - 1] && hand->Size() == kDealtPerColumn;
}

void FortyThieves::OnDealDone()
{
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

void FortyThieves::SaveGame(void* block)
{
    WriteSolBlock(kFortyThievesBlock, *this, savedState);
    std::memcpy(block, savedState, sizeof savedState);
}

void FortyThieves::RestoreGame(const void* block) { RestoreSolBlock(kFortyThievesBlock, *this, savedState, block); }

bool FortyThieves::IsSoundBlock(const u8* region, size_t size)
{
    return IsSoundSolBlock(kFortyThievesBlock, region, size);
}

bool FortyThieves::MovesLeft()
{
    if (stock && stock->Size() > 0)
        return true;
    for (i32 p = kTableau; p <= kWaste; ++p) {
        SolCard* c = piles[p]->GetTopCard();
        for (i32 f = kFoundation; c && f < kPiles; ++f) {
            SolCard* top = piles[f]->GetTopCard();
            // An empty foundation takes any ace; one topped by the 4 of hearts takes only the 5 of
            // hearts.
            if (top ? SameSuitNext(top, c) : c->GetRank() == 1)
                return true;
        }
    }
    // A pair of column tops next in rank and suit, in either order: one goes on the other.
    for (i32 p = kTableau; p < kWaste; ++p) {
        SolCard* c = piles[p]->GetTopCard();
        for (i32 q = kTableau; c && q < kWaste; ++q) {
            if (q == p)
                continue;
            SolCard* t = piles[q]->GetTopCard();
            if (!t)
                return true;
            if (piles[q]->Size() < kColumnRoom && (SameSuitNext(c, t) || SameSuitNext(t, c)))
                return true;
        }
    }
    if (SolCard* c = piles[kWaste]->GetTopCard()) {
        for (i32 q = kTableau; q < kWaste; ++q) {
            SolCard* t = piles[q]->GetTopCard();
            // The waste's card is tried only as the lower one, as no column card goes onto the
            // waste.
            if (!t || (piles[q]->Size() < kColumnRoom && SameSuitNext(c, t)))
                return true;
        }
    }
    return false;
}
