#pragma once
// The Crazy Eights computer player: which card to play (or 0 to draw), which suit to name after
// an eight, and which remark a character makes after an event. It reads crazyState and changes
// nothing. At medium skill every guess about another seat's hand is a fresh random draw, so no
// score is ever cached: the order of the draws is part of the game.
#include "card/CardCodes.h"
#include "veklib/platform/Object.h"

struct SpeechRequest;

class CrazyAI : public Object {
public:
    CrazyAI() = default;
    ~CrazyAI() override = default;

    CardCode ChooseCard(int seat, int skill);
    int ChooseSuit(int seat, int skill);
    bool ChooseTalk(int event, SpeechRequest* request);

    // The steps of a decision, open to tests: they work for the seat and skill last set.
    void SetDecision(int seat, int skill);
    int CardScore(CardCode card);
    // Highest score first, scores recomputed at every comparison; cards end at the first 0.
    void SortByScore(CardCode* cards);
    bool LikelyHoldsSuit(int seat, CardCode card);
    bool LikelyLacksSuit(int seat, CardCode card);
    int MostHeldSuit() const;

private:
    bool IsLowSkill() const { return m_iSkill < 2; }
    bool IsMediumSkill() const { return m_iSkill == 2; }
    bool IsHighSkill() const { return m_iSkill > 2; }
    // Special cards: the queen of spades, or a two while the stock holds cards. The next seat is
    // taken to lack the suit whatever it holds.
    bool IsPenaltyCard(CardCode card) const;

    int m_iSeat = 0;
    int m_iSkill = 2;
};

// The room makes it and keeps it here while it lives.
extern CrazyAI* crazyAI;
