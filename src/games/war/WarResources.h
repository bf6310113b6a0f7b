#pragma once
// War's numbers in the program's resources and texts, stated once: the texts, the room and its
// menu, the table's pictures and the sounds.
#include "base/Types.h"

// The game's title text, the first of its texts and its help topic.
constexpr i32 WAR_TEXT_BASE = 3109000;
constexpr i32 WAR_ROOM_NUMBER = 17;

// Texts.
constexpr i32 WAR_TEXT_TITLE = 3109000;
constexpr i32 WAR_TEXT_WINNER = 3109001;    // takes the winner's name
constexpr i32 WAR_TEXT_DRAWN = 3109002;
constexpr i32 WAR_TEXT_WARS_3 = 3109003;
constexpr i32 WAR_TEXT_WARS_6 = 3109004;
constexpr i32 WAR_TEXT_WARS_9 = 3109005;
constexpr i32 WAR_TEXT_WARS_NO_LIMIT = 3109006;
constexpr i32 WAR_TEXT_WARS_TITLE = 3109007;
constexpr i32 WAR_TEXT_CROSSING = 3109008;
constexpr i32 WAR_TEXT_HELP_WARS_3 = 3109010;
constexpr i32 WAR_TEXT_HELP_WARS_6 = 3109011;
constexpr i32 WAR_TEXT_HELP_WARS_9 = 3109012;
constexpr i32 WAR_TEXT_HELP_WARS_NO_LIMIT = 3109013;
constexpr i32 WAR_TEXT_HELP_CROSSING = 3109014;
constexpr i32 WAR_TEXT_GETTING_STARTED = 3109015;
constexpr i32 WAR_TEXT_PLAY_A_CARD = 3109016;
constexpr i32 WAR_TEXT_GAME_OVER_CAPTION = 18;
constexpr i32 WAR_TEXT_PLAY_OPTIONS = 82;
constexpr i32 WAR_TEXT_GAMES_PLAYED = 95;
constexpr i32 WAR_TEXT_GAMES_WON = 96;
constexpr i32 WAR_TEXT_GAMES_TIED = 97;

// The War menu beside the options menu, and its one item (the space bar plays a card).
constexpr i32 WAR_MENU = 3109001;
constexpr i32 WAR_MENU_PLAY_A_CARD = 3109002;
constexpr i32 WAR_KEY_SPACE = 32;

// Pictures.
constexpr i32 WAR_VIEW_TABLE = 4056;
constexpr i32 WAR_VIEW_IMPACT_WAR = 2387;
constexpr i32 WAR_VIEW_NEAR_MISS_A = 2388;
constexpr i32 WAR_VIEW_NEAR_MISS_B = 2389;
constexpr i32 WAR_VIEW_CROSSING = 2390;
constexpr i32 WAR_VIEW_PIECE_SOUTH = 2391;
constexpr i32 WAR_VIEW_PIECE_NORTH = 2394;
constexpr i32 WAR_VIEW_PIECE_BASE = 2395;
constexpr i32 WAR_VIEW_HIT_SOUTH = 2399;
constexpr i32 WAR_VIEW_HIT_NORTH = 2402;
constexpr i32 WAR_IMPACT_CELS = 12;

// Sounds.
constexpr i32 WAR_SOUND_CARD = 4002;
constexpr i32 WAR_SOUND_WAR = 4018;
constexpr i32 WAR_SOUND_FIRE = 6000;
constexpr i32 WAR_SOUND_IMPACT = 3409035;
constexpr i32 WAR_SOUND_REPLACED = 4073;
constexpr i32 WAR_SOUND_HUMAN_WON = 4032;
constexpr i32 WAR_SOUND_COMPUTER_WON = 4060;
constexpr i32 WAR_SOUND_ONE_HIT_REPLACED = 4035;
constexpr i32 WAR_SOUND_ONE_HIT = 4063;
constexpr i32 WAR_SOUND_TWO_HIT_A = 4040;
constexpr i32 WAR_SOUND_MANY_HIT = 4062;
