#pragma once
// Cribbage's text, picture, sound and speech numbers, named once.
#include "games/cribbage/CribSettings.h"

// Texts.
constexpr i32 CRIB_TEXT_TITLE = CRIB_TEXT_BASE;
constexpr i32 CRIB_TEXT_COUNT = 3102001;            // "Count: %d"
constexpr i32 CRIB_TEXT_DISCARD_PROMPT = 3102002;   // with the player's name
constexpr i32 CRIB_TEXT_PEG_PROMPT = 3102003;       // with the player's name
constexpr i32 CRIB_TEXT_HEELS = 3102004;
constexpr i32 CRIB_TEXT_GO_TOP = 3102005;
constexpr i32 CRIB_TEXT_GO_SIDE = 3102006;
constexpr i32 CRIB_TEXT_FIFTEEN = 3102007;
constexpr i32 CRIB_TEXT_PAIR = 3102008;
constexpr i32 CRIB_TEXT_THREE_OF_A_KIND = 3102009;
constexpr i32 CRIB_TEXT_FOUR_OF_A_KIND = 3102010;
constexpr i32 CRIB_TEXT_RUN_OF_THREE = 3102011;     // to 3102015 for a run of seven
constexpr i32 CRIB_TEXT_THIRTY_ONE = 3102016;
constexpr i32 CRIB_TEXT_FLUSH = 3102017;
constexpr i32 CRIB_TEXT_NOBS = 3102018;
constexpr i32 CRIB_TEXT_DOUBLE_RUN = 3102019;
constexpr i32 CRIB_TEXT_LAST_CARD = 3102020;
constexpr i32 CRIB_TEXT_MUGGINS_TITLE = 3102021;  // "Count %s" with one of the next two
constexpr i32 CRIB_TEXT_MUGGINS_HAND = 3102022;
constexpr i32 CRIB_TEXT_MUGGINS_CRIB = 3102023;
constexpr i32 CRIB_TEXT_QUICK_CRIB = 3102024;
constexpr i32 CRIB_TEXT_QUICK_HAND = 3102025;
constexpr i32 CRIB_TEXT_BEST_HAND = 3102026;
constexpr i32 CRIB_TEXT_POINTS_PROMPT = 3102027;
constexpr i32 CRIB_TEXT_QUICK_COUNTS_TITLE = 3102028;
constexpr i32 CRIB_TEXT_BEST_CRIB = 3102029;
constexpr i32 CRIB_TEXT_MATCHES_PLAYED = 3102030;
constexpr i32 CRIB_TEXT_MATCHES_WON = 3102031;
constexpr i32 CRIB_TEXT_MATCHES_WON_SHARE = 3102032;
constexpr i32 CRIB_TEXT_SKUNKS = 3102033;
constexpr i32 CRIB_TEXT_DOUBLE_SKUNKS = 3102034;
constexpr i32 CRIB_TEXT_STANDINGS_TITLE = 3102035;
constexpr i32 CRIB_TEXT_HAND_TITLE = 3102036;
constexpr i32 CRIB_TEXT_CRIB_TITLE = 3102037;
constexpr i32 CRIB_TEXT_NO_POINTS = 3102038;
constexpr i32 CRIB_TEXT_HAND_ORDER_PLACED = 3102040;
constexpr i32 CRIB_TEXT_FIRST_DEALER_SOUTH = 3102041;  // 3102042 north, 3102043 at random
constexpr i32 CRIB_TEXT_HAND_ORDER_TITLE = 3102044;
constexpr i32 CRIB_TEXT_FIRST_DEALER_TITLE = 3102045;
constexpr i32 CRIB_TEXT_MUGGINS_OPTION = 3102046;
constexpr i32 CRIB_TEXT_MATCH_OPTION = 3102047;
constexpr i32 CRIB_TEXT_COUNTING_TITLE = 3102048;
constexpr i32 CRIB_TEXT_QUICK_COUNT_OPTION = 3102049;
constexpr i32 CRIB_TEXT_HELP_ORDER_PLACED = 3102052;    // up, down follow
constexpr i32 CRIB_TEXT_HELP_DEALER_SOUTH = 3102055;    // north, at random follow
constexpr i32 CRIB_TEXT_HELP_SKILL_1 = 3102058;         // skills 2, 3 follow
constexpr i32 CRIB_TEXT_HELP_MUGGINS = 3102061;         // the match, the quick count follow
constexpr i32 CRIB_TEXT_GETTING_STARTED_1 = 3102064;
constexpr i32 CRIB_TEXT_GETTING_STARTED_2 = 3102065;
constexpr i32 CRIB_TEXT_MUGGINS_SHORT = 3102080;   // claim, hand or crib, count, opponent, points
constexpr i32 CRIB_TEXT_MUGGINS_OVER = 3102081;
constexpr i32 CRIB_TEXT_PAST_31 = 3102082;         // with the count
constexpr i32 CRIB_TEXT_TRAY_FULL = 3102083;
constexpr i32 CRIB_TEXT_TRAY_PROMPT = 3102084;     // with the dealer's name, or the next for your own
constexpr i32 CRIB_TEXT_TRAY_PROMPT_OWN = 3102085;
constexpr i32 CRIB_TEXT_SCORE_PLATE = 3102086;     // with the score
constexpr i32 CRIB_TEXT_TRAY_PROMPT_SHORT = 3102087;
constexpr i32 CRIB_TEXT_PRESS_GO = 3102088;        // with the count
constexpr i32 CRIB_TEXT_TRACK_CAPTION = 3102039;
constexpr i32 CRIB_TEXT_HELP_PEG_COLOUR = 3102050;
constexpr i32 CRIB_TEXT_HELP_TRACK = 3102051;
constexpr i32 CRIB_TEXT_INNER_TRACK = 3102066;     // the outer track follows
constexpr i32 CRIB_TEXT_RED_PEGS = 600045;
constexpr i32 CRIB_TEXT_BLUE_PEGS = 600047;
constexpr i32 CRIB_TEXT_CHANGE_PLAYER_QUESTION = 84;
constexpr i32 CRIB_TEXT_CHANGE_PLAYER_TITLE = 85;
constexpr i32 CRIB_TEXT_PEG_COLOUR_CAPTION = 86;
constexpr i32 CRIB_TEXT_END_GAME_QUESTION = 76;
constexpr i32 CRIB_TEXT_OK = 5;

