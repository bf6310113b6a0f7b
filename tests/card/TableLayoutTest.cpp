// The table layouts: fanned hands of the four-seat trick table and of a shorter hand, the deal's
// points, the play area and the seats.
#include "card/TableLayout.h"
#include "card/TrickTable.h"

#include <gtest/gtest.h>

namespace {

// Gives slot i a distinct card, with ranks from 2 up to 14 for slots 0 to 12 and the suits cycling
// 1 to 4.
CardCode Hand(i32 i) { return MakeCard(2 + i, 1 + i % 4); }

// A table of two seats facing each other with hands of six, the bottom one moving in by 9
// pixels a missing card and the top one by 4.
constexpr TableSeatLayout kFacingSeats[2] = {
    {300, 400, 200, 315, 1, 300, 215, 9, 0},
    {300, 10, 260, 15, 1, 300, 120, 4, 0},
};
// Hands of six fan 25 pixels apart along a row and are dealt 12 pixels apart, both unlike the
// trick table, so a value fixed for the trick table would show up here.
constexpr TableLayout kFacing{kFacingSeats, 2, 6, 25, 15, 20, 12, {100, 100, 540, 380}};

TEST(TableLayout, ShorterHandsMoveInAsTheSeatSays)
{
    // The shift is the number of missing cards times the seat's step. Four cards of six at the
    // bottom facing seat start at 200 + 2 x 9 = 218, and one card at the top seat starts at 260 +
    // 5 x 4 = 280. Seat 1 of the trick table fans downwards, so its shift is in y: 120 + 6 x 5 =
    // 150.
    struct Case {
        const TableLayout* table;
        i32 seat, cards, firstX, firstY;
    } cases[] = {
        {&kTrickTable, 0, 13, 185, 290}, {&kTrickTable, 0, 10, 185 + 27, 290}, {&kTrickTable, 1, 13, 85, 120},
        {&kTrickTable, 1, 7, 85, 150},   {&kTrickTable, 2, 5, 240, 15},        {&kTrickTable, 3, 1, 500, 180},
        {&kFacing, 0, 6, 200, 315},      {&kFacing, 0, 4, 218, 315},           {&kFacing, 1, 1, 280, 15},
    };
    for (const Case& c : cases) {
        // Slots left at zero count as missing cards.
        CardCode hand[TRICK_HAND_SIZE] = {};
        for (i32 i = 0; i < c.cards; ++i)
            hand[i] = Hand(i);
        FannedCard out[TRICK_HAND_SIZE];
        const TableSeatLayout& seat = GetTableSeat(*c.table, c.seat);
        // Stops the test on a wrong count, since out[0] is only worth reading once the fan has
        // laid the expected cards.
        ASSERT_EQ(FanTableHand(*c.table, seat, hand, false, false, out), c.cards);
        EXPECT_EQ(out[0].x, c.firstX) << c.seat << " " << c.cards;
        EXPECT_EQ(out[0].y, c.firstY) << c.seat << " " << c.cards;
    }
}

TEST(TableLayout, EachLaidCardLiesOverTheOneBeforeInEitherOrder)
{
    CardCode hand[TRICK_HAND_SIZE] = {};
    for (i32 i = 0; i < 13; ++i)
        hand[i] = Hand(i);
    FannedCard out[TRICK_HAND_SIZE];
    // The flag only picks which end of the hand is laid first, slot 0 or slot 12. Positions and
    // priorities advance the same way in both cases.
    for (bool fromFirst : {false, true}) {
        FanTableHand(kTrickTable, GetTableSeat(kTrickTable, 1), hand, fromFirst, true, out);
        EXPECT_EQ(out[0].slot, fromFirst ? 0 : 12);
        for (i32 k = 1; k < 13; ++k) {
            EXPECT_GT(out[k].priority, out[k - 1].priority);
            EXPECT_EQ(out[k].y - out[k - 1].y, 20);
            EXPECT_EQ(out[k].x, out[0].x);
        }
    }
    FanTableHand(kTrickTable, GetTableSeat(kTrickTable, 2), hand, false, false, out);
    EXPECT_EQ(out[1].x - out[0].x, 20);
    EXPECT_EQ(out[0].priority, 1);  // the last slot, laid first
    FanTableHand(kTrickTable, GetTableSeat(kTrickTable, 3), hand, false, false, out);
    EXPECT_EQ(out[1].y - out[0].y, 15);

    // A hand of six: slot 5 laid first, the priorities those of six slots.
    FanTableHand(kFacing, GetTableSeat(kFacing, 1), hand, false, false, out);
    // The array still has 13 cards, but this table reads six slots, so the last one is 5 and the
    // priorities run from 1 to 6.
    EXPECT_EQ(out[0].slot, 5);
    EXPECT_EQ(out[0].priority, 1);
    EXPECT_EQ(out[5].priority, 6);
    EXPECT_EQ(out[5].x - out[0].x, 5 * 25);
}

TEST(TableLayout, TheDealSendsEachCardAStepFurtherAlongTheHand)
{
    i32 x = 0, y = 0;
    // The fourth argument is the card's number in the deal, from 0. Card 12 lands 12 x 10 pixels
    // along from the place where a full hand starts; at the facing table the step is 12, so card 2
    // lands 24 along.
    GetTableDealPoint(kTrickTable, GetTableSeat(kTrickTable, 0), 12, &x, &y);
    EXPECT_EQ(x, 185 + 120);
    EXPECT_EQ(y, 290);
    GetTableDealPoint(kTrickTable, GetTableSeat(kTrickTable, 3), 4, &x, &y);
    EXPECT_EQ(x, 500);
    EXPECT_EQ(y, 120 + 40);
    GetTableDealPoint(kFacing, GetTableSeat(kFacing, 1), 2, &x, &y);
    EXPECT_EQ(x, 260 + 24);
}

TEST(TableLayout, ACardCountsAsDroppedOnlyWhollyInsideThePlayArea)
{
    // This rectangle touches all four limits and still counts as inside. Each failing one below
    // crosses a single edge by one pixel: left 144, right 483, top 108 and bottom 297.
    EXPECT_TRUE(IsInsidePlayArea(kTrickTable, {145, 109, 482, 296}));
    EXPECT_TRUE(IsInsidePlayArea(kTrickTable, {200, 150, 271, 246}));
    EXPECT_FALSE(IsInsidePlayArea(kTrickTable, {144, 150, 215, 246}));
    EXPECT_FALSE(IsInsidePlayArea(kTrickTable, {412, 150, 483, 246}));
    EXPECT_FALSE(IsInsidePlayArea(kTrickTable, {200, 108, 271, 204}));
    EXPECT_FALSE(IsInsidePlayArea(kTrickTable, {200, 201, 271, 297}));
    // The rectangle that just failed passes here, because the limits belong to the table and this
    // one reaches down to 380.
    EXPECT_TRUE(IsInsidePlayArea(kFacing, {200, 201, 271, 297}));
}

TEST(TableLayout, AnUnknownSeatGetsTheFirstSeatsPlace)
{
    EXPECT_EQ(GetTableSeat(kTrickTable, 7).characterX, 245);
    EXPECT_EQ(GetTableSeat(kTrickTable, -1).characterX, 245);
    EXPECT_EQ(GetTableSeat(kTrickTable, 3).tableCardX, 370);
    // Seat 2 exists at the trick table but not at this table of two, so the check has to use the
    // table's own seat count.
    EXPECT_EQ(GetTableSeat(kFacing, 2).characterY, 400);
}

}  // namespace
