#pragma once
// What the Cribbage game object asks of its table, answered on screen: the room script runs the
// game's steps and the deal script, the display shows the cards, pegs and dialogs, the shell plays
// the sounds and speaks the remarks.
#include "games/cribbage/CribHost.h"
#include "veklib/vekScript.h"

class CribRoom;

// The room's script: state 1 runs the game object's next step.
class CribRoomScript : public vekScript {
public:
    CribRoomScript() = default;
    void HandleState() override;
};

class CribRoomHost : public CribHost {
public:
    explicit CribRoomHost(CribRoom& room) : m_room(room) {}

    void Refresh() override;
    void Resume(int ticks) override;
    void RunDealScript() override;
    void RunPlayCardScript(int, CardCode) override {}
    void RunSweepCardsScript(int) override {}
    void SpeakRemark(const SpeechRequest& request, int delayTicks) override;
    void ShowStandings() override;
    void PlayWinAnimation() override;
    int DoMessageBox(const char* text, const char* caption, u32 flags) override;
    bool IsReplaying() override { return false; }
    void SetReplaying(bool) override {}

    void RunPegMove(int player, int peg) override;
    void RunPlayToRow(int player, const CribCard* card) override;
    void RunCardToCrib(int player, int card) override;
    void OpenHandScoreDialog(bool isCrib, int size) override;
    void OpenMugginsDialog(i32 points, bool isCrib) override;
    void OpenQuickMugginsDialog(i32 points, bool isCrib) override;
    void ShowQuickCounts() override;
    std::string ReadPresetKey(const char* key) override;
    void PlaySound(i32 number, bool resumeAfter) override;
    bool IsSpeechOn() override;
    void SpeakAside(const SpeechRequest& request) override;

private:
    CribRoom& m_room;
};
