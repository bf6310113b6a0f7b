/*
 * Packs a deal into four 32-bit words, one a suit, where rank r (0 for the Two, 12 for the Ace)
 * takes bits 2r and 2r+1. Shuffle fills the words from the bridge generator and SetHands from four
 * given hands; both then read every hand back as a check, and GetHand is the one place that
 * unpacks a seat. Shuffle does not seed, so MakeDealSeed or SeedDeal must run just before it if
 * the deal is to follow from its number.
 */
#include "games/bridge/model/BridgeDeal.h"

#include "games/bridge/model/BridgeAssert.h"
#include "games/bridge/model/BridgeRandom.h"

#include <ctime>

namespace {

// The index into this table is also the index into the local word arrays of SetHands and GetHand,
// and Shuffle's suit numbers 0 .. 3 follow it too; reorder one and all must change.
const BridgeCardSuit* const kSuitOrder[4] = {&BridgeCard::SpadesSuit, &BridgeCard::HeartsSuit,
                                             &BridgeCard::DiamondsSuit, &BridgeCard::ClubsSuit};

u32 SystemClock() { return static_cast<u32>(std::time(nullptr)); }

BridgeClock clockNow = SystemClock;
bool haveLastSeed = false;
u32 lastSeed = 0;

}  // namespace

// The last seed is kept when the clock changes, so a new clock that starts behind it still yields
// last seed + 1.
void SetBridgeClock(BridgeClock clock) { clockNow = clock ? clock : SystemClock; }

u32 BridgeClockSeconds() { return clockNow(); }

u32 MakeDealSeed()
{
    u32 seed = clockNow();
    // The signed difference keeps the comparison right when the 32-bit seconds wrap. With the last
    // seed 100 and the clock still at 100 the seed is 101, and the next one 102; a clock at 105 is
    // then taken as it stands.
    if (haveLastSeed && static_cast<i32>(seed - lastSeed) <= 0)
        seed = lastSeed + 1;
    haveLastSeed = true;
    lastSeed = seed;
    BridgeSrand(seed);
    return seed;
}

void SeedDeal(u32 uDealNumber) { BridgeSrand(uDealNumber); }

bool BridgeDeal::operator==(const BridgeDeal& bdRHS) const
{
    CheckDealt();
    bdRHS.CheckDealt();
    return m_uSpadesSeatHoldings == bdRHS.m_uSpadesSeatHoldings &&
           m_uHeartsSeatHoldings == bdRHS.m_uHeartsSeatHoldings &&
           m_uDiamondsSeatHoldings == bdRHS.m_uDiamondsSeatHoldings &&
           m_uClubsSeatHoldings == bdRHS.m_uClubsSeatHoldings;
}

// A dealt word uses bits 0 .. 25 only, so the marker with just bit 31 set can never be a real
// holding.
void BridgeDeal::CheckDealt() const
{
    BRIDGE_ASSERT(m_uSpadesSeatHoldings != 0x80000000u);
    BRIDGE_ASSERT(m_uHeartsSeatHoldings != 0x80000000u);
    BRIDGE_ASSERT(m_uDiamondsSeatHoldings != 0x80000000u);
    BRIDGE_ASSERT(m_uClubsSeatHoldings != 0x80000000u);
}

// GetHand stops at 13 cards, so a seat with too many is not seen directly: it shows as another
// seat that falls short.
void BridgeDeal::CheckHandsOf13() const
{
    BRIDGE_ASSERT(GetHand(BridgeSeat::North).CountCards() == 13);
    BRIDGE_ASSERT(GetHand(BridgeSeat::East).CountCards() == 13);
    BRIDGE_ASSERT(GetHand(BridgeSeat::South).CountCards() == 13);
    BRIDGE_ASSERT(GetHand(BridgeSeat::West).CountCards() == 13);
}

void BridgeDeal::Shuffle()
{
    m_uSpadesSeatHoldings = m_uHeartsSeatHoldings = m_uDiamondsSeatHoldings = m_uClubsSeatHoldings = 0;
    int a[52];
    for (int i = 0; i < 52; ++i)
        a[i] = i;
    // Swaps a random card among the first n into place n - 1, then shrinks n. The draw is taken
    // modulo the next power of two and repeated while it is out of range: for n = 52 the results
    // 52 .. 63 are thrown away, as folding them back would favour some cards. The number and order
    // of draws decide which deal a seed gives.
    for (int n = 52; n >= 2; --n) {
        const int m = n <= 2 ? 2 : n <= 4 ? 4 : n <= 8 ? 8 : n <= 16 ? 16 : n <= 32 ? 32 : 64;
        int r;
        do
            r = BridgeRand() % m;
        while (r >= n);
        const int kept = a[n - 1];
        a[n - 1] = a[r];
        a[r] = kept;
    }
    // Position k gives the seat, 13 to each, and a[k] the card. With k = 30 and a[k] = 17 the seat
    // code is 2, the suit 1 (hearts) and the rank 4 (the Six), so 2 << 8 goes into the hearts
    // word.
    for (int k = 0; k < 52; ++k) {
        const u32 uSuit = static_cast<u32>(a[k] / 13);
        const u32 bits = static_cast<u32>(k / 13) << (2 * (a[k] % 13));
        if (uSuit == 0) {
            m_uSpadesSeatHoldings |= bits;
        } else if (uSuit == 1) {
            m_uHeartsSeatHoldings |= bits;
        } else if (uSuit == 2) {
            m_uDiamondsSeatHoldings |= bits;
        } else {
            BRIDGE_ASSERT(uSuit == 3);
            m_uClubsSeatHoldings |= bits;
        }
    }
    CheckHandsOf13();
}

