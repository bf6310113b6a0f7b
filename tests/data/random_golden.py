#!/usr/bin/env python3
"""Computes the pinned values of tests/veklib/platform/RandomTest.cpp.

A second, independent model of the generator: Park-Miller by plain modular arithmetic (not
Schrage's form), the R250 register as a Python list. Run it to re-derive the values.
"""

M = 2**31 - 1


def park_miller(state):
    return (state * 16807) % M


class R250:
    def __init__(self, seed):
        state = seed
        table = []
        for _ in range(250):
            state = park_miller(state)
            a = state
            state = park_miller(state)
            b = state
            table.append((a ^ (b << 8)) & 0xFFFFFFFF)
        mask, bit = 0xFFFFFFFF, 0x80000000
        for k in range(32):
            j = 5 * k + 3
            table[j] = (table[j] & mask) | bit
            mask >>= 1
            bit >>= 1
        self.table = table
        self.index = 0

    def next(self):
        i = self.index
        j = (i + 103) % 250
        self.table[i] ^= self.table[j]
        self.index = (i + 1) % 250
        return self.table[i]

    def get_random(self, limit):
        mask = 1
        while limit > mask:
            mask = mask * 2 + 1
        while True:
            v = self.next() & mask
            if v < limit:
                return v


def main():
    r = R250(1)
    print("first Next() values of Random(1):", [r.next() for _ in range(8)])
    r = R250(1)
    for _ in range(1000):
        r.next()
    print("Next() value 1001 of Random(1):", r.next())
    r = R250(1)
    print("first GetRandom(52) draws of Random(1):", [r.get_random(52) for _ in range(20)])
    r = R250(12345)
    print("first GetRandom(52) draws of Random(12345):", [r.get_random(52) for _ in range(10)])


if __name__ == "__main__":
    main()
