#pragma once
// Euchre without a screen: a host that records what the game asks and answers at once (the
// standings close as soon as they open), for the simulator and the tests.
#include "card/HeadlessTable.h"
#include "games/euchre/EuchreGame.h"

#include <vector>

class HeadlessEuchreHost : public HeadlessTableHost, public EuchreHost {
public:
    void SetNextState(int state) override { nextState = state; }
    int GetNextState() const override { return nextState; }
    void PlaySound(int sound) override { sounds.push_back(sound); }
    void OpenBidDialog(int kind) override { dialog = kind; }
    void ShowDiscardTray() override { trayShown = true; }
    void RunPickUpScript() override { Resume(0); }
    void ShowMessage(int textId) override { messages.push_back(textId); }
    void ShowStandings() override
    {
        ++standingsShown;
        Resume(0);
    }

    int nextState = EUCHRE_START_HAND;
    int dialog = 0;
    bool trayShown = false;
    std::vector<int> sounds;
    std::vector<int> messages;

protected:
    // The game object deals and plays by itself; the scripts only show it.
    void DealHands() override {}
    void ApplyPlay(int, CardCode) override {}
};

// Runs one state of the room script; the host then names the state that follows, and its pending
// flag says whether the script was cued again.
void RunEuchreState(EuchreGame& game, HeadlessEuchreHost& host, int state);
// Runs states until a game ends (the state is 0 again after the end of the game) or until a human
// must act (nothing cued the script). Answers false on the human's turn.
bool RunEuchreUntilGameEnds(EuchreGame& game, HeadlessEuchreHost& host);
