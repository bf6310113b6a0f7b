#pragma once
// Short names the pile tables are written in, one letter or word a field value, so that a row
// reads as the game's table does. Only the table files include this.
#include "games/solitaire/core/SolPileRow.h"

namespace SolPileRowWords {

constexpr i16 T = SOL_PILE_TABLEAU;
constexpr i16 F = SOL_PILE_FOUNDATION;
constexpr i16 D = SOL_PILE_DISCARD;
constexpr i16 W = SOL_PILE_WASTE;
constexpr i16 R = SOL_PILE_RESERVE;
constexpr u8 DOWN = SOL_FAN_DOWN;
constexpr u8 RIGHT = SOL_FAN_RIGHT;
constexpr u8 STACKED = SOL_FAN_STACKED;
constexpr u8 SLOTS = SOL_FAN_SLOTS;
constexpr u8 PYRAMID = SOL_FAN_PYRAMID;
constexpr i16 NS = SOL_NOT_SET;
constexpr bool Y = true;
constexpr bool N = false;

template <typename... V>
constexpr SolPlaces E(V... v)
{
    return SolEach(v...);
}

}  // namespace SolPileRowWords
