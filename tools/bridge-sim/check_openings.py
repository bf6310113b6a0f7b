#!/usr/bin/env python3
"""Checks every computer call of a bridge-sim transcript made while nobody has bid, and its
grades, against the opening rule read afresh from the printed hand, seat, vulnerability and
score toward game. Prints "accepted: N openings" or the first disagreement, exit status 1."""
import sys

SEATS = "NESW"
SUITS = "CDHS"  # suit codes 0..3
POINTS = {"A": 4, "K": 3, "Q": 2, "J": 1}


def fail(n, why):
    print(f"line {n}: {why}")
    sys.exit(1)


def bid(level, suit):
    return f"{level}{'CDHSN'[suit]}"


def call_order(call):
    if call == "P":
        return 0
    if call == "X":
        return 36
    if call == "XX":
        return 37
    return (int(call[0]) - 1) * 5 + "CDHSN".index(call[1]) + 1


def opening(cards, seat, vul, opp_vul, score):
    """The call and the grades {call: 1|2} of the opening rule."""
    length = [0, 0, 0, 0]
    pts = [0, 0, 0, 0]
    for card in cards:
        s = SUITS.index(card[-1])
        length[s] += 1
        pts[s] += POINTS.get(card[:-1], 0)
    C, D, H, S = length
    hcp = sum(pts)
    lengths = sorted(length, reverse=True)
    longest, second, third, shortest = lengths
    dp = max(0, longest - 4) + max(0, second - 4) + max(0, 3 - shortest) + max(0, 3 - third) + max(0, 3 - second)
    balanced = longest <= 5 and shortest >= 2 and third >= 3
    g = {}

    if balanced and 15 <= hcp <= 17:
        if C == 5:
            g["1C"] = 1
        if D == 5:
            g["1D"] = 1
        five_major_opens = (S == 5 and pts[3] > 5) or (S != 5 and H == 5 and (
            (hcp == 16 and pts[2] > 7) or (hcp == 17 and pts[2] > 5)))
        if not five_major_opens:
            if S == 5:
                g["1S"] = 2
            elif H == 5:
                g["1H"] = 2
            return "1N", g
        g["1N"] = 2
    if balanced and 21 <= hcp <= 22:
        for s in range(4):
            if length[s] == 5:
                g[bid(1, s)] = 1
        if hcp == 22:
            g["2C"] = 1
        return "2N", g
    if balanced and 25 <= hcp <= 27:
        g["2C"] = 2
        return "3N", g
    if hcp >= 20 and hcp + dp >= 22:
        return "2C", g

    if seat <= 3 and ((longest >= 7 and 5 <= hcp <= 9) or (longest >= 8 and 8 <= hcp <= 13)):
        p = next(s for s in (3, 2, 1, 0) if length[s] >= 7 or s == 0)
        major = p >= 2
        q = pts[p]
        game = longest >= 8 and q > 7 and not (score >= 10 if major else score >= 40)
        if vul and not opp_vul:
            poor, weak = q < 4, 4 <= q <= 6
        elif vul and opp_vul:
            poor, weak = q < 3, 3 <= q <= 5
        elif opp_vul:
            poor, weak = False, q < 1
        else:
            poor, weak = False, q < 3
        top = bid(4 if major else 5, p)
        other_major = H if p == 3 else S
        if poor or weak or (major and other_major >= 4):
            g[bid(3, p)] = 1 if poor else 2
            if game:
                g[top] = 1 if poor else 2
        elif game:
            g.update({bid(1, p): 1, bid(2, p): 1, bid(3, p): 2, "P": 2})
            return top, g
        else:
            g.update({bid(2, p): 1, "P": 2})
            return bid(3, p), g

    if longest >= 6 and second < 5 and 5 <= hcp <= 11:
        for s, hides in ((3, H == 4), (2, S == 4), (1, S == 4 or H == 4)):
            if length[s] >= 6:
                if pts[s] < 4:
                    g[bid(2, s)] = 1
                elif hides:
                    g[bid(2, s)] = 2
                else:
                    g["P"] = 1
                    return bid(2, s), g
                break

    if not (13 <= hcp <= 21 or (hcp == 12 and (longest >= 5 or shortest <= 1)) or
            (hcp == 11 and longest >= 5 and shortest <= 1)):
        return "P", g
    if hcp < 13:
        g["P"] = 1
    if longest >= 5:
        tops = [s for s in (3, 2, 1, 0) if length[s] == longest]
        for s in tops[1:]:
            g[bid(1, s)] = 1
        return bid(1, tops[0]), g
    minor = "1C" if C > D or (C == D == 3) else "1D"
    if C == D:
        g["1D" if C == 3 else "1C"] = 1
    call = minor
    if seat >= 3:
        if S == 4:
            g["1S"] = 1
        if H == 4:
            g["1H"] = 1
        if hcp <= 13 and C <= 3 and D <= 3:
            g[minor] = 2
            call = "1S" if S == 4 else "1H"
            g.pop(call, None)
    return call, g


def main():
    lines = open(sys.argv[1]).read().split("\n")
    checked = 0
    hands = {}
    dealer = vul = None
    below = [0, 0]
    # Deals bid and never played carry no grades.
    graded = lines[0].split()[4:6] != ["scoring", "none"]
    i = 0
    while i < len(lines):
        w = lines[i].split()
        if not w:
            i += 1
            continue
        if w[0] == "rubber":
            below = [0, 0]
        elif w[0] in ("deal", "board"):
            dealer = SEATS.index(w[w.index("dealer") + 1])
            vul = w[w.index("vul") + 1]
            bidding_open = True
            if w[0] == "board":
                below = [0, 0]
        elif w[0] == "hand":
            hands[w[1]] = w[2:]
        elif w[0] == "score" and w[2] == "trick":
            side = 0 if w[1] == "ns" else 1
            below[side] += int(w[3])
            if below[side] >= 100:
                below = [0, 0]
        elif w[0] == "call":
            seat, call = w[1], w[2]
            # The computer's calls, bare or with their routing fields.
            if bidding_open and (len(w) == 3 or w[3] == "own"):
                side = SEATS.index(seat) % 2
                own_vul = vul == "both" or vul == ("ns" if side == 0 else "ew")
                opp_vul = vul == "both" or vul == ("ew" if side == 0 else "ns")
                position = (SEATS.index(seat) - dealer) % 4 + 1
                want, grades = opening(hands[seat], position, own_vul, opp_vul, below[side])
                if call != want:
                    fail(i + 1, f"{seat} opened {call}, the rule opens {want}")
                nxt = lines[i + 1].split() if i + 1 < len(lines) else []
                if graded and nxt[:3] != ["#", "grades", seat]:
                    fail(i + 2, "the grades of the call")
                text = "[" + " ".join(f"{c}:{grades[c]}" for c in sorted(grades, key=call_order)) + "]"
                if graded and " ".join(nxt[3:]) != text:
                    fail(i + 2, f"grades {' '.join(nxt[3:])}, the rule grades {text}")
                checked += 1
            if call != "P":
                bidding_open = False
        i += 1
    if checked == 0:
        fail(len(lines), "no computer opening to check")
    print(f"accepted: {checked} openings")


main()
