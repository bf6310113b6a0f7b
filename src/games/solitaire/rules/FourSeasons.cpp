/*
 * Plays a deal whose first foundation card decides the rank all four foundations start from.
 * OnDealDone takes that base from the dealt card, while a saved game carries it in a field of its
 * own, which RestoreGame hands back to the foundations. MovesLeft tries the cross piles and then
 * the waste, using GoesHome for moves to the foundations.
 */
#include "games/solitaire/rules/FourSeasons.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/SolOpenDeck.h"

namespace {

constexpr i32 kFoundations = 4;
constexpr i32 kBaseField = 0;

}  // namespace

Solitaire_Game* MakeFourSeasons() { return new FourSeasons; }

void FourSeasons::InitGame()
{
    cardsPerDeal = 1;
    // 52 less five cards for the cross and one for the first foundation.
    stockSize = 46;
    winnableDeals = GetOption(0);
}

// The deal's foundation card is not counted by the pile and sets every foundation's base.
void FourSeasons::OnDealDone()
{
    // Starting from 1 lets the other 51 cards bring the score to the 52 that IsWon waits for.
    score = 1;
    SolHand::SetFoundationBaseRank(piles[kFoundation]->At(0));
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

void FourSeasons::SaveGame(void* block)
{
    const i32 fields[] = {SolFoundationBaseRank(*this, kFoundation, kFoundations)};
    SolSaveOpenGame(*this, kFourSeasonsBlock, savedState, block, fields);
}

void FourSeasons::RestoreGame(const void* block)
{
    SolRestoreOpenGame(*this, kFourSeasonsBlock, savedState, block);
    SolSetFoundationBaseRank(*this, kFoundation, kFoundations,
                             ReadSolBlockField(kFourSeasonsBlock.fields[kBaseField], savedState));
}

bool FourSeasons::IsSoundBlock(const u8* region, size_t size)
{
    if (!IsSoundSolBlock(kFourSeasonsBlock, region, size))
        return false;
    // The base is read only after the layout check has passed, and the foundations in the block
    // are then held to it.
    const i32 base = ReadSolBlockField(kFourSeasonsBlock.fields[kBaseField], region);
    return SolBlockFoundationsStartAt(kFourSeasonsBlock, region, kFoundation, kFoundations, base, false);
}

bool FourSeasons::GoesHome(SolCard* card)
{
    for (i32 f = kFoundation; f < kPiles; ++f) {
        SolHand* pile = piles[f];
        SolCard* top = pile->GetTopCard();
        // IsDownByStep takes the higher card first. Foundations build up, so the card being played
        // is the higher one here, such as a 5 onto a 4; in the cross the pile's top comes first
        // instead.
        if (!top ? card->GetRank() == pile->emptyRank : pile->IsDownByStep(card, top) && SolHand::IsSameSuit(card, top))
            return true;
    }
    return false;
}

bool FourSeasons::MovesLeft()
{
    if (stock && stock->Size() > 0)
        return true;
    for (i32 p = kCross; p < kWaste; ++p)
        if (SolCard* c = piles[p]->GetTopCard(); c && GoesHome(c))
            return true;
    for (i32 p = kCross; p < kWaste; ++p) {
        SolCard* c = piles[p]->GetTopCard();
        for (i32 q = kCross; c && q < kWaste; ++q) {
            SolCard* top = piles[q]->GetTopCard();
            // Pile p has a top card, so an empty q is another pile, and any card may go there.
            if (!top || (q != p && piles[q]->IsDownByStep(top, c)))
                return true;
        }
    }
    SolCard* w = piles[kWaste]->GetTopCard();
    if (w && GoesHome(w))
        return true;
    for (i32 p = kCross; w && p < kWaste; ++p) {
        SolCard* top = piles[p]->GetTopCard();
        if (!top || piles[kWaste]->IsDownByStep(top, w))
            return true;
    }
    return false;
}

void FourSeasons::RefreshHands()
{
    const u8 winnable = winnableDeals;
    Solitaire_Game::RefreshHands();
    SolRedealIfChanged(*this, winnableDeals != winnable);
}

void FourSeasons::ApplyFoundDeal(SolitaireSearchState* state) { SolApplyShuffledFoundDeal(*this, state); }
