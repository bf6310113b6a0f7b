#pragma once
// One player's hand of 10 or 11 cards, in display order, with its analysis: the sets and runs,
// the arrangement of melds that leaves the least deadwood (after lay-offs on the knocker's
// melds, for the player who did not knock) and the meld lists of that arrangement.
#include "games/gin/GinCardList.h"

#include <array>

class GinHand {
public:
    static constexpr i32 MELD_LISTS = 5;

    // Seat 0 south, 1 north, -1 a scratch hand.
    explicit GinHand(i32 seat = -1);

    void ResetHand();
    // The hand is kept in rank order (rank 1..13, in each rank suit 0..3).
    void AddCard(GinCard* card);
    void RemoveCard(GinCard* card);
    void SortByRank();

    i32 Size() const { return m_cards.Size(); }
    GinCard* At(i32 i) const { return m_cards.At(i); }
    const GinCardList& Cards() const { return m_cards; }
    // -1 when absent or when the rank is outside 1..13.
    i32 IndexOf(i32 rank, i32 suit) const;
    i32 CountRank(i32 rank) const { return m_cards.CountRank(rank); }
    i32 DeadwoodValueAt(i32 i) const { return m_cards.At(i)->DeadwoodValue(); }
    // The hand's cards of a suit in rank order.
    GinCardList SuitList(i32 suit) const;

    // The knocker's hand, when one has knocked, lets this hand lay off on its first three melds
    // (unless it is this hand or went gin). Answers the deadwood.
    i32 Analyze(const GinHand* knocker = nullptr);
    void BuildMeldLists();
    void ClearMeldLists();
    const GinCardList& MeldList(i32 i) const { return m_meldLists[i]; }
    // The last spare card in hand order, or the first card.
    GinCard* GetSpareCard() const;

    i32 GetDeadwood() const { return m_deadwood; }
    i32 GetDeadwoodBeforeLayOff() const { return m_deadwoodBeforeLayOff; }
    i32 GetHighestDeadwood() const { return m_highestDeadwood; }
    GinCard* GetHighestDeadwoodCard() const { return m_highestDeadwoodCard; }
    i32 GetSetCount() const { return m_setCount; }

    GinCard* refusedUpCard = nullptr;
    bool mayTakeUpCard = true;

private:
    void FindSets();
    void FindRuns();
    void FindBestArrangement();
    bool TryArrangement(i32 setFilter, i32 freeIndex = -1, i32 freeRank = 0, i32 freeIndex2 = -1, i32 freeRank2 = 0);
    void FreeSetCard(i32 index, i32 rank);
    void MarkRunsAmongDeadwood();
    void Evaluate();
    bool CanLayOff(GinCard* card, const GinCardList& meld) const;
    bool HoldsAsDeadwood(i32 rank, i32 suit) const;

    GinCardList m_cards;
    std::array<GinCardList, MELD_LISTS> m_meldLists;
    const GinHand* m_knocker = nullptr;
    i32 m_seat;
    i32 m_deadwood = 0;
    i32 m_bestDeadwood = 1000;
    i32 m_deadwoodBeforeLayOff = 0;
    i32 m_highestDeadwood = 0;
    GinCard* m_highestDeadwoodCard = nullptr;
    i32 m_setCount = 0;
    std::array<i32, 3> m_setRanks{};
    std::array<i32, 3> m_setSizes{};
};
