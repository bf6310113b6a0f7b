/*
 * Keeps a plane's widgets in one list per kind and adds, finds, removes and deletes them there. A
 * widget that is added belongs to the plane from then on: RemoveWidget deletes one, DisposeWidgets
 * deletes all. The rectangle functions are typed wrappers around the general ones.
 */
#include "veklib/vekFeature.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRect.h"

void vekPlane::DisposeWidgets()
{
    static constexpr vekWidgetKind kOrder[kWidgetKindCount] = {
        kWidgetViews,      kWidgetButtons,  kWidgetCheckBoxes, kWidgetRadioButtonGroups, kWidgetTabGroups,
        kWidgetTexts,      kWidgetEditBoxes, kWidgetGroupBoxes, kWidgetRects,             kWidgetSliders,
        kWidgetScrollBoxes, kWidgetListBoxes, kWidgetSpinBoxes,  kWidgetDropListButtons};
    for (vekWidgetKind kind : kOrder) {
        vekList& list = m_aWidgets[kind];
        while (!list.IsEmpty()) {
            // The first entry is fetched afresh and unlinked before its delete, so a destructor
            // that changes the list cannot leave the loop on a stale entry.
            vekObject* widget = list.At(0);
            list.Remove(widget);
            delete widget;
        }
    }
}

void vekPlane::AddWidget(vekWidgetKind kind, vekFeature* widget)
{
    m_aWidgets[kind].AddToEnd(widget);
    widget->AssignPlane(this);
}

vekFeature* vekPlane::FindWidget(vekWidgetKind kind, i32 id)
{
    const vekList& list = m_aWidgets[kind];
    for (i32 i = 0; i < list.Size(); ++i) {
        auto* widget = static_cast<vekFeature*>(list.At(i));
        if (widget->GetId() == id)
            return widget;
    }
    return nullptr;
}

void vekPlane::RemoveWidget(vekWidgetKind kind, vekFeature* widget, i32 id)
{
    vekList& list = m_aWidgets[kind];
    for (i32 i = 0; i < list.Size(); ++i) {
        auto* member = static_cast<vekFeature*>(list.At(i));
        // Either test is enough and only the first match goes: a null widget with id 7 removes the
        // first widget numbered 7, while id -1 compares pointers alone.
        if (member == widget || (id != -1 && member->GetId() == id)) {
            list.Remove(member);
            member->Hide();
            delete member;
            return;
        }
    }
}

vekRect* vekPlane::AddRect(vekRect* rect, i32 id, i32 width, i32 height, i32 x, i32 y, i32 priority, u8 frameRed,
                           u8 frameGreen, u8 frameBlue, u8 fillRed, u8 fillGreen, u8 fillBlue)
{
    if (!rect)
        rect = new vekRect;
    // Joining the plane comes first, so the rectangle has its plane by the time Init and the
    // setters invalidate it.
    AddWidget(kWidgetRects, rect);
    rect->Init(width, height, x, y, priority, id);
    rect->SetFrameColor(frameRed, frameGreen, frameBlue);
    rect->SetFillColor(fillRed, fillGreen, fillBlue);
    rect->Show();
    return rect;
}

vekRect* vekPlane::GetRect(i32 id) { return static_cast<vekRect*>(FindWidget(kWidgetRects, id)); }

void vekPlane::RemoveRect(vekRect* rect, i32 id) { RemoveWidget(kWidgetRects, rect, id); }
