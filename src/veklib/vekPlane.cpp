/*
 * Runs one rectangular layer of a window: it hands events to its features, gives its props their
 * tick and redraws itself together with the planes below and above it. Changes do not paint at
 * once; they add dirty rectangles to the window, whose redraw function walks the shell's list of
 * planes, where a later plane lies over an earlier one. Features work in plane coordinates, and
 * the plane's left and top turn these into window coordinates. The cast is kept by falling
 * priority, which gives both the event order and, read backwards, the drawing order. Handlers may
 * delete features or props during a walk, so the walks run over copies.
 */
#include "veklib/vekPlane.h"

#include <algorithm>
#include <vector>

#include "base/Util.h"
#include "base/Assert.h"
#include "veklib/platform/OSHelpers.h"
#include "base/Rect.h"
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekButton.h"
#include "veklib/vekEvent.h"
#include "veklib/vekFeature.h"
#include "veklib/vekProp.h"
#include "veklib/vekRectArea.h"
#include "veklib/vekRectHelpers.h"
#include "veklib/vekRoom.h"
#include "veklib/vekShell.h"
#include "veklib/vekView.h"

namespace {

constexpr const char* kSource = "card\\veklib\\vekplane";
constexpr i32 kMinSnapshot = 20;
// The title bar ends this many columns short of the plane's right edge.
constexpr i32 kTitleBarRightMargin = 4;

}  // namespace

// One hand-on of an event: its features, cleared one by one as they leave the cast.
struct vekPlane::EventSnapshot {
    // Borrowed: the array belongs to the HandleEvent call that made the snapshot or to the plane.
    vekFeature** entries;
    i32 count;
};

vekPlane::vekPlane(bool modal, vekPlane* parent, i32 width, i32 height)
    : m_iBottom(height), m_iRight(width), m_bModal(modal), m_poParent(parent)
{
    if (VEKshell)
        VEKshell->AddPlane(this);
    // A child plane draws in its parent's window and does not own it. A plane without a parent
    // makes a window of its own, if there is an application to make it.
    if (parent) {
        m_poWindow = parent->GetWindow();
        return;
    }
    if (application) {
        m_poWindow = application->NewWindow();
        application->SetWindow(m_poWindow);
    }
    if (m_poWindow) {
        m_poWindow->Create(width, height);
        m_bOwnsWindow = true;
    }
    VWindow::SetRedrawFunction(&UpdateRectInAllPlanes);
}

vekPlane::~vekPlane()
{
    DisposeWidgets();
    // Done while the window pointer is still valid, so that the area the plane covered gets
    // redrawn.
    InvalidateAll();
    if (VEKshell) {
        if (m_bModal && VEKshell->GetDialog() == this)
            VEKshell->SetDialog(m_poPreviousDialog);
        // A plane deleted while it holds the capture must not leave the shell pointing at it.
        if (VEKshell->GetCapturePlane() == this)
            VEKshell->SetCapturePlane(nullptr);
        VEKshell->RemovePlane(this);
    }
    // The background view is deleted separately below, so it must not be among the features
    // DeleteRemaining deletes.
    if (m_poBackgroundView)
        RemoveFromCast(m_poBackgroundView);
    DeleteRemaining("cast.Size() == 0");
    m_aSnapshot.clear();
    m_aSnapshot.shrink_to_fit();
    if (!m_oProps.IsEmpty()) {
        Assert("props.Size() == 0", kSource, __LINE__);
        // Ends because a prop leaves the list as it is deleted, which brings the next one to index
        // 0.
        while (!m_oProps.IsEmpty())
            delete m_oProps.At(0);
    }
    vekView* background = m_poBackgroundView;
    // Cleared before the delete, so that nothing run by the view's destructor finds a
    // half-destroyed background through the plane.
    m_poBackgroundView = nullptr;
    delete background;
    if (m_bOwnsWindow) {
        // The application must not keep pointing at a window that is about to be deleted.
        if (application && application->GetWindow() == m_poWindow)
            application->SetWindow(nullptr);
        delete m_poWindow;
    }
    m_poWindow = nullptr;
}

