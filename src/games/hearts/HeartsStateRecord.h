#pragma once
// The Hearts position as it goes byte for byte into saved games: fixed little-endian layout.
#include "base/Types.h"

#include <cstddef>

constexpr int HEARTS_NUM_PLAYERS = 4;
constexpr int HEARTS_HAND_SIZE = 13;
constexpr int HEARTS_NUM_TRICKS = 13;
constexpr int HEARTS_PASS_COUNT = 3;

struct HeartsTrickRecord {
    i32 leader;                    // seat that led; -1 = trick not played
    u16 cards[HEARTS_NUM_PLAYERS]; // by seat
};

struct HeartsSeatRecord {
    i32 score;
    u16 passCards[HEARTS_PASS_COUNT]; // chosen and not yet exchanged
    u8 hasPassed;
    u8 padding;
    u16 cardPlayed;             // on the table in the current trick
    u16 hand[HEARTS_HAND_SIZE]; // packed from the front, 0 after the last card
    i32 moonTarget;             // believed shooter, -1 none
};

struct HeartsStateRecord {
    i32 gamesBegun;
    i32 handNumber;
    i8 trickNumber; // 0 before the deal, 1..13 the current trick, 14 all recorded
    i8 dealer;
    i8 leader;
    i8 passDirection; // 0 next, 1 previous, 2 across, 3 hold
    u8 claimDone;
    u8 handScored;
    u8 gameEndHandled;
    u8 standingsShown;
    u8 passExchanged;
    u8 trickTalkDone;
    u8 sweepStarted;
    u8 passDelayDone;
    u8 playDelayDone;
    u8 padding[3];
    u16 passedCards[HEARTS_NUM_PLAYERS][HEARTS_PASS_COUNT];
    HeartsTrickRecord tricks[HEARTS_NUM_TRICKS]; // trick t at index t - 1
    HeartsSeatRecord seats[HEARTS_NUM_PLAYERS];
};

constexpr std::size_t HEARTS_STATE_RECORD_SIZE = 380;

static_assert(sizeof(HeartsTrickRecord) == 12);
static_assert(sizeof(HeartsSeatRecord) == 44);
static_assert(sizeof(HeartsStateRecord) == HEARTS_STATE_RECORD_SIZE);
static_assert(offsetof(HeartsSeatRecord, passCards) == 4);
static_assert(offsetof(HeartsSeatRecord, hasPassed) == 10);
static_assert(offsetof(HeartsSeatRecord, cardPlayed) == 12);
static_assert(offsetof(HeartsSeatRecord, hand) == 14);
static_assert(offsetof(HeartsSeatRecord, moonTarget) == 40);
static_assert(offsetof(HeartsStateRecord, trickNumber) == 8);
static_assert(offsetof(HeartsStateRecord, claimDone) == 12);
static_assert(offsetof(HeartsStateRecord, playDelayDone) == 20);
static_assert(offsetof(HeartsStateRecord, passedCards) == 24);
static_assert(offsetof(HeartsStateRecord, tricks) == 48);
static_assert(offsetof(HeartsStateRecord, seats) == 204);

// Writes the record field by field (padding as zeros) into exactly 380 bytes.
void WriteHeartsStateRecord(const HeartsStateRecord& record, u8* out);

// Reads 380 bytes field by field. A record whose seats, counters or card codes are out of range
// is refused (false) and `record` is left unchanged.
bool ReadHeartsStateRecord(const u8* in, std::size_t size, HeartsStateRecord& record);

// Whether every seat number, counter and card code of the record lies in its range.
bool IsHeartsStateRecordSound(const HeartsStateRecord& record);
