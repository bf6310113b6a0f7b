// Time of the Cribbage computer's crib discard at skill 3 and of its pegging choice, over hands
// dealt from a seeded deck, and of the count of every hand with every starter.
#include "card/HeadlessTable.h"
#include "games/cribbage/CribDeck.h"
#include "games/cribbage/CribDiscard.h"
#include "games/cribbage/CribPegChoice.h"
#include "games/cribbage/CribScoreAll.h"
#include "games/cribbage/CribSettings.h"

#include <benchmark/benchmark.h>

namespace {

struct Deal {
    HeadlessTableContext context{CRIB_GAME_ID, CRIB_SETTINGS_SIZE, 2026};
    CribDeck deck;
    CribPlayer computer;
    CribPlayer opponent;

    // Six cards (or the four kept) to the computer, one pegged by the opponent, who still holds
    // cards.
    void Next(CribTrick& trick, int cards)
    {
        deck.ResetAndShuffle();
        computer.Init(1, 1);
        opponent.Init(0, 1);
        for (int i = 0; i < cards; ++i)
            computer.Hand().AddCard(deck.DealCard());
        opponent.Hand().AddCard(deck.DealCard());
        trick.Reset();
        trick.PlayCard(*deck.DealCard(), true);
        opponent.CountUnplayedCards();
    }
};

void BM_CribDiscardSkill3(benchmark::State& state)
{
    Deal deal;
    CribTrick trick;
    for (auto _ : state) {
        state.PauseTiming();
        deal.Next(trick, 6);
        state.ResumeTiming();
        ChooseCribDiscards(deal.computer, 3);
        benchmark::DoNotOptimize(deal.computer.cribPassCard1);
    }
}
BENCHMARK(BM_CribDiscardSkill3)->Unit(benchmark::kMicrosecond);

void BM_CribPeggingChoice(benchmark::State& state)
{
    Deal deal;
    CribTrick trick;
    for (auto _ : state) {
        state.PauseTiming();
        deal.Next(trick, 4);
        state.ResumeTiming();
        benchmark::DoNotOptimize(ChoosePeggingCard(deal.computer, CribPegView{&trick, &deal.opponent, 13, 3}));
    }
}
BENCHMARK(BM_CribPeggingChoice)->Unit(benchmark::kMicrosecond);

void BM_CribCountEveryHand(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CountEveryCribHand(false));
}
BENCHMARK(BM_CribCountEveryHand)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
