#pragma once
// What the Pinochle game asks of its room: the room script's next state and its wait, sounds,
// plaque lines, message boxes, a card's flight, the save command, the seats' figures, the
// table's redraw, remarks, the deal animation, the standings and the win celebration, and the
// human's bid, trump and meld, which the dialogs answer with the human's move. The headless
// host answers at once and records what was asked.
#include "base/Types.h"

class PinochleCard;
struct SpeechRequest;

// What the table asks a human for; the dialog answers with the move (a two-hand meld is
// recorded by the meld box, which sends the room script on).
enum class PinochleAsk { Bid, Trump, Meld, TwoHandMeld };

class PinochleHost {
public:
    virtual ~PinochleHost() = default;
    // The state the room script runs when it is next cued or its wait ends.
    virtual void SetNextState(int state) = 0;
    virtual void Wait(int ticks) = 0;
    virtual void CancelWait() = 0;
    virtual void PlaySound(int sound) = 0;
    // The sound plays and the room script is cued when it ends (at once without sound).
    virtual void PlaySoundAndWait(int sound) = 0;
    virtual void SetPlaqueText(int seat, const char* text) = 0;
    virtual int DoMessageBox(int text, int caption, u32 flags) = 0;
    // A box whose text the game has formatted.
    virtual int DoMessageText(const char* text, int caption, u32 flags) = 0;
    // The card flies to (x, y) and, with wakeScript, cues the room script when it lands.
    virtual void MoveCard(PinochleCard& card, i32 x, i32 y, bool wakeScript) = 0;
    virtual bool IsCardMoving(const PinochleCard& card) = 0;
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
    // The seat's character speaks; with cue the room script is cued when the line ends (at once
    // when nobody can speak it).
    virtual void SpeakRemark(const SpeechRequest& request, bool cue) = 0;
    // The deal animation as the room script's sub-script; its end sends the script to its next
    // action. While it runs a human may not act.
    virtual void RunDealAnimation() = 0;
    virtual bool IsAnimating() = 0;
    // The seat's human is asked; the answer comes back as the human's move.
    virtual void AskHuman(PinochleAsk what, int seat) = 0;
    // The standings; their OK runs the standings' last step.
    virtual void ShowStandings() = 0;
    // The win celebration; the room script is cued when it ends.
    virtual void PlayWinAnimation() = 0;
    // The table stopped where it stands: the animation ended, every card's flight and every
    // character's speech stopped.
    virtual void StopTable() = 0;
};
