/*
 * Supplies the shell's shared helpers for message boxes, random numbers, quitting, texts and
 * geometry, and turns window input into vekEvent objects. The link given to SetShellLink is the
 * way to the shell, and the functions that need it test it for null first. A mouse function fills
 * an event, lets AddressTo make the position relative to the receiving plane, and passes it to
 * HandleEvent; key events go through SendKeyTypeEvent. Mouse moves and left presses leave their
 * position or time in variables here, against which later calls are compared.
 */
#include "base/Util.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"
#include "veklib/platform/OSHelpers.h"
#include "base/Rect.h"
#include "veklib/ShellLink.h"
#include "base/MessageTexts.h"
#include "veklib/platform/Random.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/platform/VirtualKeys.h"
#include "veklib/vekEvent.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

bool confirmQuit = true;

namespace {

constexpr const char* kSource = "card\\shell\\util";
constexpr i32 kExitRoom = 1100;
constexpr i32 kMovieRoom = 1001;
constexpr i32 kDoubleClickRadius = 5;

ShellLink* g_link = nullptr;

// Between calls of the event builders.
i32 g_lastMoveX = -1000;
i32 g_lastMoveY = -1000;
u32 g_lastDownTime = 0;
i32 g_lastDownX = 0;
i32 g_lastDownY = 0;
// Zero when nothing is blocked, otherwise the time up to which a press cannot complete a double
// click.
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
    // A window position of (120, 80) on a plane whose origin is (100, 50) becomes (20, 30). The
    // callers have tested g_link.
    g_link->GetPlaneOrigin(plane, &left, &top);
    event.x -= left;
    event.y -= top;
    event.plane = plane;
    return true;
}

// Records the press whatever the answer, so call it once for a press. With an interval of 500 ms,
// presses at 1000 and 1300 make a double click and block further ones until 2300; a third press at
// 1500 then counts as a single one.
bool IsDoubleClick(i32 x, i32 y)
{
    u32 now = GetSystemMilliseconds();
    u32 interval = GetDoubleClickMs();
    if (g_doubleClickBlockedUntil != 0 && now > g_doubleClickBlockedUntil)
        g_doubleClickBlockedUntil = 0;
    // The unsigned difference stays right when the millisecond counter wraps round to zero between
    // the two presses.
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
    if (!g_link)
        return;
    vekEvent event;
    // Down wins when both flags are set; with neither, the event is a key press.
    event.type = down ? kEventKeyDown : (up ? kEventKeyUp : kEventKeyPress);
    event.keyCode = keyCode;
    event.modifiers = modifiers | KeyBits();
    // A key has no position, so zeros stand in for it.
    event.plane = g_link->GetEventPlane(0, 0, window);
    if (event.plane)
        g_link->HandleEvent(event);
}

Random* Generator() { return application ? application->GetRandom() : nullptr; }

}  // namespace

vekPlane* ShellLink::GetEventPlane(i32, i32, VWindow*) { return nullptr; }

void ShellLink::GetPlaneOrigin(vekPlane*, i32* x, i32* y) { *x = *y = 0; }

VWindow* ShellLink::GetPlaneWindow(vekPlane*) { return nullptr; }

int ShellLink::RunMessageBox(const char* text, const char* caption, u32 flags)
{
    return SystemMessageBox(text, caption, flags);
}

void SetShellLink(ShellLink* link) { g_link = link; }

ShellLink* GetShellLink() { return g_link; }

// The first parameter is ignored.
int DoMessageBox(void*, const char* text, const char* caption, u32 flags)
{
    if (g_link && g_link->HasRoom())
        return g_link->RunMessageBox(text, caption, flags);
    return SystemMessageBox(text, caption, flags);
}

int ShowMessageBox(const char* text, const char* caption, u32 flags)
{
    return DoMessageBox(nullptr, text, caption, flags);
}

const char* GetMediaRemovedMessage() { return GetText(500034); }

