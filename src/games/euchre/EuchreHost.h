#pragma once
// What the Euchre game object asks of its table beyond every table's requests: the room script's
// next state, sounds, and the human's bid dialogs, discard tray and refusals. The room answers on
// screen; the headless host answers at once.
#include "card/TableHost.h"

class EuchreHost : public virtual TableHost {
public:
    // The state the room script runs when it is next cued (Resume, a script's end, a remark).
    virtual void SetNextState(int state) = 0;
    virtual int GetNextState() const = 0;
    virtual void PlaySound(int sound) = 0;
    // 1 the first round's pass-or-order dialog, 2 the second round's name-trump dialog.
    virtual void OpenBidDialog(int kind) = 0;
    // A human dealer lays the card to discard in the tray; its OK button submits it.
    virtual void ShowDiscardTray() = 0;
    // The dealer has taken the turned card and discarded: a computer dealer's kept card flies
    // from the kitty into its hand, and the script goes on when it lands.
    virtual void RunPickUpScript() = 0;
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
