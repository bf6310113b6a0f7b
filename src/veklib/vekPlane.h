#pragma once
#include <vector>

#include "veklib/platform/ClipBlitRects.h"
#include "base/Types.h"
#include "veklib/vekList.h"
#include "veklib/vekObject.h"

class vekButton;
class vekCheckBox;
class vekDropListButton;
class vekEditBox;
class vekGroupBox;
class vekListBox;
class vekEvent;
class vekFeature;
class vekProp;
class vekRadioButton;
class vekRadioButtonGroup;
class vekRect;
class vekScrollBox;
class vekSlider;
class vekSpinBox;
class vekTab;
class vekTabGroup;
class vekText;
class vekView;
class VWindow;

// The plane's typed widget lists, in their order; the plane owns their items.
enum vekWidgetKind : i32 {
    kWidgetViews,
    kWidgetButtons,
    kWidgetCheckBoxes,
    kWidgetRadioButtonGroups,
    kWidgetTabGroups,
    kWidgetTexts,
    kWidgetEditBoxes,
    kWidgetListBoxes,
    kWidgetSpinBoxes,
    kWidgetSliders,
    kWidgetGroupBoxes,
    kWidgetRects,
    kWidgetScrollBoxes,
    kWidgetDropListButtons,
    kWidgetKindCount
};

// A drawing layer of a window: a rectangle of it with its own coordinates, a background picture
// or colour, a cast of features in priority order (highest first) and the props among them that
// work every tick. The main plane has no parent and owns the window; every other plane shares
// its parent's window. A modal plane is the shell's dialog while it is open.
class vekPlane : public vekObject {
public:
    vekPlane(bool modal, vekPlane* parent, i32 width, i32 height);
    ~vekPlane() override;
    vekPlane(const vekPlane&) = delete;
    vekPlane& operator=(const vekPlane&) = delete;

    // The event is in this plane's coordinates.
    virtual void HandleEvent(vekEvent* event);
    virtual void Doit();
    // Plane coordinates, right and bottom outside.
    virtual void DrawBackground(i32 left, i32 top, i32 right, i32 bottom);
    virtual void OnButtonClicked(i32 id);
    virtual void OnButtonRightClicked(i32 id);
    virtual void OnCheckBoxChanged(i32 id);
    virtual void OnSelectionChanged(i32 id);
    virtual void OnSpinBoxChanged(i32 id) { (void)id; }
    virtual void OnSliderDragged(i32 id) { (void)id; }
    virtual void OnSliderChanged(i32 id) { (void)id; }
    virtual void OnEditBoxChanged(i32 id) { (void)id; }
    virtual void OnDropListChosen(i32 itemId, i32 buttonId)
    {
        (void)itemId;
        (void)buttonId;
    }

    void Open();
    void Close();
    // Closes the plane; the shell deletes it at the end of the tick.
    void Dispose();
    bool IsOpen() const { return m_bOpen; }
    bool IsClosed() const { return !m_bOpen; }
    bool IsModal() const { return m_bModal; }
    bool IsDisposed() const { return m_bDisposed; }
    // Empties the plane for a new room: widgets, features, props and the capture go.
    void Clear();

    i32 GetX() const { return m_iLeft; }
    i32 GetY() const { return m_iTop; }
    i32 GetWidth() const { return m_iRight - m_iLeft; }
    i32 GetHeight() const { return m_iBottom - m_iTop; }
    void MoveTo(i32 x, i32 y);
    void SetSize(i32 width, i32 height);
    void SetTitleBarHeight(i32 rows) { m_iTitleBarHeight = rows; }
    i32 GetTitleBarHeight() const { return m_iTitleBarHeight; }
    bool IsDragging() const { return m_bDragging; }
    vekPlane* GetParent() const { return m_poParent; }
    VWindow* GetWindow() const { return m_poWindow; }

    // Loads the picture and lets it place and size the plane; unchanged values do nothing.
    void SetBackgroundView(i32 viewNumber, i32 cel);
    i32 GetBackgroundViewNumber() const { return m_iBackgroundView; }
    vekView* GetBackgroundView() const { return m_poBackgroundView; }
    void SetBackgroundColor(u32 colour);
    void ClearBackgroundColor();
    // The part of the plane its background covers fully (plane coordinates).
    const Rect& GetOpaqueRect() const { return m_rOpaque; }

