/*
 * Fills a table of 250 words from a Park-Miller sequence, then draws numbers by XORing pairs of
 * entries in place. The table and index carry over between calls, so a bounded draw that retries
 * also shifts all later results.
 */
#include "veklib/platform/Random.h"
#include "base/Assert.h"

Random::Random(i32 seed) { Seed(seed); }

i32 Random::NextParkMiller()
{
    // Schrage's form of state * 16807 mod (2^31 - 1), with the unsigned divisions as designed.
    u32 state = static_cast<u32>(m_iParkMiller);
    i32 q = static_cast<i32>(state / 127773u);
    i32 r = static_cast<i32>(state % 127773u);
    i32 next = static_cast<i32>(static_cast<u32>(16807 * r) - static_cast<u32>(2836 * q));
    if (next < 0)
        next += 0x7FFFFFFF;
    m_iParkMiller = next;
    return next;
}

void Random::Seed(i32 seed)
{
    m_iSeed = seed;
    m_iParkMiller = seed;
    m_iIndex = 0;
    for (int i = 0; i < 250; ++i) {
        u32 a = static_cast<u32>(NextParkMiller());
        u32 b = static_cast<u32>(NextParkMiller());
        m_auTable[i] = a ^ (b << 8);
    }
    // Entries 3, 8 and so on up to 158 get a staircase of bits: entry k of these loses its top k
    // bits and has the next one set, which makes the 32 words linearly independent.
    u32 mask = 0xFFFFFFFFu;
    u32 bit = 0x80000000u;
    for (int k = 0; k < 32; ++k) {
        int j = 5 * k + 3;
        m_auTable[j] = (m_auTable[j] & mask) | bit;
        mask >>= 1;
        bit >>= 1;
    }
}

u32 Random::Next()
{
    int j = m_iIndex < 147 ? m_iIndex + 103 : m_iIndex - 147;
    u32 x = m_auTable[m_iIndex] ^ m_auTable[j];
    m_auTable[m_iIndex] = x;
    m_iIndex = m_iIndex < 249 ? m_iIndex + 1 : 0;
    return x;
}

u32 Random::GetRandom(u32 limit)
{
    if (limit == 0) {
        Assert("limit", "card\\veklib\\platform\\random", __LINE__);
        return 0;
    }
    // Out-of-range draws are repeated, not folded, to keep results even: for limit 52 the mask is
    // 63, and 52 to 63 are drawn again.
    u32 mask = 1;
    while (limit > mask)
        mask = mask * 2 + 1;
    u32 v;
    do {
        v = Next() & mask;
    } while (v >= limit);
    return v;
}
