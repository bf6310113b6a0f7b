/*
 * Keeps a number between a minimum and a maximum in step with the pixel position of a thumb on a
 * ruler. User input runs from thumb to value: a drag or a press on the ruler moves the thumb,
 * UpdateValueFromThumb converts its position, and SetValue stores the result and notifies the
 * plane. Program changes run the other way, from SetValue through PlaceThumb to the thumb. Both
 * directions share the range start and end, held in plane coordinates, and the pixels per value
 * given by Ratio.
 */
#include "veklib/vekSlider.h"

#include <algorithm>
#include <cstdlib>

#include "base/Assert.h"
#include "veklib/vekEvent.h"
#include "veklib/vekOwnedPart.h"
#include "veklib/vekPlane.h"

namespace {

constexpr const char* kSource = "card\\veklib\\vekslider";

// If low exceeds high, the result is low.
i32 Clamp(i32 value, i32 low, i32 high) { return std::max(low, std::min(high, value)); }

}  // namespace

bool vekSliderThumb::AcceptsEvent(vekEvent* event)
{
    return m_poOwner && m_poOwner->IsEnabled() && vekProp::AcceptsEvent(event);
}

void vekSliderThumb::OnLeftMouseDown(vekEvent* event)
{
    Press(event);
    event->claimed = true;
    // The distance from the thumb's placement point to the pointer is kept, so the thumb does not
    // jump on the first move.
    SetDragOffsetX(event->x - GetX());
    SetDragOffsetY(event->y - GetY());
}

void vekSliderThumb::OnMouseMove(vekEvent* event)
{
    if (!IsPressed() || !m_poOwner)
        return;
    if (m_poOwner->IsHorizontal())
        SetPosition(event->x - GetDragOffsetX(), GetY());
    else
        SetPosition(GetX(), event->y - GetDragOffsetY());
    // The value is updated before the plane is told. OnSliderDragged comes with every drag move,
    // while OnSliderChanged comes from SetValue and is skipped if the value stayed the same.
    m_poOwner->UpdateValueFromThumb();
    if (m_poPlane)
        m_poPlane->OnSliderDragged(m_poOwner->GetId());
    event->claimed = true;
}

void vekSliderThumb::OnLeftMouseUp(vekEvent* event)
{
    Release(event);
    event->claimed = true;
}

// Limits the thumb to the range along the slider's axis; the other coordinate passes through
// unchanged.
void vekSliderThumb::SetPosition(i32 x, i32 y)
{
    if (m_poOwner) {
        if (m_poOwner->IsHorizontal())
            x = Clamp(x, m_poOwner->GetRangeStart(), m_poOwner->GetRangeEnd());
        else
            y = Clamp(y, m_poOwner->GetRangeStart(), m_poOwner->GetRangeEnd());
    }
    vekProp::SetPosition(x, y);
}

bool vekSliderRuler::AcceptsEvent(vekEvent* event)
{
    // A point on the thumb is refused, so that pressing the thumb starts a drag and not a jump.
    return m_poOwner && m_poOwner->IsEnabled() && !m_poOwner->GetThumb()->ContainsEvent(event) &&
           vekView::AcceptsEvent(event);
}

void vekSliderRuler::OnLeftMouseDown(vekEvent* event)
{
    if (!m_poOwner)
        return;
    vekSliderThumb* thumb = m_poOwner->GetThumb();
    // The thumb jumps so that its placement point lies one thumb size before the pointer.
    if (m_poOwner->IsHorizontal()) {
        thumb->SetX(event->x - thumb->GetWidth());
        // Measured from where the thumb actually stands, so the drag continues smoothly even if
        // the thumb could not go the full distance.
        thumb->SetDragOffsetX(event->x - thumb->GetX());
    } else {
        thumb->SetY(event->y - thumb->GetHeight());
        thumb->SetDragOffsetY(event->y - thumb->GetY());
    }
    m_poOwner->UpdateValueFromThumb();
    if (m_poPlane)
        m_poPlane->OnSliderDragged(m_poOwner->GetId());
    // The following moves drag the thumb until the release; the press itself goes on.
    thumb->SetPressed(true);
}

vekSlider::vekSlider() : m_poThumb(new vekSliderThumb(this)), m_poRuler(new vekSliderRuler(this))
{
    KeepAsOwnedPart(m_poThumb);
    KeepAsOwnedPart(m_poRuler);
}

vekSlider::~vekSlider()
{
    delete m_poThumb;
    delete m_poRuler;
}

// The range arguments are offsets from the ruler's corner. They are stored before the thumb is set
// up because its SetPosition clamps to them. The value is not touched here, so the thumb stands at
// its proper place only after a SetValue with moveThumb true.
void vekSlider::InitSlider(i32 rulerView, i32 x, i32 y, i32 priority, i32 thumbView, i32 thumbOffset,
                           i32 rangeStart, i32 rangeEnd, i32 orientation, i32 minimum, i32 maximum, i32 id)
{
    vekFeature::Init();
    SetId(id);
    m_iOrientation = orientation;
    m_iMinimum = minimum;
    m_iMaximum = maximum;
    m_poRuler->AssignPlane(m_poPlane);
    m_poRuler->InitView(rulerView, x, y, priority, -1);
    m_poThumb->AssignPlane(m_poPlane);
    if (IsHorizontal()) {
        m_iRangeStartX = x + rangeStart;
        m_iRangeEndX = x + rangeEnd;
        m_iRangeStartY = m_iRangeEndY = 0;
        m_poThumb->InitView(thumbView, 0, y + thumbOffset, priority + 1, -1);
    } else {
        m_iRangeStartY = y + rangeStart;
        m_iRangeEndY = y + rangeEnd;
        m_iRangeStartX = m_iRangeEndX = 0;
        m_poThumb->InitView(thumbView, x + thumbOffset, 0, priority + 1, -1);
    }
}

