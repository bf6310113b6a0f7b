/*
 * Gives dialogs their common behaviour on top of a plane: placing, a title and etched decoration.
 * Sizes and colours come from the shell, with fixed fallbacks when there is none. An etched line
 * is a pair of thin rectangles, shadow and highlight, which the plane's AddRect makes.
 */
#include "veklib/vekDialogBox.h"

#include "veklib/vekEvent.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekRect.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"

namespace {
constexpr i32 kDialogWidth = 640;
constexpr i32 kDialogHeight = 480;
constexpr i32 kEtchedLinePriority = 1;
constexpr i32 kTitlePriority = 3;
constexpr i32 kTitleHeight = 20;

// The given parent wins; without one and without a shell the result is null.
vekPlane* ParentOrMain(vekPlane* parent) { return parent ? parent : (VEKshell ? VEKshell->pMainPlane : nullptr); }

}  // namespace

vekEtchedColours GetDialogEtchedColours()
{
    vekEtchedColours colours;
    // Without a shell both colours stay black, the defaults of the struct.
    if (!VEKshell)
        return colours;
    i32 rgb[3];
    VEKshell->GetDialogShadowColor(&rgb[0], &rgb[1], &rgb[2]);
    // The shell hands out whole integers; only the low 8 bits of each are kept.
    for (i32 i = 0; i < 3; ++i)
        colours.shadow[i] = static_cast<u8>(rgb[i]);
    VEKshell->GetDialogHighlightColor(&rgb[0], &rgb[1], &rgb[2]);
    for (i32 i = 0; i < 3; ++i)
        colours.highlight[i] = static_cast<u8>(rgb[i]);
    return colours;
}

vekDialogBox::vekDialogBox(bool modal, vekPlane* parent)
    : vekPlane(modal, ParentOrMain(parent), kDialogWidth, kDialogHeight)
{
}

vekDialogBox::~vekDialogBox()
{
    // The title goes before the base destructor takes down the plane it was set on.
    delete m_poTitle;
    m_poTitle = nullptr;
}

void vekDialogBox::SetTitle(const char* text, i32 font, i32 x, i32 y)
{
    if (!m_poTitle)
        m_poTitle = new vekText;
    m_poTitle->SetPlane(this);
    m_poTitle->InitText(text, font, GetWidth() - 20, kTitleHeight, x + 7, y + 3, kTitlePriority,
                        kAlignLeft | kAlignVCenter, -1);
    m_poTitle->Show();
}

void vekDialogBox::HandleEvent(vekEvent* event)
{
    // The plane handles the event first; claiming it beforehand could change what the plane does
    // with it.
    vekPlane::HandleEvent(event);
    if (claimsAllEvents)
        event->claimed = true;
}

void vekDialogBox::Center(i32 dx, i32 dy)
{
    const vekPlane* main = VEKshell ? VEKshell->pMainPlane : nullptr;
    const i32 mainWidth = main ? main->GetWidth() : kDialogWidth;
    const i32 mainHeight = main ? main->GetHeight() : kDialogHeight;
    // On a main plane 640 wide, a dialog 400 wide lands at x 120. The cast makes an offset of
    // 65535 count as -1.
    MoveTo((mainWidth - GetWidth()) / 2 + static_cast<i16>(dx), (mainHeight - GetHeight()) / 2 + static_cast<i16>(dy));
    if (m_poTitle)
        m_poTitle->SetWidth(GetWidth());
}

void vekDialogBox::DrawEtchedHLine(i32 x, i32 y, i32 length) { AddEtchedLine(x, y, length, 1, 1, 1); }

// The highlight moves right only: a line at (10, 20) is dark at x 10 and light at x 11, both
// starting at y 20.
void vekDialogBox::DrawEtchedVLine(i32 x, i32 y, i32 length) { AddEtchedLine(x, y, 1, length, 1, 0); }

void vekDialogBox::AddEtchedLine(i32 x, i32 y, i32 width, i32 height, i32 lightDx, i32 lightDy)
{
    if (!VEKshell)
        return;
    // Frame only: a black fill colour means no fill.
    const vekEtchedColours c = GetDialogEtchedColours();
    AddRect(nullptr, -1, width, height, x, y, kEtchedLinePriority, c.shadow[0], c.shadow[1], c.shadow[2], 0, 0, 0);
    AddRect(nullptr, -1, width, height, x + lightDx, y + lightDy, kEtchedLinePriority, c.highlight[0], c.highlight[1],
            c.highlight[2], 0, 0, 0);
}

vekGroupBox* vekDialogBox::AddEtchedGroupBox(vekGroupBox* box, i32 id, const char* title, i32 font, i32 width,
                                             i32 height, i32 x, i32 y, i32 priority)
{
    const vekEtchedColours c = GetDialogEtchedColours();
    return AddGroupBox(box, id, title, font, width, height, x, y, priority, c.shadow[0], c.shadow[1], c.shadow[2],
                       c.highlight[0], c.highlight[1], c.highlight[2], false);
}
