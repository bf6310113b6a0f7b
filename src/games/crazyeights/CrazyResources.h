#pragma once
// The numbers of the Crazy Eights table's texts, pictures and sounds, stated once.
#include "games/crazyeights/CrazyRecord.h"

// Texts (the game's range of the message file starts at its text base).
constexpr i32 CRAZY_TEXT_TITLE = CRAZY_TEXT_BASE;
constexpr i32 CRAZY_TEXT_BLOCKED = CRAZY_TEXT_BASE + 1;
constexpr i32 CRAZY_TEXT_HAND_WON = CRAZY_TEXT_BASE + 2;     // the winner's name
constexpr i32 CRAZY_TEXT_PLAQUE_SCORE = CRAZY_TEXT_BASE + 3; // the seat's score
constexpr i32 CRAZY_TEXT_ILLEGAL_TWO = CRAZY_TEXT_BASE + 4;
constexpr i32 CRAZY_TEXT_ILLEGAL_DRAWS = CRAZY_TEXT_BASE + 5;
constexpr i32 CRAZY_TEXT_ILLEGAL_CARD = CRAZY_TEXT_BASE + 6;
constexpr i32 CRAZY_TEXT_HEADING_POINTS_1 = CRAZY_TEXT_BASE + 9;
constexpr i32 CRAZY_TEXT_HEADING_POINTS_2 = CRAZY_TEXT_BASE + 10;
constexpr i32 CRAZY_TEXT_HEADING_SCORE_1 = CRAZY_TEXT_BASE + 11;
constexpr i32 CRAZY_TEXT_HEADING_SCORE_2 = CRAZY_TEXT_BASE + 12;
constexpr i32 CRAZY_TEXT_GAME_WON = CRAZY_TEXT_BASE + 13;    // the winner's name
constexpr i32 CRAZY_TEXT_STANDINGS = CRAZY_TEXT_BASE + 14;
constexpr i32 CRAZY_TEXT_HOT_SEAT = CRAZY_TEXT_BASE + 15;    // the player's name
constexpr i32 CRAZY_TEXT_HOT_SEAT_CAPTION = CRAZY_TEXT_BASE + 16;
constexpr i32 CRAZY_TEXT_PLAIN_RULES = CRAZY_TEXT_BASE + 17;
constexpr i32 CRAZY_TEXT_SPECIAL_RULES = CRAZY_TEXT_BASE + 18;
// Move message m (1..15) shows this text + m.
constexpr i32 CRAZY_TEXT_MOVE_MESSAGES = CRAZY_TEXT_BASE + 21;
constexpr i32 CRAZY_TEXT_POINTS_CHOICES = CRAZY_TEXT_BASE + 37;  // five: one hand, 100 .. 400
constexpr i32 CRAZY_TEXT_AUTO_DRAW_CHOICES = CRAZY_TEXT_BASE + 42;  // two: by hand, automatic
constexpr i32 CRAZY_TEXT_RULES_GROUP = CRAZY_TEXT_BASE + 44;
constexpr i32 CRAZY_TEXT_POINTS_GROUP = CRAZY_TEXT_BASE + 45;
constexpr i32 CRAZY_TEXT_DRAW_GROUP = CRAZY_TEXT_BASE + 46;
constexpr i32 CRAZY_TEXT_RESHUFFLE = CRAZY_TEXT_BASE + 47;
constexpr i32 CRAZY_TEXT_HELP_RULES = CRAZY_TEXT_BASE + 48;      // two
constexpr i32 CRAZY_TEXT_HELP_POINTS = CRAZY_TEXT_BASE + 50;     // five
constexpr i32 CRAZY_TEXT_HELP_AUTO_DRAW = CRAZY_TEXT_BASE + 55;  // two
constexpr i32 CRAZY_TEXT_HELP_SKILL = CRAZY_TEXT_BASE + 57;      // three
constexpr i32 CRAZY_TEXT_HELP_RESHUFFLE = CRAZY_TEXT_BASE + 60;
constexpr i32 CRAZY_TEXT_GETTING_STARTED = CRAZY_TEXT_BASE + 61; // three
constexpr i32 CRAZY_TEXT_STANDINGS_TARGET = CRAZY_TEXT_BASE + 64;   // the points to win
constexpr i32 CRAZY_TEXT_STANDINGS_ONE_HAND = CRAZY_TEXT_BASE + 65;

// Pictures.
constexpr i32 CRAZY_VIEW_CARDS = 3406000;
constexpr i32 CRAZY_VIEW_TABLE = 3406001;
constexpr i32 CRAZY_VIEW_PLATE = 3406002;
constexpr i32 CRAZY_VIEW_SUIT_BUTTONS = 3406010;
constexpr i32 CRAZY_VIEW_MARKER_DIAMONDS = 3406011;
constexpr i32 CRAZY_VIEW_MARKER_HEARTS = 3406012;
constexpr i32 CRAZY_VIEW_MARKER_SPADES = 3406013;
constexpr i32 CRAZY_VIEW_MARKER_CLUBS = 3406014;
constexpr i32 CRAZY_VIEW_DIRECTION_SIGN = 3406020;
constexpr i32 CRAZY_VIEW_ARROW = 3406021;  // direction 0; the next view for direction 1
constexpr i32 CRAZY_VIEW_STANDINGS = 3100242;
constexpr i32 CRAZY_VIEW_OK_BUTTON = 3300229;
constexpr i32 CRAZY_VIEW_WINNER_MARKER = 2300604;

// Sounds.
constexpr i32 CRAZY_SOUND_SUIT_BUTTON = 4014;
constexpr i32 CRAZY_SOUND_PLAY = 4017;
constexpr i32 CRAZY_SOUND_SUIT_NAMED = 4021;
constexpr i32 CRAZY_SOUND_DRAW_TWO = 3069;
constexpr i32 CRAZY_SOUND_QUEEN = 4026;
constexpr i32 CRAZY_SOUND_JACK = 4009;
constexpr i32 CRAZY_SOUND_KING = 3406000;

// The suit buttons' control ids: spades, clubs, diamonds, hearts.
constexpr i32 CRAZY_BUTTON_SPADES = 1000;
constexpr i32 CRAZY_SUIT_BUTTONS = 4;
