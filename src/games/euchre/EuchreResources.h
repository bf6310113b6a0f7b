/*
 * Names the numbers under which the game finds its texts, pictures and sounds; several runs are
 * laid out so that a seat, suit or result can be added to the first number, but their orders
 * differ.
 */
#pragma once
// Euchre's text, picture and sound numbers.

// Texts of Euchre's own range.
constexpr int EUCHRE_TEXT_TITLE = 3107000;
constexpr int EUCHRE_TEXT_ALONE = 3107001;
constexpr int EUCHRE_TEXT_I_PICK_UP = 3107002;
constexpr int EUCHRE_TEXT_MUST_FOLLOW = 3107003;
constexpr int EUCHRE_TEXT_BID_TITLE = 3107004;
constexpr int EUCHRE_TEXT_GO_ALONE = 3107005;
constexpr int EUCHRE_TEXT_PICK_IT_UP = 3107006;
constexpr int EUCHRE_TEXT_ORDER_IT_UP = 3107007;
constexpr int EUCHRE_TEXT_NAME_TRUMP = 3107008;
constexpr int EUCHRE_TEXT_MAKERS = 3107009;
constexpr int EUCHRE_TEXT_DEFENDERS = 3107010;
// East and West come first here, while EUCHRE_TEXT_SOUTH_NORTH comes before EUCHRE_TEXT_WEST_EAST.
// Team 0 is South and North, so adding the team number to this constant would pick the wrong side.
constexpr int EUCHRE_TEXT_MAKER_EAST_WEST = 3107011;
constexpr int EUCHRE_TEXT_MAKER_NORTH_SOUTH = 3107012;
constexpr int EUCHRE_TEXT_ROW_POINTS = 3107013;
constexpr int EUCHRE_TEXT_STANDINGS_TITLE = 3107014;
constexpr int EUCHRE_TEXT_ROW_TRICKS = 3107015;
constexpr int EUCHRE_TEXT_ROW_SCORE = 3107016;
constexpr int EUCHRE_TEXT_SOUTH_NORTH = 3107017;
constexpr int EUCHRE_TEXT_WEST_EAST = 3107018;
constexpr int EUCHRE_TEXT_WINNERS = 3107019;
constexpr int EUCHRE_TEXT_SCORE = 3107020;
constexpr int EUCHRE_TEXT_TRICKS = 3107021;
constexpr int EUCHRE_TEXT_SOUTH_ALONE = 3107080;  // West, North and East follow, by seat
// The end of a hand, "%s" a partnership; a lone hand's texts follow three on, "%s" its seat.
constexpr int EUCHRE_TEXT_RESULT_MADE = 3107085;
// With the lone-hand offset a march is 3107086 + 3 = 3107089. The lone texts fill 3107088 to
// 3107090 and have no constants of their own.
constexpr int EUCHRE_TEXT_RESULT_MARCH = 3107086;
constexpr int EUCHRE_TEXT_RESULT_EUCHRED = 3107087;
constexpr int EUCHRE_RESULT_ALONE_OFFSET = 3;
// These run North, East, South, West, while seats count from South: the text of a seat is 65 +
// (seat + 2) % 4, so seat 0 gives 67 and seat 3 gives 66.
constexpr int EUCHRE_TEXT_SEAT_NORTH = 65;
constexpr int EUCHRE_TEXT_SEAT_EAST = 66;
constexpr int EUCHRE_TEXT_SEAT_SOUTH = 67;
constexpr int EUCHRE_TEXT_SEAT_WEST = 68;
// Comes right after the four lone-player texts, 3107080 to 3107083, so a seat of 4 added to
// EUCHRE_TEXT_SOUTH_ALONE would land here.
constexpr int EUCHRE_TEXT_SITS_OUT = 3107084;
constexpr int EUCHRE_TEXT_SORT_DEALT = 3107022;
constexpr int EUCHRE_TEXT_TARGET_5 = 3107023;
constexpr int EUCHRE_TEXT_SORT_TITLE = 3107026;
constexpr int EUCHRE_TEXT_TARGET_TITLE = 3107027;
constexpr int EUCHRE_TEXT_RULES_TITLE = 3107028;
constexpr int EUCHRE_TEXT_STICK_DEALER = 3107029;
constexpr int EUCHRE_TEXT_LONE_LEAD = 3107030;
constexpr int EUCHRE_TEXT_ONE_DISCARD = 3107031;
constexpr int EUCHRE_TEXT_HELP_FIRST = 3107032;
// The numbers from 3107033 to 3107042 have no names here, which does not show that they are free.
constexpr int EUCHRE_TEXT_GETTING_STARTED_1 = 3107043;
constexpr int EUCHRE_TEXT_GETTING_STARTED_2 = 3107044;
constexpr int EUCHRE_TEXT_GETTING_STARTED_3 = 3107045;
constexpr int EUCHRE_TEXT_GETTING_STARTED_4 = 3107046;
constexpr int EUCHRE_TEXT_TRAY_TITLE = 3107047;

