/*
 * Keeps poker cards in three forms: a growable list, index subsets for enumeration, and one bit
 * mask per suit. A hand's array pointer is null, its seven built-in slots or a heap block it owns,
 * and AddCard, CopyCards and FreeCards all depend on that rule. The hand operators are built on
 * AddCard and RemoveCard, while the counting methods split each card byte into suit (high four
 * bits) and rank (low four). Combinations needs a successful Next before GetIndex, and a SuitBag
 * must be filled or built empty before its cards are used.
 */
#include "games/poker/model/PokerHand.h"

#include "base/Assert.h"

#include <algorithm>
#include <new>

namespace {
constexpr const char* kHandSource = "card\\poker\\pkrhand";
constexpr const char* kBagSource = "card\\poker\\suitbag";

// Rounds up to whole blocks of seven: 0 stays 0, 7 stays 7, 8 becomes 14.
i16 SlotsFor(i16 size) { return static_cast<i16>((size + 6) / 7 * 7); }

const PokerCard kBug{BugRank, BugSuit};
const PokerCard kWild{WildRank, WildSuit};
}  // namespace

PokerHand::PokerHand(const PokerHand& other) { CopyCards(other); }

PokerHand& PokerHand::operator=(const PokerHand& other)
{
    // Without this test, FreeCards would drop the very cards about to be copied.
    if (this == &other)
        return *this;
    FreeCards();
    CopyCards(other);
    return *this;
}

// Expects a hand that holds no array, either newly constructed or just released by FreeCards.
// Capacity follows the other hand's size, not its capacity, so spare blocks are not copied. An
// empty source leaves the pointer null, which AddCard takes as the sign to set up the first slots.
void PokerHand::CopyCards(const PokerHand& other)
{
    shSize = other.shSize;
    shCapacity = SlotsFor(shSize);
    if (shCapacity == 0)
        return;
    ppcCardsInHand = shCapacity == 7 ? pcaOwnSlots : new (std::nothrow) PokerCard[shCapacity];
    if (!ppcCardsInHand) {
        Assert("ppcCardsInHand", kHandSource, __LINE__);
        // A failed allocation leaves a valid empty hand, so size and pointer still agree.
        shSize = 0;
        shCapacity = 0;
        return;
    }
    std::copy(other.ppcCardsInHand, other.ppcCardsInHand + shSize, ppcCardsInHand);
}

PokerHand::~PokerHand() { FreeCards(); }

// The built-in slots are part of the object and must not reach delete[]. Unlike Clear, which keeps
// the array for reuse, this returns the hand to its unallocated state, and AddCard can start it
// again.
void PokerHand::FreeCards()
{
    shSize = 0;
    if (ppcCardsInHand && !HoldsOwnSlots())
        delete[] ppcCardsInHand;
    ppcCardsInHand = nullptr;
    shCapacity = 0;
}

void PokerHand::AddCard(const PokerCard& pcAdd)
{
    // Bugs and wild cards may repeat in a hand; any other duplicate is reported, yet still
    // appended if Assert returns.
    if (!(!ContainsCard(pcAdd) || (pcAdd == kBug) || (pcAdd == kWild)))
        Assert("!ContainsCard(pcAdd) || (pcAdd == PokerCard(BugRank,BugSuit)) || "
               "(pcAdd == PokerCard(WildRank,WildSuit))",
               kHandSource, __LINE__);
    // A multiple of seven means the current block may be full. Size 0 with an array present is a
    // cleared hand, whose slots are reused. At size 7 the cards move to a new block of 14.
    if (shSize % 7 == 0 && (shSize != 0 || !ppcCardsInHand)) {
        const i16 slots = static_cast<i16>(shSize + 7);
        PokerCard* ppcNew = slots == 7 ? pcaOwnSlots : new (std::nothrow) PokerCard[slots];
        if (!ppcNew) {
            Assert("ppcNew", kHandSource, __LINE__);
            return;
        }
        if (ppcCardsInHand)
            std::copy(ppcCardsInHand, ppcCardsInHand + shSize, ppcNew);
        // Released only after the copy above; on the first card the pointer is null and delete[]
        // does nothing.
        if (!HoldsOwnSlots())
            delete[] ppcCardsInHand;
        ppcCardsInHand = ppcNew;
        shCapacity = slots;
    }
    ppcCardsInHand[shSize] = pcAdd;
    ++shSize;
}

