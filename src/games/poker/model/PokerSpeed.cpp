// The table lookup behind the commonest evaluation: a high value of 5 to 7 natural cards with
// straights, flushes and both aces allowed and no four flushes, tigers or dogs. The tables are
// filled once, on first use, from the step-by-step routine, so the two answer alike; every
// other evaluation takes the steps.
#include "games/poker/model/PokerHand.h"

#include "base/Assert.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {
constexpr int kRanks = 13;

// A hand's sum: what each card adds to one 64-bit word. Bits 0-38 are the key of the hand's rank
// counts, an octal digit a rank (seven cards cannot carry out of a digit); bits 40-55 count the
// cards of each suit, a nibble a suit in the order of the card's suit nibble (clubs first); a
// card that is no natural card adds kNotNatural instead.
constexpr u64 kKeyMask = (u64{1} << (3 * kRanks)) - 1;
constexpr u32 kSuitCountShift = 40;
constexpr u64 kNotNatural = u64{1} << 60;
// The top bit of every rank digit: a digit of five or more has it and one of the two below.
constexpr u64 kDigitTops = 0444444444444444ull & kKeyMask;

// A perfect hash of the rank-count keys of one hand size: the key's product with the multiplier
// picks a bucket by its top bits and a slot by the bits below, and the bucket's displacement,
// found when the table is filled, moves its keys to slots no other key takes.
template <int kBucketBits, int kSlotBits>
struct KeyTable {
    static constexpr u32 kBucketShift = 64 - kBucketBits;
    static constexpr u32 kSlotShift = 64 - kBucketBits - kSlotBits;
    static constexpr u32 kSlotMask = (1u << kSlotBits) - 1;

    u64 multiplier = 0;
    u16 displacement[1u << kBucketBits] = {};
    u32 values[1u << kSlotBits] = {};  // the packed value by slot

    u32 Slot(u64 key) const
    {
        const u64 h = key * multiplier;
        return (static_cast<u32>(h >> kSlotShift) ^ displacement[h >> kBucketShift]) & kSlotMask;
    }
    bool Fill(const std::vector<u64>& keys, const std::vector<u32>& packed);
};

struct Tables {
    u64 cardSum[256];                    // what the card of each byte adds to a hand's sum
    u32 flushValues[1u << kRanks] = {};  // the packed value by the flush suit's rank mask
    KeyTable<11, 13> five;               // 6,175 keys
    KeyTable<13, 15> six;                // 18,395 keys
    KeyTable<14, 16> seven;              // 49,205 keys

    Tables();
};
static_assert(sizeof(Tables) <= (1u << 20), "the lookup tables fit in a megabyte");

// A value as its four bytes lie in memory, so that it is written with one store: a reader of the
// whole value would wait long for two narrower stores to reach the cache.
static_assert(sizeof(PokerHandValue) == 4 && offsetof(PokerHandValue, ucCategoryAndStrength) == 0 &&
              offsetof(PokerHandValue, usKickers) == 2);
u32 Pack(const PokerHandValue& v) { return v.ucCategoryAndStrength | (static_cast<u32>(v.usKickers) << 16); }

u32 StepValue(const PokerHand& hand)
{
    PokerHandValue v;
    hand.EvaluateBySteps(v, true, true, true, true, false, false, false);
    return Pack(v);
}