const char* GetMediaRemovedCaption() { return GetText(500035); }

// RandomPick uses the result as an index, so it has to lie between 0 and n - 1. An n of zero or
// less gives 0 without asking the generator.
i32 RandomBelow(i32 n)
{
    if (n <= 0)
        return 0;
    Random* generator = Generator();
    if (!VEK_ASSERT(generator, kSource))
        return 0;
    return static_cast<i32>(generator->GetRandom(static_cast<u32>(n)));
}

// Both ends are included: for 3 to 7 it asks for one of 5 values, 0 to 4, and adds 3. When high is
// below low the result is low.
i32 RandomRange(i32 low, i32 high) { return low + RandomBelow(high - low + 1); }

// The excluded value must lie within the range; otherwise the call asserts and returns 0.
i32 RandomRangeExcept(i32 low, i32 high, i32 except)
{
    if (except < low || except > high) {
        Assert("false", kSource, __LINE__);
        return 0;
    }
    // Here low is also the excluded value, so the loop below could not find another and would not
    // end.
    if (low == high)
        return low;
    i32 value;
    do {
        value = RandomRange(low, high);
    } while (value == except);
    return value;
}

i32 RandomPick(i32 v0, i32 v1, i32 v2, i32 v3, i32 v4, i32 v5, i32 v6, i32 v7, i32 v8, i32 v9)
{
    const i32 values[10] = {v0, v1, v2, v3, v4, v5, v6, v7, v8, v9};
    // The first two values take part even when they are -1. For 5, -1, 7 the count stops at 3, and
    // the -1 can be picked.
    i32 count = 2;
    while (count < 10 && values[count] != -1)
        ++count;
    return values[RandomBelow(count)];
}

void RequestQuit()
{
    // A request made while a dialog is open is dropped.
    if (!g_link || g_link->HasDialog())
        return;
    // The current value serves as the default for the read.
    if (application && application->GetIniFile())
        confirmQuit = application->GetIniFile()->GetBool("confirmQuit", confirmQuit);
    // Quit takes "without asking", the opposite of confirmQuit, hence the negation. In these two
    // rooms the setting has no effect.
    i32 current = g_link->GetRoomNumber();
    if (current == kExitRoom || current == kMovieRoom)
        g_link->Quit(true);
    else
        g_link->Quit(!confirmQuit);
}

// Unlike RequestQuit, looks at neither an open dialog nor the setting.
void QuitNow()
{
    if (g_link)
        g_link->Quit(true);
}

bool IsDialogOpen() { return g_link && g_link->HasDialog(); }

bool CanToggleFullScreen()
{
    if (!g_link || !g_link->HasRoom())
        return false;
    i32 current = g_link->GetRoomNumber();
    return current != kMovieRoom && current != kExitRoom;
}

// The buffer needs room for 6 characters: the longest names have five letters, plus the
// terminator.
char* GetSeatName(char* buffer, i32 seat)
{
    static const char* const names[4] = {"SOUTH", "WEST", "NORTH", "EAST"};
    std::strcpy(buffer, seat >= 0 && seat < 4 ? names[seat] : "Error");
    return buffer;
}

char* StringEnd(char* text) { return text + std::strlen(text); }

const char* StringEnd(const char* text) { return text + std::strlen(text); }

char* CopyText(char* destination, const char* source, i32 n)
{
    if (n < 0)
        n = 0;
    // When the source has n or more characters strncpy writes no terminator, so the next line puts
    // one at index n. A negative n has become 0 and gives an empty text.
    std::strncpy(destination, source, static_cast<size_t>(n));
    destination[n] = 0;
    return destination;
}

i32 RectIntersectionArea(const Rect& a, const Rect& b)
{
    // Worked out in 64 bits, since the distance between far-apart edges can exceed an i32.
    // Rectangles that merely touch, such as a right edge and a left edge both at 10, have width 0
    // and do not intersect.
    i64 width = static_cast<i64>(std::min(a.right, b.right)) - std::max(a.left, b.left);
    i64 height = static_cast<i64>(std::min(a.bottom, b.bottom)) - std::max(a.top, b.top);
    if (width <= 0 || height <= 0)
        return 0;
    return static_cast<i32>(width * height);
}

