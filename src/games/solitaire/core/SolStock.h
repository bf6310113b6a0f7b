#pragma once
// The face-down stock of the games that deal from one. It holds no cards: the undealt cards stay
// in the deck, and the stock counts them, shows a card back on a squared pile as thick as the
// count, turns cards onto the game's stock target on a click, and takes the waste back.
#include "base/Types.h"
#include "veklib/vekProp.h"

class vekView;

class Stock : public vekProp {
public:
    Stock() = default;
    ~Stock() override;
    Stock(const Stock&) = delete;
    Stock& operator=(const Stock&) = delete;

    void Init() override;
    void HandleEvent(vekEvent* event) override;

    void SetHomePosition(i32 x, i32 y);
    void SetNumCardsToGet(i32 n) { m_numCardsToGet = n; }
    i32 GetNumCardsToGet() const { return m_numCardsToGet; }
    // Does not redraw.
    void SetSize(i32 n) { m_size = n; }
    i32 Size() const { return m_size; }
    vekView* GetPileView() const { return m_pileView; }

    bool CanDeal();
    void DealCards();
    // The waste goes back into the stock, as one undo step.
    void Reset();
    void Redraw();
    // What a click that ends on the stock does.
    void Click();

private:
    vekView* m_pileView = nullptr;
    i32 m_homeX = 0;
    i32 m_homeY = 0;
    bool m_busy = false;
    i32 m_numCardsToGet = 0;
    i32 m_size = 0;
    bool m_pressed = false;
};
