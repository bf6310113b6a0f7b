// Entry point: the window layer's hooks, then start-up, the run loop and the orderly end.
#include "shell/MessageTexts.h"
#include "shell/Startup.h"
#include "veklib/platform/IniFile.h"
#include "veklib/platform/Timer.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/sdl/SdlEvents.h"
#include "veklib/platform/sdl/SdlPlatform.h"
#include "veklib/platform/sdl/Window.h"

namespace {

// Stands in for the platform's application object until that lands: the clock, the settings
// file, and SDL's message pump and window.
class StartupApplication : public VApplication {
public:
    void Init() override
    {
        m_poTimer = new Timer;
        m_poSettingsFile = new IniFile(GetText(3100004), "Settings");
        VApplication::Init();
    }
    void Shutdown() override
    {
        VApplication::Shutdown();
        delete m_poSettingsFile;
        m_poSettingsFile = nullptr;
        delete m_poTimer;
        m_poTimer = nullptr;
    }
    void ProcessMessages() override { PumpSdlEvents(); }
    void WaitForMessages(u32 milliseconds) override { WaitForSdlEvents(milliseconds); }
    VWindow* NewWindow() override { return new Window; }
};

}  // namespace

int main()
{
    InstallSdlPlatformHooks();
    int result = ProgramMain([]() -> VApplication* { return new StartupApplication; });
    ShutdownSdlPlatform();
    return result;
}
