#pragma once
// The cards of the Crazy Eights table: a card on the piles or in flight, a card of a hand that a
// human plays by right click or by dropping it on the table, and the stock and discard pile (the
// stock takes a click, a right click or the space bar when the human may draw).
#include "card/HandCardDisplay.h"
#include "card/StockDisplay.h"

// A card off the hands: the special cards' art only once the first upcard is covered.
class CrazyCardDisplay : public CardDisplay {
public:
    explicit CrazyCardDisplay(i32 seat = 0, vekPlane* plane = nullptr) : CardDisplay(seat, plane) {}
    i32 GetCardViewNumber() override;
    i32 GetCardCelNumber() override;
};

class CrazyClickableCardDisplay : public HandCardDisplay {
public:
    CrazyClickableCardDisplay(i32 seat, vekPlane* plane);

    i32 GetCardViewNumber() override;
    i32 GetCardCelNumber() override;
    // Raised above every other card while dragged.
    i32 GetDragPriority() override { return 1060; }

protected:
    bool IsTableBusy() override;
    bool IsSeatToMove() override;
    bool IsLegalPlay(CardCode card, int* reason) override;
    void PlayCard(CardCode card) override;
    void RefusePlay(int reason) override;
};

class CrazyStockDisplay : public StockDisplay {
public:
    explicit CrazyStockDisplay(bool drawPile) : m_bDrawPile(drawPile) {}

    void OnRightMouseDown(vekEvent* event) override { OnLeftMouseDown(event); }
    void OnRightMouseUp(vekEvent* event) override { OnLeftMouseUp(event); }
    void OnKeyPress(vekEvent* event) override;
    bool IsClickable() override;
    void OnClick() override;
    CardDisplay* CreateTopCard(vekPlane* plane) override { return new CrazyCardDisplay(0, plane); }

    bool IsDrawPile() const { return m_bDrawPile; }

private:
    bool m_bDrawPile;
};
