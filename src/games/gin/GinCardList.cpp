/*
 * Searches and edits a list of card pointers, either by rank and suit or by the identity of the
 * card object.
 */
#include "games/gin/GinCardList.h"

#include <algorithm>

i32 GinCardList::FindCard(i32 rank, i32 suit) const
{
    for (i32 i = 0; i < Size(); ++i)
        if (m_cards[i]->rank == rank && m_cards[i]->suit == suit)
            return i;
    return -1;
}

i32 GinCardList::IndexOf(const GinCard* card) const
{
    // Compares pointers, so another object with the same rank and suit is not found.
    auto it = std::find(m_cards.begin(), m_cards.end(), card);
    return it == m_cards.end() ? -1 : static_cast<i32>(it - m_cards.begin());
}

i32 GinCardList::CountRank(i32 rank) const
{
    return static_cast<i32>(std::count_if(m_cards.begin(), m_cards.end(), [rank](const GinCard* c) { return c->rank == rank; }));
}

// Drops only the pointer; an absent card changes nothing.
void GinCardList::Remove(const GinCard* card)
{
    auto it = std::find(m_cards.begin(), m_cards.end(), card);
    if (it != m_cards.end())
        m_cards.erase(it);
}
