#pragma once
// What the Canasta flow asks of its table, answered on screen: the room script runs the deal and
// the moves as animation scripts and resumes the flow, the shell speaks the remarks and plays the
// sounds, the display shows the standings and lets the meld buttons take cards again.
#include "games/canasta/CanastaHost.h"

class CanastaRoom;

class CanastaRoomHost : public CanastaHost {
public:
    explicit CanastaRoomHost(CanastaRoom& room) : m_room(room) {}

    void Refresh() override;
    void Resume(int ticks) override;
    void RunDealScript() override;
    void RunPlayCardScript(int seat, CardCode card) override;
    void RunSweepCardsScript(int) override {}
    void SpeakRemark(const SpeechRequest& request, int delayTicks) override;
    void ShowStandings() override;
    void PlayWinAnimation() override;
    int DoMessageBox(const char* text, const char* caption, u32 flags) override;
    bool IsReplaying() override { return false; }
    void SetReplaying(bool) override {}

    void RunTurnUpScript(CardCode card) override;
    void RunDrawCardScript(int seat, CardCode card) override;
    void RunTakePileWithPlanScript(int seat, CardCode top, const CanastaMeldPlan& plan) override;
    void RunTakePileScript(int seat, CardCode top) override;
    void RunPickUpPileScript(int seat) override;
    void RunPlaySequenceScript(int seat, const CanastaMeldPlan& plan, CardCode discard) override;
    void EnableMeldDisplays() override;
    void PlaySound(int sound) override;
    void Trace(const char* line) override;
    bool IsSpeechOn() override;

private:
    CanastaRoom& m_room;
};
