/*
 * Keeps a rectangular, event-taking item in step with the plane that shows it. A new feature waits
 * in the pending list until Init moves it into a plane's cast, and the destructor uses the same
 * initialised flag to pick the container to leave. HandleEvent filters an event through
 * AcceptsEvent and then calls the matching overridable handler; the default button handlers end in
 * Press and Release, which share the pressed flag and the drag offsets. Dirty areas go to the
 * current plane, so without a plane invalidating does nothing.
 */
#include "veklib/vekFeature.h"

#include "veklib/platform/VPrintJob.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"
#include "veklib/vekShell.h"

vekList pendingFeatures;

namespace {
// Serves both as the distance moved and as the test for being away. A left edge from 0 to 9999
// survives the round trip: 120 becomes 10120 and then 120 again, and repeating either move changes
// nothing.
constexpr i32 kOffScreen = 10000;
}

vekFeature::vekFeature() { pendingFeatures.AddToFront(this); }

vekFeature::~vekFeature()
{
    // The flag is tested before the plane because AssignPlane can set a plane that the feature has
    // not joined yet.
    if (!m_bInitialised)
        pendingFeatures.Remove(this);
    else if (m_poPlane)
        m_poPlane->RemoveFromCast(this);
}

bool vekFeature::AcceptsEvent(vekEvent* event)
{
    if (m_bHidden)
        return false;
    switch (event->type) {
    case kEventButtonDown:
        if (event->claimed || m_bPressed || !ContainsEvent(event))
            return false;
        // With both button bits set, the left predicate alone decides.
        if (event->modifiers & kModLeftButton)
            return CanLeftMouseDown(event);
        if (event->modifiers & kModRightButton)
            return CanRightMouseDown(event);
        return false;
    case kEventButtonUp:
        // A pressed feature takes the release wherever it happens.
        if (event->claimed || !m_bPressed)
            return false;
        if (event->modifiers & kModLeftButton)
            return CanLeftMouseUp(event);
        if (event->modifiers & kModRightButton)
            return CanRightMouseUp(event);
        return false;
    case kEventKeyPress:
        return !event->claimed && CanKeyPress(event);
    // Moves, wheel turns and other kinds pass even when claimed or outside the rectangle; only
    // hiding stops them.
    default:
        return true;
    }
}

void vekFeature::HandleEvent(vekEvent* event)
{
    if (!AcceptsEvent(event))
        return;
    switch (event->type) {
    case kEventButtonDown:
        if (event->modifiers & kModLeftButton)
            OnLeftMouseDown(event);
        // Not an else: an event with both bits set reaches both handlers, left first.
        if (event->modifiers & kModRightButton)
            OnRightMouseDown(event);
        break;
    case kEventButtonUp:
        if (event->modifiers & kModLeftButton)
            OnLeftMouseUp(event);
        if (event->modifiers & kModRightButton)
            OnRightMouseUp(event);
        break;
    case kEventMouseMove:
        OnMouseMove(event);
        break;
    case kEventKeyPress:
        OnKeyPress(event);
        break;
    case kEventWheel:
        OnMouseWheel(event);
        break;
    default:
        OnOtherEvent(event);
        break;
    }
}

void vekFeature::Init()
{
    if (!m_poPlane && VEKshell)
        m_poPlane = VEKshell->pMainPlane;
    if (m_poPlane)
        m_poPlane->AddToCast(this);
    if (IsVisible())
        Invalidate();
    // Leaving the list and setting the flag belong together, since the destructor trusts the flag
    // to say where the feature is.
    pendingFeatures.Remove(this);
    m_bInitialised = true;
}

void vekFeature::InitAt(i32 x, i32 y, i32 priority, i32 id)
{
    // Init comes first so that SetPriority already finds a plane to resort.
    Init();
    SetPosition(x, y);
    SetPriority(priority);
    SetId(id);
}

void vekFeature::SetPosition(i32 x, i32 y)
{
    const i32 width = RectWidth(m_rRect);
    const i32 height = RectHeight(m_rRect);
    m_rRect = {x, y, x + width, y + height};
}

void vekFeature::SetPriority(i32 priority)
{
    if (priority == m_iPriority)
        return;
    m_iPriority = priority;
    if (m_poPlane)
        m_poPlane->ResortCast(this);
    if (m_bInitialised && IsVisible())
        Invalidate();
}

void vekFeature::SetSize(i32 width, i32 height)
{
    m_rRect.right = m_rRect.left + width;
    m_rRect.bottom = m_rRect.top + height;
}

