#pragma once
// The 52 cards of Cribbage, made once in suit-major, rank-minor order (an ace is rank 1), and the
// order in which the next deal takes them.
#include "games/cribbage/CribCard.h"

#include <array>
#include <utility>

// Rank in the low four bits, classic suit in the high four.
inline u8 CribPackCard(const CribCard& card) { return static_cast<u8>(card.rank | card.suit << 4); }

class CribDeck {
public:
    static constexpr i32 kSize = 52;

    CribDeck();

    // Resets every card, shuffles (five passes of swaps drawn from RandomBelow) and sets the top
    // index to 51.
    void ResetAndShuffle();
    // Every card reset, the order kept; and the top index set (a restored deal has dealt some).
    void ResetCards();
    void SetTop(i32 top) { m_top = top; }
    // The card at the top index, which then steps down; none once the deck is spent.
    CribCard* DealCard();
    // Two places of the deal order change their cards.
    void Swap(i32 a, i32 b) { std::swap(m_order[static_cast<size_t>(a)], m_order[static_cast<size_t>(b)]); }
    // The card of that rank and suit.
    CribCard* Find(i32 rank, i32 suit) { return &m_cards[static_cast<size_t>(suit * 13 + rank - 1)]; }
    // The card at a place of the deal order, none past the end.
    CribCard* GetCard(i32 index);
    i32 GetTop() const { return m_top; }
    // The place of a card in the deal order, -1 for none of this deck.
    i32 IndexOf(const CribCard* card) const;
    // The deal order from packed cards (CribPackCard); false, changing nothing, unless they are
    // the 52 different cards.
    bool SetOrder(const u8* packed);

private:
    std::array<CribCard, kSize> m_cards;
    std::array<CribCard*, kSize> m_order;
    i32 m_top = kSize - 1;
};