bool RectsIntersect(const Rect& a, const Rect& b) { return RectIntersectionArea(a, b) > 0; }

// Works in place and removes spaces, not tabs. "  ab " has 2 leading spaces; the 3 remaining
// characters move to the front with their terminator, and the last one is cut, leaving "ab".
char* TrimBlanks(char* text)
{
    size_t lead = 0;
    while (text[lead] == ' ')
        ++lead;
    size_t length = std::strlen(text + lead);
    std::memmove(text, text + lead, length + 1);
    while (length > 0 && text[length - 1] == ' ')
        text[--length] = 0;
    return text;
}

// The lower groups are padded to three digits: 1005 gives "$1,005". The longest result, for
// 2147483647, takes 15 characters with the terminator. Negative amounts fall into the first branch
// and get no commas.
char* FormatMoney(i32 amount, char* buffer)
{
    if (amount < 1000)
        std::sprintf(buffer, "$%d", amount);
    else if (amount < 1000000)
        std::sprintf(buffer, "$%d,%.3d", amount / 1000, amount % 1000);
    else if (amount < 1000000000)
        std::sprintf(buffer, "$%d,%.3d,%.3d", amount / 1000000, amount / 1000 % 1000,
                     amount % 1000);
    else
        std::sprintf(buffer, "$%d,%.3d,%.3d,%.3d", amount / 1000000000, amount / 1000000 % 1000,
                     amount / 1000 % 1000, amount % 1000);
    return buffer;
}

char FoldAccent(char character)
{
    // Plain char may be signed, in which case bytes from 0x80 up would be negative and miss the
    // ranges below.
    u8 c = static_cast<u8>(character);
    auto in = [c](u8 low, u8 high) { return c >= low && c <= high; };
    if (in(0xC0, 0xC5)) return 'A';
    if (in(0xE0, 0xE5)) return 'a';
    if (in(0xC8, 0xCB)) return 'E';
    if (in(0xE8, 0xEB)) return 'e';
    if (in(0xCC, 0xCF)) return 'I';
    if (in(0xEC, 0xEF)) return 'i';
    if (in(0xD2, 0xD6)) return 'O';
    if (in(0xF2, 0xF6)) return 'o';
    if (in(0xD9, 0xDC)) return 'U';
    if (in(0xF9, 0xFC)) return 'u';
    switch (c) {
    case 0xC7: return 'C';
    case 0xE7: return 'c';
    case 0xD1: return 'N';
    case 0xF1: return 'n';
    case 0xDD: case 0x9F: return 'Y';
    case 0xFD: case 0xFF: return 'y';
    case 0x8A: return 'S';
    case 0x9A: return 's';
    case 0x8E: return 'Z';
    case 0x9E: return 'z';
    default: return character;
    }
}

// The vertices are count pairs of x and y, and the last point joins the first. Points on the
// outline count as inside; for the rest, a ray towards larger x flips the answer at each edge it
// crosses. In the square from (0, 0) to (10, 10), the ray from (5, 5) meets the right edge alone,
// so the point is inside.
bool IsPointInPolygon(i32 x, i32 y, const i32* vertices, i32 count)
{
    if (!vertices || count <= 0)
        return false;
    bool inside = false;
    const i64 px = x, py = y;
    for (i32 i = 0, j = count - 1; i < count; j = i++) {
        const i64 ax = vertices[2 * j], ay = vertices[2 * j + 1];
        const i64 bx = vertices[2 * i], by = vertices[2 * i + 1];
        // Within the edge's bounding box and on its line, by a zero cross product, means on the
        // edge itself.
        if (px >= std::min(ax, bx) && px <= std::max(ax, bx) && py >= std::min(ay, by) &&
            py <= std::max(ay, by) && (bx - ax) * (py - ay) == (by - ay) * (px - ax))
            return true;
        // Half-open in y: a ray through a vertex counts once where the outline crosses it and
        // not at all where it only touches.
        if ((ay > py) != (by > py)) {
            // Compares px with the crossing point without dividing, so nothing is rounded.
            // Multiplying by by - ay reverses the comparison when that is negative, hence the two
            // cases.
            i64 lhs = (px - ax) * (by - ay);
            i64 rhs = (py - ay) * (bx - ax);
            if (by > ay ? lhs < rhs : lhs > rhs)
                inside = !inside;
        }
    }
    return inside;
}

