#include "games/solitaire/rules/Flower.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/rules/SolOpenDeck.h"

Solitaire_Game* MakeFlower() { return new Flower; }

bool Flower::IsDealFinished(SolHand*) { return piles[kBouquet]->Size() == 52 - 6 * BedSize(); }

// Round the beds until each holds its cards, then the rest into the bouquet.
i32 Flower::GetNextDealHand(i32 i)
{
    if (i == kBouquet)
        return kBouquet;
    if (i == kBouquet - 1 && piles[i]->Size() == BedSize())
        return kBouquet;
    return i + 1 == kBouquet ? 0 : i + 1;
}

void Flower::SaveGame(void* block) { SolSaveOpenGame(*this, kFlowerBlock, savedState, block); }

// Each bouquet card keeps the place and priority it is restored to, so that an undo later puts it
// back into its own gap rather than over the row's first card.
void Flower::RestoreGame(const void* block)
{
    SolRestoreOpenGame(*this, kFlowerBlock, savedState, block);
    SolHand* bouquet = piles[kBouquet];
    for (i32 k = 0; k < bouquet->Size(); ++k) {
        SolCard* card = bouquet->At(k);
        card->dealtX = card->GetX();
        card->dealtY = card->GetY();
        card->dealtPriority = card->GetPriority();
    }
}

bool Flower::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kFlowerBlock, region, size); }

bool Flower::GoesHome(SolCard* card)
{
    for (i32 f = kFoundation; f < kPiles; ++f) {
        SolCard* top = piles[f]->GetTopCard();
        if (!top ? card->GetRank() == 1 : piles[f]->IsUpByStep(top, card) && SolHand::IsSameSuit(top, card))
            return true;
    }
    return false;
}

bool Flower::GoesOnBed(SolCard* card, i32 from)
{
    for (i32 b = kBed; b < kBouquet; ++b) {
        if (b == from)
            continue;
        SolCard* top = piles[b]->GetTopCard();
        if (!top || piles[b]->IsDownByStep(top, card))
            return true;
    }
    return false;
}

// An empty bed keeps the game alive while any other bed holds a card.
bool Flower::MovesLeft()
{
    for (i32 b = kBed; b < kBouquet; ++b)
        if (SolCard* c = piles[b]->GetTopCard(); c && GoesHome(c))
            return true;
    for (i32 b = kBed; b < kBouquet; ++b)
        if (SolCard* c = piles[b]->GetTopCard(); c && GoesOnBed(c, b))
            return true;
    SolHand* bouquet = piles[kBouquet];
    for (i32 k = bouquet->Size() - 1; k >= 0; --k)
        if (GoesHome(bouquet->At(k)))
            return true;
    for (i32 k = bouquet->Size() - 1; k >= 0; --k)
        if (GoesOnBed(bouquet->At(k), kBouquet))
            return true;
    return false;
}

void Flower::RefreshHands()
{
    const u8 six = sixCardBeds;
    Solitaire_Game::RefreshHands();
    SolRedealIfChanged(*this, sixCardBeds != six);
}
