#pragma once
// Small helpers every part of the Tarot table shares: the plane it draws on, pictures, texts,
// buttons and check boxes made there with the table's fonts, and the seats' players.
#include "base/Types.h"

class vekButton;
class vekCheckBox;
class vekPlane;
class vekText;
class vekView;

// The shell's main plane; null without a shell.
vekPlane* GetTarotMainPlane();
vekView* AddTarotView(vekPlane* plane, i32 view, i32 x, i32 y, i32 priority);
vekText* AddTarotText(vekPlane* plane, const char* text, i32 font, i32 width, i32 height, i32 x, i32 y, i32 priority,
                      u32 alignment);
// A button labelled with the text in the button font.
vekButton* AddTarotButton(vekPlane* plane, i32 id, i32 view, i32 x, i32 y, i32 priority, i32 text, char hotkey);
// A check box (or, with a radio group id, a radio button) with the label beside it.
vekCheckBox* AddTarotCheckBox(vekPlane* plane, i32 id, i32 x, i32 y, i32 priority, i32 text);
void AddTarotRadioButton(vekPlane* plane, i32 id, i32 group, i32 x, i32 y, i32 priority, i32 text);

bool IsTarotSeatHuman(int seat);
const char* GetTarotPlayerName(int seat);
