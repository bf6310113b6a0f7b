#pragma once
// The War room's answers to its flow: the play script as the room script's sub-script, the room
// script's waits, speech through the shell, the room's celebration, the message box, the seats'
// players and the settings file. War has no deal script, tricks or standings.
#include "games/war/WarHost.h"
#include "veklib/vekScript.h"

class WarRoom;

// The room's script: state 1 runs the next step of the flow.
class WarRoomScript : public vekScript {
public:
    WarRoomScript() = default;
    void HandleState() override;
};

class WarRoomHost : public WarHost {
public:
    explicit WarRoomHost(WarRoom& room) : m_room(room) {}

    void Refresh() override;
    void Resume(int ticks) override;
    void RunDealScript() override {}
    void RunPlayCardScript(int, CardCode) override {}
    void RunSweepCardsScript(int) override {}
    void ShowStandings() override {}
    void SpeakRemark(const SpeechRequest& request, int delayTicks) override;
    void PlayWinAnimation() override;
    int DoMessageBox(const char* text, const char* caption, u32 flags) override;
    bool IsReplaying() override;
    void SetReplaying(bool on) override;
    void RunWarPlayScript(const WarPlay& play) override;
    u8* GetSeatBlock(int seat) override;
    void SaveSeatPlayer(int seat) override;
    std::string ReadPresetKey(const char* key) override;

private:
    WarRoom& m_room;
};
