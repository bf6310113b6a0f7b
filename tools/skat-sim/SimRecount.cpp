/*
 * Works out a finished hand's score a second time from the record, without asking SkatState, so
 * that SimTable can compare the two. RecountHand sends a Ramsch to CountRamsch and handles the
 * declarer's games itself: it adds up tricks and points, finds the game value, decides whether the
 * hand was won and the bid covered, and applies the doublings. Only the declarer's entry changes
 * in a declared game, while a Ramsch can charge several players.
 */
#include "SimRecount.h"

#include <algorithm>

namespace {

int Points(CardCode c)
{
    // Indexed by rank: ten 10, jack 2, queen 3, king 4, high ace 11, so the four suits together
    // hold 120 points.
    static const int kPoints[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 2, 3, 4, 11};
    return c == EMPTY_CARD ? 0 : kPoints[GetRank(c)];
}

int TrickPoints(const SkatStateRecord& r, int t)
{
    int n = 0;
    for (const SkatPlayerRecord& p : r.players)
        n += Points(p.playedCards[t]);
    return n;
}

// Tricks and points each player took (trick winners of the tricks played).
void Taken(const SkatStateRecord& r, int tricks[3], int points[3])
{
    for (int p = 0; p < 3; ++p)
        tricks[p] = points[p] = 0;
    // trickNumber counts from 1 and names the trick in progress, so with trickNumber 4 the entries
    // 0 to 2 are complete. A trick without a valid winner is left out.
    for (int t = 0; t < SKAT_HAND_SIZE && t < r.trickNumber - 1; ++t) {
        const int w = r.trickWinner[t];
        if (w < 0 || w > 2)
            continue;
        ++tricks[w];
        points[w] += TrickPoints(r, t);
    }
}

i32 Base(i32 contract)
{
    switch (contract) {
    case SKATCT_CLUBS: return 12;
    case SKATCT_SPADES: return 11;
    case SKATCT_HEARTS: return 10;
    case SKATCT_DIAMONDS: return 9;
    case SKATCT_GRAND: return 24;
    // Null and Ramsch have no base here; RecountHand gives null its fixed value.
    default: return 0;
    }
}

int TrumpOf(i32 contract)
{
    switch (contract) {
    case SKATCT_CLUBS: return CLUBS;
    case SKATCT_SPADES: return SPADES;
    case SKATCT_HEARTS: return HEARTS;
    case SKATCT_DIAMONDS: return DIAMONDS;
    // 0 is no suit, so in a grand Matadors looks at the four jacks alone.
    default: return 0;
    }
}

// The run of top trumps held (or missing) from the clubs jack down, with the skat.
int Matadors(const SkatStateRecord& r)
{
    const SkatPlayerRecord& d = r.players[r.declarer];
    // After a pickup r.skat holds the discards, so the two cards first lying there come from
    // originalSkat; in a hand game that is empty and r.skat still has them.
    const bool picked = r.originalSkat[0] != EMPTY_CARD || r.originalSkat[1] != EMPTY_CARD;
    const CardCode* skat = picked ? r.originalSkat : r.skat;
    const auto had = [&](CardCode c) {
        return std::find(d.dealtHand, d.dealtHand + SKAT_HAND_SIZE, c) != d.dealtHand + SKAT_HAND_SIZE || skat[0] == c ||
               skat[1] == c;
    };
    CardCode order[11];
    int n = 0;
    for (int suit : {CLUBS, SPADES, HEARTS, DIAMONDS})
        order[n++] = MakeCard(JACK, suit);
    if (const int trump = TrumpOf(r.contract))
        for (int rank : {ACEHIGH, TEN, KING, QUEEN, NINE, EIGHT, SEVEN})
            order[n++] = MakeCard(rank, trump);
    // The clubs jack decides whether held or missing trumps are counted. With the clubs and spades
    // jacks but not the hearts jack the run is 2; missing the first two and holding the hearts
    // jack also gives 2.
    const bool first = had(order[0]);
    int m = 1;
    while (m < n && had(order[m]) == first)
        ++m;
    return m;
}

// The player with the most points loses them, and tied players each lose the same value. Take 48,
// 52 and 10 points, 10 in the skat, and the last trick to player 0. With skatToLastTrick player 0
// ranks first with 58 and loses 58; without it player 1 ranks first with 52 and loses 62, as the
// skat is then added only after the ranking.
SimHandCount CountRamsch(const SkatStateRecord& r, const SimCountRules& rules)
{
    SimHandCount count;
    int tricks[3], points[3];
    Taken(r, tricks, points);
    const int skat = Points(r.skat[0]) + Points(r.skat[1]);
    const int last = r.trickWinner[SKAT_HAND_SIZE - 1];
    int ranked[3];
    for (int p = 0; p < 3; ++p)
        ranked[p] = (rules.forceTie ? 40 : points[p]) + (rules.skatToLastTrick && p == last ? skat : 0);
    const int top = *std::max_element(ranked, ranked + 3);
    const int first = static_cast<int>(std::find(ranked, ranked + 3, top) - ranked);
    int noTrick = 0;
    for (int p = 0; p < 3; ++p)
        noTrick += tricks[p] == 0;
    // Two players without a trick mean the third took them all, which turns the loss into a gain
    // and drops the doublings for trickless players.
    const bool durchmarsch = rules.durchmarsch && noTrick == 2;
    i32 value = rules.forceTie ? 40 : points[first] + (!rules.skatToLastTrick || first == last ? skat : 0);
    if (!durchmarsch && noTrick > 0)
        value <<= noTrick;
    if (rules.schieberamsch) {
        int unseen = 0;
        for (const SkatPlayerRecord& p : r.players)
            unseen += p.tookRamschSkat == 0;
        // Each player who passed the skat on unseen doubles the value: 40 with two such players
        // becomes 160.
        value <<= unseen;
    }
    for (int p = 0; p < 3; ++p)
        if (ranked[p] == top)
            count.changes[p] = durchmarsch ? value : -value;
    return count;
}

}  // namespace

