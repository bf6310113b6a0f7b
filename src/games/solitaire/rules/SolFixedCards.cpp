/*
 * Lays cards that belong to no pile, recognises them by rank and suit, and checks them in a saved
 * block. The block check works on a copy: it tests each fixed card there, hides it, and leaves the
 * rest to IsSoundSolBlock, which is told how many cards in play may lie outside the piles.
 */
#include "games/solitaire/rules/SolFixedCards.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolSave.h"

#include <cstring>
#include <vector>

namespace {

constexpr u8 kNoCard = 0xFF;

// The deck index of the card of that rank and suit in the common part, -1 when none.
i32 FindCommonCard(const u8* common, i32 deckSize, i32 rank, i32 suit)
{
    // A value byte holds the rank in its low four bits and the suit above: rank 13 of suit 2 is 13
    // | 32 = 45.
    for (i32 i = 0; i < deckSize; ++i)
        if (common[SOL_COMMON_VALUES + i] == (rank | suit << 4))
            return i;
    return -1;
}

bool InSomePile(const SolBlockLayout& layout, const u8* region, i32 index)
{
    for (i32 r = 0; r < layout.numRuns; ++r)
        for (i32 k = 0; k < layout.runs[r].slots; ++k)
            if (region[layout.runs[r].offset + k] == index)
                return true;
    return false;
}

}  // namespace

void LaySolFixedCard(SolCard* card, i32 x, i32 y)
{
    card->inPlay = true;
    card->SetPosition(x, y);
    card->SetPriority(1);
    card->ShowFace();
    card->Show();
}

bool IsSolFixedCard(const SolCard* card, const SolFixedCard* fixed, i32 count)
{
    for (i32 i = 0; card && i < count; ++i)
        if (card->GetRank() == fixed[i].rank && card->GetSuit() == fixed[i].suit)
            return true;
    return false;
}

bool IsSoundSolFixedBlock(const SolBlockLayout& layout, const u8* region, size_t size, const SolFixedCard* fixed,
                          i32 count)
{
    // The size must equal OwnSize, since the common part is found at that distance from the start.
    if (!region || size != static_cast<size_t>(layout.OwnSize()))
        return false;
    // A copy with the fixed cards hidden: the frame's check then takes them for cards off the table.
    std::vector<u8> copy(region, region + layout.size);
    u8* common = copy.data() + size;
    for (i32 f = 0; f < count; ++f) {
        const i32 i = FindCommonCard(common, layout.deckSize, fixed[f].rank, fixed[f].suit);
        if (i < 0 || !common[SOL_COMMON_IN_PLAY + i] || !common[SOL_COMMON_VISIBLE + i] ||
            !common[SOL_COMMON_FACE_UP + i] || InSomePile(layout, region, i))
            return false;
        // IsSoundSolBlock refuses a visible card that is in no pile. Still in play, the hidden
        // card counts there against the count passed as outOfPiles.
        common[SOL_COMMON_VISIBLE + i] = 0;
    }
    return IsSoundSolBlock(layout, copy.data(), size, 0, count);
}

bool SolBlockPileStartsWith(const SolBlockLayout& layout, const u8* region, i32 pile, i32 rank, i32 suit)
{
    const SolBlockRun* run = FindSolBlockRun(layout, pile);
    if (!run)
        return false;
    // The first slot of a run holds the pile's bottom card, or 0xFF when the pile is empty.
    const u8 bottom = region[run->offset];
    return bottom != kNoCard && bottom < layout.deckSize &&
           region[layout.OwnSize() + SOL_COMMON_VALUES + bottom] == (rank | suit << 4);
}
