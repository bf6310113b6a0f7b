#pragma once
// The Hearts room's answers to its flow: the animation scripts run as the room script's
// sub-script, the characters speak through the shell, the table display shows the pass prompt
// and the standings, the room celebrates a win and keeps the replay flag.
#include "games/hearts/HeartsHost.h"
#include "veklib/vekScript.h"

class HeartsRoom;

class HeartsRoomHost : public HeartsHost {
public:
    explicit HeartsRoomHost(HeartsRoom& room) : m_room(room) {}

    void Refresh() override;
    void Resume(int ticks) override;
    void RunDealScript() override;
    void RunPlayCardScript(int seat, CardCode card) override;
    void RunSweepCardsScript(int winner) override;
    void SpeakRemark(const SpeechRequest& request, int delayTicks) override;
    void ShowStandings() override;
    void PlayWinAnimation() override;
    int DoMessageBox(const char* text, const char* caption, u32 flags) override;
    bool IsReplaying() override;
    void SetReplaying(bool replaying) override;
    void ShowPassPrompt() override;
    void RunPassScript() override;

private:
    HeartsRoom& m_room;
};

// The room's script: state 1 runs the next step of the flow.
class HeartsRoomScript : public vekScript {
public:
    HeartsRoomScript() = default;
    void HandleState() override;
};
