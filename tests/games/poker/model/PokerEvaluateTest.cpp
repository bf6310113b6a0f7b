// The evaluator against the whole five-card deal, high and low, against rankers of the tests'
// own, and on the rows where jokers, the ace's two readings and odd hand sizes meet.
#include "games/poker/PokerTestSupport.h"

#include <algorithm>
#include <map>
#include <random>

namespace {

u32 Packed(const PokerHandValue& v) { return (static_cast<u32>(v.ucCategoryAndStrength) << 16) | v.usKickers; }

// The ranks held as (count, rank), the larger groups first, the higher rank first among equals.
using Groups = std::vector<std::pair<int, int>>;
Groups GroupsOf(const int counts[13])
{
    Groups groups;
    for (int r = 12; r >= 0; --r)
        if (counts[r])
            groups.emplace_back(counts[r], r);
    std::stable_sort(groups.begin(), groups.end(), [](auto a, auto b) { return a.first > b.first; });
    return groups;
}

// The category's digit followed by the group ranks, one hex digit each.
u64 GroupKey(int category, const Groups& groups)
{
    u64 key = static_cast<u64>(category);
    for (auto g : groups)
        key = key * 16 + static_cast<u64>(g.second);
    for (size_t i = groups.size(); i < 5; ++i)
        key *= 16;
    return key;
}

// Ace-to-five low: straights and flushes ignored, the ace lowest; smaller is better.
u64 IndependentLowKey(const std::vector<int>& cards)
{
    int counts[13] = {};  // 0 = ace, 1 = two .. 12 = king
    for (int c : cards)
        ++counts[(c / 4 + 1) % 13];
    const Groups groups = GroupsOf(counts);
    const int big = groups[0].first;
    const int next = groups.size() > 1 ? groups[1].first : 0;
    const int category = big == 4 ? 5 : big == 3 ? (next == 2 ? 4 : 3) : big == 2 ? (next == 2 ? 2 : 1) : 0;
    return GroupKey(category, groups);
}

// An ordinary high ranker: category, then the ranks by count and height.
u64 IndependentHighKey(const std::vector<int>& cards)
{
    int counts[13] = {};
    bool flush = true;
    for (int c : cards) {
        ++counts[c / 4];
        flush = flush && (c % 4) == (cards[0] % 4);
    }
    const Groups groups = GroupsOf(counts);
    int straightTop = -1;
    if (groups.size() == 5) {
        if (groups[0].second - groups[4].second == 4)
            straightTop = groups[0].second;
        else if (groups[0].second == 12 && groups[1].second == 3)
            straightTop = 3;  // the wheel
    }
    int category;
    if (straightTop >= 0 && flush)
        category = 8;
    else if (groups[0].first == 4)
        category = 7;
    else if (groups[0].first == 3 && groups[1].first == 2)
        category = 6;
    else if (flush)
        category = 5;
    else if (straightTop >= 0)
        category = 4;
    else if (groups[0].first == 3)
        category = 3;
    else if (groups[0].first == 2 && groups[1].first == 2)
        category = 2;
    else if (groups[0].first == 2)
        category = 1;
    else
        category = 0;
    if (straightTop >= 0)
        return static_cast<u64>(category) * 1048576 + static_cast<u64>(straightTop);
    return GroupKey(category, groups);
}

// Every value must stand for one key and the two orders must agree.
void ExpectSameOrder(const std::map<u32, u64>& valueToKey, const char* what)
{
    u64 previous = 0;
    bool first = true;
    for (const auto& [value, key] : valueToKey) {
        if (!first) {
            ASSERT_LT(previous, key) << what << ": value " << std::hex << value;
        }
        previous = key;
        first = false;
    }
}

const char* CategoryName(const PokerHandValue& v)
{
    if (v.ucCategoryAndStrength == RoyalFlush.ucCategory)
        return "royal";
    switch (v.ucCategoryAndStrength & 0xF0) {
    case 0x10: return "nopair";
    case 0x20: return "pair";
    case 0x40: return "twopair";
    case 0x50: return "trips";
    case 0x60: return "straight";
    case 0x90: return "flush";
    case 0xA0: return "fullhouse";
    case 0xB0: return "quads";
    case 0xC0: return "straightflush";
    default: return "other";
    }
}

}  // namespace

