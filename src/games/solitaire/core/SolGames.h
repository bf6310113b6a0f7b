#pragma once
// The fifty solitaire games by id: their names, their three groups (classic, two decks, arcade)
// and the help topic of each.
#include "base/Types.h"

constexpr i32 SOL_GROUP_CLASSIC = 0;
constexpr i32 SOL_GROUP_TWO_DECKS = 1;
constexpr i32 SOL_GROUP_ARCADE = 2;

constexpr i32 SOL_GAME_BOWLING = 5;
constexpr i32 SOL_GAME_KLONDIKE = 21;

// The game's name (text 3101001 + id); outside 0..49 reported, and empty.
const char* GetSolGameName(i32 id);
// The first and last id of a group; another group is reported and gives the classic games.
void GetSolGameGroupRange(i32 group, i32* first, i32* last);
i32 GetSolGameGroup(i32 id);
// Id -1 stands for the game now chosen.
bool IsTwoDeckSolGame(i32 id);
bool IsArcadeSolGame(i32 id);
bool IsClassicSolGame(i32 id);
// The help page of the game; outside 0..49 reported, and Solitaire's own.
i32 GetSolGameHelpTopic(i32 id);
