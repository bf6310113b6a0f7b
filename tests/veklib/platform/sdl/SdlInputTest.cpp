// SDL events through the window layer's translation and the event builders: the sequences of
// engine events that the screen objects rely on.
#include "veklib/platform/OSHelpers.h"
#include "base/Rect.h"
#include "veklib/ShellLink.h"
#include "veklib/InputEvents.h"
#include "veklib/platform/sdl/SdlEvents.h"
#include "veklib/platform/sdl/SdlPlatform.h"
#include "veklib/platform/sdl/Window.h"
#include "veklib/vekEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One event as the engine receives it. The comparison covers all six fields, so a keyboard event
// that arrives with a mouse position or a wheel amount fails a test that expects Key(), which
// leaves those at zero.
struct Seen {
    i32 type;
    i32 keyCode;
    i32 modifiers;
    i32 x = 0;
    i32 y = 0;
    i32 wheel = 0;
    bool operator==(const Seen& o) const
    {
        return type == o.type && keyCode == o.keyCode && modifiers == o.modifiers && x == o.x && y == o.y &&
               wheel == o.wheel;
    }
};

// Lets a failed comparison print the events in words instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Seen& s)
{
    return out << "{type " << s.type << ", code " << s.keyCode << ", mods " << s.modifiers << ", at " << s.x
               << "," << s.y << ", wheel " << s.wheel << "}";
}

Seen Key(i32 type, i32 code, i32 modifiers) { return {type, code, modifiers}; }
Seen Mouse(i32 type, i32 modifiers, i32 x, i32 y) { return {type, 0, modifiers, x, y}; }

// The time in milliseconds that the code under test sees. It moves only when a test adds to it, so
// click intervals are exact and no test has to wait.
u32 g_now = 100000;
u32 TestClock() { return g_now; }

std::vector<i32> g_commands;
void RecordCommand(i32 command) { g_commands.push_back(command); }

// Stands in for the shell: every event goes to one plane at the window's origin and is
// recorded as it arrives.
class RecordingLink : public ShellLink {
public:
    explicit RecordingLink(VWindow* window) : m_window(window) {}
    bool HasRoom() override { return true; }
    i32 GetRoomNumber() override { return room; }
    bool IsDoubleClickEnabled() override { return doubleClicks; }
    vekPlane* GetMainPlane() override { return Plane(); }
    vekPlane* GetEventPlane(i32, i32, VWindow*) override { return Plane(); }
    // With the origin at zero, plane coordinates equal window coordinates, and the expected
    // positions can be written just as they were sent.
    void GetPlaneOrigin(vekPlane*, i32* x, i32* y) override { *x = *y = 0; }
    VWindow* GetPlaneWindow(vekPlane*) override { return m_window; }
    void HandleEvent(vekEvent& event) override
    {
        seen.push_back({event.type, event.keyCode, event.modifiers, event.x, event.y, event.wheelDelta});
        event.claimed = true;  // the builders must clear it again between the double-click events
    }

    std::vector<Seen> seen;
    i32 room = 1000;
    bool doubleClicks = true;

private:
    // Gives a plane that is only an address: it is not null and stays the same for the link's
    // whole life, but there is no vekPlane behind it, so nothing may read through the pointer.
    vekPlane* Plane() { return reinterpret_cast<vekPlane*>(&m_planeStandIn); }
    int m_planeStandIn = 0;
    VWindow* m_window;
};

