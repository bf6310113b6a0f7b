#pragma once
// What the Old Maid flow asks of its table beyond every game's: the pair-removal, drawing and
// hand-done scripts, the table's sounds, the highlights of the card displays and the hints
// switch, and dropping whatever the table shows before a new game or a restore.
#include "card/TableHost.h"

class OldMaidHost : public virtual TableHost {
public:
    // The current player's pair at the two slots (first lower) goes to the middle and fades; the
    // flow goes on when it has gone.
    virtual void RunPairScript(int first, int second) = 0;
    // The current player takes the neighbour's card at the slot; the neighbour's card display at
    // the display index is the one that travels.
    virtual void RunDrawScript(int display, int slot) = 0;
    // The troll's remark and the loser's change into the troll; the flow goes on after it.
    virtual void RunHandDoneScript() = 0;
    // A remark the flow does not wait for.
    virtual void SpeakAside(const SpeechRequest& request) = 0;
    virtual void PlaySound(i32 number) = 0;
    virtual void PlayCardSound(CardCode card) = 0;
    virtual void StopSound(i32 number) = 0;
    // The highlight of the seat's card display at the index.
    virtual bool IsHighlighted(int seat, int display) = 0;
    virtual void SetHighlight(int seat, int display, bool on) = 0;
    virtual void ShowHintsSwitch(i32 cel) = 0;
    // The running script stops, the flow's wait is cancelled and the cards are put away.
    virtual void ResetTable() = 0;
    // The turn has passed to the next seat.
    virtual void TurnPassed() {}
    // The line that tells the human what to do now, or why a click did nothing: the text's
    // number (0: no line), with the seat's name for its %s.
    virtual void ShowPrompt(i32 text, int seat = -1)
    {
        (void)text;
        (void)seat;
    }
    // A line of the flow's trace, for the debug log in the special debug mode only.
    virtual void Trace(const char* line) { (void)line; }
};
