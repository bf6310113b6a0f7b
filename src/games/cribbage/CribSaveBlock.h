#pragma once
// The Cribbage room's saved game: 152 bytes, little-endian, written and read field by field.
// Cards are deck indexes (0..51, 0xFF for none); the per-player fields hold player 0, then
// player 1, one byte each. Byte 138 holds where each count of the pegging began: bit i when
// pegged card i opened a count, bit n (n cards pegged) when a new count has begun with no card
// yet; 0 replays the pegging by the over-31 rule.
#include "base/Types.h"

#include <array>

constexpr u32 CRIB_SAVE_SIZE = 152;
constexpr u8 CRIB_NO_CARD = 0xFF;

struct CribSavePlayer {
    u8 saidGo = 0, cribDone = 0, unplayed = 0, curPeg = 0;
    i8 pass1 = -1, pass2 = -1;
    u8 trackSide = 0, seat = 0, score = 0, rank1 = 0, rank2 = 0, gamesWon = 0;
    std::array<u8, 4> pegValues{};
    std::array<u8, 4> pegPriorities{};
    u8 goLimit = 1, handScore = 0, lastCardPoint = 0;
};

struct CribSaveRecord {
    i32 gameNumber = 1;
    i32 dealNumber = 0;
    i8 dealer = -1;
    u8 turn = 0;
    u8 starter = CRIB_NO_CARD;
    u8 goEnabled = 0;
    std::array<u8, 52> deck{};
    std::array<u8, 2> tray{};
    std::array<u8, 10> pegged{};
    std::array<u8, 4> crib{};
    std::array<std::array<u8, 6>, 2> hands{};
    std::array<CribSavePlayer, 2> players{};
    u8 countStarts = 0;
    i32 skill = 2;
    u8 muggins = 0, firstDealer = 0, handOrder = 1, pegColour = 0, trackSide = 1, match = 0, quickCount = 0;
};

// The field offsets of the block.
constexpr u32 CRIB_SAVE_DECK_AT = 12;
constexpr u32 CRIB_SAVE_TRAY_AT = 64;
constexpr u32 CRIB_SAVE_HANDS_AT = 80;
constexpr u32 CRIB_SAVE_PLAYERS_AT = 92;
constexpr u32 CRIB_SAVE_PEGS_AT = 116;
constexpr u32 CRIB_SAVE_COUNTS_AT = 138;
constexpr u32 CRIB_SAVE_OPTIONS_AT = 140;
static_assert(CRIB_SAVE_DECK_AT + 52 == CRIB_SAVE_TRAY_AT);
static_assert(CRIB_SAVE_TRAY_AT + 2 + 10 + 4 == CRIB_SAVE_HANDS_AT);
static_assert(CRIB_SAVE_HANDS_AT + 12 == CRIB_SAVE_PLAYERS_AT);
static_assert(CRIB_SAVE_PLAYERS_AT + 12 * 2 == CRIB_SAVE_PEGS_AT);
static_assert(CRIB_SAVE_PEGS_AT + 16 + 6 == CRIB_SAVE_COUNTS_AT);
static_assert(CRIB_SAVE_OPTIONS_AT + 12 == CRIB_SAVE_SIZE);

void WriteCribSaveRecord(const CribSaveRecord& record, u8* out);
// False for a block of another size or one whose fields fail the checks of CheckCribSaveRecord.
bool ReadCribSaveRecord(const u8* in, u32 size, CribSaveRecord* record);
// Every field in its range, the deck 52 different cards, no card in two places, the tray cards
// in the hand of the player to move, and a pegging whose counts never pass 31.
bool CheckCribSaveRecord(const CribSaveRecord& record);
