#pragma once
// The Gin flow: the room script's nineteen states, from the new match through the hand's deal,
// first-move offer, draws, discards and knock check to the score sheet and the next hand. Each
// state does its work, names the next state and leaves the waking to the host (a wait, the deal,
// a card's landing, a remark, the score sheet) or to the human, whose moves come in through the
// calls below as the table's move messages. The computer seat is seat 1.
#include "card/TableHost.h"
#include "games/gin/GinComputerPlayer.h"
#include "games/gin/GinHost.h"
#include "games/gin/GinTable.h"

enum GinState : i32 {
    GIN_STATE_NEW_MATCH = 0,
    GIN_STATE_NEW_HAND,
    GIN_STATE_DEAL,
    GIN_STATE_FIRST_OFFER,
    GIN_STATE_COMPUTER_FIRST_MOVE,
    GIN_STATE_AFTER_FIRST_TAKE,
    GIN_STATE_COMPUTER_FIRST_DISCARD,
    GIN_STATE_AFTER_FIRST_DISCARD,
    GIN_STATE_DRAW_TURN,
    GIN_STATE_AFTER_COMPUTER_DRAW,
    GIN_STATE_DISCARD_TURN,
    GIN_STATE_COMPUTER_DISCARD,
    GIN_STATE_AFTER_DISCARD,
    GIN_STATE_KNOCK_CHECK,
    GIN_STATE_SCORE,
    GIN_STATE_GAME_END_REMARK,
    GIN_STATE_WIN_ANIMATION,
    GIN_STATE_SCORE_SHEET,
    GIN_STATE_NEXT,
    GIN_STATES
};

class GinGame : public TableFlow {
public:
    explicit GinGame(GinHost& host) : m_host(host) {}
    virtual ~GinGame() = default;

    // A new match on the next step.
    void NewMatch();
    void NextAction() override;
    i32 NextState() const { return m_next; }
    // The seat whose character is to move, -1 for none.
    i32 SeatToMove() const { return m_seatToMove; }

    // The human's moves, each applied as its move message; false (nothing done) when it is not
    // the human's to make now.
    bool TakeUpCard();
    bool DrawFromStock();
    bool Pass();
    bool Knock();
    bool Discard(GinCard* card);
    bool CanTakeUpCard() const;
    bool CanDraw() const;
    bool CanKnock() const;
    bool CanDiscard(const GinCard* card) const;
    // The human's turn before he has drawn: a card he offers to discard is refused with the
    // reason (RefuseEarlyDiscard says it).
    bool MustDrawFirst() const;
    void RefuseEarlyDiscard();

    // After the table restored a saved block: the state and commands of its phase.
    void Restored();

protected:
    // What a watcher (the simulator) is told besides the host's requests.
    virtual void Passed(i32 seat) { (void)seat; }
    virtual void KnockRefused(i32 seat, i32 deadwood) { (void)seat; (void)deadwood; }
    virtual void HandVoided() {}

private:
    void ChangeState(i32 state);
    void SendMove(const GinMove& move);
    void ComputerFirstMove();
    void ComputerDraw();
    void ComputerDiscard();
    void PlayPendingDiscard();
    void AfterDiscard();
    void CheckKnock();
    void EndWithoutScore();
    void Speak(i32 seat, i32 situation, i32 alternative, double probability, double importance, int cue);
    bool HumanToMove() const;
    int PlayDelay() const;

    GinHost& m_host;
    i32 m_next = GIN_STATE_NEW_MATCH;
    i32 m_seatToMove = -1;
    // South's clicks count only while the flow waits for his move: not while the cards are dealt,
    // North still speaks or a card still flies.
    bool m_southHasMove = false;
    GinCard* m_pendingDiscard = nullptr;
};

// The room makes it and keeps it here while it lives.
extern GinGame* ginGame;
