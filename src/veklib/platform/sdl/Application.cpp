/*
 * Runs the application's life on SDL. The constructor reads the joysticks once into global arrays,
 * and GetJoystickCount answers from those, so one plugged in later is not counted. Init makes the
 * clock, settings file and sound manager before the base's part, and Shutdown deletes them before
 * the base's. In between, ProcessMessages pumps events and then serves the sound.
 */
#include "veklib/platform/sdl/Application.h"

#include <SDL.h>

#include <string>

#include "base/MessageTexts.h"
#include "veklib/platform/IniFile.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Paths.h"
#include "veklib/platform/Timer.h"
#include "veklib/platform/sdl/PrintJob.h"
#include "veklib/platform/sdl/SdlEvents.h"
#include "veklib/platform/sdl/SdlPlatform.h"
#include "veklib/platform/sdl/Window.h"
#include "veklib/platform/sdl/SoundManager.h"

i32 joystickCount = 0;
JoystickReading* joystickReadings[2] = {nullptr, nullptr};
u8* joystickPresent = nullptr;

namespace {

// Opens the joystick for this one reading and closes it again. When it cannot be opened, the
// reading is left as it was.
bool ReadJoystick(i32 index, JoystickReading* reading)
{
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    if (!joystick)
        return false;
    // SDL's -32768..32767 is shifted up, so a resting 0 becomes 32768. An axis the joystick lacks
    // reads as centred too.
    auto axis = [joystick](int n) {
        // Centred on 32768 over 0..65535, as the system's joystick readings are.
        return n < SDL_JoystickNumAxes(joystick) ? static_cast<u32>(SDL_JoystickGetAxis(joystick, n) + 32768) : 32768u;
    };
    reading->x = axis(0);
    reading->y = axis(1);
    reading->z = axis(2);
    reading->buttons = 0;
    // The mask has 32 bits, so further buttons are ignored; button 3 sets the value 8.
    for (int b = 0; b < SDL_JoystickNumButtons(joystick) && b < 32; ++b)
        if (SDL_JoystickGetButton(joystick, b))
            reading->buttons |= 1u << b;
    bool attached = SDL_JoystickGetAttached(joystick) == SDL_TRUE;
    SDL_JoystickClose(joystick);
    return attached;
}

}  // namespace

Application::Application()
{
    InstallSdlPlatformHooks();
    // A joystick that does not answer simply does not count.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        return;
    // If the subsystem did not start, the count stays 0 and the arrays null, which
    // GetJoystickCount and the destructor both accept.
    joystickCount = SDL_NumJoysticks() > 0 ? SDL_NumJoysticks() : 0;
    joystickReadings[0] = new JoystickReading[static_cast<size_t>(joystickCount) + 1];
    joystickReadings[1] = new JoystickReading[static_cast<size_t>(joystickCount) + 1];
    joystickPresent = new u8[static_cast<size_t>(joystickCount) + 1]();
    for (i32 i = 0; i < joystickCount; ++i) {
        ReadJoystick(i, &joystickReadings[0][i]);
        joystickPresent[i] = ReadJoystick(i, &joystickReadings[1][i]) ? 1 : 0;
    }
    // The joysticks are read only here. Kept up to date, SDL would look at them every
    // millisecond while the program waits for events.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
}

Application::~Application()
{
    delete[] joystickReadings[0];
    delete[] joystickReadings[1];
    delete[] joystickPresent;
    joystickReadings[0] = joystickReadings[1] = nullptr;
    joystickPresent = nullptr;
    joystickCount = 0;
    ShutdownSdlPlatform();
}

void Application::Init()
{
    m_poTimer = new Timer;
    const char* fileName = GetText(3100004);
    // The settings live in the user's folder, copied from the program folder's template.
    EnsureSettingsFile(fileName, "Settings");
    // Opened after EnsureSettingsFile, so that the user's copy is in place first.
    m_poSettingsFile = NewIniFile(fileName, "Settings");
    // Needs the settings file to exist already, because the VSoundManager constructor reads
    // "Sound" from it.
    m_poSoundManager = NewSoundManager();
    VApplication::Init();
}

void Application::Shutdown()
{
    // Goes before the timer, since sound managers take their ticks from it.
    delete m_poSoundManager;
    m_poSoundManager = nullptr;
    delete m_poTimer;
    m_poTimer = nullptr;
    delete m_poSettingsFile;
    m_poSettingsFile = nullptr;
    VApplication::Shutdown();
}

void Application::ProcessMessages()
{
    PumpSdlEvents();
    // The silent output reports finished sounds only when served.
    ServiceSound();
}

bool Application::DeliversInput() { return HasDisplay(); }

void Application::WaitForMessages(u32 milliseconds) { WaitForSdlEvents(milliseconds); }

VWindow* Application::NewWindow() { return new Window; }

VPrintJob* Application::NewPrintJob() { return new PrintJob; }

VIniFile* Application::NewIniFile(const char* fileName, const char* section)
{
    return new IniFile(fileName, section);
}

i32 Application::GetJoystickCount()
{
    // The flags are 1 or 0, so their sum counts the joysticks whose second reading succeeded:
    // three found with one unanswered gives 2.
    i32 present = 0;
    for (i32 i = 0; i < joystickCount; ++i)
        present += joystickPresent[i];
    return present;
}
