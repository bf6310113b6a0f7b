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

    void SetCard(CardCode card) { m_uCard = card; }
    CardCode GetCard() const { return m_uCard; }
    void SetSeat(i32 seat) { m_iSeat = seat; }
    i32 GetSeat() const { return m_iSeat; }
    void SetFaceDown(bool faceDown) { m_bFaceDown = faceDown; }
    bool IsFaceDown() const { return m_bFaceDown; }
    // Where the last drag began, so that a game can put the card back.
    i32 GetDragStartX() const { return m_iDragStartX; }
    i32 GetDragStartY() const { return m_iDragStartY; }
    i32 GetDragStartPriority() const { return m_iDragStartPriority; }

    // Set while the left button holds any card display down.
    static bool IsCardPressed() { return s_bCardPressed; }

protected:
    CardCode m_uCard = HIDDEN_CARD;
    i32 m_iSeat;
    bool m_bFaceDown = false;
    i32 m_iDragStartX = 0;
    i32 m_iDragStartY = 0;
    i32 m_iDragStartPriority = 0;

    static inline bool s_bCardPressed = false;
};
