#pragma once
// The engine headless for a benchmark, under the names the benchmarks use: an application on the
// null window and a clock the benchmark sets, and a shell base that answers with nothing.
#include "card/HeadlessEngine.h"

using BenchApplication = HeadlessEngineApplication;
using BenchShell = HeadlessEngineShell;

inline BenchShell* StartBenchRoom(i32 picture) { return StartHeadlessRoom<BenchShell>(picture); }
