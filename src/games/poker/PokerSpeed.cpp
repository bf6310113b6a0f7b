#include "games/poker/PokerSpeed.h"

#include <unordered_map>
#include <vector>

namespace {
constexpr int kRanks = 13;
constexpr u32 kPartKeys = 625;     // 5^4: ranks two to five, and six to nine
constexpr u32 kTopKeys = 3125;     // 5^5: ranks ten to ace

// Each rank is one base-5 digit of the key, its count in the hand (at most four without a
// duplicate card). The key splits into three parts, the low four digits, the middle four and
// the top five; a hand's row is the block of its card count and top digits, plus the place of
// its middle digits in that block, plus the place of its low digits among the low digit sets
// of the same count. Each part's table is small enough to stay in the nearest caches.
struct Tables {
    u32 pow5[kRanks] = {};
    u32 topBlock[3 * kTopKeys] = {};       // the first row of the block
    u16 middlePlace[8 * kPartKeys] = {};   // [cards left * kPartKeys + middle key]
    u16 lowPlace[kPartKeys] = {};          // [low key]
    std::vector<u16> rankValues;           // by row, the place of its value in values
    std::vector<u32> values;               // the packed values the rows take
    std::vector<u32> flushValues;          // packed value by the flush suit's rank mask

    Tables();
    // The three parts are looked up side by side: the cards of the top ranks are counted apart.
    u32 Row(int cards, int topCards, u32 key) const
    {
        return topBlock[(cards - 5) * kTopKeys + key / (kPartKeys * kPartKeys)] +
               middlePlace[(cards - topCards) * kPartKeys + (key / kPartKeys) % kPartKeys] +
               lowPlace[key % kPartKeys];
    }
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

    u32 lowCount[8] = {};
    for (u32 low = 0; low < kPartKeys; ++low) {
        const int n = DigitSum(low, 4);
        if (n <= 7)
            lowPlace[low] = static_cast<u16>(lowCount[n]++);
    }
    u32 lowerCount[8] = {};  // middle and low digit sets of each count
    for (int left = 0; left <= 7; ++left)
        for (u32 middle = 0; middle < kPartKeys; ++middle) {
            const int n = DigitSum(middle, 4);
            if (n > left)
                continue;
            middlePlace[left * kPartKeys + middle] = static_cast<u16>(lowerCount[left]);
            lowerCount[left] += lowCount[left - n];
        }
    u32 rows = 0;
    for (int cards = 5; cards <= 7; ++cards)
        for (u32 top = 0; top < kTopKeys; ++top) {
            const int n = DigitSum(top, 5);
            if (n > cards)
                continue;
            topBlock[(cards - 5) * kTopKeys + top] = rows;
            rows += lowerCount[cards - n];
        }
    rankValues.assign(rows, 0);

    // Every rank multiset once, dealt round the suits so that no suit holds five.
    PokerHand hand;
    int counts[kRanks] = {};
    std::unordered_map<u32, u16> placeOf;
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
            const u32 packed = Pack(StepValue(hand));
            auto found = placeOf.find(packed);
            if (found == placeOf.end()) {
                found = placeOf.emplace(packed, static_cast<u16>(values.size())).first;
                values.push_back(packed);
            }
            rankValues[Row(cards, DigitSum(key / (kPartKeys * kPartKeys), 5), key)] = found->second;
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
    u64 suitMasks = 0;   // sixteen bits a suit
    u32 suitCounts = 0;  // one nibble a suit
    u32 key = 0;
    int topCards = 0;
    for (int i = 0; i < size; ++i) {
        const u32 card = hand.ppcCardsInHand[i].ucSuitAndRank;
        const u32 rank = card & 0x0Fu;
        const u32 suit = (card >> 4) - 1u;
        if (rank > AceRank.ucRank || suit > 3u)
            return false;
        const u64 bit = u64{1} << (16 * suit + rank);
        if (suitMasks & bit)
            return false;  // the same card twice: the steps judge it
        suitMasks |= bit;
        suitCounts += 1u << (4 * suit);
        key += t.pow5[rank];
        topCards += rank >= TenRank.ucRank;
    }
    // A nibble of five or more carries into its top bit when three is added.
    const u32 flushes = (suitCounts + 0x3333u) & 0x8888u;
    if (flushes) {
        phv = Unpack(t.flushValues[(suitMasks >> (16 * (__builtin_ctz(flushes) / 4))) & 0x1FFFu]);
        return true;
    }
    phv = Unpack(t.values[t.rankValues[t.Row(size, topCards, key)]]);
    return true;
}