void vekPlane::DeleteRemaining(const char* assertion)
{
    if (m_oCast.IsEmpty())
        return;
    // With a text, features still present are reported before they are deleted; Clear passes null
    // because there they are expected.
    if (assertion)
        Assert(assertion, kSource, __LINE__);
    // Each feature leaves the cast as it is deleted.
    while (!m_oCast.IsEmpty())
        delete m_oCast.At(0);
}

void vekPlane::SetPlaneWindow(VWindow* window, bool owned)
{
    // A window borrowed from a parent is just let go; an owned one is deleted before the new one
    // takes its place.
    if (m_bOwnsWindow)
        delete m_poWindow;
    m_poWindow = window;
    m_bOwnsWindow = owned;
}

// ---- Events ----

void vekPlane::HandleEvent(vekEvent* event)
{
    // Noted before the test for an open plane, so a closed plane also follows the pointer.
    if (event->type == kEventMouseMove) {
        m_iMouseX = event->x;
        m_iMouseY = event->y;
    }
    if (!m_bOpen)
        return;
    // The capturing feature gets the event ahead of the rest, and the walk below includes it too
    // unless it is paused. One that has left the cast loses the capture.
    if (m_poCapture) {
        if (IsInCast(m_poCapture)) {
            m_poCapture->HandleEvent(event);
        } else {
            Assert("false", kSource, __LINE__);
            SetCapture(nullptr);
        }
    }

    // Handlers may add, remove or delete features meanwhile: new ones do not get this event,
    // removed ones are skipped. A nested hand-on (a handler pumping events) gets its own array.
    const i32 castSize = m_oCast.Size();
    std::vector<vekFeature*> nested;
    vekFeature** entries;
    const bool outermost = m_aActiveSnapshots.empty();
    if (outermost) {
        // Grows to twice the need, at least 20 entries: 5 features give 20, which lasts until the
        // 21st feature makes it 42. The spare room saves an allocation for each event.
        if (static_cast<i32>(m_aSnapshot.size()) < castSize)
            m_aSnapshot.assign(static_cast<size_t>(std::max(kMinSnapshot, 2 * castSize)), nullptr);
        entries = m_aSnapshot.data();
    } else {
        nested.resize(static_cast<size_t>(castSize));
        entries = nested.data();
    }
    i32 count = 0;
    for (i32 i = 0; i < castSize; ++i) {
        auto* feature = static_cast<vekFeature*>(m_oCast.At(i));
        if (!feature->IsPaused())
            entries[count++] = feature;
    }
    EventSnapshot snapshot{entries, count};
    // From here on RemoveFromCast can find this walk and blank the features that leave.
    m_aActiveSnapshots.push_back(&snapshot);
    if (outermost)
        m_iSnapshotCount = count;
    // Each entry is read just before its turn, since an earlier handler may have blanked it.
    for (i32 i = 0; i < snapshot.count; ++i)
        if (vekFeature* feature = snapshot.entries[i])
            feature->HandleEvent(event);
    m_aActiveSnapshots.pop_back();
    if (outermost)
        m_iSnapshotCount = 0;

    // A plane without a parent cannot be dragged. This comes after the features have had the
    // event.
    if (m_poParent)
        DragByTitleBar(event);
}

void vekPlane::ClearSnapshotEntry(vekFeature* feature)
{
    // Goes through the nested walks as well, because the same feature can be waiting in several of
    // them at once.
    for (EventSnapshot* snapshot : m_aActiveSnapshots)
        for (i32 i = 0; i < snapshot->count; ++i)
            if (snapshot->entries[i] == feature)
                snapshot->entries[i] = nullptr;
}

