/*
 * Runs one game of Canfield, where the first foundation card fixes the rank on which all
 * foundations start. The common deal fills the columns and that foundation; OnDealDone then deals
 * the reserve, sets the base rank and starts the score. The stock hooks show and hide the reset
 * button and count passes. Base rank and passes are saved as extra fields beside the piles, while
 * the button is worked out again from the restored piles.
 */
#include "games/solitaire/rules/Canfield.h"

#include "base/Assert.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kSource = "card\\solgames";
constexpr i32 kBaseRankField = 0;
constexpr i32 kPassesField = 1;

}  // namespace

Solitaire_Game* MakeCanfield() { return new Canfield; }

void Canfield::InitGame()
{
    bigReserve = GetOption(0);
    wholeRunsOnly = GetOption(1);
    winnableDeals = GetOption(2);
    cardsPerDeal = 3;
    // Four column cards and one foundation card are dealt besides the reserve: 52 - 5 - 13 = 34,
    // or 52 - 5 - 10 = 37.
    stockSize = bigReserve ? 34 : 37;
}

void Canfield::SetRunRule()
{
    for (i32 t = kTableau; t < kWaste; ++t)
        if (piles[t])
            piles[t]->sequenceRule = wholeRunsOnly ? 1 : 2;
}

void Canfield::CreateHands()
{
    piles.Create(CANFIELD_GAME_ID);
    SetRunRule();
    reset.Place(stock);
}

// After column 3 the deal jumps to the first foundation, so a card landing there is the last one.
bool Canfield::IsDealFinished(SolHand* hand) { return hand && hand->GetLayout() == SOL_PILE_FOUNDATION; }

void Canfield::OnDealDone()
{
    // The common deal is over by now, so the flag is raised again just while the reserve is dealt.
    dealing = true;
    DealSolReserve(*this, *piles[kReserve], bigReserve ? 13 : 10);
    dealing = false;
    // The base card already lies on its foundation and counts as one, which lets a full game reach
    // 52.
    score = 1;
    SolHand::SetFoundationBaseRank(piles[kFoundation]->GetTopCard());
    if (stock)
        stock->Redraw();
    passes = 0;
    MarkTime(true);
}

void Canfield::SaveGame(void* block)
{
    WriteSolBlock(kCanfieldBlock, *this, savedState);
    WriteSolBlockField(kCanfieldBlock.fields[kBaseRankField], savedState, GetSolBaseRank(*this, kFoundation, kPiles));
    // Redeals are unlimited; the count a block holds stops where its byte does.
    WriteSolBlockField(kCanfieldBlock.fields[kPassesField], savedState, std::clamp(passes, 0, 127));
    // The copy comes last so that the block includes both fields written above.
    std::memcpy(block, savedState, sizeof savedState);
}

void Canfield::RestoreGame(const void* block)
{
    RestoreSolBlock(kCanfieldBlock, *this, savedState, block);
    reset.Show(stock && stock->Size() == 0 && piles[kWaste]->Size() > 0);
    // Fields are read from savedState, so this has to follow RestoreSolBlock, which is handed the
    // block.
    SetSolBaseRank(*this, kFoundation, kPiles, ReadSolBlockField(kCanfieldBlock.fields[kBaseRankField], savedState));
    passes = ReadSolBlockField(kCanfieldBlock.fields[kPassesField], savedState);
}

bool Canfield::IsSoundBlock(const u8* region, size_t size)
{
    if (!IsSoundSolBlock(kCanfieldBlock, region, size))
        return false;
    const i32 base = ReadSolBlockField(kCanfieldBlock.fields[kBaseRankField], region);
    return SolBlockPilesStartAt(kCanfieldBlock, region, size, kFoundation, kPiles, base);
}

bool Canfield::IsWorthMoving(SolCard* card, i32 handFrom, i32 index)
{
    (void)card;
    // Moving the whole column empties it, and there is no card below to look at.
    if (index == 0)
        return true;
    SolHand* from = GetHand(handFrom);
    VEK_ASSERT(from->Size() > 1, kSource);
    VEK_ASSERT(index > 0, kSource);
    SolCard* below = from->At(index - 1);
    // Otherwise a move helps only if it uncovers a face-down card or one that can go home at once.
    return !below->IsFaceUp() || GoesHome(below);
}

// Branch by branch rather than a search of every legal move: a run that uncovers nothing does not
// keep the game alive, and a waste of two cards always does, since it can be turned again.
bool Canfield::MovesLeft()
{
    if (stock && stock->Size() > 0 && StockHasPlayableCard())
        return true;
    SolHand* waste = piles[kWaste];
    if (waste->Size() > 1)
        return true;
    for (i32 t = kTableau; t < kWaste; ++t) {
        SolCard* c = piles[t]->GetTopCard();
        if (c && GoesHome(c))
            return true;
    }
    for (i32 p = kTableau; p < kWaste; ++p) {
        SolHand* onto = piles[p];
        SolCard* c = onto->GetTopCard();
        if (!c)
            continue;
        for (i32 q = kTableau; q < kWaste; ++q) {
            SolHand* from = piles[q];
            // An empty column counts as a move as long as some other column holds a card.
            if (from->Size() == 0)
                return true;
            if (q == p)
                continue;
            for (i32 k = 0; k < from->Size(); ++k) {
                const i32 index = from->Size() - 1 - k;
                SolCard* d = from->At(index);
                // Here k is the number of cards lying on d, so k + 1 cards move and the target may
                // end with at most 25: 24 cards take one more, but not two. A single top card
                // needs no run test.
                if (onto->Size() + k < 25 && IsOneRankAboveWrapping(d, c) && SolHand::IsOtherColor(d, c) &&
                    (k == 0 || from->IsMovableRun(d)) && IsWorthMoving(d, q, index))
                    return true;
            }
        }
    }
    SolCard* r = piles[kReserve]->GetTopCard();
    if (r && GoesHome(r))
        return true;
    SolCard* w = waste->GetTopCard();
    if (w && GoesHome(w))
        return true;
    // The waste holds at most one card here, since two or more returned true earlier.
    for (i32 t = kTableau; t < kWaste && w; ++t) {
        SolCard* c = piles[t]->GetTopCard();
        if (!c || (IsOneRankAboveWrapping(w, c) && SolHand::IsOtherColor(w, c)))
            return true;
    }
    return false;
}

void Canfield::RefreshHands()
{
    const u8 wasBig = bigReserve, wasWhole = wholeRunsOnly, wasWinnable = winnableDeals;
    Solitaire_Game::RefreshHands();
    if (!NoMovesMade())
        return;
    // Reserve size and winnable deals alter the deal, so they need a new game; the run rule can
    // change on the piles in place.
    if (bigReserve != wasBig || winnableDeals != wasWinnable)
        BeginNewGame();
    else if (wholeRunsOnly != wasWhole)
        SetRunRule();
}

void Canfield::OnUndoCard(SolCard* card) { undoAgain = IsSolRefillUndo(card); }

void Canfield::OnStockEmpty()
{
    if (piles[kWaste] && piles[kWaste]->Size() > 0)
        reset.Show(true);
}

void Canfield::OnStockReset()
{
    reset.Show(false);
    // A reset made while undoing is not a new pass by the player.
    if (!undoing)
        ++passes;
}
