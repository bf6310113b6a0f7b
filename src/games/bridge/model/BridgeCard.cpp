#include "games/bridge/model/BridgeCard.h"

#include "games/bridge/model/BridgeAssert.h"

const BridgeCardRank BridgeCard::TwoRank{1};
const BridgeCardRank BridgeCard::ThreeRank{2};
const BridgeCardRank BridgeCard::FourRank{3};
const BridgeCardRank BridgeCard::FiveRank{4};
const BridgeCardRank BridgeCard::SixRank{5};
const BridgeCardRank BridgeCard::SevenRank{6};
const BridgeCardRank BridgeCard::EightRank{7};
const BridgeCardRank BridgeCard::NineRank{8};
const BridgeCardRank BridgeCard::TenRank{9};
const BridgeCardRank BridgeCard::JackRank{10};
const BridgeCardRank BridgeCard::QueenRank{11};
const BridgeCardRank BridgeCard::KingRank{12};
const BridgeCardRank BridgeCard::AceRank{13};
const BridgeCardSuit BridgeCard::ClubsSuit{0x10};
const BridgeCardSuit BridgeCard::DiamondsSuit{0x20};
const BridgeCardSuit BridgeCard::HeartsSuit{0x30};
const BridgeCardSuit BridgeCard::SpadesSuit{0x40};

namespace {

// The ranks by rank number; slot 0 is no rank.
const BridgeCardRank* const kRanks[14] = {
    nullptr, &BridgeCard::TwoRank, &BridgeCard::ThreeRank, &BridgeCard::FourRank, &BridgeCard::FiveRank,
    &BridgeCard::SixRank, &BridgeCard::SevenRank, &BridgeCard::EightRank, &BridgeCard::NineRank,
    &BridgeCard::TenRank, &BridgeCard::JackRank, &BridgeCard::QueenRank, &BridgeCard::KingRank,
    &BridgeCard::AceRank};

const BridgeCardSuit* const kSuits[5] = {nullptr, &BridgeCard::ClubsSuit, &BridgeCard::DiamondsSuit,
                                         &BridgeCard::HeartsSuit, &BridgeCard::SpadesSuit};

const BridgeCardRank& RankOf(int number) { return *kRanks[number]; }

}  // namespace

const BridgeCardRank& BridgeCardRank::GetNextHigher() const
{
    return m_ucRank >= 1 && m_ucRank < 13 ? RankOf(m_ucRank + 1) : BridgeCard::TwoRank;
}

const BridgeCardRank& BridgeCardRank::GetNextLower() const
{
    return m_ucRank > 1 && m_ucRank <= 13 ? RankOf(m_ucRank - 1) : BridgeCard::AceRank;
}

i16 BridgeCardRank::GetRankFromTop(const BridgeRankBunch& brbPlayedCards) const
{
    i16 shReturn = GetValue();
    const BridgeCardRank* rank = this;
    while (*rank != BridgeCard::AceRank) {
        rank = &rank->GetNextHigher();
        if (brbPlayedCards.ContainsRank(*rank))
            --shReturn;
    }
    BRIDGE_ASSERT(shReturn >= 1);
    BRIDGE_ASSERT(shReturn <= (13 - brbPlayedCards.GetCount()));
    return shReturn;
}

const BridgeCardSuit& BridgeCardSuit::GetNextHigher() const
{
    int index = m_ucSuit >> 4;
    return index >= 1 && index < 4 ? *kSuits[index + 1] : BridgeCard::ClubsSuit;
}

const BridgeCardSuit& BridgeCardSuit::GetNextLower() const
{
    int index = m_ucSuit >> 4;
    return index > 1 && index <= 4 ? *kSuits[index - 1] : BridgeCard::SpadesSuit;
}

i16 BridgeCardSuit::ToShort() const
{
    if (*this == BridgeCard::DiamondsSuit)
        return 1;
    if (*this == BridgeCard::ClubsSuit)
        return 2;
    if (*this == BridgeCard::HeartsSuit)
        return 3;
    return 4;
}

const BridgeCardSuit& BridgeCard::GetSuit() const
{
    BRIDGE_ASSERT((m_ucSuitAndRank & 0x0Fu) != 0x0Fu);
    BRIDGE_ASSERT((m_ucSuitAndRank & 0xF0u) != 0xF0u);
    int index = m_ucSuitAndRank >> 4;
    if (index >= 1 && index <= 4)
        return *kSuits[index];
    BRIDGE_ASSERT(0);
    return SpadesSuit;
}

