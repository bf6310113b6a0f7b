/*
 * Runs a seven-pile game in which two options decide how many cards start face down and what an
 * empty pile accepts. CreateHands builds the piles from the flags that InitGame reads, so the
 * flags must be set first. The stock's three cards find their piles through GetStockTarget, whose
 * counter lives outside the object. Saving and restoring both go through savedState, with the
 * piles' part in front and the common part behind it.
 */
#include "games/solitaire/rules/Scorpion.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "games/solitaire/rules/Spider.h"

#include <cstring>

namespace {

// The moves the stuck test counts leave a pile within its saved slots.
constexpr i32 kCountedLength = 22;
constexpr i32 kSuitRun = 13;

// The pile the stock serves next; one value for the program's run.
i32 turn = 0;

bool HoldsKing(SolHand* pile)
{
    for (i32 k = 0; k < pile->Size(); ++k)
        if (pile->At(k)->GetRank() == 13)
            return true;
    return false;
}

bool IsWholeSuit(SolHand* pile)
{
    if (pile->Size() != kSuitRun)
        return false;
    for (i32 k = 0; k < kSuitRun; ++k) {
        SolCard* card = pile->At(k);
        // Position k must hold rank 13 - k, so the king lies at 0 and the ace at 12; suits are
        // compared with the bottom card.
        if (!card->IsFaceUp() || card->GetRank() != kSuitRun - k || card->GetSuit() != pile->At(0)->GetSuit())
            return false;
    }
    return true;
}

}  // namespace

Solitaire_Game* MakeScorpion() { return new Scorpion; }

i32 Scorpion::GetTurn() { return turn; }
void Scorpion::SetTurn(i32 value) { turn = value; }

void Scorpion::InitGame()
{
    threeFaceDown = GetOption(0);
    kingsOnEmpty = GetOption(1);
    cardsPerDeal = 3;
    stockSize = 3;
}

void Scorpion::SetEmptyRules()
{
    for (ScorpionHand* pile : piles.piles)
        if (pile)
            pile->emptyRule = kingsOnEmpty ? 2 : 4;
}

void Scorpion::CreateHands()
{
    piles.Create(SCORPION_GAME_ID);
    SetEmptyRules();
    for (i32 p = 0; p < 4; ++p) {
        // Either way these four piles come to seven cards: 3 + 4 or 2 + 5.
        piles[p]->numFaceDown = threeFaceDown ? 3 : 2;
        piles[p]->numFaceUp = threeFaceDown ? 4 : 5;
    }
}

SolHand* Scorpion::GetStockTarget()
{
    // The counter stays at 3 after the third card and wraps on the next call, so piles 0, 1 and 2
    // are served in turn.
    if (turn >= 3)
        turn = 0;
    return piles[turn++];
}

void Scorpion::OnDealDone()
{
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

i32 Scorpion::FindTableauFor(SolCard* card)
{
    for (i32 p = 0; p < kPiles; ++p)
        if (piles[p] != card->hand && piles[p]->GetLayout() == SOL_PILE_TABLEAU && piles[p]->CanAccept(card))
            return p;
    return -1;
}

void Scorpion::SaveGame(void* block)
{
    SaveCommon(savedState + kScorpionBlock.OwnSize());
    WriteSolBlockPiles(kScorpionBlock, *this, savedState);
    std::memcpy(block, savedState, sizeof savedState);
}

void Scorpion::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kScorpionBlock.OwnSize());
    RestoreSolBlockPiles(kScorpionBlock, *this, savedState);
    MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

// The stock's one deal may take each of its piles one past the capacity.
bool Scorpion::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kScorpionBlock, region, size, 1); }

bool Scorpion::MovesLeft()
{
    if (stock && stock->Size() > 0)
        return true;
    for (i32 t = 0; t < kPiles; ++t) {
        SolHand* onto = piles[t];
        SolCard* top = onto->GetTopCard();
        for (i32 s = 0; s < kPiles; ++s) {
            SolHand* from = piles[s];
            if (s == t || from->Size() == 0)
                continue;
            if (!top) {
                // A king anywhere, face down too, may yet reach the empty pile.
                if (!kingsOnEmpty || HoldsKing(from))
                    return true;
                continue;
            }
            for (i32 k = 0; k < from->Size(); ++k) {
                // k counts down from the top, so moving this card takes k + 1 cards. Onto a pile
                // of 20, k = 1 makes 22 and counts, while k = 2 would make 23 and does not.
                SolCard* card = from->At(from->Size() - 1 - k);
                if (card->IsFaceUp() && onto->Size() + k < kCountedLength && from->IsDownByStep(top, card) &&
                    SolHand::IsSameSuit(top, card))
                    return true;
            }
        }
        if (!top && !kingsOnEmpty)
            return true;
    }
    return false;
}

void Scorpion::RefreshHands()
{
    const u8 threeBefore = threeFaceDown, kingsBefore = kingsOnEmpty;
    Solitaire_Game::RefreshHands();
    if (!NoMovesMade())
        return;
    // The face-down count is built into the deal, so changing it takes a new one; the empty-pile
    // rule can be switched on the piles as they lie.
    if (threeFaceDown != threeBefore)
        BeginNewGame();
    else if (kingsOnEmpty != kingsBefore)
        SetEmptyRules();
}

bool Scorpion::IsWon()
{
    // The 49 cards dealt at the start are no multiple of 13, so whole suits alone cannot fill the
    // piles until the stock is out.
    for (ScorpionHand* pile : piles.piles)
        if (pile->Size() != 0 && !IsWholeSuit(pile))
            return false;
    return true;
}

i32 Scorpion::GetScore()
{
    if (!gameOver && NoMovesMade())
        return 0;
    return DescendingRunScore(*this, kPiles, true);
}
