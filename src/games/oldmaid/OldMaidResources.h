#pragma once
// The numbers of everything Old Maid shows, plays and says: its texts, pictures and sounds, in
// one place (the art manifest, strings.txt and the help page use the same numbers).
#include "base/Types.h"

// The game's title, the first of its message texts and its help topic in the table of games.
constexpr i32 OLDMAID_TEXT_BASE = 3105000;

// Texts.
constexpr i32 OLDMAID_TEXT_TITLE = 3105000;
constexpr i32 OLDMAID_TEXT_LOSER_MESSAGE = 3105001;  // one %s: the loser's name
constexpr i32 OLDMAID_TEXT_LOSER_TITLE = 3105002;    // one %s: the loser's name
constexpr i32 OLDMAID_TEXT_HINTS_LABEL = 3105003;
constexpr i32 OLDMAID_TEXT_TIMES_TROLL = 3105005;
constexpr i32 OLDMAID_TEXT_HINTS_HELP = 3105006;
constexpr i32 OLDMAID_TEXT_GETTING_STARTED = 3105007;  // 3105007..3105010
constexpr i32 OLDMAID_TEXT_DRAW_PROMPT = 3105011;  // one %s: the player drawn from
constexpr i32 OLDMAID_TEXT_PAIR_PROMPT = 3105012;
constexpr i32 OLDMAID_TEXT_NO_PAIR = 3105013;
constexpr i32 OLDMAID_TEXT_NO_PARTNER = 3105014;
constexpr i32 OLDMAID_TEXT_NEW_GAME_QUESTION = 76;
constexpr i32 OLDMAID_TEXT_OPTIONS_GROUP = 82;
constexpr i32 OLDMAID_TEXT_HELP_GROUP = 10;
constexpr i32 OLDMAID_TEXT_GAMES_PLAYED = 95;

// Pictures.
constexpr i32 OLDMAID_VIEW_TABLE = 3108000;
constexpr i32 OLDMAID_VIEW_TROLL_LEFT = 3108002;   // the change into the troll, left half
constexpr i32 OLDMAID_VIEW_TROLL_RIGHT = 3108003;  // and right half of the table
constexpr i32 OLDMAID_VIEW_SPARKLE = 3108004;
constexpr i32 OLDMAID_VIEW_HINTS_SWITCH = 3108005;
constexpr i32 OLDMAID_VIEW_ANIMALS = 3108006;  // cel rank - 1
constexpr i32 OLDMAID_VIEW_BACK = 3108007;
constexpr i32 OLDMAID_VIEW_HIGHLIGHT = 3108008;
constexpr i32 OLDMAID_VIEW_TROLL_CARD = 27194;
constexpr i32 OLDMAID_VIEW_PLAQUE = 2300600;
constexpr i32 OLDMAID_VIEW_PLAQUE_HIGHLIGHTED = 2300601;
constexpr i32 OLDMAID_VIEW_STANDINGS = 3100243;
constexpr i32 OLDMAID_VIEW_OK_BUTTON = 3300228;
constexpr i32 OLDMAID_VIEW_CHECK_BOX = 3300201;

// The hints switch's cels.
constexpr i32 OLDMAID_SWITCH_ON = 0;
constexpr i32 OLDMAID_SWITCH_OFF = 1;
constexpr i32 OLDMAID_SWITCH_BLINK = 3;

// Sounds.
constexpr i32 OLDMAID_SOUND_TROLL_CARD = 3108000;  // and 3108001
constexpr i32 OLDMAID_SOUND_TROLL_BEGINS = 3108002;
constexpr i32 OLDMAID_SOUND_TROLL_ENDS = 3108003;
constexpr i32 OLDMAID_SOUND_ANIMALS = 3108009;  // + rank: 3108010..3108019
constexpr i32 OLDMAID_SOUND_DEAL_START = 4001;
constexpr i32 OLDMAID_SOUND_DEALT_TO_SOUTH = 4002;
constexpr i32 OLDMAID_SOUND_DRAW = 4009;
constexpr i32 OLDMAID_SOUND_SWITCH = 4014;
constexpr i32 OLDMAID_SOUND_PAIR_SHOWN = 4016;
constexpr i32 OLDMAID_SOUND_PAIR_ARRIVED = 4017;
constexpr i32 OLDMAID_SOUND_PAIR_FADES = 4021;
constexpr i32 OLDMAID_SOUND_PROMPT_PAIRS = 4054;  // spoken: lay down your pairs
constexpr i32 OLDMAID_SOUND_PROMPT_DRAW = 4055;   // spoken: take a card from the neighbour
constexpr i32 OLDMAID_SOUND_REFUSED = 10001;