// Takes out the first match only and never shrinks the array. A card that is not there is reported
// and the hand stays as it was.
void PokerHand::RemoveCard(const PokerCard& pcRemove)
{
    int nIndex = 0;
    while (nIndex < shSize && ppcCardsInHand[nIndex].ucSuitAndRank != pcRemove.ucSuitAndRank)
        ++nIndex;
    if (!(nIndex < shSize)) {
        Assert("nIndex<shSize", kHandSource, __LINE__);
        return;
    }
    if (nIndex != shSize - 1)
        ppcCardsInHand[nIndex] = ppcCardsInHand[shSize - 1];
    --shSize;
}

bool PokerHand::ContainsCard(const PokerCard& pc) const
{
    for (i16 i = 0; i < shSize; ++i)
        if (ppcCardsInHand[i].ucSuitAndRank == pc.ucSuitAndRank)
            return true;
    return false;
}

PokerHand PokerHand::operator+(const PokerHand& rhs) const
{
    PokerHand sum;
    for (i16 i = 0; i < rhs.shSize; ++i)
        sum.AddCard(rhs.ppcCardsInHand[i]);
    for (i16 i = 0; i < shSize; ++i)
        sum.AddCard(ppcCardsInHand[i]);
    return sum;
}

PokerHand& PokerHand::operator+=(const PokerHand& rhs)
{
    // A copy first, so adding a hand to itself walks the cards it had.
    const PokerHand added(rhs);
    for (i16 i = 0; i < added.shSize; ++i)
        AddCard(added.ppcCardsInHand[i]);
    return *this;
}

PokerHand PokerHand::operator-(const PokerHand& rhs) const
{
    PokerHand difference(*this);
    difference -= rhs;
    return difference;
}

PokerHand& PokerHand::operator-=(const PokerHand& rhs)
{
    // The copy keeps the list stable when a hand is subtracted from itself, since RemoveCard
    // reorders and shortens the array. Each listed card removes at most one match, and cards not
    // held are skipped before RemoveCard could report them.
    const PokerHand removed(rhs);
    for (i16 i = 0; i < removed.shSize; ++i)
        if (ContainsCard(removed.ppcCardsInHand[i]))
            RemoveCard(removed.ppcCardsInHand[i]);
    return *this;
}

i16 PokerHand::GetMostOfOneSuit() const
{
    i16 counts[4] = {0, 0, 0, 0};
    for (i16 i = 0; i < shSize; ++i) {
        const u8 suit = ppcCardsInHand[i].ucSuitAndRank & 0xF0u;
        // Cards of a suit outside this range count for none. The index maps 0x10 to 0 and 0x40 to
        // 3.
        if (suit >= ClubsSuit.ucSuit && suit <= SpadesSuit.ucSuit)
            ++counts[(suit >> 4) - 1];
    }
    const i16 shReturn = *std::max_element(counts, counts + 4);
    if (!((shSize == 0) || (shReturn > 0)))
        Assert("(shSize == 0) || (shReturn > 0)", kHandSource, __LINE__);
    return shReturn;
}

// Counts the values missing between the lowest and highest held, taking the smaller result of ace
// high and ace low. Pairs add nothing, and an empty hand gives 0.
i16 PokerHand::GetStraightGapCount() const
{
    int count[15] = {};
    for (i16 i = 0; i < shSize; ++i) {
        const PokerCardRank rank{static_cast<u8>(ppcCardsInHand[i].ucSuitAndRank & 0x0Fu)};
        ++count[rank.GetHighValue().ucValue];
        if (rank == AceRank)
            ++count[AceLowValue.ucValue];
    }
    auto gaps = [&](int from, int to) {
        int sum = 0;
        int earlier = -1;
        for (int v = from; v <= to; ++v) {
            if (count[v] == 0)
                continue;
            // Values 5, 6 and 9 add 0 for the step to 6 and 9 - 1 - 6 = 2 for the step to 9.
            if (earlier >= 0)
                sum += v - 1 - earlier;
            earlier = v;
        }
        return sum;
    };
    const int high = gaps(TwoValue.ucValue, AceHighValue.ucValue);
    const int low = gaps(AceLowValue.ucValue, KingValue.ucValue);
    int result = low < high ? low : high;
    // A gapless run containing an ace ends at that ace and can grow in one direction only, so it
    // counts as 1 rather than 0.
    if (result == 0 && count[AceHighValue.ucValue] > 0)
        result = 1;
    return static_cast<i16>(result);
}

