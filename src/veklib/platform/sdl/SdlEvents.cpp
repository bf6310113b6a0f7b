/*
 * Drains SDL's event queue and turns each event into calls on the input link, the window or the
 * sound output. PumpSdlEvents feeds TranslateSdlEvent, which records the modifier state and picks
 * a handler; the handler looks up the window by id and converts mouse positions to drawing
 * coordinates. Typing arrives in two parts, a key event and then a text event, linked by
 * g_modifiers and g_dropNextText. Focus events leave notes in windowLayer that later mouse events
 * read. WaitForSdlEvents and PostSdlEvent share a semaphore, so that a posted event ends a wait
 * without a display.
 */
#include "veklib/platform/sdl/SdlEvents.h"
#include "veklib/platform/sdl/SoundManager.h"
#include "veklib/platform/InputLink.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/platform/VirtualKeys.h"
#include "veklib/platform/sdl/SdlPlatform.h"
#include "veklib/platform/sdl/Window.h"

#include <chrono>
#include <iterator>
#include <semaphore>

namespace {

constexpr u32 VK_CLEAR = 0x0C;
constexpr u32 VK_SPACE = 0x20;
constexpr u32 VK_INSERT = 0x2D;
constexpr u32 VK_F10 = 0x79;
constexpr i32 kWheelNotch = 120;
constexpr i32 kFullScreenToggleCommand = -100;
// A press this soon after the window gained focus is the click that activated it.
constexpr u32 kActivationClickMs = 150;

u16 g_modifiers = 0;
// Raised by every posted event, for the waits of the headless drivers.
std::counting_semaphore<> g_wakeUp(0);
// A character typed on the keypad's divide key (an extended key) makes no event.
bool g_dropNextText = false;

struct KeyEntry {
    SDL_Keycode key;
    u32 virtualKey;
};

// Letters, digits and function keys are computed in VirtualKeyFromSdl and need no entry. Left and
// right modifier keys share one code, as do the two Enter keys.
constexpr KeyEntry kKeyTable[] = {
    {SDLK_BACKSPACE, VK_BACK},   {SDLK_TAB, VK_TAB},         {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},  {SDLK_ESCAPE, VK_ESCAPE},   {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},     {SDLK_PAGEDOWN, VK_NEXT},   {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},        {SDLK_LEFT, VK_LEFT},       {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},      {SDLK_DOWN, VK_DOWN},       {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},    {SDLK_LSHIFT, VK_SHIFT},    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},    {SDLK_RCTRL, VK_CONTROL},   {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},        {SDLK_PAUSE, 0x13},         {SDLK_CAPSLOCK, 0x14},
    {SDLK_PRINTSCREEN, 0x2C},    {SDLK_LGUI, 0x5B},          {SDLK_RGUI, 0x5C},
    {SDLK_APPLICATION, 0x5D},    {SDLK_NUMLOCKCLEAR, 0x90},  {SDLK_SCROLLLOCK, 0x91},
    {SDLK_KP_MULTIPLY, 0x6A},    {SDLK_KP_PLUS, 0x6B},       {SDLK_KP_MINUS, 0x6D},
    {SDLK_KP_DIVIDE, 0x6F},      {SDLK_SEMICOLON, 0xBA},     {SDLK_EQUALS, 0xBB},
    {SDLK_COMMA, 0xBC},          {SDLK_MINUS, 0xBD},         {SDLK_PERIOD, 0xBE},
    {SDLK_SLASH, 0xBF},          {SDLK_BACKQUOTE, 0xC0},     {SDLK_LEFTBRACKET, 0xDB},
    {SDLK_BACKSLASH, 0xDC},      {SDLK_RIGHTBRACKET, 0xDD},  {SDLK_QUOTE, 0xDE},
};

// Keys of other layouts whose symbol has no table entry are named by their position.
struct ScanEntry {
    SDL_Scancode scancode;
    u32 virtualKey;
};

