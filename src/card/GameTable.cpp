#include "card/GameTable.h"

#include "card/ProvisionalRoomInterface.h"
#include "games/hearts/HeartsRoomInterface.h"
#include "games/pitch/PitchRoomInterface.h"
#include "games/spades/SpadesRecord.h"
#include "games/spades/SpadesRoomInterface.h"

namespace {

// Until a game's own interface is built: its key, seats and limits, and its settings block where
// the game has one. A game without a block yet keeps none (size 0), so that a player file saved
// now takes the game's defaults once its block exists.
const ProvisionalGame kProvisionalGames[NUM_GAMES] = {
    {"brdg", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr},
    {"cana", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr},
    {"crazy", 4, 4, {2, 4, 1, 4, 0, 3}, 0, nullptr},
    {"crib", 2, 2, {2, 2, 1, 2, 0, 1}, 0, nullptr},
    {"euchre", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr},
    {"gin", 2, 2, {2, 2, 1, 1, 1, 1}, 0, nullptr},
    {"gfish", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr},
    {"heart", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr},  // its own interface below
    {"mem", 1, 2, {1, 1, 1, 1, 0, 0}, 0, nullptr},
    {"oldmd", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr},
    {"pnchl", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr},
    {"pitch", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr},  // its own interface below
    {"poker", 8, 8, {2, 8, 1, 1, 1, 7}, 0, nullptr},
    {"skat", 3, 3, {3, 3, 1, 1, 2, 2}, 0, nullptr},
    {"sol", 1, 4, {1, 1, 1, 1, 0, 0}, 0, nullptr},
    {"spade", 4, 4, {4, 4, 1, 1, 3, 3}, SPADES_SETTINGS_SIZE, InitSpadesSettings},
    {"tarot", 4, 4, {4, 4, 1, 1, 3, 3}, 0, nullptr},
    {"war", 2, 2, {2, 2, 1, 2, 0, 1}, 0, nullptr},
};

}  // namespace

GameTableEntry gameTable[NUM_GAMES] = {
    {0, nullptr, 3111000},  {1, nullptr, 3115000},  {2, nullptr, 3108000},  {3, nullptr, 3102000},
    {4, nullptr, 3107000},  {5, nullptr, 3106000},  {6, nullptr, 3114000},  {7, nullptr, 3103000},
    {8, nullptr, 3113000},  {9, nullptr, 3105000},  {10, nullptr, 3112000}, {11, nullptr, 3116000},
    {12, nullptr, 3110000}, {13, nullptr, 3118000}, {14, nullptr, 3101000}, {15, nullptr, 3104000},
    {16, nullptr, 3117000}, {17, nullptr, 3109000},
};

void InitGameTable()
{
    // The games built so far have their own interface.
    if (!gameTable[7].roomInterface)
        gameTable[7].roomInterface = new HeartsRoomInterface;
    if (!gameTable[15].roomInterface)
        gameTable[15].roomInterface = new SpadesRoomInterface;
    if (!gameTable[11].roomInterface)
        gameTable[11].roomInterface = new PitchRoomInterface;
    for (i32 i = 0; i < NUM_GAMES; ++i)
        if (!gameTable[i].roomInterface)
            gameTable[i].roomInterface = new ProvisionalRoomInterface(kProvisionalGames[i], gameTable[i].textBase);
}

void ClearGameTable()
{
    for (GameTableEntry& entry : gameTable)
        entry.roomInterface = nullptr;
}