const BridgeCardRank& BridgeCard::GetRank() const
{
    BRIDGE_ASSERT((m_ucSuitAndRank & 0x0Fu) != 0x0Fu);
    BRIDGE_ASSERT((m_ucSuitAndRank & 0xF0u) != 0xF0u);
    int number = m_ucSuitAndRank & 0x0F;
    if (number >= 1 && number <= 13)
        return RankOf(number);
    BRIDGE_ASSERT(0);
    return AceRank;
}

void BridgeCard::CheckBoth(const BridgeCard& bcRHS) const
{
    BRIDGE_ASSERT((m_ucSuitAndRank & 0x0Fu) != 0x0Fu);
    BRIDGE_ASSERT((m_ucSuitAndRank & 0xF0u) != 0xF0u);
    BRIDGE_ASSERT((bcRHS.m_ucSuitAndRank & 0x0Fu) != 0x0Fu);
    BRIDGE_ASSERT((bcRHS.m_ucSuitAndRank & 0xF0u) != 0xF0u);
}

bool BridgeCard::operator==(const BridgeCard& bcRHS) const
{
    CheckBoth(bcRHS);
    return m_ucSuitAndRank == bcRHS.m_ucSuitAndRank;
}

bool BridgeCard::operator!=(const BridgeCard& bcRHS) const
{
    CheckBoth(bcRHS);
    return m_ucSuitAndRank != bcRHS.m_ucSuitAndRank;
}

void BridgeRankBunch::AddRank(const BridgeCardRank& bcrAdd)
{
    if (BRIDGE_ASSERT(!ContainsRank(bcrAdd)))
        m_usRanks = static_cast<u16>(m_usRanks | Bit(bcrAdd));
}

void BridgeRankBunch::RemoveRank(const BridgeCardRank& bcrRemove)
{
    if (BRIDGE_ASSERT(ContainsRank(bcrRemove)))
        m_usRanks = static_cast<u16>(m_usRanks & ~Bit(bcrRemove));
}

const BridgeCardRank& BridgeRankBunch::GetHighestRank() const
{
    BRIDGE_ASSERT(!IsEmpty());
    for (int number = 13; number >= 1; --number)
        if (ContainsRank(RankOf(number)))
            return RankOf(number);
    return BridgeCard::TwoRank;
}

const BridgeCardRank& BridgeRankBunch::GetLowestRank() const
{
    BRIDGE_ASSERT(!IsEmpty());
    for (int number = 1; number <= 13; ++number)
        if (ContainsRank(RankOf(number)))
            return RankOf(number);
    return BridgeCard::AceRank;
}

const BridgeCardRank& BridgeRankBunch::GetHighestMissingRank() const
{
    BRIDGE_ASSERT(!IsFull());
    for (int number = 13; number >= 1; --number)
        if (!ContainsRank(RankOf(number)))
            return RankOf(number);
    return BridgeCard::TwoRank;
}

const BridgeCardRank& BridgeRankBunch::GetLowestMissingRank() const
{
    BRIDGE_ASSERT(!IsFull());
    for (int number = 1; number <= 13; ++number)
        if (!ContainsRank(RankOf(number)))
            return RankOf(number);
    return BridgeCard::AceRank;
}

BridgeRankBunch* BridgeCardBunch::Find(const BridgeCardSuit& bcs)
{
    if (bcs == BridgeCard::SpadesSuit)
        return &m_brbSpades;
    if (bcs == BridgeCard::HeartsSuit)
        return &m_brbHearts;
    if (bcs == BridgeCard::DiamondsSuit)
        return &m_brbDiamonds;
    if (bcs == BridgeCard::ClubsSuit)
        return &m_brbClubs;
    return nullptr;
}

// A card always reaches one of the four suits: its suit falls back to Spades.
BridgeRankBunch& BridgeCardBunch::ForCard(const BridgeCard& bc) { return *Find(bc.GetSuit()); }

const BridgeRankBunch& BridgeCardBunch::ForCard(const BridgeCard& bc) const
{
    return *const_cast<BridgeCardBunch*>(this)->Find(bc.GetSuit());
}

bool BridgeCardBunch::operator==(const BridgeCardBunch& rhs) const
{
    return m_brbSpades == rhs.m_brbSpades && m_brbHearts == rhs.m_brbHearts && m_brbDiamonds == rhs.m_brbDiamonds &&
           m_brbClubs == rhs.m_brbClubs;
}

BridgeCardBunch BridgeCardBunch::operator+(const BridgeCardBunch& rhs) const
{
    BridgeCardBunch result = *this;
    return result += rhs;
}

BridgeCardBunch& BridgeCardBunch::operator+=(const BridgeCardBunch& rhs)
{
    m_brbSpades += rhs.m_brbSpades;
    m_brbHearts += rhs.m_brbHearts;
    m_brbDiamonds += rhs.m_brbDiamonds;
    m_brbClubs += rhs.m_brbClubs;
    return *this;
}

