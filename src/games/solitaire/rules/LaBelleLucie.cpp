/*
 * Runs a game of small fans whose aces start on the foundations and whose remaining cards may be
 * gathered and dealt again a limited number of times. PrepareDeal places the aces in the deck,
 * MovesLeft tests the fan tops, and ReDeal rebuilds the fans around what is already home. The
 * redeal button and passes must change together: MovesLeft reads the count, but IsReDealAvailable
 * looks only at whether the button is visible.
 */
#include "games/solitaire/rules/LaBelleLucie.h"

#include "base/Assert.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolTable.h"
#include "games/solitaire/rules/SolOpenDeck.h"

namespace {

constexpr const char* kSource = "card\\solgames";
constexpr i32 kReDealView = 1032;
constexpr i32 kReDealX = 277;
constexpr i32 kReDealY = 405;
constexpr i32 kPassesField = 0;

}  // namespace

Solitaire_Game* MakeLaBelleLucie() { return new LaBelleLucie; }

LaBelleLucie::~LaBelleLucie()
{
    if (reDealButton) {
        reDealButton->Hide();
        delete reDealButton;
    }
}

void LaBelleLucie::ShowReDealButton(bool shown)
{
    if (!reDealButton)
        return;
    if (shown) {
        reDealButton->Enable();
        reDealButton->Show();
    } else {
        reDealButton->Disable();
        reDealButton->Hide();
    }
}

void LaBelleLucie::CreateHands()
{
    piles.Create(LABELLELUCIE_GAME_ID);
    passes = 0;
    // The button outlives a single game; later calls reuse it and only set its place and show it
    // again.
    if (!reDealButton) {
        reDealButton = new ReDealButton;
        reDealButton->SetView(kReDealView);
        reDealButton->Init();
    }
    reDealButton->SetPosition(kReDealX, kReDealY);
    reDealButton->SetPriority(1);
    ShowReDealButton(true);
}

// The aces go to the deck's end, hearts first, so the foundations take spades to hearts.
void LaBelleLucie::PrepareDeal()
{
    SolCard* aces[4] = {};
    for (i32 i = 0; i < deck->Size(); ++i)
        if (deck->At(i)->GetRank() == 1 && deck->At(i)->GetSuit() >= 0 && deck->At(i)->GetSuit() < 4)
            aces[3 - deck->At(i)->GetSuit()] = deck->At(i);
    // Found aces close up over empty slots, so the first n entries are valid. The write place n
    // never runs ahead of the slot being read.
    i32 n = 0;
    for (SolCard* ace : aces)
        if (ace)
            aces[n++] = ace;
    SolMoveToDeckEnd(*this, aces, n);
    // The four aces count as home from the start.
    score = 4;
}

void LaBelleLucie::SaveGame(void* block)
{
    const i32 fields[] = {passes};
    SolSaveOpenGame(*this, kLaBelleLucieBlock, savedState, block, fields);
}

void LaBelleLucie::RestoreGame(const void* block)
{
    SolRestoreOpenGame(*this, kLaBelleLucieBlock, savedState, block);
    passes = ReadSolBlockField(kLaBelleLucieBlock.fields[kPassesField], savedState);
    // The button's state follows from the restored count, so passes has to be read first.
    ShowReDealButton(passes < ReDealsAllowed());
}

bool LaBelleLucie::IsSoundBlock(const u8* region, size_t size)
{
    return IsSoundSolBlock(kLaBelleLucieBlock, region, size);
}

bool LaBelleLucie::IsReDealAvailable() { return reDealButton && reDealButton->IsVisible(); }

bool LaBelleLucie::MovesLeft()
{
    // A redeal still in hand counts as a move, whatever the fans show.
    if (passes < ReDealsAllowed())
        return true;
    for (i32 p = kFan; p < kFoundation; ++p) {
        SolCard* c = piles[p]->GetTopCard();
        for (i32 f = kFoundation; c && f < kPiles; ++f) {
            SolCard* top = piles[f]->GetTopCard();
            // The aces keep every foundation filled, so an empty one is a broken state and is
            // passed over.
            if (!top) {
                VEK_ASSERT(false, kSource);
                continue;
            }
            if (piles[f]->IsDownByStep(c, top) && SolHand::IsSameSuit(c, top))
                return true;
        }
    }
    // The mover's own fan must hold one to six cards; the target any but none.
    for (i32 p = kFan; p < kFoundation; ++p) {
        const i32 n = piles[p]->Size();
        SolCard* c = piles[p]->GetTopCard();
        if (n < 1 || n > 6)
            continue;
        for (i32 q = kFan; q < kFoundation; ++q) {
            // The null top rules out both the card's own fan and empty fans, which take no card.
            SolCard* top = q == p ? nullptr : piles[q]->GetTopCard();
            if (top && piles[q]->IsUpByStep(c, top) && SolHand::IsSameSuit(c, top))
                return true;
        }
    }
    return false;
}

// The cards off the foundations are shuffled and fanned again in threes from the first fan; the
// history goes with them.
void LaBelleLucie::ReDeal()
{
    dealing = true;
    deck->Shuffle();
    deck->SetTop(deck->FullTop());
    i32 n = 0;
    // Foundation cards go to the front of the shuffled deck and n counts them. Dealing starts at
    // the other end, so they stay out of it.
    for (i32 f = kPiles - 1; f >= kFoundation; --f) {
        SolHand* pile = piles[f];
        for (i32 k = pile->Size() - 1; k >= 0; --k) {
            deck->Remove(pile->At(k));
            deck->AddToFront(pile->At(k));
            ++n;
        }
    }
    for (i32 p = kFan; p < kFoundation; ++p) {
        SolHand* fan = piles[p];
        while (fan->Size() > 0) {
            SolCard* card = fan->At(fan->Size() - 1);
            fan->Remove(card);
            card->hand = nullptr;
        }
        // The next place goes back to the fan's home, or new cards would be laid out from where
        // the old fan ended.
        fan->SetNextX(fan->homeX);
        fan->SetNextY(fan->homeY);
    }
    // Rounds up so that leftover cards get a fan: with 11 cards home, 41 remain and (41 + 2) / 3
    // gives 14 fans, the last with two cards.
    const i32 fans = (52 - n + 2) / 3;
    i32 k = 0;
    // Stops once only the n foundation cards are left: with n = 11, places 51 down to 11 are
    // dealt, one card to each fan in turn.
    while (deck->GetTop() >= n) {
        auto* card = static_cast<SolCard*>(deck->DealCard());
        SolHand* fan = piles[kFan + k];
        fan->AddCard(card);
        GetSolTable().PlaySound(SOL_SOUND_DEAL);
        card->SetPosition(fan->GetNextX(), fan->GetNextY());
        card->ShowFace();
        if (fan->GetFlag())
            fan->AddCardOffset();
        fan->Layout(-1);
        k = k + 1 == fans ? 0 : k + 1;
    }
    if (++passes >= ReDealsAllowed())
        ShowReDealButton(false);
    dealing = false;
    deck->moveCounter = 0;
    ShowUndo(false);
    // Old move records describe fans that are gone, so they are wiped along with the move counter
    // and undo cannot reach back past the redeal.
    for (i32 i = 0; i < deck->Size(); ++i)
        for (SolMoveRecord& record : deck->At(i)->history)
            record = SolMoveRecord{};
    UpdateHighlights();
}