void vekPlane::DragByTitleBar(vekEvent* event)
{
    if (!VEKshell)
        return;
    switch (event->type) {
    case kEventButtonDown:
        // Taken out and added again to change its place in the shell's list, which is the drawing
        // order. This happens on a press anywhere, not just in the title bar.
        VEKshell->RemovePlane(this);
        VEKshell->AddPlane(this);
        InvalidateAll();
        // A title-bar height of 0 or less turns dragging off.
        if (!m_bDragging && m_iTitleBarHeight > 0 && event->y >= 0 && event->y <= m_iTitleBarHeight &&
            event->x >= 0 && event->x <= GetWidth() - kTitleBarRightMargin) {
            m_bDragging = true;
            m_iDragStartX = event->x;
            m_iDragStartY = event->y;
            // Stays until the button goes up, or until the plane is closed or deleted.
            VEKshell->SetCapturePlane(this);
            event->claimed = true;
        }
        break;
    case kEventButtonUp:
        // A release without a drag is left unclaimed.
        if (m_bDragging) {
            m_bDragging = false;
            VEKshell->SetCapturePlane(nullptr);
            event->claimed = true;
        }
        break;
    case kEventMouseMove:
        if (m_bDragging) {
            // Event positions are relative to the plane, so the grabbed point stays under the
            // pointer. A plane at 100, grabbed at 10 with the pointer now at 25, moves to 100 -
            // (10 - 25) = 115.
            i32 x = GetX() - (m_iDragStartX - event->x);
            i32 y = GetY() - (m_iDragStartY - event->y);
            x = std::max(x, 0);
            y = std::max(y, 0);
            // The right and bottom limits come last and win over the 0 above: a plane 900 wide on
            // a main plane of 800 ends at x -100.
            if (vekPlane* main = VEKshell->pMainPlane) {
                if (x + GetWidth() > main->GetWidth())
                    x = main->GetWidth() - GetWidth();
                if (y + GetHeight() > main->GetHeight())
                    y = main->GetHeight() - GetHeight();
            }
            MoveTo(x, y);
            event->claimed = true;
        }
        break;
    default:
        break;
    }
}

void vekPlane::OnButtonClicked(i32 id)
{
    // Widget notices are passed on to the current room; without a room they are dropped. The three
    // methods below work alike.
    if (currentRoom)
        currentRoom->OnButtonClicked(id);
}

void vekPlane::OnButtonRightClicked(i32 id)
{
    if (currentRoom)
        currentRoom->OnButtonRightClicked(id);
}

void vekPlane::OnCheckBoxChanged(i32 id)
{
    if (currentRoom)
        currentRoom->OnCheckBoxChanged(id);
}

void vekPlane::OnSelectionChanged(i32 id)
{
    if (currentRoom)
        currentRoom->OnSelectionChanged(id);
}

// ---- Per-tick work ----

void vekPlane::Doit()
{
    // A prop's work may delete props of this plane or add new ones: walk a copy, skipping props
    // that have left meanwhile.
    std::vector<vekObject*> props;
    props.reserve(static_cast<size_t>(m_oProps.Size()));
    for (i32 i = 0; i < m_oProps.Size(); ++i)
        props.push_back(m_oProps.At(i));
    for (size_t i = 0; i < props.size(); ++i) {
        // Still in its place is still in the list: the search is for a list that has changed.
        const i32 at = static_cast<i32>(i);
        // The first prop needs no test, as nothing has run yet. AddProp puts new props at the
        // front, which shifts the others, so a prop missing from its old place is searched for.
        // Just pointers are compared, so a deleted prop is not touched.
        if (i > 0 && !(at < m_oProps.Size() && m_oProps.At(at) == props[i]) && !m_oProps.Contains(props[i]))
            continue;
        static_cast<vekProp*>(props[i])->Doit();
    }
}

// ---- Opening and closing ----

