#pragma once
// What the Spades game flow asks of its table, answered on screen: the room script runs the
// animation scripts and resumes the flow, the shell speaks the remarks, the table display shows
// the bid panel and the standings, the room plays the celebration and keeps the replay flag.
#include "card/TableHost.h"

class SpadesRoom;

class SpadesRoomHost : public TableHost {
public:
    explicit SpadesRoomHost(SpadesRoom& room) : m_room(room) {}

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
    void SetReplaying(bool on) override;

private:
    SpadesRoom& m_room;
};
