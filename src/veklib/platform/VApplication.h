#pragma once
#include "veklib/platform/Object.h"
#include "base/Types.h"

class List;
class Random;
class ResourceManager;
class VIniFile;
class VPrintJob;
class VSoundManager;
class VTimer;
class VWindow;

// The platform layer's root object: one exists for the life of the program. It owns the clock,
// the settings file, the sound manager, the random generator and the resource managers, and
// makes the platform objects other layers need.
class VApplication : public Object {
public:
    // Installs the answers the base layer asks of the application: the debug log file, the
    // assertion box and the random generator, each read from whichever application is current.
    VApplication();

    // Reads the engine switches from the settings file and makes the generator, the list of
    // resource managers and the main resource manager (which opens every registered pack).
    virtual void Init();
    // Deletes what Init made.
    virtual void Shutdown();
    // Hands every pending input message to the event builders until none is left. Re-entrant:
    // a modal box pumps from inside an event handler.
    virtual void ProcessMessages() {}
    // Whether ProcessMessages can bring input at all; a box of the program's own that waits for
    // an answer needs it, else the system's box asks instead.
    virtual bool DeliversInput() { return false; }
    // Waits until a message arrives or the time is up; the idle cycle sleeps here.
    virtual void WaitForMessages(u32 milliseconds) { (void)milliseconds; }
    // New platform objects; null where this platform has none.
    virtual VWindow* NewWindow() { return nullptr; }
    virtual VPrintJob* NewPrintJob() { return nullptr; }
    virtual VIniFile* NewIniFile(const char* fileName, const char* section);
    virtual i32 GetJoystickCount() { return 0; }

    // Asks each resource manager in turn to purge down to the limit while bytesInUse is above
    // it; -1 stands for resourceMemoryLimit.
    void PurgeResources(i64 limit);
    // One service call to the sound manager, so that music keeps going during long work.
    void ServiceSound();

    // The product's settings file (section "Settings"), null until the application has made it.
    VIniFile* GetIniFile() const { return m_poSettingsFile; }
    // The program's own random generator, null until the application has made it.
    Random* GetRandom() const { return m_poRandom; }
    // The clock, null until the application has made it.
    VTimer* GetTimer() const { return m_poTimer; }
    VSoundManager* GetSoundManager() const { return m_poSoundManager; }
    // The main plane's window; the main plane owns it.
    VWindow* GetWindow() const { return m_poWindow; }
    void SetWindow(VWindow* window) { m_poWindow = window; }
    ResourceManager* GetResourceManager() const { return m_poResourceManager; }
    // Every resource manager; each adds itself when made.
    List* GetResourceManagers() const { return m_poResourceManagers; }

protected:
    VSoundManager* m_poSoundManager = nullptr;      // owned
    VTimer* m_poTimer = nullptr;                    // owned
    VWindow* m_poWindow = nullptr;                  // not owned
    VIniFile* m_poSettingsFile = nullptr;           // owned
    ResourceManager* m_poResourceManager = nullptr; // owned
    List* m_poResourceManagers = nullptr;           // owned
    Random* m_poRandom = nullptr;                   // owned
};

extern VApplication* application;