    // Keeps the cast in descending priority; a feature goes behind those of its own priority.
    void AddToCast(vekFeature* feature);
    void RemoveFromCast(vekFeature* feature);
    void ResortCast(vekFeature* feature);
    bool IsInCast(vekFeature* feature) const;
    const vekList& GetCast() const { return m_oCast; }
    i32 GetCastSize() const { return m_oCast.Size(); }
    void AddProp(vekProp* prop);
    void RemoveProp(vekProp* prop);
    const vekList& GetProps() const { return m_oProps; }
    // The capture feature gets every event of the plane first; null releases it.
    void SetCapture(vekFeature* feature);
    vekFeature* GetCapture() const { return m_poCapture; }
    vekText* SetFocusText(vekText* text);
    vekText* GetFocusText() const { return m_poFocusText; }
    i32 GetMouseX() const { return m_iMouseX; }
    i32 GetMouseY() const { return m_iMouseY; }

    // Drawing in plane coordinates into the window's frame buffer; colours are 0xAABBGGRR.
    void DrawPixel(i32 x, i32 y, u32 colour, i32 mode);
    void DrawHLine(i32 x1, i32 x2, i32 y, u32 colour, i32 mode);
    void DrawVLine(i32 x, i32 y1, i32 y2, u32 colour, i32 mode);
    void FillRect(i32 left, i32 top, i32 right, i32 bottom, u32 colour, i32 mode);
    void InvalidateRect(const Rect& rect);
    void InvalidateAll();
    // Redraws r (plane coordinates) from the planes below through this plane and those above
    // up to the stop plane; false, drawing nothing, when this plane does not cover any of it.
    bool UpdateRect(const Rect& rect, vekPlane* stopPlane);
    bool DrawCast(const Rect& rect, bool withBackground);
    void RemapColors(double factor, i32 second = 0);

    // The widget lists (their add, find and remove operations come with the widgets).
    vekList& GetWidgets(vekWidgetKind kind) { return m_aWidgets[kind]; }
    // Deletes every widget of every list.
    void DisposeWidgets();
    void AddWidget(vekWidgetKind kind, vekFeature* widget);
    // A new rectangle (or the given one) in the rectangle list, initialised and shown; a black
    // fill colour means no fill.
    vekRect* AddRect(vekRect* rect, i32 id, i32 width, i32 height, i32 x, i32 y, i32 priority, u8 frameRed,
                     u8 frameGreen, u8 frameBlue, u8 fillRed, u8 fillGreen, u8 fillBlue);
    vekRect* GetRect(i32 id);
    void RemoveRect(vekRect* rect, i32 id);
    // Takes the first widget of the list that is the given one or has the id (-1 matches none)
    // out of the list, hides and deletes it.
    void RemoveWidget(vekWidgetKind kind, vekFeature* widget, i32 id);
    vekFeature* FindWidget(vekWidgetKind kind, i32 id);

