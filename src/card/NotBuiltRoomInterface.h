#pragma once
// A game of the list whose room is not built yet: answered from its descriptor, with its entry in
// the games menus. Its main-screen button and its games-menu entry say that the game is not
// available yet and leave the player where they are, instead of a room change that finds no room
// and ends on a screen with no way out. It has no statistics rows, so the statistics dialog does
// not offer it.
#include "card/ProvisionalRoomInterface.h"
#include "shell/MenuRecords.h"

// The box that tells the player a game cannot be started yet, named by its title.
void SayGameNotAvailable(const char* title);

class NotBuiltRoomInterface : public ProvisionalRoomInterface {
public:
    NotBuiltRoomInterface(const ProvisionalGame& game, i32 textBase);

    bool HasStatistics() override { return false; }
    // The shell asks this before it starts the game; the message takes the start's place.
    bool ShowVariationDialog() override;
    const MenuItemRecord* GetGamesMenuEntry() override { return m_gamesEntry; }
    bool DoMenuCommand(i32 commandId, i32 menuId) override;

private:
    MenuItemRecord m_gamesEntry[2];
};
