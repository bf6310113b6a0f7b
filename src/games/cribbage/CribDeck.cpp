/*
 * Keeps the 52 cards at fixed places and deals them through a separate array of pointers.
 * Shuffling, swapping and restoring an order move only the pointers, so a CribCard pointer held
 * elsewhere keeps meaning the same card.
 */
#include "games/cribbage/CribDeck.h"

#include "base/RandomNumbers.h"

#include <algorithm>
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

void CribDeck::ResetCards()
{
    for (CribCard& card : m_cards)
        card.Reset();
}

void CribDeck::ResetAndShuffle()
{
    ResetCards();
    // Each pass walks down from place 51 to 1, swapping place i with a drawn one.
    for (i32 pass = 0; pass < kShufflePasses; ++pass)
        for (i32 i = kSize - 1; i >= 1; --i)
            std::swap(m_order[i], m_order[RandomBelow(i + 1)]);
    m_top = kSize - 1;
}

CribCard* CribDeck::DealCard()
{
    // After 52 deals the top index is -1, and it stays there until it is set again.
    if (m_top < 0)
        return nullptr;
    return m_order[m_top--];
}

CribCard* CribDeck::GetCard(i32 index)
{
    return index >= 0 && index < kSize ? m_order[index] : nullptr;
}

i32 CribDeck::IndexOf(const CribCard* card) const
{
    for (i32 i = 0; i < kSize; ++i)
        if (m_order[static_cast<size_t>(i)] == card)
            return i;
    return -1;
}

bool CribDeck::SetOrder(const u8* packed)
{
    // The order is built aside so that a bad byte leaves m_order untouched. Byte 0x1B is rank 11
    // and suit 1, the card at 1 * 13 + 11 - 1 = 23. Fifty-two valid cards without a repeat are the
    // whole deck, so no further check is needed. The top index is not changed.
    std::array<CribCard*, kSize> order{};
    for (i32 i = 0; i < kSize; ++i) {
        const i32 rank = packed[i] & 0x0F;
        const i32 suit = packed[i] >> 4;
        if (rank < 1 || rank > 13 || suit > 3)
            return false;
        CribCard* card = &m_cards[static_cast<size_t>(suit * 13 + rank - 1)];
        if (std::find(order.begin(), order.end(), card) != order.end())
            return false;
        order[static_cast<size_t>(i)] = card;
    }
    m_order = order;
    return true;
}
