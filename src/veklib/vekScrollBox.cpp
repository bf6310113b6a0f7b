/*
 * Runs a scroll box made of five parts it owns: background, track, two arrows and a thumb. User
 * input on them changes m_iFirstVisible, the index of the item in the first row, and RefreshRows
 * fills the rows from it. Arrow clicks and track presses go through Scroll, which changes the
 * index and then places the thumb to match. A drag works the other way: SyncToThumb derives the
 * index from the thumb's position.
 */
#include "veklib/vekScrollBox.h"

#include <algorithm>
#include <cmath>

#include "base/Assert.h"
#include "veklib/vekEvent.h"
#include "veklib/vekOwnedPart.h"
#include "veklib/vekPlane.h"

namespace {

constexpr const char* kSource = "card\\veklib\\vekscrollbox";
constexpr i32 kArrowRepeatDelay = 20;
constexpr i32 kArrowRepeatRate = 10;

}  // namespace

// A disabled box takes no presses on its track; the thumb makes the same test.
bool vekScrollRect::AcceptsEvent(vekEvent* event) { return m_poOwner->IsEnabled() && vekRect::AcceptsEvent(event); }

void vekScrollRect::OnLeftMouseDown(vekEvent* event)
{
    Press(event);
    event->claimed = true;
    m_poOwner->PageTowardPoint(event);
}

// Direction 1 is backward, as the constructor passes it to m_poBackward; a click moves one item.
void vekScrollButton::Click() { m_poOwner->Scroll(m_iDirection == 1, 1); }

i32 vekScrollThumb::AxisPosition() const { return m_poOwner->IsHorizontal() ? GetX() : GetY(); }

i32 vekScrollThumb::AxisCoordinate(const vekEvent* event) const
{
    return m_poOwner->IsHorizontal() ? event->x : event->y;
}

bool vekScrollThumb::AcceptsEvent(vekEvent* event) { return m_poOwner->IsEnabled() && vekProp::AcceptsEvent(event); }

void vekScrollThumb::OnLeftMouseDown(vekEvent* event)
{
    Press(event);
    event->claimed = true;
    // Keeping the distance from thumb to pointer stops the thumb from jumping when grabbed:
    // pressed at 107 with the thumb at 100, the grab is 7, and a move to 120 puts the thumb at
    // 113.
    const i32 grab = AxisCoordinate(event) - AxisPosition();
    if (m_poOwner->IsHorizontal())
        SetDragOffsetX(grab);
    else
        SetDragOffsetY(grab);
}

void vekScrollThumb::OnMouseMove(vekEvent* event)
{
    if (!IsPressed())
        return;
    const bool horizontal = m_poOwner->IsHorizontal();
    const i32 grab = horizontal ? GetDragOffsetX() : GetDragOffsetY();
    // Dragging past either end of the range leaves the thumb at that end.
    const i32 position = std::max(m_iRangeStart, std::min(m_iRangeEnd, AxisCoordinate(event) - grab));
    if (horizontal)
        SetX(position);
    else
        SetY(position);
    m_poOwner->SyncToThumb();
    event->claimed = true;
}

void vekScrollThumb::OnLeftMouseUp(vekEvent* event)
{
    Release(event);
    event->claimed = true;
    // During a drag the thumb follows the pointer freely; on release it settles at the spot for
    // the first visible item. The index must be read from the thumb before the thumb is moved.
    m_poOwner->SyncToThumb();
    m_poOwner->PlaceThumb(m_poOwner->GetFirstVisible());
}

vekScrollBox::vekScrollBox()
    : m_poBackground(new vekProp),
      m_poTrack(new vekScrollRect(this)),
      m_poForward(new vekScrollButton(this, 0)),
      m_poBackward(new vekScrollButton(this, 1)),
      m_poThumb(new vekScrollThumb(this))
{
    for (vekFeature* part : {static_cast<vekFeature*>(m_poBackground), static_cast<vekFeature*>(m_poTrack),
                             static_cast<vekFeature*>(m_poForward), static_cast<vekFeature*>(m_poBackward),
                             static_cast<vekFeature*>(m_poThumb)})
        KeepAsOwnedPart(part);
    m_poForward->SetRepeat(kArrowRepeatDelay, kArrowRepeatRate);
    m_poBackward->SetRepeat(kArrowRepeatDelay, kArrowRepeatRate);
}

vekScrollBox::~vekScrollBox()
{
    delete m_poBackground;
    delete m_poTrack;
    delete m_poForward;
    delete m_poBackward;
    delete m_poThumb;
}

