#pragma once
// A rule set played headless: the engine without the program at play speed 0, a new player's
// record with the game chosen, the table that keeps the room script's requests for the test to
// step, and the questions a rule set asks answered from a queue. The tests deal, move, undo,
// save and restore through the rule object's own operations, as the room does, and dump the
// table as the simulator does.
#include "base/Assert.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/HeadlessEngine.h"
#include "card/HeadlessTable.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolDump.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolHeadless.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/support/SolLayCard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class SolRulesTest : public ::testing::Test {
public:
    void SetUp() override
    {
        const char* source = std::getenv("ZELBO_SOURCE_DIR");
        ASSERT_TRUE(source && LoadStringsFromFile((std::string(source) + "/assets/strings.txt").c_str()));
        engine = std::make_unique<HeadlessEngine>(1);
        context = std::make_unique<HeadlessTableContext>(SOL_GAME_ID, SOL_SETTINGS_SIZE);
        context->playSpeed = 0;
        InitSolSettings(context->Settings());
        table = std::make_unique<SolHeadlessTable>();
        Answers().clear();
        Asked().clear();
        SetMessageBoxHook(&Answer);
        assertions = 0;
        SetAssertObserver([](const char*, const char*, int) { ++assertions; });
    }
    void TearDown() override
    {
        EXPECT_EQ(assertions, 0);
        SetAssertObserver(nullptr);
        SetMessageBoxHook(nullptr);
        delete game;
        game = nullptr;
        solGame = nullptr;
        table.reset();
        context.reset();
        engine.reset();
    }

    // A rule object of the id with that option byte (-1 a new player's), the table's game.
    Solitaire_Game& Make(i32 id, i32 options = -1)
    {
        delete game;
        solGame = nullptr;
        SetSolGameTypeIn(context->Settings(), id);
        if (options >= 0)
            context->Settings()[SOL_OFFSET_OPTIONS + id] = static_cast<u8>(options);
        game = MakeSolRuleSet(id);
        solGame = game;
        EXPECT_TRUE(game) << id;
        return *game;
    }
    // A new deal of the engine's generator from seed, dealt as the deal script deals it.
    Solitaire_Game& Deal(u32 seed = 1)
    {
        engine->App().Seed(static_cast<i32>(seed));
        game->NewGame(true);
        DealLaid();
        return *game;
    }
    // The deal of the deck as it now lies (no shuffle).
    void DealLaid()
    {
        DealSolCards(*game);
        table->pending.clear();
        game->AfterMove();
        Settle();
    }
    // The room script's steps after a move until the table rests; the end of a game is counted.
    void Settle()
    {
        for (i32 guard = 0; guard < 100 && !table->pending.empty(); ++guard) {
            const i32 state = table->pending.front();
            table->pending.pop_front();
            if (state == SOL_SCRIPT_AUTO_MOVE) {
                game->CompleteAutoMove();
            } else if (state == SOL_SCRIPT_IDLE) {
                game->AfterMove();
            } else if (state == SOL_SCRIPT_CELEBRATE || state == SOL_SCRIPT_END) {
                ++ended;
                table->pending.clear();
            }
        }
    }
    SolHand& P(i32 pile) { return *game->GetHand(pile); }
    SolCard* Top(i32 pile) { return P(pile).GetTopCard(); }
    // A right click on the card: it goes to a foundation, else to a tableau pile.
    void Click(SolCard* card)
    {
        card->Press(card->GetX() + 1, card->GetY() + 1, true);
        Settle();
    }
    // The card (with the cards on it) dragged onto the pile; false when it stayed.
    bool Drag(SolCard* card, i32 pile)
    {
        SolHand& target = P(pile);
        const SolCard* top = target.GetTopCard();
        const i32 x = top ? top->GetX() : target.homeX, y = top ? top->GetY() : target.homeY;
        SolHand* before = card->hand;
        card->Press(card->GetX() + 1, card->GetY() + 1, false);
        card->MoveTo(x + 1, y + 1);
        card->Release();
        Settle();
        return card->hand != before;
    }
    void StockClick()
    {
        game->stock->Click();
        Settle();
    }
    void Undo()
    {
        game->UndoCommand();
        Settle();
    }
    std::vector<u8> Save()
    {
        std::vector<u8> block(static_cast<size_t>(game->GetSaveGameSize()));
        game->SaveGame(block.data());
        return block;
    }
    // The block restored on a fresh object of the current id, which becomes the game.
    Solitaire_Game& Restore(const std::vector<u8>& block)
    {
        delete game;
        solGame = nullptr;
        game = MakeSolRuleSet(Solitaire_Game::GameId());
        solGame = game;
        game->RestoreGame(block.data());
        table->pending.clear();
        return *game;
    }
    // The table as the simulator's dump writes it, the rule set's counters included.
    std::vector<std::string> Dump() { return SolDumpLines(*game, GetSolRuleSetCounters(Solitaire_Game::GameId())); }
    bool Bad(const std::vector<u8>& block)
    {
        return IsSolSavedGameBad(context->Settings(), SOL_SETTINGS_SIZE, block.data(), block.size());
    }
    // The card of that rank and suit.
    SolCard* Card(i32 rank, i32 suit)
    {
        for (i32 i = 0; i < game->deck->Size(); ++i)
            if (game->deck->At(i)->GetRank() == rank && game->deck->At(i)->GetSuit() == suit)
                return game->deck->At(i);
        ADD_FAILURE() << "no card " << rank << "/" << suit;
        return nullptr;
    }
    // A table of the test's own: every pile emptied, the stock holding nothing.
    void Bare()
    {
        game->NewGame(true);
        game->deck->SetTop(-1);
        if (game->stock)
            game->stock->SetSize(0);
        table->pending.clear();
    }
    // The card laid on the pile as the deal lays it, face up or down.
    SolCard* Lay(i32 pile, i32 rank, i32 suit, bool faceUp = true)
    {
        SolCard* card = Card(rank, suit);
        card->Show();
        LaySolCard(*game, P(pile), card, faceUp);
        return card;
    }
    // A stock of n cards: the deck's cards in no pile, turned from the top index down.
    void StockOf(i32 n)
    {
        game->deck->SetTop(game->deck->FullTop());
        game->stock->SetSize(n);
        game->stock->Redraw();
    }

    static std::deque<int>& Answers()
    {
        static std::deque<int> answers;
        return answers;
    }
    static std::vector<std::string>& Asked()
    {
        static std::vector<std::string> asked;
        return asked;
    }
    // The next queued answer, else no.
    static int Answer(void*, const char* text, const char*, u32)
    {
        Asked().push_back(text ? text : "");
        if (Answers().empty())
            return IDNO;
        const int answer = Answers().front();
        Answers().pop_front();
        return answer;
    }

    static inline long assertions = 0;
    std::unique_ptr<HeadlessEngine> engine;
    std::unique_ptr<HeadlessTableContext> context;
    std::unique_ptr<SolHeadlessTable> table;
    Solitaire_Game* game = nullptr;
    i32 ended = 0;
};
