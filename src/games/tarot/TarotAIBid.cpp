// The computer player's bid: the points the hand is sure to make, a score of its trumps and
// honours against thresholds by oudlers, and the auction so far.
#include "games/tarot/TarotAI.h"

#include "games/tarot/TarotSettings.h"
#include "games/tarot/TarotState.h"
#include "base/DebugOutput.h"
#include "base/RandomNumbers.h"

#include <algorithm>

namespace {

const TarotRecord& Rec() { return tarotState->GetRecord(); }

// The points a taker needs with 0, 1, 2 or 3 oudlers.
constexpr int kTarget[4] = {56, 51, 41, 36};
// Score thresholds by oudlers: garde, prise, and how far each drops after three passes.
constexpr int kGarde[4] = {4150, 2950, 2225, 1700};
constexpr int kPrise[4] = {4000, 2800, 2075, 1525};
// With one oudler and three passes, a garde needs 2950 - 150 = 2800.
constexpr int kGardeDrop[4] = {150, 150, 150, 50};
constexpr int kPriseDrop[4] = {200, 200, 200, 100};

} // namespace

// Counts the trumps held from the 21 downwards, stepping over as many missing ranks as gaps
// allows. With 21, 19, 18 and 15 and two gaps, the 20 and 17 use up the gaps, the 16 ends the run
// and the result is 3.
int TarotAI::TopTrumpRun(int gaps) const
{
    int run = 0;
    for (int rank = 21; rank >= 1; --rank) {
        if (Holds(rank, TAROT_TRUMPS))
            ++run;
        else if (gaps > 0)
            --gaps;
        else
            break;
    }
    return run;
}

int TarotAI::BiddingPosition() const
{
    int position = 1;
    // The seat after the dealer is position 1; the limit of 4 ends the walk whatever seat holds.
    for (int p = TarotState::GetNextSeat(Rec().dealer); p != seat && position < 4; p = TarotState::GetNextSeat(p))
        ++position;
    return position;
}

bool TarotAI::AllOthersPassed() const
{
    // Before position 4 some seat has yet to bid, so three passes cannot be told.
    if (BiddingPosition() != 4)
        return false;
    for (int p = 0; p < TAROT_NUM_PLAYERS; ++p)
        if (p != seat && Rec().players[p].bid != TAROT_PASS)
            return false;
    return true;
}

int TarotAI::GuaranteedPoints() const
{
    const int t = CountHeld(TAROT_TRUMPS);
    const int e = HoldsCard(TAROT_EXCUSE_CARD);
    const bool petit = HoldsCard(TAROT_PETIT);
    int g = 4 * e + (HoldsCard(TAROT_21) ? 6 : 0) + (petit ? 6 : 0);
    // A petit with so few trumps is counted as lost: its 6 points go, and 5 more.
    if (petit && t + e <= 4)
        g -= 11;
    // x can be negative with few trumps, but TopTrumpRun is at least 0, so y ends at 0 or more.
    // Nine trumps without petit or Excuse, six of them from 11 to 20, give y = 5 and 10 points,
    // unless the top run is longer.
    const int x = petit ? 0 : t + e - 4;
    int y = std::min(x, CountTrumpsHeld(11, 20));
    y = std::max(y, TopTrumpRun(2));
    g += 2 * y;
    bool strong = false, veryStrong = false;
    // Long trumps protect the honours: strong stops their value from falling with the length of
    // the suit, and veryStrong grants the full value that otherwise needs a suit of exactly three
    // cards.
    if (t >= 10) {
        bool longHonour = false;
        for (int s = CLUBS; s <= SPADES; ++s)
            longHonour = longHonour || (CountHeld(s) >= 5 && (Holds(TAROT_KING, s) || Holds(TAROT_QUEEN, s)));
        strong = longHonour;
        if (t + e >= 12) {
            strong = true;
            veryStrong = longHonour;
        }
        if (t >= 13)
            veryStrong = true;
    }
    for (int s = CLUBS; s <= SPADES; ++s) {
        const int len = CountHeld(s);
        const bool k = Holds(TAROT_KING, s), q = Holds(TAROT_QUEEN, s), c = Holds(TAROT_KNIGHT, s),
                   j = Holds(TAROT_JACK, s);
        if (k && q) {
            if (c && (veryStrong || len == 3))
                g += 12;
            else
                g += strong || len <= 4 ? 11 : len == 5 ? 9 : len == 6 ? 8 : len == 7 ? 7 : 6;
        } else if (k) {
            g += c && j && (veryStrong || len == 3) ? 7 : 6;
        } else if (q && c) {
            if (j && (veryStrong || len == 3))
                g += 6;
            else
                g += strong || len <= 4 ? 5 : len == 5 ? 3 : len == 6 ? 2 : 1;
        }
    }
    return g;
}

