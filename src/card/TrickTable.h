#pragma once
// The four-seat trick table Hearts and Spades are laid out on: seats 0 South, 1 West, 2 North,
// 3 East, hands of 13 that move in as they shrink (West and East by 5 pixels a missing card
// downward, South by 9 to the right, North not at all).
#include "card/TableLayout.h"

constexpr i32 TRICK_TABLE_SEATS = 4;
constexpr i32 TRICK_HAND_SIZE = 13;

inline constexpr TableSeatLayout kTrickSeats[TRICK_TABLE_SEATS] = {
    {245, 310, 185, 290, 1, 300, 205, 9, 0},
    {10, 155, 85, 120, 0, 230, 155, 0, 5},
    {165, 10, 240, 15, 1, 300, 110, 0, 0},
    {530, 155, 500, 120, 0, 370, 155, 0, 5},
};

// South's row crosses the foot of South's figure at every size (a full hand spans it, the last
// cards lie over its middle), so South's hand is drawn over the figure, from this priority up:
// still under the dealer's mark and the name plate, which the row does not reach.
constexpr i32 TRICK_SOUTH_HAND_PRIORITY = 150;
// A card on its way to the table passes over every card left in South's hand.
constexpr i32 TRICK_FLIGHT_PRIORITY = TRICK_SOUTH_HAND_PRIORITY + TRICK_HAND_SIZE + 1;

inline constexpr TableLayout kTrickTable{kTrickSeats, TRICK_TABLE_SEATS, TRICK_HAND_SIZE, 20, 15, 20, 10,
                                         {145, 109, 482, 296}};
