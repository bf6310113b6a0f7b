#pragma once
// What the Crazy Eights flow asks of its table, answered on screen: the display redraws, the
// room script runs the animation scripts and resumes the flow, the shell speaks the remarks and
// paints the window, the standings open, the room plays the celebration, and a human seat's own
// player file counts the game.
#include "games/crazyeights/CrazyHost.h"

class CrazyRoom;

class CrazyRoomHost : public CrazyHost {
public:
    explicit CrazyRoomHost(CrazyRoom& room) : m_room(room) {}

    void Refresh() override { RefreshTable(true); }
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

    void RefreshTable(bool hideHumanHands) override;
    void PaintNow() override;
    void RunChooseSuitScript(int seat, int suit) override;
    void ShowPass(int seat, int ticks) override { (void)seat; Resume(ticks); }
    void CountGame(int seat, bool won) override;

private:
    CrazyRoom& m_room;
};
