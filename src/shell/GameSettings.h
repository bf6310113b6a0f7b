#pragma once
// The per-player record kept at the head of every player file: seat kind, name, looks, switches
// and the choices made per game. In memory it has exactly the file's layout; it still goes to
// and from files field by field, little-endian.
#include "base/Types.h"

#include <cstddef>

constexpr i32 GAME_SETTINGS_SIZE = 864;
constexpr i32 MAX_POSSIBLE_GAMES = 256;
constexpr i32 MAX_POSSIBLE_CHARACTERS = 256;

// Seat kinds, the record's first field.
constexpr i32 SEAT_KIND_EMPTY = 0;
constexpr i32 SEAT_KIND_COMPUTER = 1;
constexpr i32 SEAT_KIND_HUMAN_PICTURE = 2;
constexpr i32 SEAT_KIND_HUMAN_FACE = 3;

constexpr i32 PLAYER_NAME_SIZE = 16;
constexpr i32 FACE_FILE_NAME_SIZE = 28;

struct GameSettings {
    i32 seatKind;
    char name[PLAYER_NAME_SIZE];          // zero-terminated
    char faceFile[FACE_FILE_NAME_SIZE];   // kind 3: the face maker's file, zero-terminated
    i32 pictureIndex;                     // kind 2: index into the player pictures
    u8 animationsOn;
    u8 soundOn;
    u8 speechOn;
    i8 playDelay;                         // 0 to 10
    double colorFactor;
    i8 chattiness;                        // 0 to 10
    i8 playerCount[MAX_POSSIBLE_GAMES];   // by game id
    u8 preferredCharacter[MAX_POSSIBLE_CHARACTERS];  // by computer-character index
    u8 musicOn;
    u8 padding[2];
    i32 music;                            // song number, -1 = a random track each time
    u8 showGettingStarted[MAX_POSSIBLE_GAMES];       // by game id
    i32 cardBack;
    i32 cardFace;
    i32 background;                       // -1 = a random background
    u8 reserved[4];
    // Where the record once held its two block references; always zeros in files.
    u8 blockReferences[8];
};

static_assert(sizeof(GameSettings) == GAME_SETTINGS_SIZE);
static_assert(offsetof(GameSettings, name) == 4);
static_assert(offsetof(GameSettings, faceFile) == 20);
static_assert(offsetof(GameSettings, pictureIndex) == 48);
static_assert(offsetof(GameSettings, animationsOn) == 52);
static_assert(offsetof(GameSettings, soundOn) == 53);
static_assert(offsetof(GameSettings, speechOn) == 54);
static_assert(offsetof(GameSettings, playDelay) == 55);
static_assert(offsetof(GameSettings, colorFactor) == 56);
static_assert(offsetof(GameSettings, chattiness) == 64);
static_assert(offsetof(GameSettings, playerCount) == 65);
static_assert(offsetof(GameSettings, preferredCharacter) == 321);
static_assert(offsetof(GameSettings, musicOn) == 577);
static_assert(offsetof(GameSettings, music) == 580);
static_assert(offsetof(GameSettings, showGettingStarted) == 584);
static_assert(offsetof(GameSettings, cardBack) == 840);
static_assert(offsetof(GameSettings, cardFace) == 844);
static_assert(offsetof(GameSettings, background) == 848);
static_assert(offsetof(GameSettings, reserved) == 852);
static_assert(offsetof(GameSettings, blockReferences) == 856);

// Field by field into exactly GAME_SETTINGS_SIZE bytes; the block references go out as zeros.
void StoreGameSettings(const GameSettings& settings, u8* out);
// Field by field from GAME_SETTINGS_SIZE bytes. The two names are cut at their last byte so that
// they are always terminated; the block references come back as zeros.
void LoadGameSettings(const u8* in, GameSettings& settings);
// Whether both names of stored bytes end within their fields.
bool AreStoredNamesTerminated(const u8* in);