BridgeCardBunch BridgeCardBunch::operator-(const BridgeCardBunch& rhs) const
{
    BridgeCardBunch result = *this;
    return result -= rhs;
}

BridgeCardBunch& BridgeCardBunch::operator-=(const BridgeCardBunch& rhs)
{
    m_brbSpades -= rhs.m_brbSpades;
    m_brbHearts -= rhs.m_brbHearts;
    m_brbDiamonds -= rhs.m_brbDiamonds;
    m_brbClubs -= rhs.m_brbClubs;
    return *this;
}

BridgeCardBunch BridgeCardBunch::operator~() const
{
    BridgeCardBunch result;
    result.m_brbSpades = ~m_brbSpades;
    result.m_brbHearts = ~m_brbHearts;
    result.m_brbDiamonds = ~m_brbDiamonds;
    result.m_brbClubs = ~m_brbClubs;
    return result;
}

void BridgeCardBunch::Clear() { *this = BridgeCardBunch(); }

void BridgeCardBunch::Fill()
{
    m_brbSpades.Fill();
    m_brbHearts.Fill();
    m_brbDiamonds.Fill();
    m_brbClubs.Fill();
}

void BridgeCardBunch::AddCard(const BridgeCard& bcAdd)
{
    if (BRIDGE_ASSERT(!ContainsCard(bcAdd)))
        ForCard(bcAdd).AddRank(bcAdd.GetRank());
}

void BridgeCardBunch::RemoveCard(const BridgeCard& bcRemove)
{
    if (BRIDGE_ASSERT(ContainsCard(bcRemove)))
        ForCard(bcRemove).RemoveRank(bcRemove.GetRank());
}

void BridgeCardBunch::ApplyRanksInSuit(const BridgeCardSuit& bcs, BridgeRankBunch brb,
                                       void (BridgeRankBunch::*apply)(const BridgeCardRank&))
{
    BridgeRankBunch* ranks = Find(bcs);
    if (!ranks) {
        BRIDGE_ASSERT(0);
        return;
    }
    while (!brb.IsEmpty()) {
        const BridgeCardRank& highest = brb.GetHighestRank();
        (ranks->*apply)(highest);
        brb.RemoveRank(highest);
    }
}

void BridgeCardBunch::AddRanksInSuit(const BridgeCardSuit& bcs, BridgeRankBunch brb)
{
    ApplyRanksInSuit(bcs, brb, &BridgeRankBunch::AddRank);
}

void BridgeCardBunch::RemoveRanksInSuit(const BridgeCardSuit& bcs, BridgeRankBunch brb)
{
    ApplyRanksInSuit(bcs, brb, &BridgeRankBunch::RemoveRank);
}

BridgeCard BridgeCardBunch::RemoveHighestCard()
{
    BRIDGE_ASSERT(!IsEmpty());
    const BridgeCardSuit* const order[4] = {&BridgeCard::SpadesSuit, &BridgeCard::HeartsSuit,
                                            &BridgeCard::DiamondsSuit, &BridgeCard::ClubsSuit};
    for (const BridgeCardSuit* suit : order) {
        BridgeRankBunch* ranks = Find(*suit);
        if (!ranks->IsEmpty()) {
            BridgeCard highest(ranks->GetHighestRank(), *suit);
            ranks->RemoveRank(highest.GetRank());
            return highest;
        }
    }
    return BridgeCard();
}

bool BridgeCardBunch::IsEmpty() const
{
    return m_brbSpades.IsEmpty() && m_brbHearts.IsEmpty() && m_brbDiamonds.IsEmpty() && m_brbClubs.IsEmpty();
}

bool BridgeCardBunch::IsFull() const
{
    return m_brbSpades.IsFull() && m_brbHearts.IsFull() && m_brbDiamonds.IsFull() && m_brbClubs.IsFull();
}

bool BridgeCardBunch::ContainsCard(const BridgeCard& bc) const { return ForCard(bc).ContainsRank(bc.GetRank()); }

i16 BridgeCardBunch::GetCount() const
{
    return static_cast<i16>(m_brbSpades.GetCount() + m_brbHearts.GetCount() + m_brbDiamonds.GetCount() +
                            m_brbClubs.GetCount());
}

BridgeRankBunch BridgeCardBunch::GetRanksInSuit(const BridgeCardSuit& bcs) const
{
    // A byte that is none of the four suits reads the clubs set, unreported.
    const BridgeRankBunch* ranks = const_cast<BridgeCardBunch*>(this)->Find(bcs);
    return ranks ? *ranks : m_brbClubs;
}
