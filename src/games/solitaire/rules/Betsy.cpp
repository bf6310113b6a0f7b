/*
 * Runs a game in which eight cards are fixed before play and the other 44 go one at a time from
 * the stock to a waste and on to four foundations. PrepareDeal lays the fixed cards, and the drag
 * and click handlers ignore them. The passes count links the rest: OnStockReset raises it, Undo
 * lowers it, the save block carries it, and it decides whether an empty stock offers the reset
 * button.
 */
#include "games/solitaire/rules/Betsy.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolScripts.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/SolOpenDeck.h"

namespace {

constexpr i32 kPassesField = 0;

}  // namespace

Solitaire_Game* MakeBetsy() { return new Betsy; }

bool Betsy::IsFixed(const SolCard* card) { return IsSolFixedCard(card, kKeys, 4) || IsSolFixedCard(card, kStarts, 4); }

void Betsy::InitGame()
{
    cardsPerDeal = 1;
    stockSize = 44;
}

void Betsy::CreateHands()
{
    piles.Create(BETSY_GAME_ID);
    reset.Place(stock);
    passes = 0;
}

// The key cards and the foundations' first cards are laid out; no card is dealt.
void Betsy::PrepareDeal()
{
    for (i32 i = 0; i < deck->Size(); ++i) {
        SolCard* card = deck->At(i);
        for (const SolFixedCard& key : kKeys)
            if (card->GetRank() == key.rank && card->GetSuit() == key.suit)
                LaySolFixedCard(card, key.x, key.y);
        for (i32 f = 0; f < 4; ++f) {
            const SolFixedCard& start = kStarts[f];
            if (card->GetRank() != start.rank || card->GetSuit() != start.suit)
                continue;
            // A start card also joins its pile, so the foundation is not empty when play begins; a
            // key card joins none.
            piles[kFoundation + f]->AddCard(card);
            LaySolFixedCard(card, start.x, start.y);
        }
    }
    SkipSolDealToEnd();
}

void Betsy::OnDealDone()
{
    dealing = false;
    if (stock)
        stock->Redraw();
    passes = 0;
    MarkTime(true);
}

void Betsy::StartDrag(SolCard* card, i32 x, i32 y)
{
    if (!IsFixed(card))
        Solitaire_Game::StartDrag(card, x, y);
}

void Betsy::CardClicked(SolCard* card, i32 x, i32 y)
{
    if (!IsFixed(card))
        Solitaire_Game::CardClicked(card, x, y);
}

void Betsy::SaveGame(void* block)
{
    const i32 fields[] = {passes};
    SolSaveOpenGame(*this, kBetsyBlock, savedState, block, fields);
}

void Betsy::RestoreGame(const void* block)
{
    SolRestoreOpenGame(*this, kBetsyBlock, savedState, block);
    passes = ReadSolBlockField(kBetsyBlock.fields[kPassesField], savedState);
    // Worked out afresh, since the block holds the passes but not the button.
    reset.Show(stock && stock->Size() == 0 && piles[kWaste]->Size() > 0 && passes < kPassesAllowed);
}

// The foundations' first cards lie on their piles; only the key cards stand apart.
bool Betsy::IsSoundBlock(const u8* region, size_t size)
{
    if (!IsSoundSolFixedBlock(kBetsyBlock, region, size, kKeys, 4))
        return false;
    for (i32 f = 0; f < 4; ++f)
        if (!SolBlockPileStartsWith(kBetsyBlock, region, kFoundation + f, kStarts[f].rank, kStarts[f].suit))
            return false;
    return true;
}

bool Betsy::MovesLeft()
{
    if (stock && stock->Size() > 0)
        return true;
    SolHand* waste = piles[kWaste];
    // Turning back a single waste card would only bring up the same top card, so that case falls
    // through to the foundation test.
    if (waste->Size() >= 2 && passes <= 1)
        return true;
    SolCard* top = waste->GetTopCard();
    for (i32 f = kFoundation; top && f < kPiles; ++f)
        if (piles[f]->CanAccept(top))
            return true;
    return false;
}

// The reset is the one move that leaves the stock empty again once undone.
void Betsy::Undo()
{
    // Taken before the undo, while the stock is still full. Undoing the second reset empties it,
    // passes drops from 2 to 1, and OnStockEmpty offers the button again.
    const bool afterReset = passes > 0 && stock && stock->Size() > 0;
    Solitaire_Game::Undo();
    if (afterReset && stock->Size() == 0) {
        --passes;
        OnStockEmpty();
    }
}

void Betsy::OnStockEmpty()
{
    if (piles[kWaste] && piles[kWaste]->Size() > 0 && passes < kPassesAllowed)
        reset.Show(true);
}

void Betsy::OnStockReset()
{
    // A reset reached during an undo is not a new pass.
    if (!undoing)
        ++passes;
    deck->SetTop(deck->FullTop());
    reset.Show(false);
}