u64 SplitMix(u64& state)
{
    u64 z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

template <int kBucketBits, int kSlotBits>
bool KeyTable<kBucketBits, kSlotBits>::Fill(const std::vector<u64>& keys, const std::vector<u32>& packed)
{
    constexpr u32 kBuckets = 1u << kBucketBits;
    constexpr u32 kSlots = 1u << kSlotBits;
    const u32 n = static_cast<u32>(keys.size());
    std::vector<u32> bucketOf(n);
    std::vector<u32> baseOf(n);
    std::vector<u32> first(kBuckets + 1);  // where each bucket's keys start in byBucket
    std::vector<u32> byBucket(n);
    std::vector<u32> order(kBuckets);
    std::vector<u8> taken(kSlots);
    u64 state = 83;
    // A multiplier fails when two keys of one bucket want the same slot, or when some bucket
    // finds no free displacement; the next one is tried. A handful of tries always succeeds.
    for (int attempt = 0; attempt < 64; ++attempt) {
        multiplier = SplitMix(state) | 1u;
        std::fill(first.begin(), first.end(), 0);
        for (u32 i = 0; i < n; ++i) {
            const u64 h = keys[i] * multiplier;
            bucketOf[i] = static_cast<u32>(h >> kBucketShift);
            baseOf[i] = static_cast<u32>(h >> kSlotShift) & kSlotMask;
            ++first[bucketOf[i] + 1];
        }
        for (u32 b = 0; b < kBuckets; ++b)
            first[b + 1] += first[b];
        std::vector<u32> next(first.begin(), first.end() - 1);
        for (u32 i = 0; i < n; ++i)
            byBucket[next[bucketOf[i]]++] = i;
        auto size = [&](u32 b) { return first[b + 1] - first[b]; };
        for (u32 b = 0; b < kBuckets; ++b)
            order[b] = b;
        std::stable_sort(order.begin(), order.end(), [&](u32 a, u32 b) { return size(a) > size(b); });
        std::fill(taken.begin(), taken.end(), 0);
        bool placedAll = true;
        for (u32 b : order) {
            if (size(b) == 0)
                break;
            const u32* bucket = byBucket.data() + first[b];
            const u32* end = byBucket.data() + first[b + 1];
            for (const u32* i = bucket; i != end && placedAll; ++i)
                for (const u32* j = bucket; j != i; ++j)
                    placedAll = placedAll && baseOf[*i] != baseOf[*j];
            if (!placedAll)
                break;
            u32 d = 0;
            for (; d < kSlots; ++d)
                if (std::none_of(bucket, end, [&](u32 i) { return taken[baseOf[i] ^ d]; }))
                    break;
            if (d == kSlots) {
                placedAll = false;
                break;
            }
            displacement[b] = static_cast<u16>(d);
            for (const u32* i = bucket; i != end; ++i)
                taken[baseOf[*i] ^ d] = 1;
        }
        if (!placedAll)
            continue;
        for (u32 i = 0; i < n; ++i)
            values[Slot(keys[i])] = packed[i];
        return true;
    }
    return false;
}

Tables::Tables()
{
    std::fill(cardSum, cardSum + 256, kNotNatural);
    for (u32 suit = 0; suit < 4; ++suit)
        for (u32 rank = 0; rank < kRanks; ++rank)
            cardSum[((suit + 1) << 4) | rank] = (u64{1} << (3 * rank)) + (u64{1} << (kSuitCountShift + 4 * suit));

    // Every rank multiset of five to seven cards once, dealt round the suits so that no suit
    // holds five.
    std::vector<u64> keys[3];
    std::vector<u32> packed[3];
    PokerHand hand;
    int counts[kRanks] = {};
    auto visit = [&](auto& self, int rank, int left, int cards) -> void {
        if (left > 4 * (rank + 1))
            return;  // the ranks left cannot hold the cards left
        if (rank < 0) {
            hand.Clear();
            int suit = 0;
            u64 key = 0;
            for (int r = 0; r < kRanks; ++r) {
                key += static_cast<u64>(counts[r]) << (3 * r);
                for (int k = 0; k < counts[r]; ++k, suit = (suit + 1) % 4)
                    hand.AddCard(PokerCard(PokerCardRank{static_cast<u8>(r)}, kPokerSuitOrder[suit]));
            }
            keys[cards - 5].push_back(key);
            packed[cards - 5].push_back(StepValue(hand));
            return;
        }
        for (int k = 0; k <= 4 && k <= left; ++k) {
            counts[rank] = k;
            self(self, rank - 1, left - k, cards);
        }
        counts[rank] = 0;
    };
    for (int cards = 5; cards <= 7; ++cards)
        visit(visit, kRanks - 1, cards, cards);
    if (!five.Fill(keys[0], packed[0]) || !six.Fill(keys[1], packed[1]) || !seven.Fill(keys[2], packed[2])) {
        // No card is then natural to the lookup, and the steps value every hand (slowly).
        Assert("bKeyTablesFilled", "card\\poker\\pkrspeed", __LINE__);
        std::fill(cardSum, cardSum + 256, kNotNatural);
        return;
    }

    // With five or more cards of one suit among seven no pair, trips or quads can beat the
    // flush, so the suit's ranks alone decide the value.
    for (u32 mask = 0; mask < (1u << kRanks); ++mask) {
        const int n = __builtin_popcount(mask);
        if (n < 5 || n > 7)
            continue;
        hand.Clear();
        for (int r = 0; r < kRanks; ++r)
            if (mask & (1u << r))
                hand.AddCard(PokerCard(PokerCardRank{static_cast<u8>(r)}, SpadesSuit));
        flushValues[mask] = StepValue(hand);
    }
}

template <int kCards>
u64 SumOf(const Tables& t, const PokerCard* cards)
{
    u64 sum = 0;
#pragma GCC unroll 7
    for (int i = 0; i < kCards; ++i)
        sum += t.cardSum[cards[i].ucSuitAndRank];
    return sum;
}

// Not zero when the sum holds a joker or an unset card, or five of one rank (a card held twice):
// the steps judge such a hand. A card held twice among fewer of its rank changes nothing the
// rank key does not hold, unless it makes a flush, whose suit is checked on its own.
u64 NotByKey(u64 sum) { return (sum >> 60) | (sum & ((sum << 1) | (sum << 2)) & kDigitTops); }

// The suits holding five or more cards: a nibble of five or more carries into its top bit when
// three is added.
u32 FlushesOf(u64 sum) { return (static_cast<u32>(sum >> kSuitCountShift) + 0x3333u) & 0x8888u; }

// The quick path: a hand of natural cards without a flush, by its rank key.
template <int kCards, typename Table>
bool LookUpRanks(const Tables& t, const Table& table, const PokerCard* cards, PokerHandValue& phv)
{
    const u64 sum = SumOf<kCards>(t, cards);
    if (NotByKey(sum) | FlushesOf(sum)) [[unlikely]]
        return false;
    const u32 packed = table.values[table.Slot(sum & kKeyMask)];
    std::memcpy(static_cast<void*>(&phv), &packed, sizeof packed);
    return true;
}

bool LookUpRanks(const Tables& t, const PokerHand& hand, PokerHandValue& phv)
{
    if (hand.shSize == 5)
        return LookUpRanks<5>(t, t.five, hand.ppcCardsInHand, phv);
    if (hand.shSize == 7)
        return LookUpRanks<7>(t, t.seven, hand.ppcCardsInHand, phv);
    if (hand.shSize == 6)
        return LookUpRanks<6>(t, t.six, hand.ppcCardsInHand, phv);
    return false;
}

// A flush of natural cards, by the rank mask of its suit; false when that suit holds a card
// twice (its count then exceeds its ranks) or there is no flush.
template <int kCards>
bool LookUpFlush(const Tables& t, const PokerCard* cards, PokerHandValue& phv)
{
    const u64 sum = SumOf<kCards>(t, cards);
    const u32 flushes = FlushesOf(sum);
    if (NotByKey(sum) || !flushes)
        return false;
    const int nibble = __builtin_ctz(flushes) / 4;
    u32 mask = 0;
    for (int i = 0; i < kCards; ++i) {
        const u8 card = cards[i].ucSuitAndRank;
        if ((card >> 4) == nibble + 1)
            mask |= 1u << (card & 0x0Fu);
    }
    if (static_cast<u64>(__builtin_popcount(mask)) != ((sum >> (kSuitCountShift + 4 * nibble)) & 0x0Fu))
        return false;
    std::memcpy(static_cast<void*>(&phv), &t.flushValues[mask], sizeof t.flushValues[mask]);
    return true;
}

bool LookUpFlush(const Tables& t, const PokerHand& hand, PokerHandValue& phv)
{
    switch (hand.shSize) {
    case 5: return LookUpFlush<5>(t, hand.ppcCardsInHand, phv);
    case 6: return LookUpFlush<6>(t, hand.ppcCardsInHand, phv);
    case 7: return LookUpFlush<7>(t, hand.ppcCardsInHand, phv);
    default: return false;
    }
}

// Null until the first evaluation that may use them fills them.
const Tables* filledTables = nullptr;

// What the quick path leaves of a high evaluation: the tables filled on first use, a flush, and
// the steps. Kept out of the evaluator so that its quick path saves no registers for a call.
[[gnu::noinline]] PokerHandValue EvaluateHighRest(const PokerHand& hand, PokerHandValue& phv)
{
    if (!filledTables) {
        static const Tables tables;
        filledTables = &tables;
        return hand.Evaluate(phv, true, true, true, true, false, false, false);
    }
    if (LookUpFlush(*filledTables, hand, phv))
        return phv;
    return hand.EvaluateBySteps(phv, true, true, true, true, false, false, false);
}
}  // namespace

PokerHandValue PokerHand::Evaluate(PokerHandValue& phv, bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                                   bool bAllowStraightsAndFlushes, bool bAllowFourFlush, bool bAllowTigers,
                                   bool bAllowDogs) const
{
    // One test of all seven flags (bitwise, so without a branch per flag).
    if (bHighValue & bAllowAceHigh & bAllowAceLow & bAllowStraightsAndFlushes &
        !(bAllowFourFlush | bAllowTigers | bAllowDogs)) {
        if (filledTables && LookUpRanks(*filledTables, *this, phv)) [[likely]]
            return phv;
        return EvaluateHighRest(*this, phv);
    }
    return EvaluateBySteps(phv, bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes, bAllowFourFlush,
                           bAllowTigers, bAllowDogs);
}
