#pragma once
// What the Go Fish game flow asks of its table, answered on screen: the room script runs the move
// scripts and resumes the flow, the shell speaks the remarks and plays the celebration, the table
// display keeps the pond, the bottles, the turn markers, the balloons and the standings.
#include "games/gofish/GoFishHost.h"

class GoFishRoom;

class GoFishRoomHost : public GoFishHost {
public:
    explicit GoFishRoomHost(GoFishRoom& room) : m_room(room) {}

    void Refresh() override;
    void Resume(int ticks) override;
    void RunDealScript() override;
    // Go Fish plays no card to a trick.
    void RunPlayCardScript(int seat, CardCode card) override;
    void RunSweepCardsScript(int winner) override;
    void SpeakRemark(const SpeechRequest& request, int delayTicks) override;
    void ShowStandings() override;
    void PlayWinAnimation() override;
    int DoMessageBox(const char* text, const char* caption, u32 flags) override;
    bool IsReplaying() override { return false; }
    void SetReplaying(bool) override {}

    void RunBookScript(const int indices[4]) override;
    void RunAskScript() override;
    void RunGoFishAnswer() override;
    void RunFishScript(int fish) override;
    void RunRefillScript() override;
    void ResetTable() override;
    void StartFish() override;
    void FlashBottle(int seat) override;
    void HideTurnMarker(int seat) override;
    void HideAllBalloons() override;
    int ChooseFish() override;

private:
    GoFishRoom& m_room;
};
