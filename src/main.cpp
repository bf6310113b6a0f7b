// Entry point: start-up, the run loop and the orderly end.
#include "card/CardShell.h"
#include "games/GameList.h"
#include "shell/Startup.h"
#include "veklib/platform/sdl/Application.h"
#include "veklib/platform/sdl/SdlPlatform.h"

int main()
{
    // Before anything else, so that even the first message box is shown on the display.
    InstallSdlPlatformHooks();
    InstallGameList(gameList);
    return ProgramMain([]() -> VApplication* { return new Application; },
                       []() -> Shell* { return CreateShell(); });
}
