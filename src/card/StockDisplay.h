#pragma once
// A stock or discard pile on the table: one of three pile pictures by its size, with a card
// display on top, reporting clicks on either to the game (OnClick).
#include "card/CardCodes.h"
#include "base/Types.h"
#include "veklib/vekActor.h"

class CardDisplay;
class vekPlane;

class StockDisplay : public vekActor {
public:
    explicit StockDisplay(i32 unused = 0);
    ~StockDisplay() override;

    void OnLeftMouseDown(vekEvent* event) override;
    void OnLeftMouseUp(vekEvent* event) override;
    // Makes the top card when there is none yet.
    void Init() override;
    void Hide() override;
    bool ContainsEvent(vekEvent* event) override;

    virtual bool IsClickable() { return false; }
    virtual void OnClick() {}
    virtual CardDisplay* CreateTopCard(vekPlane* plane);

    // A pile of count cards under topCard; 0 hides both.
    void SetStock(i32 count, CardCode topCard);
    // The top card's placement point while it is visible, else the pile's.
    i32 GetTopCardX() const;
    i32 GetTopCardY() const;
    CardDisplay* GetTopCard() const { return m_topCard; }

protected:
    CardDisplay* m_topCard = nullptr; // owned
};
