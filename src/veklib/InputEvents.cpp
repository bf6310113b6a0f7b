/*
 * Turns raw mouse and key input into vekEvents and passes them to the shell link's HandleEvent.
 * The window layer calls the InputLink object defined here, which forwards to the Send functions;
 * these set type and modifiers, ask the link for a target plane and drop the event when there is
 * none. The variables at the top carry the last move and the last left press from call to call,
 * with no lock around them.
 */
#include "veklib/InputEvents.h"
#include "veklib/ShellLink.h"
#include "veklib/platform/InputLink.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/VirtualKeys.h"
#include "veklib/vekEvent.h"

#include <cstdlib>

namespace {

constexpr i32 kDoubleClickRadius = 5;

// Between calls of the event builders.
i32 g_lastMoveX = -1000;
i32 g_lastMoveY = -1000;
u32 g_lastDownTime = 0;
i32 g_lastDownX = 0;
i32 g_lastDownY = 0;
// 0 means no block; otherwise the last moment at which a double click is still refused.
u32 g_doubleClickBlockedUntil = 0;

i32 KeyBits()
{
    return (IsShiftKeyDown() ? kModShift : 0) | (IsControlKeyDown() ? kModControl : 0) |
           (IsAltKeyDown() ? kModAlt : 0);
}

// Addresses the event to the plane, its position made relative to it; false when there is none.
bool AddressTo(vekEvent& event, vekPlane* plane)
{
    if (!plane)
        return false;
    i32 left = 0, top = 0;
    GetShellLink()->GetPlaneOrigin(plane, &left, &top);
    event.x -= left;
    event.y -= top;
    event.plane = plane;
    return true;
}

// Compares this press with the last one and then remembers it, so it must run once per press. With
// an interval of 500, presses at 1000 and 1300 make a double click and block the next until 2300,
// so a press at 1600 is single.
bool IsDoubleClick(i32 x, i32 y)
{
    u32 now = GetSystemMilliseconds();
    u32 interval = GetDoubleClickMs();
    if (g_doubleClickBlockedUntil != 0 && now > g_doubleClickBlockedUntil)
        g_doubleClickBlockedUntil = 0;
    // The unsigned difference stays right when the millisecond counter wraps between two presses.
    // Each axis is checked alone: 5 pixels off in both x and y passes, 6 in either does not.
    bool isDouble = g_doubleClickBlockedUntil == 0 && now - g_lastDownTime <= interval &&
                    std::abs(x - g_lastDownX) <= kDoubleClickRadius &&
                    std::abs(y - g_lastDownY) <= kDoubleClickRadius;
    if (isDouble)
        g_doubleClickBlockedUntil = now + 2 * interval;
    g_lastDownTime = now;
    g_lastDownX = x;
    g_lastDownY = y;
    return isDouble;
}

void SendKeyTypeEvent(VWindow* window, u8 keyCode, i32 modifiers, bool down, bool up)
{
    if (!GetShellLink())
        return;
    vekEvent event;
    // down wins over up; with neither set the event is a key press.
    event.type = down ? kEventKeyDown : (up ? kEventKeyUp : kEventKeyPress);
    event.keyCode = keyCode;
    event.modifiers = modifiers | KeyBits();
    event.plane = GetShellLink()->GetEventPlane(0, 0, window);
    if (event.plane)
        GetShellLink()->HandleEvent(event);
}

// The window layer's input goes to the event builders while a shell exists.
class EngineInput : public InputLink {
public:
    void MouseMove(i32 x, i32 y) override { SendMouseMoveEvent(x, y); }
    void MouseButton(VWindow* window, i32 x, i32 y, bool rightButton, bool down) override
    {
        SendMouseButtonEvent(window, x, y, rightButton, down);
    }
    void MouseWheel(VWindow* window, i32 x, i32 y, i32 delta) override
    {
        SendMouseWheelEvent(window, x, y, delta);
    }
    void Key(VWindow* window, u8 character, bool down, bool up) override
    {
        SendKeyEvent(window, character, down, up);
    }
    void NavigationKey(VWindow* window, u32 virtualKey, bool down, bool up) override
    {
        SendNavigationKeyEvent(window, virtualKey, down, up);
    }
    // The :: is needed: a plain RequestQuit() would find this member and call itself without end.
    void RequestQuit() override { ::RequestQuit(); }
    bool CanToggleFullScreen() override { return ::CanToggleFullScreen(); }
};

EngineInput g_engineInput;

}  // namespace