void vekFeature::SetScale(i32 scale)
{
    m_iScale = scale;
    Invalidate();
}

bool vekFeature::ContainsPoint(i32 x, i32 y)
{
    // As the far edges count, a feature at left 100 with width 10 is still hit at x = 110.
    return IsVisible() && m_rRect.left <= x && x <= m_rRect.right && m_rRect.top <= y && y <= m_rRect.bottom;
}

bool vekFeature::ContainsEvent(vekEvent* event) { return ContainsPoint(event->x, event->y); }

void vekFeature::CenterInPlane(i32 dx, i32 dy)
{
    if (!m_poPlane)
        return;
    // Each half is truncated on its own: a plane 800 wide and a feature 101 wide give 400 - 50 =
    // 350, plus dx.
    SetPosition(m_poPlane->GetWidth() / 2 - GetWidth() / 2 + dx, m_poPlane->GetHeight() / 2 - GetHeight() / 2 + dy);
}

void vekFeature::CenterOn(vekFeature* other)
{
    SetPosition(other->GetLeft() + other->GetWidth() / 2 - GetWidth() / 2,
                other->GetTop() + other->GetHeight() / 2 - GetHeight() / 2);
}

void vekFeature::MoveOffScreen()
{
    if (m_rRect.left < kOffScreen)
        SetPosition(m_rRect.left + kOffScreen, m_rRect.top);
}

void vekFeature::MoveOnScreen()
{
    if (m_rRect.left >= kOffScreen)
        SetPosition(m_rRect.left - kOffScreen, m_rRect.top);
}

void vekFeature::SetPlane(vekPlane* plane)
{
    if (m_poPlane) {
        // Must run while the old plane is still set, or the area the feature leaves would not be
        // redrawn there.
        Invalidate();
        m_poPlane->RemoveFromCast(this);
    }
    m_poPlane = plane;
    if (m_bInitialised && m_poPlane) {
        m_poPlane->AddToCast(this);
        Invalidate();
    }
}

void vekFeature::Press(vekEvent* event)
{
    m_bPressed = true;
    // Remembers where inside the feature it was grabbed. With left at 100 and a press at x = 130
    // the offset is 30, and a release at 250 puts the left edge at 220.
    if (m_bDraggable && !(event->modifiers & kModRightButton)) {
        m_iDragOffsetX = event->x - GetLeft();
        m_iDragOffsetY = event->y - GetTop();
    }
}

void vekFeature::Release(vekEvent* event)
{
    m_bPressed = false;
    if (m_bDraggable && !(event->modifiers & kModRightButton))
        SetPosition(event->x - m_iDragOffsetX, event->y - m_iDragOffsetY);
}

void vekFeature::InvalidateRect(const Rect& rect)
{
    if (!m_poPlane)
        return;
    Rect area = rect;
    // Grows from the left-top corner: 20 pixels wide at left 10 with scale 3 marks 10 to 70.
    if (m_iScale > 1) {
        area.right = area.left + RectWidth(rect) * m_iScale;
        area.bottom = area.top + RectHeight(rect) * m_iScale;
    }
    m_poPlane->InvalidateRect(area);
}

namespace {

// The feature's rectangle with every field of the given source that is not negative.
Rect PrintSource(const Rect& own, const Rect* source)
{
    Rect rect = own;
    if (source) {
        // Zero is a real coordinate, so a negative value is what keeps an edge: own {10, 20, 110,
        // 220} with source {-1, 0, 50, -1} gives {10, 0, 50, 220}.
        if (source->left >= 0)
            rect.left = source->left;
        if (source->top >= 0)
            rect.top = source->top;
        if (source->right >= 0)
            rect.right = source->right;
        if (source->bottom >= 0)
            rect.bottom = source->bottom;
    }
    return rect;
}

}  // namespace

void vekFeature::DrawTo(VPrintJob* job, Rect* page, i32 sizeMode, u32 alignment, const Rect* source)
{
    VWindow* window = m_poPlane ? m_poPlane->GetWindow() : nullptr;
    if (!job || !window)
        return;
    const Rect rect = PrintSource(m_rRect, source);
    // The print job reads the frame buffer, which must show everything drawn so far.
    window->UpdateAll();
    job->PrintWindowRect(window, rect, page, sizeMode, alignment);
}

void vekFeature::PrintTo(VPrintJob* job, Rect* page, i32 sizeMode, u32 alignment, const Rect* source)
{
    // Unlike DrawTo this needs no window, so it also works for a feature without a plane.
    if (job)
        job->MapRectToPage(PrintSource(m_rRect, source), page, sizeMode, alignment);
}