SimHandCount RecountHand(const SkatStateRecord& r, const SimCountRules& rules)
{
    if (r.contract == SKATCT_RAMSCH)
        return CountRamsch(r, rules);
    SimHandCount count;
    const int d = r.declarer;
    int tricks[3], points[3];
    Taken(r, tricks, points);
    int declarerTricks = tricks[d], opponentTricks = 0, opponentPoints = 0;
    for (int p = 0; p < 3; ++p)
        if (p != d) {
            opponentTricks += tricks[p];
            opponentPoints += points[p];
        }
    const int skat = Points(r.skat[0]) + Points(r.skat[1]);
    // A concession counts only outside the Ramsch stages: one in the Schieberamsch's grand is
    // scored as the hand stands.
    const bool counts = r.ramschStage == RAMSCH_GS_NONE;
    const bool declarerGaveUp = counts && r.concededPlayer == d;
    const bool opponentGaveUp = counts && r.concededPlayer >= 0 && r.concededPlayer != d;
    // When an opponent gives up, every point and trick the opponents have not taken goes to the
    // declarer. With 20 for the opponents and 10 in the skat he gets 90, and sum below adds the
    // skat to make 100.
    int declarerPoints = opponentGaveUp ? 120 - opponentPoints - skat : points[d];
    if (opponentGaveUp)
        declarerTricks = 10 - opponentTricks;
    const bool schneiderAnnounced = (r.announcements & 1) != 0, schwarzAnnounced = (r.announcements & 2) != 0;
    const bool open = (r.announcements & 4) != 0;
    i32 value = 0;
    bool won = false;
    i32 base = Base(r.contract);
    if (r.contract == SKATCT_NULL) {
        value = open ? (r.handGame ? 59 : 46) : (r.handGame ? 35 : 23);
        // The fixed value also serves as the step for an overbid null.
        base = value;
        won = opponentGaveUp || declarerTricks == 0;
    } else {
        // Matadors plus one for the game, then the extras. Two matadors and 95 points in clubs,
        // played with the skat, give 2 + 1 + 1 = 4, so 48. An announced level adds its 2 whether
        // or not it was reached.
        int level = Matadors(r) + 1 + (r.handGame ? 1 : 0);
        const int sum = declarerPoints + skat;
        if (schneiderAnnounced)
            level += 2;
        else if (sum > 89 || opponentPoints > 89)
            level += 1;
        if (schwarzAnnounced)
            level += 2;
        else if (declarerTricks == 0 || opponentTricks == 0)
            level += 1;
        if (open)
            level += 1;
        value = level * base;
        if (opponentGaveUp)
            won = true;
        else if (schwarzAnnounced)
            won = opponentTricks == 0;
        else
            won = sum >= (schneiderAnnounced ? 90 : 61);
    }
    // An opponent's concession makes the contract even when the bid is above the value.
    const bool made = !declarerGaveUp && (opponentGaveUp || r.bid <= value);
    if (declarerGaveUp)
        won = false;
    i32 score = 0;
    if (!made) {
        // An overbid or conceded hand costs twice the first multiple of the base that reaches the
        // bid: bid 33 in clubs goes 12, 24, 36 and scores -72.
        i32 reach = base;
        while (reach < r.bid)
            reach += base;
        score = -2 * reach;
    } else {
        score = won ? value : -2 * value;
    }
    // A multiplier of 2 doubles the score once, and a higher one doubles it twice.
    if (r.multiplier > 1)
        score *= 2;
    if (r.multiplier > 2)
        score *= 2;
    count.changes[d] = score;
    return count;
}
