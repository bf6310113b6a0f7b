#include "games/cribbage/CribDeck.h"

#include "base/RandomNumbers.h"

#include <utility>

namespace {
constexpr i32 kShufflePasses = 5;
}

CribDeck::CribDeck()
{
    for (i32 i = 0; i < kSize; ++i) {
        m_cards[i].suit = i / 13;
        m_cards[i].rank = i % 13 + 1;
        m_cards[i].Reset();
        m_order[i] = &m_cards[i];
    }
}

void CribDeck::ResetAndShuffle()
{
    for (CribCard& card : m_cards)
        card.Reset();
    for (i32 pass = 0; pass < kShufflePasses; ++pass)
        for (i32 i = kSize - 1; i >= 1; --i)
            std::swap(m_order[i], m_order[RandomBelow(i + 1)]);
    m_top = kSize - 1;
}

CribCard* CribDeck::DealCard()
{
    if (m_top < 0)
        return nullptr;
    return m_order[m_top--];
}

CribCard* CribDeck::GetCard(i32 index)
{
    return index >= 0 && index < kSize ? m_order[index] : nullptr;
}
