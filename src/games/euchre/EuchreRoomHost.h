#pragma once
// What the Euchre game object asks of its table, answered on screen: the room script runs the
// state the game names after the wait, the card's flight or the sweep; the shell speaks the
// remarks and plays the sounds; the table display shows the dialogs, the tray and the standings.
#include "games/euchre/EuchreHost.h"

class EuchreRoom;

// The game object's choices for the computer seats go to the room's computer player.
class EuchreRoomChooser : public EuchreChooser {
public:
    int ChooseBid(EuchreGame& game, bool* alone) override;
    int ChooseDiscard(EuchreGame& game) override;
    int ChoosePlay(EuchreGame& game) override;
};

class EuchreRoomHost : public EuchreHost {
public:
    explicit EuchreRoomHost(EuchreRoom& room) : m_room(room) {}

    void Refresh() override;
    void Resume(int ticks) override;
    void RunDealScript() override;
    void RunPlayCardScript(int seat, CardCode card) override;
    void RunSweepCardsScript(int winner) override;
    void SpeakRemark(const SpeechRequest& request, int delayTicks) override;
    void ShowStandings() override;
    void PlayWinAnimation() override;
    int DoMessageBox(const char* text, const char* caption, u32 flags) override;
    bool IsReplaying() override { return false; }
    void SetReplaying(bool) override {}

    void SetNextState(int state) override { m_nextState = state; }
    int GetNextState() const override { return m_nextState; }
    void PlaySound(int sound) override;
    void OpenBidDialog(int kind) override;
    void ShowDiscardTray() override;
    void RunPickUpScript() override;
    void ShowMessage(int textId) override;

    EuchreRoomChooser chooser;

private:
    EuchreRoom& m_room;
    int m_nextState = 0;
};