void vekPlane::Open()
{
    RefreshMousePosition();
    if (m_poWindow && !m_poWindow->IsFullScreen())
        m_poWindow->Show();
    if (VEKshell) {
        // Opening moves the plane within the shell's list in the same way as a press does.
        VEKshell->RemovePlane(this);
        VEKshell->AddPlane(this);
        // Just the step from closed to open records the dialog before this one. Opening an already
        // open modal plane again would otherwise record the plane as its own predecessor.
        if (m_bModal && !m_bOpen) {
            if (!m_poPreviousDialog)
                m_poPreviousDialog = VEKshell->GetDialog();
            VEKshell->SetDialog(this);
        }
    }
    m_bOpen = true;
    InvalidateAll();
}

void vekPlane::Close()
{
    // A closed plane gets no mouse move to take the hover look away later.
    vekList& buttons = m_aWidgets[kWidgetButtons];
    for (i32 i = 0; i < buttons.Size(); ++i) {
        // The cast can fail for an entry that is not a vekButton; such an entry is skipped.
        auto* button = dynamic_cast<vekButton*>(buttons.At(i));
        if (button && button->GetState() == kButtonHover)
            button->SetState(kButtonNormal);
    }
    if (VEKshell) {
        // The tests here need the old m_bOpen, so it is reset after them.
        if (m_bOpen && VEKshell->GetCapturePlane() == this)
            VEKshell->SetCapturePlane(nullptr);
        if (m_bModal && m_bOpen) {
            // If another dialog has taken over meanwhile, it stays the current one.
            if (VEKshell->GetDialog() == this)
                VEKshell->SetDialog(m_poPreviousDialog);
            m_poPreviousDialog = nullptr;
        }
    }
    m_bOpen = false;
    // Forgets the pointer, so no stale position inside the plane remains.
    m_iMouseX = -1;
    m_iMouseY = -1;
    InvalidateAll();
}

void vekPlane::Dispose()
{
    // Closes and marks the plane; nothing is deleted here.
    Close();
    m_bDisposed = true;
}

void vekPlane::Clear()
{
    DisposeWidgets();
    // The background view outlives a Clear, so it leaves the cast before the rest is deleted.
    if (m_poBackgroundView)
        RemoveFromCast(m_poBackgroundView);
    DeleteRemaining(nullptr);
    // During an event the outermost walk still reads this array, and freeing it would leave that
    // walk with a dangling pointer.
    if (m_aActiveSnapshots.empty()) {
        m_aSnapshot.clear();
        m_aSnapshot.shrink_to_fit();
    }
    while (!m_oProps.IsEmpty())
        delete m_oProps.At(0);
    m_poCapture = nullptr;
    InvalidateAll();
}

// ---- Geometry ----

void vekPlane::MoveTo(i32 x, i32 y)
{
    // Marks the old rectangle, and the call at the end marks the new one: the first uncovers what
    // was beneath, the second draws the plane in its new place.
    InvalidateAll();
    const i32 width = GetWidth();
    const i32 height = GetHeight();
    m_iLeft = x;
    m_iTop = y;
    m_iRight = x + width;
    m_iBottom = y + height;
    InvalidateAll();
}

void vekPlane::SetSize(i32 width, i32 height)
{
    m_iRight = m_iLeft + width;
    m_iBottom = m_iTop + height;
    InvalidateAll();
}

// ---- Background ----

void vekPlane::SetBackgroundView(i32 viewNumber, i32 cel)
{
    // Setting the same picture again costs nothing and causes no redraw.
    if (viewNumber == m_iBackgroundView && cel == m_iBackgroundCel)
        return;
    m_iBackgroundView = viewNumber;
    m_iBackgroundCel = cel;
    UpdateBackground();
}

