/*
 * Keeps a hand in two forms: suit lists in ascending rank, and the display order that is shown and
 * indexed. An added card goes into its suit list first, and RebuildOrder then appends it to the
 * display order or builds that order anew from the lists. Removing or clearing has to touch both.
 */
#include "games/euchre/EuchreHand.h"

#include <algorithm>

void EuchreHand::AddCard(CardCode card, int trump, bool withBowers, int sortOrder)
{
    const int group = withBowers ? EuchreEffectiveSuit(card, trump) : EuchreSuitOf(card);
    std::vector<CardCode>& list = m_suits[group];
    const int rank = EuchreRank(card, trump, withBowers);
    auto at = list.begin();
    // The search runs down from the highest card to the first of lower rank, and base() points
    // just above that one. A queen added to 9, J, K stops at the jack and goes in before the king;
    // with no lower card it goes to the front.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (EuchreRank(*it, trump, withBowers) < rank) {
            at = it.base();
            break;
        }
    }
    list.insert(at, card);
    RebuildOrder(card, sortOrder);
}

void EuchreHand::RebuildOrder(CardCode added, int sortOrder)
{
    if (sortOrder == 0) {
        m_cards.push_back(added);
        return;
    }
    m_cards.clear();
    static const int suitOrder[4] = {3, 1, 2, 0};
    for (int suit : suitOrder) {
        if (sortOrder == 1)
            m_cards.insert(m_cards.end(), m_suits[suit].begin(), m_suits[suit].end());
        else
            m_cards.insert(m_cards.end(), m_suits[suit].rbegin(), m_suits[suit].rend());
    }
}

bool EuchreHand::RemoveCard(CardCode card)
{
    auto it = std::find(m_cards.begin(), m_cards.end(), card);
    if (it == m_cards.end())
        return false;
    m_cards.erase(it);
    for (std::vector<CardCode>& list : m_suits)
        list.erase(std::remove(list.begin(), list.end(), card), list.end());
    return true;
}

void EuchreHand::Clear()
{
    m_cards.clear();
    for (std::vector<CardCode>& list : m_suits)
        list.clear();
}

void EuchreHand::Resort(int trump, int sortOrder)
{
    if (sortOrder == 0)
        return;
    // A copy, because Clear empties m_cards before the cards are added back.
    const std::vector<CardCode> cards = m_cards;
    Clear();
    for (CardCode card : cards)
        AddCard(card, trump, true, sortOrder);
}

CardCode EuchreHand::GetCard(int index) const
{
    return index >= 0 && index < Size() ? m_cards[static_cast<size_t>(index)] : EMPTY_CARD;
}

int EuchreHand::IndexOf(CardCode card) const
{
    auto it = std::find(m_cards.begin(), m_cards.end(), card);
    return it == m_cards.end() ? -1 : static_cast<int>(it - m_cards.begin());
}

int EuchreHand::CountSuit(int suit, int trump) const
{
    // Counted from the display list: with sort option 0 Resort does not regroup the suit lists, so
    // the left bower may still lie under its printed suit.
    return static_cast<int>(std::count_if(m_cards.begin(), m_cards.end(), [&](CardCode card) {
        return EuchreEffectiveSuit(card, trump) == suit;
    }));
}
