/*
 * Builds, finds and removes the plane's simpler controls and lets their texts be changed by id.
 * Views, buttons, check boxes and texts go directly into a list of the plane, while radio buttons
 * and tabs go into a group and only the group sits in the plane's list. Adding one of those
 * therefore returns the group, and finding one takes two lookups, first the group and then the
 * member. An add call joins the widget to its plane or group before initialising it, and shows it
 * last.
 */
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekTab.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

vekView* vekPlane::AddView(vekView* view, i32 id, i32 viewNumber, i32 x, i32 y, i32 priority, i32 cel, u8 level,
                           bool pixelHitTest)
{
    if (!view)
        view = new vekView;
    AddWidget(kWidgetViews, view);
    view->InitView(viewNumber, x, y, priority, id);
    // These settings follow InitView so that it cannot overwrite them, and precede Show so that
    // the view is shown with its final cel and level.
    view->SetCel(cel);
    view->SetLevel(level);
    view->SetPixelHitTest(pixelHitTest);
    view->Show();
    return view;
}

// The unchecked cast relies on this list holding only vekView objects, which AddView ensures by
// its parameter type.
vekView* vekPlane::GetView(i32 id) { return static_cast<vekView*>(FindWidget(kWidgetViews, id)); }

void vekPlane::RemoveView(vekView* view, i32 id) { RemoveWidget(kWidgetViews, view, id); }

vekButton* vekPlane::AddButton(vekButton* button, i32 id, i32 viewNumber, i32 x, i32 y, i32 priority,
                               const char* label, i32 normalFont, i32 pressedFont, i32 disabledFont, i32 hoverFont,
                               char hotkey)
{
    if (!button)
        button = new vekButton;
    AddWidget(kWidgetButtons, button);
    button->InitView(viewNumber, x, y, priority, id);
    // A normal font of -1 skips the label, so label and the other fonts are then ignored.
    if (normalFont != -1)
        button->SetLabel(label, normalFont, pressedFont, disabledFont, hoverFont, 0, 0);
    // This runs on every call, so a hotkey set earlier on a given button is replaced.
    button->SetHotkey(hotkey);
    button->Show();
    return button;
}

vekButton* vekPlane::GetButton(i32 id) { return static_cast<vekButton*>(FindWidget(kWidgetButtons, id)); }

void vekPlane::RemoveButton(vekButton* button, i32 id) { RemoveWidget(kWidgetButtons, button, id); }

vekCheckBox* vekPlane::AddCheckBox(vekCheckBox* box, i32 id, i32 viewNumber, i32 x, i32 y, i32 priority,
                                   const char* label, i32 normalFont, i32 pressedFont, i32 disabledFont,
                                   i32 hoverFont, i32 labelDx, i32 labelDy)
{
    if (!box)
        box = new vekCheckBox;
    AddWidget(kWidgetCheckBoxes, box);
    box->InitView(viewNumber, x, y, priority, id);
    // There is no test for -1 as in AddButton: the label and fonts are passed on whatever their
    // values.
    box->SetLabel(label, normalFont, pressedFont, disabledFont, hoverFont, labelDx, labelDy);
    box->Show();
    return box;
}

vekCheckBox* vekPlane::GetCheckBox(i32 id) { return static_cast<vekCheckBox*>(FindWidget(kWidgetCheckBoxes, id)); }

void vekPlane::RemoveCheckBox(vekCheckBox* box, i32 id) { RemoveWidget(kWidgetCheckBoxes, box, id); }

namespace {

// The group of that id in the list, else the given one or a new one, joined to the plane.
template <class Group>
Group* FindOrAddGroup(vekPlane* plane, vekWidgetKind kind, Group* group, i32 groupId, i32 priority)
{
    // A given group wins over groupId; the id is searched for only when group is null.
    if (!group)
        group = static_cast<Group*>(plane->FindWidget(kind, groupId));
    // A group already in the list is returned untouched, so its id and priority stay as they were.
    // Adding buttons 1 and 2 with a null group and groupId 10 makes the group on the first call
    // and finds it here on the second.
    if (group && plane->GetWidgets(kind).Contains(group))
        return group;
    // Two cases get this far: a caller's group that is not yet in the list, and null because the
    // search by id found none.
    if (!group)
        group = new Group;
    plane->AddWidget(kind, group);
    // The id set here is what lets the next call with the same groupId find this group instead of
    // making another.
    group->SetId(groupId);
    group->Init();
    group->SetPriority(priority);
    return group;
}

}  // namespace

