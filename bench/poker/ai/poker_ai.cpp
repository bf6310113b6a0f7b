// The draw and lowball computer player at an eight-player table: the betting decision before
// and after the draw and the discard choice, over positions dealt from one seeded sequence
// (every seat's five cards, some betting in the round, the draw's card counts after it).
#include "base/RandomNumbers.h"
#include "card/HeadlessTable.h"
#include "games/poker/ai/PokerAIDecision.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerHeadless.h"
#include "games/poker/table/PokerSettings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <random>
#include <vector>

namespace {
struct Position {
    int cards[8][5];
    int actions;  // opponents' bets before the seat to act
    int discards[8];
};

class Table {
public:
    Table() : context(POKER_GAME_ID, static_cast<int>(POKER_SETTINGS_SIZE), 97)
    {
        context.SeatComputers(8);
        game = std::make_unique<PokerGame>(host);
        game->SetupTable();
        game->StartGame();
        ai = std::make_unique<PokerComputerPlayer>(*game);
        std::mt19937 random(2027);
        std::vector<int> deck(52);
        for (Position& p : positions) {
            for (int i = 0; i < 52; ++i)
                deck[i] = i;
            std::shuffle(deck.begin(), deck.end(), random);
            for (int s = 0; s < 8; ++s)
                for (int c = 0; c < 5; ++c)
                    p.cards[s][c] = deck[s * 5 + c];
            p.actions = static_cast<int>(random() % 3);
            for (int& d : p.discards)
                d = static_cast<int>(random() % 4);
        }
        // The evaluator builds its tables at the first hand; that is not a decision's time.
        Set(positions[0], false);
        ai->DrawAIChooseAction(true, 8, 8, 1);
    }

    // Deals a position and plays the round up to seat 7.
    void Set(const Position& p, bool bAfterDraw)
    {
        cards.clear();
        for (int s = 0; s < 8; ++s) {
            PokerPlayer& player = *game->GetPlayer(s);
            player.ClearCards();
            for (int c = 4; c >= 0; --c) {
                cards.emplace_back(PokerCardRank{static_cast<u8>(p.cards[s][c] / 4)},
                                   PokerCardSuit{static_cast<u8>(0x10 * (1 + p.cards[s][c] % 4))});
                player.DealCard(&cards.back(), true, false);
            }
            player.SetPlayerStatus(PokerPlayer::ACTIVE);
            player.SetPotIndex(s);
            player.lDiscardCount = bAfterDraw ? p.discards[s] : -1;
        }
        PokerPot& pot = game->thePot;
        pot.Initialize(8);
        pot.StartAnteRound(50, 0);
        for (int s = 0; s < 8; ++s)
            pot.PayAnte();
        pot.StartBettingRound(0, 3);
        // The first `actions` seats bet or raise, the rest up to seat 6 call (or check).
        for (int s = 0; s < 7; ++s) {
            if (s == 0 && p.actions > 0)
                pot.Bet(50);
            else if (s < p.actions)
                pot.Raise(50);
            else if (p.actions > 0)
                pot.Call();
            else
                pot.Check();
        }
        game->SetCurrentPlayer(pot.GetCurrentPlayer());
        ai->StartHand(game->GetCurrentPlayer());
        if (bAfterDraw)
            ai->SeatState(game->GetCurrentPlayer()).shDecisionRound = 0;
    }

    HeadlessTableContext context;
    PokerHeadlessHost host;
    std::unique_ptr<PokerGame> game;
    std::unique_ptr<PokerComputerPlayer> ai;
    std::deque<PokerCard> cards;
    Position positions[64];
};

Table& TheTable()
{
    static Table table;
    return table;
}

void BM_DrawAIChooseAction(benchmark::State& bm)
{
    Table& table = TheTable();
    const bool bAfterDraw = bm.range(0) != 0;
    size_t i = 0;
    for (auto _ : bm) {
        bm.PauseTiming();
        table.Set(table.positions[i++ % 64], bAfterDraw);
        bm.ResumeTiming();
        benchmark::DoNotOptimize(table.ai->DrawAIChooseAction(!bAfterDraw, 8, 8, 1));
    }
}
BENCHMARK(BM_DrawAIChooseAction)->Arg(0)->Arg(1);

void BM_DrawAIChooseDiscards(benchmark::State& bm)
{
    Table& table = TheTable();
    size_t i = 0;
    bool marks[5];
    for (auto _ : bm) {
        bm.PauseTiming();
        table.Set(table.positions[i++ % 64], false);
        bm.ResumeTiming();
        table.ai->DrawAIChooseDiscards(marks, 8);
        benchmark::DoNotOptimize(marks);
    }
}
BENCHMARK(BM_DrawAIChooseDiscards);

void BM_LowballAIChooseAction(benchmark::State& bm)
{
    Table& table = TheTable();
    const bool bAfterDraw = bm.range(0) != 0;
    size_t i = 0;
    for (auto _ : bm) {
        bm.PauseTiming();
        table.Set(table.positions[i++ % 64], bAfterDraw);
        bm.ResumeTiming();
        benchmark::DoNotOptimize(table.ai->LowballAIChooseAction(!bAfterDraw, 8, 8));
    }
}
BENCHMARK(BM_LowballAIChooseAction)->Arg(0)->Arg(1);
}  // namespace

BENCHMARK_MAIN();
