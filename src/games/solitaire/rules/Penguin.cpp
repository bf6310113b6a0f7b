/*
 * Deals and judges a game whose foundations start from a rank that differs from deal to deal.
 * PrepareDeal picks that rank and arranges the deck, GetNextDealHand leads the cards to the
 * foundations and columns, and OnDealDone takes the base rank from the bottom card of pile 14. A
 * save stores that rank as an extra field, and a restore sets it again after the piles. MovesLeft
 * goes through the kinds of move from cells and columns and stops at the first one it finds.
 */
#include "games/solitaire/rules/Penguin.h"

#include "base/RandomNumbers.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/rules/SolOpenDeck.h"

namespace {

constexpr i32 kDealt = 7;
constexpr i32 kFoundations = 4;

// Ranks form a ring here, so the rank below an ace (1) is a king (13).
constexpr i32 RankBelow(i32 rank) { return rank == 1 ? 13 : rank - 1; }

}  // namespace

Solitaire_Game* MakePenguin() { return new Penguin; }

// The search reads the option fields, and ShuffleDeck clears the same-deal flag after this.
void Penguin::InitGame()
{
    restrictEmptyColumns = GetOption(0);
    beakInFirstColumn = GetOption(1);
    winnableDeals = GetOption(2);
    // Kept as a copy for PrepareDeal, which runs when the original flag is already cleared.
    sameDealRequested = sameDeal;
}

void Penguin::CreateHands() { piles.Create(PENGUIN_GAME_ID); }

bool Penguin::GetRuleOption(i32 n)
{
    if (n == 0)
        return restrictEmptyColumns;
    if (n == 1)
        return beakInFirstColumn;
    return winnableDeals;
}

// The base-rank cards go to the deck's end, so the deal lays three on the foundations (and the
// fourth at column 0's bottom). A replayed deal already lies so.
void Penguin::PrepareDeal()
{
    const i32 rank = winnableDeals ? deck->At(0)->GetRank() : RandomBelow(13) + 1;
    SolCard* found[4] = {};
    i32 n = 0;
    for (i32 i = 0; i < deck->Size() && n < 4; ++i)
        if (deck->At(i)->GetRank() == rank)
            found[n++] = deck->At(i);
    const i32 placed = beakInFirstColumn ? 4 : 3;
    // The cards at the deck's end are dealt last one first, so found[0] is the one that reaches
    // column 0. Turning a, b, c, d into d, a, b, c sends the fourth card found there and the first
    // three to the foundations.
    if (placed == 4 && winnableDeals && n == 4) {
        SolCard* fourth = found[3];
        found[3] = found[2];
        found[2] = found[1];
        found[1] = found[0];
        found[0] = fourth;
    }
    if (!sameDealRequested)
        SolMoveToDeckEnd(*this, found, placed < n ? placed : n);
    // The three foundation cards laid by the deal count towards the 52 that win.
    score = 3;
}

// After three foundation cards, 49 go round seven columns, so column 6 gets its seventh card last.
bool Penguin::IsDealFinished(SolHand*) { return piles[6]->Size() == kDealt; }

// Foundations 14 to 16, then round the columns.
i32 Penguin::GetNextDealHand(i32 i)
{
    const i32 next = i + 1;
    return next == kPiles - 1 || next == kCell ? 0 : next;
}

void Penguin::OnDealDone()
{
    SolHand::SetFoundationBaseRank(piles[kFoundation]->At(0));
    MarkTime(true);
}

void Penguin::SaveGame(void* block)
{
    const i32 fields[] = {SolFoundationBaseRank(*this, kFoundation, kFoundations)};
    SolSaveOpenGame(*this, kPenguinBlock, savedState, block, fields);
}

void Penguin::RestoreGame(const void* block)
{
    SolRestoreOpenGame(*this, kPenguinBlock, savedState, block);
    // Comes after the restore because the rank is read from savedState, not from the cards.
    SolSetFoundationBaseRank(*this, kFoundation, kFoundations, ReadSolBlockField(kPenguinBlock.fields[0], savedState));
}

