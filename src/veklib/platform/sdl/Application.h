#pragma once
#include "veklib/platform/VApplication.h"

// One joystick's position as read at start-up.
struct JoystickReading {
    u32 x = 0, y = 0, z = 0, buttons = 0;
};

// The joysticks found when the application was made: two readings of each, and whether the
// second one succeeded.
extern i32 joystickCount;
extern JoystickReading* joystickReadings[2];
extern u8* joystickPresent;

// The application on SDL: it connects the portable helpers to SDL, makes the real clock and the
// settings file, pumps SDL's events and makes SDL windows.
class Application : public VApplication {
public:
    Application();
    // Ends SDL with the program.
    ~Application() override;

    // The clock, the settings file and the sound manager, then the base's engine objects.
    void Init() override;
    // The sound manager, the clock and the settings file, then the base's.
    void Shutdown() override;
    void ProcessMessages() override;
    // Only a display brings input: a headless run's boxes answer as the system box does there.
    bool DeliversInput() override;
    void WaitForMessages(u32 milliseconds) override;
    VWindow* NewWindow() override;
    VPrintJob* NewPrintJob() override;
    VIniFile* NewIniFile(const char* fileName, const char* section) override;
    i32 GetJoystickCount() override;
};
