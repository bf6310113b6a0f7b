#pragma once
// The 52 cards of Cribbage, made once in suit-major, rank-minor order (an ace is rank 1), and the
// order in which the next deal takes them.
#include "games/cribbage/CribCard.h"

#include <array>

class CribDeck {
public:
    static constexpr i32 kSize = 52;

    CribDeck();

    // Resets every card, shuffles (five passes of swaps drawn from RandomBelow) and sets the top
    // index to 51.
    void ResetAndShuffle();
    // The card at the top index, which then steps down; none once the deck is spent.
    CribCard* DealCard();
    // The card at a place of the deal order, none past the end.
    CribCard* GetCard(i32 index);
    i32 GetTop() const { return m_top; }

private:
    std::array<CribCard, kSize> m_cards;
    std::array<CribCard*, kSize> m_order;
    i32 m_top = kSize - 1;
};
