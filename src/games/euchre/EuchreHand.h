#pragma once
// A player's Euchre hand: the cards in display order and, beside them, one list per suit in
// ascending rank. Sort option 0 keeps the deal order, 1 shows hearts, clubs, diamonds, spades
// each ascending, 2 the same suits each descending.
#include "games/euchre/EuchreCards.h"

#include <vector>

class EuchreHand {
public:
    // With withBowers the left bower joins the trump list and the bowers rank 15 and 16.
    void AddCard(CardCode card, int trump, bool withBowers, int sortOrder);
    bool RemoveCard(CardCode card);
    void Clear();
    // Adds every card again with the bowers (sort options 1 and 2 only).
    void Resort(int trump, int sortOrder);

    int Size() const { return static_cast<int>(m_cards.size()); }
    CardCode GetCard(int index) const;
    int IndexOf(CardCode card) const;
    bool Holds(CardCode card) const { return IndexOf(card) >= 0; }
    const std::vector<CardCode>& Cards() const { return m_cards; }
    // The cards that play as the suit, the left bower counted with trump.
    int CountSuit(int suit, int trump) const;

    int bidStrength = -1;

private:
    void RebuildOrder(CardCode added, int sortOrder);

    std::vector<CardCode> m_cards;
    std::vector<CardCode> m_suits[4];
};
