#pragma once
// The whole of one Crazy Eights game as a fixed record: what the room saves byte for byte and
// what the state keeps twice (the record and its snapshot). It is a file format, so it is
// written and read field by field in little-endian order; the in-memory layout is held to the
// file's only by the checks below.
#include "card/CardCodes.h"
#include "base/Types.h"

#include <cstddef>

// The game's identity in the shell's table of games.
constexpr int CRAZY_GAME_ID = 2;
constexpr i32 CRAZY_TEXT_BASE = 3108000;

constexpr int CRAZY_NUM_SEATS = 4;
constexpr int CRAZY_PILE_SIZE = 52;  // a pile or a hand holds at most the whole deck
constexpr int CRAZY_SUIT_SLOTS = 5;  // per-suit flags indexed by suit 1..4

// Chosen suit: none (the upcard's suit counts), or a wild eight waits for its suit to be named.
constexpr int CRAZY_NO_SUIT = -1;
constexpr int ANY_SUIT = 0;

// Penalty: -2 .. -8 a pending draw-two that the next seat may pass on; 1..7 forced draws still to
// make; the queen of spades' five draws are counted down from 105 to 101.
constexpr int CRAZY_QUEEN_BASE = 100;
constexpr int CRAZY_QUEEN_PENALTY = CRAZY_QUEEN_BASE + 5;

// Talk events: what the last rule operation left worth a remark.
constexpr int CRAZY_TALK_NONE = -1;
constexpr int CRAZY_TALK_SUIT_NAMED = 0;
constexpr int CRAZY_TALK_DRAW = 1;
constexpr int CRAZY_TALK_MANY_DRAWS = 2;
constexpr int CRAZY_TALK_PLAYS_AT_LAST = 3;
constexpr int CRAZY_TALK_TWO = 4;
constexpr int CRAZY_TALK_JACK = 5;
constexpr int CRAZY_TALK_QUEEN = 6;
constexpr int CRAZY_TALK_KING = 7;
constexpr int CRAZY_TALK_PASS = 8;
constexpr int CRAZY_TALK_BLOCKED = 10;
constexpr int CRAZY_TALK_OUT = 11;

// The table's message for the last move (0 none). Forced draws still to make, r = 1..7, show
// message r + CRAZY_MESSAGE_DRAWS_LEFT.
constexpr int CRAZY_MESSAGE_NONE = 0;
constexpr int CRAZY_MESSAGE_EIGHT = 1;
constexpr int CRAZY_MESSAGE_KING = 2;
constexpr int CRAZY_MESSAGE_JACK = 3;
constexpr int CRAZY_MESSAGE_TWO = 4;
constexpr int CRAZY_MESSAGE_TWO_STACKED = 5;  // 5, 6, 7 for -4, -6, -8
constexpr int CRAZY_MESSAGE_QUEEN = 8;
constexpr int CRAZY_MESSAGE_DRAWS_LEFT = 8;
constexpr int CRAZY_MESSAGE_OUT = 16;
constexpr int CRAZY_MESSAGE_BLOCKED = 17;

struct CrazySeatRecord {
    u16 hand[CRAZY_PILE_SIZE];         // packed, 0 after the last card
    i32 score;
    i32 previousScore;
    u8 namedSuits[CRAZY_SUIT_SLOTS];   // named after an eight and not played since
    u8 drawnOnSuits[CRAZY_SUIT_SLOTS]; // the upcard's suit at the last ordinary draw
    u8 padding[2];
    i32 reserved[CRAZY_SUIT_SLOTS];
};

struct CrazyEightsSaveBlock {
    i32 gameNumber;
    i32 handNumber;
    i32 dealer;
    i32 currentSeat;
    i32 chosenSuit;
    i32 penalty;
    i32 direction;      // 0: seat + 1; 1: seat + 3
    i32 passes;
    u8 humanMoved;
    u8 padding1;
    u16 reservedCard;
    u16 stock[CRAZY_PILE_SIZE];  // bottom first
    i32 stockTop;                // -1 empty
    u16 discard[CRAZY_PILE_SIZE];
    i32 discardTop;
    u8 gameEndRecorded;
    u8 reserved;
    u8 pause;
    u8 resultsShown;
    i32 turnSeat;
    i32 talkEvent;
    i32 talkSeat;
    i32 drawsInARow;
    i32 moveMessage;
    u8 special;
    u8 hideHands;
    u8 noticeShown;
    u8 padding2;
    CrazySeatRecord seats[CRAZY_NUM_SEATS];
};

constexpr int CRAZY_SEAT_RECORD_SIZE = 144;
constexpr int CRAZY_RECORD_SIZE = 856;
constexpr int CRAZY_OFFSET_SEATS = 280;
constexpr int CRAZY_SEAT_OFFSET_SCORE = 104;

static_assert(sizeof(CrazySeatRecord) == CRAZY_SEAT_RECORD_SIZE);
static_assert(offsetof(CrazySeatRecord, score) == CRAZY_SEAT_OFFSET_SCORE);
static_assert(offsetof(CrazySeatRecord, previousScore) == 108);
static_assert(offsetof(CrazySeatRecord, namedSuits) == 112);
static_assert(offsetof(CrazySeatRecord, drawnOnSuits) == 117);
static_assert(offsetof(CrazySeatRecord, reserved) == 124);
static_assert(sizeof(CrazyEightsSaveBlock) == CRAZY_RECORD_SIZE);
static_assert(offsetof(CrazyEightsSaveBlock, passes) == 28);
static_assert(offsetof(CrazyEightsSaveBlock, humanMoved) == 32);
static_assert(offsetof(CrazyEightsSaveBlock, reservedCard) == 34);
static_assert(offsetof(CrazyEightsSaveBlock, stock) == 36);
static_assert(offsetof(CrazyEightsSaveBlock, stockTop) == 140);
static_assert(offsetof(CrazyEightsSaveBlock, discard) == 144);
static_assert(offsetof(CrazyEightsSaveBlock, discardTop) == 248);
static_assert(offsetof(CrazyEightsSaveBlock, gameEndRecorded) == 252);
static_assert(offsetof(CrazyEightsSaveBlock, resultsShown) == 255);
static_assert(offsetof(CrazyEightsSaveBlock, turnSeat) == 256);
static_assert(offsetof(CrazyEightsSaveBlock, moveMessage) == 272);
static_assert(offsetof(CrazyEightsSaveBlock, special) == 276);
static_assert(offsetof(CrazyEightsSaveBlock, noticeShown) == 278);
static_assert(offsetof(CrazyEightsSaveBlock, seats) == CRAZY_OFFSET_SEATS);
static_assert(CRAZY_OFFSET_SEATS + CRAZY_NUM_SEATS * CRAZY_SEAT_RECORD_SIZE == CRAZY_RECORD_SIZE);

// Writes the record as its CRAZY_RECORD_SIZE file bytes (padding as zeros).
void WriteCrazyRecord(const CrazyEightsSaveBlock& record, u8* out);
// Reads and checks CRAZY_RECORD_SIZE file bytes. A record that is not a possible game is refused:
// false, *error names the fault and *record is untouched.
bool ReadCrazyRecord(const u8* in, CrazyEightsSaveBlock* record, const char** error);
// The fault of a record, nullptr for a possible game. It reads the record alone (no seat kinds):
// seats, tops, counts, flags and enums in range; card codes of the deck, piles and hands packed;
// no card at all (a deal pending) or each of the 52 once; a chosen suit only over an eight.
const char* CheckCrazyRecord(const CrazyEightsSaveBlock& record);
