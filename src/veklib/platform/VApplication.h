#pragma once
#include "veklib/platform/Object.h"
#include "veklib/platform/Types.h"

class VIniFile;
class VTimer;
class VWindow;
class Random;

// The platform layer's root object: one exists for the life of the program.
class VApplication : public Object {
public:
    VApplication() = default;

    // The product's settings file (section "Settings"), null until the application has made it.
    VIniFile* GetIniFile() const { return m_poSettingsFile; }
    // The program's own random generator, null until the application has made it.
    Random* GetRandom() const { return m_poRandom; }
    // The clock, null until the application has made it.
    VTimer* GetTimer() const { return m_poTimer; }
    // The main plane's window; the main plane owns it.
    VWindow* GetWindow() const { return m_poWindow; }
    void SetWindow(VWindow* window) { m_poWindow = window; }

    // Makes the owned engine objects (timer, settings file, ...); Shutdown deletes them.
    virtual void Init() {}
    virtual void Shutdown() {}

    // Hands every pending input message to the event builders until none is left. Re-entrant:
    // a modal box pumps from inside an event handler.
    virtual void ProcessMessages() {}
    // Waits until a message arrives or the time is up; the idle cycle sleeps here.
    virtual void WaitForMessages(u32 milliseconds) { (void)milliseconds; }
    // A new window of this platform (the main plane asks for one).
    virtual VWindow* NewWindow() { return nullptr; }

protected:
    VIniFile* m_poSettingsFile = nullptr;  // owned
    Random* m_poRandom = nullptr;          // owned
    VTimer* m_poTimer = nullptr;           // owned
    VWindow* m_poWindow = nullptr;         // not owned
};

extern VApplication* application;
