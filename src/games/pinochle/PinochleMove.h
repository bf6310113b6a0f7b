#pragma once
// A Pinochle move: a kind and 128 payload bytes, built for one send and never kept.
#include "base/Types.h"

enum PinochleMoveKind {
    GMPI_DEAL = 0,
    GMPI_BID = 1,
    GMPI_CHOOSETRUMP = 2,
    GMPI_PASS = 3,  // never sent; processing ignores it
    GMPI_MELD = 4,
    GMPI_PLAY = 5,
};

constexpr int PIN_MOVE_PAYLOAD = 128;

struct PinochleMove {
    i8 kind = GMPI_DEAL;
    u8 values[PIN_MOVE_PAYLOAD] = {};
};

// The meld move's payload: the list count, twelve four-byte entries, the points (low byte first),
// the hand's group count, then a triplet a card (card byte, meld group, class bits).
constexpr int PIN_MELD_COUNT_AT = 0;
constexpr int PIN_MELD_ENTRIES_AT = 1;
constexpr int PIN_MELD_POINTS_AT = 49;
constexpr int PIN_MELD_GROUPS_AT = 51;
constexpr int PIN_MELD_CARDS_AT = 52;
constexpr int PIN_MELD_CARD_BYTES = 3;
static_assert(PIN_MELD_ENTRIES_AT + 12 * 4 == PIN_MELD_POINTS_AT);
static_assert(PIN_MELD_CARDS_AT + 20 * PIN_MELD_CARD_BYTES - 1 == 111);
static_assert(PIN_MELD_CARDS_AT + 20 * PIN_MELD_CARD_BYTES <= PIN_MOVE_PAYLOAD);
// The play: the card byte and the card's index in the mover's hand.
constexpr int PIN_PLAY_CARD_AT = 0;
constexpr int PIN_PLAY_INDEX_AT = 1;

// The bid, low byte first.
inline void PinWriteBid(u8* values, i16 bid)
{
    values[0] = static_cast<u8>(bid & 0xFF);
    values[1] = static_cast<u8>((bid >> 8) & 0xFF);
}
inline i16 PinReadBid(const u8* values) { return static_cast<i16>(values[0] | values[1] << 8); }