void SendMouseMoveEvent(i32 x, i32 y)
{
    if (!g_link || !g_link->HasRoom())
        return;
    vekEvent event;
    event.type = kEventMouseMove;
    event.modifiers = KeyBits();
    event.x = x;
    event.y = y;
    if (!AddressTo(event, g_link->GetMainPlane()))
        return;
    // Compared after conversion to plane coordinates. A repeated position is dropped even if the
    // modifier keys have changed.
    if (event.x == g_lastMoveX && event.y == g_lastMoveY)
        return;
    g_lastMoveX = event.x;
    g_lastMoveY = event.y;
    g_link->HandleEvent(event);
}

void SendMouseButtonEvent(VWindow* window, i32 x, i32 y, bool rightButton, bool down)
{
    if (!g_link)
        return;
    // The tests run left to right, so right presses, releases and presses with double clicks
    // switched off do not reach IsDoubleClick or alter its record.
    bool isDouble = !rightButton && down && g_link->IsDoubleClickEnabled() && IsDoubleClick(x, y);
    vekEvent event;
    event.type = down ? kEventButtonDown : kEventButtonUp;
    event.modifiers = (rightButton ? kModRightButton : kModLeftButton) | KeyBits();
    event.x = x;
    event.y = y;
    if (!AddressTo(event, g_link->GetEventPlane(x, y, window)))
        return;
    if (isDouble)
        event.modifiers |= kModDoubleClick;
    g_link->HandleEvent(event);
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
    // The same event object is sent again, so the claimed mark from the previous round has to be
    // cleared. The first release keeps the left-button modifiers; the following press and release
    // replace them.
    for (const auto& next : follow) {
        g_link->UpdateWindow();
        event.claimed = false;
        event.type = next.type;
        if (next.modifiers)
            event.modifiers = next.modifiers;
        g_link->HandleEvent(event);
    }
}

void SendMouseWheelEvent(VWindow* window, i32 x, i32 y, i32 delta)
{
    if (!g_link)
        return;
    vekEvent event;
    event.type = kEventWheel;
    event.wheelDelta = delta;
    event.modifiers = KeyBits();
    event.x = x;
    event.y = y;
    vekPlane* plane = g_link->GetEventPlane(x, y, window);
    // The wheel event is sent when the plane found belongs to the window that reported it, and
    // dropped otherwise.
    if (plane && g_link->GetPlaneWindow(plane) == window && AddressTo(event, plane))
        g_link->HandleEvent(event);
}

void SendKeyEvent(VWindow* window, u8 character, bool down, bool up)
{
    // Codes 1 to 26 are what Ctrl+A to Ctrl+Z produce, so the control bit is set from the code
    // itself, besides what KeyBits reports.
    i32 modifiers = character <= 26 ? kModControl : 0;
    SendKeyTypeEvent(window, TranslateKeyCode(character), modifiers, down, up);
}

// Keys that are not in the table are ignored. The navigation bit lets a receiver tell these codes
// from typed characters.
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
            // Of the keys in the table, backspace, with the Windows code 8, is the one low enough
            // to get the control bit here.
            i32 modifiers = kModNavigation | (virtualKey <= 26 ? kModControl : 0);
            SendKeyTypeEvent(window, entry.code, modifiers, down, up);
            return;
        }
}
