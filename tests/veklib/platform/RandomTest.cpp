#include "veklib/platform/Random.h"

#include <gtest/gtest.h>

TEST(Random, ParkMillerMinimalStandard)
{
    Random r(1);
    r.SetSeed(1);
    EXPECT_EQ(r.NextParkMiller(), 16807);
    EXPECT_EQ(r.NextParkMiller(), 16807 * 16807);
    r.SetSeed(1);
    i32 v = 0;
    for (int i = 0; i < 10000; ++i)
        v = r.NextParkMiller();
    EXPECT_EQ(v, 1043618065);
}
