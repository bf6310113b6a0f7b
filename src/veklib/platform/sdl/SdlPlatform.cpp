#include "veklib/platform/sdl/SdlPlatform.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/SystemProbes.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VirtualKeys.h"
#include "veklib/platform/sdl/SdlEvents.h"
#include "veklib/platform/sdl/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace {

bool IsHeadlessDriver(const char* name)
{
    return name && (std::strcmp(name, "dummy") == 0 || std::strcmp(name, "offscreen") == 0);
}

bool KeyDown(u32 virtualKey)
{
    const u16 modifiers = CurrentModifiers();
    switch (virtualKey) {
    case VK_SHIFT:
        return (modifiers & KMOD_SHIFT) != 0;
    case VK_CONTROL:
        return (modifiers & KMOD_CTRL) != 0;
    case VK_MENU:
        return (modifiers & KMOD_ALT) != 0;
    default:
        break;
    }
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (int scancode = 0; scancode < count; ++scancode)
        if (state[scancode] &&
            VirtualKeyFromSdl(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode)),
                              static_cast<SDL_Scancode>(scancode), modifiers) == virtualKey)
            return true;
    return false;
}

void CursorPoint(i32* x, i32* y) { SDL_GetGlobalMouseState(x, y); }

// Screen to drawing coordinates of the application window (the drawing offset is folded in).
void ScreenToClient(i32* x, i32* y)
{
    Window* window = Window::FromId(0);
    if (!window || !window->GetSdlWindow())
        return;
    i32 left = 0, top = 0;
    SDL_GetWindowPosition(window->GetSdlWindow(), &left, &top);
    *x -= left;
    *y -= top;
    window->WindowToDrawing(x, y);
}

void DrawingOffset(i32* x, i32* y) { *x = *y = 0; }

void LeaveFullScreen()
{
    if (Window* window = Window::FromId(0))
        window->LeaveFullScreen(false);
}

int MessageBox(const char* text, const char* caption, u32 flags)
{
    SDL_MessageBoxButtonData buttons[2];
    int count = 1;
    if (flags & MB_YESNO) {
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"};
        buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"};
        count = 2;
    } else if (flags & MB_OKCANCEL) {
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDOK, "OK"};
        buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDCANCEL, "Cancel"};
        count = 2;
    } else {
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK,
                      "OK"};
    }
    Window* owner = Window::FromId(0);
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.window = owner ? owner->GetSdlWindow() : nullptr;
    box.title = caption;
    box.message = text;
    box.numbuttons = count;
    box.buttons = buttons;
    int pressed = -1;
    if (!IsMessageBoxAnswerGiven() && HasDisplay() && SDL_ShowMessageBox(&box, &pressed) == 0)
        return pressed > 0 ? pressed : buttons[count - 1].buttonid;  // closed: as Escape
    // No box could be shown: the portable answer (stderr and the environment's choice).
    auto hook = platformHooks.messageBox;
    platformHooks.messageBox = nullptr;
    int answer = SystemMessageBox(text, caption, flags);
    platformHooks.messageBox = hook;
    return answer;
}

bool Desktop(i32* width, i32* height, i32* bitsPerPixel)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return false;
    *width = mode.w;
    *height = mode.h;
    *bitsPerPixel = static_cast<i32>(SDL_BITSPERPIXEL(mode.format));
    return true;
}

// SDL converts every sample format to the device's own, so any sound driver that starts takes
// 16-bit samples. No device is opened to ask: the sound manager opens the one it plays on, and
// it finds the audio subsystem already started.
i32 SoundOutputBits()
{
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return 0;
    return 16;
}

}  // namespace

bool HasDisplay()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return !IsHeadlessDriver(SDL_GetCurrentVideoDriver());
    if (IsHeadlessDriver(std::getenv("SDL_VIDEODRIVER")))
        return false;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

void InstallSdlPlatformHooks()
{
    // A close request arrives once, as the window's own event; SDL's quit event for the last
    // window would ask the quit question a second time.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // SIGTERM and SIGINT quit without the question, even behind a box: the program's own
    // handlers take them, not SDL's quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    platformHooks.isKeyDown = KeyDown;
    platformHooks.getCursorPoint = CursorPoint;
    platformHooks.screenPointToClient = ScreenToClient;
    platformHooks.getDrawingAreaOffset = DrawingOffset;
    platformHooks.leaveFullScreen = LeaveFullScreen;
    platformHooks.messageBox = MessageBox;
    systemProbes.desktop = Desktop;
    systemProbes.soundOutputBits = SoundOutputBits;
}

void ShutdownSdlPlatform()
{
    platformHooks = PlatformHooks();
    systemProbes = SystemProbes();
    SDL_Quit();
}