i32 vekSlider::ThumbPosition() const { return IsHorizontal() ? m_poThumb->GetX() : m_poThumb->GetY(); }

// Pixels per value step, counting both end pixels: a range of 0 to 99 with values 0 to 50 gives
// 100 / 50 = 2.0. Returns 0 when there is only one value, so callers must not divide by it in that
// case.
double vekSlider::Ratio() const
{
    const i32 span = std::abs(m_iMaximum - m_iMinimum);
    const i32 length = GetRangeEnd() - GetRangeStart() + 1;
    return span == 0 ? 0.0 : static_cast<double>(length) / span;
}

void vekSlider::UpdateValueFromThumb()
{
    const i32 length = GetRangeEnd() - GetRangeStart() + 1;
    // An empty range would make Ratio 0, the divisor below.
    if (length == 0) {
        Assert("false", kSource, 178);
        return;
    }
    // A slider of one value reads its minimum wherever the thumb stands.
    if (m_iMaximum == m_iMinimum) {
        SetValue(m_iMinimum, false);
        return;
    }
    const i32 offset = ThumbPosition() - GetRangeStart();
    // The added 1 makes up for the rounding down in PlaceThumb. With 100 pixels for values 0 to
    // 30, value 10 is placed at offset 33; 33 / 3.33 would read back as 9, while 34 / 3.33 gives
    // 10.
    SetValue(m_iMinimum + static_cast<i32>((offset + 1) / Ratio()), false);
}

void vekSlider::PlaceThumb()
{
    i32 position = GetRangeEnd();
    // The maximum goes straight to the range end. By the ratio, value 50 on the range 0 to 99
    // would get offset 100, one pixel too far.
    if (m_iValue != m_iMaximum) {
        const i32 span = std::abs(m_iMaximum - m_iMinimum);
        const i32 offset = span == 0 ? 0 : static_cast<i32>(std::abs(m_iValue - m_iMinimum) * Ratio());
        position = GetRangeStart() + offset;
    }
    if (IsHorizontal())
        m_poThumb->SetX(position);
    else
        m_poThumb->SetY(position);
}

i32 vekSlider::GetThumbOffset() const { return ThumbPosition() - GetRangeStart(); }

void vekSlider::SetThumbOffset(i32 offset, bool updateValue)
{
    if (IsHorizontal())
        m_poThumb->SetX(GetRangeStart() + offset);
    else
        m_poThumb->SetY(GetRangeStart() + offset);
    if (updateValue)
        UpdateValueFromThumb();
}

// Calls coming from the thumb pass moveThumb false, which leaves the thumb under the pointer
// instead of snapping it to the exact place of the value.
void vekSlider::SetValue(i32 value, bool moveThumb)
{
    // An unchanged value notifies nobody but can still place the thumb, as is needed after
    // InitSlider.
    if (value == m_iValue) {
        if (moveThumb)
            PlaceThumb();
        return;
    }
    m_iValue = Clamp(value, m_iMinimum, m_iMaximum);
    if (moveThumb)
        PlaceThumb();
    if (m_poPlane)
        m_poPlane->OnSliderChanged(m_iId);
    OnValueChanged();
}

void vekSlider::SetPosition(i32 x, i32 y)
{
    const i32 dx = x - m_poRuler->GetX();
    const i32 dy = y - m_poRuler->GetY();
    m_poRuler->SetPosition(x, y);
    // The range moves before the thumb, since the thumb clamps to it: with the old range 0 to 99
    // still set, a slider moved right by 200 would leave its thumb stuck at 99.
    if (IsHorizontal()) {
        m_iRangeStartX += dx;
        m_iRangeEndX += dx;
    } else {
        m_iRangeStartY += dy;
        m_iRangeEndY += dy;
    }
    m_poThumb->SetPosition(m_poThumb->GetX() + dx, m_poThumb->GetY() + dy);
}

void vekSlider::SetPriority(i32 priority)
{
    vekFeature::SetPriority(priority);
    m_poRuler->SetPriority(priority);
    // One above the ruler, as in InitSlider, so the thumb stays in front.
    m_poThumb->SetPriority(priority + 1);
}

void vekSlider::Hide()
{
    vekFeature::Hide();
    m_poRuler->Hide();
    m_poThumb->Hide();
}

void vekSlider::Show()
{
    vekFeature::Show();
    m_poRuler->Show();
    m_poThumb->Show();
}

// The ruler's area stands for the whole slider; a part of the thumb reaching beyond it does not
// count.
bool vekSlider::ContainsPoint(i32 x, i32 y) { return m_poRuler->ContainsPoint(x, y); }
