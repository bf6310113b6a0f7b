/*
 * Wraps a vector of card pointers with lookups by position, by card and by rank.
 */
#pragma once
// An ordered list of Gin cards it does not own: suit lists, meld lists, known cards.
#include "games/gin/GinCard.h"

#include <vector>

// Copying a list copies the pointers, so both lists share the same cards, which must outlive them.
class GinCardList {
public:
    i32 Size() const { return static_cast<i32>(m_cards.size()); }
    bool Empty() const { return m_cards.empty(); }
    // Null outside the list, which makes First and Last null on an empty one.
    GinCard* At(i32 i) const { return i >= 0 && i < Size() ? m_cards[i] : nullptr; }
    GinCard* First() const { return At(0); }
    GinCard* Last() const { return At(Size() - 1); }
    // Unlike At, this does not check the index.
    i32 GetRankAt(i32 i) const { return m_cards[i]->rank; }
    i32 GetSuitAt(i32 i) const { return m_cards[i]->suit; }
    // -1 when absent.
    i32 FindCard(i32 rank, i32 suit) const;
    i32 IndexOf(const GinCard* card) const;
    i32 CountRank(i32 rank) const;

    void Add(GinCard* card) { m_cards.push_back(card); }
    // The position must be from 0 to Size(), where Size() appends.
    void Insert(i32 at, GinCard* card) { m_cards.insert(m_cards.begin() + at, card); }
    void Remove(const GinCard* card);
    void Clear() { m_cards.clear(); }
    const std::vector<GinCard*>& Cards() const { return m_cards; }

private:
    std::vector<GinCard*> m_cards;
};
