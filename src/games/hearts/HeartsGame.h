#pragma once
// The turn driver of Hearts: each time the table is idle it takes exactly one next step from the
// state (deal, a seat's pass, the exchange, a seat's play, the end of a trick or of a hand) and
// arranges the next resumption. All progress lives in the state record's step flags, so a
// restored game resumes at the step it was saved in.
#include "veklib/vekObject.h"
#include "veklib/vekScript.h"

class HeartsGame : public vekObject {
public:
    HeartsGame() = default;
    ~HeartsGame() override = default;

    void StartNewGame();
    void NextAction();
    // 0 at the end of a game, 1 at the end of a hand.
    void UpdateStatistics(int kind);

private:
    void PassTurn(int p);
    void PassExchange();
    void PlayTurn(int p);
    void EndOfTrick();
    void EndOfHand();
    // A remark spoken, resuming the flow afterwards; without one the flow goes on after `ticks`.
    void SpeakOrContinue(int kind, int ticks);
};

// The room's script: state 1 runs the next step of the flow.
class HeartsRoomScript : public vekScript {
public:
    HeartsRoomScript() = default;
    void HandleState() override;
};

extern HeartsGame* heartsGame;