    // Views, buttons, check boxes, radio groups, tabs and texts: each add makes the widget when
    // none is given, keeps it in its list, initialises and shows it.
    vekView* AddView(vekView* view, i32 id, i32 viewNumber, i32 x, i32 y, i32 priority, i32 cel, u8 level,
                     bool pixelHitTest);
    vekView* GetView(i32 id);
    void RemoveView(vekView* view, i32 id);
    // A normal font of -1 makes no label.
    vekButton* AddButton(vekButton* button, i32 id, i32 viewNumber, i32 x, i32 y, i32 priority, const char* label,
                         i32 normalFont, i32 pressedFont, i32 disabledFont, i32 hoverFont, char hotkey);
    vekButton* GetButton(i32 id);
    void RemoveButton(vekButton* button, i32 id);
    vekCheckBox* AddCheckBox(vekCheckBox* box, i32 id, i32 viewNumber, i32 x, i32 y, i32 priority, const char* label,
                             i32 normalFont, i32 pressedFont, i32 disabledFont, i32 hoverFont, i32 labelDx, i32 labelDy);
    vekCheckBox* GetCheckBox(i32 id);
    void RemoveCheckBox(vekCheckBox* box, i32 id);
    // Answer the group, found by its id or made.
    vekRadioButtonGroup* AddRadioButton(vekRadioButton* button, vekRadioButtonGroup* group, i32 buttonId, i32 groupId,
                                        i32 viewNumber, i32 x, i32 y, i32 priority, const char* label, i32 normalFont,
                                        i32 pressedFont, i32 disabledFont, i32 hoverFont, i32 labelDx, i32 labelDy);
    vekRadioButtonGroup* GetRadioButtonGroup(i32 id);
    vekRadioButton* GetRadioButton(i32 buttonId, i32 groupId);
    void RemoveRadioButtonGroup(vekRadioButtonGroup* group, i32 id);
    vekTabGroup* AddTab(vekTab* tab, vekTabGroup* group, i32 tabId, i32 groupId, i32 viewNumber, i32 x, i32 y,
                        i32 priority, const char* label, i32 normalFont, i32 pressedFont, i32 disabledFont,
                        i32 hoverFont);
    vekTabGroup* GetTabGroup(i32 id);
    vekTab* GetTab(i32 tabId, i32 groupId);
    // A line height of -1 keeps the font's.
    vekText* AddText(vekText* text, i32 id, const char* string, i32 font, i32 width, i32 height, i32 x, i32 y,
                     i32 priority, u32 alignment, i32 lineHeight);
    vekText* GetText(i32 id);
    void RemoveText(vekText* text, i32 id);
    void SetTextString(i32 id, const char* string);

    // Edit boxes, group boxes, sliders, scroll boxes, list boxes, spin boxes and drop-list
    // buttons: the arguments after the id are those of the widget's own initialiser.
    vekEditBox* AddEditBox(vekEditBox* box, i32 id, i32 background, i32 x, i32 y, const char* text, i32 font,
                           i32 width, i32 height, i32 textDx, i32 textDy, i32 priority, i32 maxLength,
                           u32 alignment);
    vekEditBox* GetEditBox(i32 id);
    void RemoveEditBox(vekEditBox* box, i32 id);
    // Null when no edit box has the id.
    const char* GetEditBoxString(i32 id);
    void SetEditBoxString(i32 id, const char* string);
    vekGroupBox* AddGroupBox(vekGroupBox* box, i32 id, const char* title, i32 font, i32 width, i32 height, i32 x,
                             i32 y, i32 priority, u8 lightRed, u8 lightGreen, u8 lightBlue, u8 darkRed,
                             u8 darkGreen, u8 darkBlue, bool filled);
    vekGroupBox* GetGroupBox(i32 id);
    void RemoveGroupBox(vekGroupBox* box, i32 id);
    vekSlider* AddSlider(vekSlider* slider, i32 id, i32 rulerView, i32 x, i32 y, i32 priority, i32 thumbView,
                         i32 thumbOffset, i32 rangeStart, i32 rangeEnd, i32 orientation, i32 minimum, i32 maximum);
    vekSlider* GetSlider(i32 id);
    vekScrollBox* AddScrollBox(vekScrollBox* box, i32 id, i32 background, i32 x, i32 y, i32 priority,
                               i32 orientation, i32 forwardView, i32 forwardDx, i32 forwardDy, i32 backwardView,
                               i32 backwardDx, i32 backwardDy, i32 thumbView, i32 thumbCrossOffset, i32 rangeStart,
                               i32 rangeEnd, i32 trackDx, i32 trackDy, i32 trackWidth, i32 trackHeight);
    vekScrollBox* GetScrollBox(i32 id);
    vekListBox* AddListBox(vekListBox* box, i32 id, i32 background, i32 x, i32 y, i32 priority, i32 orientation,
                           i32 forwardView, i32 forwardDx, i32 forwardDy, i32 backwardView, i32 backwardDx,
                           i32 backwardDy, i32 thumbView, i32 thumbCrossOffset, i32 rangeStart, i32 rangeEnd,
                           i32 trackDx, i32 trackDy, i32 trackWidth, i32 trackHeight, i32 textDx, i32 textDy,
                           i32 rowWidth, i32 rowHeight, i32 rowCount, i32 normalFont, i32 selectedFont,
                           i32 disabledFont, u8 selectedRed, u8 selectedGreen, u8 selectedBlue, i32 checkView);
    vekListBox* GetListBox(i32 id);
    void RemoveListBox(vekListBox* box, i32 id);
    vekSpinBox* AddSpinBox(vekSpinBox* box, i32 id, i32 background, i32 x, i32 y, i32 priority, i32 decrementView,
                           i32 decrementDx, i32 decrementDy, i32 incrementView, i32 incrementDx, i32 incrementDy,
                           const char* text, i32 font, i32 disabledFont, i32 textWidth, i32 textHeight, i32 textDx,
                           i32 textDy, i32 minimum, i32 maximum, i32 step, u32 alignment);
    vekSpinBox* GetSpinBox(i32 id);
    void RemoveSpinBox(vekSpinBox* box, i32 id);
    // A null button makes one on the menu with open mode 2; a normal font of -1 makes no label.
    vekDropListButton* AddDropListButton(vekDropListButton* button, i32 id, i32 viewNumber, i32 x, i32 y,
                                         i32 priority, i32 menuNumber, bool showChoice, const char* label,
                                         i32 normalFont, i32 pressedFont, i32 disabledFont, i32 hoverFont);
    vekDropListButton* GetDropListButton(i32 id);
    void RemoveDropListButton(vekDropListButton* button, i32 id);

protected:
    void UpdateBackground();
    void SetPlaneWindow(VWindow* window, bool owned);

private:
    struct EventSnapshot;
    void ClearSnapshotEntry(vekFeature* feature);
    void DragByTitleBar(vekEvent* event);
    void DrawLayers(const Rect& rect, bool withBackground);
    void DeleteRemaining(const char* assertion);

