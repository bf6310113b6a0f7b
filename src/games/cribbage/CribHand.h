#pragma once
// A player's hand, or the crib, kept in ascending rank order; with the starter appended it is
// the five cards of the show. It scores the show and, for its holder, the pegging.
#include "games/cribbage/CribScoring.h"

#include <vector>

class CribTrick;

class CribHand {
public:
    static constexpr i32 kCribNumber = 3;

    // Hand number 0 (player 0), 1 (player 1) or 3 (the crib).
    void Setup(i32 handNumber);
    // Empties the hand (the cards are not touched); a player's hand also gets go limit 1.
    void Reset();

    i32 Size() const { return static_cast<i32>(m_cards.size()); }
    CribCard* At(i32 index) const;
    i32 IndexOf(const CribCard* card) const;
    // The crib takes the card face down and marks it; a player's hand takes it as its owner's.
    void AddCard(CribCard* card);
    void RemoveCard(const CribCard* card);
    // Appended, not sorted: the show's starter, or a card moved in a pegging choice.
    void Append(CribCard* card) { m_cards.push_back(card); }

    bool IsCrib() const { return m_handNumber == kCribNumber; }
    i32 GetHandNumber() const { return m_handNumber; }
    void SetOwner(i32 owner) { m_owner = owner; }
    i32 GetOwner() const { return m_owner; }
    void SetGoLimit(i32 limit) { m_goLimit = limit; }
    i32 GetGoLimit() const { return m_goLimit; }
    void SetScore(i32 score) { m_score = score; }
    i32 GetScore() const { return m_score; }
    void SetLastCardPoint(i32 point) { m_lastCardPoint = point; }
    i32 GetLastCardPoint() const { return m_lastCardPoint; }

    // The show of the four held cards with the starter at index 4.
    i32 ScoreShow(CribShowBreakdown* breakdown);
    // The points of the card just added to the count.
    i32 ScorePegging(const CribTrick& trick, CribPegBreakdown* breakdown);

private:
    void InsertSorted(CribCard* card);

    std::vector<CribCard*> m_cards;
    i32 m_handNumber = 0;
    i32 m_owner = -1;
    i32 m_goLimit = 1;
    i32 m_score = 0;
    i32 m_lastCardPoint = 0;
};
