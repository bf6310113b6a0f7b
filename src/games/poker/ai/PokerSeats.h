#pragma once
// Where the eight seats of the poker table sit: the point a seat's character is placed at,
// from the human's seat 0 at the bottom round the table; any other seat number (the dealer
// record's -1) answers the dealer's point.
#include "base/Types.h"

inline constexpr i32 kPokerSeatX[8] = {321, 14, 14, 14, 218, 530, 530, 530};
inline constexpr i32 kPokerSeatY[8] = {290, 290, 150, 10, 10, 10, 150, 290};
inline constexpr i32 kPokerDealerX = 119;
inline constexpr i32 kPokerDealerY = 105;

inline i32 GetPokerSeatX(int seat) { return seat >= 0 && seat < 8 ? kPokerSeatX[seat] : kPokerDealerX; }
inline i32 GetPokerSeatY(int seat) { return seat >= 0 && seat < 8 ? kPokerSeatY[seat] : kPokerDealerY; }

// Where a seat's plaque stands when its character sits at the seat point: the anchor of the
// seat's cards, texts and markers.
inline constexpr i32 kPokerPlaqueDX = -2;
inline constexpr i32 kPokerPlaqueDY = 84;
inline i32 GetPokerSeatAnchorX(int seat) { return GetPokerSeatX(seat) + kPokerPlaqueDX; }
inline i32 GetPokerSeatAnchorY(int seat) { return GetPokerSeatY(seat) + kPokerPlaqueDY; }