vekRadioButtonGroup* vekPlane::AddRadioButton(vekRadioButton* button, vekRadioButtonGroup* group, i32 buttonId,
                                              i32 groupId, i32 viewNumber, i32 x, i32 y, i32 priority,
                                              const char* label, i32 normalFont, i32 pressedFont,
                                              i32 disabledFont, i32 hoverFont, i32 labelDx, i32 labelDy)
{
    group = FindOrAddGroup(this, kWidgetRadioButtonGroups, group, groupId, priority);
    if (!button)
        button = new vekRadioButton;
    // The button joins the group and not a plane list, so buttonId need only be unique within its
    // group.
    group->AddButton(button);
    // The button takes this call's priority even when the group existed before and kept its own.
    button->InitView(viewNumber, x, y, priority, buttonId);
    button->SetLabel(label, normalFont, pressedFont, disabledFont, hoverFont, labelDx, labelDy);
    button->Show();
    return group;
}

vekRadioButtonGroup* vekPlane::GetRadioButtonGroup(i32 id)
{
    return static_cast<vekRadioButtonGroup*>(FindWidget(kWidgetRadioButtonGroups, id));
}

vekRadioButton* vekPlane::GetRadioButton(i32 buttonId, i32 groupId)
{
    vekRadioButtonGroup* group = GetRadioButtonGroup(groupId);
    // A missing group gives null without a search for the button.
    return group ? group->FindButton(buttonId) : nullptr;
}

void vekPlane::RemoveRadioButtonGroup(vekRadioButtonGroup* group, i32 id)
{
    RemoveWidget(kWidgetRadioButtonGroups, group, id);
}

vekTabGroup* vekPlane::AddTab(vekTab* tab, vekTabGroup* group, i32 tabId, i32 groupId, i32 viewNumber, i32 x, i32 y,
                              i32 priority, const char* label, i32 normalFont, i32 pressedFont, i32 disabledFont,
                              i32 hoverFont)
{
    group = FindOrAddGroup(this, kWidgetTabGroups, group, groupId, priority);
    if (!tab)
        tab = new vekTab;
    group->AddTab(tab);
    tab->InitView(viewNumber, x, y, priority, tabId);
    // Tabs pass no label offsets, unlike radio buttons and check boxes.
    tab->SetLabel(label, normalFont, pressedFont, disabledFont, hoverFont);
    tab->Show();
    return group;
}

vekTabGroup* vekPlane::GetTabGroup(i32 id) { return static_cast<vekTabGroup*>(FindWidget(kWidgetTabGroups, id)); }

vekTab* vekPlane::GetTab(i32 tabId, i32 groupId)
{
    vekTabGroup* group = GetTabGroup(groupId);
    return group ? group->FindTab(tabId) : nullptr;
}

vekText* vekPlane::AddText(vekText* text, i32 id, const char* string, i32 font, i32 width, i32 height, i32 x, i32 y,
                           i32 priority, u32 alignment, i32 lineHeight)
{
    if (!text)
        text = new vekText;
    AddWidget(kWidgetTexts, text);
    // This comes before InitText so that the line height is already in place when the string and
    // font arrive.
    if (lineHeight != -1)
        text->SetLineHeight(lineHeight);
    text->InitText(string, font, width, height, x, y, priority, alignment, id);
    text->Show();
    return text;
}

vekText* vekPlane::GetText(i32 id) { return static_cast<vekText*>(FindWidget(kWidgetTexts, id)); }

void vekPlane::RemoveText(vekText* text, i32 id) { RemoveWidget(kWidgetTexts, text, id); }

void vekPlane::SetTextString(i32 id, const char* string)
{
    // Nothing happens when no text has the id.
    if (vekText* text = GetText(id))
        text->SetText(string);
}
