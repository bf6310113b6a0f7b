#pragma once
// Where the Crazy Eights table puts things, as data: the four seats (a figure and a hand that
// runs across or down), the piles, the plate and the play area a dragged card must lie in; where
// the k-th card of a hand lies; and which cel of the card sheet shows a card.
#include "card/TableLayout.h"
#include "games/crazyeights/CrazyRecord.h"

constexpr i32 CRAZY_ROW = 13;  // cards a row (or column) of a hand holds before it wraps
constexpr i32 CRAZY_STOCK_X = 245;
constexpr i32 CRAZY_STOCK_Y = 183;
constexpr i32 CRAZY_DISCARD_X = 331;
constexpr i32 CRAZY_DISCARD_Y = 183;
constexpr i32 CRAZY_PLATE_X = 177;
constexpr i32 CRAZY_PLATE_Y = 143;

extern const TableLayout kCrazyTable;

// The seat's row; with two seats at the table, West sits opposite, in North's place.
const TableSeatLayout& GetCrazySeatLayout(int seat);
// Where card k of a hand of n cards lies.
void GetCrazyCardPosition(int seat, int k, int n, i32* x, i32* y);

// The sheet's cels: the back, and the special cards' own art (a two, a jack, a king by suit, the
// queen of spades) after the 52 faces.
constexpr i32 CRAZY_CEL_BACK = 52;
// Where a card shows: in a hand special cards always show their art (under the special rules);
// on the piles only once the discard pile holds more than the first upcard.
enum class CrazyCardPlace { Hand, Pile };
i32 GetCrazyCardCel(CardCode card, bool faceDown, CrazyCardPlace place, int rules, int discardCount);