// Adds the side honours to the sure points. A suit adds at most three entries, so twelve slots
// hold them all, and just the three largest count. King, queen and knight in a four-card suit,
// with no other honours, list 3 and 2 and take 1 off; with the jack as well they take 2 off.
int TarotAI::HonourAdjustment(int g) const
{
    int list[12] = {};
    int n = 0;
    auto add = [&](int v) {
        if (n < 12)
            list[n++] = v;
    };
    for (int s = CLUBS; s <= SPADES; ++s) {
        const int len = CountHeld(s);
        const bool k = Holds(TAROT_KING, s), q = Holds(TAROT_QUEEN, s), c = Holds(TAROT_KNIGHT, s),
                   j = Holds(TAROT_JACK, s);
        if (!k && !q) {
            if (c)
                add(2);
            if (j)
                add(1);
        } else if (!k) {
            if (!c) {
                add(3);
                if (j)
                    add(1);
            } else if (!j) {
                if (len >= 5) {
                    add(3);
                    add(2);
                }
            } else if (len <= 4) {
                add(3);
                g -= 1;
            } else {
                add(3);
                add(2);
                add(1);
            }
        } else if (!q) {
            if (c && j) {
                add(2);
                add(1);
                if (len <= 3)
                    g -= 1;
            } else if (c) {
                add(2);
            } else if (j) {
                add(1);
            }
        } else if (!c) {
            if (j)
                add(1);
            if (len >= 5)
                add(3);
        } else if (!j) {
            add(3);
            if (len >= 5)
                add(2);
            else
                g -= 1;
        } else {
            add(3);
            add(2);
            if (len >= 5)
                add(1);
            else
                g -= 2;
        }
    }
    // Unused slots are 0 and sort last, so a short list needs no special case.
    std::sort(list, list + 12, [](int a, int b) { return a > b; });
    g += list[0] + list[1] + list[2];
    if (list[2] > 0)
        g -= 1;
    return g;
}

// Needs oudlers from 0 to 3. Levels 1 and 2 must clear a threshold by a margin and draw lots near
// it. At level 2 with one oudler and no three passes, 3350 gives a garde, 3200 a prise, 2400 up to
// 3199 a draw and less than that -1.
int TarotAI::ScoreBid(int score, int a)
{
    const int o = oudlers;
    const int garde = kGarde[o] - (a ? kGardeDrop[o] : 0);
    const int prise = kPrise[o] - (a ? kPriseDrop[o] : 0);
    if (level == 3) {
        auto reaches = [o, score](int threshold) { return o == 0 ? score > threshold : score >= threshold; };
        if (reaches(garde))
            return TAROT_GARDE;
        if (reaches(prise))
            return TAROT_PRISE;
        return -1;
    }
    const int m = level == 1 ? 800 : 400;
    if (score - m >= garde)
        return TAROT_GARDE;
    if (score - m >= prise)
        return TAROT_PRISE;
    // Every score within the margin of the prise threshold draws, so that a stronger hand never
    // bids less often than a weaker one.
    if (score + m >= prise) {
        const bool decides = level == 1 ? RandomBelow(8) != 7 : RandomBelow(4) < 3;
        if (decides)
            return RandomBelow(8) == 0 ? TAROT_GARDE : TAROT_PRISE;
    }
    return -1;
}