void vekScrollBox::InitScrollBox(i32 background, i32 x, i32 y, i32 priority, i32 orientation, i32 forwardView,
                                 i32 forwardDx, i32 forwardDy, i32 backwardView, i32 backwardDx, i32 backwardDy,
                                 i32 thumbView, i32 thumbCrossOffset, i32 rangeStart, i32 rangeEnd, i32 trackDx,
                                 i32 trackDy, i32 trackWidth, i32 trackHeight, i32 id)
{
    InitAt(x, y, priority, id);
    m_iOrientation = orientation;
    for (vekFeature* part : {static_cast<vekFeature*>(m_poBackground), static_cast<vekFeature*>(m_poTrack),
                             static_cast<vekFeature*>(m_poForward), static_cast<vekFeature*>(m_poBackward),
                             static_cast<vekFeature*>(m_poThumb)})
        part->AssignPlane(m_poPlane);
    // Without a picture the background is placed but stays hidden, so it never hit-tests.
    m_poBackground->InitView(background, x, y, priority, -1);
    // Priorities step up from background to track, arrows and thumb; SetPriority has to keep the
    // same steps.
    m_poTrack->Init(trackWidth, trackHeight, x + trackDx, y + trackDy, priority + 1, -1);
    m_poForward->InitView(forwardView, x + forwardDx, y + forwardDy, priority + 2, -1);
    m_poBackward->InitView(backwardView, x + backwardDx, y + backwardDy, priority + 2, -1);
    if (IsHorizontal()) {
        // The range is given relative to the box and stored as absolute positions: x = 200 with 16
        // and 116 gives 216 and 316.
        m_poThumb->SetRange(x + rangeStart, x + rangeEnd);
        m_poThumb->InitView(thumbView, x + rangeStart, y + thumbCrossOffset, priority + 3, -1);
    } else {
        m_poThumb->SetRange(y + rangeStart, y + rangeEnd);
        m_poThumb->InitView(thumbView, x + thumbCrossOffset, y + rangeStart, priority + 3, -1);
    }
}

void vekScrollBox::SetPosition(i32 x, i32 y)
{
    // The track moves to the point; the arrows and the thumb follow it. The background, the
    // box's own rectangle and the thumb's travel stay where they were.
    const i32 dx = x - m_poTrack->GetLeft();
    // Both offsets are taken before the track moves; afterwards they would be zero.
    const i32 dy = y - m_poTrack->GetTop();
    m_poTrack->SetPosition(x, y);
    for (vekView* part : {static_cast<vekView*>(m_poForward), static_cast<vekView*>(m_poBackward),
                          static_cast<vekView*>(m_poThumb)})
        part->SetPosition(part->GetX() + dx, part->GetY() + dy);
}

void vekScrollBox::SetPriority(i32 priority)
{
    vekFeature::SetPriority(priority);
    m_poBackground->SetPriority(priority);
    m_poTrack->SetPriority(priority + 1);
    m_poForward->SetPriority(priority + 2);
    m_poBackward->SetPriority(priority + 2);
    m_poThumb->SetPriority(priority + 3);
}

void vekScrollBox::Hide()
{
    vekFeature::Hide();
    m_poBackground->Hide();
    m_poTrack->Hide();
    m_poForward->Hide();
    m_poBackward->Hide();
    m_poThumb->Hide();
}

void vekScrollBox::Show()
{
    // The box must be visible before RefreshRows below, which returns at once for a hidden one.
    vekFeature::Show();
    if (m_poBackground->GetView() > 0)
        m_poBackground->Show();
    m_poTrack->Show();
    m_poForward->Show();
    m_poBackward->Show();
    m_poThumb->Show();
    // Rows are not refreshed while the box is hidden; bring them up to date now.
    RefreshRows();
}

bool vekScrollBox::ContainsPoint(i32 x, i32 y) { return m_poBackground->ContainsPoint(x, y); }

void vekScrollBox::Enable()
{
    m_bEnabled = true;
    // The thumb of a hidden box stays hidden, or it would appear on its own.
    if (IsVisible())
        m_poThumb->Show();
    m_poForward->Enable();
    m_poBackward->Enable();
}

void vekScrollBox::Disable()
{
    m_bEnabled = false;
    m_poThumb->Hide();
    m_poForward->Disable();
    m_poBackward->Disable();
}

void vekScrollBox::SelectItem(i32 index, bool scrollIntoView)
{
    if (index == m_iSelection)
        return;
    m_iSelection = index;
    if (index < 0)
        return;
    if (!IsItemVisible(index))
        PlaceThumb(index);
    if (scrollIntoView)
        ScrollIntoView(index);
    // ScrollIntoView does nothing for an item already visible, so the rows are refreshed here in
    // either case, before the change is reported.
    RefreshRows();
    OnSelectionChanged();
}

void vekScrollBox::ClearSelection()
{
    m_iSelection = -1;
    RefreshRows();
}

void vekScrollBox::OnSelectionChanged()
{
    if (m_poPlane)
        m_poPlane->OnSelectionChanged(m_iId);
}

