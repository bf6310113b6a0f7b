#pragma once
// The whole of one Old Maid game as a fixed record: what the room saves byte for byte and what
// the state keeps twice (the record and its snapshot). It is a file format, so it is written and
// read field by field in little-endian order; the in-memory layout is held to the file's only by
// the checks below.
#include "base/Types.h"

#include <cstddef>

// The game's identity in the shell's table of games.
constexpr int OLDMAID_GAME_ID = 9;

constexpr int OLDMAID_NUM_PLAYERS = 4;
constexpr int OLDMAID_HAND_SIZE = 14;

struct OldMaidRecord {
    u32 gamesBegun;
    u32 handNumber;
    i32 turnNumber;      // 0 before the first turn; turns 1..4 are the first round
    u8 untouched;        // the human has not clicked a card since the new game
    i8 dealer;
    i8 currentPlayer;
    u8 dealPending;
    u8 hasDrawn;
    u8 padding1[3];
    i32 selectionA;      // slots of the current player's hand, -1 none
    i32 selectionB;
    u8 pairPromptGiven;
    u8 drawPromptGiven;
    u16 hands[OLDMAID_NUM_PLAYERS][OLDMAID_HAND_SIZE];  // packed, in the order the cards came
    u8 padding2[2];
};

constexpr int OLDMAID_RECORD_SIZE = 144;
constexpr int OLDMAID_OFFSET_HANDS = 30;
constexpr int OLDMAID_HAND_BYTES = 2 * OLDMAID_HAND_SIZE;

static_assert(sizeof(OldMaidRecord) == OLDMAID_RECORD_SIZE);
static_assert(offsetof(OldMaidRecord, turnNumber) == 8);
static_assert(offsetof(OldMaidRecord, untouched) == 12);
static_assert(offsetof(OldMaidRecord, dealer) == 13);
static_assert(offsetof(OldMaidRecord, currentPlayer) == 14);
static_assert(offsetof(OldMaidRecord, dealPending) == 15);
static_assert(offsetof(OldMaidRecord, hasDrawn) == 16);
static_assert(offsetof(OldMaidRecord, selectionA) == 20);
static_assert(offsetof(OldMaidRecord, selectionB) == 24);
static_assert(offsetof(OldMaidRecord, pairPromptGiven) == 28);
static_assert(offsetof(OldMaidRecord, drawPromptGiven) == 29);
static_assert(offsetof(OldMaidRecord, hands) == OLDMAID_OFFSET_HANDS);
static_assert(OLDMAID_OFFSET_HANDS + OLDMAID_NUM_PLAYERS * OLDMAID_HAND_BYTES + 2 == OLDMAID_RECORD_SIZE);

// Writes the record as its OLDMAID_RECORD_SIZE file bytes (padding as zeros).
void WriteOldMaidRecord(const OldMaidRecord& record, u8* out);
// Reads and checks the file bytes (size of them). A short block or a record that is not a
// possible game is refused: false, *error names the fault and *record is untouched.
bool ReadOldMaidRecord(const u8* in, size_t size, OldMaidRecord* record, const char** error);
// The fault of a record, nullptr for a possible game. Seats, turn and flags in range; the
// selections -1 or distinct slots of the current player's hand; hands packed with cards of the
// deck; a pending deal with every hand empty, else no card twice, the troll once and every
// animal an even number of times (pairs leave the table two by two).
const char* CheckOldMaidRecord(const OldMaidRecord& record);