// Works on the record Analyse has filled. The sure points decide the two highest contracts first,
// then the score tries garde and prise, and a hand the score leaves open goes back to the sure
// points with its honours added.
int TarotAI::EvaluateBid()
{
    const int t = trumps;
    const int e = HoldsCard(TAROT_EXCUSE_CARD);
    const int o = oudlers;
    const bool petit = HoldsCard(TAROT_PETIT);
    const int a = AllOthersPassed() ? 1 : 0;
    const int target = kTarget[o];
    int g = GuaranteedPoints();
    DebugPrintf("BIDDING: player: %d\n", seat);
    DebugPrintf("Guaranteed Points: %d\n", g);

    bool safe = false;
    if (petit && t <= 7) {
        for (int s = CLUBS; s <= SPADES; ++s)
            safe = safe || CountHeld(s) == 0 || (CountHeld(s) == 1 && !Holds(TAROT_KING, s));
    } else if (petit) {
        safe = true;
    }
    // Below five trumps and Excuse together, GuaranteedPoints has already taken the 11 off, so it
    // is not taken twice.
    const bool atRisk = petit && !safe && t + e >= 5;
    if (atRisk)
        g -= 11;
    // The weaker levels overrate their hand. This bonus stays in g down to the last test.
    g += level == 1 ? 7 : level == 2 ? 4 : 1;
    if (g >= target)
        return TAROT_GARDE_CONTRE;
    // With two oudlers after three passes the bar is 40, so 33 points are enough here, while the
    // test above asks for the full 41.
    if (g + 7 >= target - a)
        return TAROT_GARDE_SANS;
    // The risk to the petit holds back the two highest contracts alone.
    if (atRisk)
        g += 11;

    int score = a ? 150 : 0;
    if (TarotSettings::GetTakerLeads()) {
        score += 25;
    } else {
        static const int kByPosition[5] = {0, 25, -25, 0, 12};
        score += kByPosition[BiddingPosition()];
    }
    score += 200 * t;
    // Few trumps cost twice: six with one oudler earn 1200 and lose 2 * 325 for the two short of
    // eight, which leaves 550.
    const int shortage = std::max(0, (o <= 1 ? 8 : o == 2 ? 6 : 5) - t);
    score -= shortage * (o <= 1 ? 325 : o == 2 ? 150 : 100);
    const int from = o <= 1 ? 8 : 7;
    score += (t > from ? 100 : 0) + (t > from + 1 ? 100 : 0) + (t > from + 2 ? 50 : 0) + (t > from + 3 ? 50 : 0);
    bool everySuitTwo = true;
    for (int s = CLUBS; s <= SPADES; ++s)
        everySuitTwo = everySuitTwo && CountHeld(s) >= 2;
    // With four trumps and Excuse together the petit is still penalised if no suit is short enough
    // to ruff soon.
    if (petit && (t + e < 4 || (t + e < 5 && everySuitTwo)))
        score -= 1000;
    if (CountTrumpsHeld(19, 21) >= 1 && CountTrumpsHeld(14, 21) >= 4)
        score += 200;
    else if (CountTrumpsHeld(11, 21) < 4 || CountTrumpsHeld(18, 21) == 0)
        score -= 100;
    // Adds to the 100 just taken: a hand without a trump from 17 up fails the first test above and
    // meets the second.
    if (CountTrumpsHeld(10, 21) < 4 && CountTrumpsHeld(17, 21) == 0)
        score -= 100;
    if (e)
        score += t >= 6 ? 100 : 50;
    if (HoldsCard(TAROT_21))
        score += 150;
    for (int s = CLUBS; s <= SPADES; ++s) {
        const int len = CountHeld(s);
        const bool k = Holds(TAROT_KING, s), q = Holds(TAROT_QUEEN, s), c = Holds(TAROT_KNIGHT, s),
                   j = Holds(TAROT_JACK, s);
        score += (c ? 50 : 0) + (j ? 25 : 0);
        if (k && q) {
            if (c && len == 3)
                score += 1150;
            else
                score += len <= 4 ? 1100 : len == 5 ? 1000 : len == 6 ? 850 : 775;
        } else if (k) {
            if (!c)
                score += 600;
            else if (j && len == 3)
                score += 725;
            else
                score += len <= 4 ? 675 : 625;
        } else if (q && c) {
            if (j && len == 3)
                score += 475;
            else
                score += len <= 4 ? 450 : len == 5 ? 350 : len == 6 ? 200 : 125;
        } else if (q) {
            score += j && len <= 4 ? 150 : 100;
        }
    }
    // Rewards one long suit headed by a king or queen. The first that qualifies in suit order ends
    // the search, so the bonus is paid once.
    for (int s = CLUBS; s <= SPADES; ++s) {
        const int len = CountHeld(s);
        if (!Holds(TAROT_KING, s) && !Holds(TAROT_QUEEN, s))
            continue;
        if (t >= 6) {
            if (len >= 4) {
                score += len >= 5 ? 100 : 50;
                break;
            }
        } else if (len >= 5) {
            score += t == 5 ? 100 : 50;
            break;
        }
    }
    DebugPrintf("Bid Evaluation: %d\n", score);
    // The thresholds in ScoreBid include this 700; the debug line above shows the score without
    // it.
    score += 700;

    const int byScore = ScoreBid(score, a);
    if (byScore != -1)
        return byScore;

    g = HonourAdjustment(g);
    DebugPrintf("Modified Guaranteed Points: %d\n", g);
    return g + 7 >= target - a ? TAROT_PRISE : TAROT_PASS;
}

int TarotAI::ChooseBid(int who, int skill)
{
    Analyse(who, skill);
    const int e = EvaluateBid();
    const int h = tarotState->GetHighestBid(nullptr);
    // A bid has to beat the highest so far, so an equal one becomes a pass unless chance lifts it
    // one contract.
    if (e <= h) {
        if (e == TAROT_PRISE && h == TAROT_PRISE && ChanceAtLevel(4, 10))
            return TAROT_GARDE;
        if (e == TAROT_GARDE && h == TAROT_GARDE && ChanceAtLevel(25, 100))
            return TAROT_GARDE_SANS;
        return TAROT_PASS;
    }
    if (e != TAROT_GARDE)
        return e;
    // Over an earlier prise the garde must stand, as shading it to a prise would not outbid it.
    // With no bid yet, levels 1 and 2 sometimes shade it.
    if (level == 3 || h > 0)
        return TAROT_GARDE;
    if (level == 1)
        return RandomBelow(10) < 4 ? TAROT_PRISE : TAROT_GARDE;
    return RandomBelow(3) == 0 ? TAROT_PRISE : TAROT_GARDE;
}
