#pragma once
// The on-screen card of the newer games: shows one card code face up or as the back, and turns
// the mouse into three decisions each game makes in its subclass: may the card be touched now
// (IsClickable), what a right click does (OnRightClick), what dropping a dragged card does
// (OnLeftRelease).
#include "card/CardCodes.h"
#include "base/Types.h"
#include "veklib/vekActor.h"

class vekPlane;

class CardDisplay : public vekActor {
public:
    // Joins the plane at once (the shell's main plane when none is given), hidden, showing the
    // back until a card is set.
    explicit CardDisplay(i32 seat = 0, vekPlane* plane = nullptr);
    ~CardDisplay() override;

    void OnLeftMouseDown(vekEvent* event) override;
    void OnRightMouseDown(vekEvent* event) override;
    void OnLeftMouseUp(vekEvent* event) override;
    void OnRightMouseUp(vekEvent* event) override { (void)event; }
    void OnMouseMove(vekEvent* event) override;
    bool CanLeftMouseDown(vekEvent* event) override;
    // Never while any card display is held down.
    bool CanRightMouseDown(vekEvent* event) override;
    // EMPTY_CARD hides the display; any other code shows its picture.
    void Show() override;

    virtual bool IsClickable() { return false; }
    virtual void OnRightClick() {}
    virtual void OnLeftRelease() {}
    virtual i32 GetCardViewNumber();
    virtual i32 GetCardCelNumber();
    // The priority a dragged card takes: above everything else on the table.
    virtual i32 GetDragPriority() { return 500; }

    void SetCard(CardCode card) { m_card = card; }
    CardCode GetCard() const { return m_card; }
    void SetSeat(i32 seat) { m_seat = seat; }
    i32 GetSeat() const { return m_seat; }
    void SetFaceDown(bool faceDown) { m_faceDown = faceDown; }
    bool IsFaceDown() const { return m_faceDown; }
    // Where the last drag began, so that a game can put the card back.
    i32 GetDragStartX() const { return m_dragStartX; }
    i32 GetDragStartY() const { return m_dragStartY; }
    i32 GetDragStartPriority() const { return m_dragStartPriority; }

    // Set while the left button holds any card display down.
    static bool IsCardPressed() { return s_cardPressed; }

protected:
    CardCode m_card = HIDDEN_CARD;
    i32 m_seat;
    bool m_faceDown = false;
    i32 m_dragStartX = 0;
    i32 m_dragStartY = 0;
    i32 m_dragStartPriority = 0;

    static inline bool s_cardPressed = false;
};