class SdlInputTest : public ::testing::Test {
protected:
    // SDL's video part is started once for the suite, since the window and the keyboard lookups of
    // each test need it.
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_Quit(); }

    void SetUp() override
    {
        window.Create(640, 480);
        InstallSdlPlatformHooks();
        // The test clock goes in after the SDL hooks, so that it is the one left in place.
        platformHooks.milliseconds = TestClock;
        SetShellLink(&link);
        VWindow::SetCommandFunction(RecordCommand);
        g_commands.clear();
        windowLayer.programActive = true;
        windowLayer.swallowNextClick = false;
        // Far from any earlier press, so no test sees another's double click.
        g_now += 100000;
        // A move to the place where the mouse already is sends nothing, and that last place
        // survives from test to test. Parking it at a point no test uses makes the first real move
        // count; the event this causes is then cleared from the record.
        SendMouseMoveEvent(-77, -77);
        link.seen.clear();
    }

    void TearDown() override
    {
        // The link and the window are members of the fixture and die with it, so the globals must
        // let go of them here.
        SetShellLink(nullptr);
        VWindow::SetCommandFunction(nullptr);
        platformHooks = PlatformHooks();
    }

    // Builds a key event by hand. The modifiers travel inside the event, so a test can claim that
    // Ctrl is held without pressing it first. When no scancode is given, it is looked up from the
    // key in the current layout.
    void KeyEvent(Uint32 type, SDL_Keycode key, u16 mod, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN)
    {
        SDL_Event e{};
        e.type = type;
        e.key.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = scancode != SDL_SCANCODE_UNKNOWN ? scancode : SDL_GetScancodeFromKey(key);
        e.key.keysym.mod = mod;
        TranslateSdlEvent(e);
    }
    void Press(SDL_Keycode key, u16 mod = KMOD_NONE) { KeyEvent(SDL_KEYDOWN, key, mod); }
    void Release(SDL_Keycode key, u16 mod = KMOD_NONE) { KeyEvent(SDL_KEYUP, key, mod); }
    void Type(const char* utf8)
    {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
        TranslateSdlEvent(e);
    }
    // The timestamp is the event's own time and is separate from g_now. Double clicks are measured
    // by g_now: the tests for them leave the timestamp at 0 and only move the clock.
    void Button(Uint32 type, Uint8 button, i32 x, i32 y, u32 timestamp = 0)
    {
        SDL_Event e{};
        e.type = type;
        e.button.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.timestamp = timestamp;
        TranslateSdlEvent(e);
    }
    void Click(i32 x, i32 y)
    {
        Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y);
        Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y);
    }
    void Move(i32 x, i32 y)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        TranslateSdlEvent(e);
    }

    Window window;
    RecordingLink link{&window};
};

constexpr i32 kDown = kEventButtonDown, kUp = kEventButtonUp;
constexpr i32 kPress = kEventKeyPress, kKeyDown = kEventKeyDown, kKeyUp = kEventKeyUp;
constexpr i32 kNav = kModNavigation, kCtrl = kModControl;

