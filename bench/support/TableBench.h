#pragma once
// The benchmarks of a table on the tests' table harness: one table made on first use (stderr
// quiet, as in a release run) and kept to the end, and the main that runs them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

template <typename Table>
Table& SharedBenchTable()
{
    static Table* table = [] {
        std::freopen("/dev/null", "w", stderr);
        return new Table;
    }();
    return *table;
}

[[noreturn]] inline void RunTableBenchmarks(int argc, char** argv)
{
    // The program folder and the source's texts, as the tests have them.
    setenv("ZELBO_PROGRAM_DIR", ZELBO_PROGRAM_DIR, 0);
    setenv("ZELBO_SOURCE_DIR", ZELBO_SOURCE_DIR, 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::_Exit(0);  // the shell stays up to the end; its teardown is not measured
}