// A scancode names a place on the keyboard whatever the layout prints there. The German o-umlaut
// has no entry in kKeyTable, but it sits at the semicolon's place and so gets 0xBA.
constexpr ScanEntry kScanTable[] = {
    {SDL_SCANCODE_SEMICOLON, 0xBA},    {SDL_SCANCODE_EQUALS, 0xBB},     {SDL_SCANCODE_COMMA, 0xBC},
    {SDL_SCANCODE_MINUS, 0xBD},        {SDL_SCANCODE_PERIOD, 0xBE},     {SDL_SCANCODE_SLASH, 0xBF},
    {SDL_SCANCODE_GRAVE, 0xC0},        {SDL_SCANCODE_LEFTBRACKET, 0xDB}, {SDL_SCANCODE_BACKSLASH, 0xDC},
    {SDL_SCANCODE_RIGHTBRACKET, 0xDD}, {SDL_SCANCODE_APOSTROPHE, 0xDE}, {SDL_SCANCODE_NONUSBACKSLASH, 0xE2},
};

// Keypad digits and point: numbers with Num Lock, navigation keys without.
struct KeypadEntry {
    SDL_Keycode key;
    u32 withNumLock;
    u32 withoutNumLock;
};

constexpr KeypadEntry kKeypadTable[] = {
    {SDLK_KP_0, 0x60, VK_INSERT}, {SDLK_KP_1, 0x61, VK_END},   {SDLK_KP_2, 0x62, VK_DOWN},
    {SDLK_KP_3, 0x63, VK_NEXT},   {SDLK_KP_4, 0x64, VK_LEFT},  {SDLK_KP_5, 0x65, VK_CLEAR},
    {SDLK_KP_6, 0x66, VK_RIGHT},  {SDLK_KP_7, 0x67, VK_HOME},  {SDLK_KP_8, 0x68, VK_UP},
    {SDLK_KP_9, 0x69, VK_PRIOR},  {SDLK_KP_PERIOD, 0x6E, VK_DELETE},
};

// Windows-1252 bytes 0x80 to 0x9F; 0 where the byte is unassigned.
constexpr u16 kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// One bit of the mask is enough, so KMOD_CTRL answers for either Control key.
bool Held(u16 modifiers, u16 mask) { return (modifiers & mask) != 0; }

// The left Alt without Control makes the system's menu keys, which reach the program only as
// Alt+Enter; the right Alt and Control+Alt are AltGr, which types.
bool IsSystemKey(u16 modifiers, SDL_Keycode key)
{
    if (key == SDLK_F10)
        return true;
    if (Held(modifiers, KMOD_CTRL) || Held(modifiers, KMOD_RALT))
        return false;
    // The key itself is compared too, because the release of the left Alt arrives with its
    // modifier bit already cleared.
    return Held(modifiers, KMOD_LALT) || key == SDLK_LALT;
}

// Id 0 stands for the application window and serves events that name no window. The result can be
// null: the mouse and window handlers then return, while the key and text handlers pass it on to
// the input link.
Window* EventWindow(u32 windowId) { return Window::FromId(windowId); }

void OnKeyDown(const SDL_KeyboardEvent& key)
{
    Window* window = EventWindow(key.windowID);
    const SDL_Keycode code = key.keysym.sym;
    const u32 vk = VirtualKeyFromSdl(code, key.keysym.scancode, key.keysym.mod);
    // System keys end here whether or not they toggle the full screen, so nothing below sees them.
    if (IsSystemKey(key.keysym.mod, code)) {
        if (vk == VK_RETURN && GetInputLink().CanToggleFullScreen())
            VWindow::SendCommand(kFullScreenToggleCommand);
        return;
    }
    if (vk == 0)
        return;
    // Navigation keys make two calls, first with false and then with true as the third argument;
    // other keys make only the second. VK_LEFT (0x25) falls in the range, VK_SPACE (0x20) has to
    // be taken out of it, and VK_DELETE lies beyond it.
    if ((vk >= 0x1C && vk <= 0x28 && vk != VK_SPACE) || vk == VK_DELETE)
        GetInputLink().NavigationKey(window, vk, false, false);
    GetInputLink().NavigationKey(window, vk, true, false);

    // The control characters that the system's character messages carried; SDL's text input
    // never does.
    if (code == SDLK_KP_DIVIDE) {
        g_dropNextText = true;
        return;
    }
    if (vk == VK_BACK) {
        GetInputLink().NavigationKey(window, VK_BACK, false, false);
    } else if (vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE) {
        // The key codes of Tab, Enter and Escape equal their control characters (9, 13, 27), so
        // the code itself is sent.
        GetInputLink().Key(window, static_cast<u8>(vk), false, false);
    } else if (Held(key.keysym.mod, KMOD_CTRL) && vk >= 'A' && vk <= 'Z') {
        // Control+C gives 'C' - 'A' + 1 = 3.
        GetInputLink().Key(window, static_cast<u8>(vk - 'A' + 1), false, false);
    }
}

