#include "games/solitaire/rules/MtOlympus.h"

#include "base/LittleEndian.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/SolTwoDeck.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr i32 kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
constexpr u8 kNoCard = 0xFF;
constexpr i32 kOwn = MTOLYMPUS_BLOCK_SIZE - SOL_COMMON_SIZE;
constexpr i32 kColumnCapacity = 30;

i32 stockCounter = 0;

i32 CommonX(const u8* common, i32 i) { return LittleEndianReader(common + SOL_COMMON_POSITIONS + 8 * i, 4).I32(); }
i32 CommonY(const u8* common, i32 i) { return LittleEndianReader(common + SOL_COMMON_POSITIONS + 8 * i + 4, 4).I32(); }

// The cards of each column past its twentieth, by deck index and rising y: in play, shown, named
// in no slot, lying at the column's x below its twentieth card. The columns' x come from the pile
// table, the twentieth card's place from the common part.
std::vector<std::vector<i32>> CardsPastSlots(const u8* own, const u8* common)
{
    std::vector<std::vector<i32>> past(MtOlympus::kColumns);
    bool named[SOL_MAX_CARDS] = {};
    for (i32 at = 0; at < kMtOlympusBlock.nextX; ++at)
        if (own[at] < SOL_MAX_CARDS)
            named[own[at]] = true;
    bool claimed[SOL_MAX_CARDS] = {};
    for (i32 t = 0; t < MtOlympus::kColumns; ++t) {
        const u8 last = own[kMtOlympusBlock.runs[t].offset + MtOlympus::kSlots - 1];
        if (last >= SOL_MAX_CARDS)
            continue;
        const i32 x = CommonX(common, last), y = CommonY(common, last);
        std::vector<i32>& cards = past[static_cast<size_t>(t)];
        for (i32 i = 0; i < SOL_MAX_CARDS; ++i)
            if (!named[i] && !claimed[i] && common[SOL_COMMON_IN_PLAY + i] && common[SOL_COMMON_VISIBLE + i] &&
                CommonX(common, i) == x && CommonY(common, i) > y)
                cards.push_back(i);
        std::sort(cards.begin(), cards.end(), [&](i32 a, i32 b) { return CommonY(common, a) < CommonY(common, b); });
        for (i32 i : cards)
            claimed[i] = true;
    }
    return past;
}

}  // namespace

Solitaire_Game* MakeMtOlympus() { return new MtOlympus; }

i32 MtOlympus::GetStockCounter() { return stockCounter; }
void MtOlympus::SetStockCounter(i32 value) { stockCounter = value; }

void MtOlympus::InitGame()
{
    cardsPerDeal = MtOlympusHand::kCardsPerDeal;
    stockSize = 79;
}

// A refill goes to the first empty column; a deal of nine goes round from where the last left off.
SolHand* MtOlympus::GetStockTarget()
{
    if (cardsPerDeal == 1)
        for (i32 t = kTableau; t < kColumns; ++t)
            if (piles[t]->Size() == 0)
                return piles[t];
    if (stockCounter >= kColumns || stockCounter < 0)
        stockCounter = 0;
    return piles[stockCounter++];
}

// The aces, then the deuces, of clubs, hearts, spades and diamonds, first copy then second, go to
// the deck's end: dealt from it, pile 24 gets the second deuce of diamonds. Cards the deal lays
// are not counted, so the score starts at sixteen.
void MtOlympus::PrepareDeal()
{
    SolCopyOf cards[16] = {};
    i32 n = 0;
    for (i8 rank : {1, 2})
        for (i8 suit : {kClubs, kHearts, kSpades, kDiamonds})
            for (i8 copy : {0, 1})
                cards[n++] = {rank, suit, copy};
    SolMoveCopiesToDeckEnd(*this, cards, n);
    score = 16;
}

// The foundations from 24 down, then the columns.
i32 MtOlympus::GetNextDealHand(i32 i)
{
    if (i < kColumns)
        return i + 1 == kColumns ? 0 : i + 1;
    return i - 1 < kColumns ? 0 : i - 1;
}

