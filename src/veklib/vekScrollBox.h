#pragma once
#include "base/Types.h"
#include "veklib/vekButton.h"
#include "veklib/vekFeature.h"
#include "veklib/vekProp.h"
#include "veklib/vekRect.h"

class vekScrollBox;

// The track of a scroll box: a press on it pages toward the point.
class vekScrollRect : public vekRect {
public:
    explicit vekScrollRect(vekScrollBox* owner) : m_poOwner(owner) {}

    bool AcceptsEvent(vekEvent* event) override;
    void OnLeftMouseDown(vekEvent* event) override;

private:
    vekScrollBox* m_poOwner;
};

// An arrow of a scroll box; direction 0 scrolls toward later items, 1 toward earlier ones.
class vekScrollButton : public vekButton {
public:
    vekScrollButton(vekScrollBox* owner, i32 direction) : m_poOwner(owner), m_iDirection(direction) {}

    void Click() override;
    i32 GetDirection() const { return m_iDirection; }

private:
    vekScrollBox* m_poOwner;
    i32 m_iDirection;
};

// The thumb of a scroll box. It keeps the size of its picture; its placement point travels
// between the range start and end (plane coordinates along the box's axis).
class vekScrollThumb : public vekProp {
public:
    explicit vekScrollThumb(vekScrollBox* owner) : m_poOwner(owner) {}

    bool AcceptsEvent(vekEvent* event) override;
    void OnLeftMouseDown(vekEvent* event) override;
    void OnLeftMouseUp(vekEvent* event) override;
    void OnMouseMove(vekEvent* event) override;

    void SetRange(i32 start, i32 end)
    {
        m_iRangeStart = start;
        m_iRangeEnd = end;
    }
    i32 GetRangeStart() const { return m_iRangeStart; }
    i32 GetRangeEnd() const { return m_iRangeEnd; }

private:
    // The thumb's placement point along the box's axis.
    i32 AxisPosition() const;
    i32 AxisCoordinate(const vekEvent* event) const;

    vekScrollBox* m_poOwner;
    i32 m_iRangeStart = 0;
    i32 m_iRangeEnd = 0;
};

// The scrolling frame of every list: a window of a fixed number of rows onto a longer sequence
// of items, with two arrows, a thumb on a track and a selection. A derived class answers how
// many items and rows there are and shows an item in a row; the box itself draws nothing.
class vekScrollBox : public vekFeature {
public:
    vekScrollBox();
    ~vekScrollBox() override;

    void SetPosition(i32 x, i32 y) override;
    void SetPriority(i32 priority) override;
    void Hide() override;
    void Show() override;
    // The background's point test.
    bool ContainsPoint(i32 x, i32 y) override;

    virtual void Enable();
    virtual void Disable();
    virtual i32 GetNumItems() { return 0; }
    // The number of rows.
    virtual i32 GetNumVisibleItems() { return 0; }
    virtual void SelectItem(i32 index, bool scrollIntoView);
    virtual void ClearSelection();
    virtual void OnSelectionChanged();
    // True lets Scroll run although every item fits in the rows.
    virtual bool HasHiddenRows() { return false; }
    virtual void RefreshRows();
    virtual void ShowItemInRow(i32 item, i32 row)
    {
        (void)item;
        (void)row;
    }
    virtual void ClearRow(i32 row) { (void)row; }
    virtual void Scroll(bool backward, i32 count);

    // Orientation 1 is horizontal (the thumb moves along x), anything else vertical. Offsets
    // are from (x, y); the range is where the thumb's placement point travels along the axis.
    void InitScrollBox(i32 background, i32 x, i32 y, i32 priority, i32 orientation, i32 forwardView, i32 forwardDx,
                       i32 forwardDy, i32 backwardView, i32 backwardDx, i32 backwardDy, i32 thumbView,
                       i32 thumbCrossOffset, i32 rangeStart, i32 rangeEnd, i32 trackDx, i32 trackDy, i32 trackWidth,
                       i32 trackHeight, i32 id);

    bool IsEnabled() const { return m_bEnabled; }
    bool IsHorizontal() const { return m_iOrientation == 1; }
    i32 GetSelection() const { return m_iSelection; }
    i32 GetFirstVisible() const { return m_iFirstVisible; }
    bool IsSelectionVisible() { return m_iSelection >= 0 && IsItemVisible(m_iSelection); }
    bool IsItemVisible(i32 index);
    void ScrollIntoView(i32 index);
    // Puts the thumb where the given first visible item belongs.
    void PlaceThumb(i32 firstVisible);
    i32 GetTrackLength() const { return m_poThumb->GetRangeEnd() - m_poThumb->GetRangeStart(); }
    // One page (rows - 1 items, at least 1) toward the event's point.
    void PageTowardPoint(vekEvent* event);
    // The first visible item from the thumb's position; no notification.
    void SyncToThumb();
    i32 GetMaxFirstVisible();

    vekProp* GetBackground() const { return m_poBackground; }
    vekScrollRect* GetTrack() const { return m_poTrack; }
    vekScrollButton* GetForwardArrow() const { return m_poForward; }
    vekScrollButton* GetBackwardArrow() const { return m_poBackward; }
    vekScrollThumb* GetThumb() const { return m_poThumb; }

protected:
    // Stored without scrolling, for derived boxes that reset their list.
    void SetFirstVisible(i32 first) { m_iFirstVisible = first; }
    void SetSelectionIndex(i32 index) { m_iSelection = index; }

private:
    vekProp* m_poBackground;  // owned, like every part
    vekScrollRect* m_poTrack;
    vekScrollButton* m_poForward;
    vekScrollButton* m_poBackward;
    vekScrollThumb* m_poThumb;
    i32 m_iOrientation = 1;
    bool m_bEnabled = true;
    i32 m_iSelection = -1;
    i32 m_iFirstVisible = 0;
};
