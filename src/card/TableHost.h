#pragma once
// What a game's flow asks of its table: every step of the flow ends by asking for one of these.
// The room answers them on screen; HeadlessTableHost answers them at once for the simulators and
// the tests. A game whose flow needs more (Hearts' pass) adds it in its own host interface.
#include "card/CardCodes.h"
#include "base/Types.h"

struct SpeechRequest;

class TableHost {
public:
    virtual ~TableHost() = default;

    // The display redraws the table from the state.
    virtual void Refresh() = 0;
    // The flow's NextAction is called again after the given ticks.
    virtual void Resume(int ticks) = 0;
    // The animation scripts; the flow goes on when they end. The deal fills the hands; the
    // play-card script applies the play to the state.
    virtual void RunDealScript() = 0;
    virtual void RunPlayCardScript(int seat, CardCode card) = 0;
    virtual void RunSweepCardsScript(int winner) = 0;
    // A computer character speaks the remark; the flow goes on the delay after it ends.
    virtual void SpeakRemark(const SpeechRequest& request, int delayTicks) = 0;
    // A human bids through the game's bid panel or dialog, which resumes the flow.
    virtual void ShowBidPanel(int seat) { (void)seat; }
    virtual void HideBidPanel() {}
    // The standings; closing them resumes the flow.
    virtual void ShowStandings() = 0;
    // The win celebration; the flow goes on when it ends.
    virtual void PlayWinAnimation() = 0;
    virtual int DoMessageBox(const char* text, const char* caption, u32 flags) = 0;

    // The replay of a hand from the review of tricks.
    virtual bool IsReplaying() = 0;
    virtual void SetReplaying(bool replaying) = 0;
};

// What a host drives: the game flow's next step.
class TableFlow {
public:
    virtual ~TableFlow() = default;
    virtual void NextAction() = 0;
};
