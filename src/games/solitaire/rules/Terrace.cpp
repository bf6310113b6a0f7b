/*
 * Plays a two-deck game whose foundations start from a rank that is settled during play. That base
 * rank is kept in the foundations' emptyRank, not in a field of the game, so CreateHands resets
 * it, SaveGame adds it to the block and RestoreGame sets it again. The deal goes from the terrace
 * to the first three columns and leaves the rest to the stock. MovesLeft and OnUndoCard both allow
 * for empty columns being refilled from the waste.
 */
#include "games/solitaire/rules/Terrace.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"

#include <cstring>

namespace {

constexpr i32 kTerraceCards = 11;
constexpr i32 kBaseField = 0;
// The fill a card may bring a column to in the test of a move left.
constexpr i32 kColumnRoom = 13;

// The order of the arguments sets the direction: a foundation's top goes in as low, a column's top
// as high. A black king and a red ace pass as low and high, since ranks wrap.
bool OtherColourUp(SolCard* low, SolCard* high)
{
    return IsOneRankAboveWrapping(low, high) && SolHand::IsOtherColor(low, high);
}

}  // namespace

Solitaire_Game* MakeTerrace() { return new Terrace; }

void Terrace::InitGame()
{
    cardsPerDeal = 1;
    // With the terrace's 11 cards and one on each of three columns, 90 makes up the 104 of two
    // packs.
    stockSize = 90;
}

// A new game chooses its base rank anew.
void Terrace::CreateHands()
{
    piles.Create(TERRACE_GAME_ID);
    SetSolBaseRank(*this, kFoundation, kPiles, 0);
}

// The terrace's eleven, then the first three columns.
i32 Terrace::GetNextDealHand(i32 i)
{
    // The terrace is named again until it holds eleven; then columns 0, 1 and 2 follow, and
    // IsDealFinished stops at column 2.
    if (i == kTerrace)
        return piles[kTerrace]->Size() < kTerraceCards ? kTerrace : kTableau;
    return i + 1;
}

void Terrace::OnDealDone()
{
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

void Terrace::SaveGame(void* block)
{
    WriteSolBlock(kTerraceBlock, *this, savedState);
    WriteSolBlockField(kTerraceBlock.fields[kBaseField], savedState, GetBaseRank());
    std::memcpy(block, savedState, sizeof savedState);
}

void Terrace::RestoreGame(const void* block)
{
    RestoreSolBlock(kTerraceBlock, *this, savedState, block);
    // The rank is read from savedState, so this has to follow the restore that fills it.
    SetSolBaseRank(*this, kFoundation, kPiles, ReadSolBlockField(kTerraceBlock.fields[kBaseField], savedState));
}

bool Terrace::IsSoundBlock(const u8* region, size_t size)
{
    if (!IsSoundSolBlock(kTerraceBlock, region, size))
        return false;
    // Read only after the general check has accepted the region's size and fields.
    const i32 base = ReadSolBlockField(kTerraceBlock.fields[kBaseField], region);
    return SolBlockPilesStartAt(kTerraceBlock, region, size, Terrace::kFoundation, Terrace::kPiles, base);
}

// Moves into an empty column do not count: one stays empty only when the waste and the stock are.
bool Terrace::MovesLeft()
{
    if (stock && stock->Size() > 0)
        return true;
    // Expects a card, so the callers test for null first.
    auto home = [this](SolCard* c) {
        for (i32 f = kFoundation; f < kPiles; ++f) {
            SolCard* top = piles[f]->GetTopCard();
            if (top ? OtherColourUp(top, c) : c->GetRank() == piles[f]->emptyRank)
                return true;
        }
        return false;
    };
    for (i32 p = kTableau; p <= kWaste; ++p)
        if (SolCard* c = piles[p]->GetTopCard(); c && home(c))
            return true;
    if (SolCard* c = piles[kTerrace]->GetTopCard(); c && home(c))
        return true;
    // The waste's card may go to a column but is no target itself, hence the different loop ends.
    // A red six counts if a black seven tops another column of fewer than 13 cards.
    for (i32 p = kTableau; p <= kWaste; ++p) {
        SolCard* c = piles[p]->GetTopCard();
        for (i32 q = kTableau; c && q < kWaste; ++q) {
            if (q == p || piles[q]->Size() == 0 || piles[q]->Size() >= kColumnRoom)
                continue;
            if (OtherColourUp(c, piles[q]->GetTopCard()))
                return true;
        }
    }
    return false;
}

void Terrace::OnUndoCard(SolCard* card)
{
    if (!card || !card->hand)
        return;
    // A card alone in its column asks for one more undo step; any other card ends the chain.
    undoAgain = card->hand->GetLayout() == SOL_PILE_TABLEAU && card->hand->Size() == 1;
}