TEST(PokerEvaluate, EveryFiveCardHandHigh)
{
    PokerAssertions asserts;
    std::map<std::string, long> counts;
    std::map<u32, u64> valueToKey;
    std::map<u32, bool> conflict;
    ForEveryFiveCardHand([&](const PokerHand& hand, const std::vector<int>& c) {
        const PokerHandValue v = EvaluateHigh(hand);
        ++counts[CategoryName(v)];
        const u64 key = IndependentHighKey(c);
        auto [it, added] = valueToKey.emplace(Packed(v), key);
        if (!added && it->second != key)
            conflict[Packed(v)] = true;
    });
    const std::map<std::string, long> expected = {
        {"straightflush", 36}, {"royal", 4},          {"quads", 624},     {"fullhouse", 3744},
        {"flush", 5108},       {"straight", 10200},   {"trips", 54912},   {"twopair", 123552},
        {"pair", 1098240},     {"nopair", 1302540},
    };
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(valueToKey.size(), 7462u);
    EXPECT_TRUE(conflict.empty());
    ExpectSameOrder(valueToKey, "high");
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerEvaluate, EveryFiveCardHandLowball)
{
    PokerAssertions asserts;
    std::map<std::string, long> counts;
    std::map<u32, u64> valueToKey;
    long conflicts = 0;
    ForEveryFiveCardHand([&](const PokerHand& hand, const std::vector<int>& c) {
        const PokerHandValue v = EvaluateLowball(hand);
        ++counts[CategoryName(v)];
        const u64 key = IndependentLowKey(c);
        auto [it, added] = valueToKey.emplace(Packed(v), key);
        if (!added && it->second != key)
            ++conflicts;
    });
    const std::map<std::string, long> expected = {
        {"nopair", 1317888}, {"pair", 1098240}, {"twopair", 123552},
        {"trips", 54912},    {"fullhouse", 3744}, {"quads", 624},
    };
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(valueToKey.size(), 6175u);
    EXPECT_EQ(conflicts, 0);
    ExpectSameOrder(valueToKey, "low");
    EXPECT_EQ(valueToKey.begin()->first, 0x154321u);  // A-2-3-4-5
    EXPECT_LT(EvaluateLowball(PokerHandFrom("7S 5H 4D 3C 2S")), EvaluateLowball(PokerHandFrom("7S 6H 4D 3C 2S")));
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerEvaluate, SevenCardLowIsTheBestFive)
{
    PokerAssertions asserts;
    std::mt19937 generator(83);
    std::map<u32, u64> valueToKey;
    long conflicts = 0;
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = i;
    for (int round = 0; round < 10000; ++round) {
        std::shuffle(deck.begin(), deck.end(), generator);
        PokerHand hand;
        for (int i = 0; i < 7; ++i)
            hand.AddCard(PokerCardOfIndex(deck[i]));
        u64 best = ~0ull;
        Combinations five(7, 5);
        while (five.Next()) {
            std::vector<int> subset;
            for (long i = 0; i < 5; ++i)
                subset.push_back(deck[five.GetIndex(i)]);
            best = std::min(best, IndependentLowKey(subset));
        }
        auto [it, added] = valueToKey.emplace(Packed(EvaluateLowball(hand)), best);
        if (!added && it->second != best)
            ++conflicts;
    }
    EXPECT_EQ(conflicts, 0);
    ExpectSameOrder(valueToKey, "seven-card low");
    EXPECT_TRUE(asserts.Take().empty());
}

