/*
 * Checks the conversion from milliseconds to ticks, 60 to the second, and the two clocks built on
 * it: Timer, which runs by itself, and NullTimer, which moves only when told to.
 */
#include "veklib/platform/Timer.h"
#include "veklib/platform/null/NullTimer.h"

#include <gtest/gtest.h>

namespace {

TEST(Timer, TicksFromMilliseconds)
{
    EXPECT_EQ(TicksFromMilliseconds(0), 0u);
    EXPECT_EQ(TicksFromMilliseconds(1000), 60u);
    EXPECT_EQ(TicksFromMilliseconds(60000), 3600u);
    // The product passes 2^32 here and the count falls back near 0.
    EXPECT_EQ(TicksFromMilliseconds(1431655765), 85899345u);
    // The values fit ms * 3 / 50 in 32 bits. Times 3 this is 2^32 + 2, which wraps to 2 and gives
    // 0 ticks; 17 more make 53, and so 1.
    EXPECT_EQ(TicksFromMilliseconds(1431655766), 0u);
    EXPECT_EQ(TicksFromMilliseconds(1431655766 + 17), 1u);
}

TEST(Timer, ProgramClockStartsAtSixtySeconds)
{
    Timer timer;
    u32 ms = timer.GetMilliseconds();
    EXPECT_GE(ms, 60000u);
    EXPECT_LT(ms, 60000u + 3600u * 1000u);  // no test process runs for an hour
    EXPECT_GE(timer.GetTicks(), 3600u);
    u32 later = timer.GetMilliseconds();
    EXPECT_GE(later, ms);
}

TEST(Timer, NullTimerIsSetByHand)
{
    NullTimer timer;
    EXPECT_EQ(timer.GetMilliseconds(), 60000u);
    EXPECT_EQ(timer.GetTicks(), 3600u);
    timer.SetMilliseconds(1000);
    EXPECT_EQ(timer.GetTicks(), 60u);
    timer.Advance(1000);
    EXPECT_EQ(timer.GetTicks(), 120u);
    timer.SetMilliseconds(1431655766);
    EXPECT_EQ(timer.GetTicks(), 0u);
}

}  // namespace
