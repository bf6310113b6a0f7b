#pragma once
// The numbers of the Gin Rummy table's texts, pictures, sounds and remarks, stated once.
#include "games/gin/GinSettings.h"

// Texts (the game's range starts at its text base).
constexpr i32 GIN_TEXT_TITLE = GIN_TEXT_BASE;
constexpr i32 GIN_TEXT_STANDARD = GIN_TEXT_BASE + 1;  // also the window title of variant 1
constexpr i32 GIN_TEXT_UP_CARD_VARIANT = GIN_TEXT_BASE + 2;
constexpr i32 GIN_TEXT_PLAQUE_SCORE = GIN_TEXT_BASE + 3;   // the score of the game under way
constexpr i32 GIN_TEXT_TAKE_OR_PASS = GIN_TEXT_BASE + 4;
constexpr i32 GIN_TEXT_UP_CARD = GIN_TEXT_BASE + 5;        // the rank's character
constexpr i32 GIN_TEXT_KNOCK_LIMIT = GIN_TEXT_BASE + 6;    // the limit
constexpr i32 GIN_TEXT_GIN_ONLY = GIN_TEXT_BASE + 7;
constexpr i32 GIN_TEXT_ROW_LABELS = GIN_TEXT_BASE + 8;     // + row 1..13
constexpr i32 GIN_TEXT_SHEET_TITLE = GIN_TEXT_BASE + 22;
constexpr i32 GIN_TEXT_UP_CARD_LABEL = GIN_TEXT_BASE + 23;
constexpr i32 GIN_TEXT_GIN_BONUS = GIN_TEXT_BASE + 25;
constexpr i32 GIN_TEXT_UNDERCUT_BONUS = GIN_TEXT_BASE + 27;
constexpr i32 GIN_TEXT_WORD_HAND = GIN_TEXT_BASE + 28;
constexpr i32 GIN_TEXT_WORD_GAME = GIN_TEXT_BASE + 29;
constexpr i32 GIN_TEXT_WORD_MATCH = GIN_TEXT_BASE + 30;
constexpr i32 GIN_TEXT_MATCH_TIED = GIN_TEXT_BASE + 31;
constexpr i32 GIN_TEXT_WINS = GIN_TEXT_BASE + 32;          // the name and the word
constexpr i32 GIN_TEXT_STATUS_HEADER = GIN_TEXT_BASE + 33;
constexpr i32 GIN_TEXT_MATCH_TO_POINTS = GIN_TEXT_BASE + 34;  // the target
constexpr i32 GIN_TEXT_MATCH_OF_GAMES = GIN_TEXT_BASE + 35;   // the number of games
constexpr i32 GIN_TEXT_STATISTICS = GIN_TEXT_BASE + 36;       // four rows
constexpr i32 GIN_TEXT_VOID_HAND = GIN_TEXT_BASE + 40;
constexpr i32 GIN_TEXT_BAD_KNOCK = GIN_TEXT_BASE + 41;        // the limit and the deadwood
constexpr i32 GIN_TEXT_LENGTHS = GIN_TEXT_BASE + 42;          // six: 300, 500, 1000 points; 3, 5, 7 games
constexpr i32 GIN_TEXT_VARIANT_GROUP = GIN_TEXT_BASE + 48;
constexpr i32 GIN_TEXT_LENGTH_GROUP = GIN_TEXT_BASE + 49;
constexpr i32 GIN_TEXT_ARRANGE_GROUP = GIN_TEXT_BASE + 50;
constexpr i32 GIN_TEXT_ARRANGE = GIN_TEXT_BASE + 51;
constexpr i32 GIN_TEXT_HELP = GIN_TEXT_BASE + 52;             // twelve, by help entry
constexpr i32 GIN_TEXT_GETTING_STARTED = GIN_TEXT_BASE + 64;  // four
// In place of the last two bullets as the rules chosen ask.
constexpr i32 GIN_TEXT_START_UP_CARD_KNOCK = GIN_TEXT_BASE + 90;
constexpr i32 GIN_TEXT_START_MATCH_TO_POINTS = GIN_TEXT_BASE + 91;
constexpr i32 GIN_TEXT_START_MATCH_OF_GAMES = GIN_TEXT_BASE + 92;
constexpr i32 GIN_TEXT_DRAW_FIRST = GIN_TEXT_BASE + 93;
constexpr i32 GIN_TEXT_GAMES_WON_CELL = GIN_TEXT_BASE + 94;  // the games won
constexpr i32 GIN_TEXT_RANK_CHARACTERS = 22;
constexpr i32 GIN_TEXT_MATCH_OVER_SOON = 18;

// Pictures.
constexpr i32 GIN_VIEW_KNOCK_BUTTON = 27195;
constexpr i32 GIN_VIEW_PASS_BUTTON = 27197;
constexpr i32 GIN_VIEW_UP_CARD_PANEL = 3106000;
constexpr i32 GIN_VIEW_SUIT_ICONS = 27640;  // + the card suit 1..4
constexpr i32 GIN_VIEW_STACK_LARGE = 27629;
constexpr i32 GIN_VIEW_STACK_MEDIUM = 27630;
constexpr i32 GIN_VIEW_STACK_SMALL = 27631;
constexpr i32 GIN_VIEW_PILE_BASE = 27759;
constexpr i32 GIN_VIEW_SCORE_SHEET_SHORT = 3106001;
constexpr i32 GIN_VIEW_SCORE_SHEET_MIDDLE = 3106002;
constexpr i32 GIN_VIEW_SCORE_SHEET_TALL = 3106003;
constexpr i32 GIN_VIEW_OK_BUTTON = 3300228;
constexpr i32 GIN_VIEW_WINNER_MARKER = 2300604;
constexpr i32 GIN_VIEW_STATUS_PANEL = 3100021;

// Sounds.
constexpr i32 GIN_SOUND_DEAL = 4001;
constexpr i32 GIN_SOUND_TAKE = 4002;
constexpr i32 GIN_SOUND_KNOCK = 4013;
constexpr i32 GIN_SOUND_PASS = 4014;
constexpr i32 GIN_SOUND_FLY = 4016;
constexpr i32 GIN_SOUND_LAND = 4017;
constexpr i32 GIN_SOUND_REFUSED = 4023;
constexpr i32 GIN_SOUND_FANFARE = 4031;

// Remarks.
constexpr i32 GIN_SAY_I_WON = 1004;
constexpr i32 GIN_SAY_YOU_WON = 1005;
constexpr i32 GIN_SAY_I_KNOCK = 2190;
constexpr i32 GIN_SAY_I_TAKE_DISCARD = 2193;
constexpr i32 GIN_SAY_YOU_TAKE_DISCARD = 2194;
constexpr i32 GIN_SAY_I_PASS = 2249;
constexpr i32 GIN_SAY_POSITIVE = 2268;