void OnKeyUp(const SDL_KeyboardEvent& key)
{
    const SDL_Keycode code = key.keysym.sym;
    if (IsSystemKey(key.keysym.mod, code))
        return;
    const u32 vk = VirtualKeyFromSdl(code, key.keysym.scancode, key.keysym.mod);
    if (vk != 0)
        GetInputLink().Key(EventWindow(key.windowID), static_cast<u8>(vk & 0xFF), false, true);
}

// Decodes one UTF-8 sequence at text; answers its length (0 at the end or on a bad byte).
i32 DecodeUtf8(const char* text, u32* codePoint)
{
    const auto* p = reinterpret_cast<const u8*>(text);
    if (p[0] == 0)
        return 0;
    if (p[0] < 0x80) {
        *codePoint = p[0];
        return 1;
    }
    i32 length = p[0] >= 0xF0 ? 4 : p[0] >= 0xE0 ? 3 : p[0] >= 0xC0 ? 2 : 0;
    if (length == 0 || p[0] >= 0xF8)
        return 0;
    // The shift leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. The euro sign E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
    u32 value = p[0] & (0x7F >> length);
    for (i32 i = 1; i < length; ++i) {
        // The terminating zero fails this test as well, so a sequence cut short is not read past
        // the end of the text.
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (p[i] & 0x3F);
    }
    *codePoint = value;
    return length;
}

void OnTextInput(const SDL_TextInputEvent& text)
{
    if (g_dropNextText) {
        g_dropNextText = false;
        return;
    }
    // Control combinations type only their control character (sent with the key).
    if (IsSystemKey(g_modifiers, SDLK_UNKNOWN) ||
        (Held(g_modifiers, KMOD_CTRL) && !Held(g_modifiers, KMOD_ALT)))
        return;
    // Control with Alt passes the tests above, so AltGr characters are typed.
    Window* window = EventWindow(text.windowID);
    const char* at = text.text;
    u32 codePoint = 0;
    // One event can carry several characters. Those without a Windows-1252 byte are skipped, while
    // a malformed sequence ends the loop and drops the rest.
    while (i32 length = DecodeUtf8(at, &codePoint)) {
        at += length;
        i32 byte = Windows1252FromCodePoint(codePoint);
        if (byte < 0)
            continue;
        if (byte == VK_BACK)
            GetInputLink().NavigationKey(window, VK_BACK, false, false);
        else
            GetInputLink().Key(window, static_cast<u8>(byte), false, false);
    }
}

bool MouseReachesEngine(const Window* window)
{
    return (window && window->GetMouseWhenInactive()) || windowLayer.programActive;
}

void SendMove(i32 x, i32 y)
{
    // MouseMove may lead to another pump, for instance from a modal box; moves that arrive
    // meanwhile are dropped instead of nesting.
    if (windowLayer.mouseMoveGuard)
        return;
    windowLayer.mouseMoveGuard = true;
    GetInputLink().MouseMove(x, y);
    windowLayer.mouseMoveGuard = false;
}

void OnMouseMotion(const SDL_MouseMotionEvent& motion)
{
    Window* window = EventWindow(motion.windowID);
    if (!window || !MouseReachesEngine(window))
        return;
    i32 x = motion.x, y = motion.y;
    window->WindowToDrawing(&x, &y);
    SendMove(x, y);
}

