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
// The plaque's first lines and the hand names.
constexpr i32 POKER_TEXT_PLAQUE_201 = 3110012;
constexpr i32 POKER_TEXT_PLAQUE_CHECK = 3110015;
constexpr i32 POKER_TEXT_PLAQUE_CALL = 3110016;
constexpr i32 POKER_TEXT_PLAQUE_FOLD = 3110019;
constexpr i32 POKER_TEXT_VARIANT_DRAW = 3110023;
constexpr i32 POKER_TEXT_HAND_NO_PAIR = 3110038;
constexpr i32 POKER_TEXT_PLAQUE_THINKING = 3110054;
constexpr i32 POKER_TEXT_PLAQUE_BET = 3110055;
constexpr i32 POKER_TEXT_PLAQUE_RAISE = 3110056;
constexpr i32 POKER_TEXT_PLAQUE_FIRST_FORCED = 3110057;
constexpr i32 POKER_TEXT_PLAQUE_SECOND_FORCED = 3110058;
constexpr i32 POKER_TEXT_PLAQUE_ALL_IN = 3110059;
constexpr i32 POKER_TEXT_PLAQUE_10 = 3110060;
// Then one a number of cards exchanged, 0 to 5.
constexpr i32 POKER_TEXT_PLAQUE_DRAWS_0 = 3110061;
constexpr i32 POKER_TEXT_PLAQUE_200 = 3110067;
// The standings.
constexpr i32 POKER_TEXT_STANDINGS_MINIMUM = 3110033;
constexpr i32 POKER_TEXT_STANDINGS_BEFORE_DRAW = 3110034;
constexpr i32 POKER_TEXT_STANDINGS_AFTER_DRAW = 3110035;
constexpr i32 POKER_TEXT_STANDINGS_ROW = 3110036;
constexpr i32 POKER_TEXT_STANDINGS_TITLE = 87;
// The four questions at the table.
constexpr i32 POKER_TEXT_MOVE_TITLE = 3110001;
constexpr i32 POKER_TEXT_CLEAR = 3110002;
constexpr i32 POKER_TEXT_CHIPS_LABEL = 3110003;
constexpr i32 POKER_TEXT_POT_LABEL = 3110004;
constexpr i32 POKER_TEXT_BET_MODE = 3110005;
constexpr i32 POKER_TEXT_RAISE_MODE = 3110006;
// Said in the bet dialog when OK is pressed before any chip.
constexpr i32 POKER_TEXT_BET_NEEDS_CHIPS = 3110080;
constexpr i32 POKER_TEXT_RAISE_NEEDS_CHIPS = 3110081;
constexpr i32 POKER_TEXT_TO_CALL_LABEL = 3110007;
constexpr i32 POKER_TEXT_POT_LINE = 3110008;
constexpr i32 POKER_TEXT_AT_MAXIMUM = 3110009;
constexpr i32 POKER_TEXT_AT_MINIMUM = 3110010;
constexpr i32 POKER_TEXT_ANTE = 3110011;
constexpr i32 POKER_TEXT_SIT_OUT = 3110012;
constexpr i32 POKER_TEXT_CANNOT_SIT_OUT = 3110013;
constexpr i32 POKER_TEXT_CANNOT_SIT_OUT_CAPTION = 3110014;
constexpr i32 POKER_TEXT_CHECK = 3110015;
constexpr i32 POKER_TEXT_CALL = 3110016;
constexpr i32 POKER_TEXT_OPEN = 3110017;
constexpr i32 POKER_TEXT_RAISE = 3110018;
constexpr i32 POKER_TEXT_FOLD = 3110019;
constexpr i32 POKER_TEXT_DISCARD_TITLE = 3110020;
constexpr i32 POKER_TEXT_HOLD = 3110021;
constexpr i32 POKER_TEXT_DISCARD = 3110022;
// The shell's.
constexpr i32 POKER_TEXT_OK = 5;
constexpr i32 POKER_TEXT_CANCEL = 6;
constexpr i32 POKER_TEXT_PLAYERS = 88;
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

