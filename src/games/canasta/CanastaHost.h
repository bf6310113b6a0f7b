#pragma once
// What the Canasta game flow asks of its table beyond every table's requests: the move scripts
// (the up card, a draw, a pile taken by a computer's plan, the rest of the pile
// picked up, a computer's melds and discard), the meld displays and the speech switch. The
// inherited play-card script lays a card (a red three) into its own slot. The room answers on
// screen; the headless host makes each script's moves at once.
#include "card/TableHost.h"
#include "games/canasta/CanastaState.h"

class CanastaHost : public virtual TableHost {
public:
    // The stock's top card turned up onto the pile.
    virtual void RunTurnUpScript(CardCode card) = 0;
    // The stock's top card drawn by the seat (a draw, or a red three's replacement).
    virtual void RunDrawCardScript(int seat, CardCode card) = 0;
    // A computer seat lays the pile's top card and the plan's cards that take it.
    virtual void RunTakePileWithPlanScript(int seat, CardCode top, const CanastaMeldPlan& plan) = 0;
    // The human lays the pile's top card on its meld; the matching cards follow from the hand.
    virtual void RunTakePileScript(int seat, CardCode top) = 0;
    // The rest of the pile goes into the seat's hand.
    virtual void RunPickUpPileScript(int seat) = 0;
    // A computer seat's melds by the plan, then its discard (none: it went out by melding).
    virtual void RunPlaySequenceScript(int seat, const CanastaMeldPlan& plan, CardCode discard) = 0;
    // The human's turn begins: the meld displays take cards again.
    virtual void EnableMeldDisplays() {}
    virtual void PlaySound(int sound) { (void)sound; }
    // A line of the flow's trace, for the debug log in the special debug mode only.
    virtual void Trace(const char* line) { (void)line; }
    // Off: the question and answer between partners are shown in message boxes.
    virtual bool IsSpeechOn() = 0;
};

// The decisions of the computer seats, as the computer player makes them (a simulator may take
// some of them itself).
class CanastaDecisions {
public:
    virtual ~CanastaDecisions() = default;
    virtual bool WantsDiscardPile(int seat, CanastaMeldPlan* plan, int skill) = 0;
    virtual bool WantsDiscardPileAtEmptyStock(int seat, CanastaMeldPlan* plan, int skill) = 0;
    virtual bool WantsToAskPartner(int seat, int skill) = 0;
    virtual bool AnswerPartner(int seat, int skill) = 0;
    virtual CardCode ChooseMeldsAndDiscard(int seat, CanastaMeldPlan* plan, int skill) = 0;
    virtual bool ChooseTableTalk(int event, SpeechRequest* request) = 0;
};
