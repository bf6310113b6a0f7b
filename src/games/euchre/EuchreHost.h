#pragma once
// What the Euchre game object asks of its room: the script's next state and when it goes on,
// sounds, remarks, and the human's bid dialogs, discard tray and refusals. The headless host
// answers at once.
#include "shell/SpeechRequest.h"

class EuchreHost {
public:
    virtual ~EuchreHost() = default;
    virtual void SetNextState(int state) = 0;
    // The script goes on after the ticks.
    virtual void Wait(int ticks) = 0;
    // The remark cues the script when it ends.
    virtual void Speak(const SpeechRequest& request) = 0;
    virtual void PlaySound(int sound) = 0;
    // 1 the first round's pass-or-order dialog, 2 the second round's name-trump dialog.
    virtual void OpenBidDialog(int kind) = 0;
    virtual void ShowDiscardTray() = 0;
    virtual void ShowMessage(int textId) = 0;
};

// Decisions for the computer seats (the computer player; tests and the simulator may stand in).
class EuchreGame;
class EuchreChooser {
public:
    virtual ~EuchreChooser() = default;
    // -1 pass, 0..3 the suit named, 4 order up.
    virtual int ChooseBid(EuchreGame& game, bool* alone) = 0;
    // An index into the dealer's six cards.
    virtual int ChooseDiscard(EuchreGame& game) = 0;
    // An index into the current player's hand.
    virtual int ChoosePlay(EuchreGame& game) = 0;
};
