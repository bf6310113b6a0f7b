#include "veklib/platform/Timer.h"

#include <ctime>

namespace {

u64 MonotonicMilliseconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<u64>(now.tv_sec) * 1000u + static_cast<u64>(now.tv_nsec) / 1000000u;
}

const u64 programStart = MonotonicMilliseconds();

}  // namespace

u32 GetProgramMilliseconds()
{
    return static_cast<u32>(MonotonicMilliseconds() - programStart + 60000u);
}
