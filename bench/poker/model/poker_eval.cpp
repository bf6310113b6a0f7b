// Evaluations a second of the poker evaluator over 2^20 hands drawn once, in random order:
// five and seven cards with the high flags (the table lookup), and beside them the same hands
// with a bug in place of their first card, which the full routine values. The seven-card count
// of every hand is timed once too.
#include "games/poker/model/PokerCount.h"
#include "games/poker/model/PokerHand.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {
constexpr size_t kHands = size_t{1} << 20;

std::vector<PokerHand> DrawHands(int cards, bool withBug)
{
    std::mt19937 random(83u + static_cast<unsigned>(cards));
    std::vector<int> deck(52);
    std::vector<PokerHand> hands(kHands);
    for (PokerHand& hand : hands) {
        for (int i = 0; i < 52; ++i)
            deck[i] = i;
        for (int i = 0; i < cards; ++i) {
            std::swap(deck[i], deck[i + random() % (52 - i)]);
            const PokerCard card(PokerCardRank{static_cast<u8>(deck[i] / 4)},
                                 PokerCardSuit{static_cast<u8>(0x10 * (1 + deck[i] % 4))});
            hand.AddCard(withBug && i == 0 ? PokerCard(BugRank, BugSuit) : card);
        }
    }
    return hands;
}

void Run(benchmark::State& bm, const std::vector<PokerHand>& hands)
{
    size_t i = 0;
    u32 sum = 0;
    for (auto _ : bm) {
        PokerHandValue v;
        hands[i].Evaluate(v, true, true, true, true, false, false, false);
        sum += v.ucCategoryAndStrength + v.usKickers;
        i = (i + 1) & (kHands - 1);
    }
    benchmark::DoNotOptimize(sum);
    bm.SetItemsProcessed(static_cast<int64_t>(bm.iterations()));
}

// The hands of each kind are drawn once, on the first run that asks for them.
void BM_PokerEval(benchmark::State& bm, int cards, bool withBug)
{
    static std::vector<PokerHand> drawn[2][2];
    std::vector<PokerHand>& hands = drawn[cards == 7][withBug];
    if (hands.empty())
        hands = DrawHands(cards, withBug);
    Run(bm, hands);
}

// Every seven-card hand counted once (about 134 million evaluations).
void BM_PokerCountSevenCards(benchmark::State& bm)
{
    std::vector<std::string> lines;
    for (auto _ : bm)
        lines = CountPokerHands(PokerCountKind::Seven);
    std::string joined;
    for (const std::string& line : lines)
        joined += line + "; ";
    bm.SetLabel(joined);
}

// Every seven-card hand valued both ways; the hands that differ are reported as a counter.
void BM_PokerLookUpMismatchesSevenCards(benchmark::State& bm)
{
    long mismatches = 0;
    for (auto _ : bm)
        mismatches = CountPokerLookUpMismatches(7);
    bm.counters["mismatches"] = static_cast<double>(mismatches);
}

// The first lookup fills the tables: timed here, before any benchmark runs.
int ReportTableFill()
{
    PokerHand hand;
    for (u8 r = 0; r < 5; ++r)
        hand.AddCard(PokerCard(PokerCardRank{static_cast<u8>(r * 2)}, SpadesSuit));
    PokerHandValue v;
    const auto start = std::chrono::steady_clock::now();
    hand.Evaluate(v, true, true, true, true, false, false, false);
    const auto end = std::chrono::steady_clock::now();
    std::printf("lookup tables filled in %.1f ms\n",
                std::chrono::duration<double, std::milli>(end - start).count());
    return 0;
}
const int tablesFilled = ReportTableFill();
}  // namespace

BENCHMARK_CAPTURE(BM_PokerEval, FiveCards, 5, false);
BENCHMARK_CAPTURE(BM_PokerEval, SevenCards, 7, false);
BENCHMARK_CAPTURE(BM_PokerEval, FiveCardsWithBug, 5, true);
BENCHMARK_CAPTURE(BM_PokerEval, SevenCardsWithBug, 7, true);
BENCHMARK(BM_PokerCountSevenCards)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PokerLookUpMismatchesSevenCards)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
