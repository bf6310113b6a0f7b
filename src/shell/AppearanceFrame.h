#pragma once
// What the backgrounds, cards and environment dialogs share: the row of OK, Cancel and Apply
// buttons, their list boxes with a numbered value per entry, and the logged-in player whose
// looks they change.
#include "base/Types.h"
#include "veklib/vekListBox.h"

#include <functional>

struct GameSettings;
class vekEvent;
class vekFeature;
class vekPlane;

// The buttons' ids and what they do.
enum : i32 {
    kAppearanceOk = 0,      // apply, then close
    kAppearanceCancel = 1,  // close
    kAppearanceApply = 2,   // apply and stay open
};

// A list entry that stands for a picture or song number.
class NumberedListText : public vekListBoxItem {
public:
    i32 value = 0;
};

// Buttons 0, 1 and 2, 90 pixels apart from (x, y); Enter is OK, Escape cancels.
void AddAppearanceButtons(vekPlane* dialog, i32 x, i32 y);
// A list of rows 200 x 16 from (7, 24) in the look of the appearance dialogs. forwardY is the
// down arrow's y; the thumb travels from thumbStart to thumbEnd on a track of trackHeight from
// (210, trackY).
vekListBox* AddAppearanceList(vekPlane* dialog, i32 id, i32 picture, i32 x, i32 y, i32 rows, i32 forwardY,
                              i32 thumbStart, i32 thumbEnd, i32 trackY, i32 trackHeight);
// Empties the list and fills it with count entries, the number of entry i and its name, sorted
// by name; with a last text, an entry of number -1 follows the sorted ones.
void FillNumberedList(vekListBox* list, i32 count, const std::function<i32(i32)>& numberAt,
                      const std::function<const char*(i32)>& nameOf, const char* last);
// The number of the selected entry, or fallback when nothing is selected.
i32 GetSelectedNumber(vekListBox* list, i32 fallback);
// Selects the first entry with the number (scrolled into view); none matching: no selection.
void SelectNumber(vekListBox* list, i32 value);

// A control of a dialog and the text of its help line.
struct HelpLine {
    vekFeature* control;
    i32 text;
};
// The text of the first control that exists and holds the event; 0 when none does.
i32 FindHelpText(vekEvent* event, const HelpLine* lines, i32 count);

// The logged-in player's record; an empty seat is reported. Null without a shell or player.
GameSettings* LoggedInSettings();

// The openers and closers of the three: one dialog of each at a time, made, built and centred
// when there is none, opened every time; closing disposes of it and forgets it.
template <typename Dialog>
void OpenSingleDialog(Dialog*& dialog)
{
    if (!dialog) {
        dialog = new Dialog;
        dialog->Build();
        dialog->Center(0, 0);
    }
    dialog->Open();
}

template <typename Dialog>
void DisposeSingleDialog(Dialog*& dialog)
{
    if (!dialog)
        return;
    dialog->Dispose();
    dialog = nullptr;
}

// What a dialog's buttons do, given its apply and close operations.
template <typename Apply, typename Close>
void DoAppearanceButton(i32 id, Apply apply, Close close)
{
    if (id == kAppearanceOk || id == kAppearanceApply)
        apply();
    if (id == kAppearanceOk || id == kAppearanceCancel)
        close();
}
