#pragma once
// The saved-game file: a header with the game, the save's description and a thumbnail of the
// table, one record per seat, the logged-in player's options block of the game and the room's
// own state. Everything is little-endian and goes to and from the file field by field.
#include "base/Types.h"

#include <ctime>
#include <memory>
#include <string>
#include <vector>

constexpr i32 MAX_SAVED_GAMES = 100;
constexpr i32 SAVE_DESCRIPTION_CHARS = 20;
constexpr i32 THUMBNAIL_WIDTH = 212;
constexpr i32 THUMBNAIL_HEIGHT = 160;
constexpr i32 THUMBNAIL_ROW_BYTES = THUMBNAIL_WIDTH * 4;
constexpr i32 THUMBNAIL_SIZE = THUMBNAIL_ROW_BYTES * THUMBNAIL_HEIGHT;
constexpr i32 SEAT_NAME_SIZE = 16;
constexpr i32 SEAT_USER_FILE_SIZE = 13;

struct SavedGameHeader {
    i8 whichGame;                                   // the game's room number
    char description[SAVE_DESCRIPTION_CHARS + 1];   // zero-terminated, the rest zero
    u8 thumbnail[THUMBNAIL_SIZE];                   // top row first, frame-buffer pixels
};
constexpr size_t SAVED_GAME_HEADER_SIZE = 0x21216;
static_assert(sizeof(SavedGameHeader) == SAVED_GAME_HEADER_SIZE);
static_assert(THUMBNAIL_SIZE == 0x21200);

struct SavedSeatRecord {
    u8 kind;                              // the seat kind of the player record
    u8 characterId;                       // every occupied seat
    char name[SEAT_NAME_SIZE];            // zero-terminated
    char userFile[SEAT_USER_FILE_SIZE];   // a human's player file, else zeros
};
constexpr size_t SAVED_SEAT_RECORD_SIZE = 31;
static_assert(sizeof(SavedSeatRecord) == SAVED_SEAT_RECORD_SIZE);

void StoreSavedGameHeader(const SavedGameHeader& header, u8* out);
// The description comes back terminated whatever the bytes hold.
void LoadSavedGameHeader(const u8* in, SavedGameHeader& header);
void StoreSavedSeatRecord(const SavedSeatRecord& record, u8* out);
// Both names come back terminated whatever the bytes hold.
void LoadSavedSeatRecord(const u8* in, SavedSeatRecord& record);

// A whole saved game in memory.
struct SavedGameContents {
    SavedGameContents();
    std::unique_ptr<SavedGameHeader> header;  // never null; large, so kept off the stack
    std::vector<SavedSeatRecord> seats;
    std::vector<u8> settings;
    std::vector<u8> state;
    // The table's background, a tagged record after the seats; 0 when the file holds none
    // (files written before it was kept, or a table whose background never changes).
    i32 background = 0;
};

// The bytes of the file, in their order.
std::vector<u8> BuildSavedGame(const SavedGameContents& contents);

// What the current game expects of a file it restores.
struct SavedGameExpectation {
    i32 game;
    i32 numSeats;
    u32 settingsSize;
    bool fixedStateSize;  // the state must then be exactly stateSize bytes
    u32 stateSize;
};

enum class SavedGameCheck {
    Ok,
    Damaged,               // not the length its blocks declare, or a field out of range
    OtherGame,             // the header names another game
    SettingsSizeMismatch,  // an options block of another size than the game's
    StateSizeMismatch,     // a state of another size than the room's fixed one
};

// Checks the whole file before anything of it is used; out is filled only when the answer is Ok.
SavedGameCheck ParseSavedGame(const u8* data, size_t size, const SavedGameExpectation& expected,
                              SavedGameContents& out);

// The largest saved game read back; anything longer is not one.
constexpr size_t MAX_SAVED_GAME_FILE_SIZE = 64u << 20;
enum class SavedGameRead { Ok, NotOpened, Failed };
// The whole file (native path); Failed when it cannot be read whole or is longer than the limit.
SavedGameRead ReadSavedGameFile(const std::string& path, std::vector<u8>& bytes);

// Only "user0.log" to "user99.log" name a player file; anything else could reach outside the
// user's folder or another program's file.
bool IsValidUserFileName(const char* name);

// A save's modification time as the save dialog shows it ("Tue Mar 05, 2024, 09:07PM"), in the
// local time zone and the C locale whatever the user's locale is.
std::string FormatSavedGameTime(std::time_t when);
