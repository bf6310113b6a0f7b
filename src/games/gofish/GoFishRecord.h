#pragma once
// The whole of one Go Fish game as a fixed record: what the state keeps twice (the record and its
// snapshot) and what the room saves byte for byte. It is a file format, so it is written and read
// field by field in little-endian order; the in-memory layout is held to the file's only by the
// checks below.
#include "base/Types.h"

#include <cstddef>

// The game's identity in the shell's table of games.
constexpr int GOFISH_GAME_ID = 6;
constexpr i32 GOFISH_TEXT_BASE = 3114000;

constexpr int GOFISH_NUM_PLAYERS = 4;
constexpr int GOFISH_HAND_SIZE = 5;
constexpr int GOFISH_DEAL_SIZE = GOFISH_NUM_PLAYERS * GOFISH_HAND_SIZE;
constexpr int GOFISH_STOCK_SIZE = 32;
// A hand without a book holds at most 39 cards; the fortieth is laid down with its book.
constexpr int GOFISH_MAX_HAND_SIZE = 40;
constexpr int GOFISH_NUM_RANKS = 13;

// Game stages. GOFISH_GS_HAND_REFILLED is only ever the previous stage.
constexpr i32 GOFISH_GS_DEALING = 0;
constexpr i32 GOFISH_GS_DEALT = 1;
constexpr i32 GOFISH_GS_CHECKING_FOR_BOOKS = 2;
constexpr i32 GOFISH_GS_ASKING_FOR_CARDS = 3;
constexpr i32 GOFISH_GS_GO_FISH = 4;
constexpr i32 GOFISH_GS_FISHING = 5;
constexpr i32 GOFISH_GS_WAITING_FOR_GO_FISH = 6;
constexpr i32 GOFISH_GS_HAND_REFILLED = 7;
constexpr i32 GOFISH_GS_REFILLING_HAND = 8;
constexpr i32 GOFISH_GS_GAME_OVER = 9;
constexpr i32 GOFISH_GS_STANDINGS = 10;

struct GoFishSeatRecord {
    u16 hand[GOFISH_MAX_HAND_SIZE];  // packed, 0 after the last card
    i8 books;
    u8 padding;
};

struct GoFishSaveBlock {
    u32 gameNumber;
    u32 handNumber;
    i32 turnNumber;
    u8 untouched;        // the human has not pressed a card since the new game
    i8 dealer;
    i8 currentPlayer;
    i8 chosenPlayer;     // -1 none
    i8 chosenCardIndex;  // in the current seat's hand, -1 none
    u8 padding1;
    u16 stock[GOFISH_STOCK_SIZE];  // in dealing order, slot 0 drawn first
    u8 stockPosition;              // cards drawn so far
    u8 padding2;
    i32 stage;
    i32 previousStage;
    u8 lucky;
    u8 padding3;
    GoFishSeatRecord seats[GOFISH_NUM_PLAYERS];
    u8 padding4[2];
};

constexpr int GOFISH_SEAT_RECORD_SIZE = 82;
constexpr int GOFISH_SEAT_OFFSET_BOOKS = 80;
constexpr int GOFISH_RECORD_SIZE = 424;
constexpr int GOFISH_OFFSET_SEATS = 94;

static_assert(sizeof(GoFishSeatRecord) == GOFISH_SEAT_RECORD_SIZE);
static_assert(offsetof(GoFishSeatRecord, books) == GOFISH_SEAT_OFFSET_BOOKS);
static_assert(sizeof(GoFishSaveBlock) == GOFISH_RECORD_SIZE);
static_assert(offsetof(GoFishSaveBlock, handNumber) == 4);
static_assert(offsetof(GoFishSaveBlock, turnNumber) == 8);
static_assert(offsetof(GoFishSaveBlock, untouched) == 12);
static_assert(offsetof(GoFishSaveBlock, dealer) == 13);
static_assert(offsetof(GoFishSaveBlock, currentPlayer) == 14);
static_assert(offsetof(GoFishSaveBlock, chosenPlayer) == 15);
static_assert(offsetof(GoFishSaveBlock, chosenCardIndex) == 16);
static_assert(offsetof(GoFishSaveBlock, stock) == 18);
static_assert(offsetof(GoFishSaveBlock, stockPosition) == 82);
static_assert(offsetof(GoFishSaveBlock, stage) == 84);
static_assert(offsetof(GoFishSaveBlock, previousStage) == 88);
static_assert(offsetof(GoFishSaveBlock, lucky) == 92);
static_assert(offsetof(GoFishSaveBlock, seats) == GOFISH_OFFSET_SEATS);
static_assert(offsetof(GoFishSaveBlock, padding4) == 422);
static_assert(GOFISH_OFFSET_SEATS + GOFISH_NUM_PLAYERS * GOFISH_SEAT_RECORD_SIZE + 2 == GOFISH_RECORD_SIZE);

// Writes the record as its GOFISH_RECORD_SIZE file bytes (padding as zeros).
void WriteGoFishRecord(const GoFishSaveBlock& record, u8* out);
// Reads and checks file bytes. A short or damaged record is refused: false, *error names the
// fault and *record is untouched.
bool ReadGoFishRecord(const u8* in, size_t size, GoFishSaveBlock* record, const char** error);
// The fault of a record, nullptr for a possible game. Fields in range (a stage never 7, a chosen
// player another seat, a chosen index in the hand); before the deal no card at all; after it
// distinct card codes, packed hands, every rank four times or not at all among the hands and the
// undrawn stock, and as many ranks missing as books laid down.
const char* CheckGoFishRecord(const GoFishSaveBlock& record);