// The dialogs: the shell's game-over frames (two players, more) and OK button, and the
// standings sheet and its button.
constexpr i32 POKER_VIEW_GAME_OVER_SMALL = 3100243;
constexpr i32 POKER_VIEW_GAME_OVER = 3100242;
constexpr i32 POKER_VIEW_GAME_OVER_OK = 3300229;
constexpr i32 POKER_VIEW_STANDINGS = 25200;
constexpr i32 POKER_VIEW_STANDINGS_OK = 25009;

// The questions' panels (the make-play panel's nothing-to-call layout on the short one), their
// buttons, the chips of the bet dialog, the suggestion frame and the discard marker.
constexpr i32 POKER_VIEW_QUESTION = 3100263;
// The lower panel the move, bet and draw dialogs stand on, clear of the human's cards.
constexpr i32 POKER_VIEW_HAND_QUESTION = 3110020;
constexpr i32 POKER_VIEW_QUESTION_SHORT = 3100262;
constexpr i32 POKER_VIEW_ANTE = 3100267;
constexpr i32 POKER_VIEW_DEFAULT_BUTTON = 3300229;
constexpr i32 POKER_VIEW_BUTTON = 3300222;
constexpr i32 POKER_VIEW_CHIP_FIRST = 3110000;
constexpr i32 POKER_VIEW_SUGGESTION = 3307;
constexpr i32 POKER_VIEW_DISCARD_MARKER = 31010;
// Baseball's match question (nothing opens it): its panel and its two answers.
constexpr i32 POKER_VIEW_BASEBALL = 30111;
constexpr i32 POKER_VIEW_BASEBALL_MATCH = 3331;
constexpr i32 POKER_VIEW_BASEBALL_FOLD = 31005;
// The declarations of a split game (nothing opens them): the panels, the choice dot, the two
// ways' pictures and the default's marker.
constexpr i32 POKER_VIEW_DECLARE = 30105;
constexpr i32 POKER_VIEW_SIMPLE_DECLARE = 30106;
constexpr i32 POKER_VIEW_CHOICE = 32003;
constexpr i32 POKER_VIEW_DECLARE_WAY_1 = 3815;
constexpr i32 POKER_VIEW_DECLARE_WAY_2 = 3817;
constexpr i32 POKER_VIEW_DECLARE_MARKER = 3308;
// Pass The Trash's questions (nothing opens them): the panels of the pass, the discard and the
// order, a card's placeholder, the order numbers 1 to 5 and the discard dialog's buttons.
constexpr i32 POKER_VIEW_TRASH_PASS = 30107;
constexpr i32 POKER_VIEW_TRASH_DISCARD = 30108;
constexpr i32 POKER_VIEW_TRASH_ORDER = 30109;
constexpr i32 POKER_VIEW_TRASH_CARD = 2105;
constexpr i32 POKER_VIEW_TRASH_ORDER_FIRST = 3901;
constexpr i32 POKER_VIEW_TRASH_CLEAR = 3813;
constexpr i32 POKER_VIEW_TRASH_NEXT = 31007;
constexpr i32 POKER_VIEW_TRASH_BACK = 31008;
constexpr i32 POKER_VIEW_TRASH_DONE = 31009;
// The tournament's level and game choice and the dealer's choice of variant (nothing opens them):
// the arrows stepping the game, and the dealer's-choice panel.
constexpr i32 POKER_VIEW_TOURNAMENT_LEFT = 8316;
constexpr i32 POKER_VIEW_TOURNAMENT_RIGHT = 8315;
constexpr i32 POKER_VIEW_DEALERS_CHOICE = 30110;

// Sounds.
constexpr i32 POKER_SOUND_DEAL = 4002;
constexpr i32 POKER_SOUND_SHUFFLE = 4019;
constexpr i32 POKER_SOUND_CHIPS = 4022;
