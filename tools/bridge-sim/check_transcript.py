#!/usr/bin/env python3
# Checks a bridge-sim transcript from outside: every hand against its deal number, every call,
# card and trick winner by the laws, every score, total and end of a rubber, every board score
# and its match points; of a computer call, the two lines it saw worked out afresh from the
# calls before it, and its route against those lines and the call it made. Deals bid and never
# played (scoring none) are checked up to their contract, with their part scores when drawn and
# only the deals of the one opening asked for when one was. Prints "accepted: ..." and exits 0, or
# names the first line it refuses.
import sys
SEATS = "NESW"
RANKS = ["2","3","4","5","6","7","8","9","10","J","Q","K","A"]
DEN = "CDHSN"
def fail(n, msg):
    print(f"line {n}: {msg}"); sys.exit(1)
class LCG:
    def __init__(s, seed): s.x = seed & 0xFFFFFFFF
    def rand(s):
        s.x = (s.x * 214013 + 2531011) & 0xFFFFFFFF
        return (s.x >> 16) & 0x7FFF
def deal_of(number):
    g = LCG(number); a = list(range(52))
    for n in range(52, 1, -1):
        m = 2
        while m < n: m *= 2
        while True:
            r = g.rand() % m
            if r < n: break
        a[n-1], a[r] = a[r], a[n-1]
    # card index: suit 0 S,1 H,2 D,3 C; rank 0 = Two
    hands = {s: set() for s in range(4)}
    for k in range(52):
        suit = "SHDC"[a[k] // 13]; rank = RANKS[a[k] % 13]
        hands[k // 13].add(rank + suit)
    return hands
def card_rank(c): return RANKS.index(c[:-1])
def bid_key(call): return (int(call[0]) - 1) * 5 + DEN.index(call[1])
def trick_val(level, den):
    per = 20 if den in "CD" else 30
    return (40 if den == "N" else per) + (level - 1) * per
def penalty(down, dbl, vul):
    if dbl == 0: return down * (100 if vul else 50)
    p = 0
    for n in range(1, down + 1):
        p += (200 if n == 1 else 300) if vul else (100 if n == 1 else 200 if n <= 3 else 300)
    return p * dbl
def over_val(den, dbl, vul):
    return (20 if den in "CD" else 30) if dbl == 0 else (200 if vul else 100) * dbl
def slam(level, vul): return {6: 750 if vul else 500, 7: 1500 if vul else 1000}.get(level, 0)
def honours(hand, den):
    if den == "N": return 150 if sum(1 for c in hand if c[:-1] == "A") == 4 else 0
    h = sum(1 for c in hand if c[-1] == den and c[:-1] in ("10","J","Q","K","A"))
    return 150 if h == 5 else 100 if h == 4 else 0
def imps(d):
    top = [10,40,80,120,160,210,260,310,360,420,490,590,740,890,1090,1290,1490,1740,1990,2240,2490,2990,3490,3990]
    a = abs(d); i = 0
    while i < 24 and a > top[i]: i += 1
    return -i if d < 0 else i
def board_vul(b, side):
    ns = {2,4,5,7,10,12,13,15}; ew = {3,4,6,7,9,10,13,0}
    return (b % 16) in (ns if side == 0 else ew)
def side_of(seat): return SEATS.index(seat) % 2

def line_of(calls):
    """The line code of one partnership's calls, or 0xFFFFFFFF when it needs a ninth digit."""
    digits = []; lev0, den0 = 0, 5
    for c in calls:
        if c == "P": digits.append(0xE)
        elif c == "X": digits.append(0xB)
        elif c == "XX": digits.append(0xC)
        else:
            lev, den = int(c[0]), DEN.index(c[1]) + 1
            steps = 0 if lev == lev0 else (lev - lev0 if den > den0 else lev - lev0 - 1)
            digits += [0xD] * max(0, steps - 1) + [den if steps == 0 else den + 5]
            lev0, den0 = lev, den
    if len(digits) > 8: return 0xFFFFFFFF
    v = 0
    for d in digits: v = v * 16 + d
    return v
def line_text(calls, code):
    if code == 0xFFFFFFFF: return "0xFFFFFFFF"
    if not calls: return "OPEN"
    return "".join({"P": "Pa", "X": "Db", "XX": "Rd"}.get(c, c) for c in calls)
def leading_digit(code):
    while code > 0xF: code >>= 4
    return code
# The opposing lines that are no interference: Pa, PaPa, PaPa and one to five passes or
# doubles, eight passes, and an overflowed line.
def quiet_lines():
    q = {0xE, 0xEE, 0xEEEEEEEE, 0xFFFFFFFF}
    for more in range(1, 6):
        for bits in range(1 << more):
            v = 0xEE
            for k in range(more - 1, -1, -1): v = v * 16 + (0xB if (bits >> k) & 1 else 0xE)
            q.add(v)
    return q
QUIET = quiet_lines()
# The uncontested tables by the first digit of the own line.
TABLE_DIGITS = {"major": {3, 4}, "minor": {1, 2}, "higher": {5, 6, 7, 8, 9, 10, 13}}
def check_route(n, w, seat, dealer, calls, last_bid, last_bid_seat, dbl):
    """The routing fields of a computer call: call <seat> <call> own <hex> <line> opp <hex> <line>
    last <0|1> contract <contract|-> via <steps> route <route> marked <call> [repaired]
    [fallback trim|slamdouble] [notrim]."""
    if len(w) < 19 or [w[k] for k in (3, 6, 9, 11, 13, 15, 17)] != ["own", "opp", "last", "contract", "via", "route", "marked"]:
        fail(n, "routing fields")
    first = next((k for k, c in enumerate(calls) if c not in ("P",)), None)
    own_calls = []; opp_calls = []
    if first is not None:
        for k in range(first, len(calls)):
            ((own_calls if (dealer + k) % 2 == seat % 2 else opp_calls)).append(calls[k])
    own = line_of(own_calls); opp = line_of(opp_calls)
    if w[4] != f"0x{own:X}" or w[5] != line_text(own_calls, own): fail(n, f"own line 0x{own:X} {line_text(own_calls, own)}")
    if w[7] != f"0x{opp:X}" or w[8] != line_text(opp_calls, opp): fail(n, f"opposing line 0x{opp:X} {line_text(opp_calls, opp)}")
    last = 1 if last_bid is None or last_bid_seat % 2 == seat % 2 else 0
    if w[10] != str(last): fail(n, f"last {last}")
    contract = "-" if last_bid is None else last_bid + "X" * dbl
    if w[12] != contract: fail(n, f"contract {contract}")
    via, route, marked = w[14], w[16], w[18]
    extra = w[19:]
    # The rule kept its raise from the trim; the trim itself is judged by the bidding checker.
    if extra and extra[-1] == "notrim": extra = extra[:-1]
    if extra not in ([], ["repaired"], ["fallback", "trim"], ["fallback", "slamdouble"], ["repaired", "fallback", "trim"], ["repaired", "fallback", "slamdouble"]):
        fail(n, "routing suffix")
    standin = route.endswith("=standin")
    while route.endswith("=standin"): route = route[:-len("=standin")]
    if own == 0 and opp == 0:
        if via != "opening" or route != "RateLine_OPEN": fail(n, "an opening is RateLine_OPEN's")
    elif own == 0xFFFFFFFF:
        if via != "overflow" or route != "Pass": fail(n, "an overflowed line passes")
    else:
        steps = via.split(">")
        table, _, callee = route.partition(":")
        contested = False
        if own == 0: want = ["OPEN"]
        elif own == 0xE: want = ["Pa"]
        else:
            step = steps[0][3:] if steps[0].startswith("C0:") else ""
            if opp in QUIET:
                if step != "ni": fail(n, "no interference: C0:ni")
            elif step == "ni" or not step:
                fail(n, "the opponents interfered")
            elif step.startswith("DispatchLine_"):
                served = step[len("DispatchLine_"):]
                if w[5] not in (served, "Pa" + served) or w[5] == "Pa1CRd": fail(n, f"{step} serves no line {w[5]}")
            elif step not in ("own", "pairs", "none"):
                fail(n, f"contested step {step}")
            contested = len(steps) == 1
            if contested:
                want = steps
                home = {"own": "contested", "pairs": "contested-pairs"}.get(step, step)
                if step in ("ni", "none") or table != home: fail(n, f"a contested route is {home}'s")
            else:
                want = [steps[0], steps[-1]]
                if steps[-1] not in ("major", "minor", "higher", "default"): fail(n, f"table {steps[-1]}")
                if steps[-1] in TABLE_DIGITS and leading_digit(own) not in TABLE_DIGITS[steps[-1]]:
                    fail(n, f"{steps[-1]} routes no line {w[5]}")
        if steps != want: fail(n, f"via {'>'.join(want)}")
        if not contested and table != steps[-1]: fail(n, "route table")
        trump = None
        if callee.endswith(")"):
            callee, _, args = callee[:-1].partition("(")
            trump = args.split(",")
            if not callee.startswith("ContinueAfter") or len(trump) != 2 or any(t not in DEN for t in trump): fail(n, "continuation")
            if trump[1] != own_calls[-1][1]: fail(n, "the answer is partner's last call")
        elif callee.startswith("ContinueAfter"):
            fail(n, "a continuation names its trump")
        if callee.startswith("RateLine_") and not contested:
            name = {"OPEN": "RateLine_OPEN_Vs_" + w[8], "Pa": "RateLine_Pa_Vs_" + w[8]}.get(table, "RateLine_" + w[5])
            if callee != name: fail(n, f"rule {name}")
        if table == "default":
            if callee == "AnswerAceAsk" and not (last == 1 and last_bid == "4N"): fail(n, "the last resort answers 4NT only")
            if callee == "AnswerKingAsk" and not (last == 1 and last_bid == "5N"): fail(n, "the last resort answers 5NT only")
            if callee not in ("Pass", "AnswerAceAsk", "AnswerKingAsk"): fail(n, "the last resort")
        if (standin or callee == "Pass") and marked != "P": fail(n, "a pass route marks P")
    # What the route marked, the repair of an illegal mark and the driver's fallbacks.
    repaired = "repaired" in extra
    if repaired and marked in ("P", "-"): fail(n, "a pass is never repaired")
    if not extra and marked != w[2]: fail(n, f"marked {marked}, called {w[2]}")
    if repaired and "fallback" not in extra and w[2] != "P": fail(n, "a repaired call passes")

lines = open(sys.argv[1]).read().split("\n")
if lines[-1] == "": lines.pop()
# Comments after the header ("# grades", "# assert") are the computer's notes, not play.
lines = lines[:1] + [line for line in lines[1:] if not line.startswith("#")]
head = lines[0].split()
if head[:2] != ["#", "bridge-sim"] or head[2] != "seed" or head[4] != "scoring" or head[6] != "calls" or head[8] != "skill" or head[10] != "random-seat":
    fail(1, "header")
scoring = head[5]
# Bidding only: "score zero|random opening <call|any>" close the header.
partscores = len(head) > 15 and head[14] == "score" and head[15] == "random"
opening = head[17] if len(head) > 17 and head[16] == "opening" else "any"
SCORES = {"0"} | {str(20 + 10 * n) for n in range(8)}
i = 1
ndeals = 0; nrubbers = 0
def take(prefix):
    global i
    if i >= len(lines) or not lines[i].startswith(prefix): fail(i + 1, f"expected {prefix!r}: {lines[i] if i < len(lines) else 'EOF'}")
    i += 1
    return lines[i - 1].split()

def play_deal(dealer, vulns, number, play=True):
    """Reads hands, calls, contract, tricks, result. Returns (contract tuple or None, hands, decl, tricks)."""
    global i
    hands = {}
    for s in SEATS:
        w = take("hand " + s)
        if len(w) != 15: fail(i, "hand of 13")
        hands[s] = set(w[2:])
    if i < len(lines) and lines[i].startswith("partscore "):
        w = take("partscore ")
        if not partscores or len(w) != 3 or any(x not in SCORES for x in w[1:]): fail(i, "partscore")
    elif partscores: fail(i + 1, "expected a partscore line")
    allc = set().union(*hands.values())
    if len(allc) != 52: fail(i, "52 distinct cards")
    dealt = deal_of(number)
    for code in range(4):
        if dealt[code] != hands[SEATS[code]]: fail(i, f"hand {SEATS[code]} is not deal {number}")
    seat = SEATS.index(dealer); calls = []; last_bid = None; last_bid_seat = None; dbl = 0; passes = 0
    first_den = {}
    while True:
        w = take("call ")
        if w[1] != SEATS[seat]: fail(i, "call out of turn")
        c = w[2]
        if len(w) > 3 and w[3] == "own": check_route(i, w, seat, SEATS.index(dealer), calls, last_bid, last_bid_seat, dbl)
        elif len(w) > 4 or (len(w) == 4 and w[3] not in ("random", "pass")): fail(i, "call suffix")
        if len(w) == 4 and w[3] == "pass" and w[2] != "P": fail(i, "a pass-only seat's call")
        if c == "P":
            passes += 1
        elif c == "X":
            if last_bid is None or dbl != 0 or side_of(SEATS[last_bid_seat]) == seat % 2: fail(i, "illegal double")
            dbl = 1; passes = 0
        elif c == "XX":
            if last_bid is None or dbl != 1 or side_of(SEATS[last_bid_seat]) != seat % 2: fail(i, "illegal redouble")
            dbl = 2; passes = 0
        else:
            if last_bid is not None and bid_key(c) <= bid_key(last_bid): fail(i, "insufficient bid")
            last_bid = c; last_bid_seat = seat; dbl = 0; passes = 0
            first_den.setdefault((seat % 2, c[1]), seat)
        calls.append(c)
        seat = (seat + 1) % 4
        if (last_bid is None and passes == 4) or (last_bid is not None and passes == 3): break
    first_bid = next((c for c in calls if c not in ("P", "X", "XX")), None)
    if last_bid is None:
        take("passout"); return None, hands, None, 0, first_bid
    w = take("contract ")
    ctext = last_bid + ("X" * dbl)
    decl = SEATS[first_den[(last_bid_seat % 2, last_bid[1])]]
    if w[1] != ctext or w[3] != decl: fail(i, f"contract {ctext} declarer {decl}")
    if not play: return None, hands, decl, 0, first_bid
    level, den = int(last_bid[0]), last_bid[1]
    remaining = {s: set(hands[s]) for s in SEATS}
    leader = SEATS[(SEATS.index(decl) + 1) % 4]; won = [0, 0]
    for t in range(1, 14):
        w = take(f"trick {t} ")
        plays = [x.split(":") for x in w[2:6]]
        if w[6] != "won": fail(i, "trick line")
        if [p[0] for p in plays] != [SEATS[(SEATS.index(leader) + k) % 4] for k in range(4)]: fail(i, "trick order")
        led = plays[0][1][-1]
        for s, c in plays:
            if c not in remaining[s]: fail(i, f"{s} does not hold {c}")
            if c[-1] != led and any(x[-1] == led for x in remaining[s]): fail(i, f"{s} revoked")
            remaining[s].discard(c)
        best = None
        for s, c in plays:
            v = (100 + card_rank(c)) if (den != "N" and c[-1] == den) else (card_rank(c) if c[-1] == led else -1)
            if best is None or v > best[0]: best = (v, s)
        if w[7] != best[1]: fail(i, "trick winner")
        leader = best[1]; won[side_of(leader)] += 1
    w = take("result ")
    ds = side_of(decl)
    if w[1] != ("ns" if ds == 0 else "ew") or int(w[3]) != won[ds] or int(w[5]) != level + 6: fail(i, "result")
    return (level, den, dbl), hands, decl, won[ds], first_bid

def expect_scores(ctr, hands, decl, tricks, vul, deal):
    level, den, dbl = ctr; ds = side_of(decl); out = []
    for s in SEATS:
        h = honours(hands[s], den)
        if h: out.append((side_of(s), "honors", h, deal))
    need = level + 6
    if tricks < need:
        out.append((1 - ds, "under", penalty(need - tricks, dbl, vul), deal)); return out, 0
    if tricks > need: out.append((ds, "over", (tricks - need) * over_val(den, dbl, vul), deal))
    if dbl: out.append((ds, "double", 50 * dbl, deal))
    if level >= 6: out.append((ds, "slam", slam(level, vul), deal))
    tv = trick_val(level, den) << dbl
    out.append((ds, "trick", tv, deal)); return out, tv

def read_scores():
    global i; got = []
    while i < len(lines) and lines[i].startswith("score "):
        w = lines[i].split(); i += 1
        got.append((0 if w[1] == "ns" else 1, w[2], int(w[3]), int(w[5])))
    return got

if scoring == "none":
    # Deals bid and never played: deal k is number seed + k, dealt by seat k mod 4, with the
    # vulnerability of the four-deal rubber's deal (k mod 4) + 1.
    seed = int(head[3]); last_k = 0
    while i < len(lines) and lines[i].startswith("deal "):
        w = take("deal ")
        ndeals += 1
        k = int(w[1])
        # A run that writes one opening only skips the other deals, each keeping its number.
        if opening == "any" and k != ndeals: fail(i, f"deal {ndeals}")
        if opening != "any" and k <= last_k: fail(i, "deals in order")
        last_k = k
        if int(w[3]) != seed + k: fail(i, f"deal {k} number {seed + k}")
        dealer = SEATS[k % 4]
        if w[5] != dealer: fail(i, "dealer")
        b = k % 4 + 1
        vul = [b == 4 or (b in (2, 3) and side_of(dealer) == s) for s in (0, 1)]
        vt = "both" if all(vul) else "ns" if vul[0] else "ew" if vul[1] else "none"
        if w[7] != vt: fail(i, "vulnerability")
        first_bid = play_deal(dealer, vul, seed + k, play=False)[4]
        if opening != "any" and first_bid != opening: fail(i, f"the first bid is not {opening}")
elif scoring in ("rubber", "chicago"):
    four = scoring == "chicago"
    r = 0
    while i < len(lines) and lines[i].startswith("rubber "):
        w = take("rubber "); r += 1
        if int(w[1]) != r: fail(i, "rubber number")
        first = SEATS.index(w[3]); k = 1; games = [0, 0]; part = [0, 0]; below = [0, 0]; above = [0, 0]; ended = False
        while i < len(lines) and lines[i].startswith("deal "):
            w = take("deal ")
            if int(w[1]) != k: fail(i, f"deal number {k}")
            dealer = SEATS[(first + k - 1) % 4]
            if w[5] != dealer: fail(i, "dealer")
            if four: vul = [k == 4 or (k in (2, 3) and side_of(dealer) == s) for s in (0, 1)]
            else: vul = [games[0] > 0, games[1] > 0]
            vt = "both" if all(vul) else "ns" if vul[0] else "ew" if vul[1] else "none"
            if w[7] != vt: fail(i, "vulnerability")
            ndeals += 1
            ctr, hands, decl, tricks, _ = play_deal(dealer, vul, int(w[3]))
            exp = []
            if ctr is None:
                if not four: k += 1
            else:
                ds = side_of(decl)
                exp, tv = expect_scores(ctr, hands, decl, tricks, vul[ds], k)
                made = tricks >= ctr[0] + 6
                part[ds] += tv; k += 1
                if made and part[ds] >= 100:
                    part = [0, 0]
                    if four: exp.append((ds, "rubber", 500 if vul[ds] else 300, k - 1)); games[ds] += 1
                    elif games[ds] == 1: exp.append((ds, "rubber", 500 if games[1 - ds] else 700, k - 1)); games[ds] = 2; ended = True
                    else: games[ds] = 1
                elif made and four and k == 5: exp.append((ds, "rubber", 100, 0))
                if four and k == 5: ended = True
            got = read_scores()
            if got != exp: fail(i, f"scores {got} expected {exp}")
            for s, kind, p, d in got: (below if kind == "trick" else above)[s] += p
            w = take("totals ")
            if [int(x) for x in (w[2], w[3], w[4], w[6], w[7], w[8])] != [below[0], above[0], below[0] + above[0], below[1], above[1], below[1] + above[1]]: fail(i, "totals")
            if ended: break
        if i < len(lines) and lines[i].startswith("score "):
            got = read_scores()
            exp = []
            if (games[0] > 0) != (games[1] > 0): exp.append((0 if games[0] else 1, "rubber", 300, 0))
            if (part[0] > 0) != (part[1] > 0): exp.append((0 if part[0] else 1, "rubber", 100, 0))
            if got != exp or four: fail(i, "unfinished bonuses")
            for s, kind, p, d in got: above[s] += p
            take("totals ")
        w = take("rubberend ")
        how = w[1]
        if (how == "finished") != ended: fail(i, "rubber end")
        if how == "unfinished" and four: fail(i, "a four-deal rubber never ends unfinished")
        gw = [2 if games[s] == 2 else games[s] for s in (0, 1)] if not four else games
        if [int(w[3]), int(w[4])] != gw: fail(i, f"games {gw}")
        if [int(w[6]), int(w[8])] != [below[0] + above[0], below[1] + above[1]]: fail(i, "rubber totals")
        nrubbers += 1
else:
    while i < len(lines) and lines[i].startswith("board "):
        ns = []
        b = int(lines[i].split()[1]); number = None
        for t in (1, 2):
            w = take(f"board {b} table {t} ")
            if number is None: number = w[5]
            elif w[5] != number: fail(i, "the tables play one number")
            dealer = SEATS[(b - 1) % 4]
            if w[7] != dealer: fail(i, "board dealer")
            vul = [board_vul(b, 0), board_vul(b, 1)]
            vt = "both" if all(vul) else "ns" if vul[0] else "ew" if vul[1] else "none"
            if w[9] != vt: fail(i, "board vulnerability")
            ndeals += 1
            ctr, hands, decl, tricks, _ = play_deal(dealer, vul, int(number))
            score = 0
            if ctr:
                level, den, dbl = ctr; ds = side_of(decl); v = vul[ds]; need = level + 6
                if tricks < need: s = -penalty(need - tricks, dbl, v)
                else:
                    tv = trick_val(level, den) << dbl
                    s = tv + (tricks - need) * over_val(den, dbl, v) + 50 * dbl + slam(level, v) + ((500 if v else 300) if tv >= 100 else 50)
                score = s if ds == 0 else -s
            w = take("boardscore ")
            if int(w[1]) != score: fail(i, f"board score {score}")
            ns.append(score)
        w = take("imps ")
        if int(w[1]) != b or int(w[2]) != imps(ns[0] - ns[1]): fail(i, "imps")
        nrubbers += 1
w = take("end ")
if int(w[2]) != ndeals or int(w[4]) != nrubbers: fail(i, "end counts")
if i != len(lines): fail(i, "lines after the end")
print(f"accepted: {ndeals} deals, {nrubbers} rubbers")
