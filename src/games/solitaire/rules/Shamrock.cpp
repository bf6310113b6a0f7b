/*
 * Deals eighteen fans and keeps the four foundations agreed on the rank they start from. Each
 * foundation carries an emptyRule, set from the option, and an emptyRank, where 0 means that no
 * starting rank is fixed yet. That rank is saved with the piles, put back after them on restore,
 * and cleared when an undo empties the foundations.
 */
#include "games/solitaire/rules/Shamrock.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/rules/SolOpenDeck.h"

namespace {

constexpr i32 kRuleAce = 1;
constexpr i32 kRuleGivenRank = 3;
constexpr i32 kFoundations = 4;
constexpr i32 kBaseField = 0;

}  // namespace

Solitaire_Game* MakeShamrock() { return new Shamrock; }

void Shamrock::CreateHands()
{
    piles.Create(SHAMROCK_GAME_ID);
    for (i32 p = 0; p < kPiles; ++p)
        if (piles[p])
            piles[p]->emptyRank = 0;
    ApplyFoundationRule();
}

void Shamrock::ApplyFoundationRule()
{
    for (i32 f = kFoundation; f < kPiles; ++f)
        if (piles[f])
            piles[f]->emptyRule = acesOnFoundations ? kRuleAce : kRuleGivenRank;
}

// One round of a card to each fan, then two rounds passing the single fan by.
i32 Shamrock::GetNextDealHand(i32 i)
{
    if (i == kFoundation - 1)
        return 0;
    // The single fan is skipped once it holds its card, so 12 is followed by 14. The first round
    // deals 18 cards and the next two 17 each, 52 in all.
    if (i + 1 == kSingleFan && piles[kSingleFan]->Size() > 0)
        return i + 2;
    return i + 1;
}

void Shamrock::SaveGame(void* block)
{
    const i32 fields[] = {SolFoundationBaseRank(*this, kFoundation, kFoundations)};
    SolSaveOpenGame(*this, kShamrockBlock, savedState, block, fields);
}

void Shamrock::RestoreGame(const void* block)
{
    SolRestoreOpenGame(*this, kShamrockBlock, savedState, block);
    SolSetFoundationBaseRank(*this, kFoundation, kFoundations,
                             ReadSolBlockField(kShamrockBlock.fields[kBaseField], savedState));
}

// The base rank is every non-empty foundation's bottom rank; 0 only while all are empty.
bool Shamrock::IsSoundBlock(const u8* region, size_t size)
{
    if (!IsSoundSolBlock(kShamrockBlock, region, size))
        return false;
    const i32 base = ReadSolBlockField(kShamrockBlock.fields[kBaseField], region);
    return SolBlockFoundationsStartAt(kShamrockBlock, region, kFoundation, kFoundations, base, false);
}

bool Shamrock::MovesLeft()
{
    for (i32 p = kFan; p < kFoundation; ++p) {
        SolCard* c = piles[p]->GetTopCard();
        for (i32 f = kFoundation; c && f < kPiles; ++f) {
            SolHand* pile = piles[f];
            SolCard* top = pile->GetTopCard();
            if (!top) {
                // With the option off, a rank of 0 lets any card open the foundation; otherwise
                // the card must have the rank already fixed.
                if (acesOnFoundations ? c->GetRank() == 1 : pile->emptyRank == 0 || pile->emptyRank == c->GetRank())
                    return true;
            } else if (pile->IsDownByStep(c, top) && SolHand::IsSameSuit(c, top)) {
                return true;
            }
        }
    }
    for (i32 p = kFan; p < kFoundation; ++p) {
        SolCard* c = piles[p]->GetTopCard();
        for (i32 q = kFan; c && q < kFoundation; ++q) {
            SolHand* onto = piles[q];
            // An empty fan is never refilled and a fan of three is full, so just those with one or
            // two cards can take another.
            if (q == p || onto->Size() < 1 || onto->Size() > 2)
                continue;
            SolCard* top = onto->GetTopCard();
            if (onto->IsUpByStep(c, top) || onto->IsDownByStep(c, top))
                return true;
        }
    }
    return false;
}

void Shamrock::Undo()
{
    Solitaire_Game::Undo();
    // One card left on a foundation keeps the starting rank fixed; with all four empty, the next
    // card played may choose it again.
    for (i32 f = kFoundation; f < kPiles; ++f)
        if (piles[f]->Size() > 0)
            return;
    SolSetFoundationBaseRank(*this, kFoundation, kFoundations, 0);
}

void Shamrock::RefreshHands()
{
    Solitaire_Game::RefreshHands();
    // The foundations keep the rule they were played under once a move has been made.
    if (NoMovesMade())
        ApplyFoundationRule();
}
