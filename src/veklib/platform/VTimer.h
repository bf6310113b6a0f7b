#pragma once
#include "veklib/platform/Object.h"
#include "base/Types.h"

// The program's clock: milliseconds and ticks of 1/60 second.
class VTimer : public Object {
public:
    virtual u32 GetTicks() = 0;
    virtual u32 GetMilliseconds() = 0;
};

// The product wraps at 2^32 before the division, as the tick count always has.
constexpr u32 TicksFromMilliseconds(u32 milliseconds) { return (milliseconds * 3u) / 50u; }

// Milliseconds from now until the tick count next goes up (the first millisecond whose count is
// one higher).
constexpr u32 MillisecondsToNextTick(u32 now)
{
    const u32 next = ((TicksFromMilliseconds(now) + 1u) * 50u + 2u) / 3u;
    return next > now ? next - now : 0u;
}
