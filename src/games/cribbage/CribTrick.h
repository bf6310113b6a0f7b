#pragma once
// The running count of the pegging: the ranks played this hand, the count and the cards of the
// current count, with a backup so that a trial can add cards and take them back.
#include "games/cribbage/CribCard.h"

#include <array>

class CribTrick {
public:
    static constexpr i32 kMaxCards = 8;

    void Reset();
    // A new count starts; the cards played so far stay in the ranks.
    void NewCount();
    i32 GetCount() const { return m_now.count; }
    i32 GetTotal() const { return m_now.total; }
    i32 GetInCount() const { return m_now.inCount; }
    // The rank played at a place of this hand's order (0 = the first card of the hand).
    i32 RankAt(i32 index) const { return m_now.ranks[static_cast<size_t>(index)]; }

    // False for a played card or one that would pass 31.
    bool CanPlay(const CribCard& card) const;
    // Records the card. Past 31 the card is refused while the deal runs; a replayed saved game
    // starts a new count for it instead.
    bool PlayCard(CribCard& card, bool dealFinished);
    // Adds a rank to the count without touching a card.
    void AddRank(i32 rank);

    void SaveState() { m_backup = m_now; }
    void RestoreState() { m_now = m_backup; }

private:
    struct Counts {
        i32 total = 0;
        i32 count = 0;
        i32 inCount = 0;
        std::array<i32, kMaxCards> ranks{};
    };
    Counts m_now;
    Counts m_backup;
};

class CribHand;

// The points the hand's holder would score with the last of the given cards added to the count
// in order (c2 and c3 may be none); the count, total and ranks are left as they were.
i32 TrialScore(CribTrick& trick, CribHand& hand, const CribCard& c1, const CribCard* c2 = nullptr,
               const CribCard* c3 = nullptr);
