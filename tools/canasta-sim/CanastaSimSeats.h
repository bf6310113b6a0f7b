#pragma once
// The decisions of the simulator's seats: the computer player's, except for the random seat
// (still a computer seat to the program), which plays uniformly at random among the moves the
// rules allow, from a generator of its own.
#include "CanastaSimTable.h"
#include "games/canasta/CanastaAI.h"
#include "veklib/platform/Random.h"

class CanastaSimSeats : public CanastaDecisions {
public:
    CanastaSimSeats(CanastaState& state, CanastaAI& ai, CanastaSimTable& table, int randomSeat, i32 seed);

    bool WantsDiscardPile(int seat, CanastaMeldPlan* plan, int skill) override;
    bool WantsDiscardPileAtEmptyStock(int seat, CanastaMeldPlan* plan, int skill) override;
    bool WantsToAskPartner(int seat, int skill) override;
    bool AnswerPartner(int seat, int skill) override;
    CardCode ChooseMeldsAndDiscard(int seat, CanastaMeldPlan* plan, int skill) override;
    bool ChooseTableTalk(int event, SpeechRequest* request) override { return m_ai.ChooseTableTalk(event, request); }

    // Cards a trial play of the random seat's plans could not find (the rules' fallback).
    int GetTrialMisses() const { return m_trialMisses; }

private:
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(m_random.GetRandom(static_cast<u32>(n))); }
    // Takes the pile when the rules allow and some melds from the hand let it be picked up; at
    // random unless `always`.
    bool RandomPile(int seat, CanastaMeldPlan* plan, bool always);
    // The fewest cards from the hand that let the pile be picked up, as a plan; false when none.
    bool FewestToPickUp(int seat, CardCode top, CanastaMeldPlan* plan);
    // Random melds on a trial of the turn, then a discard the rules allow.
    CardCode RandomMeldsAndDiscard(CanastaState& trial, int seat);
    CardCode RandomDiscard(const CanastaState& trial, int seat);

    CanastaState& m_state;
    CanastaAI& m_ai;
    CanastaSimTable& m_table;
    int m_randomSeat;
    Random m_random;
    int m_trialMisses = 0;
};
