#pragma once
// The room's saved game, 690 bytes little-endian: the table's turn and trick, one 128-byte
// record a player (two in two-hand), trump and the auction, and the deck's cards in deck order.
// Bytes a variant does not use are written as zeros and never read. A block is checked whole,
// under the variant of the options saved with it, before anything of it is applied.
#include "base/Types.h"

#include <cstddef>

constexpr u32 PIN_SAVE_BLOCK_SIZE = 690;
constexpr size_t PIN_SAVE_PLAYERS_AT = 8;
constexpr size_t PIN_SAVE_PLAYER_SIZE = 128;
constexpr size_t PIN_SAVE_TRUMP_AT = PIN_SAVE_PLAYERS_AT + 4 * PIN_SAVE_PLAYER_SIZE;
constexpr size_t PIN_SAVE_DECK_AT = 529;
static_assert(PIN_SAVE_TRUMP_AT == 520);
static_assert(PIN_SAVE_TRUMP_AT + 2 + 2 + 2 + 1 + 1 + 1 == PIN_SAVE_DECK_AT);
static_assert(PIN_SAVE_DECK_AT + 80 <= PIN_SAVE_BLOCK_SIZE);

// Offsets within a player's record.
constexpr size_t PIN_SAVE_HAND_AT = 10;
constexpr size_t PIN_SAVE_MELD_POINTS_AT = 30;
constexpr size_t PIN_SAVE_SAME_CARD_AT = 35;
constexpr size_t PIN_SAVE_VOID_AT = 40;
constexpr size_t PIN_SAVE_MAX_STRENGTH_AT = 46;
constexpr size_t PIN_SAVE_FLAGS_AT = 54;
constexpr size_t PIN_SAVE_MELDS_AT = 58;
constexpr size_t PIN_SAVE_GROUPS_AT = 107;
constexpr size_t PIN_SAVE_MELD_BYTES_AT = 108;
static_assert(PIN_SAVE_HAND_AT + 20 == PIN_SAVE_MELD_POINTS_AT);
static_assert(PIN_SAVE_MAX_STRENGTH_AT + 4 * 2 == PIN_SAVE_FLAGS_AT);
static_assert(PIN_SAVE_MELDS_AT + 1 + 12 * 4 == PIN_SAVE_GROUPS_AT);
static_assert(PIN_SAVE_MELD_BYTES_AT + 20 == PIN_SAVE_PLAYER_SIZE);

// False for a block this variant cannot hold: seats, trick, deck index, trump, flags, the deck's
// cards, hands and played cards that the deck's dealt cards cannot cover, meld lists and groups.
bool IsSoundPinochleSaveBlock(const u8* block, u32 size, int gameType);
