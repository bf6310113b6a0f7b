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

    void SetNextX(i32 x) { m_nextX = x; }
    i32 GetNextX() const { return m_nextX; }
    void SetNextY(i32 y) { m_nextY = y; }
    i32 GetNextY() const { return m_nextY; }
    void SetX(i32 x) { m_x = x; }
    i32 GetX() const { return m_x; }
    void SetY(i32 y) { m_y = y; }
    i32 GetY() const { return m_y; }
    // 0 cards step downward, 1 rightward.
    void SetDirection(i32 direction) { m_direction = direction; }
    i32 GetDirection() const { return m_direction; }
    void SetLayout(i32 layout) { m_layout = layout; }
    i32 GetLayout() const { return m_layout; }
    void SetFlag(u8 flag) { m_flag = flag; }
    u8 GetFlag() const { return m_flag; }
    void SetHandNumber(i32 number) { m_handNumber = number; }
    i32 GetHandNumber() const { return m_handNumber; }
    void SetSecondFlag(u8 flag) { m_secondFlag = flag; }
    u8 GetSecondFlag() const { return m_secondFlag; }

protected:
    i32 m_nextX = 0;
    i32 m_nextY = 0;
    i32 m_x = 0;
    i32 m_y = 0;
    i32 m_direction = 0;
    i32 m_layout = 0; // the game's choice of 0, 1 or 2
    u8 m_flag = 0;
    i32 m_handNumber = 0;
    u8 m_secondFlag = 0;
};