// The players page's lists, one menu a seat: the peg colours, then the tracks.
constexpr i32 CRIB_MENU_PEG_COLOUR = 3102001;      // seat 1's is 3102002
constexpr i32 CRIB_MENU_TRACK = 3102003;           // seat 1's is 3102004
constexpr i32 CRIB_ITEM_RED_PEGS = 3102005;        // blue follows
constexpr i32 CRIB_ITEM_INNER_TRACK = 3102007;     // outer follows
// The lists' ids on the players page above the page's id base (each caption one more).
constexpr i32 CRIB_PLAYERS_COLOUR_LIST = 12;
constexpr i32 CRIB_PLAYERS_TRACK_LIST = 14;

// The table's two seats: the bottom one and the top one.
constexpr i32 CRIB_NUM_SEATS = 2;

// Pictures.
constexpr i32 CRIB_VIEW_BOARD = 27647;
constexpr i32 CRIB_VIEW_PEGS[2] = {27646, 27649};     // red, blue
constexpr i32 CRIB_VIEW_MARKERS[2] = {27645, 27648};  // red, blue
constexpr i32 CRIB_VIEW_TRAY = 27199;
constexpr i32 CRIB_VIEW_TRAY_OK = 27198;
constexpr i32 CRIB_VIEW_GO = 27650;
constexpr i32 CRIB_VIEW_DECK_BASE = 27629;
constexpr i32 CRIB_VIEW_COUNT_BOX = 3102000;
constexpr i32 CRIB_VIEW_BUBBLE = 3102001;           // to 3102003 for three lines
constexpr i32 CRIB_VIEW_HAND_SCORE = 3100264;       // to 3100266 for size 2
constexpr i32 CRIB_VIEW_STANDINGS = 3100243;       // also the quick count's summary
constexpr i32 CRIB_VIEW_MUGGINS = 3100267;
constexpr i32 CRIB_VIEW_TRAY_PROMPT = 3102004;
constexpr i32 CRIB_VIEW_DIALOG_BUTTON = 3300229;
constexpr i32 CRIB_VIEW_PLAYED_MARKER = 3100012;
constexpr i32 CRIB_VIEW_WINNER_MARKER = 2300604;
constexpr i32 CRIB_VIEW_PLATE = 2300600;           // lit: 2300601

// Sounds.
constexpr i32 CRIB_SOUND_SHUFFLE = 4001;
constexpr i32 CRIB_SOUND_DEAL = 4002;
constexpr i32 CRIB_SOUND_BUTTON = 4014;
constexpr i32 CRIB_SOUND_CARD_TO_CRIB = 4017;
constexpr i32 CRIB_SOUND_SMALL_BIG_COUNT = 4018;
constexpr i32 CRIB_SOUND_TRAY = 4020;
constexpr i32 CRIB_SOUND_PEG = 4024;
constexpr i32 CRIB_SOUND_BIG_COUNT = 4027;
constexpr i32 CRIB_SOUND_NOTHING = 4029;
constexpr i32 CRIB_SOUND_SKUNK = 4031;

// Speech situations.
constexpr int CRIB_SAY_YOU_MUST_START_GAME = 1021;
constexpr int CRIB_SAY_I_WON = 1004;
constexpr int CRIB_SAY_YOU_WON = 1005;
constexpr int CRIB_SAY_I_AM_AHEAD = 1006;
constexpr int CRIB_SAY_YOU_ARE_AHEAD = 1007;
constexpr int CRIB_SAY_I_AM_BEHIND = 1008;
constexpr int CRIB_SAY_YOU_ARE_BEHIND = 1009;
constexpr int CRIB_SAY_HEELS = 2140;                // 2141..2156 follow in event order
constexpr int CRIB_SAY_I_SKUNKED_YOU = 2153;
constexpr int CRIB_SAY_YOU_SKUNKED_ME = 2154;
constexpr int CRIB_SAY_I_DOUBLE_SKUNKED_YOU = 2155;
constexpr int CRIB_SAY_YOU_DOUBLE_SKUNKED_ME = 2156;
constexpr int CRIB_SAY_MUGGINS = 2157;
constexpr int CRIB_SAY_I_WIN_CLOSE_GAME = 2252;
constexpr int CRIB_SAY_YOU_WIN_CLOSE_GAME = 2253;
constexpr int CRIB_SAY_POSITIVE = 2268;
constexpr int CRIB_SAY_NEGATIVE = 2269;
