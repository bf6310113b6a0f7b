#pragma once
// The program's own card shell with its games, for the fuzz entries whose readers ask it for
// sizes, limits and rooms; made once per process, with a scratch user folder and boxes that
// answer without a word.
#include "card/CardRoom.h"
#include "card/CardShell.h"
#include "games/GameList.h"
#include "shell/RoomInterface.h"
#include "support/FuzzSupport.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/VApplication.h"

#include <cstdlib>
#include <map>

inline void SetUpProgramShellOnce()
{
    static const bool done = [] {
        LoadProgramTextsOnce();
        ::setenv("XDG_DATA_HOME", ScratchFolder().c_str(), 1);
        application = new VApplication;
        application->Init();
        InstallGameList(gameList);
        CreateShell()->CopyProductTexts();
        platformHooks.messageBox = [](const char*, const char*, u32) { return IDOK; };
        return true;
    }();
    (void)done;
}

// The room of a game, made once and kept; null for a game that has none (not built yet).
inline CardRoom* GameRoomOnce(i32 game)
{
    // Kept to the very end, like the shell: a room is not unmade after the globals it uses.
    static std::map<i32, CardRoom*>& rooms = *new std::map<i32, CardRoom*>;
    SetUpProgramShellOnce();
    auto found = rooms.find(game);
    if (found != rooms.end())
        return found->second;
    RoomInterface* face = shell->IsValidGame(game) ? shell->GetRoomInterface(game) : nullptr;
    CardRoom* made = face ? face->CreateRoom() : nullptr;
    rooms[game] = made;
    return made;
}