void vekPlane::UpdateBackground()
{
    InvalidateAll();
    // The view is made on first use and kept; later calls just change its sprite and cel.
    if (!m_poBackgroundView) {
        m_poBackgroundView = new vekView;
        m_poBackgroundView->Show();
        m_poBackgroundView->AssignPlane(this);
        m_poBackgroundView->Init();
        m_poBackgroundView->SetLoop(0);
        m_poBackgroundView->SetCel(0);
    }
    vekView* view = m_poBackgroundView;
    view->SetView(m_iBackgroundView);
    view->SetLoop(0);
    view->SetCel(m_iBackgroundCel);
    const i32 xOffset = view->GetCelX();
    const i32 yOffset = view->GetCelY();
    const i32 width = view->GetWidth();
    const i32 height = view->GetHeight();
    if (xOffset == 0 && yOffset == 0) {
        // A picture of no size takes the main plane's size; the main plane keeps its own.
        const vekPlane* main = VEKshell ? VEKshell->pMainPlane : nullptr;
        const i32 mainWidth = main && main != this ? main->GetWidth() : GetWidth();
        const i32 mainHeight = main && main != this ? main->GetHeight() : GetHeight();
        view->SetPosition(0, 0);
        m_iRight = m_iLeft + (width != 0 ? width : mainWidth);
        m_iBottom = m_iTop + (height != 0 ? height : mainHeight);
    } else {
        // The picture's offset places the plane on the window.
        view->SetPosition(-xOffset, -yOffset);
        // A cel with offset 40,30 and size 200 by 100 puts the plane at 40,30 to 240,130; the view
        // at -40,-30 cancels the offset inside the plane.
        m_iLeft = xOffset;
        m_iTop = yOffset;
        m_iRight = xOffset + width;
        m_iBottom = yOffset + height;
    }
    // With a background colour the opaque area is the whole plane, and the picture must not shrink
    // it.
    if (!m_bHasBackgroundColor)
        view->GetOpaqueRect(&m_rOpaque);
    InvalidateAll();
    // DrawLayers draws the background on its own, before the cast. Left in the cast it would be
    // drawn twice, and DeleteRemaining would delete it.
    RemoveFromCast(view);
}

void vekPlane::SetBackgroundColor(u32 colour)
{
    m_bHasBackgroundColor = true;
    // Forces the top byte to full: 0x00123456 becomes 0xFF123456.
    m_uBackgroundColor = colour | 0xFF000000u;
    m_rOpaque = {0, 0, GetWidth(), GetHeight()};
}

void vekPlane::ClearBackgroundColor()
{
    m_bHasBackgroundColor = false;
    // Without the colour just the picture can cover anything; with no picture either, the opaque
    // area is empty.
    if (m_poBackgroundView)
        m_poBackgroundView->GetOpaqueRect(&m_rOpaque);
    else
        m_rOpaque = {};
}

void vekPlane::DrawBackground(i32 left, i32 top, i32 right, i32 bottom)
{
    // The rectangle comes with its right and bottom edges excluded, while FillRect includes them:
    // 0 to 10 is filled as 0 to 9.
    if (right > left && bottom > top)
        FillRect(left, top, right - 1, bottom - 1, m_uBackgroundColor, kMixBlend);
}

// ---- Cast and props ----

void vekPlane::AddToCast(vekFeature* feature)
{
    // A feature is in the cast at most once.
    if (m_oCast.Contains(feature))
        return;
    // The cast stays sorted by falling priority (a priority change resorts its feature), so the
    // place after every feature of this priority or higher is found by halving: a table of a few
    // thousand cards would otherwise walk them all for each card it adds.
    const i32 priority = feature->GetPriority();
    // Adding priority 5 to 9, 5, 5, 2: the middle, index 2, holds 5, so low becomes 3; index 3
    // holds 2, so high becomes 3. The new feature goes in at 3, behind its equals.
    i32 low = 0;
    i32 high = m_oCast.Size();
    while (low < high) {
        const i32 middle = low + (high - low) / 2;
        if (static_cast<vekFeature*>(m_oCast.At(middle))->GetPriority() < priority)
            high = middle;
        else
            low = middle + 1;
    }
    m_oCast.AddAt(low, feature);
}

void vekPlane::RemoveFromCast(vekFeature* feature)
{
    if (!m_oCast.Contains(feature))
        return;
    m_oCast.Remove(feature);
    // Without this a running HandleEvent could call a feature that has just been deleted.
    ClearSnapshotEntry(feature);
}

