#pragma once
// The piles-only game with a stock target chosen by a function (the first empty column, say) and
// a count of the selections cleared, and the fixture's helpers open to tables of cases.
#include "games/solitaire/core/SolPileClasses2.h"
#include "games/solitaire/support/SolLayCard.h"
#include "games/solitaire/support/SolPilesOnlyGame.h"

#include <functional>
#include <utility>
#include <vector>

class SolPilesPlayGame : public SolPilesOnlyGame {
public:
    SolHand* GetStockTarget() override { return target ? target() : SolPilesOnlyGame::GetStockTarget(); }
    void ClearSelection() override { ++selectionsCleared; }

    std::function<SolHand*()> target;
    i32 selectionsCleared = 0;
};

class SolPilesPlayFixture : public SolPilesTest {
public:
    using SolPilesTest::Card;
    using SolPilesTest::game;
    using SolPilesTest::Lay;
    using SolPilesTest::Move;
    using SolPilesTest::P;
    using SolPilesTest::table;

    // The piles of that id, with a stock of size cards turning perDeal at a time (0: none).
    SolPilesPlayGame& Make(i32 id, i32 stockCards = 0, i32 perDeal = 1)
    {
        delete game;
        solGame = nullptr;
        SetSolGameType(id);
        auto* made = new SolPilesPlayGame;
        game = made;
        solGame = made;
        made->CreateHands();
        if (stockCards > 0) {
            AddStock(-1, stockCards, perDeal);
            if (game->stock)
                game->stock->Redraw();
        }
        table.sounds.clear();
        return *made;
    }
    SolPilesPlayGame& G() { return *static_cast<SolPilesPlayGame*>(game); }
    // A card laid as the deal lays it, face up or down.
    void LayCard(i32 pile, SolCard* card, bool faceUp = true)
    {
        LaySolCard(*game, P(pile), card, faceUp);
    }
    void LayDown(i32 pile, const std::vector<std::pair<i32, i32>>& cards)
    {
        for (auto [rank, suit] : cards)
            LayCard(pile, Card(rank, suit), false);
    }
    // The card the stock turns next: the deck's first from the top that is not in play.
    SolCard* NextStockCard()
    {
        for (i32 i = game->deck->GetTop(); i >= 0; --i)
            if (!game->deck->At(i)->inPlay)
                return game->deck->At(i);
        return nullptr;
    }
};
