#pragma once
// What the panels along the top of the Skat table share: their texts and pictures are made once
// on the shell's main plane, which owns them.
#include "base/Types.h"

class vekPlane;
class vekText;
class vekView;

// The shell's main plane; null without a shell.
vekPlane* GetSkatPanelPlane();
// Null without a plane. A line height of -1 keeps the font's.
vekText* AddSkatPanelText(vekPlane* plane, i32 id, const char* text, i32 font, i32 width, i32 height, i32 x, i32 y,
                          i32 priority, u32 alignment, i32 lineHeight = -1);
vekView* AddSkatPanelView(vekPlane* plane, i32 id, i32 view, i32 x, i32 y, i32 priority);
// The player's name as the shell gives it, "" for an empty seat.
const char* GetSkatPlayerName(int player);
