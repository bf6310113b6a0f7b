#pragma once
// Where a card table puts things, as data a game supplies: one row a seat (its figure, the start
// and direction of its fanned hand, its card on the table) for 2 to 8 seats, how a hand is fanned
// out and where the dealt cards fly, and the play area a dragged card is dropped on.
#include "card/CardCodes.h"
#include "base/Rect.h"
#include "base/Types.h"

class Character;

constexpr i32 TABLE_MAX_SEATS = 8;

// One seat of a table; horizontal is 1 when the hand runs left to right, 0 top to bottom.
struct TableSeatLayout {
    i32 characterX, characterY;
    i32 handX, handY;
    i32 horizontal;
    i32 tableCardX, tableCardY;
    // How far the hand's start moves for each card the hand holds fewer than a full one.
    i32 shrinkX, shrinkY;
};

struct TableLayout {
    const TableSeatLayout* seats;
    i32 seatCount;
    i32 handSize;  // the slots of a full hand
    // The step from one fanned card to the next: along a horizontal hand, down a vertical one
    // (wider while every hand is shown face up).
    i32 horizontalStep;
    i32 verticalStep;
    i32 verticalStepAllShown;
    // The step between the points the deal sends a seat's cards to.
    i32 dealStep;
    // The rectangle a released card must lie in, whole, to count as dropped on the table.
    Rect playArea;
};

// The seat's row; another seat answers the first seat's.
const TableSeatLayout& GetTableSeat(const TableLayout& table, i32 seat);

bool IsInsidePlayArea(const TableLayout& table, const Rect& card);

// One card of a fanned hand.
struct FannedCard {
    CardCode card;
    i32 slot;  // index in the hand array
    i32 x, y;
    i32 priority;
};

// Fans out a hand of the table's hand size from the seat's hand start, moved in by the seat's
// shrink for each missing card; fromFirst lays slot 0 first, otherwise the last slot first; each
// card lies a step further along the hand and on top of the one before. out must hold a full
// hand; answers how many cards went into it.
i32 FanTableHand(const TableLayout& table, const TableSeatLayout& seat, const CardCode* hand, bool fromFirst,
                 bool allShown, FannedCard* out);

// Where the index-th card dealt to the seat flies: its hand start plus index deal steps along
// the hand.
void GetTableDealPoint(const TableLayout& table, const TableSeatLayout& seat, i32 index, i32* x, i32* y);

// A seat's figure at a table whose hands lie from handPriority up lies under the hands, a human's
// look and a computer player's alike, so no card of its own hand is hidden by it, face down or up.
// A figure made anew (a restore, a seat taken) is laid there again by the next call.
void LaySeatFigureUnderHands(Character& character, i32 handPriority);