i16 PokerHand::GetDifferentEightsOrBetterCount() const
{
    bool seen[15] = {};
    i16 count = 0;
    for (i16 i = 0; i < shSize; ++i) {
        const PokerCardRank rank{static_cast<u8>(ppcCardsInHand[i].ucSuitAndRank & 0x0Fu)};
        const u8 value = rank.GetLowValue().ucValue;
        if (value >= 1 && value <= 8 && !seen[value]) {
            seen[value] = true;
            ++count;
        }
    }
    return count;
}

Combinations::Combinations(long lObjectsAvailableIn, long lGetHowManyIn)
{
    if (!(lObjectsAvailableIn > 0))
        Assert("lObjectsAvailableIn > 0", kHandSource, __LINE__);
    if (!(lGetHowManyIn > 0))
        Assert("lGetHowManyIn > 0", kHandSource, __LINE__);
    if (!(lObjectsAvailableIn >= lGetHowManyIn))
        Assert("lObjectsAvailableIn >= lGetHowManyIn", kHandSource, __LINE__);
    lObjectsAvailable = lObjectsAvailableIn;
    lGetHowMany = lGetHowManyIn;
    // A size below 1 still gets one element, so the first-subset mark has a place.
    const long elements = lGetHowMany > 0 ? lGetHowMany : 1;
    plIndices = new (std::nothrow) long[elements];
    if (!plIndices) {
        Assert("plIndices", kHandSource, __LINE__);
        return;
    }
    std::fill(plIndices, plIndices + elements, 0L);
    // Real indices are never negative, so -1 tells Next that no subset has been produced yet.
    plIndices[0] = -1L;
}

Combinations::~Combinations() { delete[] plIndices; }

bool Combinations::Next()
{
    // Impossible sizes have no subsets.
    if (!plIndices || lGetHowMany < 1 || lObjectsAvailable < lGetHowMany)
        return false;
    long* p = plIndices;
    const long k = lGetHowMany;
    if (p[0] == -1L) {
        for (long i = 0; i < k; ++i)
            p[i] = i;
        return true;
    }
    long limit = lObjectsAvailable;
    long i = k - 1;
    // Finds the rightmost index that can still rise. With n = 5 and k = 3, {0, 3, 4} has 4 and 3
    // at their limits, so the 0 becomes 1 and the refill below gives {1, 2, 3}.
    while (i >= 0 && p[i] + 1 == limit) {
        limit = p[i];
        --i;
    }
    // The last subset stays in place, so further calls also return false.
    if (i < 0)
        return false;
    p[i] = p[i] + 1;
    for (long j = i; j < k; ++j) {
        p[j] = p[i] + (j - i);
        if (!(plIndices[j] < lObjectsAvailable))
            Assert("plIndices[lIndex]<lObjectsAvailable", kHandSource, __LINE__);
    }
    return true;
}

// Out-of-range positions are reported and answered with the first index; without an array the
// answer is 0.
long Combinations::GetIndex(long lIndex) const
{
    if (!plIndices)
        return 0;
    if (!(plIndices[0] != -1L))
        Assert("plIndices[0] != -1L", kHandSource, __LINE__);
    if (!(lIndex >= 0)) {
        Assert("lIndex>=0", kHandSource, __LINE__);
        return plIndices[0];
    }
    if (!(lIndex < lGetHowMany)) {
        Assert("lIndex<lGetHowMany", kHandSource, __LINE__);
        return plIndices[0];
    }
    return plIndices[lIndex];
}

void SuitBag::CheckFilled() const
{
    // Fill sets 0x1FFF, so a full spade suit cannot be mistaken for the unfilled mark.
    if (usSpades == 0xFFFFu)
        Assert("usSpades != 0xFFFFu", kBagSource, __LINE__);
}

u16& SuitBag::SuitMask(PokerCardSuit pcs)
{
    // Casting const away is valid because this overload runs on a non-const bag; the suit choice
    // stays in one place.
    return const_cast<u16&>(static_cast<const SuitBag*>(this)->SuitMask(pcs));
}

