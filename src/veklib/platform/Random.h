#pragma once
#include "veklib/platform/Object.h"
#include "base/RandomNumbers.h"
#include "base/Types.h"

// R250 shift-register generator seeded through Park-Miller. Bit-exact: seeded deals rely on it.
class Random : public Object, public RandomGenerator {
public:
    explicit Random(i32 seed);
    ~Random() override = default;

    void Seed(i32 seed);
    void Reseed() { Seed(m_iSeed); }
    void SetSeed(i32 state) { m_iParkMiller = state; }
    i32 NextParkMiller();
    u32 Next();
    u32 GetRandom(u32 limit) override;

private:
    i32 m_iSeed = 0;
    u32 m_auTable[250] = {};
    i32 m_iIndex = 0;
    i32 m_iParkMiller = 0;
};
