/*
 * Creates the Tarot table's pictures, texts and controls on a plane passed in by the caller, and
 * looks up seat details in the table context. Every creator accepts a null plane, so the result of
 * GetTarotMainPlane() can be handed on unchecked; those that return a pointer then return null,
 * which the caller must test before use.
 */
#include "games/tarot/TarotDisplayPlane.h"

#include "card/TableContext.h"
#include "games/tarot/TarotDisplayResources.h"
#include "base/MessageTexts.h"
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekPlane.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

namespace {

constexpr i32 kLabelMargin = 20;

}  // namespace

vekPlane* GetTarotMainPlane() { return VEKshell ? VEKshell->pMainPlane : nullptr; }

vekView* AddTarotView(vekPlane* plane, i32 view, i32 x, i32 y, i32 priority)
{
    return plane ? plane->AddView(nullptr, -1, view, x, y, priority, 0, 255, false) : nullptr;
}

vekText* AddTarotText(vekPlane* plane, const char* text, i32 font, i32 width, i32 height, i32 x, i32 y, i32 priority,
                      u32 alignment)
{
    return plane ? plane->AddText(nullptr, -1, text, font, width, height, x, y, priority, alignment, -1) : nullptr;
}

// The text is a message id, looked up here, whereas AddTarotText takes the characters themselves.
vekButton* AddTarotButton(vekPlane* plane, i32 id, i32 view, i32 x, i32 y, i32 priority, i32 text, char hotkey)
{
    return plane ? plane->AddButton(nullptr, id, view, x, y, priority, ::GetText(text), TAROT_FONT_BUTTON,
                                    TAROT_FONT_BUTTON_PRESSED, TAROT_FONT_BUTTON_DISABLED, -1, hotkey)
                 : nullptr;
}

vekCheckBox* AddTarotCheckBox(vekPlane* plane, i32 id, i32 x, i32 y, i32 priority, i32 text)
{
    return plane ? plane->AddCheckBox(nullptr, id, TAROT_VIEW_CHECK_BOX, x, y, priority, ::GetText(text),
                                      TAROT_FONT_LABEL, TAROT_FONT_PRESSED, TAROT_FONT_DISABLED, -1, kLabelMargin, 0)
                 : nullptr;
}

void AddTarotRadioButton(vekPlane* plane, i32 id, i32 group, i32 x, i32 y, i32 priority, i32 text)
{
    if (plane)
        plane->AddRadioButton(nullptr, nullptr, id, group, TAROT_VIEW_RADIO, x, y, priority, ::GetText(text),
                              TAROT_FONT_LABEL, TAROT_FONT_PRESSED, TAROT_FONT_DISABLED, -1, kLabelMargin, 0);
}

// The sign test comes first, so -1, the flow's mark for no seat, gives false without reaching the
// table context.
bool IsTarotSeatHuman(int seat) { return seat >= 0 && GetTableContext().IsPlayerHuman(seat); }

const char* GetTarotPlayerName(int seat)
{
    // A missing name becomes an empty string, so callers can format the result without a null
    // test.
    const char* name = GetTableContext().GetPlayerName(seat);
    return name ? name : "";
}
