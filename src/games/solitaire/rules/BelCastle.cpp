#include "games/solitaire/rules/BelCastle.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/rules/SolOpenDeck.h"

namespace {

constexpr i32 kDealt = 6;
constexpr i32 kRowLimit = 13;
constexpr i32 kUpAnySuit = 1;
constexpr i32 kUpInSuit = 4;

}  // namespace

Solitaire_Game* MakeBelCastle() { return new BelCastle; }

void BelCastle::InitGame() { foundationsInSuit = GetOption(0); }

void BelCastle::CreateHands()
{
    piles.Create(BELCASTLE_GAME_ID);
    SetFoundationRule();
}

void BelCastle::SetFoundationRule()
{
    for (i32 f = kFoundation; f < kPiles; ++f)
        if (piles[f])
            piles[f]->buildRule = foundationsInSuit ? kUpInSuit : kUpAnySuit;
}

// The aces go to the deck's end in suit order, so the hearts are dealt first, to pile 11. The
// piles do not count cards the deal lays.
void BelCastle::PrepareDeal()
{
    SolCard* aces[4] = {};
    for (i32 i = 0; i < deck->Size(); ++i) {
        SolCard* card = deck->At(i);
        if (card->GetRank() == 1 && card->GetSuit() >= 0 && card->GetSuit() < 4)
            aces[card->GetSuit()] = card;
    }
    for (SolCard* ace : aces)
        if (ace)
            SolMoveToDeckEnd(*this, &ace, 1);
    score = 4;
}

bool BelCastle::IsDealFinished(SolHand* hand) { return hand == piles[7] && hand->Size() == kDealt; }

// The foundations from 11 down, then round the rows.
i32 BelCastle::GetNextDealHand(i32 i)
{
    if (i < kFoundation)
        return i == 7 ? 0 : i + 1;
    return i - 1 == 7 ? 0 : i - 1;
}

void BelCastle::OnDealDone() { MarkTime(true); }

void BelCastle::SaveGame(void* block) { SolSaveOpenGame(*this, kBelCastleBlock, savedState, block); }

void BelCastle::RestoreGame(const void* block) { SolRestoreOpenGame(*this, kBelCastleBlock, savedState, block); }

// Every foundation stands on its ace from the deal on.
bool BelCastle::IsSoundBlock(const u8* region, size_t size)
{
    return IsSoundSolBlock(kBelCastleBlock, region, size) &&
           SolBlockFoundationsStartAt(kBelCastleBlock, region, kFoundation, 4, 1, true);
}

bool BelCastle::MovesLeft()
{
    for (i32 r = kRow; r < kFoundation; ++r) {
        SolCard* card = piles[r]->GetTopCard();
        for (i32 f = kFoundation; card && f < kPiles; ++f) {
            SolCard* top = piles[f]->GetTopCard();
            if (top && SolRankAbove(top->GetRank(), card->GetRank(), false) &&
                (!foundationsInSuit || SolHand::IsSameSuit(top, card)))
                return true;
        }
    }
    for (i32 i = kRow; i < kFoundation; ++i) {
        SolCard* card = piles[i]->GetTopCard();
        for (i32 j = kRow; card && j < kFoundation; ++j) {
            if (j == i)
                continue;
            SolCard* top = piles[j]->GetTopCard();
            if (top ? piles[j]->Size() < kRowLimit && SolRankAbove(card->GetRank(), top->GetRank(), false)
                    : card->GetRank() == 13)
                return true;
        }
    }
    return false;
}

// Before the first move the foundations' rule follows the option at once, with no new deal.
void BelCastle::RefreshHands()
{
    Solitaire_Game::RefreshHands();
    if (NoMovesMade())
        SetFoundationRule();
}