// Presses and releases speak different codes. A press of Home gives the engine's 5 with the
// navigation bit, while its release gives the Windows key code 0x24 without it. The bit matters
// because the numbers overlap: Left and Ctrl+C both arrive as 3, which is also 'C' - 0x40, and
// only the modifiers tell them apart.
TEST_F(SdlInputTest, KeySequencesMatchTheSystemsMessages)
{
    struct Case {
        const char* name;
        SDL_Keycode key;
        u16 mod;
        std::vector<Seen> onPress;
        std::vector<Seen> onRelease;
    };
    // Order counts in each list: the navigation keys send the press before the key down, Backspace
    // the other way round. Release codes below 32 carry the control bit even when Ctrl is not
    // held, as with Tab's 9 or Shift's 0x10; Escape's 27 is the exception. A plain letter sends
    // nothing when pressed because its character comes with the text event, and would otherwise
    // arrive twice.
    const std::vector<Case> cases = {
        // Control characters come from the key itself; all carry the control bit.
        {"Ctrl+C", SDLK_c, KMOD_LCTRL, {Key(kPress, 3, kCtrl)}, {Key(kKeyUp, 'C', kCtrl)}},
        {"Ctrl+Z", SDLK_z, KMOD_RCTRL, {Key(kPress, 26, kCtrl)}, {Key(kKeyUp, 'Z', kCtrl)}},
        {"Home", SDLK_HOME, KMOD_NONE, {Key(kPress, 5, kNav), Key(kKeyDown, 5, kNav)}, {Key(kKeyUp, 0x24, 0)}},
        {"Shift+End", SDLK_END, KMOD_LSHIFT,
         {Key(kPress, 6, kNav | kModShift), Key(kKeyDown, 6, kNav | kModShift)}, {Key(kKeyUp, 0x23, kModShift)}},
        {"Backspace", SDLK_BACKSPACE, KMOD_NONE,
         {Key(kKeyDown, 22, kNav | kCtrl), Key(kPress, 22, kNav | kCtrl)}, {Key(kKeyUp, 8, kCtrl)}},
        {"Enter", SDLK_RETURN, KMOD_NONE, {Key(kPress, 13, kCtrl)}, {Key(kKeyUp, 13, kCtrl)}},
        {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, {Key(kPress, 13, kCtrl)}, {Key(kKeyUp, 13, kCtrl)}},
        {"Tab", SDLK_TAB, KMOD_NONE, {Key(kPress, 9, kCtrl)}, {Key(kKeyUp, 9, kCtrl)}},
        {"Escape", SDLK_ESCAPE, KMOD_NONE, {Key(kPress, 27, 0)}, {Key(kKeyUp, 27, 0)}},
        {"Up", SDLK_UP, KMOD_NONE, {Key(kPress, 1, kNav), Key(kKeyDown, 1, kNav)}, {Key(kKeyUp, 0x26, 0)}},
        {"Down", SDLK_DOWN, KMOD_NONE, {Key(kPress, 2, kNav), Key(kKeyDown, 2, kNav)}, {Key(kKeyUp, 0x28, 0)}},
        {"Left", SDLK_LEFT, KMOD_NONE, {Key(kPress, 3, kNav), Key(kKeyDown, 3, kNav)}, {Key(kKeyUp, 0x25, 0)}},
        {"Right", SDLK_RIGHT, KMOD_NONE, {Key(kPress, 4, kNav), Key(kKeyDown, 4, kNav)}, {Key(kKeyUp, 0x27, 0)}},
        {"Page Up", SDLK_PAGEUP, KMOD_NONE, {Key(kPress, 7, kNav), Key(kKeyDown, 7, kNav)}, {Key(kKeyUp, 0x21, 0)}},
        {"Delete", SDLK_DELETE, KMOD_NONE, {Key(kPress, 23, kNav), Key(kKeyDown, 23, kNav)}, {Key(kKeyUp, 0x2E, 0)}},
        // Keypad without Num Lock is the navigation block.
        {"keypad 7", SDLK_KP_7, KMOD_NONE, {Key(kPress, 5, kNav), Key(kKeyDown, 5, kNav)}, {Key(kKeyUp, 0x24, 0)}},
        // Other keys say nothing when pressed; their release names their key code.
        {"F1", SDLK_F1, KMOD_NONE, {}, {Key(kKeyUp, 0x70, 0)}},
        {"F8", SDLK_F8, KMOD_LCTRL, {}, {Key(kKeyUp, 0x77, kCtrl)}},
        {"letter a", SDLK_a, KMOD_NONE, {}, {Key(kKeyUp, 'A', 0)}},
        {"Shift itself", SDLK_LSHIFT, KMOD_NONE, {}, {Key(kKeyUp, 0x10, kCtrl)}},
        // The left Alt makes system keys, which the program never sees.
        {"Alt+Home", SDLK_HOME, KMOD_LALT, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        link.seen.clear();
        Press(c.key, c.mod);
        EXPECT_EQ(link.seen, c.onPress);
        // Cleared between the two halves, so that an event sent at the wrong moment cannot pass as
        // part of the other list.
        link.seen.clear();
        Release(c.key, c.mod);
        EXPECT_EQ(link.seen, c.onRelease);
    }
}

TEST_F(SdlInputTest, ControlKeyItselfReleasesWithTheControlBit)
{
    // Pressing Ctrl alone records nothing, so the expected list starts with the combination. The
    // last release comes with no modifier set and still carries the control bit.
    Press(SDLK_LCTRL, KMOD_LCTRL);
    Press(SDLK_c, KMOD_LCTRL);
    Type("c");  // some input methods still type the letter: a control combination must not
    Release(SDLK_c, KMOD_LCTRL);
    Release(SDLK_LCTRL, KMOD_NONE);
    const std::vector<Seen> expected = {Key(kPress, 3, kCtrl), Key(kKeyUp, 'C', kCtrl), Key(kKeyUp, 0x11, kCtrl)};
    EXPECT_EQ(link.seen, expected);
}

TEST_F(SdlInputTest, TextBecomesWindows1252Characters)
{
    // No key press comes before these: a text event is enough to produce a character.
    Type("a");
    Type("\xC3\xA9");      // é
    Type("\xE2\x82\xAC");  // € is 0x80 there
    Type("\xD0\x96");      // Ж has no byte: nothing
    Type(" ");
    const std::vector<Seen> expected = {Key(kPress, 'a', 0), Key(kPress, 0xE9, 0), Key(kPress, 0x80, 0),
                                        Key(kPress, ' ', 0)};
    EXPECT_EQ(link.seen, expected);

    link.seen.clear();
    // The translation remembers the last key pressed, and here that makes it drop the text that
    // follows. The same text event without this press would give a character.
    Press(SDLK_KP_DIVIDE, KMOD_NUM);  // a character of an extended key other than Enter
    Type("/");
    EXPECT_TRUE(link.seen.empty());
}

TEST_F(SdlInputTest, CharacterSetTable)
{
    // -1 means that the character set has no byte for the code point. From 0xA0 to 0xFF the two
    // agree, but between 0x80 and 0x9F they do not: the byte 0x9F belongs to U+0178, so U+009F
    // itself gets -1 and must not simply pass through.
    const std::vector<std::pair<u32, i32>> table = {
        {'A', 'A'},      {0x7F, 0x7F},   {0xA0, 0xA0},  {0xFF, 0xFF},  {0x20AC, 0x80}, {0x201A, 0x82},
        {0x0152, 0x8C},  {0x017D, 0x8E}, {0x2122, 0x99}, {0x0178, 0x9F}, {0x81, -1},     {0x9F, -1},
        {0x0100, -1},    {0x1F600, -1},
    };
    for (const auto& [codePoint, byte] : table)
        EXPECT_EQ(Windows1252FromCodePoint(codePoint), byte) << std::hex << codePoint;
}

TEST_F(SdlInputTest, KeyCodeTable)
{
    struct Row {
        SDL_Keycode key;
        u16 mod;
        u32 vk;
    };
    // Num Lock decides only for keypad keys with a second meaning: keypad 7 is 0x67 with it and
    // 0x24, Home, without. Multiply stays 0x6A. Left and right versions of Alt or Ctrl share one
    // code.
    const std::vector<Row> table = {
        {SDLK_F8, KMOD_NONE, 0x77},     {SDLK_F12, KMOD_NONE, 0x7B},   {SDLK_a, KMOD_NONE, 0x41},
        {SDLK_z, KMOD_NONE, 0x5A},      {SDLK_5, KMOD_NONE, 0x35},     {SDLK_KP_7, KMOD_NUM, 0x67},
        {SDLK_KP_7, KMOD_NONE, 0x24},   {SDLK_KP_PERIOD, KMOD_NONE, 0x2E}, {SDLK_KP_MULTIPLY, KMOD_NONE, 0x6A},
        {SDLK_LALT, KMOD_NONE, 0x12},   {SDLK_RCTRL, KMOD_NONE, 0x11}, {SDLK_SEMICOLON, KMOD_NONE, 0xBA},
        {SDLK_INSERT, KMOD_NONE, 0x2D},
    };
    for (const Row& row : table)
        EXPECT_EQ(VirtualKeyFromSdl(row.key, SDL_GetScancodeFromKey(row.key), row.mod), row.vk) << row.key;
    // A letter of another layout (here ü on the [ key's place) is named by its position.
    EXPECT_EQ(VirtualKeyFromSdl(0xFC, SDL_SCANCODE_LEFTBRACKET, KMOD_NONE), 0xDBu);
}

TEST_F(SdlInputTest, DoubleClickAndThreeQuickPresses)
{
    Click(100, 100);
    g_now += 300;
    Click(103, 104);  // within 5 pixels and the interval: a double click
    g_now += 300;
    Click(103, 104);  // inside twice the interval after the double click: a plain press
    const i32 left = kModLeftButton, dbl = kModDoubleClick;
    // The second press alone yields four events: down and up with the double-click bit, then down
    // and up with modifiers 48. The real release follows as a plain up. The third press comes only
    // 300 ms later, near enough to pair with the second, but must not start another double click.
    const std::vector<Seen> expected = {
        Mouse(kDown, left, 100, 100),         Mouse(kUp, left, 100, 100),
        Mouse(kDown, left | dbl, 103, 104),   Mouse(kUp, left | dbl, 103, 104),
        Mouse(kDown, 48, 103, 104),           Mouse(kUp, 48, 103, 104),
        Mouse(kUp, left, 103, 104),           Mouse(kDown, left, 103, 104),
        Mouse(kUp, left, 103, 104),
    };
    EXPECT_EQ(link.seen, expected);
}

// Each case changes one condition of a pair of presses, and only the first case meets them all.
// Together they place the interval between 300 and 600 ms and the distance between 4 and 6 pixels.
TEST_F(SdlInputTest, DoubleClickNeedsNearbyLeftPressesWhileEnabled)
{
    struct Case {
        const char* name;
        u8 button;
        i32 dx;
        u32 gap;
        bool enabled;
        bool isDouble;
    };
    const std::vector<Case> cases = {
        {"4 pixels, 300 ms", SDL_BUTTON_LEFT, 4, 300, true, true},
        {"6 pixels", SDL_BUTTON_LEFT, 6, 300, true, false},
        {"600 ms", SDL_BUTTON_LEFT, 0, 600, true, false},
        {"right button", SDL_BUTTON_RIGHT, 0, 100, true, false},
        {"turned off", SDL_BUTTON_LEFT, 0, 100, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ten seconds between cases keep the last press of one from pairing with the first press
        // of the next.
        g_now += 10000;
        link.doubleClicks = c.enabled;
        Button(SDL_MOUSEBUTTONDOWN, c.button, 200, 200);
        Button(SDL_MOUSEBUTTONUP, c.button, 200, 200);
        g_now += c.gap;
        // Cleared after the first click, so that only the second press is counted: four events for
        // a double click, one otherwise. Its release is sent after the checks.
        link.seen.clear();
        Button(SDL_MOUSEBUTTONDOWN, c.button, 200 + c.dx, 200);
        ASSERT_FALSE(link.seen.empty());
        EXPECT_EQ((link.seen[0].modifiers & kModDoubleClick) != 0, c.isDouble);
        EXPECT_EQ(link.seen.size(), c.isDouble ? 4u : 1u);
        Button(SDL_MOUSEBUTTONUP, c.button, 200 + c.dx, 200);
    }
}

TEST_F(SdlInputTest, MovesWheelAndTheActivatingClick)
{
    Move(10, 20);
    Move(10, 20);  // the same place again sends nothing
    Move(11, 20);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // One notch is 120, so two notches towards the user give -240. The position comes from the
    // wheel event itself, not from the last move.
    wheel.wheel.y = -2;
    wheel.wheel.mouseX = 30;
    wheel.wheel.mouseY = 40;
    TranslateSdlEvent(wheel);
    const std::vector<Seen> expected = {Mouse(kEventMouseMove, 0, 10, 20), Mouse(kEventMouseMove, 0, 11, 20),
                                        {kEventWheel, 0, 0, 30, 40, -240}};
    EXPECT_EQ(link.seen, expected);

    // The click that gives the window the focus arrives as a move only.
    link.seen.clear();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    focus.window.timestamp = 5000;
    TranslateSdlEvent(focus);
    // This press comes 20 ms after the focus and turns into a move to (50, 60). Its release is
    // still passed on, so the engine must cope with an up that had no down. The press at 9000 is
    // an ordinary one again.
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 60, 5020);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 60, 5100);
    // Keeps the next press, at the same place, from counting as the second half of a double click.
    g_now += 10000;
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 60, 9000);
    const std::vector<Seen> afterFocus = {Mouse(kEventMouseMove, 0, 50, 60), Mouse(kUp, kModLeftButton, 50, 60),
                                          Mouse(kDown, kModLeftButton, 50, 60)};
    EXPECT_EQ(link.seen, afterFocus);

    // While the program is inactive the mouse does not reach the engine.
    link.seen.clear();
    windowLayer.programActive = false;
    // The place differs from the last one, so the empty record shows the effect of programActive
    // and not the rule about repeated places.
    Move(70, 70);
    EXPECT_TRUE(link.seen.empty());
}

