#include "veklib/platform/Timer.h"

#include <ctime>

namespace {

u64 MonotonicMilliseconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<u64>(now.tv_sec) * 1000u + static_cast<u64>(now.tv_nsec) / 1000000u;
}

// Fixed at the first use, which static initialisation below makes the program's start.
u64 ProgramStart()
{
    static const u64 start = MonotonicMilliseconds();
    return start;
}
[[maybe_unused]] const u64 startedAt = ProgramStart();

}  // namespace

u32 GetProgramMilliseconds()
{
    return static_cast<u32>(MonotonicMilliseconds() - ProgramStart() + 60000u);
}
