#pragma once
// What the poker game asks of its table, answered on screen: a dealt card flies from the deal
// origin and its landing wakes the flow, the display draws the seats and the pot again, the
// shell plays the sounds and speaks the remarks, the room's seat marker shows the dealer, and
// the room puts up its dialogs and stops the running hand.
#include "games/poker/table/PokerHost.h"

#include <memory>

class PokerFlow;
class PokerRoom;
class vekScript;

class PokerRoomHost : public PokerHost {
public:
    explicit PokerRoomHost(PokerRoom& room);
    ~PokerRoomHost() override;

    // ---- Every table's requests (the poker flow drives itself) ----
    void Refresh() override;
    void Resume(int) override {}
    void RunDealScript() override {}
    void RunPlayCardScript(int, CardCode) override {}
    void RunSweepCardsScript(int) override {}
    void SpeakRemark(const SpeechRequest& request, int delayTicks) override;
    void ShowStandings() override {}
    void PlayWinAnimation() override;
    int DoMessageBox(const char* text, const char* caption, u32 flags) override;
    bool IsReplaying() override { return false; }
    void SetReplaying(bool) override {}

    // ---- The poker table's ----
    void GetSeatAnchor(int seat, i32* x, i32* y) override;
    void GetPlaquePoint(int seat, i32* x, i32* y) override { GetSeatAnchor(seat, x, y); }
    void FlyCard(const PokerCardFlight& flight) override;
    void CueDealScript() override;
    bool CueHandFlowScript() override;
    void SetRoomScriptValue(int value) override;
    void RefreshSeat(int seat) override;
    void RefreshPot() override;
    void PlaySound(i32 sound) override;
    void GetPictureSize(i32 view, i32* width, i32* height) override;
    void ShowDealerMarker(int seat) override;
    void HideDealerMarker() override;
    void OpenAnteDialog() override;
    void CloseDialogs() override;
    void StopAll() override;
    void SpeakTalk(const SpeechRequest& request, vekScript* caller) override;
    vekScript* GetRoomScript() override;
    std::string ReadDebugKey(const char* key) override;

    // Cards in flight now.
    int FlightsUnderWay() const { return m_flights; }
    // Every flight since the room opened.
    long FlightsFlown() const { return m_flown; }
    void OnFlightLanded();

private:
    PokerRoom& m_room;
    // The script a card's motion cues on landing: it wakes the flow.
    std::unique_ptr<vekScript> m_landing;
    int m_flights = 0;
    long m_flown = 0;
};
