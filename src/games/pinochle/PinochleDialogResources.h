/*
 * Compile-time numbers in three groups: texts, views and fonts. Some are bases to which the user
 * adds a count, a meld kind or a suit, so the numbers just after a base are taken although no name
 * here shows it. An index out of range gives another entry's number, and the compiler can't
 * notice.
 */
#pragma once
// The text, picture and font numbers of Pinochle's dialogs, meld box, standings, settings page
// and room interface.
#include "base/Types.h"

constexpr int PIN_TEXT_MELD_LABEL = 3112001;
constexpr int PIN_TEXT_TWO_HAND_MELD_LABEL = 3112002;
constexpr int PIN_TEXT_MELD_REVIEW_LABEL = 3112003;
// Counts 1 to 4 give 3112005 to 3112008, which ends right before the next base.
constexpr int PIN_TEXT_COUNT_WORD = 3112004;     // + count
constexpr int PIN_TEXT_TOGETHER_WORD = 3112009;  // + count
// Meld kinds 0 to 11 give 3112014 to 3112025; a run (10) is 3112024.
constexpr int PIN_TEXT_MELD_HINT = 3112014;      // + meld kind
// Suits count from 1, so the names are 3112040 to 3112043 and the base itself names no suit.
constexpr int PIN_TEXT_SUIT_NAME = 3112039;      // + suit
constexpr int PIN_TEXT_MELD_OF = 3112061;
constexpr int PIN_TEXT_COMPUTER_NO_MELD = 3112062;
constexpr int PIN_TEXT_PARTNERS = 3112067;
constexpr int PIN_TEXT_BID = 3112068;
constexpr int PIN_TEXT_YOUR_BID = 3112069;
constexpr int PIN_TEXT_COUNTERS = 3112070;
constexpr int PIN_TEXT_HAND_SCORE = 3112071;
constexpr int PIN_TEXT_GAME_SCORE = 3112072;
constexpr int PIN_TEXT_MELD = 3112073;
constexpr int PIN_TEXT_GAME_GOES_ON = 3112074;
constexpr int PIN_TEXT_HEAD_COUNTERS = 3112075;
constexpr int PIN_TEXT_HEAD_HAND = 3112076;
constexpr int PIN_TEXT_HEAD_GAME = 3112077;
constexpr int PIN_TEXT_FIND = 3112078;
constexpr int PIN_TEXT_ACCEPT = 3112079;
constexpr int PIN_TEXT_PARTNERS_WIN = 3112080;
constexpr int PIN_TEXT_TIE = 3112081;
constexpr int PIN_TEXT_PLAYER_WINS = 3112082;
constexpr int PIN_TEXT_TRUMP_TITLE = 3112083;
constexpr int PIN_TEXT_TRUMP_CHOOSE = 3112084;
constexpr int PIN_TEXT_PARTNER_HIGH = 3112085;
constexpr int PIN_TEXT_HIGH_BID = 3112086;
constexpr int PIN_TEXT_YOUR_MELD = 3112087;
constexpr int PIN_TEXT_YOU_NOT_MELDED = 3112088;
constexpr int PIN_TEXT_YOU_NO_MELD = 3112089;
constexpr int PIN_TEXT_COMPUTER_MELD = 3112090;
constexpr int PIN_TEXT_COMPUTER_NOT_MELDED = 3112091;
constexpr int PIN_TEXT_FOUR_TIE = 3112092;
constexpr int PIN_TEXT_FOUR_WINS = 3112093;
constexpr int PIN_TEXT_FOUR_CLAIMED = 3112094;
constexpr int PIN_TEXT_FOUR_GOES_ON = 3112095;
constexpr int PIN_TEXT_NO_MELD_HINT = 3112096;
constexpr int PIN_TEXT_TYPE_TITLE = 3112101;
// Four numbers, 3112097 to 3112100, fit before PIN_TEXT_TYPE_TITLE.
constexpr int PIN_TEXT_TYPE_FIRST = 3112097;  // the four-handed types in order
constexpr int PIN_TEXT_ORDER_TITLE = 3112102;
constexpr int PIN_TEXT_ALLOW_CLAIMS = 3112103;
// Room for four numbers, 3112104 to 3112107, before the next base, which in turn has room for two.
constexpr int PIN_TEXT_HELP_TYPE_FIRST = 3112104;
constexpr int PIN_TEXT_HELP_ORDER_FIRST = 3112108;
constexpr int PIN_TEXT_HELP_SKILL_FIRST = 3112110;
// The list isn't sorted by value: from here it goes back to numbers below PIN_TEXT_MELD_OF. Search
// the whole list before giving out a new number.
constexpr int PIN_TEXT_BID_REFUSED = 3112050;
constexpr int PIN_TEXT_BID_REFUSED_CAPTION = 3112051;
constexpr int PIN_TEXT_NO_MARRIAGE_BID = 3112052;
constexpr int PIN_TEXT_NO_MARRIAGE_TRUMP = 3112048;
constexpr int PIN_TEXT_NO_MARRIAGE_TRUMP_CAPTION = 3112049;
constexpr int PIN_TEXT_OK = 5;
constexpr int PIN_TEXT_GAME_OVER = 18;
constexpr int PIN_TEXT_GAMES_PLAYED = 95;
constexpr int PIN_TEXT_GAMES_WON = 96;
constexpr int PIN_TEXT_TWO_PLAYERS = 600032;
constexpr int PIN_TEXT_FOUR_PLAYERS = 600033;

constexpr int PIN_VIEW_VARIATION_DIALOG = 3100030;
constexpr int PIN_VIEW_VARIATION_CANCEL = 3100031;
constexpr int PIN_VIEW_VARIATION_HEADING = 3100032;
constexpr int PIN_VIEW_VARIATION_BUTTONS = 3100033;
constexpr int PIN_VIEW_STANDINGS = 3100253;
constexpr int PIN_VIEW_FOUR_HAND_STANDINGS = 3100242;
constexpr int PIN_VIEW_BID_DIALOG = 3100264;
constexpr int PIN_VIEW_TRUMP_DIALOG = 3100265;
constexpr int PIN_VIEW_MELD_BOX = 3100269;
constexpr int PIN_VIEW_MELD_TILES = 25311;
constexpr int PIN_VIEW_SPIN_FRAME = 3300231;
constexpr int PIN_VIEW_SPIN_UP = 3300203;
constexpr int PIN_VIEW_SPIN_DOWN = 3300204;
constexpr int PIN_VIEW_SMALL_BUTTON = 3300200;
constexpr int PIN_VIEW_WIDE_BUTTON = 3300228;
constexpr int PIN_VIEW_OK_BUTTON = 3300229;
// Unlike the suit names, this base is itself the first suit's number: suits 1 to 4 give 3100000 to
// 3100003.
constexpr int PIN_VIEW_SUIT_BUTTON = 3100000;  // + suit - 1

// Label fonts of the dialogs' buttons: normal, pressed, disabled.
constexpr i32 PIN_FONT_BUTTON = 72;
// The pressed and disabled fonts don't follow the normal one in sequence, and 73 is the title
// font, so name each one instead of adding to PIN_FONT_BUTTON.
constexpr i32 PIN_FONT_BUTTON_PRESSED = 75;
constexpr i32 PIN_FONT_BUTTON_DISABLED = 74;
constexpr i32 PIN_FONT_TEXT = 31;
constexpr i32 PIN_FONT_TITLE = 73;
