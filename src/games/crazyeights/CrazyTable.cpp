#include "games/crazyeights/CrazyTable.h"

#include "card/TableContext.h"
#include "games/crazyeights/CrazyState.h"
#include "base/Assert.h"

#include <algorithm>

namespace {

constexpr const char* kSource = "card\\crazydisplay";
constexpr i32 kStepAlong = 15;  // across a row, and from one column to the next
constexpr i32 kStepDown = 20;   // down a column, and from one row to the next
constexpr i32 kCentreStep = 5;  // a short column moves down this much for each missing card

constexpr i32 WEST = 1;
constexpr i32 NORTH = 2;

constexpr TableSeatLayout kCrazySeats[CRAZY_NUM_SEATS] = {
    {165, 310, 240, 290, 1, 0, 0, 0, 0},
    {10, 155, 85, 100, 0, 0, 0, 0, 0},
    {165, 10, 240, 15, 1, 0, 0, 0, 0},
    {530, 155, 500, 100, 0, 0, 0, 0, 0},
};

int CountSeated()
{
    int n = 0;
    for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat)
        n += !GetTableContext().IsPlayerEmpty(seat);
    return n;
}

// The seat whose row the seat takes.
int LayoutSeat(int seat)
{
    if (seat < 0 || seat >= CRAZY_NUM_SEATS) {
        Assert("false", kSource, __LINE__);
        return 0;
    }
    return seat == WEST && CountSeated() == 2 ? NORTH : seat;
}

// The suit's first cel: spades, clubs, diamonds, hearts.
i32 SuitBase(int suit)
{
    switch (suit) {
    case SPADES:
        return 0;
    case CLUBS:
        return 13;
    case DIAMONDS:
        return 26;
    case HEARTS:
        return 39;
    default:
        Assert("false", kSource, __LINE__);
        return 0;
    }
}

} // namespace

const TableLayout kCrazyTable{kCrazySeats, CRAZY_NUM_SEATS, CRAZY_ROW, kStepAlong, kStepDown, kStepDown, 0,
                              {145, 109, 482, 296}};

const TableSeatLayout& GetCrazySeatLayout(int seat) { return kCrazySeats[LayoutSeat(seat)]; }

void GetCrazyCardPosition(int seat, int k, int n, i32* x, i32* y)
{
    const int place = LayoutSeat(seat);
    const TableSeatLayout& layout = kCrazySeats[place];
    if (layout.horizontal) {
        *x = layout.handX + (k % CRAZY_ROW + 1) * kStepAlong;
        *y = layout.handY + (k / CRAZY_ROW) * kStepDown;
        return;
    }
    const i32 top = layout.handY + (n <= CRAZY_ROW ? (CRAZY_ROW - n) * kCentreStep : 0);
    *y = top + (k % CRAZY_ROW) * kStepDown;
    *x = layout.handX + (k / CRAZY_ROW) * kStepAlong;
    // West's extra columns grow towards the table's edge.
    if (place == WEST)
        *x -= (std::max(n - 1, 0) / CRAZY_ROW) * kStepAlong;
}

i32 GetCrazyCardCel(CardCode card, bool faceDown, CrazyCardPlace place, int rules, int discardCount)
{
    if (card == HIDDEN_CARD || faceDown)
        return CRAZY_CEL_BACK;
    const i32 base = SuitBase(GetSuit(card));
    const bool special = rules == 1 && (place == CrazyCardPlace::Hand || discardCount > 1);
    if (special) {
        const i32 suitIndex = base / 13;
        if (CrazyState::HasSpecialRank(card, CRAZY_RANK_DRAWTWO))
            return 53 + suitIndex;
        if (CrazyState::HasSpecialRank(card, CRAZY_RANK_SKIP))
            return 69 + suitIndex;
        if (CrazyState::IsQueenOfSpades(card))
            return 73;
        if (CrazyState::HasSpecialRank(card, CRAZY_RANK_REVERSE))
            return 74 + suitIndex;
    }
    const int rank = GetRank(card);
    return rank == ACEHIGH ? base : base + rank - 1;
}
