#pragma once
// The Canasta game flow: each NextAction does one step (the deal, the up card, a red three laid
// down or replaced, a seat's draw or pile, its question to the partner and the answer, its melds
// and discard, the end of the hand with its scoring, statistics, celebration and standings) and
// ends by asking the host for a script, for a pause or for nothing (the human's move). It keeps
// nothing of its own: the flags of the state's record say where the game stands.
#include "card/TableHost.h"
#include "games/canasta/CanastaState.h"
#include "veklib/platform/Object.h"

class CanastaHost;
class CanastaDecisions;

class CanastaGame : public Object, public TableFlow {
public:
    CanastaGame(CanastaState& state, CanastaDecisions& decisions, CanastaHost& host)
        : m_state(state), m_decisions(decisions), m_host(host)
    {
    }
    ~CanastaGame() override = default;

    void NewGame();
    void NextAction() override;
    void AskPartner(int seat, bool value);
    // North has asked its human partner and waits: the question as a Yes/No box, asked once.
    void AskHumanPartnerIfDue();
    // The answering seat's yes (1) or no (0).
    void AnswerPartner(int seat, int answer);
    void PlayCard(int seat, CardCode card);
    // The human's moves: a card dropped on a meld, a discard, and the pile taken.
    void PlayCardToMeldNow(int seat, CardCode card, int slot);
    void DiscardNow(int seat, CardCode card);
    void TakeDiscardPile(int seat);
    void PlaySequence(int seat, const CanastaMeldPlan& plan, CardCode discard);
    void DrawCard(int seat);
    void TakeDiscardPileWithPlan(int seat, const CanastaMeldPlan& plan);
    void PickUpPile(int seat);
    void TurnUpCard(CardCode card);
    void EndHandOnEmptyStock();
    void RecordGameResult(int seat);

private:
    // True when this pass only pauses before a computer's decision.
    bool PauseFirst();
    void PlayTurn(int seat);
    void AnswerForPartner(int seat, int partner);
    void EndOfHand();
    bool IsTableEmpty() const;
    void ShowBox(int text, int caption, int seat);
    // A line of the debug log: the move, the seat's name and the card.
    void TraceMove(const char* move, int seat, CardCode card);

    CanastaState& m_state;
    CanastaDecisions& m_decisions;
    CanastaHost& m_host;
};
