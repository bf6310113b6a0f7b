/*
 * Builds and looks up the plane's larger input widgets, from edit boxes to drop-list buttons. An
 * add call takes the caller's widget or makes one, puts it in the list of its kind through
 * AddWidget, runs the widget's own initialiser, shows it and returns it for further setup. Lookups
 * search that same list through FindWidget and cast the result back to the concrete class. The id
 * reaches the widget through its initialiser, after it has joined the list, so an add call does
 * not check whether the id is already taken.
 */
#include "veklib/vekDropListButton.h"
#include "veklib/vekEditBox.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekListBox.h"
#include "veklib/vekPlane.h"
#include "veklib/vekScrollBox.h"
#include "veklib/vekSlider.h"
#include "veklib/vekSpinBox.h"

namespace {

// The given widget or a new one of that class, in its list and given the plane.
template <class Widget>
Widget* Adopt(vekPlane* plane, vekWidgetKind kind, Widget* widget)
{
    // A caller can pass an object of a derived class; null makes a plain Widget. The class needs a
    // default constructor even if its callers always pass an object, because this line is compiled
    // either way.
    if (!widget)
        widget = new Widget;
    // Widget must derive from vekFeature to be accepted here, and kind must be the list whose
    // getter casts to Widget; the compiler does not check that pairing.
    plane->AddWidget(kind, widget);
    return widget;
}

}  // namespace

vekEditBox* vekPlane::AddEditBox(vekEditBox* box, i32 id, i32 background, i32 x, i32 y, const char* text, i32 font,
                                 i32 width, i32 height, i32 textDx, i32 textDy, i32 priority, i32 maxLength,
                                 u32 alignment)
{
    // From here on box is not null, whether given or made, and it belongs to the plane, so the
    // caller must not delete it.
    box = Adopt(this, kWidgetEditBoxes, box);
    // The order differs from this method's own: font comes before text and the id goes last. Most
    // neighbours are plain i32, so a swapped pair would still compile.
    box->InitEditBox(background, x, y, font, text, width, height, textDx, textDy, priority, alignment, id);
    // The limit is set after the initial text has been handed over, so the initialiser runs with
    // whatever limit the box had before.
    box->SetMaxLength(maxLength);
    box->Show();
    return box;
}

// The cast is unchecked. It holds because AddEditBox puts only vekEditBox objects in this list; a
// direct AddWidget call with this kind must keep to that. A null result stays null through the
// cast.
vekEditBox* vekPlane::GetEditBox(i32 id) { return static_cast<vekEditBox*>(FindWidget(kWidgetEditBoxes, id)); }

// Either argument can select the box: (nullptr, 7) removes the first one with id 7, and (box, -1)
// removes exactly that box. With both given, an earlier box with the id is taken before the given
// one.
void vekPlane::RemoveEditBox(vekEditBox* box, i32 id) { RemoveWidget(kWidgetEditBoxes, box, id); }

const char* vekPlane::GetEditBoxString(i32 id)
{
    vekEditBox* box = GetEditBox(id);
    // Null tells a missing box apart from one with empty text. The pointer is the box's own
    // answer; no copy is made here.
    return box ? box->GetText() : nullptr;
}

void vekPlane::SetEditBoxString(i32 id, const char* string)
{
    // An unknown id is silently ignored, so a caller that must know whether the text arrived has
    // to check GetEditBox first.
    if (vekEditBox* box = GetEditBox(id))
        box->SetText(string);
}

vekGroupBox* vekPlane::AddGroupBox(vekGroupBox* box, i32 id, const char* title, i32 font, i32 width, i32 height,
                                   i32 x, i32 y, i32 priority, u8 lightRed, u8 lightGreen, u8 lightBlue, u8 darkRed,
                                   u8 darkGreen, u8 darkBlue, bool filled)
{
    box = Adopt(this, kWidgetGroupBoxes, box);
    // The colours travel as separate bytes, the light triple before the dark one, each in red,
    // green, blue order. Exchanging the triples would compile and swap the two shades.
    box->InitGroupBox(title, font, width, height, x, y, priority, lightRed, lightGreen, lightBlue, darkRed, darkGreen,
                      darkBlue, filled, id);
    box->Show();
    return box;
}

vekGroupBox* vekPlane::GetGroupBox(i32 id) { return static_cast<vekGroupBox*>(FindWidget(kWidgetGroupBoxes, id)); }

void vekPlane::RemoveGroupBox(vekGroupBox* box, i32 id) { RemoveWidget(kWidgetGroupBoxes, box, id); }

vekSlider* vekPlane::AddSlider(vekSlider* slider, i32 id, i32 rulerView, i32 x, i32 y, i32 priority, i32 thumbView,
                               i32 thumbOffset, i32 rangeStart, i32 rangeEnd, i32 orientation, i32 minimum,
                               i32 maximum)
{
    slider = Adopt(this, kWidgetSliders, slider);
    // rangeStart/rangeEnd and minimum/maximum are separate pairs with orientation between them.
    // All are i32, so only their position keeps them apart.
    slider->InitSlider(rulerView, x, y, priority, thumbView, thumbOffset, rangeStart, rangeEnd, orientation, minimum,
                       maximum, id);
    slider->Show();
    return slider;
}

vekSlider* vekPlane::GetSlider(i32 id) { return static_cast<vekSlider*>(FindWidget(kWidgetSliders, id)); }

