#pragma once
// What the Gin flow asks of its table, answered on screen: the room script runs the deal and the
// flights and resumes the flow, the shell plays the sounds and speaks the remarks, the display
// shows the buttons, the melds and the score sheet, and the room greys or enables saving.
#include "games/gin/GinHost.h"

class GinRoom;

class GinRoomHost : public GinHost {
public:
    explicit GinRoomHost(GinRoom& room) : m_room(room) {}

    void Refresh() override;
    void Resume(int ticks) override;
    void RunDealScript() override;
    void RunPlayCardScript(int, CardCode) override {}
    void RunSweepCardsScript(int) override {}
    // Without a client (delay -1) the remark lets nothing wait.
    void SpeakRemark(const SpeechRequest& request, int delayTicks) override;
    void ShowStandings() override;
    void PlayWinAnimation() override;
    int DoMessageBox(const char* text, const char* caption, u32 flags) override;
    bool IsReplaying() override { return false; }
    void SetReplaying(bool) override {}

    void WaitForSound(int sound) override;
    void FlyToHand(int seat, GinCard* card) override;
    void FlyToPile(GinCard* card, bool faceUp) override;
    void EnableKnock(bool on) override;
    void EnablePass(bool on) override;
    void EnableSave(bool on) override;
    void ShowMelds() override;
    void HideTable() override;
    void TurnUpCardFaceUp() override;
    void PlaySound(int sound) override;

private:
    GinRoom& m_room;
};
