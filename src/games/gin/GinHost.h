#pragma once
// What the Gin flow asks of its table beyond every game's: a sound waited for, a card's flight
// to a hand or to the discard pile (the flow goes on when it lands), the knock, pass and save
// commands enabled or greyed, the hand shown meld by meld, the table cleared, the refused knock's
// discard turned face up and a sound of the table.
#include "card/TableHost.h"

struct GinCard;

class GinHost : public virtual TableHost {
public:
    // The flow goes on when the sound has played (at once without sound).
    virtual void WaitForSound(int sound) = 0;
    virtual void FlyToHand(int seat, GinCard* card) = 0;
    // A knock's discard lies face down.
    virtual void FlyToPile(GinCard* card, bool faceUp) = 0;
    virtual void EnableKnock(bool on) = 0;
    virtual void EnablePass(bool on) = 0;
    virtual void EnableSave(bool on) = 0;
    virtual void ShowMelds() = 0;
    virtual void HideTable() = 0;
    virtual void TurnUpCardFaceUp() = 0;
    virtual void PlaySound(int sound) = 0;
};
