#include "games/solitaire/rules/Fortress.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/rules/SolOpenDeck.h"

namespace {

constexpr i32 kFoundations = 4;
constexpr i32 kKingsOnly = 2;
constexpr i32 kAnyCard = 4;
constexpr i32 kAce = 1;
constexpr i32 kBaseRank = 3;

}  // namespace

Solitaire_Game* MakeFortress() { return new Fortress; }

void Fortress::InitGame()
{
    acesStartFoundations = GetOption(0);
    kingsOnlyInEmptyRows = GetOption(1);
}

// Each deal starts with no base rank.
void Fortress::CreateHands()
{
    piles.Create(FORTRESS_GAME_ID);
    SolSetFoundationBaseRank(*this, kFoundation, kFoundations, 0);
    SetEmptyRules();
}

void Fortress::SetEmptyRules()
{
    for (i32 p = kRow; p < kPiles; ++p) {
        if (!piles[p])
            continue;
        if (p < kFoundation)
            piles[p]->emptyRule = kingsOnlyInEmptyRows ? kKingsOnly : kAnyCard;
        else
            piles[p]->emptyRule = acesStartFoundations ? kAce : kBaseRank;
    }
}

bool Fortress::IsDealFinished(SolHand*) { return piles[5]->Size() == 6; }

// Five rounds of the rows, then a sixth card each to rows 0 and 5.
i32 Fortress::GetNextDealHand(i32 i)
{
    if (i == 0 && piles[0]->Size() == 6)
        return 5;
    return i == 9 ? 0 : i + 1;
}

void Fortress::OnDealDone() { MarkTime(true); }

void Fortress::SaveGame(void* block)
{
    const i32 fields[] = {SolFoundationBaseRank(*this, kFoundation, kFoundations)};
    SolSaveOpenGame(*this, kFortressBlock, savedState, block, fields);
}

void Fortress::RestoreGame(const void* block)
{
    SolRestoreOpenGame(*this, kFortressBlock, savedState, block);
    SolSetFoundationBaseRank(*this, kFoundation, kFoundations, ReadSolBlockField(kFortressBlock.fields[0], savedState));
}

// A base rank is fixed by the first card home, so none is kept only while every foundation is
// empty; a foundation's bottom card has that rank.
bool Fortress::IsSoundBlock(const u8* region, size_t size)
{
    if (!IsSoundSolBlock(kFortressBlock, region, size))
        return false;
    const i32 base = ReadSolBlockField(kFortressBlock.fields[0], region);
    if (base == 0)
        return SolBlockFoundationsEmpty(kFortressBlock, region, kFoundation, kFoundations);
    return SolBlockFoundationsStartAt(kFortressBlock, region, kFoundation, kFoundations, base, false);
}

// The rows' 13-card limit is no part of the test.
bool Fortress::MovesLeft()
{
    for (i32 r = kRow; r < kFoundation; ++r) {
        SolCard* card = piles[r]->GetTopCard();
        for (i32 f = kFoundation; card && f < kPiles; ++f) {
            const i32 start = acesStartFoundations ? kAce : piles[f]->emptyRank;
            if (SolGoesOnFoundation(piles[f], card, start, true))
                return true;
        }
    }
    for (i32 i = kRow; i < kFoundation; ++i) {
        SolCard* c = piles[i]->GetTopCard();
        if (!c) {
            if (!kingsOnlyInEmptyRows)
                return true;
            for (i32 j = kRow; j < kFoundation; ++j)
                if (SolCard* t = piles[j]->GetTopCard(); t && t->GetRank() == 13)
                    return true;
            continue;
        }
        for (i32 j = kRow; j < kFoundation; ++j) {
            SolCard* t = piles[j]->GetTopCard();
            if (j != i && t && (SolRankAbove(c->GetRank(), t->GetRank(), true) ||
                                SolRankAbove(t->GetRank(), c->GetRank(), true)))
                return true;
        }
    }
    return false;
}

// Before the first move both options apply to the table as it lies.
void Fortress::RefreshHands()
{
    Solitaire_Game::RefreshHands();
    if (NoMovesMade())
        SetEmptyRules();
}
