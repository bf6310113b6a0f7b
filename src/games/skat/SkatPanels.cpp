/*
 * Makes the texts and pictures of the top panels on the shell's main plane and looks up player
 * names for them, passing a missing shell or plane on as null instead of failing.
 */
#include "games/skat/SkatPanels.h"

#include "card/TableContext.h"
#include "games/skat/SkatState.h"
#include "veklib/vekPlane.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

vekPlane* GetSkatPanelPlane() { return VEKshell ? VEKshell->pMainPlane : nullptr; }

vekText* AddSkatPanelText(vekPlane* plane, i32 id, const char* text, i32 font, i32 width, i32 height, i32 x, i32 y,
                          i32 priority, u32 alignment, i32 lineHeight)
{
    return plane ? plane->AddText(nullptr, id, text, font, width, height, x, y, priority, alignment, lineHeight)
                 : nullptr;
}

vekView* AddSkatPanelView(vekPlane* plane, i32 id, i32 view, i32 x, i32 y, i32 priority)
{
    return plane ? plane->AddView(nullptr, id, view, x, y, priority, 0, 255, false) : nullptr;
}

const char* GetSkatPlayerName(int player)
{
    // The room's first refresh comes before the third player is moved to the right-hand seat.
    const int seat = SkatState::PlayerToSeat(player);
    // The empty seat is ruled out before its name is asked for, and a null name becomes "", so
    // callers can use the result as a string unchecked.
    if (GetTableContext().IsPlayerEmpty(seat))
        return "";
    const char* name = GetTableContext().GetPlayerName(seat);
    return name ? name : "";
}
