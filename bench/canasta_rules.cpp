// The two Canasta move tests a player's turn asks most: melding a seat's last card (a trial play
// on a copy of the whole game) and taking the discard pile.
#include "games/canasta/CanastaSettings.h"
#include "games/canasta/CanastaState.h"
#include "card/HeadlessTable.h"

#include <benchmark/benchmark.h>

namespace {

void SetList(CardCode* list, std::initializer_list<CardCode> cards)
{
    int i = 0;
    for (CardCode c : cards)
        list[i++] = c;
}

// Seat 0 to play; its partnership has made its initial meld.
struct Table {
    Table()
    {
        state.Init();
        r.currentSeat = 0;
        r.hasInitialMeld[0] = 1;
    }
    HeadlessTableContext context{CANASTA_GAME_ID, CANASTA_SETTINGS_SIZE, 1};
    CanastaState state;
    CanastaRecord& r = state.Current();
};

void BM_CanPlayToMeldLastCard(benchmark::State& run)
{
    Table table;
    CanastaState& state = table.state;
    CanastaRecord& r = table.r;
    SetList(r.melds[0][KING], {MakeCard(KING, CLUBS), MakeCard(KING, DIAMONDS), MakeCard(KING, HEARTS),
                               MakeCard(KING, SPADES), MakeCard(KING, CLUBS), MakeCard(TWO, CLUBS)});
    SetList(r.seats[0].hand, {MakeCard(KING, SPADES)});
    int code = 0;
    for (auto _ : run)
        benchmark::DoNotOptimize(state.CanPlayToMeld(0, MakeCard(KING, SPADES), KING, code));
}
BENCHMARK(BM_CanPlayToMeldLastCard);

void BM_CanTakePile(benchmark::State& run)
{
    Table table;
    CanastaState& state = table.state;
    CanastaRecord& r = table.r;
    for (int i = 0; i < 30; ++i)
        r.discardPile[i] = MakeCard(FOUR + i % 10, CLUBS + i % 4);
    r.discardPile[30] = MakeCard(NINE, HEARTS);
    for (int i = 0; i < 11; ++i)
        r.seats[0].hand[i] = MakeCard(FOUR + i % 10, DIAMONDS);
    SortHand(r.seats[0].hand, CANASTA_CARDS);
    int code = 0;
    for (auto _ : run)
        benchmark::DoNotOptimize(state.CanTakePile(0, MakeCard(NINE, HEARTS), code));
}
BENCHMARK(BM_CanTakePile);

}  // namespace

BENCHMARK_MAIN();
