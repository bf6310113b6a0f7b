#include "games/solitaire/rules/Colorado.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"

#include <cstring>
#include <vector>

namespace {

constexpr u8 kNoCard = 0xFF;
constexpr i32 kColumns = Colorado::kWaste;
constexpr i32 kOwn = COLORADO_BLOCK_SIZE - SOL_COMMON_SIZE;
constexpr i32 kSlotsOwn = kColoradoSlots.OwnSize();
constexpr i32 kFoundationBytes = 8 * 13;
constexpr i32 kSlotsWaste = kColoradoSlots.runs[Colorado::kWaste].offset;
constexpr i32 kSlotsFoundations = kColoradoSlots.runs[Colorado::kUpFoundation].offset;
constexpr i32 kPlaceBytes = 4 * Colorado::kPiles;

// The saved own part in the walker's form (the common part after it); false when the lists are
// damaged: not exactly one terminator a column within the area, or a card after the last.
bool ToSlots(const u8* own, const u8* common, std::vector<u8>& slots)
{
    slots.assign(static_cast<size_t>(kSlotsOwn + SOL_COMMON_SIZE), kNoCard);
    i32 column = 0, k = 0;
    for (i32 at = 0; at < COLORADO_LISTS; ++at) {
        const u8 b = own[at];
        if (column == kColumns) {
            if (b != kNoCard)
                return false;
            continue;
        }
        if (b == kNoCard) {
            ++column;
            k = 0;
            continue;
        }
        slots[static_cast<size_t>(kColoradoSlots.runs[column].offset + k++)] = b;
    }
    if (column != kColumns)
        return false;
    slots[kSlotsWaste] = own[COLORADO_WASTE_AT];
    std::memcpy(slots.data() + kSlotsFoundations, own + COLORADO_FOUNDATIONS_AT, kFoundationBytes);
    std::memset(slots.data() + kSlotsFoundations + kFoundationBytes, 0,
                static_cast<size_t>(kColoradoSlots.nextX - kSlotsFoundations - kFoundationBytes));
    std::memcpy(slots.data() + kColoradoSlots.nextX, own + COLORADO_NEXT_X, kPlaceBytes);
    std::memcpy(slots.data() + kColoradoSlots.nextY, own + COLORADO_NEXT_Y, kPlaceBytes);
    std::memcpy(slots.data() + kSlotsOwn, common, SOL_COMMON_SIZE);
    return true;
}

bool OneApart(const SolCard* low, const SolCard* high)
{
    return low->GetSuit() == high->GetSuit() && low->GetRank() + 1 == high->GetRank();
}

}  // namespace

Solitaire_Game* MakeColorado() { return new Colorado; }

void Colorado::InitGame()
{
    cardsPerDeal = 1;
    stockSize = 84;
}

// An emptied column first; else the slot, which refuses while it holds a card.
SolHand* Colorado::GetStockTarget()
{
    for (i32 t = kTableau; t < kWaste; ++t)
        if (piles[t]->Size() == 0)
            return piles[t];
    return piles[kWaste];
}

void Colorado::OnDealDone()
{
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

void Colorado::SaveGame(void* block)
{
    std::vector<u8> slots(static_cast<size_t>(kSlotsOwn), 0);
    WriteSolBlockPiles(kColoradoSlots, *this, slots.data());
    SaveCommon(savedState + kOwn);
    std::memset(savedState, kNoCard, COLORADO_LISTS);
    i32 at = 0;
    for (i32 t = kTableau; t < kWaste; ++t) {
        for (i32 k = 0; k < piles[t]->Size() && at < COLORADO_LISTS; ++k)
            savedState[at++] = static_cast<u8>(deck->IndexOf(piles[t]->At(k)));
        // 104 cards and 20 terminators fit the area with room to spare.
        ++at;
    }
    savedState[COLORADO_WASTE_AT] = slots[kSlotsWaste];
    std::memcpy(savedState + COLORADO_FOUNDATIONS_AT, slots.data() + kSlotsFoundations, kFoundationBytes);
    std::memset(savedState + COLORADO_FOUNDATIONS_AT + kFoundationBytes, 0,
                COLORADO_NEXT_X - COLORADO_FOUNDATIONS_AT - kFoundationBytes);
    std::memcpy(savedState + COLORADO_NEXT_X, slots.data() + kColoradoSlots.nextX, kPlaceBytes);
    std::memcpy(savedState + COLORADO_NEXT_Y, slots.data() + kColoradoSlots.nextY, kPlaceBytes);
    std::memcpy(block, savedState, sizeof savedState);
}

void Colorado::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kOwn);
    std::vector<u8> slots;
    // The block was checked before the restore; a damaged one restores no card.
    if (ToSlots(savedState, savedState + kOwn, slots))
        RestoreSolBlockPiles(kColoradoSlots, *this, slots.data());
    MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

bool Colorado::IsSoundBlock(const u8* region, size_t size)
{
    if (!region || size != static_cast<size_t>(kOwn))
        return false;
    std::vector<u8> slots;
    return ToSlots(region, region + size, slots) &&
           IsSoundSolBlock(kColoradoSlots, slots.data(), static_cast<size_t>(kSlotsOwn));
}

// The one-foundation-a-suit rule is not asked: any empty foundation of its direction counts for
// an ace or a king. Slot cards onto columns do not count once the stock is out: they lead nowhere.
bool Colorado::MovesLeft()
{
    if (stock && stock->Size() > 0)
        return true;
    for (i32 p = kTableau; p <= kWaste; ++p) {
        SolCard* c = piles[p]->GetTopCard();
        if (!c)
            continue;
        for (i32 f = kUpFoundation; f < kDownFoundation; ++f) {
            SolCard* top = piles[f]->GetTopCard();
            if (top ? OneApart(top, c) : c->GetRank() == 1)
                return true;
        }
        for (i32 f = kDownFoundation; f < kPiles; ++f) {
            SolCard* top = piles[f]->GetTopCard();
            if (top ? OneApart(c, top) : c->GetRank() == 13)
                return true;
        }
    }
    return false;
}

// A refill undone leaves its column empty: the move that emptied it goes back with it.
void Colorado::OnUndoToStock()
{
    undoAgain = false;
    for (i32 t = kTableau; t < kWaste; ++t)
        if (piles[t]->Size() == 0)
            undoAgain = true;
}

void Colorado::OnUndoCard(SolCard* card)
{
    if (!card || !card->hand)
        return;
    undoAgain = card->hand->GetLayout() == SOL_PILE_TABLEAU && card->hand->Size() == 1;
}