void vekPlane::ResortCast(vekFeature* feature)
{
    if (!m_oCast.Contains(feature))
        return;
    // Removed from the list directly and not through RemoveFromCast, so a feature whose priority
    // changes during an event keeps its entry and still gets that event.
    m_oCast.Remove(feature);
    AddToCast(feature);
}

bool vekPlane::IsInCast(vekFeature* feature) const { return m_oCast.Contains(feature); }

void vekPlane::AddProp(vekProp* prop)
{
    // A prop added during Doit is not in the copy being walked, so its work begins with the next
    // tick.
    if (!m_oProps.Contains(prop))
        m_oProps.AddToFront(prop);
}

void vekPlane::RemoveProp(vekProp* prop) { m_oProps.Remove(prop); }

void vekPlane::SetCapture(vekFeature* feature)
{
    m_poCapture = feature;
    // The shell's capture plane follows the feature; null releases both.
    if (VEKshell)
        VEKshell->SetCapturePlane(feature ? this : nullptr);
}

vekText* vekPlane::SetFocusText(vekText* text)
{
    vekText* previous = m_poFocusText;
    m_poFocusText = text;
    return previous;
}

// ---- Drawing ----

void vekPlane::DrawPixel(i32 x, i32 y, u32 colour, i32 mode)
{
    // Plane coordinates become window coordinates here. Without a window or frame buffer the call
    // draws nothing, and the same holds for the drawing methods below.
    if (m_poWindow && m_poWindow->GetFrameBuffer())
        m_poWindow->GetFrameBuffer()->SetPixel(x + m_iLeft, y + m_iTop, colour, mode);
}

void vekPlane::DrawHLine(i32 x1, i32 x2, i32 y, u32 colour, i32 mode)
{
    if (m_poWindow && m_poWindow->GetFrameBuffer())
        m_poWindow->GetFrameBuffer()->DrawHLine(x1 + m_iLeft, x2 + m_iLeft, y + m_iTop, colour, mode);
}

void vekPlane::DrawVLine(i32 x, i32 y1, i32 y2, u32 colour, i32 mode)
{
    if (m_poWindow && m_poWindow->GetFrameBuffer())
        m_poWindow->GetFrameBuffer()->DrawVLine(x + m_iLeft, y1 + m_iTop, y2 + m_iTop, colour, mode);
}

void vekPlane::FillRect(i32 left, i32 top, i32 right, i32 bottom, u32 colour, i32 mode)
{
    if (m_poWindow && m_poWindow->GetFrameBuffer())
        m_poWindow->GetFrameBuffer()->FillRect(left + m_iLeft, top + m_iTop, right + m_iLeft, bottom + m_iTop,
                                               colour, mode);
}

void vekPlane::InvalidateRect(const Rect& rect)
{
    if (m_poWindow)
        m_poWindow->AddDirtyRect(OffsetRect(rect, m_iLeft, m_iTop));
}

void vekPlane::InvalidateAll()
{
    if (m_poWindow)
        m_poWindow->AddDirtyRect({m_iLeft, m_iTop, m_iRight, m_iBottom});
}

bool vekPlane::UpdateRect(const Rect& rect, vekPlane* stopPlane)
{
    // False tells the walk in UpdateRectInPlanesBelow to go on to the next lower plane. Without a
    // picture or colour this plane cannot serve as the ground of a redraw.
    if (!m_bOpen || (!m_poBackgroundView && !m_bHasBackgroundColor))
        return false;
    // The opaque area was stored earlier, so it is cropped to the present size of the plane.
    const Rect opaque = IntersectRects(m_rOpaque, {0, 0, GetWidth(), GetHeight()});
    if (!RectsIntersect(rect, opaque))
        return false;
    // What this plane does not cover fully comes from the planes below.
    Rect parts[4];
    // With rect 0 to 100 across and opaque 20 to 100, the strip 0 to 20 is left for the planes
    // below. They draw first, as this plane's layers go over them.
    const i32 count = SubtractRect(rect, opaque, parts);
    for (i32 i = 0; i < count; ++i)
        UpdateRectInPlanesBelow(m_poWindow, OffsetRect(parts[i], m_iLeft, m_iTop), this);
    DrawLayers(rect, true);
    // What lies higher was painted over and is drawn again, up to stopPlane.
    UpdateRectInPlanesAbove(m_poWindow, OffsetRect(rect, m_iLeft, m_iTop), this, stopPlane);
    return true;
}

