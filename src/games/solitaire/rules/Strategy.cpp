/*
 * Plays a one-deck game through hooks that override the base game's. The dealing hooks lean on
 * each other's numbers: PrepareDeal sorts the aces for the four foundations and counts them in the
 * score, which leaves the 48 cards InitGame gives the stock. The six-column option is read in
 * InitGame, applied to the piles in CreateHands and compared again in RefreshHands. Saving and
 * restoring share savedState and the layout kStrategyBlock.
 */
#include "games/solitaire/rules/Strategy.h"

#include "base/Assert.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/SolOpenDeck.h"
#include "veklib/vekView.h"

namespace {

constexpr const char* kSource = "card\\solgames";
constexpr i32 kRuleAny = 4;
constexpr i32 kRuleNone = 0;

}  // namespace

Solitaire_Game* MakeStrategy() { return new Strategy; }

void Strategy::InitGame()
{
    sixPiles = GetOption(0);
    cardsPerDeal = 1;
    stockSize = 48;
}

void Strategy::CreateHands()
{
    piles.Create(STRATEGY_GAME_ID);
    // Columns 6 and 7 alone depend on the option, so CreateHands needs sixPiles to be set already.
    for (i32 p = 6; p < kWaste; ++p) {
        SolHand* pile = piles[p];
        pile->emptyRule = sixPiles ? kRuleNone : kRuleAny;
        if (pile->outlineView) {
            if (sixPiles)
                pile->outlineView->Hide();
            else
                pile->outlineView->Show();
        }
    }
}

// The aces go to the deck's end, hearts first, so spades are dealt first.
void Strategy::PrepareDeal()
{
    SolCard* aces[4] = {};
    for (i32 i = 0; i < deck->Size(); ++i)
        if (deck->At(i)->GetRank() == 1 && deck->At(i)->GetSuit() >= 0 && deck->At(i)->GetSuit() < 4)
            aces[3 - deck->At(i)->GetSuit()] = deck->At(i);
    // Closes the gaps that absent aces would leave. n never runs ahead of the slot being read, so
    // no ace is overwritten before it is copied.
    i32 n = 0;
    for (SolCard* ace : aces)
        if (ace)
            aces[n++] = ace;
    SolMoveToDeckEnd(*this, aces, n);
    // The four aces count from the start, so the 48 other cards bring the score to the 52 that
    // IsWon wants.
    score = 4;
}

// The first stock card turns up without being a move.
void Strategy::OnDealDone()
{
    dealing = true;
    if (stock) {
        stock->DealCards();
        SolHand* waste = piles[kWaste];
        if (SolCard* card = waste->GetTopCard()) {
            card->SetPosition(waste->GetNextX(), waste->GetNextY());
            card->ShowFace();
        }
        stock->Redraw();
    }
    dealing = false;
    MarkTime(true);
}

void Strategy::SaveGame(void* block) { SolSaveOpenGame(*this, kStrategyBlock, savedState, block); }

void Strategy::RestoreGame(const void* block) { SolRestoreOpenGame(*this, kStrategyBlock, savedState, block); }

bool Strategy::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kStrategyBlock, region, size); }

// A card placed on a column is not counted: once the stock is out, only a move home keeps the
// game going, the waste's card included.
bool Strategy::MovesLeft()
{
    if (stock && stock->Size() > 0)
        return true;
    for (i32 p = kTableau; p <= kWaste; ++p) {
        SolCard* c = piles[p]->GetTopCard();
        for (i32 f = kFoundation; c && f < kPiles; ++f) {
            SolCard* top = piles[f]->GetTopCard();
            if (!top) {
                VEK_ASSERT(false, kSource);
                continue;
            }
            // With a five on the foundation only the six of that suit counts. Ranks do not wrap,
            // so nothing follows a king.
            if (SolHand::IsSameSuit(top, c) && c->GetRank() == top->GetRank() + 1)
                return true;
        }
    }
    return false;
}

void Strategy::RefreshHands()
{
    // Kept before the base call, since the comparison below needs the value from before any change
    // made there.
    const u8 six = sixPiles;
    Solitaire_Game::RefreshHands();
    SolRedealIfChanged(*this, sixPiles != six);
}
