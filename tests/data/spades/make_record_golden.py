#!/usr/bin/env python3
"""Writes record.bin: one Spades game record (1896 bytes) built straight from the record's
documented layout with struct, sharing no code with the program. The record tests read it, check
its fields and write it back byte for byte.

The game in it: seat s was dealt the whole suit s+1; tricks 1..6 are played (each seat its ranks
2..7, led by seat t mod 4), and in trick 7 West (seat 1) has led the 8 of diamonds.
Run: python3 tests/data/spades/make_record_golden.py
"""
import os
import struct


def card(rank, suit):
    return rank | (suit << 8)


def line(text):
    data = text.encode("ascii")
    return data + b"\0" * (128 - len(data))


out = bytearray()
out += struct.pack("<II", 3, 5)                 # games started, hand number
out += struct.pack("<bbbbb", 7, 2, 1, 4, 7)     # trick, dealer, leader, team bags
out += b"\0\0\0"                                # padding
out += struct.pack("<ii", 123, -45)             # team scores
out += bytes([1, 0, 0, 0, 1, 0, 0, 1])          # claim offered .. play pause
out += struct.pack("<i", 2)                     # seat to act
for team in range(2):
    for n in range(6):
        out += line("team %d line %d" % (team, n))
for team in range(2):
    for n in range(6):
        out += struct.pack("<i", -32000 if n in (3, 4) else 100 * team + n)
assert len(out) == 1620
for t in range(1, 14):
    if t <= 6:
        out += struct.pack("<i", t % 4)
        out += struct.pack("<HHHH", *[card(t + 1, seat + 1) for seat in range(4)])
    else:
        out += struct.pack("<iHHHH", -1, 0, 0, 0, 0)
assert len(out) == 1776
bids = [3, 4, 0, 2]
blind = [0, 0, 1, 0]
for seat in range(4):
    played = card(8, 2) if seat == 1 else 0
    first = 9 if seat == 1 else 8
    hand = [card(r, seat + 1) for r in range(first, 15)]
    hand += [0] * (13 - len(hand))
    out += struct.pack("<bBH", bids[seat], blind[seat], played)
    out += struct.pack("<13H", *hand)
assert len(out) == 1896

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "record.bin"), "wb") as f:
    f.write(out)
