#pragma once
// A solitaire game that is nothing but one game's piles, made as a rule set makes them: pile i
// of the game's count by MakeSolPile and Init(i), then moved to its home with its image hidden.
// Its rule options, stock target, moves-left and won answers are the test's to set. The fixture
// runs the real card shell headless with a table that records what the piles ask of it.
#include "games/solitaire/core/SolPileRow.h"
#include "games/solitaire/support/SolTestGame.h"
#include "veklib/vekView.h"

#include <utility>
#include <vector>

class SolPilesOnlyGame : public Solitaire_Game {
public:
    SolPilesOnlyGame() = default;
    ~SolPilesOnlyGame() override
    {
        for (SolHand* pile : piles)
            delete pile;
    }

    void CreateHands() override
    {
        for (i32 i = static_cast<i32>(piles.size()); i < GetNumHands(); ++i) {
            SolHand* pile = MakeSolPile(GameId());
            if (!pile)
                return;
            piles.push_back(pile);
            pile->Init(i);
        }
        for (SolHand* pile : piles) {
            pile->SetNextX(pile->homeX);
            pile->SetNextY(pile->homeY);
            pile->dealtFaceDown = 0;
            if (pile->stackView)
                pile->stackView->Hide();
        }
    }
    SolHand* GetHand(i32 i) override { return i >= 0 && i < static_cast<i32>(piles.size()) ? piles[i] : nullptr; }
    bool GetRuleOption(i32 n) override { return (options >> n) & 1u; }
    SolHand* GetStockTarget() override { return GetHand(stockTarget); }
    bool MovesLeft() override { return movesLeft; }
    bool IsWon() override { return won; }

    std::vector<SolHand*> piles;
    u32 options = 0;
    i32 stockTarget = -1;
    bool movesLeft = true;
    bool won = false;
};

class SolPilesTest : public TableHarness {
protected:
    void SetUp() override
    {
        TableHarness::SetUp();
        StartShell();
        Ticks(2);
        previous = SetSolTable(&table);
    }
    void TearDown() override
    {
        delete game;
        game = nullptr;
        solGame = nullptr;
        SetSolTable(previous);
        TableHarness::TearDown();
    }

    // The piles of game id with those rule options, made and set up.
    SolPilesOnlyGame& Make(i32 id, u32 options = 0)
    {
        delete game;
        solGame = nullptr;
        SetSolGameType(id);
        game = new SolPilesOnlyGame;
        game->options = options;
        solGame = game;
        game->CreateHands();
        return *game;
    }
    // The piles and a stock of size cards turning perDeal onto the target pile.
    void AddStock(i32 target, i32 size, i32 perDeal = 1)
    {
        game->stockTarget = target;
        game->stockSize = size;
        game->cardsPerDeal = perDeal;
        game->CreateStock();
        game->deck->SetTop(static_cast<i8>(game->deck->Size() - 1));
    }
    SolHand& P(i32 i) { return *game->GetHand(i); }
    SolCard* Card(i32 rank, i32 suit, i32 skip = 0) { return LooseSolCard(*game->deck, rank, suit, skip); }
    // Loose cards laid on a pile as the deal lays them, face up, each at the pile's next place.
    void Lay(i32 pile, const std::vector<std::pair<i32, i32>>& cards)
    {
        for (auto [rank, suit] : cards) {
            SolCard* card = Card(rank, suit);
            if (!card)
                return;
            game->dealing = true;
            P(pile).AddCard(card);
            game->dealing = false;
            card->SetPosition(P(pile).GetNextX(), P(pile).GetNextY());
            card->ShowFace();
            if (P(pile).GetFlag())
                P(pile).AddCardOffset();
        }
    }
    // A move as the game makes it: onto the target, then off the pile it left.
    void Move(SolCard* card, i32 target)
    {
        SolHand* from = card->hand;
        P(target).AddCard(card);
        if (from)
            from->RemoveCard(card);
    }
    // Undoes the newest move number as undo does.
    void UndoLast()
    {
        const i32 number = game->deck->moveCounter - 1;
        game->undoing = true;
        for (i32 i = game->deck->Size() - 1; i >= 0; --i)
            if (game->deck->At(i)->Newest().moveNumber == number)
                game->deck->At(i)->UndoMove();
        game->undoing = false;
        game->deck->moveCounter = number;
    }

    RecordingSolTable table;
    SolTable* previous = nullptr;
    SolPilesOnlyGame* game = nullptr;
};
