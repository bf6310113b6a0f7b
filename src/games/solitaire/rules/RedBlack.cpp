#include "games/solitaire/rules/RedBlack.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/SolTwoDeck.h"

#include <cstring>

namespace {

constexpr i32 kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
constexpr i32 kRedealField = 0;
// The fill a card may bring a column to in the test of a move left.
constexpr i32 kColumnRoom = 13;

bool GoesOnDown(SolCard* card, SolCard* onto)
{
    return card->GetRank() + 1 == onto->GetRank() && SolHand::IsOtherColor(card, onto);
}

}  // namespace

Solitaire_Game* MakeRedBlack() { return new RedBlack; }

void RedBlack::InitGame()
{
    cardsPerDeal = 1;
    stockSize = 87;
}

void RedBlack::CreateHands()
{
    piles.Create(REDBLACK_GAME_ID);
    redealUsed = 0;
    reset.Place(stock);
}

// The aces go to the deck's end, the first copies of clubs, diamonds, hearts and spades, then the
// second ones: dealt from the end, the second ace of spades reaches pile 16 first. Cards the deal
// lays are not counted, so the score starts at the eight aces.
void RedBlack::PrepareDeal()
{
    static constexpr SolCopyOf kAces[] = {{1, kClubs, 0}, {1, kDiamonds, 0}, {1, kHearts, 0}, {1, kSpades, 0},
                                          {1, kClubs, 1}, {1, kDiamonds, 1}, {1, kHearts, 1}, {1, kSpades, 1}};
    SolMoveCopiesToDeckEnd(*this, kAces, 8);
    score = 8;
}

// The foundations from 16 down, then the columns, then the waste.
i32 RedBlack::GetNextDealHand(i32 i)
{
    if (i < kWaste)
        return i + 1;
    return i - 1 == kWaste ? 0 : i - 1;
}

void RedBlack::OnDealDone()
{
    if (stock)
        stock->Redraw();
    MarkTime(true);
    passes = 0;
}

void RedBlack::SaveGame(void* block)
{
    WriteSolBlock(kRedBlackBlock, *this, savedState);
    WriteSolBlockField(kRedBlackBlock.fields[kRedealField], savedState, redealUsed ? 1 : 0);
    std::memcpy(block, savedState, sizeof savedState);
}

void RedBlack::RestoreGame(const void* block)
{
    RestoreSolBlock(kRedBlackBlock, *this, savedState, block);
    redealUsed = static_cast<u8>(ReadSolBlockField(kRedBlackBlock.fields[kRedealField], savedState));
    reset.Show(stock && stock->Size() == 0 && !redealUsed && piles[kWaste]->Size() > 0);
    passes = redealUsed ? 1 : 0;
}

bool RedBlack::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kRedBlackBlock, region, size); }

// Only empty columns count as places a column's card could go: the waste takes nothing by a move.
bool RedBlack::MovesLeft()
{
    if (stock && stock->Size() > 0)
        return true;
    if (!redealUsed)
        return true;
    for (i32 p = kTableau; p <= kWaste; ++p) {
        SolCard* c = piles[p]->GetTopCard();
        for (i32 f = kFoundation; c && f < kPiles; ++f) {
            SolCard* top = piles[f]->GetTopCard();
            if (top && top->GetRank() + 1 == c->GetRank() && SolHand::IsOtherColor(top, c))
                return true;
        }
    }
    for (i32 p = kTableau; p <= kWaste; ++p) {
        SolCard* c = piles[p]->GetTopCard();
        for (i32 q = kTableau; q < kWaste; ++q) {
            if (q == p)
                continue;
            if (!c) {
                if (p < kWaste && piles[q]->Size() > 1)
                    return true;
            } else if (piles[q]->Size() > 0 && piles[q]->Size() < kColumnRoom && GoesOnDown(c, piles[q]->GetTopCard())) {
                return true;
            }
        }
    }
    return false;
}

// The base undo, which gives cards back from the deck's last index down so that an undone reset
// lays the waste in its old order; an undone reset offers the reset again, the passes staying.
void RedBlack::Undo()
{
    const bool afterReset = redealUsed && stock && stock->Size() > 0;
    Solitaire_Game::Undo();
    if (afterReset && stock->Size() == 0) {
        redealUsed = 0;
        OnStockEmpty();
    }
}

void RedBlack::OnUndoCard(SolCard* card)
{
    if (!card || !card->hand)
        return;
    undoAgain = card->hand->GetLayout() == SOL_PILE_TABLEAU && card->hand->Size() == 1;
}

void RedBlack::OnStockEmpty()
{
    if (!redealUsed && piles[kWaste]->Size() > 0)
        reset.Show(true);
}

void RedBlack::OnStockReset()
{
    if (!undoing) {
        redealUsed = 1;
        passes = 1;
    }
    reset.Show(false);
}
