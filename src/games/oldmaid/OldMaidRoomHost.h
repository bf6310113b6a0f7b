#pragma once
// What the Old Maid flow asks of its table, answered on screen: the room script runs the
// animation scripts and resumes the flow, the shell speaks and plays the sounds, the table
// display shows the highlights, the hints switch and the standings.
#include "games/oldmaid/OldMaidHost.h"

class OldMaidRoom;

class OldMaidRoomHost : public OldMaidHost {
public:
    explicit OldMaidRoomHost(OldMaidRoom& room) : m_room(room) {}

    void Refresh() override;
    void Resume(int ticks) override;
    void RunDealScript() override;
    // Old Maid plays no card to the table and sweeps none.
    void RunPlayCardScript(int, CardCode) override {}
    void RunSweepCardsScript(int) override {}
    // The flow's remarks are asides and the scripts speak their own: nothing waits on one here.
    void SpeakRemark(const SpeechRequest&, int delayTicks) override { Resume(delayTicks); }
    void ShowStandings() override;
    // The loser's troll is the game's end; there is no celebration.
    void PlayWinAnimation() override { Resume(0); }
    int DoMessageBox(const char* text, const char* caption, u32 flags) override;
    bool IsReplaying() override { return false; }
    void SetReplaying(bool) override {}

    void RunPairScript(int first, int second) override;
    void RunDrawScript(int display, int slot) override;
    void RunHandDoneScript() override;
    void SpeakAside(const SpeechRequest& request) override;
    void PlaySound(i32 number) override;
    void PlayCardSound(CardCode card) override;
    void StopSound(i32 number) override;
    bool IsHighlighted(int seat, int display) override;
    void SetHighlight(int seat, int display, bool on) override;
    void ShowHintsSwitch(i32 cel) override;
    void ShowPrompt(i32 text, int seat) override;
    void ResetTable() override;
    void Trace(const char* line) override;

private:
    OldMaidRoom& m_room;
};
