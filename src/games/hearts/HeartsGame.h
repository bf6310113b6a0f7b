#pragma once
// The turn driver of Hearts: each time the table is idle it takes exactly one next step from the
// state (deal, a seat's pass, the exchange, a seat's play, the end of a trick or of a hand) and
// asks its table (the host) for what the step shows. All progress lives in the state record's
// step flags, so a restored game resumes at the step it was saved in.
#include "card/TableHost.h"
#include "veklib/vekObject.h"

class HeartsHost;

class HeartsGame : public vekObject, public TableFlow {
public:
    explicit HeartsGame(HeartsHost& host) : m_host(host) {}
    ~HeartsGame() override = default;

    void StartNewGame();
    void NextAction() override;
    // 0 at the end of a game, 1 at the end of a hand.
    void UpdateStatistics(int kind);

private:
    void PassTurn(int p);
    void PassExchange();
    void PlayTurn(int p);
    void EndOfTrick();
    void EndOfHand();

    HeartsHost& m_host;
};

// The computer player's remark of that kind spoken, the host resuming the flow the thinking pause
// after it; without one the flow goes on after `ticks`.
void SpeakHeartsRemark(TableHost& host, int kind, int ticks);

extern HeartsGame* heartsGame;
