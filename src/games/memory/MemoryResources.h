#pragma once
// Memory Match's numbers in the program's resources and texts, stated once: the texts, the room
// and its menu, the table's pictures and the sounds.
#include "base/Types.h"

// The game's title text, the first of its texts and its help topic.
constexpr i32 MEMORY_TEXT_BASE = 3113000;
constexpr i32 MEMORY_ROOM_NUMBER = 8;

// Texts.
constexpr i32 MEMORY_TEXT_TITLE = 3113000;
constexpr i32 MEMORY_TEXT_SHEET_OPTIONS = 3113001;
constexpr i32 MEMORY_TEXT_SHEET_GRID = 3113002;
constexpr i32 MEMORY_TEXT_PICTURE_SET = 3113003;  // + the picture set, 0..3
constexpr i32 MEMORY_TEXT_SHEET_PICTURES = 3113007;
constexpr i32 MEMORY_TEXT_SHEET_PER_MATCH = 3113008;
constexpr i32 MEMORY_TEXT_SHEET_PER_MISS = 3113009;
constexpr i32 MEMORY_TEXT_SHEET_PER_BONUS = 3113010;
constexpr i32 MEMORY_TEXT_SHEET_SCORE = 3113011;
constexpr i32 MEMORY_TEXT_SHEET_MATCHES = 3113012;
constexpr i32 MEMORY_TEXT_SHEET_MISSES = 3113013;
constexpr i32 MEMORY_TEXT_SHEET_BONUSES = 3113014;
constexpr i32 MEMORY_TEXT_SHEET_TOTAL = 3113015;
constexpr i32 MEMORY_TEXT_TIME = 3113016;       // minutes, seconds
constexpr i32 MEMORY_TEXT_WINNER = 3113017;     // the winner's name
constexpr i32 MEMORY_TEXT_ONE_COUNT = 3113018;  // matches, tries
constexpr i32 MEMORY_TEXT_TWO_COUNT = 3113019;  // matches
constexpr i32 MEMORY_TEXT_NEW_GAME_CAPTION = 3113020;
constexpr i32 MEMORY_TEXT_CARD_BACK = 3113021;  // + the card back, 0..3
constexpr i32 MEMORY_TEXT_PEEK = 3113025;
constexpr i32 MEMORY_TEXT_TARGET = 3113026;
constexpr i32 MEMORY_TEXT_GRID = 3113027;
constexpr i32 MEMORY_TEXT_PICTURES = 3113028;
constexpr i32 MEMORY_TEXT_BACKS = 3113029;
constexpr i32 MEMORY_TEXT_HELP = 3113030;  // + the help index, 0..14
constexpr i32 MEMORY_TEXT_BANNER = 3113045;           // the player's name
constexpr i32 MEMORY_TEXT_BANNER_PEEK = 3113046;
constexpr i32 MEMORY_TEXT_BANNER_BLACKOUT = 3113047;
constexpr i32 MEMORY_TEXT_STAT_ONE_PLAYED = 3113048;
constexpr i32 MEMORY_TEXT_STAT_ONE_BEST = 3113049;
constexpr i32 MEMORY_TEXT_STAT_ONE_MEAN = 3113050;
constexpr i32 MEMORY_TEXT_STAT_TWO_HEADING = 3113051;
constexpr i32 MEMORY_TEXT_STAT_TWO_PLAYED = 3113052;
constexpr i32 MEMORY_TEXT_STAT_TWO_WON = 3113053;
constexpr i32 MEMORY_TEXT_GETTING_STARTED = 3113054;
constexpr i32 MEMORY_TEXT_ONE_PLAYER = 600031;
constexpr i32 MEMORY_TEXT_TWO_PLAYERS = 600032;
constexpr i32 MEMORY_TEXT_OK = 5;
constexpr i32 MEMORY_TEXT_GAME_OVER = 18;
constexpr i32 MEMORY_TEXT_NEW_GAME_QUESTION = 76;
constexpr i32 MEMORY_TEXT_PLAY_OPTIONS = 82;
constexpr i32 MEMORY_TEXT_NEEDS_NEW_GAME = 83;
constexpr i32 MEMORY_TEXT_HELP_TITLE = 10;

// The games-menu entry, its submenu and the submenu's two items.
constexpr i32 MEMORY_MENU = 3113000;
constexpr i32 MEMORY_MENU_ONE_PLAYER = 3113001;
constexpr i32 MEMORY_MENU_TWO_PLAYERS = 3113002;

// Pictures.
constexpr i32 MEMORY_VIEW_BACKS = 2464;  // back b at cel 2b, half turned at 2b + 1
constexpr i32 MEMORY_VIEW_FACES[4] = {2465, 2466, 2467, 2524};
constexpr i32 MEMORY_VIEW_BLACKOUT = 2468;
constexpr i32 MEMORY_VIEW_PEEK = 2523;
constexpr i32 MEMORY_VIEW_BONUS_MARK = 2527;
constexpr i32 MEMORY_VIEW_BANNER = 2528;
constexpr i32 MEMORY_VIEW_BANNER_SECOND = 2529;
constexpr i32 MEMORY_VIEW_STANDINGS_ONE = 3100253;
constexpr i32 MEMORY_VIEW_STANDINGS_TWO = 3100243;
constexpr i32 MEMORY_VIEW_STANDINGS_MARKER = 2300604;
constexpr i32 MEMORY_VIEW_OK_BUTTON = 3300228;
constexpr i32 MEMORY_VIEW_VARIATION = 3100030;
constexpr i32 MEMORY_VIEW_VARIATION_CANCEL = 3100031;
constexpr i32 MEMORY_VIEW_VARIATION_PICTURE = 3100034;
constexpr i32 MEMORY_VIEW_VARIATION_BUTTONS = 3100035;

// Sounds.
constexpr i32 MEMORY_SOUND_TURN = 4016;
constexpr i32 MEMORY_SOUND_WILD = 4021;
constexpr i32 MEMORY_SOUND_TURN_BACK = 4002;
constexpr i32 MEMORY_SOUND_BONUS = 4018;
constexpr i32 MEMORY_SOUND_FACES_DOWN = 4026;
constexpr i32 MEMORY_SOUND_GRID_START = 5034;
constexpr i32 MEMORY_SOUND_TWO_PLAYER_END = 3113000;