void BridgeDeal::SetHands(const BridgeHand* const pbhHands[4], const BridgeSeat* const pbsSeats[4])
{
    bool ok = BRIDGE_ASSERT(pbhHands[0] != 0);
    ok &= BRIDGE_ASSERT(pbhHands[1] != 0);
    ok &= BRIDGE_ASSERT(pbhHands[2] != 0);
    ok &= BRIDGE_ASSERT(pbhHands[3] != 0);
    ok &= BRIDGE_ASSERT(pbsSeats[0] != 0);
    ok &= BRIDGE_ASSERT(pbsSeats[1] != 0);
    ok &= BRIDGE_ASSERT(pbsSeats[2] != 0);
    ok &= BRIDGE_ASSERT(pbsSeats[3] != 0);
    // A null pointer leaves the old deal untouched. The checks below only report, and the hands
    // are stored whatever they find.
    if (!ok)
        return;
    BRIDGE_ASSERT(*pbsSeats[0] != *pbsSeats[1]);
    BRIDGE_ASSERT(*pbsSeats[0] != *pbsSeats[2]);
    BRIDGE_ASSERT(*pbsSeats[0] != *pbsSeats[3]);
    BRIDGE_ASSERT(*pbsSeats[1] != *pbsSeats[2]);
    BRIDGE_ASSERT(*pbsSeats[1] != *pbsSeats[3]);
    BRIDGE_ASSERT(*pbsSeats[2] != *pbsSeats[3]);
    BRIDGE_ASSERT(pbhHands[0]->CountCards() == 13);
    BRIDGE_ASSERT(pbhHands[1]->CountCards() == 13);
    BRIDGE_ASSERT(pbhHands[2]->CountCards() == 13);
    BRIDGE_ASSERT(pbhHands[3]->CountCards() == 13);
    BRIDGE_ASSERT((pbhHands[0]->GetCardsInSuit(BridgeCard::SpadesSuit) + pbhHands[1]->GetCardsInSuit(BridgeCard::SpadesSuit) + pbhHands[2]->GetCardsInSuit(BridgeCard::SpadesSuit) + pbhHands[3]->GetCardsInSuit(BridgeCard::SpadesSuit)).GetCount() == 13);
    BRIDGE_ASSERT((pbhHands[0]->GetCardsInSuit(BridgeCard::HeartsSuit) + pbhHands[1]->GetCardsInSuit(BridgeCard::HeartsSuit) + pbhHands[2]->GetCardsInSuit(BridgeCard::HeartsSuit) + pbhHands[3]->GetCardsInSuit(BridgeCard::HeartsSuit)).GetCount() == 13);
    BRIDGE_ASSERT((pbhHands[0]->GetCardsInSuit(BridgeCard::DiamondsSuit) + pbhHands[1]->GetCardsInSuit(BridgeCard::DiamondsSuit) + pbhHands[2]->GetCardsInSuit(BridgeCard::DiamondsSuit) + pbhHands[3]->GetCardsInSuit(BridgeCard::DiamondsSuit)).GetCount() == 13);
    BRIDGE_ASSERT((pbhHands[0]->GetCardsInSuit(BridgeCard::ClubsSuit) + pbhHands[1]->GetCardsInSuit(BridgeCard::ClubsSuit) + pbhHands[2]->GetCardsInSuit(BridgeCard::ClubsSuit) + pbhHands[3]->GetCardsInSuit(BridgeCard::ClubsSuit)).GetCount() == 13);

    u32* words[4] = {&m_uSpadesSeatHoldings, &m_uHeartsSeatHoldings, &m_uDiamondsSeatHoldings, &m_uClubsSeatHoldings};
    // Codes are ORed in, so the not-dealt marker and any earlier deal must be cleared first.
    for (u32* word : words)
        *word = 0;
    for (int h = 0; h < 4; ++h) {
        const u32 code = pbsSeats[h]->GetSeatCode();
        for (int s = 0; s < 4; ++s) {
            const BridgeRankBunch ranks = pbhHands[h]->GetCardsInSuit(*kSuitOrder[s]);
            for (int r = 0; r < 13; ++r)
                if (ranks.GetBits() & (1u << r))
                    *words[s] |= code << (2 * r);
        }
    }
    CheckHandsOf13();
}

BridgeHand BridgeDeal::GetHand(const BridgeSeat& bsGet) const
{
    CheckDealt();
    BridgeHand bhReturn;
    const u32 words[4] = {m_uSpadesSeatHoldings, m_uHeartsSeatHoldings, m_uDiamondsSeatHoldings, m_uClubsSeatHoldings};
    const u32 code = bsGet.GetSeatCode();
    for (int s = 0; s < 4; ++s) {
        const BridgeCardRank* rank = &BridgeCard::TwoRank;
        // The limit of 13 also covers an undealt deal, whose low 26 bits are zero and would give
        // all 52 cards to seat code 0.
        for (int r = 0; r < 13; ++r, rank = &rank->GetNextHigher())
            if (((words[s] >> (2 * r)) & 3u) == code && bhReturn.CountCards() < 13)
                bhReturn.AddCard(BridgeCard(*rank, *kSuitOrder[s]));
    }
    BRIDGE_ASSERT(bhReturn.CountCards() == 13);
    return bhReturn;
}

BridgeHand BridgeDeal::GetSortedHand(const BridgeSeat& bsGet) const
{
    BridgeHand bhReturn = GetHand(bsGet);
    bhReturn.Sort();
    // Hands compare without regard to order, so this shows that sorting lost or changed no card.
    BRIDGE_ASSERT(bhReturn == GetHand(bsGet));
    return bhReturn;
}
