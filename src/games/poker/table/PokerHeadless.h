#pragma once
// The poker table without a screen, for the tests, the simulator and the benchmark: a card lands
// as soon as it is dealt, a cue reaches the script at once, and what the table would have shown
// or played (sounds, boxes, the dealer marker, the remark at the game's end) is recorded.
#include "card/HeadlessTable.h"
#include "games/poker/table/PokerHost.h"

#include <map>
#include <string>
#include <vector>

class PokerFlow;

class PokerHeadlessHost : public HeadlessTableHost, public PokerHost {
public:
    void GetSeatAnchor(int seat, i32* x, i32* y) override;
    void GetPlaquePoint(int seat, i32* x, i32* y) override { GetSeatAnchor(seat, x, y); }
    void FlyCard(const PokerCardFlight& flight) override;
    void CueDealScript() override;
    bool CueHandFlowScript() override;
    void SetRoomScriptValue(int value) override { roomScriptValue = value; }
    void RefreshSeat(int) override {}
    void RefreshPot() override {}
    void PlaySound(i32 sound) override { sounds.push_back(sound); }
    // The chip piles' sizes as the pack draws them.
    void GetPictureSize(i32 view, i32* width, i32* height) override;
    void ShowDealerMarker(int seat) override { dealerMarkerSeat = seat; }
    void HideDealerMarker() override { dealerMarkerSeat = -1; }
    void OpenAnteDialog() override { anteDialogOpen = true; }
    void CloseDialogs() override { anteDialogOpen = false; }
    void StopAll() override { ++stops; }
    // Noted with the other remarks; the caller goes on at once.
    void SpeakTalk(const SpeechRequest& request, vekScript* caller) override;
    vekScript* GetRoomScript() override { return roomScript; }
    std::string ReadDebugKey(const char* key) override;

    // The running hand-flow script; without one a cue finds nothing to cue.
    bool handFlowRunning = true;
    // The flow a card's arrival and a move cue, when one runs on this table.
    PokerFlow* flow = nullptr;
    int handFlowCues = 0;
    int dealCues = 0;
    int dealScripts = 0;
    int roomScriptValue = -1;
    int dealerMarkerSeat = -1;
    bool anteDialogOpen = false;
    int stops = 0;
    // Whether the flights are kept (the benchmark counts them only).
    bool keepFlights = true;
    int flightCount = 0;
    std::vector<PokerCardFlight> flights;
    std::vector<i32> sounds;
    vekScript* roomScript = nullptr;
    std::map<std::string, std::string> debugKeys;

protected:
    void DealHands() override { ++dealScripts; }
    void ApplyPlay(int, CardCode) override {}
};