const u16& SuitBag::SuitMask(PokerCardSuit pcs) const
{
    if (pcs == SpadesSuit)
        return usSpades;
    if (pcs == HeartsSuit)
        return usHearts;
    if (pcs == DiamondsSuit)
        return usDiamonds;
    // An unknown suit is reported, then falls through to the clubs mask.
    if (pcs != ClubsSuit)
        Assert("0", kBagSource, __LINE__);
    return usClubs;
}

void SuitBag::Fill()
{
    // Thirteen bits, one per rank from bit 0 to bit 12.
    usSpades = usHearts = usDiamonds = usClubs = 0x1FFF;
    ucBugs = 0;
    ucWilds = 0;
}

void SuitBag::AddCard(const PokerCard& pc)
{
    CheckFilled();
    // Wild cards and bugs are counted, so they can repeat; a suited card is one bit, and adding it
    // twice changes nothing. They are tested first because SuitMask handles just the four suits.
    if (pc.IsWild()) {
        ++ucWilds;
    } else if (pc.IsBug()) {
        if (!(ucBugs <= 0x1u))
            Assert("ucBugs <= 0x1u", kBagSource, __LINE__);
        ++ucBugs;
    } else {
        const u8 rank = pc.ucSuitAndRank & 0x0Fu;
        SuitMask(PokerCardSuit{static_cast<u8>(pc.ucSuitAndRank & 0xF0u)}) |= static_cast<u16>(1u << rank);
    }
}

void SuitBag::AddHand(const PokerHand& ph)
{
    CheckFilled();
    for (i16 i = 0; i < ph.shSize; ++i)
        AddCard(ph[i]);
}

void SuitBag::RemoveCard(const PokerCard& pc)
{
    CheckFilled();
    if (pc.IsWild()) {
        if (!ucWilds)
            Assert("ucWilds", kBagSource, __LINE__);
        else
            --ucWilds;
    } else if (pc.IsBug()) {
        if (!ucBugs)
            Assert("ucBugs", kBagSource, __LINE__);
        else
            --ucBugs;
    } else {
        const u8 rank = pc.ucSuitAndRank & 0x0Fu;
        u16& mask = SuitMask(PokerCardSuit{static_cast<u8>(pc.ucSuitAndRank & 0xF0u)});
        // Clears the rank's bit and anything above bit 12: rank 2 turns 0x1FFF into 0x1FFB.
        // Removing an absent suited card is silent, unlike an absent bug or wild card.
        mask = static_cast<u16>(mask & (0x1FFFu & ~(1u << rank)));
    }
}

void SuitBag::RemoveHand(const PokerHand& ph)
{
    CheckFilled();
    for (i16 i = 0; i < ph.shSize; ++i)
        RemoveCard(ph[i]);
}

bool SuitBag::ContainsCard(const PokerCard& pc) const
{
    CheckFilled();
    if (pc.IsWild())
        return ucWilds > 0;
    if (pc.IsBug())
        return ucBugs > 0;
    const u8 rank = pc.ucSuitAndRank & 0x0Fu;
    return (SuitMask(PokerCardSuit{static_cast<u8>(pc.ucSuitAndRank & 0xF0u)}) >> rank) & 1u;
}

// Takes the card out of the bag as it deals it, so repeated calls run through the whole bag; a
// caller that needs the bag afterwards must draw from a copy. When nothing is left it returns
// false and out is untouched.
bool SuitBag::DrawLowestCard(PokerCard& out)
{
    CheckFilled();
    for (const PokerCardSuit suit : kPokerSuitOrder) {
        u16& usSuitBag = SuitMask(suit);
        if (usSuitBag == 0)
            continue;
        for (u8 rank = TwoRank.ucRank; rank <= AceRank.ucRank; ++rank) {
            if ((usSuitBag >> rank) & 1u) {
                out.SetSuit(suit);
                out.SetRank(PokerCardRank{rank});
                usSuitBag = static_cast<u16>(usSuitBag & ~(1u << rank));
                return true;
            }
        }
        // Bits only above the ace: nothing to deal from this suit.
        Assert("0", kBagSource, __LINE__);
    }
    if (ucBugs > 0) {
        out.Set(BugRank, BugSuit);
        --ucBugs;
        return true;
    }
    if (ucWilds > 0) {
        out.Set(WildRank, WildSuit);
        --ucWilds;
        return true;
    }
    return false;
}
