// The trick tables' shared layout: fanned hands, the play area and the seats.
#include "card/TrickTable.h"

#include <gtest/gtest.h>

namespace {

// Deals test hands whose ranks climb from 2 while the suits cycle, and has FanTrickHand lay them
// out by the seat's layout. The results are read in the order the cards are laid, not in slot
// order. The play area, seat and text checks stand alone and share no state.
CardCode Hand(i32 i) { return MakeCard(2 + i, 1 + i % 4); }

TEST(TrickTable, ShorterHandsMoveInAsTheSeatSays)
{
    struct Case {
        // Each missing card moves the start by half a step: seat 0 with 10 of 13 cards starts 3 *
        // 9 = 27 further right, seat 1 with 7 starts 6 * 5 = 30 lower.
        i32 seat, cards, firstX, firstY;
    } cases[] = {
        {0, 13, 185, 290}, {0, 10, 185 + 27, 290}, {1, 13, 85, 120}, {1, 7, 85, 150}, {2, 5, 240, 15}, {3, 1, 500, 180},
    };
    for (const Case& c : cases) {
        // Slots left at zero count as empty, so the returned count equals c.cards.
        CardCode hand[TRICK_HAND_SIZE] = {};
        for (i32 i = 0; i < c.cards; ++i)
            hand[i] = Hand(i);
        FannedCard out[TRICK_HAND_SIZE];
        ASSERT_EQ(FanTrickHand(hand, c.seat, GetTrickSeatLayout(c.seat), false, 15, out), c.cards);
        EXPECT_EQ(out[0].x, c.firstX) << c.seat << " " << c.cards;
        EXPECT_EQ(out[0].y, c.firstY) << c.seat << " " << c.cards;
    }
}

TEST(TrickTable, EachLaidCardLiesOverTheOneBeforeInEitherOrder)
{
    CardCode hand[TRICK_HAND_SIZE] = {};
    for (i32 i = 0; i < 13; ++i)
        hand[i] = Hand(i);
    FannedCard out[TRICK_HAND_SIZE];
    for (bool fromFirst : {false, true}) {
        FanTrickHand(hand, 1, GetTrickSeatLayout(1), fromFirst, 20, out);
        EXPECT_EQ(out[0].slot, fromFirst ? 0 : 12);
        for (i32 k = 1; k < 13; ++k) {
            EXPECT_GT(out[k].priority, out[k - 1].priority);
            EXPECT_EQ(out[k].y - out[k - 1].y, 20);
            EXPECT_EQ(out[k].x, out[0].x);
        }
    }
    FanTrickHand(hand, 2, GetTrickSeatLayout(2), false, 15, out);
    // The step across stays 20 although 15 is passed; for seat 1 the passed step sets the spacing
    // down.
    EXPECT_EQ(out[1].x - out[0].x, 20);
    EXPECT_EQ(out[0].priority, 1);  // the last slot, laid first
}

TEST(TrickTable, ACardCountsAsDroppedOnlyWhollyInsideThePlayArea)
{
    // The bounds are inclusive; each refused card below crosses a single edge by one pixel.
    EXPECT_TRUE(IsInsideTrickPlayArea({145, 109, 482, 296}));
    EXPECT_TRUE(IsInsideTrickPlayArea({200, 150, 271, 246}));
    EXPECT_FALSE(IsInsideTrickPlayArea({144, 150, 215, 246}));
    EXPECT_FALSE(IsInsideTrickPlayArea({412, 150, 483, 246}));
    EXPECT_FALSE(IsInsideTrickPlayArea({200, 108, 271, 204}));
    EXPECT_FALSE(IsInsideTrickPlayArea({200, 201, 271, 297}));
}

TEST(TrickTable, AnUnknownSeatGetsSouthsPlace)
{
    EXPECT_EQ(GetTrickSeatLayout(7).characterX, 245);
    EXPECT_EQ(GetTrickSeatLayout(3).tableCardX, 370);
}

}  // namespace

#include "card/TableText.h"

namespace {

TEST(TableText, EachConversionTakesTheNextValueAndNothingElseIsInterpreted)
{
    struct Case {
        const char* pattern;
        std::string expected;
    } cases[] = {
        {"%s led and %s took %i point(s).", "Ann led and Bob took 3 point(s)."},
        {"Score: %hd", "Score: Ann"},
        {"100%% sure %d", "100% sure Ann"},
        {"%s %s %s %s", "Ann Bob 3 "},
        {"%n%x%", "%n%x%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTableText(c.pattern, {"Ann", "Bob", "3"}), c.expected) << c.pattern;
    // Room for five characters and the terminator, so "Annabel wins" is cut.
    char small[6];
    FormatTableText(small, sizeof small, "%s wins", {"Annabel"});
    EXPECT_STREQ(small, "Annab");
}

}  // namespace
