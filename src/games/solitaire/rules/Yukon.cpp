#include "games/solitaire/rules/Yukon.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolTable.h"

#include <cstring>

namespace {

constexpr i32 kLastColumn = Yukon::kFoundation - 1;
constexpr i32 kLastColumnCards = 11;

bool OneBelow(const SolCard* low, const SolCard* high) { return low->GetRank() + 1 == high->GetRank(); }

}  // namespace

Solitaire_Game* MakeYukon() { return new Yukon; }

void Yukon::InitGame() { alternateColours = GetOption(0); }

void Yukon::SetBuildRule()
{
    for (i32 t = kTableau; t < kFoundation; ++t)
        if (piles[t])
            piles[t]->buildRule = alternateColours ? 7 : 8;
}

void Yukon::CreateHands()
{
    piles.Create(YUKON_GAME_ID);
    SetBuildRule();
}

bool Yukon::IsDealFinished(SolHand* hand)
{
    (void)hand;
    return piles[kLastColumn]->Size() == kLastColumnCards;
}

// Row after row: after the last column, the first column still owed cards; each column owes more
// than the one before, so every row deals from there to the last.
i32 Yukon::GetNextDealHand(i32 i)
{
    if (i != kLastColumn)
        return i + 1;
    for (i32 t = kTableau; t < kFoundation; ++t)
        if (piles[t]->Size() < piles[t]->numFaceDown + piles[t]->numFaceUp)
            return t;
    return kLastColumn;
}

i32 Yukon::FindTableauFor(SolCard* card)
{
    for (i32 t = kTableau; t < kFoundation; ++t)
        if (card && card->hand != piles[t] && piles[t]->CanAccept(card))
            return t;
    return -1;
}

void Yukon::SaveGame(void* block)
{
    WriteSolBlock(kYukonBlock, *this, savedState);
    std::memcpy(block, savedState, sizeof savedState);
}

void Yukon::RestoreGame(const void* block)
{
    RestoreSolBlock(kYukonBlock, *this, savedState, block);
}

bool Yukon::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kYukonBlock, region, size); }

// Branch by branch rather than a search of every legal move: any face-up card counts with
// whatever lies on it, and a face-up king counts for an empty column even at a column's bottom.
bool Yukon::MovesLeft()
{
    for (i32 t = kTableau; t < kFoundation; ++t) {
        SolCard* c = piles[t]->GetTopCard();
        for (i32 f = kFoundation; c && f < kPiles; ++f) {
            SolCard* top = piles[f]->GetTopCard();
            if (top ? SolHand::IsSameSuit(top, c) && OneBelow(top, c) : c->GetRank() == 1)
                return true;
        }
    }
    for (i32 p = kTableau; p < kFoundation; ++p) {
        SolHand* onto = piles[p];
        SolCard* c = onto->GetTopCard();
        for (i32 q = kTableau; q < kFoundation; ++q) {
            SolHand* from = piles[q];
            if (q == p)
                continue;
            for (i32 k = 0; k < from->Size(); ++k) {
                SolCard* d = from->At(from->Size() - 1 - k);
                if (!d->IsFaceUp())
                    continue;
                if (!c) {
                    if (d->GetRank() == 13)
                        return true;
                } else if (onto->Size() + k < kColumnCapacity && OneBelow(d, c) &&
                           (alternateColours ? SolHand::IsOtherColor(d, c) : !SolHand::IsSameSuit(d, c))) {
                    return true;
                }
            }
        }
    }
    return false;
}

void Yukon::RefreshHands()
{
    Solitaire_Game::RefreshHands();
    if (NoMovesMade())
        SetBuildRule();
}
