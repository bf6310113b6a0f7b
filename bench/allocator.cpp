// Small-block new/delete against the C library's malloc/free on the same loops, and message-text
// lookups, which must not allocate. Meant for the release preset: the dev preset bypasses the pools.
#include "base/MemoryAllocator.h"
#include "base/MessageTexts.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <new>
#include <string>

namespace {

// Request sizes 32 .. 224 in steps of 16, the sizes of the program's small objects.
constexpr size_t kSizes[] = {32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224};
constexpr size_t kSizeCount = std::size(kSizes);
constexpr int kBatch = 256;

struct ProgramHeap {
    static void* Get(size_t size) { return ::operator new(size); }
    static void Put(void* p) { ::operator delete(p); }
};
struct SystemHeap {
    static void* Get(size_t size) { return std::malloc(size); }
    static void Put(void* p) { std::free(p); }
};

// One object made and freed at a time.
template <class Heap>
void Pairs(benchmark::State& state)
{
    size_t i = 0;
    for (auto _ : state) {
        void* p = Heap::Get(kSizes[i]);
        benchmark::DoNotOptimize(p);
        Heap::Put(p);
        i = i + 1 == kSizeCount ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

// Many objects alive together, freed in a different order than made.
template <class Heap>
void Batches(benchmark::State& state)
{
    void* held[kBatch];
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            held[i] = Heap::Get(kSizes[i % kSizeCount]);
            benchmark::DoNotOptimize(held[i]);
        }
        for (int i = 0; i < kBatch; i += 2)
            Heap::Put(held[i]);
        for (int i = 1; i < kBatch; i += 2)
            Heap::Put(held[i]);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void BM_NewDeletePairs(benchmark::State& s) { Pairs<ProgramHeap>(s); }
void BM_MallocFreePairs(benchmark::State& s) { Pairs<SystemHeap>(s); }
void BM_NewDeleteBatches(benchmark::State& s) { Batches<ProgramHeap>(s); }
void BM_MallocFreeBatches(benchmark::State& s) { Batches<SystemHeap>(s); }
BENCHMARK(BM_NewDeletePairs);
BENCHMARK(BM_MallocFreePairs);
BENCHMARK(BM_NewDeleteBatches);
BENCHMARK(BM_MallocFreeBatches);

i64 TotalRequests()
{
    i64 n = 0;
    for (i64 r : memoryStatistics.requests)
        n += r;
    return n;
}

// Lookups in the program's own strings.txt: texts returned as stored, and texts with %p or %k
// expanded into the fixed buffers. Both must leave the allocator untouched.
void Lookups(benchmark::State& state, std::initializer_list<i32> numbers)
{
    if (!LoadStrings()) {
        state.SkipWithError("strings.txt not found");
        return;
    }
    const i64 requestsBefore = TotalRequests();
    const i64 liveBefore = allocationCount;
    for (auto _ : state)
        for (i32 number : numbers)
            benchmark::DoNotOptimize(GetText(number));
    const i64 requests = TotalRequests() - requestsBefore;
    const i64 live = allocationCount - liveBefore;
    state.counters["allocations"] = static_cast<double>(requests);
    state.counters["liveChange"] = static_cast<double>(live);
    state.SetItemsProcessed(state.iterations() * static_cast<i64>(numbers.size()));
    FreeStrings();
}

void BM_GetTextStored(benchmark::State& s) { Lookups(s, {3100000, 3100001, 3100002, 500206, 500207, 3100004}); }
void BM_GetTextExpanded(benchmark::State& s) { Lookups(s, {3100003}); }
BENCHMARK(BM_GetTextStored);
BENCHMARK(BM_GetTextExpanded);

// Keeps the console output and notes each run's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

void PrintRatio(const RatioReporter& r, const char* ours, const char* system)
{
    auto a = r.times.find(ours);
    auto b = r.times.find(system);
    if (a != r.times.end() && b != r.times.end() && a->second > 0)
        std::printf("%-22s malloc/free takes %.2fx the time of new/delete\n", ours, b->second / a->second);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
#ifdef ZELBO_BYPASS_POOLS
    std::printf("Note: built with the pools bypassed; new/delete go to malloc here.\n");
#endif
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter, "BM_NewDeletePairs", "BM_MallocFreePairs");
    PrintRatio(reporter, "BM_NewDeleteBatches", "BM_MallocFreeBatches");
    benchmark::Shutdown();
    return 0;
}
