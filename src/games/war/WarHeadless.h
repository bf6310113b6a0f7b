#pragma once
// War without a screen, for the simulator and the flow tests: the headless table as the War
// flow's host. A play is already in the state when its script would start, so the script's work
// here is its table talk (a war begins; a battle won by a war or by a hair) and going on; each
// seat's player block and the preset keys are its own.
#include "card/HeadlessTable.h"
#include "games/war/WarHost.h"

#include <map>
#include <string>
#include <vector>

class WarHeadlessHost : public HeadlessTableHost, public WarHost {
public:
    WarHeadlessHost();

    // Notes the cards on the table, as the display shows them before each step.
    void Refresh() override;
    void RunWarPlayScript(const WarPlay& play) override;
    u8* GetSeatBlock(int seat) override;
    void SaveSeatPlayer(int seat) override;
    std::string ReadPresetKey(const char* key) override;

    std::vector<WarPlay> plays;
    std::vector<u8> blocks[WAR_NUM_SEATS];
    int playerSaves[WAR_NUM_SEATS] = {};
    std::map<std::string, std::string> presets;
    bool animationsOn = true;

protected:
    // War deals in its state and plays before its script: neither is the host's.
    void DealHands() override {}
    void ApplyPlay(int, CardCode) override {}

private:
    int m_tableCards = 0;
};
