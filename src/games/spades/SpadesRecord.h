#pragma once
// The whole of one Spades game as a fixed record, and the two file blocks built from it: the
// room's saved-game block and the per-player settings block. Both go to files, so they are
// written and read field by field in little-endian order; nothing here depends on the host's
// layout except the in-memory checks below.
#include "card/CardCodes.h"
#include "base/Types.h"

#include <cstddef>

constexpr int SPADES_NUM_PLAYERS = 4;
constexpr int SPADES_HAND_SIZE = 13;
constexpr int SPADES_NUM_TRICKS = 13;
constexpr int SPADES_SCORE_LINES = 6;
constexpr int SPADES_SCORE_LINE_SIZE = 128;
// A score line value that is not shown.
constexpr i32 SPADES_NO_VALUE = -32000;
// The trick number once every trick of the hand is played (or claimed).
constexpr int SPADES_HAND_OVER = 14;
// The game id of Spades in the shell's table of games.
constexpr int SPADES_GAME_ID = 15;

struct SpadesTrickRecord {
    i32 leader;                         // -1 = not played yet in this hand
    u16 cards[SPADES_NUM_PLAYERS];      // by seat, 0 = none
};

struct SpadesPlayerRecord {
    i8 bid;                             // -1 not bid, 0 nil, 1..13
    u8 blind;                           // still set with a bid of 0: blind nil
    u16 cardPlayed;                     // to the trick in progress
    u16 hand[SPADES_HAND_SIZE];         // packed from the front, 0 after the last card
};

struct SpadesRecord {
    u32 gamesStarted;
    u32 handNumber;
    i8 trickNumber;                     // 0 not dealt, 1..13, 14 hand over
    i8 dealer;
    i8 leader;
    i8 teamBags[2];
    u8 padding[3];
    i32 teamScore[2];
    u8 claimOffered;
    u8 standingsStep;
    u8 scoringStep;
    u8 gameEndStep;
    u8 trickTalkStep;
    u8 sweepStep;
    u8 bidPause;
    u8 playPause;
    i32 seatToAct;
    char scoreLines[2][SPADES_SCORE_LINES][SPADES_SCORE_LINE_SIZE];
    i32 scoreValues[2][SPADES_SCORE_LINES];
    SpadesTrickRecord tricks[SPADES_NUM_TRICKS];
    SpadesPlayerRecord players[SPADES_NUM_PLAYERS];
};

// File sizes and offsets. The in-memory record happens to share them, which the checks below
// hold to, but the file is still written field by field.
constexpr int SPADES_TRICK_RECORD_SIZE = 12;
constexpr int SPADES_PLAYER_RECORD_SIZE = 30;
constexpr int SPADES_RECORD_SIZE = 1896;
constexpr int SPADES_SAVE_BLOCK_SIZE = 2 * SPADES_RECORD_SIZE;
constexpr int SPADES_SETTINGS_SIZE = 44;

constexpr int SPADES_OFFSET_TEAM_SCORES = 16;
constexpr int SPADES_OFFSET_SEAT_TO_ACT = 32;
constexpr int SPADES_OFFSET_SCORE_LINES = 36;
constexpr int SPADES_OFFSET_SCORE_VALUES = 1572;
constexpr int SPADES_OFFSET_TRICKS = 1620;
constexpr int SPADES_OFFSET_PLAYERS = 1776;

static_assert(sizeof(SpadesTrickRecord) == SPADES_TRICK_RECORD_SIZE);
static_assert(sizeof(SpadesPlayerRecord) == SPADES_PLAYER_RECORD_SIZE);
static_assert(sizeof(SpadesRecord) == SPADES_RECORD_SIZE);
static_assert(offsetof(SpadesRecord, teamScore) == SPADES_OFFSET_TEAM_SCORES);
static_assert(offsetof(SpadesRecord, seatToAct) == SPADES_OFFSET_SEAT_TO_ACT);
static_assert(offsetof(SpadesRecord, scoreLines) == SPADES_OFFSET_SCORE_LINES);
static_assert(offsetof(SpadesRecord, scoreValues) == SPADES_OFFSET_SCORE_VALUES);
static_assert(offsetof(SpadesRecord, tricks) == SPADES_OFFSET_TRICKS);
static_assert(offsetof(SpadesRecord, players) == SPADES_OFFSET_PLAYERS);
static_assert(SPADES_OFFSET_PLAYERS + SPADES_NUM_PLAYERS * SPADES_PLAYER_RECORD_SIZE == SPADES_RECORD_SIZE);

// Writes the record as its SPADES_RECORD_SIZE file bytes (padding written as zeros).
void WriteSpadesRecord(const SpadesRecord& record, u8* out);
// Reads and checks file bytes. A record whose seats, trick numbers, bids or cards do not make a
// possible game is refused: the answer is false, *error names the fault and *record is untouched.
bool ReadSpadesRecord(const u8* in, SpadesRecord* record, const char** error);

// The saved-game block: the current record, then the hand-start snapshot.
void WriteSpadesSaveBlock(const SpadesRecord& current, const SpadesRecord& handStart, u8* out);
bool ReadSpadesSaveBlock(const u8* in, SpadesRecord* current, SpadesRecord* handStart, const char** error);

// The per-player settings block (options and statistics), read and written in place.
struct SpadesSettingsField {
    int offset;
    int width;      // 1 for the byte options, 4 for the rest
};
constexpr SpadesSettingsField SPADES_CLAIMS_ALLOWED{0, 1};
constexpr SpadesSettingsField SPADES_PLAY_TO{4, 4};
constexpr SpadesSettingsField SPADES_LOSE_AT{8, 4};
constexpr SpadesSettingsField SPADES_HAND_ORDER{12, 1};
constexpr SpadesSettingsField SPADES_SKILL{16, 4};
constexpr SpadesSettingsField SPADES_GAMES_PLAYED{20, 4};
constexpr SpadesSettingsField SPADES_GAMES_WON{24, 4};
constexpr SpadesSettingsField SPADES_NIL_BIDS{28, 4};
constexpr SpadesSettingsField SPADES_NILS_MADE{32, 4};
constexpr SpadesSettingsField SPADES_BLIND_NIL_BIDS{36, 4};
constexpr SpadesSettingsField SPADES_BLIND_NILS_MADE{40, 4};

i32 GetSpadesSetting(const u8* block, SpadesSettingsField field);
void SetSpadesSetting(u8* block, SpadesSettingsField field, i32 value);
// Fills a block with the option defaults and zero statistics.
void InitSpadesSettings(u8* block);