bool vekPlane::DrawCast(const Rect& rect, bool withBackground)
{
    if (!m_bOpen)
        return false;
    DrawLayers(rect, withBackground);
    return true;
}

void vekPlane::DrawLayers(const Rect& rect, bool withBackground)
{
    // A plane draws only inside its own rectangle: what hangs over its edge would otherwise be
    // left behind when the plane moves, closes or is redrawn as a whole.
    const Rect area = IntersectRects(rect, {0, 0, GetWidth(), GetHeight()});
    if (IsRectEmpty(area))
        return;
    if (withBackground) {
        // The colour goes first, so that it shows where the picture leaves gaps.
        if (m_bHasBackgroundColor)
            DrawBackground(area.left, area.top, area.right, area.bottom);
        if (m_poBackgroundView)
            m_poBackgroundView->Draw(area);
    }
    // Lowest priority first, so that higher priorities are drawn over it.
    for (i32 i = m_oCast.Size() - 1; i >= 0; --i) {
        auto* feature = static_cast<vekFeature*>(m_oCast.At(i));
        if (feature->IsVisible())
            feature->Draw(area);
    }
}

void vekPlane::RemapColors(double factor, i32 second)
{
    // The background view is not in the cast, so the loop below would miss it.
    if (m_poBackgroundView)
        m_poBackgroundView->RemapColors(factor, second);
    for (i32 i = 0; i < m_oCast.Size(); ++i)
        static_cast<vekFeature*>(m_oCast.At(i))->RemapColors(factor, second);
}

// ---- The redraw walk ----

void UpdateRectInPlanesBelow(VWindow* window, const Rect& rect, vekPlane* startPlane)
{
    if (!VEKshell)
        return;
    const vekList& planes = VEKshell->planes;
    // Starts just under startPlane. With null, or a plane that is not in the list, it starts at
    // the topmost plane.
    i32 start = startPlane ? planes.IndexOf(startPlane) : -1;
    if (start < 0)
        start = planes.Size();
    for (i32 i = start - 1; i >= 0; --i) {
        auto* plane = static_cast<vekPlane*>(planes.At(i));
        if (plane->GetWindow() != window)
            continue;
        // The plane that takes the rectangle has also seen to the parts it does not cover and to
        // the planes above it, so the walk ends. startPlane is the stop mark, as it draws itself
        // once this returns.
        if (plane->UpdateRect(OffsetRect(rect, -plane->GetX(), -plane->GetY()), startPlane))
            return;
    }
}

void UpdateRectInPlanesAbove(VWindow* window, const Rect& rect, vekPlane* plane, vekPlane* stopPlane)
{
    if (!VEKshell)
        return;
    const vekList& planes = VEKshell->planes;
    i32 start = 0;
    // Null starts at the lowest plane; a plane that is not in the list has nothing above it to
    // draw.
    if (plane) {
        start = planes.IndexOf(plane);
        if (start < 0)
            return;
        ++start;
    }
    for (i32 i = start; i < planes.Size(); ++i) {
        auto* above = static_cast<vekPlane*>(planes.At(i));
        // The stop plane and those over it are left to the UpdateRect call that asked for the
        // lower parts.
        if (above == stopPlane)
            return;
        if (above->GetWindow() == window)
            above->DrawCast(OffsetRect(rect, -above->GetX(), -above->GetY()), true);
    }
}

// The entry for a window's redraw: with no start plane the walk begins at the top and has no stop
// plane.
void UpdateRectInAllPlanes(VWindow* window, const Rect& rect) { UpdateRectInPlanesBelow(window, rect, nullptr); }
