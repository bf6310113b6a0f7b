/*
 * Runs a solitaire whose ten columns are dealt in ever shorter rows, beside a waste pile, a
 * reserve and foundations. During the deal GetNextDealHand names the next pile and IsDealFinished
 * the end, while the file-wide dealPass remembers the current row between calls. MovesLeft goes
 * through the sources of cards in turn and stops at the first legal move.
 */
#include "games/solitaire/rules/Batsford.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"

#include <cstring>

namespace {

constexpr i32 kLastColumn = Batsford::kWaste - 1;
constexpr i32 kLastPass = 9;
// The fill a run may bring a column to in the test of a move left.
constexpr i32 kRunRoom = 25;

i32 dealPass = 0;

bool OneBelow(const SolCard* low, const SolCard* high) { return low->GetRank() + 1 == high->GetRank(); }

bool GoesOnDown(SolCard* card, SolCard* onto) { return OneBelow(card, onto) && SolHand::IsOtherColor(card, onto); }

}  // namespace

Solitaire_Game* MakeBatsford() { return new Batsford; }

i32 Batsford::GetDealPass() { return dealPass; }
void Batsford::SetDealPass(i32 value) { dealPass = value; }

void Batsford::InitGame()
{
    cardsPerDeal = 1;
    // The rows take 10 + 9 + ... + 1 = 55 cards, which with these 49 make 104.
    stockSize = 49;
}

bool Batsford::IsDealFinished(SolHand* hand)
{
    // Every pass reaches the last column, so it must also hold its full count before the deal
    // ends.
    return hand == piles[kLastColumn] && hand->Size() == hand->numFaceDown + hand->numFaceUp;
}

// Pass n deals piles n to 9; the last pass deals pile 9 alone.
i32 Batsford::GetNextDealHand(i32 i)
{
    if (i + 1 < kWaste)
        return i + 1;
    // Kept apart from dealPass because of the reset below: when dealPass reaches 9, pile 9 is
    // still returned while the counter is back at 0 for the next deal.
    const i32 next = ++dealPass;
    if (dealPass >= kLastPass)
        dealPass = 0;
    return next;
}

void Batsford::OnDealDone()
{
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

void Batsford::SaveGame(void* block)
{
    WriteSolBlock(kBatsfordBlock, *this, savedState);
    std::memcpy(block, savedState, sizeof savedState);
}

void Batsford::RestoreGame(const void* block) { RestoreSolBlock(kBatsfordBlock, *this, savedState, block); }

bool Batsford::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kBatsfordBlock, region, size); }

bool Batsford::MovesLeft()
{
    if (stock && stock->Size() > 0)
        return true;
    // An empty foundation takes an ace; any other takes the next rank up in its suit.
    auto home = [this](SolCard* c) {
        for (i32 f = kFoundation; f < kPiles; ++f) {
            SolCard* top = piles[f]->GetTopCard();
            if (top ? SolHand::IsSameSuit(top, c) && OneBelow(top, c) : c->GetRank() == 1)
                return true;
        }
        return false;
    };
    SolCard* w = piles[kWaste]->GetTopCard();
    if (w && home(w))
        return true;
    for (i32 p = kTableau; p < kWaste && w; ++p) {
        SolCard* c = piles[p]->GetTopCard();
        if (c ? GoesOnDown(w, c) : w->GetRank() == 13)
            return true;
    }
    for (i32 p = kTableau; p < kWaste; ++p)
        if (SolCard* c = piles[p]->GetTopCard(); c && home(c))
            return true;
    for (i32 p = kTableau; p < kWaste; ++p) {
        SolHand* onto = piles[p];
        SolCard* c = onto->GetTopCard();
        if (!c)
            continue;
        for (i32 q = kTableau; q < kWaste; ++q) {
            SolHand* from = piles[q];
            // An empty column has no card to give but can take a king, so a king on top of column
            // p counts as a move.
            if (from->Size() == 0) {
                if (c->GetRank() == 13)
                    return true;
                continue;
            }
            if (q == p)
                continue;
            if (GoesOnDown(from->GetTopCard(), c))
                return true;
            // k is the number of cards above u, so the run is k + 1 cards long. Onto a column of
            // 20, k may reach 4: five cards, filling it to 25.
            for (i32 k = 0; k < from->Size(); ++k) {
                SolCard* u = from->At(from->Size() - 1 - k);
                if (u->IsFaceUp() && onto->Size() + k < kRunRoom && GoesOnDown(u, c) &&
                    (k == 0 || from->IsMovableRun(u)))
                    return true;
            }
        }
    }
    // The reserve's top card counts only for a foundation that already holds a card, or for an
    // empty column.
    if (SolCard* r = piles[kReserve]->GetTopCard()) {
        for (i32 f = kFoundation; f < kPiles; ++f) {
            SolCard* top = piles[f]->GetTopCard();
            if (top && SolHand::IsSameSuit(top, r) && OneBelow(top, r))
                return true;
        }
        for (i32 p = kTableau; p < kWaste; ++p)
            if (piles[p]->Size() == 0)
                return true;
    }
    return false;
}
