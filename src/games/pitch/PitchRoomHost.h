#pragma once
// The Pitch room's answers to its flow: the animation scripts as the room script's sub-scripts,
// the room script's waits, speech through the shell, the display's bid dialog and standings, and
// the room's celebration and replay flag. The room owns it.
#include "games/pitch/PitchHost.h"
#include "veklib/vekScript.h"

class PitchRoom;

// The room's script: state 1 runs the next step of the flow.
class PitchRoomScript : public vekScript {
public:
    PitchRoomScript() = default;
    void HandleState() override;
};

class PitchRoomHost : public PitchHost {
public:
    explicit PitchRoomHost(PitchRoom& room) : m_room(room) {}

    void Refresh() override;
    void Resume(int ticks) override;
    void RunDealScript() override;
    void RunPlayCardScript(int seat, CardCode card) override;
    void RunSweepCardsScript(int winner) override;
    void SpeakRemark(const SpeechRequest& request, int delayTicks) override;
    void ShowBidPanel(int seat) override;
    void HideBidPanel() override;
    void ShowStandings() override;
    void PlayWinAnimation() override;
    int DoMessageBox(const char* text, const char* caption, u32 flags) override;
    bool IsReplaying() override;
    void SetReplaying(bool replaying) override;
    bool IsSpecialDebugModeActive() override;

private:
    PitchRoom& m_room;
};
