#pragma once
// The Pinochle room's table display: the table screen (an actor for every card and the views
// beside the hands) and the human's dialogs and meld box on the main plane, brought in line with
// the game every tick, and the cards' flights. It lives while the room does, after the game is made and before it goes.
#include "games/pinochle/PinochleHumanTable.h"
#include "games/pinochle/PinochleTableScreen.h"
#include "veklib/vekObject.h"

#include <memory>

class vekScript;

class PinochleDisplay : public vekObject {
public:
    PinochleDisplay() = default;
    ~PinochleDisplay() override;
    PinochleDisplay(const PinochleDisplay&) = delete;
    PinochleDisplay& operator=(const PinochleDisplay&) = delete;

    void Init();
    void Refresh();
    void Doit() { Refresh(); }
    void Redraw();
    void ForgetCards();
    // The card flies from where it lies to (x, y) at the play speed, cueing the script when it
    // lands (no script: nobody is cued).
    void Fly(PinochleCard& card, i32 x, i32 y, vekScript* script);
    bool IsFlying(const PinochleCard& card) const;
    // Every flight ends where it is.
    void StopFlights();
    PinochleTableScreen* Screen() { return m_screen.get(); }
    // The human's dialogs and meld box, kept in line with the game with the table.
    PinochleHumanTable* Human() { return m_human.get(); }

private:
    std::unique_ptr<PinochleTableScreen> m_screen;
    std::unique_ptr<PinochleHumanTable> m_human;
};

extern PinochleDisplay* pinochleDisplay;
