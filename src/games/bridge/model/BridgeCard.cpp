/*
 * Steps ranks and suits cyclically and changes a card set by whole groups of ranks or by its top
 * card. The group operations share one loop that hands each rank to the single-rank add or remove,
 * so its checks apply every time.
 */
#include "games/bridge/model/BridgeCard.h"

#include "games/bridge/model/BridgeAssert.h"

// The Ace wraps to the Two, and so does a byte outside 1 to 13.
const BridgeCardRank& BridgeCardRank::GetNextHigher() const
{
    return m_ucRank >= 1 && m_ucRank < 13 ? BridgeCard::RankOf(m_ucRank + 1) : BridgeCard::TwoRank;
}

const BridgeCardRank& BridgeCardRank::GetNextLower() const
{
    return m_ucRank > 1 && m_ucRank <= 13 ? BridgeCard::RankOf(m_ucRank - 1) : BridgeCard::AceRank;
}

const BridgeCardSuit& BridgeCardSuit::GetNextHigher() const
{
    // The low nibble is ignored: 0x20 gives index 2, so hearts follow.
    int index = m_ucSuit >> 4;
    return index >= 1 && index < 4 ? BridgeCard::SuitOf(index + 1) : BridgeCard::ClubsSuit;
}

const BridgeCardSuit& BridgeCardSuit::GetNextLower() const
{
    int index = m_ucSuit >> 4;
    return index > 1 && index <= 4 ? BridgeCard::SuitOf(index - 1) : BridgeCard::SpadesSuit;
}

void BridgeCardBunch::ApplyRanksInSuit(const BridgeCardSuit& bcs, BridgeRankBunch brb,
                                       void (BridgeRankBunch::*apply)(const BridgeCardRank&))
{
    BridgeRankBunch* ranks = Find(bcs);
    if (!ranks) {
        BRIDGE_ASSERT(0);
        return;
    }
    // The loop empties its own by-value copy, leaving the caller's set intact.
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

// Suit outweighs rank: the Two of spades goes before the Ace of hearts. An empty set is reported
// and yields the unset card 0xFF.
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
