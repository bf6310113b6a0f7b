/*
 * Works out legality, trick winners, card points and hand scores from the arguments alone, with no
 * state kept between calls. SimTable feeds it the cards and totals it has followed itself, then
 * compares the results with the game's.
 */
#include "SimRules.h"

#include <algorithm>

namespace sim {

bool IsTrump(CardCode card) { return GetSuit(card) == 5; }
bool IsExcuse(CardCode card) { return GetSuit(card) == 6; }
bool IsOudler(CardCode card) { return IsExcuse(card) || (IsTrump(card) && (GetRank(card) == 1 || GetRank(card) == 21)); }

// Counting in tenths keeps half points whole. The full deck makes 910: 135 for the oudlers, 95 for
// the 19 other trumps and 170 for each of the four suits.
int Tenths(CardCode card)
{
    if (IsOudler(card))
        return 45;
    if (IsTrump(card))
        return 5;
    static const int kCourt[] = {15, 25, 35, 45};  // jack, knight, queen, king
    return GetRank(card) >= 11 ? kCourt[GetRank(card) - 11] : 5;
}

bool IsLegal(const std::vector<CardCode>& hand, const std::vector<CardCode>& played, CardCode card)
{
    if (std::find(hand.begin(), hand.end(), card) == hand.end())
        return false;
    if (IsExcuse(card))
        return true;
    // The suit to follow is that of the first card other than the Excuse.
    int led = 0, high = 0;
    for (CardCode c : played) {
        if (!led && !IsExcuse(c))
            led = GetSuit(c);
        if (IsTrump(c))
            high = std::max(high, GetRank(c));
    }
    // Nothing played yet, or only the Excuse: any card may lead.
    if (!led)
        return true;
    auto holds = [&](auto test) { return std::any_of(hand.begin(), hand.end(), test); };
    const bool hasLed = holds([&](CardCode c) { return GetSuit(c) == led; });
    const bool hasTrump = holds([](CardCode c) { return IsTrump(c); });
    // Without a trump on the trick high is 0, so any trump held counts as higher.
    const bool hasHigher = holds([&](CardCode c) { return IsTrump(c) && GetRank(c) > high; });
    // If trumps were led and the highest is 12, the 9 is legal only from a hand with no trump
    // above 12.
    if (GetSuit(card) == led)
        return led != 5 || GetRank(card) > high || !hasHigher;
    if (hasLed)
        return false;
    if (IsTrump(card))
        return GetRank(card) > high || !hasHigher;
    return !hasTrump;
}

// The trick must not be empty, since the first card is read at once.
int Winner(const std::vector<CardCode>& played, bool lastTrickSlam)
{
    if (IsExcuse(played[0]) && lastTrickSlam)
        return 0;
    int best = -1;
    for (int i = 0; i < static_cast<int>(played.size()); ++i) {
        const CardCode c = played[i];
        if (IsExcuse(c))
            continue;
        if (best == -1) {
            best = i;
            continue;
        }
        const CardCode b = played[best];
        // A plain card must match the suit of the best card so far, so a discard from another suit
        // cannot win.
        const bool beats = IsTrump(c) ? (!IsTrump(b) || GetRank(c) > GetRank(b)) : (GetSuit(c) == GetSuit(b) && GetRank(c) > GetRank(b));
        if (beats)
            best = i;
    }
    return best;
}

// With two oudlers and 455 tenths the taker has 45 points against 41. At bid 2 without bonuses the
// total is (4 + 25) * 2 = 58, giving the taker 174 and the others -58 each.
std::vector<int> Score(const HandFacts& f)
{
    static const int kTarget[] = {56, 51, 41, 36};
    static const int kMultiplier[] = {0, 1, 2, 4, 6};
    const int points = f.takerTenths / 10;
    const int target = kTarget[f.oudlers];
    const bool made = points >= target;
    const int diff = made ? points - target : target - points;
    int slam = 0;
    // The total changes sign below when the contract fails, so a missed announced slam is -200 if
    // made and +200 if not: it costs the taker's side either way.
    if (f.slamAnnounced)
        slam = f.slam ? 400 : (made ? -200 : 200);
    else if (f.slam)
        slam = 200;
    // The sign follows whether the petit's side also won the contract, because a failed contract
    // flips the total later.
    const int pb = f.petitAuBout == 0 ? 0 : ((f.petitAuBout == 1) == made ? 10 : -10);
    const int total = (diff + 25 + pb) * kMultiplier[f.bid] + f.poigneeBonus + slam;
    std::vector<int> scores(4);
    for (int seat = 0; seat < 4; ++seat) {
        const int share = seat == f.taker ? 3 * total : -total;
        scores[seat] = made ? share : -share;
    }
    // Each misère adds 30 and takes 10 from three seats, so the scores still sum to zero.
    for (int seat = 0; seat < 4; ++seat)
        if (f.misere[seat])
            for (int other = 0; other < 4; ++other)
                scores[other] += other == seat ? 30 : -10;
    return scores;
}

} // namespace sim
