/*
 * Fills the game table row by row from the list, by position, and later drops the interface
 * pointers without deleting them.
 */
#include "card/GameTable.h"

#include "card/NotBuiltRoomInterface.h"
#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\gametable";

}  // namespace

GameTableEntry gameTable[NUM_GAMES] = {};

void InitGameTable(const GameListEntry* games)
{
    if (!VEK_ASSERT(games, kSource))
        return;
    for (i32 i = 0; i < NUM_GAMES; ++i) {
        const GameListEntry& game = games[i];
        GameTableEntry& entry = gameTable[i];
        entry.gameId = game.gameId;
        entry.textBase = game.textBase;
        // A row that still has its interface keeps it, so a repeated call makes no second one.
        if (!entry.roomInterface)
            entry.roomInterface =
                game.makeInterface ? game.makeInterface() : new NotBuiltRoomInterface(game.notBuilt, game.textBase);
    }
}

void ClearGameTable()
{
    for (GameTableEntry& entry : gameTable)
        entry.roomInterface = nullptr;
}