    vekList m_aWidgets[kWidgetKindCount];
    i32 m_iTop = 0;
    i32 m_iLeft = 0;
    i32 m_iBottom;
    i32 m_iRight;
    i32 m_iBackgroundView = -1;
    i32 m_iBackgroundCel = 0;
    bool m_bModal;
    i32 m_iTitleBarHeight = 28;
    bool m_bDragging = false;
    i32 m_iMouseX = 0;
    i32 m_iMouseY = 0;
    i32 m_iDragStartX = 0;
    i32 m_iDragStartY = 0;
    bool m_bOpen = false;
    vekList m_oCast;
    // The features an event is being handed to; grows only, to max(20, 2 x cast size).
    std::vector<vekFeature*> m_aSnapshot;
    i32 m_iSnapshotCount = 0;
    // Every hand-on in progress (a handler may pump events into this plane again).
    std::vector<EventSnapshot*> m_aActiveSnapshots;
    vekList m_oProps;
    bool m_bOwnsWindow = false;
    vekFeature* m_poCapture = nullptr;
    vekPlane* m_poPreviousDialog = nullptr;
    u32 m_uBackgroundColor = 0;
    bool m_bHasBackgroundColor = false;
    vekView* m_poBackgroundView = nullptr;  // owned, not in the cast
    Rect m_rOpaque;
    bool m_bDisposed = false;
    vekPlane* m_poParent;
    VWindow* m_poWindow = nullptr;
    vekText* m_poFocusText = nullptr;
};

// The redraw walk through the shell's planes (window coordinates). Below: from the plane just
// under the start plane (the top plane when none) down, until one covers the rectangle. Above:
// from the plane just over the given one (the bottom when none) up to the stop plane, excluded.
void UpdateRectInPlanesBelow(VWindow* window, const Rect& rect, vekPlane* startPlane);
void UpdateRectInPlanesAbove(VWindow* window, const Rect& rect, vekPlane* plane, vekPlane* stopPlane);
void UpdateRectInAllPlanes(VWindow* window, const Rect& rect);
