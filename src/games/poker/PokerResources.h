#pragma once
// Every text, picture and sound number the poker table uses, named once.
#include "base/Types.h"

// Texts.
constexpr i32 POKER_TEXT_TITLE = 3110000;
constexpr i32 POKER_TEXT_HUMAN_BROKE = 3110024;
constexpr i32 POKER_TEXT_HUMAN_WON = 3110025;
constexpr i32 POKER_TEXT_STAKES_RISE = 3110026;
constexpr i32 POKER_TEXT_STAKES_ANTE = 3110027;
constexpr i32 POKER_TEXT_STAKES_MINIMUM = 3110028;
constexpr i32 POKER_TEXT_STAKES_BEFORE_DRAW = 3110029;
constexpr i32 POKER_TEXT_STAKES_AFTER_DRAW = 3110030;
constexpr i32 POKER_TEXT_HANDS_NO_LIMIT = 3110031;
constexpr i32 POKER_TEXT_HANDS_OF = 3110032;
constexpr i32 POKER_TEXT_BROKE = 3110037;
// The shell's game-over text, for a game the hand limit ends without the human ahead.
constexpr i32 POKER_TEXT_GAME_OVER = 18;

// Pictures.
constexpr i32 POKER_VIEW_PLAQUE_LEFT = 25206;
constexpr i32 POKER_VIEW_PLAQUE_RIGHT = 25207;
constexpr i32 POKER_VIEW_POT_PANEL = 25208;
constexpr i32 POKER_VIEW_SHOWDOWN_MARKER = 27692;
constexpr i32 POKER_VIEW_HOLE_TAG = 27693;
constexpr i32 POKER_VIEW_WIDOW_MARKER = 31015;
constexpr i32 POKER_VIEW_CARD_TAG = 31017;
constexpr i32 POKER_VIEW_HIGH_WIN_MARKER = 31019;
constexpr i32 POKER_VIEW_LOW_WIN_MARKER = 31020;
// Chip piles from the smallest (below 5 dollars) to the largest (25000 and more).
constexpr i32 POKER_VIEW_CHIPS_FIRST = 31026;
constexpr i32 POKER_VIEW_CHIPS_LAST = 31033;
// Their sizes, as assets/manifests/poker.txt draws them (each inside 83 x 83).
struct PokerPictureSize {
    i32 width, height;
};
inline constexpr PokerPictureSize kPokerChipPileSizes[8] = {
    {20, 14}, {20, 20}, {34, 22}, {34, 28}, {48, 30}, {48, 36}, {62, 40}, {76, 48}};

// Sounds.
constexpr i32 POKER_SOUND_DEAL = 4002;
constexpr i32 POKER_SOUND_SHUFFLE = 4019;
constexpr i32 POKER_SOUND_CHIPS = 4022;
