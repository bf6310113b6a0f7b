#pragma once
// Euchre without a screen: a host that records what the game asks and answers at once, and the
// room script's order of states, for the simulator and the tests.
#include "games/euchre/EuchreGame.h"

#include <vector>

class HeadlessEuchreHost : public EuchreHost {
public:
    void SetNextState(int state) override { nextState = state; }
    void Wait(int ticks) override { (void)ticks; cued = true; }
    void Speak(const SpeechRequest& request) override
    {
        remarks.push_back(request);
        cued = true;
    }
    void PlaySound(int sound) override { sounds.push_back(sound); }
    void OpenBidDialog(int kind) override { dialog = kind; }
    void ShowDiscardTray() override { trayShown = true; }
    void ShowMessage(int textId) override { messages.push_back(textId); }

    int nextState = EUCHRE_START_HAND;
    bool cued = false;
    int dialog = 0;
    bool trayShown = false;
    std::vector<int> sounds;
    std::vector<SpeechRequest> remarks;
    std::vector<int> messages;
};

// Runs one state's operation as the room script does; the host holds the state that follows.
void RunEuchreState(EuchreGame& game, HeadlessEuchreHost& host, int state);
// Runs states until a game ends (the state is 0 again after the end of the game) or until a human
// must act (the host's cue is then clear). Answers false on the human's turn.
bool RunEuchreUntilGameEnds(EuchreGame& game, HeadlessEuchreHost& host);