// Shared texts.
constexpr int EUCHRE_TEXT_OK = 5;
// The suit names run clubs, diamonds, hearts, spades, but the card code counts spades 0, clubs 1,
// diamonds 2, hearts 3. The text of a suit is therefore 60 + (suit + 3) % 4: spades give 63,
// diamonds 61.
constexpr int EUCHRE_TEXT_CLUBS = 60;
constexpr int EUCHRE_TEXT_DIAMONDS = 61;
constexpr int EUCHRE_TEXT_HEARTS = 62;
constexpr int EUCHRE_TEXT_SPADES = 63;
constexpr int EUCHRE_TEXT_PASS = 64;
constexpr int EUCHRE_CAPTION = 77;
constexpr int EUCHRE_TEXT_SKILL_TITLE = 78;
constexpr int EUCHRE_TEXT_SKILL_1 = 79;
constexpr int EUCHRE_TEXT_NEW_GAME_NOTICE = 83;
constexpr int EUCHRE_TEXT_SORT_UP = 89;
constexpr int EUCHRE_TEXT_SORT_DOWN = 90;
constexpr int EUCHRE_TEXT_GAMES_PLAYED = 95;
constexpr int EUCHRE_TEXT_GAMES_WON = 96;

// Pictures.
constexpr int EUCHRE_VIEW_SPADES_BUTTON = 3100003;
// The button pictures are numbered from clubs to spades like the suit names, although spades are
// listed first.
constexpr int EUCHRE_VIEW_CLUBS_BUTTON = 3100000;
constexpr int EUCHRE_VIEW_DIAMONDS_BUTTON = 3100001;
constexpr int EUCHRE_VIEW_HEARTS_BUTTON = 3100002;
constexpr int EUCHRE_VIEW_SCORE_PANEL = 3100020;
constexpr int EUCHRE_VIEW_WIN_DIALOG = 27523;
constexpr int EUCHRE_VIEW_STANDINGS = 3100263;
constexpr int EUCHRE_VIEW_TRUMP_DIALOG = 3100265;
constexpr int EUCHRE_VIEW_ORDER_DIALOG = 3100267;
constexpr int EUCHRE_VIEW_CHECK_BOX = 3300201;
constexpr int EUCHRE_VIEW_TAKE_BUTTON = 3300223;
constexpr int EUCHRE_VIEW_OK_BUTTON = 3300229;
constexpr int EUCHRE_VIEW_PASS_BUTTON = 3300230;
constexpr int EUCHRE_VIEW_WIN_MARKER = 2300604;
constexpr int EUCHRE_VIEW_DISCARD_TRAY = 27522;
constexpr int EUCHRE_VIEW_SCOREBOARD = 27689;
constexpr int EUCHRE_VIEW_KITTY = 27631;
constexpr int EUCHRE_VIEW_KITTY_OTHER_FACES = 27756;
// The scoreboard's trump icons: clubs, diamonds, hearts, then spades.
constexpr int EUCHRE_VIEW_TRUMP_ICON_CLUBS = 27641;
// Spades are suit 0 but have the last icon, so adding the bare suit to the clubs icon would show
// the wrong one.
constexpr int EUCHRE_VIEW_TRUMP_ICON_SPADES = 27644;

// Sounds.
constexpr int EUCHRE_SOUND_DEAL = 4001;
constexpr int EUCHRE_SOUND_CARD = 4002;
constexpr int EUCHRE_SOUND_PLAY = 4020;
// Played in place of EUCHRE_SOUND_PLAY when the card is the right bower.
constexpr int EUCHRE_SOUND_RIGHT_BOWER = 4029;
constexpr int EUCHRE_SOUND_MARCH_HUMAN = 4028;
constexpr int EUCHRE_SOUND_MARCH = 4031;
