#pragma once
#include "base/Types.h"

// The generator the draws come from: the application's own.
class RandomGenerator {
public:
    // A value in 0 .. limit - 1.
    virtual u32 GetRandom(u32 limit) = 0;

protected:
    ~RandomGenerator() = default;
};

// The application installs this when it is made; it answers the generator the application holds
// at the time of the draw (null while it has none). Without one every draw asserts and answers 0.
using RandomGeneratorHook = RandomGenerator* (*)();
void SetRandomGeneratorHook(RandomGeneratorHook current);

i32 RandomBelow(i32 n);
i32 RandomRange(i32 low, i32 high);
i32 RandomRangeExcept(i32 low, i32 high, i32 except);
// One of the values at random; the list ends at the first -1 from the third value on.
i32 RandomPick(i32 v0, i32 v1, i32 v2 = -1, i32 v3 = -1, i32 v4 = -1, i32 v5 = -1, i32 v6 = -1,
               i32 v7 = -1, i32 v8 = -1, i32 v9 = -1);
