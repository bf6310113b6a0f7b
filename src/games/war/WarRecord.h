#pragma once
// The whole of one War game as a fixed record. A saved game holds one, so it is a file format:
// written and read field by field in little-endian order, and checked before it is used.
#include "base/Types.h"

#include <cstddef>

constexpr int WAR_NUM_SEATS = 2;
constexpr int WAR_PILE_SIZE = 52;
constexpr int WAR_NUM_PIECES = 3;
// Cards a seat puts face down in one war, at the most.
constexpr int WAR_MAX_DOWN = 3;

// Pile types: the seat's face-down stock (slot 0 its top), the cards it turned up in the round,
// the cards it put face down in the round's wars.
constexpr int WAR_STOCK = 0;
constexpr int WAR_FACE_UP = 1;
constexpr int WAR_FACE_DOWN = 2;
constexpr int WAR_NUM_PILE_TYPES = 3;

// Results.
constexpr i32 WAR_IN_PROGRESS = 0;
constexpr i32 WAR_SEAT0_WON = 1;
constexpr i32 WAR_SEAT1_WON = 2;
constexpr i32 WAR_DRAWN = 3;

struct WarSeatRecord {
    u16 piles[WAR_NUM_PILE_TYPES][WAR_PILE_SIZE];  // packed from the front, 0 ends a pile
    i32 warsWon;
    u8 pieceHit[WAR_NUM_PIECES];                    // 1 hit, 0 standing
    u8 padding;
    i32 pieceAim[WAR_NUM_PIECES];                   // the opponent's piece fired at minus its own index
};

struct WarRecord {
    u32 dealCount;
    i32 roundNumber;
    i32 result;
    u8 gameOverTalkDone;
    u8 celebrationDone;
    u8 pauseDone;
    u8 padding;
    WarSeatRecord seats[WAR_NUM_SEATS];
};

// File sizes and offsets. The in-memory record shares them, which these checks hold to, but
// the file is still written field by field.
constexpr std::size_t WAR_SEAT_RECORD_SIZE = 332;
constexpr std::size_t WAR_RECORD_SIZE = 680;
constexpr std::size_t WAR_OFFSET_SEATS = 16;

static_assert(sizeof(WarSeatRecord) == WAR_SEAT_RECORD_SIZE);
static_assert(offsetof(WarSeatRecord, piles[WAR_FACE_UP]) == 104);
static_assert(offsetof(WarSeatRecord, piles[WAR_FACE_DOWN]) == 208);
static_assert(offsetof(WarSeatRecord, warsWon) == 312);
static_assert(offsetof(WarSeatRecord, pieceHit) == 316);
static_assert(offsetof(WarSeatRecord, padding) == 319);
static_assert(offsetof(WarSeatRecord, pieceAim) == 320);
static_assert(sizeof(WarRecord) == WAR_RECORD_SIZE);
static_assert(offsetof(WarRecord, roundNumber) == 4);
static_assert(offsetof(WarRecord, result) == 8);
static_assert(offsetof(WarRecord, gameOverTalkDone) == 12);
static_assert(offsetof(WarRecord, celebrationDone) == 13);
static_assert(offsetof(WarRecord, pauseDone) == 14);
static_assert(offsetof(WarRecord, seats) == WAR_OFFSET_SEATS);
static_assert(WAR_OFFSET_SEATS + WAR_NUM_SEATS * WAR_SEAT_RECORD_SIZE == WAR_RECORD_SIZE);

// Writes the record's WAR_RECORD_SIZE bytes (padding as zeros); false when size is smaller.
bool WriteWarRecord(const WarRecord& record, u8* out, std::size_t size);
// Reads and checks WAR_RECORD_SIZE bytes. A short block or a record no game can reach is
// refused: false, *error names the fault (when error is given) and *record is untouched.
bool ReadWarRecord(const u8* in, std::size_t size, WarRecord* record, const char** error);
// The fault of a record no game can reach, or nullptr: seats' piles packed with valid codes
// holding the 52 cards once, the table holding only tied comparisons, flags, result, round
// number, wars won and the pieces in range.
const char* CheckWarRecord(const WarRecord& record);
