#pragma once
// A card of the Skat table. It knows whose it is (a player's hand or trick, the skat, the tray)
// and its slot there, and decides when the human may touch it: during the skat exchange a click
// or a drop moves it between the declarer's hand and the tray; in play a right click, or a
// release wholly inside the play area, plays it. Every action ends with the flow's next step,
// whose refresh puts each card back in its place.
#include "card/CardDisplay.h"

class SkatCardDisplay : public CardDisplay {
public:
    explicit SkatCardDisplay(i32 seat = 0, vekPlane* plane = nullptr);

    bool CanLeftMouseDown(vekEvent* event) override;
    bool CanRightMouseDown(vekEvent* event) override;
    bool IsClickable() override;
    void OnRightClick() override;
    void OnLeftRelease() override;
    // Why this card may not be played: trumps led and it is none, else the general refusal.
    void ShowIllegalCardMessage();

    // A player 0..2, SKAT_OWNER_SKAT or SKAT_OWNER_TRAY.
    int owner = 0;
    int index = 0;

private:
    // The filters of a press after IsClickable; shows the reason for an illegal card with hints on.
    bool PressAllowed(bool clickable, vekEvent* event);
    bool IsInsideTray() const;
    // Plays the card, or says why not.
    void Play();
};
