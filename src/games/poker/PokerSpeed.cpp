#include "games/poker/PokerSpeed.h"

#include <vector>

namespace {
constexpr int kRanks = 13;
constexpr int kLowRanks = 7;   // ranks two to eight: the low digits of the key
constexpr u32 kLowKeys = 78125;   // 5^7
constexpr u32 kHighKeys = 15625;  // 5^6

// Each rank is one base-5 digit of the key, its count in the hand (at most four without a
// duplicate card). The key splits into the low seven digits and the high six; a hand's row
// is the block of its high digits and card count plus the place of its low digits among the
// low digit sets of the same count.
struct Tables {
    u32 pow5[kRanks] = {};
    std::vector<u32> blockOf;      // [(cards - 5) * kHighKeys + high key]
    std::vector<u16> lowPlace;     // [low key]
    std::vector<u32> rankValues;   // packed values by row
    std::vector<u32> flushValues;  // packed value by the flush suit's rank mask

    Tables();
};

u32 Pack(const PokerHandValue& v) { return (static_cast<u32>(v.ucCategoryAndStrength) << 16) | v.usKickers; }

PokerHandValue Unpack(u32 packed)
{
    PokerHandValue v;
    v.ucCategoryAndStrength = static_cast<u8>(packed >> 16);
    v.usKickers = static_cast<u16>(packed);
    return v;
}

PokerHandValue StepValue(const PokerHand& hand)
{
    PokerHandValue v;
    hand.EvaluateBySteps(v, true, true, true, true, false, false, false);
    return v;
}

int DigitSum(u32 key, int digits)
{
    int sum = 0;
    for (int i = 0; i < digits; ++i, key /= 5)
        sum += static_cast<int>(key % 5);
    return sum;
}

Tables::Tables()
{
    pow5[0] = 1;
    for (int r = 1; r < kRanks; ++r)
        pow5[r] = pow5[r - 1] * 5;

    // Low digit sets of up to seven cards, numbered within each card count.
    lowPlace.assign(kLowKeys, 0);
    u32 lowCount[8] = {};
    for (u32 low = 0; low < kLowKeys; ++low) {
        const int n = DigitSum(low, kLowRanks);
        if (n <= 7)
            lowPlace[low] = static_cast<u16>(lowCount[n]++);
    }

    blockOf.assign(3 * kHighKeys, 0);
    u32 rows = 0;
    for (int cards = 5; cards <= 7; ++cards)
        for (u32 high = 0; high < kHighKeys; ++high) {
            const int n = DigitSum(high, kRanks - kLowRanks);
            if (n > cards)
                continue;
            blockOf[(cards - 5) * kHighKeys + high] = rows;
            rows += lowCount[cards - n];
        }
    rankValues.assign(rows, 0);

    // Every rank multiset once, dealt round the suits so that no suit holds five.
    PokerHand hand;
    int counts[kRanks] = {};
    auto fill = [&](auto& self, int rank, int left, int cards) -> void {
        if (rank < 0) {
            if (left != 0)
                return;
            hand.Clear();
            int suit = 0;
            u32 key = 0;
            for (int r = 0; r < kRanks; ++r) {
                key += counts[r] * pow5[r];
                for (int k = 0; k < counts[r]; ++k, suit = (suit + 1) % 4)
                    hand.AddCard(PokerCard(PokerCardRank{static_cast<u8>(r)}, kPokerSuitOrder[suit]));
            }
            const u32 row = blockOf[(cards - 5) * kHighKeys + key / kLowKeys] + lowPlace[key % kLowKeys];
            rankValues[row] = Pack(StepValue(hand));
            return;
        }
        for (int k = 0; k <= 4 && k <= left; ++k) {
            counts[rank] = k;
            self(self, rank - 1, left - k, cards);
        }
        counts[rank] = 0;
    };
    for (int cards = 5; cards <= 7; ++cards)
        fill(fill, kRanks - 1, cards, cards);

    // With five or more cards of one suit among seven no pair, trips or quads can beat the
    // flush, so the suit's ranks alone decide the value.
    flushValues.assign(1u << kRanks, 0);
    for (u32 mask = 0; mask < (1u << kRanks); ++mask) {
        const int n = __builtin_popcount(mask);
        if (n < 5 || n > 7)
            continue;
        hand.Clear();
        for (int r = 0; r < kRanks; ++r)
            if (mask & (1u << r))
                hand.AddCard(PokerCard(PokerCardRank{static_cast<u8>(r)}, SpadesSuit));
        flushValues[mask] = Pack(StepValue(hand));
    }
}

const Tables& GetTables()
{
    static const Tables tables;
    return tables;
}
}  // namespace

bool PokerLookUpHighValue(const PokerHand& hand, PokerHandValue& phv)
{
    const int size = hand.shSize;
    if (size < 5 || size > 7)
        return false;
    const Tables& t = GetTables();
    u32 suitMasks[4] = {};
    u32 key = 0;
    for (int i = 0; i < size; ++i) {
        const u32 card = hand.ppcCardsInHand[i].ucSuitAndRank;
        const u32 rank = card & 0x0Fu;
        const u32 suit = (card >> 4) - 1u;
        if (rank > AceRank.ucRank || suit > 3u)
            return false;
        const u32 bit = 1u << rank;
        if (suitMasks[suit] & bit)
            return false;  // the same card twice: the steps judge it
        suitMasks[suit] |= bit;
        key += t.pow5[rank];
    }
    for (u32 mask : suitMasks)
        if (__builtin_popcount(mask) >= 5) {
            phv = Unpack(t.flushValues[mask]);
            return true;
        }
    phv = Unpack(t.rankValues[t.blockOf[(size - 5) * kHighKeys + key / kLowKeys] + t.lowPlace[key % kLowKeys]]);
    return true;
}
