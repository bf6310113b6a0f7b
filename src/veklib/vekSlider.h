#pragma once
#include "base/Types.h"
#include "veklib/vekFeature.h"
#include "veklib/vekProp.h"
#include "veklib/vekView.h"

class vekSlider;

// The dragged part of a slider; every placement is clamped to the slider's travel along its axis.
class vekSliderThumb : public vekProp {
public:
    explicit vekSliderThumb(vekSlider* owner) : m_poOwner(owner) {}
    ~vekSliderThumb() override { m_poOwner = nullptr; }

    bool AcceptsEvent(vekEvent* event) override;
    void OnLeftMouseDown(vekEvent* event) override;
    void OnLeftMouseUp(vekEvent* event) override;
    void OnMouseMove(vekEvent* event) override;
    void SetPosition(i32 x, i32 y) override;

private:
    vekSlider* m_poOwner;
};

// The track of a slider: a press beside the thumb jumps the thumb there and starts a drag.
class vekSliderRuler : public vekView {
public:
    explicit vekSliderRuler(vekSlider* owner) : m_poOwner(owner) {}
    ~vekSliderRuler() override { m_poOwner = nullptr; }

    bool AcceptsEvent(vekEvent* event) override;
    void OnLeftMouseDown(vekEvent* event) override;

private:
    vekSlider* m_poOwner;
};

// Chooses a whole number between a minimum and a maximum by dragging a thumb along a ruler. The
// thumb's placement point and the value map onto each other linearly. Drags and presses on the
// ruler are reported to the plane, and so is every new value.
class vekSlider : public vekFeature {
public:
    vekSlider();
    ~vekSlider() override;

    // The ruler moves to the point; the thumb and its travel follow.
    void SetPosition(i32 x, i32 y) override;
    void SetPriority(i32 priority) override;
    void Hide() override;
    void Show() override;
    // The ruler's point test.
    bool ContainsPoint(i32 x, i32 y) override;
    virtual void Enable() { m_bEnabled = 1; }
    virtual void Disable() { m_bEnabled = 0; }
    // Called after every change of the value.
    virtual void OnValueChanged() {}

    // Orientation 1 is horizontal. The range is the thumb's travel from (x, y) along the axis;
    // the offset places the thumb across it. The value stays -1 until the first SetValue.
    void InitSlider(i32 rulerView, i32 x, i32 y, i32 priority, i32 thumbView, i32 thumbOffset, i32 rangeStart,
                    i32 rangeEnd, i32 orientation, i32 minimum, i32 maximum, i32 id);
    // Clamped to the limits; a new value is reported even when it clamps to the current one.
    void SetValue(i32 value, bool moveThumb);
    i32 GetValue() const { return m_iValue; }
    bool IsEnabled() const { return m_bEnabled != 0; }
    bool IsHorizontal() const { return m_iOrientation == 1; }
    void UpdateValueFromThumb();
    void PlaceThumb();
    i32 GetThumbOffset() const;
    void SetThumbOffset(i32 offset, bool updateValue);
    i32 GetMinimum() const { return m_iMinimum; }
    i32 GetMaximum() const { return m_iMaximum; }
    // The travel along the axis, in plane coordinates.
    i32 GetRangeStart() const { return IsHorizontal() ? m_iRangeStartX : m_iRangeStartY; }
    i32 GetRangeEnd() const { return IsHorizontal() ? m_iRangeEndX : m_iRangeEndY; }
    vekSliderThumb* GetThumb() const { return m_poThumb; }
    vekSliderRuler* GetRuler() const { return m_poRuler; }

private:
    // The thumb's placement point along the axis.
    i32 ThumbPosition() const;
    // Pixels of travel per unit of value; 0 when the travel has no length.
    double Ratio() const;

    vekSliderThumb* m_poThumb;  // owned
    vekSliderRuler* m_poRuler;  // owned
    i32 m_iMinimum = -1;
    i32 m_iMaximum = -1;
    i32 m_iValue = -1;
    i32 m_iRangeStartX = 0;
    i32 m_iRangeEndX = 0;
    i32 m_iRangeStartY = 0;
    i32 m_iRangeEndY = 0;
    u8 m_bEnabled = 1;
    i32 m_iOrientation = 1;
};
