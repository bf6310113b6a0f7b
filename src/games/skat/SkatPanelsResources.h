#pragma once
// The pictures and texts of the two panels along the top of the Skat table (the scores, and the
// key to the game with its contract panel) and of the Ramsch banner, named once.
#include "base/Types.h"

constexpr i32 SKAT_PANEL_FONT = 4;
constexpr i32 SKAT_RAMSCH_PANEL_FONT = 72;

// The score panel: cel 0 in play, cel 1 before it and in a Ramsch.
constexpr i32 SKAT_VIEW_SCORE_PANEL = 3118020;
// The key: its backing, the legend's frame, the point table's and the contract panel's.
constexpr i32 SKAT_VIEW_KEY_BACKGROUND = 3118021;
constexpr i32 SKAT_VIEW_KEY_FRAME_FIRST = 3118022;
constexpr i32 SKAT_VIEW_RAMSCH_BANNER = 3118025;
// The multiplier in the Ramsch panel: x 2, x 4, x 8 (the Kontra, Re and Supra tags).
constexpr i32 SKAT_VIEW_MULTIPLIER_2 = 3118012;
constexpr i32 SKAT_VIEW_MULTIPLIER_4 = 3118013;
constexpr i32 SKAT_VIEW_MULTIPLIER_8 = 3118014;

constexpr i32 SKAT_TEXT_POINTS_HEADING = 3118035;
constexpr i32 SKAT_TEXT_SCORE_HEADING = 3118036;
constexpr i32 SKAT_TEXT_NAME_HEADING = 3118037;
constexpr i32 SKAT_TEXT_HAND_OF_HANDS = 3118038;
constexpr i32 SKAT_TEXT_HAND_NUMBER = 3118039;
constexpr i32 SKAT_TEXT_POINT_TABLE_TITLE = 3118040;
constexpr i32 SKAT_TEXT_POINT_COLUMN_FIRST = 3118041;
constexpr i32 SKAT_TEXT_TRUMPS_LABEL = 3118044;
constexpr i32 SKAT_TEXT_SUITS_LABEL = 3118045;
constexpr i32 SKAT_TEXT_VALUES_TITLE = 3118046;
constexpr i32 SKAT_TEXT_VALUES_LINE_1 = 3118047;
constexpr i32 SKAT_TEXT_VALUES_LINE_2 = 3118048;
constexpr i32 SKAT_TEXT_BASE_VALUES = 3118049;
constexpr i32 SKAT_TEXT_BASE_VALUE = 3118050;
constexpr i32 SKAT_TEXT_GRAND_VALUE = 3118051;
constexpr i32 SKAT_TEXT_NULL_VALUES_TITLE = 3118052;
constexpr i32 SKAT_TEXT_NULL_TRUMPS = 3118053;
// Null, Null hand, Null open, Null open hand.
constexpr i32 SKAT_TEXT_NULL_VALUE_FIRST = 3118054;
constexpr i32 SKAT_TEXT_RAMSCH_GRAND_PHASE = 3118058;
constexpr i32 SKAT_TEXT_RAMSCH_PASS_PHASE = 3118059;
constexpr i32 SKAT_TEXT_RAMSCH_PLAY_PHASE = 3118060;

// The banner's fade in and out.
constexpr i32 SKAT_SOUND_RAMSCH = 4021;
