#include "games/solitaire/rules/Sultan.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/SolTwoDeck.h"

#include <cstring>

namespace {

constexpr i32 kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
constexpr i32 kPassesField = 0;

}  // namespace

Solitaire_Game* MakeSultan() { return new Sultan; }

void Sultan::InitGame()
{
    cardsPerDeal = 1;
    stockSize = 87;
}

void Sultan::CreateHands()
{
    piles.Create(SULTAN_GAME_ID);
    passes = 0;
    reset.Place(stock);
}

// Dealt from the deck's end, pile 17 first: the first kings of clubs, diamonds, spades and hearts,
// the ace of hearts, then the second kings, the last of hearts to the centre. Cards the deal lays
// are not counted, so the score starts at the nine.
void Sultan::PrepareDeal()
{
    static constexpr SolCopyOf kSquare[] = {{13, kHearts, 1}, {13, kSpades, 1}, {13, kDiamonds, 1},
                                            {13, kClubs, 1},  {1, kHearts, 0},   {13, kHearts, 0},
                                            {13, kSpades, 0}, {13, kDiamonds, 0}, {13, kClubs, 0}};
    SolMoveCopiesToDeckEnd(*this, kSquare, 9);
    score = 9;
}

// The square from 17 down to the centre, then the cells.
i32 Sultan::GetNextDealHand(i32 i)
{
    if (i < kWaste)
        return i + 1;
    return i - 1 == kWaste ? 0 : i - 1;
}

void Sultan::OnDealDone()
{
    dealing = false;
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

void Sultan::SaveGame(void* block)
{
    WriteSolBlock(kSultanBlock, *this, savedState);
    WriteSolBlockField(kSultanBlock.fields[kPassesField], savedState, passes);
    std::memcpy(block, savedState, sizeof savedState);
}

void Sultan::RestoreGame(const void* block)
{
    RestoreSolBlock(kSultanBlock, *this, savedState, block);
    passes = ReadSolBlockField(kSultanBlock.fields[kPassesField], savedState);
    reset.Show(stock && stock->Size() == 0 && passes < kResets && piles[kWaste]->Size() > 0);
}

bool Sultan::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kSultanBlock, region, size); }

bool Sultan::MovesLeft()
{
    if (stock && stock->Size() > 0)
        return true;
    if (passes < kResets)
        return true;
    for (i32 p = kCells; p <= kWaste; ++p) {
        SolCard* c = piles[p]->GetTopCard();
        for (i32 f = kFoundation; c && f < kPiles; ++f) {
            SolCard* top = piles[f]->GetTopCard();
            if (top && SolHand::IsSameSuit(top, c) && IsOneRankAboveWrapping(top, c))
                return true;
        }
    }
    if (piles[kWaste]->Size() > 0)
        for (i32 p = kCells; p < kWaste; ++p)
            if (piles[p]->Size() == 0)
                return true;
    return false;
}

// The base undo gives cards back from the deck's last index down, so an undone reset lays the
// waste in its old order; it takes a pass back and offers the reset again.
void Sultan::Undo()
{
    const bool afterReset = passes > 0 && stock && stock->Size() > 0;
    Solitaire_Game::Undo();
    if (afterReset && stock->Size() == 0) {
        --passes;
        OnStockEmpty();
    }
}

void Sultan::OnStockEmpty()
{
    if (passes < kResets && piles[kWaste]->Size() > 0)
        reset.Show(true);
}

void Sultan::OnStockReset()
{
    if (!undoing)
        ++passes;
    reset.Show(false);
}
