#pragma once
#include "veklib/platform/ClipBlitRects.h"
#include "base/Types.h"
#include "veklib/vekList.h"
#include "veklib/vekObject.h"

class vekEvent;
class vekPlane;
class VPrintJob;

// Every feature that has been made and not yet initialised, newest first. It does not own its
// items; the shell deletes what is left in it at each room switch.
extern vekList pendingFeatures;

// The base of everything shown in a plane that can take input: a rectangle in plane coordinates,
// an id, a priority (higher is drawn later and offered events earlier) and visibility. A feature
// starts hidden and uninitialised; Init puts it into its plane's cast. Deleting it at any time
// is safe: it leaves the pending list or its plane's cast.
class vekFeature : public vekObject {
public:
    vekFeature();
    ~vekFeature() override;
    vekFeature(const vekFeature&) = delete;
    vekFeature& operator=(const vekFeature&) = delete;

    virtual bool AcceptsEvent(vekEvent* event);
    virtual void OnLeftMouseDown(vekEvent* event) { Press(event); }
    virtual void OnRightMouseDown(vekEvent* event) { Press(event); }
    virtual void OnLeftMouseUp(vekEvent* event) { Release(event); }
    virtual void OnRightMouseUp(vekEvent* event) { Release(event); }
    virtual void OnMouseMove(vekEvent* event) { (void)event; }
    virtual void OnKeyPress(vekEvent* event) { (void)event; }
    virtual void OnMouseWheel(vekEvent* event) { (void)event; }
    // Key down, key up and every other kind land here.
    virtual void OnOtherEvent(vekEvent* event) { (void)event; }
    virtual bool CanLeftMouseDown(vekEvent* event)
    {
        (void)event;
        return true;
    }
    virtual bool CanRightMouseDown(vekEvent* event)
    {
        (void)event;
        return true;
    }
    virtual bool CanLeftMouseUp(vekEvent* event)
    {
        (void)event;
        return true;
    }
    virtual bool CanRightMouseUp(vekEvent* event)
    {
        (void)event;
        return true;
    }
    virtual bool CanKeyPress(vekEvent* event)
    {
        (void)event;
        return true;
    }
    // Dispatches an accepted event to its handlers; never claims it itself.
    virtual void HandleEvent(vekEvent* event);
    // Joins the plane (the main plane when none was given) and leaves the pending list.
    virtual void Init();
    // Moves the left-top corner keeping the size; no redraw.
    virtual void SetPosition(i32 x, i32 y);
    virtual void SetX(i32 x) { SetPosition(x, GetTop()); }
    virtual i32 GetLeft() { return m_rRect.left; }
    virtual void SetY(i32 y) { SetPosition(GetLeft(), y); }
    virtual i32 GetTop() { return m_rRect.top; }
    virtual void SetDragOffsetX(i32 offset) { m_iDragOffsetX = offset; }
    virtual i32 GetDragOffsetX() { return m_iDragOffsetX; }
    virtual void SetDragOffsetY(i32 offset) { m_iDragOffsetY = offset; }
    virtual i32 GetDragOffsetY() { return m_iDragOffsetY; }
    virtual void SetPriority(i32 priority);
    virtual void Hide() { m_bHidden = true; }
    virtual void Show() { m_bHidden = false; }
    virtual void SetSize(i32 width, i32 height);
    virtual void SetScale(i32 scale);
    // Edges included: left <= x <= right, top <= y <= bottom; false while hidden.
    virtual bool ContainsPoint(i32 x, i32 y);
    virtual bool ContainsEvent(vekEvent* event);
    virtual void CenterInPlane(i32 dx, i32 dy);
    virtual void CenterOn(vekFeature* other);
    virtual void MoveOffScreen();
    virtual void MoveOnScreen();
    // Leaves the old plane's cast and, once initialised, joins the new one.
    virtual void SetPlane(vekPlane* plane);
    // Draws the part of the feature inside the update rectangle (plane coordinates).
    virtual void Draw(const Rect& update) { (void)update; }
    virtual void RemapColors(double factor, i32 second)
    {
        (void)factor;
        (void)second;
    }
    // Prints the feature's rectangle of its window; each field of source that is >= 0 replaces
    // the feature's.
    virtual void DrawTo(VPrintJob* job, Rect* page, i32 sizeMode, u32 alignment, const Rect* source);
    // Where DrawTo would put that rectangle on the page, written into page.
    virtual void PrintTo(VPrintJob* job, Rect* page, i32 sizeMode, u32 alignment, const Rect* source);

    // Init, then SetPosition, SetPriority and SetId.
    void InitAt(i32 x, i32 y, i32 priority, i32 id);
    void Press(vekEvent* event);
    void Release(vekEvent* event);
    i32 GetPriority() const { return m_iPriority; }
    void SetId(i32 id) { m_iId = id; }
    i32 GetId() const { return m_iId; }
    void SetVisible(bool visible)
    {
        if (visible)
            Show();
        else
            Hide();
    }
    bool IsVisible() const { return !m_bHidden; }
    bool IsHidden() const { return m_bHidden; }
    bool IsNotHidden() const { return !m_bHidden; }
    void SetWidth(i32 width) { m_rRect.right = m_rRect.left + width; }
    i32 GetWidth() const { return RectWidth(m_rRect); }
    void SetHeight(i32 height) { m_rRect.bottom = m_rRect.top + height; }
    i32 GetHeight() const { return RectHeight(m_rRect); }
    i32 GetScale() const { return m_iScale; }
    bool IsPaused() const { return m_bPaused; }
    void SetPaused(bool paused) { m_bPaused = paused; }
    void Invalidate() { InvalidateRect(m_rRect); }
    // Widened by the scale, handed to the plane as a dirty rectangle.
    void InvalidateRect(const Rect& rect);

    vekPlane* GetPlane() const { return m_poPlane; }
    // Gives the plane before Init without joining it (the plane's add operations do this).
    void AssignPlane(vekPlane* plane) { m_poPlane = plane; }
    const Rect& GetRect() const { return m_rRect; }
    bool IsInitialised() const { return m_bInitialised; }
    bool IsPressed() const { return m_bPressed; }
    void SetPressed(bool pressed) { m_bPressed = pressed; }
    bool IsDraggable() const { return m_bDraggable; }
    void SetDraggable(bool draggable) { m_bDraggable = draggable; }

protected:
    vekPlane* m_poPlane = nullptr;
    bool m_bPressed = false;
    bool m_bDraggable = false;
    i32 m_iId = -1;
    Rect m_rRect;
    i32 m_iPriority = 0;
    bool m_bHidden = true;
    bool m_bInitialised = false;
    i32 m_iDragOffsetX = 0;
    i32 m_iDragOffsetY = 0;
    i32 m_iScale = 1;
    bool m_bPaused = false;
};
