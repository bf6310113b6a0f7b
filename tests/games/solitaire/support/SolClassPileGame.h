#pragma once
// A solitaire game of any id whose piles are that game's own pile classes, made and initialised
// as a rule set makes them, with the stock target chosen by the test; and the harness around it.
#include "games/solitaire/core/SolPileClasses2.h"
#include "games/solitaire/core/SolPileRow.h"
#include "games/solitaire/support/SolTestGame.h"

#include <functional>
#include <vector>

class SolClassGame : public Solitaire_Game {
public:
    explicit SolClassGame(i32 id)
    {
        solGame = this;
        for (i32 i = 0; i < GetNumHands(id); ++i) {
            SolHand* pile = MakeSolPile(id);
            piles.push_back(pile);
            if (pile)
                pile->Init(i);
        }
        for (SolHand* pile : piles) {
            if (!pile)
                continue;
            pile->SetNextX(pile->homeX);
            pile->SetNextY(pile->homeY);
            pile->dealtFaceDown = 0;
            if (pile->stackView)
                pile->stackView->Hide();
        }
    }
    ~SolClassGame() override
    {
        for (SolHand* pile : piles)
            delete pile;
    }
    SolHand* GetHand(i32 i) override { return i >= 0 && i < static_cast<i32>(piles.size()) ? piles[i] : nullptr; }
    SolHand* GetStockTarget() override { return target ? target() : nullptr; }
    void ClearSelection() override { ++selectionsCleared; }

    std::vector<SolHand*> piles;
    std::function<SolHand*()> target;
    i32 selectionsCleared = 0;
};

// Its helpers are public, for the tables of cases that run them.
class SolClassGameTest : public SolCoreTest {
public:
    void TearDown() override
    {
        delete pg;
        pg = nullptr;
        SolCoreTest::TearDown();
    }
    // The game of that id, its stock of size cards turning perDeal at a time (none: no stock).
    SolClassGame& Make(i32 id, i32 stockCards = 0, i32 perDeal = 1)
    {
        delete pg;
        pg = nullptr;
        SetSolGameType(id);
        pg = new SolClassGame(id);
        pg->stockSize = stockCards;
        pg->cardsPerDeal = perDeal;
        if (stockCards > 0) {
            pg->CreateStock();
            pg->stock->Redraw();
        }
        table.sounds.clear();
        return *pg;
    }
    SolHand& Pile(i32 i) { return *pg->GetHand(i); }
    // A card of the deck out of every pile, with that rank and suit (spades 0, clubs 1,
    // diamonds 2, hearts 3).
    SolCard* Loose(i32 rank, i32 suit)
    {
        for (i32 i = 0; i < pg->deck->Size(); ++i) {
            SolCard* card = pg->deck->At(i);
            if (card->GetRank() == rank && card->GetSuit() == suit && !card->hand && !card->inPlay)
                return card;
        }
        ADD_FAILURE() << "no loose card " << rank << "/" << suit;
        return nullptr;
    }
    // Puts loose cards on a pile as the opening deal does: placed, turned, the place stepped.
    void Lay(i32 pile, const std::vector<std::pair<i32, i32>>& cards, bool faceUp = true)
    {
        for (auto [rank, suit] : cards)
            LayCard(pile, Loose(rank, suit), faceUp);
    }
    void LayCard(i32 pile, SolCard* card, bool faceUp = true)
    {
        SolHand& p = Pile(pile);
        pg->dealing = true;
        p.AddCard(card);
        pg->dealing = false;
        card->SetPosition(p.GetNextX(), p.GetNextY());
        if (faceUp)
            card->ShowFace();
        else
            card->ShowBack();
        if (p.GetFlag())
            p.AddCardOffset();
    }
    // A move as the game makes it: the target takes the card, then the pile it left lets it go.
    void Move(SolCard* card, i32 target)
    {
        SolHand* from = card->hand;
        Pile(target).AddCard(card);
        if (from)
            from->RemoveCard(card);
        ++pg->deck->moveCounter;
    }
    // The card the stock turns next: the deck's first from the top that is not in play.
    SolCard* NextStockCard()
    {
        for (i32 i = pg->deck->GetTop(); i >= 0; --i)
            if (!pg->deck->At(i)->inPlay)
                return pg->deck->At(i);
        return nullptr;
    }
    // Takes the deck's next cards out of the stock's reach, as if dealt elsewhere.
    void SpendStock(i32 n)
    {
        for (i32 i = 0; i < n; ++i)
            static_cast<SolCard*>(pg->deck->DealCard())->inPlay = true;
    }

    SolClassGame* pg = nullptr;
};
