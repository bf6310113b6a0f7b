#pragma once
// What the French Tarot flow asks of its table, answered on screen: the room script runs the
// animation scripts and resumes the flow, the shell speaks the remarks and plays the sounds, the
// table display shows the dialogs, refusals and standings, the room plays the celebration and
// keeps the replay flag. The room's computer player decides for the computer seats; the host is
// made before it, so each decision asks it afresh.
#include "games/tarot/TarotDecisions.h"
#include "games/tarot/TarotHost.h"

class CardRoom;

class TarotRoomHost : public TarotHost, public TarotDecisions {
public:
    explicit TarotRoomHost(CardRoom& room) : m_room(room) {}

    void Refresh() override;
    void Resume(int ticks) override;
    void RunDealScript() override;
    void RunPlayCardScript(int seat, CardCode card) override;
    void RunSweepCardsScript(int winner) override;
    void RunInputChienScript() override;
    void RunOutputChienScript() override;
    void SpeakRemark(const SpeechRequest& request, int delayTicks) override;
    void ShowBidPanel(int seat) override;
    void ShowStandings() override;
    void PlayWinAnimation() override;
    int DoMessageBox(const char* text, const char* caption, u32 flags) override;
    bool IsReplaying() override;
    void SetReplaying(bool on) override;
    void ShowRefusal(int reason) override;
    void PlaySound(i32 sound) override;
    void ReopenReview() override;
    std::string ReadPresetKey(const char* key) override;

    // Without the computer player (while the room is made or unmade) a seat passes and plays
    // nothing.
    int ChooseBid(int seat, int level) override;
    void DiscardChien(int seat, int level) override;
    void MakeDeclarations(int seat, int level) override;
    CardCode ChooseCard(int seat, int level) override;
    bool ChooseTableTalk(int event, SpeechRequest* request) override;

private:
    CardRoom& m_room;
};