namespace {
constexpr u8 kHigh = 1, kTigers = 2, kLowball = 3, kFourFlush = 4, kDogs = 5, kBothAcesLow = 6, kLowStraights = 7, kLowDogsAceHigh = 8;

struct EvalCase {
    const char* cards;
    u8 flags;
    u8 byte;
    u16 kickers;
};

const EvalCase kEvalCases[] = {
    {"WILD WILD WILD BUG BUG", kHigh, 0xFE, 0x0000},     // five aces
    {"BUG AS 7H 7D 3C", kHigh, 0x4E, 0x7300},            // aces and sevens, kicker three
    {"WILD KS QH JD 9C", kHigh, 0x6D, 0x0000},           // a straight to the king
    {"WILD KS 9S 5S 2S", kHigh, 0x9E, 0xD952},           // the wild card is the ace of the flush
    {"KS QH JD 10C 8S", kTigers, 0x8D, 0xCBA8},          // a tiger
    {"KS QH JD 10C 9S", kTigers, 0x6D, 0x0000},          // a straight, not a tiger
    {"QS KH AD 2C 3S", kHigh, 0x1E, 0xDC32},             // no straight round the corner
    {"AS 2H 3D 4C 5S", kHigh, 0x65, 0x0000},             // the wheel
    {"10S JH QD KC AS", kHigh, 0x6E, 0x0000},
    {"7S 7H 7D 7C", kHigh, 0xB7, 0x0000},                // four of a kind in four cards: no kicker
    {"AS AH AD AC 2S KD 5H", kHigh, 0xBE, 0xD000},       // the best other card
    {"9S 9H 9D 4S 4H 4D KC", kHigh, 0xA9, 0x4000},       // the higher full of the lower
    {"KS KH KD 4C 4S", kHigh, 0xAD, 0x4000},
    {"", kHigh, 0x10, 0x0000},                           // empty hand
    {"AS KS QS JS 10S", kHigh, 0xCE, 0x0000},            // royal
    {"BUG 7S 7H KD 3C", kHigh, 0x27, 0xED30},            // the bug is an ace kicker
    {"BUG 2S 3H 4D 5C", kHigh, 0x66, 0x0000},            // the bug completes a straight
    {"AS 2H 3D 4C 5S", kLowball, 0x15, 0x4321},
    {"6S 4H 3D 2C AS", kLowball, 0x16, 0x4321},
    {"KS QS JS 10S 9S", kLowball, 0x1D, 0xCBA9},         // no straights or flushes in lowball
    {"9S 8H KD 2C 3S AH 4D", kLowball, 0x18, 0x4321},    // the best five of seven
    {"KS 9S 5S 2S AH", kFourFlush, 0x3D, 0x952E},        // the fifth card is the last kicker
    {"AS KH QD JC 9S", kDogs, 0x7E, 0xDCB9},             // the big dog
    {"7S 6H 5D 4C 2S", kDogs, 0x77, 0x6542},             // the little dog
    {"KS QS JS 10S 8S", kTigers, 0xED, 0xCBA8},          // a tiger in one suit
    {"AS KH 9D 5C 3S", kBothAcesLow, 0x1D, 0x9531},      // the smaller of the two readings
    {"WILD 2S 3H 4D 6C", kLowball, 0x16, 0x4321},        // a wild card is the lowest missing value
    {"WILD 2S 2H 4D 6C", kLowball, 0x22, 0x6410},
    {"BUG 2S 3H 4D 6C", kLowball, 0x16, 0x4321},         // the bug is the low ace
    {"WILD AS 2H 3D 4C", kLowStraights, 0x16, 0x4321},   // the wild card moves off the straight
    {"WILD 3S 4H 5D 7C", kLowDogsAceHigh, 0x17, 0x6543}, // and off the little dog
};
}  // namespace

TEST(PokerEvaluate, EdgeRows)
{
    PokerAssertions asserts;
    for (const EvalCase& c : kEvalCases) {
        const PokerHand hand = PokerHandFrom(c.cards);
        PokerHandValue v;
        if (c.flags == kHigh)
            hand.Evaluate(v, true, true, true, true, false, false, false);
        else if (c.flags == kTigers)
            hand.Evaluate(v, true, true, true, true, false, true, false);
        else if (c.flags == kFourFlush)
            hand.Evaluate(v, true, true, true, true, true, false, false);
        else if (c.flags == kDogs)
            hand.Evaluate(v, true, true, true, true, false, false, true);
        else if (c.flags == kLowStraights)
            hand.Evaluate(v, false, false, true, true, false, false, false);
        else if (c.flags == kLowDogsAceHigh)
            hand.Evaluate(v, false, true, false, false, false, false, true);
        else if (c.flags == kBothAcesLow)
            hand.Evaluate(v, false, true, true, false, false, false, false);
        else
            hand.Evaluate(v, false, false, true, false, false, false, false);
        EXPECT_EQ(v.ucCategoryAndStrength, c.byte) << c.cards;
        EXPECT_EQ(v.usKickers, c.kickers) << c.cards;
        EXPECT_EQ(hand.shSize, PokerHandFrom(c.cards).shSize);  // the hand is left as it was
    }
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerEvaluate, BestFiveOfSeven)
{
    PokerAssertions asserts;
    const PokerHand best =
        PokerHandFrom("2H AS 3D KS QS JS 10S").GetBestFiveCardHand(true, true, true, true, false, false, false);
    ASSERT_EQ(best.shSize, 5);
    EXPECT_EQ(EvaluateHigh(best).ucCategoryAndStrength, RoyalFlush.ucCategory);
    EXPECT_FALSE(best.ContainsCard(PokerCardFrom("2H")));
    const PokerHand low =
        PokerHandFrom("KH AS 3D 9C 2S 5H 4D").GetBestFiveCardHand(false, false, true, false, false, false, false);
    EXPECT_EQ(EvaluateLowball(low).ucCategoryAndStrength, 0x15);
    EXPECT_EQ(PokerHandFrom("AS KS").GetBestFiveCardHand(true, true, true, true, false, false, false).shSize, 2);
    EXPECT_TRUE(asserts.Take().empty());
}
