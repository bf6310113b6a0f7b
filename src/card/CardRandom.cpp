/*
 * Draws from one generator that all callers share, seeded from the time at its first use.
 */
#include "card/CardRandom.h"

#include "veklib/platform/Random.h"

#include <ctime>

Random& CardRandomGenerator()
{
    static Random generator(static_cast<i32>(std::time(nullptr)));
    return generator;
}

int CardRandomBelow(int n)
{
    if (n == 0)
        return 0;
    return static_cast<int>(CardRandomGenerator().GetRandom(static_cast<u32>(n)));
}