void vekScrollBox::RefreshRows()
{
    const i32 rows = GetNumVisibleItems();
    // A hidden box keeps its rows and thumb hidden; showing it refreshes them.
    if (rows == 0 || IsHidden())
        return;
    const i32 items = GetNumItems();
    if (items > rows) {
        m_poForward->Enable();
        m_poBackward->Enable();
        m_poThumb->Show();
    } else {
        m_poForward->Disable();
        m_poBackward->Disable();
        m_poThumb->Hide();
    }
    for (i32 row = 0; row < rows; ++row) {
        // Rows past the end of the list are cleared: 5 items, 4 rows and a first item of 3 fill
        // two rows and clear two.
        const i32 item = m_iFirstVisible + row;
        if (item < items)
            ShowItemInRow(item, row);
        else
            ClearRow(row);
    }
}

void vekScrollBox::Scroll(bool backward, i32 count)
{
    if (!(GetMaxFirstVisible() > 0 || HasHiddenRows()))
        return;
    const i32 items = GetNumItems();
    const i32 rows = GetNumVisibleItems();
    const i32 before = m_iFirstVisible;
    if (!backward) {
        // Forward steps stop at the last full page: with 10 items and 4 rows, a count of 3 leads
        // from 2 to 5, but from 4 only to 6.
        if (m_iFirstVisible + count - 1 + rows < items)
            m_iFirstVisible += count;
        else
            m_iFirstVisible = items - rows;
    } else {
        m_iFirstVisible = std::max(0, m_iFirstVisible - count);
    }
    if (m_iFirstVisible == before)
        return;
    if (!(m_iFirstVisible >= 0 && m_iFirstVisible <= (items - 1)))
        Assert("firstVisibleItem >= 0 && firstVisibleItem <= (GetNumItems() - 1)", kSource, 330);
    PlaceThumb(m_iFirstVisible);
    RefreshRows();
}

bool vekScrollBox::IsItemVisible(i32 index)
{
    return m_iFirstVisible <= index && index < m_iFirstVisible + GetNumVisibleItems();
}

void vekScrollBox::ScrollIntoView(i32 index)
{
    if (IsItemVisible(index))
        return;
    const i32 rows = GetNumVisibleItems();
    // Scrolls just far enough: with items 2 to 5 showing, item 7 takes 7 - 5 = 2 steps and lands
    // in the last row, while item 1 takes one step back and lands in the first.
    if (index >= m_iFirstVisible + rows)
        Scroll(false, index - (m_iFirstVisible + rows - 1));
    else
        Scroll(true, m_iFirstVisible - index);
}

void vekScrollBox::PlaceThumb(i32 firstVisible)
{
    const i32 start = m_poThumb->GetRangeStart();
    const i32 end = m_poThumb->GetRangeEnd();
    const i32 spare = GetNumItems() - GetNumVisibleItems();
    i32 position = start;
    // An index at or past the last full page puts the thumb at the end. Otherwise it stands in
    // proportion: in a range of 100 to 200 with 20 spare items, index 5 gives 100 + 100 * 5 / 20 =
    // 125.
    if (firstVisible > 0 && firstVisible >= spare)
        position = end;
    else if (spare > 0)
        position = start + (end - start) * firstVisible / spare;
    if (IsHorizontal())
        m_poThumb->SetX(position);
    else
        m_poThumb->SetY(position);
}

void vekScrollBox::PageTowardPoint(vekEvent* event)
{
    const i32 point = IsHorizontal() ? event->x : event->y;
    const i32 thumb = IsHorizontal() ? m_poThumb->GetX() : m_poThumb->GetY();
    // A page is one less than the visible rows, so one old item stays in view: with 4 rows, items
    // 0 to 3 become 3 to 6. The max keeps a one-row box moving.
    Scroll(point < thumb, std::max(1, GetNumVisibleItems() - 1));
}

void vekScrollBox::SyncToThumb()
{
    const i32 spare = GetNumItems() - GetNumVisibleItems();
    const i32 length = GetTrackLength();
    // A track without length cannot say where it stands: the first visible item stays.
    if (spare > 0 && length != 0) {
        const i32 position = IsHorizontal() ? m_poThumb->GetX() : m_poThumb->GetY();
        // The reverse of PlaceThumb, rounded to the nearest item: length 100 with 20 spare items
        // is 5 pixels an item, so a thumb 13 pixels along gives 2.6 and becomes 3. With more spare
        // items than pixels, an integer step would be 0, hence the double.
        const double d = (position - m_poThumb->GetRangeStart()) / (static_cast<double>(length) / spare);
        m_iFirstVisible = static_cast<i32>(std::floor(d + 0.5));
    }
    RefreshRows();
}

// The first item of the last full page: 10 items in 4 rows give 6. It is 0 when all items fit.
i32 vekScrollBox::GetMaxFirstVisible() { return std::max(0, GetNumItems() - GetNumVisibleItems()); }
