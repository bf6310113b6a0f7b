#pragma once
// Where the shell's dialog pictures leave room for their contents: a three-pixel frame with a
// gold rule inside it at pixel 7, and in titled dialogs a title band down to row 31. Contents
// keep inside the rule; titles stand in the band with a margin from it.
#include "base/Types.h"

class vekDialogBox;
class vekText;

// The first pixel inside the gold rule, on every side.
constexpr i32 kDialogInset = 8;
// The first row below the title band.
constexpr i32 kDialogTitleBandEnd = 31;
constexpr i32 kDialogTitleFont = 73;
// The smaller fonts a title or heading steps down to when a name makes it too wide.
constexpr i32 kDialogBoldLabelFont = 47;
constexpr i32 kDialogLabelFont = 31;
// Between the title and the gold rule at its ends.
constexpr i32 kTitleMargin = 6;

// The dialog's title, centred in its title band.
vekText* AddDialogTitle(vekDialogBox* dialog, i32 id, const char* text);
// A title that names players, whole: in the title font, or where it is too wide for the band in
// that, in bold label type or at last in plain label type.
void SetDialogTitleWhole(vekText* title, const char* text);
// An etched line across the dialog at row y, from rule to rule.
void AddDialogDivider(vekDialogBox* dialog, i32 y);
