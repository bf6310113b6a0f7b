#pragma once
#include "base/Types.h"
#include "veklib/vekButton.h"
#include "veklib/vekFeature.h"
#include "veklib/vekProp.h"
#include "veklib/vekText.h"

class vekSpinBox;

// An arrow of a spin box: its click steps the box (direction 1 lowers, 0 raises) instead of
// telling the plane.
class vekSpinBoxButton : public vekButton {
public:
    vekSpinBoxButton(vekSpinBox* owner, i32 direction) : m_poOwner(owner), m_iDirection(direction) {}
    ~vekSpinBoxButton() override { m_poOwner = nullptr; }

    void Click() override;
    i32 GetDirection() const { return m_iDirection; }

private:
    vekSpinBox* m_poOwner;
    i32 m_iDirection;
};

// A whole-number field with a decrement and an increment arrow over a background picture. The
// value moves by a fixed step between a minimum and a maximum; every value set is reported to
// the plane. Its extent is that of the background.
class vekSpinBox : public vekFeature {
public:
    vekSpinBox();
    ~vekSpinBox() override;

    void SetPriority(i32 priority) override;
    void Hide() override;
    void Show() override;
    // The background's point test.
    bool ContainsPoint(i32 x, i32 y) override;
    // Direction 1 lowers by the step, any other raises; a step that would pass a limit does
    // nothing.
    virtual void Step(i32 direction);

    // The value starts at the minimum without being shown: the text keeps the initial text and
    // both arrows stay enabled until the first SetValue.
    void InitSpinBox(i32 background, i32 x, i32 y, i32 priority, i32 decrementView, i32 decrementDx, i32 decrementDy,
                     i32 incrementView, i32 incrementDx, i32 incrementDy, const char* text, i32 font,
                     i32 disabledFont, i32 textWidth, i32 textHeight, i32 textDx, i32 textDy, i32 minimum,
                     i32 maximum, i32 step, u32 alignment, i32 id);
    // Stored unclamped; an arrow is disabled exactly at its limit.
    void SetValue(i32 value);
    i32 GetValue() const { return m_iValue; }
    // The arrows follow at the next value.
    void SetMin(i32 value) { m_iMinimum = value; }
    i32 GetMin() const { return m_iMinimum; }
    i32 GetMax() const { return m_iMaximum; }
    i32 GetStep() const { return m_iStep; }
    void Enable();
    void Disable();
    // Every part moves by (dx, dy); no redraw.
    void MoveBy(i32 dx, i32 dy);

    vekProp* GetBackground() const { return m_poBackground; }
    vekSpinBoxButton* GetIncrementArrow() const { return m_poIncrement; }
    vekSpinBoxButton* GetDecrementArrow() const { return m_poDecrement; }
    vekText* GetValueText() const { return m_poValueText; }

private:
    vekProp* m_poBackground = nullptr;  // owned, like every part
    vekSpinBoxButton* m_poIncrement;
    vekSpinBoxButton* m_poDecrement;
    vekText* m_poValueText = nullptr;
    i32 m_iValue = 0;
    i32 m_iMinimum = 0;
    i32 m_iMaximum = 0;
    i32 m_iStep = 0;
    i32 m_iNormalFont = 0;
    i32 m_iDisabledFont = 0;
};
