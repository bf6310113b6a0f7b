#pragma once
// The computer's Gin decisions on one hand: whether to take the up card, and which card to
// discard and whether to knock. Decisions only: the caller applies them, so either seat can ask.
#include "games/gin/GinTable.h"

struct GinDiscardChoice {
    GinCard* card = nullptr;
    bool knock = false;
    bool gin = false;
    bool spareMended = false;  // the spare card would have left deadwood after gin
};

class GinComputer {
public:
    GinComputer(GinTable& table, GinHand& hand) : m_table(table), m_hand(hand) {}

    bool WantsUpCard(i32 limit);
    // On the hand after its draw (11 cards).
    GinDiscardChoice PickDiscard();

    i32 CountInPile(i32 rank) const;
    bool IsInPile(i32 rank, i32 suit) const;
    bool CanKnockAfter(i32 deadwood, i32 highest) const { return deadwood - highest <= m_table.KnockLimit(); }

    // The discard scoring of the candidates, exposed for its cases.
    void ScoreKeep(GinCardList& candidates) const;
    void ScoreThreat(GinCardList& candidates) const;
    static void DropThreats(GinCardList& candidates);
    GinCard* ChooseDiscard(const GinCardList& candidates) const;

private:
    GinCard* GinDiscard();
    bool InHand(i32 rank, i32 suit) const { return m_hand.IndexOf(rank, suit) >= 0; }
    bool Usable(i32 rank, i32 suit) const;
    bool RunTestTakes(const GinCard* up) const;

    GinTable& m_table;
    GinHand& m_hand;
};