vekScrollBox* vekPlane::AddScrollBox(vekScrollBox* box, i32 id, i32 background, i32 x, i32 y, i32 priority,
                                     i32 orientation, i32 forwardView, i32 forwardDx, i32 forwardDy,
                                     i32 backwardView, i32 backwardDx, i32 backwardDy, i32 thumbView,
                                     i32 thumbCrossOffset, i32 rangeStart, i32 rangeEnd, i32 trackDx, i32 trackDy,
                                     i32 trackWidth, i32 trackHeight)
{
    box = Adopt(this, kWidgetScrollBoxes, box);
    // Orientation comes straight after priority here, whereas InitSlider takes it after the range.
    // No minimum or maximum is passed for a scroll box.
    box->InitScrollBox(background, x, y, priority, orientation, forwardView, forwardDx, forwardDy, backwardView,
                       backwardDx, backwardDy, thumbView, thumbCrossOffset, rangeStart, rangeEnd, trackDx, trackDy,
                       trackWidth, trackHeight, id);
    box->Show();
    return box;
}

vekScrollBox* vekPlane::GetScrollBox(i32 id)
{
    return static_cast<vekScrollBox*>(FindWidget(kWidgetScrollBoxes, id));
}

vekListBox* vekPlane::AddListBox(vekListBox* box, i32 id, i32 background, i32 x, i32 y, i32 priority,
                                 i32 orientation, i32 forwardView, i32 forwardDx, i32 forwardDy, i32 backwardView,
                                 i32 backwardDx, i32 backwardDy, i32 thumbView, i32 thumbCrossOffset, i32 rangeStart,
                                 i32 rangeEnd, i32 trackDx, i32 trackDy, i32 trackWidth, i32 trackHeight, i32 textDx,
                                 i32 textDy, i32 rowWidth, i32 rowHeight, i32 rowCount, i32 normalFont,
                                 i32 selectedFont, i32 disabledFont, u8 selectedRed, u8 selectedGreen,
                                 u8 selectedBlue, i32 checkView)
{
    box = Adopt(this, kWidgetListBoxes, box);
    // Up to trackHeight the arguments run in the same order as for InitScrollBox; the text, row,
    // font, colour and check arguments follow, and the id again closes the list.
    box->InitListBox(background, x, y, priority, orientation, forwardView, forwardDx, forwardDy, backwardView,
                     backwardDx, backwardDy, thumbView, thumbCrossOffset, rangeStart, rangeEnd, trackDx, trackDy,
                     trackWidth, trackHeight, textDx, textDy, rowWidth, rowHeight, rowCount, normalFont,
                     selectedFont, disabledFont, selectedRed, selectedGreen, selectedBlue, checkView, id);
    box->Show();
    return box;
}

vekListBox* vekPlane::GetListBox(i32 id) { return static_cast<vekListBox*>(FindWidget(kWidgetListBoxes, id)); }

void vekPlane::RemoveListBox(vekListBox* box, i32 id) { RemoveWidget(kWidgetListBoxes, box, id); }

vekSpinBox* vekPlane::AddSpinBox(vekSpinBox* box, i32 id, i32 background, i32 x, i32 y, i32 priority,
                                 i32 decrementView, i32 decrementDx, i32 decrementDy, i32 incrementView,
                                 i32 incrementDx, i32 incrementDy, const char* text, i32 font, i32 disabledFont,
                                 i32 textWidth, i32 textHeight, i32 textDx, i32 textDy, i32 minimum, i32 maximum,
                                 i32 step, u32 alignment)
{
    box = Adopt(this, kWidgetSpinBoxes, box);
    // The decrement part comes before the increment part, while scroll and list boxes take forward
    // before backward. Here text precedes font, unlike in InitEditBox.
    box->InitSpinBox(background, x, y, priority, decrementView, decrementDx, decrementDy, incrementView, incrementDx,
                     incrementDy, text, font, disabledFont, textWidth, textHeight, textDx, textDy, minimum, maximum,
                     step, alignment, id);
    box->Show();
    return box;
}

vekSpinBox* vekPlane::GetSpinBox(i32 id) { return static_cast<vekSpinBox*>(FindWidget(kWidgetSpinBoxes, id)); }

void vekPlane::RemoveSpinBox(vekSpinBox* box, i32 id) { RemoveWidget(kWidgetSpinBoxes, box, id); }

vekDropListButton* vekPlane::AddDropListButton(vekDropListButton* button, i32 id, i32 viewNumber, i32 x, i32 y,
                                               i32 priority, i32 menuNumber, bool showChoice, const char* label,
                                               i32 normalFont, i32 pressedFont, i32 disabledFont, i32 hoverFont)
{
    // Adopt cannot be used because this constructor takes arguments. menuNumber and showChoice
    // matter only for a button made here; a given one keeps what it was constructed with.
    if (!button)
        button = new vekDropListButton(menuNumber, 2, showChoice);
    AddWidget(kWidgetDropListButtons, button);
    button->InitView(viewNumber, x, y, priority, id);
    // With a normal font of -1 the label and the other three fonts are not used at all. The two
    // zeros stand where check boxes pass labelDx and labelDy.
    if (normalFont != -1)
        button->SetLabel(label, normalFont, pressedFont, disabledFont, hoverFont, 0, 0);
    button->Show();
    return button;
}

vekDropListButton* vekPlane::GetDropListButton(i32 id)
{
    return static_cast<vekDropListButton*>(FindWidget(kWidgetDropListButtons, id));
}

void vekPlane::RemoveDropListButton(vekDropListButton* button, i32 id)
{
    // The matching button is deleted, so pointers to it, including the argument, must not be used
    // afterwards.
    RemoveWidget(kWidgetDropListButtons, button, id);
}
