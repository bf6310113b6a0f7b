/*
 * Gives rule sets their shared pieces: a reset button owned by the rule object, the writing of a
 * recorded deal into the deck, the dealing of a reserve, and tests for foundations that wrap. The
 * foundation helpers meet in each pile's emptyRank: SetSolBaseRank writes it, GetSolBaseRank and
 * GoesOnSolFoundation read it. SolResetButton has no button until Place is given a stock, and its
 * other methods accept that state.
 */
#include "games/solitaire/rules/SolRuleFrame.h"

#include "card/CardCodes.h"
#include "card/CardViews.h"
#include "card/OldCard.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"

namespace {

constexpr i32 kResetView = 1030;

}  // namespace

StockResetButton* MakeSolStockResetButton(i32 x, i32 y)
{
    auto* button = new StockResetButton;
    button->SetView(kResetView);
    button->Init();
    button->SetPosition(x, y);
    button->SetPriority(1);
    button->Hide();
    return button;
}

SolResetButton::~SolResetButton()
{
    if (button) {
        button->Hide();
        delete button;
    }
}

void SolResetButton::Place(Stock* stock)
{
    // Only the first call with a stock makes the button; a later call leaves it where it stands
    // and just hides it. A stock at (100, 50) puts it at (80, 90).
    if (!button && stock)
        button = MakeSolStockResetButton(stock->GetX() - 20, stock->GetY() + 40);
    Show(false);
}

void SolResetButton::Show(bool shown)
{
    if (!button)
        return;
    if (shown)
        button->Show();
    else
        button->Hide();
}

bool SolResetButton::Shown() const { return button && button->IsVisible(); }

void LayFoundDeal(Solitaire_Game& game, const CardCode* codes, i32 count)
{
    Solitaire_Deck* deck = game.deck;
    const i32 top = deck->FullTop();
    // Stops at whichever runs out first, the codes or the deck: with top at 51, codes[0] goes to
    // index 51 and codes[1] to 50.
    for (i32 k = 0; k < count && k <= top; ++k) {
        SolCard* card = deck->At(top - k);
        const i32 rank = GetRank(codes[k]), suit = GetSuit(codes[k]);
        card->SetRank(rank);
        card->SetSuit(OldSuitFromSuit(suit));
        // The view is looked up by the code's own suit number, not the converted one given to the
        // card.
        card->SetFaceView(GetCardViewNumber(MakeCard(rank, suit), false));
    }
}

void DealSolReserve(Solitaire_Game& game, SolHand& reserve, i32 count)
{
    for (i32 i = 0; i < count; ++i) {
        auto* card = static_cast<SolCard*>(game.deck->DealCard());
        if (!card)
            break;
        // Face down, the top turned up below: a card comes face up when it becomes the top, and
        // an undo turns it back.
        card->ShowBack();
        card->Hide();
        card->SetPosition(reserve.GetNextX(), reserve.GetNextY());
        reserve.AddCard(card);
    }
    // The first card, alone in the pile for a moment, was turned up as the pile's top.
    for (i32 k = 0; k + 1 < reserve.Size(); ++k) {
        SolCard* card = reserve.At(k);
        // Visibility is read before the turn and restored after it, so a hidden card stays hidden.
        const bool shown = card->IsVisible();
        card->ShowBack();
        if (!shown)
            card->Hide();
    }
    if (SolCard* top = reserve.GetTopCard())
        top->ShowFace();
    reserve.Layout(-1);
}

// A low king gives 13 % 13 + 1 = 1, the ace; a 5 gives 6.
bool IsOneRankAboveWrapping(const SolCard* low, const SolCard* high) { return low->GetRank() % 13 + 1 == high->GetRank(); }

bool GoesOnSolFoundation(Solitaire_Game& game, SolCard* card, i32 first, i32 last)
{
    for (i32 f = first; f < last; ++f) {
        SolHand* pile = game.GetHand(f);
        SolCard* top = pile->GetTopCard();
        // An emptyRank of 0 matches no rank from 1 to 13, so an empty foundation without a base
        // rank takes nothing.
        if (top ? SolHand::IsSameSuit(top, card) && IsOneRankAboveWrapping(top, card) : card->GetRank() == pile->emptyRank)
            return true;
    }
    return false;
}

bool IsSolRefillUndo(const SolCard* card)
{
    const SolHand* from = solGame ? solGame->GetHand(card->Newest().fromHand) : nullptr;
    return from && from->GetLayout() == SOL_PILE_RESERVE && SolHand::LiesOn(card, SOL_PILE_TABLEAU) &&
           card->hand->Size() == 1;
}

i32 GetSolBaseRank(Solitaire_Game& game, i32 first, i32 last)
{
    for (i32 f = first; f < last; ++f)
        if (game.GetHand(f)->emptyRank > 0)
            return game.GetHand(f)->emptyRank;
    return 0;
}

void SetSolBaseRank(Solitaire_Game& game, i32 first, i32 last, i32 rank)
{
    for (i32 f = first; f < last; ++f)
        game.GetHand(f)->emptyRank = rank;
}