void OnMouseButton(const SDL_MouseButtonEvent& button)
{
    if (button.button != SDL_BUTTON_LEFT && button.button != SDL_BUTTON_RIGHT)
        return;
    Window* window = EventWindow(button.windowID);
    if (!window)
        return;
    i32 x = button.x, y = button.y;
    window->WindowToDrawing(&x, &y);
    const bool right = button.button == SDL_BUTTON_RIGHT;
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        // The first press after a focus gain uses up the flag, whether or not it is swallowed.
        // With focus gained at 1000 ms, a press at 1100 only moves the mouse, while one at 1200
        // goes through as a click. The unsigned difference stays right when SDL's 32-bit clock
        // wraps between the two.
        if (windowLayer.swallowNextClick) {
            windowLayer.swallowNextClick = false;
            if (button.timestamp - windowLayer.activatedAt <= kActivationClickMs) {
                if (MouseReachesEngine(window))
                    SendMove(x, y);
                return;
            }
        }
        // Capture keeps motion and the release coming when a drag leaves the window.
        SDL_CaptureMouse(SDL_TRUE);
        GetInputLink().MouseButton(window, x, y, right, true);
    } else {
        SDL_CaptureMouse(SDL_FALSE);
        GetInputLink().MouseButton(window, x, y, right, false);
    }
}

void OnMouseWheel(const SDL_MouseWheelEvent& wheel)
{
    Window* window = EventWindow(wheel.windowID);
    if (!window || !MouseReachesEngine(window) || wheel.y == 0)
        return;
    i32 x = wheel.mouseX, y = wheel.mouseY;
    window->WindowToDrawing(&x, &y);
    i32 delta = wheel.y * kWheelNotch;
    // SDL reports a flipped wheel with the opposite sign: y = -2 gives -240, turned back to 240
    // here.
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
        delta = -delta;
    GetInputLink().MouseWheel(window, x, y, delta);
}

void RedrawAll(Window* window)
{
    if (!window)
        return;
    // The order matters: mark everything dirty, redraw it, then present the result.
    window->InvalidateAll();
    window->UpdateDirtyRects();
    window->FlushPresent(true);
}

void OnWindowEvent(const SDL_WindowEvent& event)
{
    Window* window = EventWindow(event.windowID);
    if (!window)
        return;
    switch (event.event) {
    case SDL_WINDOWEVENT_MOVED:
        window->UpdateWindowRects();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        window->UpdateWindowRects();
        window->FlushPresent(true);
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        // State changes before the window is shown are not saved, nor are those of windows other
        // than the main one.
        if (window->IsShown() && window->IsMainWindow() && application && application->GetIniFile())
            application->GetIniFile()->WriteInt("MaximizeWindow", event.event == SDL_WINDOWEVENT_MAXIMIZED);
        window->UpdateWindowRects();
        window->FlushPresent(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        windowLayer.activatedAt = event.timestamp;
        if (!window->GetMouseWhenInactive())
            windowLayer.swallowNextClick = true;
        if (windowLayer.reenterFullScreen) {
            // Cleared before the switch, so that a focus event handled during it cannot start it
            // again.
            windowLayer.reenterFullScreen = false;
            window->EnterFullScreen();
        }
        windowLayer.programActive = true;
        RedrawAll(window);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        windowLayer.programActive = false;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        window->UpdateRect(window->GetClientRect());
        window->FlushPresent(true);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        // Only asks to quit; the window stays. InstallSdlPlatformHooks turns off SDL's own quit
        // event for the last window, so one close makes one request.
        GetInputLink().RequestQuit();
        break;
    default:
        break;
    }
}

}  // namespace

u16 CurrentModifiers() { return g_modifiers; }

