#pragma once
// The cards and piles of the Canasta table as the human touches them: a hand card is melded by a
// right click or by a drag onto a meld button of its partnership, discarded by a drag into the
// middle of the table (where the pointer is released decides, as at every table); a click on the stock draws, a click on the pile takes it (a
// right click on a pile acts as a left one). The rules say whether a move is allowed; a refusal
// shows its box. The same card display shows the computers' cards and a meld's cards, where it
// takes no input.
#include "card/CardDisplay.h"
#include "card/StockDisplay.h"

class CanastaCardDisplay : public CardDisplay {
public:
    using CardDisplay::CardDisplay;

    void OnMouseMove(vekEvent* event) override;
    // A pressed card stays above everything, whatever is asked.
    void SetPriority(i32 priority) override;
    bool IsClickable() override;
    void OnRightClick() override;
    void OnLeftRelease() override;
    void OnLeftMouseUp(vekEvent* event) override;

private:
    void TrackPointer(const vekEvent* event);
    // The pointer inside the area a card is dropped on to be discarded.
    bool IsInDiscardArea() const;
    // The pointer on one of the side's own meld buttons, of any rank.
    bool IsOverOwnMeld(int partnership) const;
    void ReturnToDragStart();
    // The meld buttons the card could go to lit where the pointer is, the lower rank first.
    void HighlightMelds();

    i32 m_pointerX = -1;
    i32 m_pointerY = -1;
};

// The piles answer only the human whose turn it is, before the draw, while no move runs.
class CanastaPileDisplay : public StockDisplay {
public:
    void OnRightMouseDown(vekEvent* event) override { OnLeftMouseDown(event); }
    void OnRightMouseUp(vekEvent* event) override { OnLeftMouseUp(event); }
    void OnLeftMouseUp(vekEvent* event) override;
    bool IsClickable() override;
};

class CanastaStockDisplay : public CanastaPileDisplay {
public:
    void Init() override;
    void OnClick() override;
};

class CanastaDiscardStockDisplay : public CanastaPileDisplay {
public:
    void OnClick() override;
};
