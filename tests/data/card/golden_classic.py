#!/usr/bin/env python3
"""Independent reference for the classic decks' shuffles; prints the values pinned in
tests/card/ClassicDeckTest.cpp.

Builds on the generator model of golden_shuffles.py. The deck is 52 cards added suit 0..3, rank
1..13, each put at the front of the list, and dealt from position 51 downward. A card prints as
rank | suit << 4. Run: python3 tests/data/card/golden_classic.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from golden_shuffles import R250, deck_shuffle  # noqa: E402


def fresh_list():
    added = [(suit, rank) for suit in range(4) for rank in range(1, 14)]
    return [rank | suit << 4 for suit, rank in reversed(added)]


def biased_shuffle(cards, gen, n):
    cards = list(cards)
    if n < 2:
        return cards
    for _ in range(5):
        for i in range(n):
            j = gen.below(n - 1)
            cards[i], cards[j] = cards[j], cards[i]
    return cards


def dealt(cards):
    return list(reversed(cards))


def show(name, values):
    print(f"// {name}")
    rows = [", ".join(f"0x{v:02X}" for v in values[k:k + 13]) for k in range(0, len(values), 13)]
    print("{" + ",\n ".join(rows) + "}")


if __name__ == "__main__":
    show("biased shuffle of 52, seed 12345, dealing order", dealt(biased_shuffle(fresh_list(), R250(12345), 52)))
    show("biased shuffle of the first 20, seed 99, dealing order", dealt(biased_shuffle(fresh_list(), R250(99), 20)))
    show("five-pass shuffle by the application's generator, seed 2024, dealing order",
         dealt(deck_shuffle(fresh_list(), R250(2024))))
    g = R250(12345)
    biased_shuffle(fresh_list(), g, 52)
    print("// next draw after the biased shuffle of 52, seed 12345:", g.next())
