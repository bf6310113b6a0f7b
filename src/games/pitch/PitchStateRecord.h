#pragma once
// The Pitch position as it goes byte for byte into saved games: fixed little-endian layout.
#include "base/Types.h"

#include <cstddef>

constexpr int PITCH_NUM_PLAYERS = 4;
constexpr int PITCH_HAND_SIZE = 6;
constexpr int PITCH_NUM_TRICKS = 6;
constexpr int PITCH_TAKEN_SIZE = PITCH_NUM_TRICKS * PITCH_NUM_PLAYERS;
constexpr int PITCH_SUIT_SLOTS = 5; // indexed by suit, slot 0 unused

// A bid not yet made; passes are 0, bids 2 to 5.
constexpr int PITCH_NO_BID = -1;
constexpr int PITCH_PASS = 0;
constexpr int PITCH_MIN_BID = 2;
constexpr int PITCH_SMUDGE = 5;

// What happened last, for the table talk.
constexpr int PITCH_EVENT_NONE = -1;
constexpr int PITCH_EVENT_BID = 0;
constexpr int PITCH_EVENT_ALL_PASSED = 1;
constexpr int PITCH_EVENT_TRUMP_SET = 2;
constexpr int PITCH_EVENT_BIDDER_SET = 3;
constexpr int PITCH_EVENT_BIDDER_MADE = 4;
constexpr int PITCH_EVENT_TRICK_WON = 5;
constexpr int PITCH_EVENT_GAME_WON = 6;

struct PitchSeatRecord {
    i8 score;       // may go below zero
    i8 bid;         // -1 not yet bid, 0 pass, 2..5
    u16 tableCard;  // on the table in the current trick, 0 none
    u16 hand[PITCH_HAND_SIZE];
    u16 taken[PITCH_TAKEN_SIZE]; // cards of the tricks won, in the order taken
    u16 played[PITCH_HAND_SIZE]; // this hand's plays, the card on the table included
    u8 shownVoid[PITCH_SUIT_SLOTS];
    u8 padding;
};

struct PitchStateRecord {
    i32 gamesStarted;
    i32 handNumber;
    i8 trickNumber; // 0 not dealt, 1 deal, bidding and first trick, 2..6 trick in play, 7 done
    i8 dealer;
    i8 leader;      // bidding: the seat holding the winning bid; play: the trick's leader
    i8 trumpSuit;   // 0 until the pitch
    u8 tricksLedInSuit[PITCH_SUIT_SLOTS];
    u8 handScored;
    u8 gameOverHandled;
    u8 trickSweepStarted;
    u8 bidDelayDone;
    u8 playDelayDone;
    u8 remarkMade;
    u8 standingsShown;
    i32 currentPlayer;
    i32 highWinner;
    i32 lowWinner;
    i32 jackWinner;
    i32 gamePointWinner;
    i32 lastEvent;
    i32 lastEventSeat;
    PitchSeatRecord seats[PITCH_NUM_PLAYERS];
};

constexpr std::size_t PITCH_SEAT_RECORD_SIZE = 82;
constexpr std::size_t PITCH_STATE_RECORD_SIZE = 380;

static_assert(sizeof(PitchSeatRecord) == PITCH_SEAT_RECORD_SIZE);
static_assert(sizeof(PitchStateRecord) == PITCH_STATE_RECORD_SIZE);
static_assert(offsetof(PitchSeatRecord, bid) == 1);
static_assert(offsetof(PitchSeatRecord, tableCard) == 2);
static_assert(offsetof(PitchSeatRecord, hand) == 4);
static_assert(offsetof(PitchSeatRecord, taken) == 16);
static_assert(offsetof(PitchSeatRecord, played) == 64);
static_assert(offsetof(PitchSeatRecord, shownVoid) == 76);
static_assert(offsetof(PitchStateRecord, trickNumber) == 8);
static_assert(offsetof(PitchStateRecord, trumpSuit) == 11);
static_assert(offsetof(PitchStateRecord, tricksLedInSuit) == 12);
static_assert(offsetof(PitchStateRecord, handScored) == 17);
static_assert(offsetof(PitchStateRecord, standingsShown) == 23);
static_assert(offsetof(PitchStateRecord, currentPlayer) == 24);
static_assert(offsetof(PitchStateRecord, lastEventSeat) == 48);
static_assert(offsetof(PitchStateRecord, seats) == 52);

// Writes the record field by field (padding as zeros) into exactly 380 bytes.
void WritePitchStateRecord(const PitchStateRecord& record, u8* out);

// Reads 380 bytes field by field. A record that is too short or whose seats, counters, bids or
// cards are out of range (or a card held twice) is refused (false) and `record` is left unchanged.
bool ReadPitchStateRecord(const u8* in, std::size_t size, PitchStateRecord& record);

// Whether every seat number, counter, bid and card code of the record lies in its range and no
// card is in two places at once.
bool IsPitchStateRecordSound(const PitchStateRecord& record);