// The base rank starts foundations 14 to 16, which the deal never leaves empty.
bool Penguin::IsSoundBlock(const u8* region, size_t size)
{
    // The frame's check comes first, so the field is read only from a block that has passed it.
    if (!IsSoundSolBlock(kPenguinBlock, region, size))
        return false;
    const i32 base = ReadSolBlockField(kPenguinBlock.fields[0], region);
    return SolBlockFoundationsStartAt(kPenguinBlock, region, kFoundation, 3, base, true) &&
           SolBlockFoundationsStartAt(kPenguinBlock, region, kFoundation + 3, 1, base, false);
}

i32 Penguin::RankBelowBase()
{
    const SolCard* base = piles[kFoundation]->At(0);
    // With pile 14 empty this gives 0, a rank no card has, so a restricted empty column then takes
    // nothing.
    return base ? RankBelow(base->GetRank()) : 0;
}

bool Penguin::GoesHome(SolCard* card)
{
    for (i32 f = kFoundation; f < kPiles; ++f)
        if (SolGoesOnFoundation(piles[f], card, piles[f]->emptyRank, true))
            return true;
    return false;
}

bool Penguin::FillsEmptyColumn(SolCard* card) { return !restrictEmptyColumns || card->GetRank() == RankBelowBase(); }

bool Penguin::MovesLeft()
{
    for (i32 c = kCell; c < kFoundation; ++c)
        if (SolCard* card = piles[c]->GetTopCard(); card && GoesHome(card))
            return true;
    for (i32 c = kCell; c < kFoundation; ++c) {
        SolCard* card = piles[c]->GetTopCard();
        for (i32 t = kColumn; card && t < kCell; ++t) {
            SolCard* top = piles[t]->GetTopCard();
            if (top ? SolHand::IsSameSuit(top, card) && SolRankAbove(card->GetRank(), top->GetRank(), true)
                    : FillsEmptyColumn(card))
                return true;
        }
    }
    bool columnCard = false, freeCell = false;
    for (i32 t = kColumn; t < kCell; ++t)
        columnCard = columnCard || piles[t]->Size() > 0;
    for (i32 c = kCell; c < kFoundation; ++c)
        freeCell = freeCell || piles[c]->Size() == 0;
    // Any column's top card can go to a free cell, so the remaining tests matter only when the
    // cells are full.
    if (columnCard && freeCell)
        return true;
    for (i32 t = kColumn; t < kCell; ++t)
        if (SolCard* card = piles[t]->GetTopCard(); card && GoesHome(card))
            return true;
    // Column j's top card, or the base of a run of one suit under it, one rank below c: that run
    // goes onto c.
    for (i32 i = kColumn; i < kCell; ++i) {
        SolCard* c = piles[i]->GetTopCard();
        for (i32 j = kColumn; c && j < kCell; ++j) {
            // Despite its name this column is where the run comes from, and c is the card it would
            // land on; only when it is empty does c move to it.
            SolHand* onto = piles[j];
            if (onto->Size() == 0) {
                if (FillsEmptyColumn(c))
                    return true;
                continue;
            }
            if (j == i || !SolHand::IsSameSuit(c, onto->GetTopCard()))
                continue;
            // Climbs from the top card while suit and rank keep the run whole. With c a 9 and 6,
            // 7, 8 of its suit met in turn, the 8 fits and all three can move; a gap before the 8
            // would end the climb.
            for (i32 k = onto->Size() - 1; k >= 0; --k) {
                SolCard* met = onto->At(k);
                if (SolRankAbove(met->GetRank(), c->GetRank(), true))
                    return true;
                SolCard* next = k > 0 ? onto->At(k - 1) : nullptr;
                if (!next || !SolHand::IsSameSuit(next, met) || !SolRankAbove(met->GetRank(), next->GetRank(), true))
                    break;
            }
        }
    }
    return false;
}

void Penguin::RefreshHands()
{
    const u8 beak = beakInFirstColumn, winnable = winnableDeals;
    Solitaire_Game::RefreshHands();
    // restrictEmptyColumns is not compared: it only decides what an empty column takes, while the
    // other two change how PrepareDeal arranges the deck.
    SolRedealIfChanged(*this, beakInFirstColumn != beak || winnableDeals != winnable);
}

void Penguin::ApplyFoundDeal(SolitaireSearchState* state) { SolApplyShuffledFoundDeal(*this, state); }
