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

void LayFoundDeal(Solitaire_Game& game, const CardCode* codes, i32 count)
{
    Solitaire_Deck* deck = game.deck;
    const i32 top = deck->FullTop();
    for (i32 k = 0; k < count && k <= top; ++k) {
        SolCard* card = deck->At(top - k);
        const i32 rank = GetRank(codes[k]), suit = GetSuit(codes[k]);
        card->SetRank(rank);
        card->SetSuit(OldSuitFromSuit(suit));
        card->SetFaceView(GetCardViewNumber(MakeCard(rank, suit), false));
    }
}
