#pragma once
// The 52 cards of a Gin table, kept in deal order: cards 0 .. GetTopCard() are still undealt.
#include "games/gin/GinCard.h"

#include <array>

class GinDeck {
public:
    static constexpr i32 SIZE = 52;

    // Suit 0..3, in each suit rank 1..13; the top at 51.
    GinDeck();

    void SetTop(i32 index);
    i32 GetTopCard() const { return m_top; }
    // The card at the top index, null when none is left; the index goes down by one.
    GinCard* DealCard();
    GinCard* At(i32 i) { return i >= 0 && i < SIZE ? &m_cards[i] : nullptr; }
    const GinCard* At(i32 i) const { return i >= 0 && i < SIZE ? &m_cards[i] : nullptr; }
    GinCard* FindByPackedValue(u8 value);
    i32 IndexOf(const GinCard* card) const;
    // The cards' identities in a random order, from the program's generator.
    void Shuffle();

private:
    std::array<GinCard, SIZE> m_cards{};
    i32 m_top = SIZE - 1;
};
