#include "games/solitaire/rules/BakersDozen.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/rules/SolOpenDeck.h"

namespace {

constexpr i32 kDealt = 4;
constexpr i32 kKingStep = 17;
constexpr i32 kColumnLimit = 11;

}  // namespace

Solitaire_Game* MakeBakersDozen() { return new BakersDozen; }

void BakersDozen::InitGame() { extraFaceDown = GetOption(0); }

void BakersDozen::CreateHands() { piles.Create(BAKERSDOZEN_GAME_ID); }

// The option adds one face-down card to every pile that is dealt any.
bool BakersDozen::IsDealtFaceUp(SolHand* hand, SolCard*)
{
    const i32 owed = hand->numFaceDown > 0 && extraFaceDown ? hand->numFaceDown + 1 : hand->numFaceDown;
    if (hand->dealtFaceDown < owed) {
        ++hand->dealtFaceDown;
        return false;
    }
    return true;
}

bool BakersDozen::IsDealFinished(SolHand* hand) { return hand == piles[12] && hand->Size() == kDealt; }

void BakersDozen::OnDealDone()
{
    KingsToBottom();
    MarkTime(true);
}

// Walking up, each move shifts only the cards below the king met, so every face-up king is met
// once and the upper of two ends lowest. Two face-up kings over two face-down cards would leave a
// face-down card on top, which could neither be picked up nor be built on fairly: it turns up,
// as a top card does once the card above it leaves.
void BakersDozen::KingsToBottom()
{
    for (i32 c = kColumn; c < kFoundation; ++c) {
        SolHand* column = piles[c];
        for (i32 k = 0; k < column->Size(); ++k) {
            SolCard* card = column->At(k);
            if (!card->IsFaceUp() || card->GetRank() != 13)
                continue;
            column->Remove(card);
            column->AddToFront(card);
            for (i32 j = 0; j < column->Size(); ++j) {
                column->At(j)->SetPosition(card->GetX(), column->homeY + kKingStep * j);
                column->At(j)->SetPriority(j + 5);
            }
        }
        if (SolCard* top = column->GetTopCard(); top && !top->IsFaceUp())
            top->ShowFace();
    }
}

void BakersDozen::SaveGame(void* block) { SolSaveOpenGame(*this, kBakersDozenBlock, savedState, block); }

void BakersDozen::RestoreGame(const void* block) { SolRestoreOpenGame(*this, kBakersDozenBlock, savedState, block); }

bool BakersDozen::IsSoundBlock(const u8* region, size_t size)
{
    return IsSoundSolBlock(kBakersDozenBlock, region, size);
}

// Empty columns take nothing, so they play no part.
bool BakersDozen::MovesLeft()
{
    for (i32 c = kColumn; c < kFoundation; ++c) {
        SolCard* card = piles[c]->GetTopCard();
        for (i32 f = kFoundation; card && f < kPiles; ++f)
            if (SolGoesOnFoundation(piles[f], card, 1, false))
                return true;
    }
    for (i32 i = kColumn; i < kFoundation; ++i) {
        SolCard* card = piles[i]->GetTopCard();
        for (i32 j = kColumn; card && j < kFoundation; ++j) {
            SolCard* top = piles[j]->GetTopCard();
            if (j != i && top && piles[j]->Size() < kColumnLimit && SolRankAbove(card->GetRank(), top->GetRank(), false))
                return true;
        }
    }
    return false;
}

void BakersDozen::RefreshHands()
{
    const u8 before = extraFaceDown;
    Solitaire_Game::RefreshHands();
    SolRedealIfChanged(*this, extraFaceDown != before);
}
