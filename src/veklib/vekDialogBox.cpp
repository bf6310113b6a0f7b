#include "veklib/vekDialogBox.h"

#include "veklib/vekEvent.h"
#include "veklib/vekRect.h"
#include "veklib/vekShell.h"

namespace {
constexpr i32 kDialogWidth = 640;
constexpr i32 kDialogHeight = 480;
constexpr i32 kEtchedLinePriority = 1;

vekPlane* ParentOrMain(vekPlane* parent) { return parent ? parent : (VEKshell ? VEKshell->pMainPlane : nullptr); }

u8 Channel(i32 value) { return static_cast<u8>(value); }
}  // namespace

vekDialogBox::vekDialogBox(bool modal, vekPlane* parent)
    : vekPlane(modal, ParentOrMain(parent), kDialogWidth, kDialogHeight)
{
}

void vekDialogBox::HandleEvent(vekEvent* event)
{
    vekPlane::HandleEvent(event);
    if (claimsAllEvents)
        event->claimed = true;
}

void vekDialogBox::Center(i32 dx, i32 dy)
{
    const vekPlane* main = VEKshell ? VEKshell->pMainPlane : nullptr;
    const i32 mainWidth = main ? main->GetWidth() : kDialogWidth;
    const i32 mainHeight = main ? main->GetHeight() : kDialogHeight;
    MoveTo((mainWidth - GetWidth()) / 2 + static_cast<i16>(dx), (mainHeight - GetHeight()) / 2 + static_cast<i16>(dy));
}

void vekDialogBox::DrawEtchedHLine(i32 x, i32 y, i32 length) { AddEtchedLine(x, y, length, 1, 1, 1); }

void vekDialogBox::DrawEtchedVLine(i32 x, i32 y, i32 length) { AddEtchedLine(x, y, 1, length, 1, 0); }

void vekDialogBox::AddEtchedLine(i32 x, i32 y, i32 width, i32 height, i32 lightDx, i32 lightDy)
{
    if (!VEKshell)
        return;
    i32 r, g, b;
    // Frame only: a black fill colour means no fill.
    VEKshell->GetDialogShadowColor(&r, &g, &b);
    AddRect(nullptr, -1, width, height, x, y, kEtchedLinePriority, Channel(r), Channel(g), Channel(b), 0, 0, 0);
    VEKshell->GetDialogHighlightColor(&r, &g, &b);
    AddRect(nullptr, -1, width, height, x + lightDx, y + lightDy, kEtchedLinePriority, Channel(r), Channel(g),
            Channel(b), 0, 0, 0);
}
