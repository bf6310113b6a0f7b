#!/usr/bin/env python3
"""Independent reference for the seeded card shuffles; prints the values pinned in the card tests.

Written straight from the generator's and the shuffles' definitions, sharing no code with the
program. Run: python3 tests/data/card/golden_shuffles.py
"""

M32 = 0xFFFFFFFF


class R250:
    def __init__(self, seed):
        self.pm = seed
        self.index = 0
        self.table = []
        for _ in range(250):
            a = self.park_miller()
            b = self.park_miller()
            self.table.append((a ^ (b << 8)) & M32)
        mask, bit = M32, 0x80000000
        for k in range(32):
            j = 5 * k + 3
            self.table[j] = (self.table[j] & mask) | bit
            mask >>= 1
            bit >>= 1

    def park_miller(self):
        # state * 16807 mod (2^31 - 1); the program's Schrage form gives the same for 0 < state < 2^31 - 1.
        self.pm = (self.pm * 16807) % 0x7FFFFFFF
        return self.pm

    def next(self):
        j = (self.index + 103) % 250
        x = self.table[self.index] ^ self.table[j]
        self.table[self.index] = x
        self.index = (self.index + 1) % 250
        return x

    def below(self, limit):
        mask = 1
        while limit > mask:
            mask = mask * 2 + 1
        while True:
            v = self.next() & mask
            if v < limit:
                return v


def packs(n, low, high):
    return [(s << 8) | r for _ in range(n) for s in range(1, 5) for r in range(low, high + 1)]


def deck_shuffle(cards, gen):
    cards = list(cards)
    for _ in range(5):
        for i in range(len(cards) - 1, 0, -1):
            j = gen.below(i + 1)
            cards[i], cards[j] = cards[j], cards[i]
    return cards


def shuffle_cards(cards, gen):
    cards = list(cards)
    n = len(cards)
    for _ in range(5 * n):
        for i in range(n - 1):
            if gen.below(2) == 0:
                cards[i], cards[i + 1] = cards[i + 1], cards[i]
    return cards


def dealt(cards):
    return list(reversed(cards))


def show(name, values):
    print(f"// {name}")
    body = ", ".join(f"0x{v:04X}" for v in values)
    print(f"{{{body}}}")


if __name__ == "__main__":
    show("kind 0, seed 12345, dealing order", dealt(deck_shuffle(packs(1, 2, 14), R250(12345))))
    show("kind 5, seed 1, dealing order", dealt(deck_shuffle(packs(1, 1, 13), R250(1))))
    show("ShuffleCards of the 13 spades 2..A, seed 777", shuffle_cards([(4 << 8) | r for r in range(2, 15)], R250(777)))
    g = R250(12345)
    deck_shuffle(packs(1, 2, 14), g)
    print("// next draw after the kind 0 shuffle, seed 12345:", g.next())
