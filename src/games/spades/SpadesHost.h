#pragma once
// What the Spades game needs of its room, the room's script and the table display: the game
// flow ends every step by asking for one of these. The room answers them on screen; a headless
// table (SpadesHeadlessTable) answers them at once for tests and the simulator.
#include "card/CardCodes.h"
#include "base/Types.h"

struct SpeechRequest;

class SpadesHost {
public:
    virtual ~SpadesHost() = default;

    // The display redraws the table from the state.
    virtual void Refresh() = 0;
    // The room script calls the game flow's NextAction again after the given ticks.
    virtual void Resume(int ticks) = 0;
    // Animation scripts run as the room script's sub-script; the flow goes on when they end.
    // The deal fills and sorts the hands; the play-card script applies the play to the state.
    virtual void RunDealScript() = 0;
    virtual void RunPlayCardScript(int seat, CardCode card) = 0;
    virtual void RunSweepCardsScript(int winner) = 0;
    // The shell speaks the remark; the flow goes on the delay after it ends.
    virtual void SpeakRemark(const SpeechRequest& request, int delayTicks) = 0;
    // A human bids through the bid panel, which calls SpadesGame::SetBid with resume set.
    virtual void ShowBidPanel(int seat) = 0;
    virtual void HideBidPanel() = 0;
    // The standings dialog; its OK button resumes the flow.
    virtual void ShowStandings() = 0;
    // The room's win celebration; the flow goes on when it ends.
    virtual void PlayWinAnimation() = 0;
    virtual int DoMessageBox(const char* text, const char* caption, u32 flags) = 0;

    // The room's replay flag (review of tricks).
    virtual bool IsReplaying() = 0;
    virtual void SetReplaying(bool replaying) = 0;
};

// The room sets it while it lives.
extern SpadesHost* spadesHost;