// Goes by the key's symbol first and by its position last. On a French keyboard the key at the Q
// position gives SDLK_a and so 'A', while a Cyrillic letter matches no symbol and takes the Latin
// letter of its position.
u32 VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode, u16 modifiers)
{
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<u32>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<u32>('0' + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return 0x70u + static_cast<u32>(key - SDLK_F1);
    // SDL's codes for F13 to F24 do not follow on from F12, hence a second range; F13 gives 0x7C,
    // next after F12's 0x7B.
    if (key >= SDLK_F13 && key <= SDLK_F24)
        return 0x7Cu + static_cast<u32>(key - SDLK_F13);
    for (const KeypadEntry& entry : kKeypadTable)
        if (entry.key == key)
            return Held(modifiers, KMOD_NUM) ? entry.withNumLock : entry.withoutNumLock;
    // Has to come before the letter positions: the French comma sits where M is on a US keyboard
    // and would otherwise become 'M'.
    for (const KeyEntry& entry : kKeyTable)
        if (entry.key == key)
            return entry.virtualKey;
    // Letters of other layouts sit on the letter keys.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<u32>('A' + (scancode - SDL_SCANCODE_A));
    for (const ScanEntry& entry : kScanTable)
        if (entry.scancode == scancode)
            return entry.virtualKey;
    return 0;
}

i32 Windows1252FromCodePoint(u32 codePoint)
{
    // These code points equal their bytes. 0x80 to 0x9F do not, and need the table: 0x2019 stands
    // at index 18 and gives 0x92, while the control code point 0x92 is not in it and gives -1.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<i32>(codePoint);
    for (i32 i = 0; i < static_cast<i32>(std::size(kHighControls)); ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == codePoint)
            return 0x80 + i;
    return -1;
}

void TranslateSdlEvent(const SDL_Event& event)
{
    // A key event carries the state at the time of the press, which may differ from the keyboard's
    // state once the queue is read. A text event has no state of its own, so the one left by the
    // event before it is kept for OnTextInput.
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP)
        g_modifiers = event.key.keysym.mod;
    else if (event.type != SDL_TEXTINPUT)
        g_modifiers = static_cast<u16>(SDL_GetModState());
    switch (event.type) {
    case SDL_QUIT:
        GetInputLink().RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        OnWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
        OnKeyDown(event.key);
        break;
    case SDL_KEYUP:
        OnKeyUp(event.key);
        break;
    case SDL_TEXTINPUT:
        OnTextInput(event.text);
        break;
    case SDL_MOUSEMOTION:
        OnMouseMotion(event.motion);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        OnMouseButton(event.button);
        break;
    case SDL_MOUSEWHEEL:
        OnMouseWheel(event.wheel);
        break;
    case SDL_DISPLAYEVENT: {
        Window* window = EventWindow(0);
        if (window && window->GetRedrawOnDisplayChange())
            RedrawAll(window);
        break;
    }
    // The renderer's textures may have lost their contents, so the whole window is drawn again.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        RedrawAll(EventWindow(0));
        break;
    default:
        // The sound output's notices arrive as user events posted from the audio thread.
        DispatchSoundEvent(event);
        break;
    }
}

void PumpSdlEvents()
{
    if (!SDL_WasInit(SDL_INIT_EVENTS))
        return;
    // A local event, so a nested pump started by a handler cannot overwrite the one being handled.
    SDL_Event event;
    while (SDL_PollEvent(&event))
        TranslateSdlEvent(event);
    // Presented once after the queue is empty, not after each event.
    if (Window* window = EventWindow(0))
        window->FlushPresent();
}

void WaitForSdlEvents(u32 milliseconds)
{
    if (!SDL_WasInit(SDL_INIT_EVENTS)) {
        SleepMs(milliseconds);
        return;
    }
    // A display's driver sleeps on its connection; the headless ones would look every
    // millisecond. Without a display only posted events can come, and they raise the wake-up.
    if (HasDisplay()) {
        // The null pointer leaves the event in the queue for the next pump.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
        return;
    }
    // Wake-ups left over from events already pumped would end the wait at once. They are drained
    // before the queue is checked: an event posted earlier is then found in the queue, and one
    // posted later raises a new wake-up.
    while (g_wakeUp.try_acquire()) {
    }
    SDL_PumpEvents();
    if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
        (void)g_wakeUp.try_acquire_for(std::chrono::milliseconds(milliseconds));
}

void PostSdlEvent(SDL_Event& event)
{
    // Pushed before the release: in the other order a waiter could use up the wake-up, find no
    // event and sleep on. SDL copies the event, so the caller's may go out of scope.
    SDL_PushEvent(&event);
    g_wakeUp.release();
}
