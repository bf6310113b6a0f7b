#pragma once
// Pinochle's text, picture and sound numbers.
#include "card/CardViews.h"

constexpr int PIN_TEXT_TITLE = 3112000;
constexpr int PIN_TEXT_SUIT_NONE = 3112039;  // + suit
constexpr int PIN_TEXT_TEAM_SCORE_PLAQUE = 3112044;
constexpr int PIN_TEXT_DEALER_FORCED = 3112045;
constexpr int PIN_TEXT_BID_STANDS = 3112046;
constexpr int PIN_TEXT_THROWN_IN = 3112047;
constexpr int PIN_TEXT_THROWN_IN_CAPTION = 3112053;
constexpr int PIN_TEXT_MELD_PLAQUE = 3112054;
constexpr int PIN_TEXT_ILLEGAL_REASON = 3112055;  // + reason 0 to 3
constexpr int PIN_TEXT_DIX_QUESTION = 3112063;
constexpr int PIN_TEXT_DIX_CAPTION = 3112064;
constexpr int PIN_TEXT_BID_PLAQUE = 3112065;
constexpr int PIN_TEXT_DIX_PLAQUE = 3112066;
constexpr int PIN_TEXT_PASS = 64;
constexpr int PIN_TEXT_ILLEGAL_CAPTION = 77;
constexpr int PIN_TEXT_CLAIM_QUESTION = 112;
constexpr int PIN_TEXT_CLAIM_ANNOUNCED = 3100301;
constexpr int PIN_TEXT_SUIT_NAME_CLUBS = 60;  // + suit - 1
constexpr int PIN_TEXT_GETTING_STARTED_TWO_HAND = 3112113;
constexpr int PIN_TEXT_GETTING_STARTED = 3112114;  // four lines of the four-handed games

// The games menu's entries of the two-handed and the four-handed game.
constexpr int PIN_MENU_TWO_HANDED = 3112001;
constexpr int PIN_MENU_FOUR_HANDED = 3112002;

constexpr int PIN_VIEW_SELECTION_MARK = 2412;
constexpr int PIN_VIEW_TRUMP_CLUBS = 3100000;  // + suit - 1
constexpr int PIN_VIEW_TRUMP_FRAME = 3100004;
constexpr int PIN_VIEW_SCORE_PANEL = 3100020;
// The score panel's text places: the names' and scores' columns, each team's first line.
constexpr i32 PIN_PANEL_NAMES_X = 14;
constexpr i32 PIN_PANEL_SCORES_X = 110;
constexpr i32 PIN_PANEL_TEAM_TOP[2] = {12, 54};
constexpr i32 PIN_PANEL_LINE_HEIGHT = 12;
constexpr int PIN_VIEW_STOCK = kPileViewLarge;  // the card layer's pile of many cards
constexpr int PIN_VIEW_STOCK_MIDDLE = kPileViewMedium;
constexpr int PIN_VIEW_STOCK_LOW = kPileViewSmall;

constexpr int PIN_SOUND_SHUFFLE = 4001;
constexpr int PIN_SOUND_CARD = 4002;
constexpr int PIN_SOUND_DIX = 4011;
constexpr int PIN_SOUND_SWEEP = 4016;
constexpr int PIN_SOUND_PLAY = 4020;
