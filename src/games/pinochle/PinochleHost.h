#pragma once
// What the Pinochle game asks of its room: the room script's next state and its wait, sounds,
// plaque lines, message boxes, a card's flight, the save command, the seats' figures and the
// table's redraw. The headless host answers
// at once and records what was asked.
#include "base/Types.h"

class PinochleCard;

class PinochleHost {
public:
    virtual ~PinochleHost() = default;
    // The state the room script runs when it is next cued or its wait ends.
    virtual void SetNextState(int state) = 0;
    virtual void Wait(int ticks) = 0;
    virtual void CancelWait() = 0;
    virtual void PlaySound(int sound) = 0;
    virtual void SetPlaqueText(int seat, const char* text) = 0;
    virtual int DoMessageBox(int text, int caption, u32 flags) = 0;
    // The card flies to (x, y) and, with wakeScript, cues the room script when it lands.
    virtual void MoveCard(PinochleCard& card, i32 x, i32 y, bool wakeScript) = 0;
    virtual void EnableSaveCommand(bool on) = 0;
    // The debug switch "ShowAllHands": computer hands are dealt face up.
    virtual bool ShowAllHands() = 0;
    // The seat's figure: whether it has one, moving it, showing or hiding it (hiding ends its
    // speech), and the point of its plate, where its deals start (false without a figure).
    virtual bool HasCharacter(int seat) = 0;
    virtual void PlaceCharacter(int seat, i32 x, i32 y) = 0;
    virtual void ShowCharacter(int seat, bool shown) = 0;
    virtual bool GetPlaquePoint(int seat, i32* x, i32* y) = 0;
    // The table drawn again at once, as the game last laid it.
    virtual void RedrawWindow() = 0;
    // The deck is about to be deleted: nothing may point to its cards any more.
    virtual void ForgetCards() = 0;
};
