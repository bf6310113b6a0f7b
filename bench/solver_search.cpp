// The deal solver's greedy players, headless: one play-out per game and option set (mean time
// and positions a second), and the whole winnable-deal search as the table runs it for Klondike
// and FreeCell, 1,000 searches with the median and 95th percentile (goal: median under 20 ms,
// 95th percentile under 250 ms), with the state's bytes; the later games' searches 100 each.
#include "base/RandomNumbers.h"
#include "games/solitaire/solver/BaronSearchState.h"
#include "games/solitaire/solver/BristolSearchState.h"
#include "games/solitaire/solver/EagleSearchState.h"
#include "games/solitaire/solver/EightSearchState.h"
#include "games/solitaire/solver/FourSeasonsSearchState.h"
#include "games/solitaire/solver/PenguinSearchState.h"
#include "games/solitaire/solver/SeahavenSearchState.h"
#include "games/solitaire/solver/CanfieldSearchState.h"
#include "games/solitaire/solver/ClockSearchState.h"
#include "games/solitaire/solver/FourFreeSearchState.h"
#include "games/solitaire/solver/GolfSearchState.h"
#include "games/solitaire/solver/KlondikeSearchState.h"
#include "games/solitaire/solver/NestorSearchState.h"
#include "games/solitaire/solver/PyramidSearchState.h"
#include "veklib/platform/Random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

Random* generator = nullptr;

struct Bits : SolSearchRules {
    u32 bits = 0;
    bool GetSearchFlag(i32 n) override { return (bits >> n) & 1u; }
};

template <class S = KlondikeSearchState>
struct Setup {
    Setup(u32 bits) : random(1)
    {
        rules.bits = bits;
        generator = &random;
        SetRandomGeneratorHook([]() -> RandomGenerator* { return generator; });
        state->rules = &rules;
        std::srand(1);
    }
    ~Setup() { SetRandomGeneratorHook(nullptr); }
    Random random;
    Bits rules;
    std::unique_ptr<S> state = std::make_unique<S>();
};

template <class S>
void BM_PlayOut(benchmark::State& st)
{
    Setup<S> s(static_cast<u32>(st.range(0)));
    i64 positions = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(s.state->PlayRandomDeal());
        positions += s.state->lastTurns;
    }
    st.counters["positions_per_s"] = benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kIsRate);
    st.counters["state_bytes"] = static_cast<double>(sizeof(S));
}
BENCHMARK(BM_PlayOut<KlondikeSearchState>)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayOut<CanfieldSearchState>)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayOut<FourFreeSearchState>)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayOut<GolfSearchState>)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
// Pyramid's rule bits 1-3 (every card, no row, one waste); Nestor's small reserve.
BENCHMARK(BM_PlayOut<PyramidSearchState>)->DenseRange(0, 14, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayOut<ClockSearchState>)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayOut<NestorSearchState>)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayOut<BaronSearchState>)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayOut<BristolSearchState>)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayOut<PenguinSearchState>)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayOut<SeahavenSearchState>)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayOut<EightSearchState>)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayOut<EagleSearchState>)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayOut<FourSeasonsSearchState>)->Arg(0)->Unit(benchmark::kMicrosecond);

// One choice of Eight's player on a position some moves into a play-out (goal: under 10 us).
void BM_EightChooseMove(benchmark::State& st)
{
    Setup<EightSearchState> s(static_cast<u32>(st.range(0)));
    EightSearchState& k = *s.state;
    // The first deal whose play-out runs past 30 moves, replayed to its 20th.
    CardCode order[52] = {};
    for (i32 tries = 0; tries < 1000; ++tries) {
        k.PlayRandomDeal();
        if (k.lastTurns > 30)
            break;
    }
    std::copy(k.lastShuffle, k.lastShuffle + 52, order);
    k.Reset(order);
    SolSearchMove move;
    for (i32 m = 0; m < 20 && !k.IsOver() && k.ChooseMove(move); ++m)
        k.ApplyMove(move);
    for (auto _ : st) {
        SolSearchMove chosen;
        benchmark::DoNotOptimize(k.ChooseMove(chosen));
        benchmark::DoNotOptimize(chosen);
    }
}
BENCHMARK(BM_EightChooseMove)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

template <class S>
void BM_Search(benchmark::State& st)
{
    Setup<S> s(static_cast<u32>(st.range(0)));
    std::vector<double> ms;
    for (auto _ : st) {
        ms.clear();
        for (i32 k = 0; k < 1000; ++k) {
            s.random.Seed(k + 1);
            const auto start = std::chrono::steady_clock::now();
            // As the table's search does, deal after deal until one is won.
            for (i32 tries = 0; tries < 100000 && !s.state->PlayRandomDeal(); ++tries) {
            }
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    st.counters["median_ms"] = ms[ms.size() / 2];
    st.counters["p95_ms"] = ms[ms.size() * 95 / 100];
}
BENCHMARK(BM_Search<KlondikeSearchState>)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search<FourFreeSearchState>)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// The search of the later games, 100 searches per option set (rule bits, searches); a median
// above 100 ms is a wait a player notices.
template <class S>
void BM_SearchFew(benchmark::State& st)
{
    Setup<S> s(static_cast<u32>(st.range(0)));
    std::vector<double> ms;
    i64 tries = 0;
    for (auto _ : st) {
        ms.clear();
        for (i32 k = 0; k < st.range(1); ++k) {
            s.random.Seed(k + 1);
            const auto start = std::chrono::steady_clock::now();
            for (i32 t = 0; t < 100000; ++t) {
                ++tries;
                if (s.state->PlayRandomDeal())
                    break;
            }
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    st.counters["median_ms"] = ms[ms.size() / 2];
    st.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    st.counters["tries_per_deal"] = static_cast<double>(tries) / static_cast<double>(ms.size());
    st.counters["median_over_100ms"] = ms[ms.size() / 2] > 100.0 ? 1 : 0;
}
BENCHMARK(BM_SearchFew<BristolSearchState>)->ArgsProduct({{0, 1, 2, 3}, {100}})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFew<PenguinSearchState>)->ArgsProduct({{0, 1, 2, 3}, {100}})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFew<SeahavenSearchState>)->Args({0, 100})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFew<EightSearchState>)->ArgsProduct({{0, 1, 2, 3}, {100}})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFew<EagleSearchState>)->ArgsProduct({{0, 1}, {100}})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFew<FourSeasonsSearchState>)->Args({0, 100})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
