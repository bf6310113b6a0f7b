#pragma once
// The Crazy Eights game flow: each NextAction takes one step (a remark, the hot-seat notice, the
// deal, a pass, a forced or automatic draw, a computer's pause or move, the game's end, the
// hand's results, the next hand) and ends by asking the host for it. It keeps nothing of its
// own: the pause, results and game-end flags live in the state's record, so every step happens
// once however often the flow is re-entered, and a restored game resumes at the same step.
// A human's moves come from the table through DrawOrPlay and ChooseSuitStep.
#include "card/CardCodes.h"
#include "games/crazyeights/CrazyHost.h"
#include "veklib/platform/Object.h"

class CrazyGame : public Object, public TableFlow {
public:
    explicit CrazyGame(CrazyHost& host) : m_host(host) {}
    ~CrazyGame() override = default;

    void NewGameAndStart();
    void NextAction() override;
    // Card 0 draws.
    void DrawOrPlay(int seat, CardCode card);
    void ChooseSuitStep(int seat, int suit);
    void PassStep();
    void RecordGameEnd();

protected:
    // A computer seat's decisions (a simulator may put its own in their place).
    virtual CardCode ChooseCard(int seat, int skill);
    virtual int ChooseSuit(int seat, int skill);

private:
    // The seat that moved no longer blinks on its plate.
    void EndTurnLight();
    bool Speak();
    void ShowHotSeatNotice();
    void Turn();
    void HandOver();
    int ThinkingPause() const;

    CrazyHost& m_host;
};

// The room makes it and keeps it here while it lives.
extern CrazyGame* crazyGame;
