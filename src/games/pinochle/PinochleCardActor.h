#pragma once
// A Pinochle card on the table plane: its face or the player's card back where the rules last
// laid it, the selection mark (view 2412) over it while marked, and the human's mouse on it: a
// right click plays it, a left drag dropped into the play area plays it, a left click marks it
// while meld cards are being chosen.
#include "base/Types.h"
#include "card/ClassicDrag.h"
#include "veklib/vekActor.h"
#include "veklib/vekView.h"

class PinochleCard;
class PinochleCardChecks;
class PinochleGame;
class vekPlane;

// Priority of a card held by the pointer, above every other card.
constexpr i32 kPinDragPriority = 10000;

class PinochleCardActor : public vekActor {
public:
    // Joins the plane hidden, with its mark.
    PinochleCardActor(PinochleCard& card, PinochleGame& game, PinochleCardChecks& checks, vekPlane* plane);
    ~PinochleCardActor() override;
    PinochleCardActor(const PinochleCardActor&) = delete;
    PinochleCardActor& operator=(const PinochleCardActor&) = delete;

    // Brings the picture in line with the card: place, priority, face or back, shown, the mark.
    void Update();
    void HandleEvent(vekEvent* event) override;

    PinochleCard& Card() const { return m_card; }
    const vekView& Mark() const { return m_mark; }
    bool IsDragging() const { return m_drag.dragging; }

private:
    // Every condition under which the card takes a human's input.
    bool MayAct() const;
    void PressedOn(vekEvent* event);
    void Released(vekEvent* event);
    // Plays the card when the rules take it; false when they refuse (the reason is shown).
    bool TryPlay();
    void SendPlay();
    void PutBack();

    PinochleCard& m_card;
    PinochleGame& m_game;
    PinochleCardChecks& m_checks;
    vekView m_mark;
    ClassicDrag m_drag;
};
