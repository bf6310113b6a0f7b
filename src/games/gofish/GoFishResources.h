#pragma once
// The numbers of Go Fish's texts, pictures and sounds, stated once. Pictures and sounds share
// numbers (3402000 is the room picture and a sound); the resource type keeps them apart.
#include "base/Types.h"
#include "games/gofish/GoFishRecord.h"

// Texts.
constexpr i32 GOFISH_TEXT_TITLE = GOFISH_TEXT_BASE;
constexpr i32 GOFISH_TEXT_ASK = GOFISH_TEXT_BASE + 1;          // the asked player's name, the rank name
constexpr i32 GOFISH_TEXT_SORRY = GOFISH_TEXT_BASE + 2;        // go fish with the stock empty, speech off
constexpr i32 GOFISH_TEXT_HELP_POOR = GOFISH_TEXT_BASE + 3;    // the help of the three skills
constexpr i32 GOFISH_TEXT_HELP_AVERAGE = GOFISH_TEXT_BASE + 4;
constexpr i32 GOFISH_TEXT_HELP_EXPERT = GOFISH_TEXT_BASE + 5;
constexpr i32 GOFISH_TEXT_TIE = GOFISH_TEXT_BASE + 6;
constexpr i32 GOFISH_TEXT_WINNER = GOFISH_TEXT_BASE + 7;     // the winner's name
constexpr i32 GOFISH_TEXT_GETTING_STARTED = GOFISH_TEXT_BASE + 8;  // three bullets from here
constexpr i32 GOFISH_TEXT_ASKED = GOFISH_TEXT_BASE + 11;        // the asker's and the asked player's names, the rank
constexpr i32 GOFISH_TEXT_SAYS_GO_FISH = GOFISH_TEXT_BASE + 12; // the asked player's name
constexpr i32 GOFISH_TEXT_TIED_TWO = GOFISH_TEXT_BASE + 13;     // the names of the players tied for most books
constexpr i32 GOFISH_TEXT_TIED_THREE = GOFISH_TEXT_BASE + 14;
constexpr i32 GOFISH_TEXT_RANK_NAME = 41;                      // + rank: 43 twos .. 55 aces
constexpr i32 GOFISH_TEXT_NEW_GAME = 76;

// Pictures.
constexpr i32 GOFISH_VIEW_ROOM = 3402000;
constexpr i32 GOFISH_VIEW_FOREGROUND = 3402001;
constexpr i32 GOFISH_VIEW_FACES = 3402002;  // 52 cels: spades, clubs, diamonds, hearts, ace first
constexpr i32 GOFISH_VIEW_BACK = 3402003;
constexpr i32 GOFISH_VIEW_BOTTLE = 3402004;  // + seat
constexpr i32 GOFISH_VIEW_TURN_MARKER = 3402008;
constexpr i32 GOFISH_VIEW_BALLOON = 3402010;
constexpr i32 GOFISH_VIEW_FISH = 3402011;  // + kind 0..16
constexpr i32 GOFISH_VIEW_SMALL_BACK = 3402028;
constexpr i32 GOFISH_VIEW_PLAQUE = 3402029;
constexpr i32 GOFISH_VIEW_HIGHLIGHT = 3402030;
constexpr i32 GOFISH_VIEW_SMALL_HIGHLIGHT = 3402031;
constexpr i32 GOFISH_VIEW_BUBBLES = 3402032;
constexpr i32 GOFISH_VIEW_BUBBLES_2 = 3402033;
constexpr i32 GOFISH_VIEW_STARFISH = 3402034;
constexpr i32 GOFISH_VIEW_CRAB = 3402035;
constexpr i32 GOFISH_VIEW_CRAB_RAISED = 3402036;
constexpr i32 GOFISH_VIEW_SPARKLE = 3108004;
// The shell's pictures the table uses: the standings' sheet and button, the skill buttons.
constexpr i32 GOFISH_VIEW_STANDINGS = 3100242;
constexpr i32 GOFISH_VIEW_OK_BUTTON = 3300229;
constexpr i32 GOFISH_VIEW_RADIO_BUTTON = 3300202;

// Sounds.
constexpr i32 GOFISH_SOUND_SHUFFLE = 4001;
constexpr i32 GOFISH_SOUND_DEAL = 4002;
constexpr i32 GOFISH_SOUND_BOOK = 4016;
constexpr i32 GOFISH_SOUND_GATHERED = 4017;
constexpr i32 GOFISH_SOUND_SPARKLE = 4021;
constexpr i32 GOFISH_SOUND_CATCH = 5032;
constexpr i32 GOFISH_SOUND_ARRIVE = 5033;
constexpr i32 GOFISH_SOUND_BOTTLE = 3402000;
constexpr i32 GOFISH_SOUND_BOTTLE_REST = 3402001;
constexpr i32 GOFISH_SOUND_CLICK = 3402002;
