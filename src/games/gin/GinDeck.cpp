/*
 * Holds the 52 cards in fixed slots, deals them from the highest index down and finds a slot by
 * value or address.
 */
#include "games/gin/GinDeck.h"

#include "base/Assert.h"
#include "base/RandomNumbers.h"

#include <utility>

GinDeck::GinDeck()
{
    for (i32 suit = 0; suit < 4; ++suit)
        for (i32 rank = 1; rank <= 13; ++rank) {
            GinCard& card = m_cards[suit * 13 + rank - 1];
            card.rank = rank;
            card.suit = suit;
        }
    SetTop(SIZE - 1);
}

void GinDeck::SetTop(i32 index)
{
    VEK_ASSERT(index >= 0 && index <= SIZE - 1, "card\\Gincard");
    m_top = index;
}

GinCard* GinDeck::DealCard()
{
    if (m_top < 0)
        return nullptr;
    // The last card, index 0, leaves m_top at -1.
    return &m_cards[m_top--];
}

GinCard* GinDeck::FindByPackedValue(u8 value)
{
    for (GinCard& card : m_cards)
        if (card.GetPackedValue() == value)
            return &card;
    return nullptr;
}

i32 GinDeck::IndexOf(const GinCard* card) const
{
    for (i32 i = 0; i < SIZE; ++i)
        if (&m_cards[i] == card)
            return i;
    return -1;
}

void GinDeck::Shuffle()
{
    // Only rank and suit change places; a card's other fields and its address stay with the slot,
    // so a pointer kept across a shuffle may name another card.
    for (i32 i = SIZE - 1; i > 0; --i) {
        const i32 j = RandomBelow(i + 1);
        std::swap(m_cards[i].rank, m_cards[j].rank);
        std::swap(m_cards[i].suit, m_cards[j].suit);
    }
}