void MtOlympus::OnDealDone()
{
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

void MtOlympus::SaveGame(void* block)
{
    WriteSolBlock(kMtOlympusBlock, *this, savedState);
    std::memcpy(block, savedState, sizeof savedState);
}

void MtOlympus::RestoreGame(const void* block)
{
    RestoreSolBlock(kMtOlympusBlock, *this, savedState, block);
    const std::vector<std::vector<i32>> past = CardsPastSlots(savedState, savedState + kOwn);
    dealing = true;
    for (i32 t = kTableau; t < kColumns; ++t) {
        for (i32 i : past[static_cast<size_t>(t)]) {
            SolCard* card = deck->At(i);
            const i32 x = card->GetX(), y = card->GetY();
            piles[t]->AddCard(card);
            card->SetPosition(x, y);
        }
    }
    dealing = false;
    for (i32 t = kTableau; t < kColumns; ++t)
        if (!past[static_cast<size_t>(t)].empty()) {
            LittleEndianReader nx(savedState + kMtOlympusBlock.nextX + 4 * t, 4),
                ny(savedState + kMtOlympusBlock.nextY + 4 * t, 4);
            piles[t]->SetNextX(nx.I32());
            piles[t]->SetNextY(ny.I32());
            piles[t]->Layout(-1);
        }
}

// The frame's check with the cards past a column's twentieth taken as that column's: they are
// shown, in play and in no slot, and the column may not pass its capacity with them.
bool MtOlympus::IsSoundBlock(const u8* region, size_t size)
{
    if (!region || size != static_cast<size_t>(kOwn))
        return false;
    const u8* common = region + size;
    const std::vector<std::vector<i32>> past = CardsPastSlots(region, common);
    std::vector<u8> image(region, region + size + SOL_COMMON_SIZE);
    i32 extra = 0;
    for (const std::vector<i32>& cards : past) {
        if (MtOlympus::kSlots + static_cast<i32>(cards.size()) > kColumnCapacity)
            return false;
        for (i32 i : cards)
            image[size + SOL_COMMON_VISIBLE + static_cast<size_t>(i)] = 0;
        extra += static_cast<i32>(cards.size());
    }
    return IsSoundSolBlock(kMtOlympusBlock, image.data(), size, 0, extra);
}

bool MtOlympus::MovesLeft()
{
    if (stock && stock->Size() > 0)
        return true;
    for (i32 p = kTableau; p < kColumns; ++p) {
        SolCard* c = piles[p]->GetTopCard();
        for (i32 f = kAceFoundation; c && f < kPiles; ++f) {
            SolCard* top = piles[f]->GetTopCard();
            if (!top)
                continue;
            i32 wanted = top->GetRank() + 2;
            if (wanted > 13)
                wanted -= 13;
            if (c->GetRank() == wanted && c->GetSuit() == top->GetSuit())
                return true;
        }
    }
    for (i32 p = kTableau; p < kColumns; ++p) {
        SolCard* c = piles[p]->GetTopCard();
        if (!c) {
            for (i32 q = kTableau; q < kColumns; ++q)
                if (piles[q]->Size() > 1)
                    return true;
            continue;
        }
        for (i32 q = kTableau; q < kColumns; ++q) {
            SolHand* from = piles[q];
            if (q == p)
                continue;
            for (i32 k = 0; k < from->Size(); ++k) {
                SolCard* u = from->At(from->Size() - 1 - k);
                if (u->GetRank() == c->GetRank() - 2 && u->GetSuit() == c->GetSuit() &&
                    (k == 0 || from->IsMovableRun(u)))
                    return true;
            }
        }
    }
    return false;
}

// A refill undone leaves its column empty: the move that emptied it goes back with it.
void MtOlympus::OnUndoToStock()
{
    undoAgain = false;
    for (i32 t = kTableau; t < kColumns; ++t)
        if (piles[t]->Size() == 0)
            undoAgain = true;
}

void MtOlympus::OnUndoCard(SolCard* card)
{
    if (!card || !card->hand)
        return;
    undoAgain = card->hand->GetLayout() == SOL_PILE_TABLEAU && card->hand->Size() == 1;
}
