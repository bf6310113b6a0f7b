#!/usr/bin/env python3
# Checks a transcript of bridge-sim's bidding-only mode from outside, with nothing of the player:
# every hand against its deal number; of every computer call, what the driver does after the
# route's mark worked out afresh (the repair of an illegal mark, the trim to game from the
# partscore line, the contract and the notrim tag, the double of the opponents' slam from the
# hand); and the final contracts by class against the summary the run printed.
#   check_bidding_transcript.py TRANSCRIPT SUMMARY
# Prints "accepted: ..." and exits 0, or names the first line it refuses.
import re
import sys

SEATS = "NESW"
RANKS = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]
DEN = "CDHSN"
POINTS = {"A": 4, "K": 3, "Q": 2, "J": 1}


def fail(n, msg):
    print(f"line {n}: {msg}")
    sys.exit(1)


class LCG:
    def __init__(self, seed):
        self.x = seed & 0xFFFFFFFF

    def rand(self):
        self.x = (self.x * 214013 + 2531011) & 0xFFFFFFFF
        return (self.x >> 16) & 0x7FFF


def deal_of(number):
    g = LCG(number)
    a = list(range(52))
    for n in range(52, 1, -1):
        m = 2
        while m < n:
            m *= 2
        while True:
            r = g.rand() % m
            if r < n:
                break
        a[n - 1], a[r] = a[r], a[n - 1]
    hands = {s: set() for s in SEATS}
    for k in range(52):
        hands[SEATS[k // 13]].add(RANKS[a[k] % 13] + "SHDC"[a[k] // 13])
    return hands


def bid_key(call):
    return (int(call[0]) - 1) * 5 + DEN.index(call[1])


def is_bid(call):
    return call not in ("P", "X", "XX")


class Auction:
    def __init__(self):
        self.last_bid = None
        self.bidder = None
        self.doubling = 0  # 0, 1 doubled, 2 redoubled

    def legal(self, seat, call):
        if call == "P":
            return True
        if call == "X":
            return self.last_bid is not None and self.doubling == 0 and self.bidder % 2 != seat % 2
        if call == "XX":
            return self.last_bid is not None and self.doubling == 1 and self.bidder % 2 == seat % 2
        return self.last_bid is None or bid_key(call) > bid_key(self.last_bid)

    def make(self, seat, call):
        if call == "X":
            self.doubling = 1
        elif call == "XX":
            self.doubling = 2
        elif call != "P":
            self.last_bid, self.bidder, self.doubling = call, seat, 0


def trimmed(call, auction, score):
    """The call left after the trim to game of a raise of the partnership's own contract."""
    if score == 0 or not is_bid(call) or auction.last_bid is None:
        return call
    level, den = int(call[0]), call[1]
    contract_level, contract_den = int(auction.last_bid[0]), auction.last_bid[1]
    if den != contract_den:
        return call
    m = {0: 1, 1: 2, 2: 4}[auction.doubling]
    top, first, per = {"N": (3, 40, 30), "C": (5, 20, 20), "D": (5, 20, 20), "H": (4, 30, 30), "S": (4, 30, 30)}[den]
    if level > top:
        return call
    if score + m * first + m * (contract_level - 1) * per >= 100:
        return "P"
    value = score + first + (contract_level - 1) * per
    j = level - contract_level
    if value + j * per < 100:
        return call
    target = call
    while True:
        if value + j * per < per + 100:
            return target
        j -= 1
        if j == 0:
            return "P"
        target = f"{contract_level + j}{den}"


def slam_doubled(call, auction, seat, hand):
    """Double for the opponents' undoubled slam on aces or on points in their trump suit."""
    if call != "P" or not auction.legal(seat, "X"):
        return call
    level, den = int(auction.last_bid[0]), auction.last_bid[1]
    if level < 6:
        return call
    if den == "N":
        aces = sum(1 for c in hand if c[:-1] == "A")
        return "X" if aces > (0 if level == 7 else 1) else call
    points = sum(POINTS.get(c[:-1], 0) for c in hand if c[-1] == den)
    return "X" if points > (3 if level == 7 else 6) else call


def contract_class(contract):
    if contract is None:
        return "passed-out"
    level, den = int(contract[0]), contract[1]
    if level == 7:
        return "grand"
    if level == 6:
        return "small-slam"
    return "game" if level >= {"N": 3, "H": 4, "S": 4, "C": 5, "D": 5}[den] else "part-score"


def main():
    lines = open(sys.argv[1]).read().split("\n")
    if lines[-1] == "":
        lines.pop()
    head = lines[0].split()
    if head[:2] != ["#", "bridge-sim"] or head[4:6] != ["scoring", "none"] or head[14] != "score":
        fail(1, "not a bidding-only transcript")
    random_scores = head[15] == "random"
    classes = {name: 0 for name in ("passed-out", "part-score", "game", "small-slam", "grand")}
    calls_checked = 0
    rederived = 0
    fallbacks = 0
    kept = 0
    i = 1
    deals = 0
    while i < len(lines) and lines[i].startswith("deal "):
        w = lines[i].split()
        number = int(w[3])
        dealer = SEATS.index(w[5])
        i += 1
        dealt = deal_of(number)
        hands = {}
        for s in SEATS:
            h = lines[i].split()
            if h[:2] != ["hand", s] or set(h[2:]) != dealt[s] or len(h) != 15:
                fail(i + 1, f"hand {s} is not deal {number}'s")
            hands[s] = h[2:]
            i += 1
        scores = [0, 0]
        if random_scores:
            p = lines[i].split()
            if p[0] != "partscore" or len(p) != 3:
                fail(i + 1, "a partscore line")
            scores = [int(p[1]), int(p[2])]
            i += 1
        auction = Auction()
        seat = dealer
        while i < len(lines) and lines[i].startswith("call "):
            w = lines[i].split()
            if w[1] != SEATS[seat]:
                fail(i + 1, "call out of turn")
            call = w[2]
            if len(w) > 3 and w[3] == "own":
                own = int(w[4], 16)
                last = w[10] == "1"
                marked = w[18]
                tags = w[19:]
                # One rule re-derived from the hand: the answer to the 1NT opener's maximum with
                # four hearts after the transfer passes with at most 8, but 8 and five hearts.
                if w[16] == "higher:RateLine_1N2D3H":
                    hand = hands[SEATS[seat]]
                    hcp = sum(POINTS.get(card[:-1], 0) for card in hand)
                    hearts = sum(1 for card in hand if card[-1] == "H")
                    want = "P" if hcp <= 8 and (hearts < 5 or hcp != 8) else "4H"
                    if marked != want:
                        fail(i + 1, f"RateLine_1N2D3H marks {want}")
                    rederived += 1
                no_trim = "notrim" in tags
                if no_trim:
                    kept += 1
                    if tags[-1] != "notrim":
                        fail(i + 1, "notrim comes last")
                    # Only the first responses to a suit opening keep a raise of it; after the
                    # strong 2C the response and the opener's rebid keep every call.
                    strong = w[5] in ("2C", "2C2D")
                    raise_kept = w[5] in ("1C", "1D", "1H", "1S") and is_bid(marked) and marked[1] == w[5][1]
                    if not strong and not raise_kept:
                        fail(i + 1, "notrim on a call that is no first response raising the opening")
                repaired = not auction.legal(seat, marked)
                if repaired != ("repaired" in tags):
                    fail(i + 1, "the repair of an illegal mark")
                expected = "P" if repaired else marked
                if own != 0:
                    if last and not no_trim:
                        expected = trimmed(expected, auction, scores[seat % 2])
                    elif not last:
                        expected = slam_doubled(expected, auction, seat, hands[SEATS[seat]])
                base = "P" if repaired else marked
                tag = [] if expected == base else (["fallback", "trim"] if last else ["fallback", "slamdouble"])
                want = (["repaired"] if repaired else []) + tag + (["notrim"] if no_trim else [])
                if tags != want:
                    fail(i + 1, f"tags {' '.join(want) or 'none'}")
                if call != expected:
                    fail(i + 1, f"the driver leaves {expected}")
                fallbacks += 1 if tag else 0
                calls_checked += 1
            if not auction.legal(seat, call):
                fail(i + 1, "illegal call")
            auction.make(seat, call)
            seat = (seat + 1) % 4
            i += 1
        if i >= len(lines):
            fail(i, "the auction does not end")
        if lines[i] == "passout":
            if auction.last_bid is not None:
                fail(i + 1, "passed out after a bid")
            classes["passed-out"] += 1
        elif lines[i].startswith("contract "):
            want = auction.last_bid + "X" * auction.doubling if auction.last_bid else None
            if lines[i].split()[1] != want:
                fail(i + 1, f"contract {want}")
            classes[contract_class(auction.last_bid)] += 1
        else:
            fail(i + 1, "the auction does not end")
        i += 1
        deals += 1
    if i >= len(lines) or not lines[i].startswith("end deals "):
        fail(i + 1, "the end line")
    summary = open(sys.argv[2]).read()
    found = re.search(r"^contracts passed-out (\d+) part-score (\d+) game (\d+) small-slam (\d+) grand (\d+)$",
                      summary, re.M)
    if not found:
        fail(0, "no contract classes in the summary")
    said = dict(zip(classes, (int(x) for x in found.groups())))
    if said != classes:
        fail(0, f"contract classes {classes}, the summary says {said}")
    print(f"accepted: {deals} deals, {calls_checked} computer calls, {fallbacks} fallbacks, {kept} kept from the trim, "
          f"{rederived} re-derived")


main()
