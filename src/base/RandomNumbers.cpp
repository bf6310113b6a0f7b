/*
 * Turns the application's generator into bounded draws. They all come down to RandomBelow, which
 * asks the hook anew each time, so no generator is kept here.
 */
#include "base/RandomNumbers.h"
#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\shell\\util";

RandomGeneratorHook g_current = nullptr;

RandomGenerator* Generator() { return g_current ? g_current() : nullptr; }

}  // namespace

void SetRandomGeneratorHook(RandomGeneratorHook current) { g_current = current; }

i32 RandomBelow(i32 n)
{
    if (n <= 0)
        return 0;
    RandomGenerator* generator = Generator();
    if (!VEK_ASSERT(generator, kSource))
        return 0;
    return static_cast<i32>(generator->GetRandom(static_cast<u32>(n)));
}

// Both ends are included: 3 to 7 draws below 5 and adds 3.
i32 RandomRange(i32 low, i32 high) { return low + RandomBelow(high - low + 1); }

i32 RandomRangeExcept(i32 low, i32 high, i32 except)
{
    if (except < low || except > high) {
        Assert("false", kSource, __LINE__);
        return 0;
    }
    // The only value is the excluded one here, and redrawing would never end.
    if (low == high)
        return low;
    i32 value;
    do {
        value = RandomRange(low, high);
    } while (value == except);
    return value;
}

i32 RandomPick(i32 v0, i32 v1, i32 v2, i32 v3, i32 v4, i32 v5, i32 v6, i32 v7, i32 v8, i32 v9)
{
    const i32 values[10] = {v0, v1, v2, v3, v4, v5, v6, v7, v8, v9};
    // The first two values count even when they are -1.
    i32 count = 2;
    while (count < 10 && values[count] != -1)
        ++count;
    return values[RandomBelow(count)];
}