void InstallEngineInput(bool installed) { SetInputLink(installed ? &g_engineInput : nullptr); }

void SendMouseMoveEvent(i32 x, i32 y)
{
    if (!GetShellLink() || !GetShellLink()->HasRoom())
        return;
    vekEvent event;
    event.type = kEventMouseMove;
    event.modifiers = KeyBits();
    event.x = x;
    event.y = y;
    if (!AddressTo(event, GetShellLink()->GetMainPlane()))
        return;
    // Compared after the position was made relative to the plane, so a plane that moved under a
    // resting pointer still gives an event.
    if (event.x == g_lastMoveX && event.y == g_lastMoveY)
        return;
    g_lastMoveX = event.x;
    g_lastMoveY = event.y;
    GetShellLink()->HandleEvent(event);
}

void SendMouseButtonEvent(VWindow* window, i32 x, i32 y, bool rightButton, bool down)
{
    if (!GetShellLink())
        return;
    // IsDoubleClick stands last so that only left presses, with double clicks enabled, change its
    // memory. It runs before the plane lookup, so a press that hits no plane still counts as the
    // first of a pair.
    bool isDouble = !rightButton && down && GetShellLink()->IsDoubleClickEnabled() && IsDoubleClick(x, y);
    vekEvent event;
    event.type = down ? kEventButtonDown : kEventButtonUp;
    event.modifiers = (rightButton ? kModRightButton : kModLeftButton) | KeyBits();
    event.x = x;
    event.y = y;
    if (!AddressTo(event, GetShellLink()->GetEventPlane(x, y, window)))
        return;
    if (isDouble)
        event.modifiers |= kModDoubleClick;
    GetShellLink()->HandleEvent(event);
    if (!isDouble)
        return;
    // The second click also reaches the screen objects as a right click with the double-click
    // bit, so that whatever acts on a right click acts on a double click too.
    const struct {
        i32 type;
        i32 modifiers;  // 0: as the event stands
    } follow[3] = {{kEventButtonUp, 0},
                   {kEventButtonDown, kModDoubleClick | kModRightButton},
                   {kEventButtonUp, kModDoubleClick | kModRightButton}};
    // A double click thus sends four events: left press, left release, right press, right release.
    // The last two carry just the listed bits, without Shift, Control or Alt.
    for (const auto& next : follow) {
        GetShellLink()->UpdateWindow();
        // The same event object is sent again, so a claim from the round before must not carry
        // over.
        event.claimed = false;
        event.type = next.type;
        if (next.modifiers)
            event.modifiers = next.modifiers;
        GetShellLink()->HandleEvent(event);
    }
}

void SendMouseWheelEvent(VWindow* window, i32 x, i32 y, i32 delta)
{
    if (!GetShellLink())
        return;
    vekEvent event;
    event.type = kEventWheel;
    event.wheelDelta = delta;
    event.modifiers = KeyBits();
    event.x = x;
    event.y = y;
    vekPlane* plane = GetShellLink()->GetEventPlane(x, y, window);
    // A plane found in another window gets nothing: the wheel turn is dropped, not redirected.
    if (plane && GetShellLink()->GetPlaneWindow(plane) == window && AddressTo(event, plane))
        GetShellLink()->HandleEvent(event);
}

void SendKeyEvent(VWindow* window, u8 character, bool down, bool up)
{
    // ASCII puts Ctrl+A to Ctrl+Z at 1 to 26. Enter (13) and Tab (9) lie in that range too and get
    // the bit even with Control up.
    i32 modifiers = character <= 26 ? kModControl : 0;
    SendKeyTypeEvent(window, TranslateKeyCode(character), modifiers, down, up);
}

void SendNavigationKeyEvent(VWindow* window, u32 virtualKey, bool down, bool up)
{
    static const struct {
        u32 key;
        u8 code;
    } table[] = {{VK_UP, kNavUp},         {VK_DOWN, kNavDown},     {VK_LEFT, kNavLeft},
                 {VK_RIGHT, kNavRight},   {VK_HOME, kNavHome},     {VK_END, kNavEnd},
                 {VK_PRIOR, kNavPageUp},  {VK_NEXT, kNavPageDown}, {VK_BACK, kNavBackspace},
                 {VK_DELETE, kNavDelete}};
    for (const auto& entry : table)
        if (entry.key == virtualKey) {
            i32 modifiers = kModNavigation | (virtualKey <= 26 ? kModControl : 0);
            SendKeyTypeEvent(window, entry.code, modifiers, down, up);
            return;
        }
}
