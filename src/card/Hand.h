#pragma once
// A row or column of classic cards (not owned) with the point where the next card goes.
#include "base/Types.h"
#include "veklib/vekList.h"

class Hand : public vekList {
public:
    Hand() = default;
    ~Hand() override = default;

    i32 GetTopPriority() const { return Size() + 5; }
    // One card step on: downward 17 (20 with "ShowAllHands" on outside Solitaire), rightward 20.
    void AddCardOffset();
    void RemoveCardOffset();

    void SetNextX(i32 x) { m_iNextX = x; }
    i32 GetNextX() const { return m_iNextX; }
    void SetNextY(i32 y) { m_iNextY = y; }
    i32 GetNextY() const { return m_iNextY; }
    void SetX(i32 x) { m_iX = x; }
    i32 GetX() const { return m_iX; }
    void SetY(i32 y) { m_iY = y; }
    i32 GetY() const { return m_iY; }
    // 0 cards step downward, 1 rightward.
    void SetDirection(i32 direction) { m_iDirection = direction; }
    i32 GetDirection() const { return m_iDirection; }
    void SetLayout(i32 layout) { m_iLayout = layout; }
    i32 GetLayout() const { return m_iLayout; }
    void SetFlag(u8 flag) { m_uFlag = flag; }
    u8 GetFlag() const { return m_uFlag; }
    void SetHandNumber(i32 number) { m_iHandNumber = number; }
    i32 GetHandNumber() const { return m_iHandNumber; }
    void SetSecondFlag(u8 flag) { m_uSecondFlag = flag; }
    u8 GetSecondFlag() const { return m_uSecondFlag; }

protected:
    i32 m_iNextX = 0;
    i32 m_iNextY = 0;
    i32 m_iX = 0;
    i32 m_iY = 0;
    i32 m_iDirection = 0;
    i32 m_iLayout = 0; // the game's choice of 0, 1 or 2
    u8 m_uFlag = 0;
    i32 m_iHandNumber = 0;
    u8 m_uSecondFlag = 0;
};