TEST_F(SdlInputTest, AltEnterAsksForTheFullScreenToggleOutsideMovieAndExitRooms)
{
    for (i32 room : {1000, 1001, 1100, 7}) {
        SCOPED_TRACE(room);
        link.room = room;
        g_commands.clear();
        Press(SDLK_RETURN, KMOD_LALT);
        Release(SDLK_RETURN, KMOD_LALT);
        // Rooms 1001 and 1100 refuse the toggle. Elsewhere the press sends command -100 once, and
        // the release must not send it again.
        const bool allowed = room != 1001 && room != 1100;
        EXPECT_EQ(g_commands, allowed ? std::vector<i32>{-100} : std::vector<i32>{});
    }
    // Not even in the refusing rooms does the key combination reach the engine as a key event.
    EXPECT_TRUE(link.seen.empty());
}

TEST_F(SdlInputTest, PumpDeliversQueuedEventsInOrder)
{
    // Starting SDL and creating the window may leave events in the queue; without the flush they
    // would be translated along with the two below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // The state field stays 0, which SDL reads as released, so the event type alone has to mark
    // this as a press. SDL_PushEvent copies the event, so the local need not outlive the call.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_HOME;
    e.key.keysym.scancode = SDL_SCANCODE_HOME;
    SDL_PushEvent(&e);
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    SDL_strlcpy(t.text.text, "x", sizeof t.text.text);
    SDL_PushEvent(&t);
    PumpSdlEvents();
    const std::vector<Seen> expected = {Key(kPress, 5, kNav), Key(kKeyDown, 5, kNav), Key(kPress, 'x', 0)};
    EXPECT_EQ(link.seen, expected);
}

}  // namespace
