#include "PinochleTestSupport.h"

#include <gtest/gtest.h>

namespace {

const char* kTwelve = "9D JD KD AC 10C QH KH AH JS QS KS AS";

PinochleCard* CardAtPoint(const PinochleHand& hand, i32 x, i32 y)
{
    for (i32 i = 0; i < hand.Size(); ++i)
        if (hand.CardAt(i)->x == x && hand.CardAt(i)->y == y)
            return hand.CardAt(i);
    return nullptr;
}

}  // namespace

// The hand order option chooses which end of the hand lies at the origin; the card placed last
// lies on top either way.
TEST(PinochleLayout, HandOrderChoosesTheCardAtTheOrigin)
{
    struct Case {
        int order;
        const char* atOrigin;
        const char* onTop;
    };
    for (const Case& c : {Case{0, "AS", "9D"}, Case{1, "9D", "AS"}}) {
        SCOPED_TRACE(c.order);
        PinochleTable table;
        table.context.seats[0] = HeadlessSeat::Human;
        table.SetOption(PIN_HAND_ORDER, c.order);
        PinochlePlayer& south = table.Give(0, kTwelve);
        south.hand.Layout(true);
        PinochleCard* origin = CardAtPoint(south.hand, 185, 285);
        ASSERT_NE(origin, nullptr);
        EXPECT_EQ(PinCardName(origin), c.atOrigin);
        PinochleCard* top = south.hand.CardAt(0);
        for (i32 i = 0; i < south.hand.Size(); ++i)
            if (south.hand.CardAt(i)->priority > top->priority)
                top = south.hand.CardAt(i);
        EXPECT_EQ(PinCardName(top), c.onTop);
        EXPECT_TRUE(origin->faceUp && origin->shown);
        // The computer's hand shows its backs, rightward from (240, 5) at the top.
        PinochlePlayer& north = table.Give(2, kTwelve);
        north.hand.Layout(true);
        EXPECT_FALSE(north.hand.CardAt(0)->faceUp);
        EXPECT_NE(CardAtPoint(north.hand, 240 + 11 * 20, 5), nullptr);
    }
}

// Double pack: a full hand is two rows of ten, the second 20 pixels below; a short hand at the
// bottom is centred on the display count (7 cards count as 17: 15 pixels right).
TEST(PinochleLayout, DoublePackRowsAndCentring)
{
    PinochleTable table(PGT_DOUBLEPACK);
    PinochlePlayer& south =
        table.Give(0, "10D JD QD KD AD 10C JC QC KC AC 10H JH QH KH AH 10S JS QS KS AS");
    ASSERT_EQ(south.hand.Size(), 20);
    south.hand.Layout(true);
    // handOrder 0: the walk starts at the last card.
    EXPECT_EQ(south.hand.CardAt(19)->x, 215);
    EXPECT_EQ(south.hand.CardAt(19)->y, 275);
    EXPECT_EQ(south.hand.CardAt(10)->x, 215 + 9 * 20);
    EXPECT_EQ(south.hand.CardAt(9)->x, 215);
    EXPECT_EQ(south.hand.CardAt(9)->y, 275 + 20);

    PinochleTable shortTable(PGT_DOUBLEPACK);
    PinochlePlayer& shortHand = shortTable.Give(0, "10D JD QD KD AD 10C JC");
    shortHand.hand.Layout(true);
    EXPECT_EQ(shortHand.hand.CardAt(6)->x, 215 + 15);
    EXPECT_EQ(shortHand.hand.CardAt(0)->x, 215 + 15 + 6 * 20);
}

// "ShowAllHands" puts the left hand 20 pixels further right and shows every face.
TEST(PinochleLayout, ShowAllHandsMovesTheLeftHand)
{
    for (bool all : {false, true}) {
        SCOPED_TRACE(all);
        PinochleTable table;
        table.game.showAllHands = all;
        table.game.SeatPlayers(false);
        PinochlePlayer& west = table.Give(1, kTwelve);
        west.hand.Layout(true);
        EXPECT_EQ(west.hand.GetX(), all ? 110 : 90);
        EXPECT_EQ(west.hand.CardAt(11)->x, all ? 110 : 90);
        EXPECT_EQ(west.hand.CardAt(11)->y, 115);
        EXPECT_EQ(west.hand.CardAt(0)->faceUp, all);
        EXPECT_EQ(west.tableX, 230);
        EXPECT_EQ(west.tableY, 155);
    }
}

// Two-hand: melded cards stand apart, a column a group, before the rest of the hand.
TEST(PinochleLayout, TwoHandMeldsBesideTheHand)
{
    PinochleTable table(PGT_TWOHANDPINOCHLE);
    table.game.trumpSuit = CLUBS;
    PinochlePlayer& south = table.Give(0, "KH QH AS 10C");
    table.game.saveWinner = &south;
    south.SelectAll(true);
    EXPECT_EQ(table.game.ai->FindNextMeld(&south), 20);
    south.SelectAll(false);
    south.hand.LayoutWithMelds(true);
    // Four cards of twelve: centred 40 pixels right; the group's column steps 38 pixels down.
    const auto at = [&](const char* name) {
        int rank = 0;
        int suit = 0;
        ParsePinCard(name, &rank, &suit);
        const PinochleCard* card = south.hand.FindCard(rank, suit);
        return std::make_pair(card->x, card->y);
    };
    EXPECT_EQ(at("KH"), std::make_pair(225, 285));
    EXPECT_EQ(at("QH"), std::make_pair(225, 323));
    EXPECT_EQ(at("AS"), std::make_pair(283, 285));
    EXPECT_EQ(at("10C"), std::make_pair(303, 285));
    EXPECT_TRUE(south.hand.FindCard(KING, HEARTS)->faceUp);
}

// The four-seat table shows only the melds once a player's meld is declared.
TEST(PinochleLayout, MeldsOnly)
{
    PinochleTable table;
    table.game.trumpSuit = SPADES;
    PinochlePlayer& north = table.Give(2, "KD QD AH AD AC AS 9H");
    table.game.ai->ComputeMeld(&north);
    north.hand.LayoutMeldsOnly();
    // Aces around first (group 1), then the marriage (group 2), 14 pixels on.
    const PinochleCard* king = north.hand.FindCard(KING, DIAMONDS);
    EXPECT_EQ(king->meldGroup, 2);
    EXPECT_EQ(king->x, 260 + 14);
    EXPECT_EQ(king->priority, 10);
    const PinochleCard* ace = north.hand.FindCard(ACEHIGH, SPADES);
    EXPECT_EQ(ace->x, 260);
    EXPECT_EQ(ace->y, 5);
    EXPECT_TRUE(ace->faceUp && ace->shown);
    EXPECT_FALSE(north.hand.FindCard(NINE, HEARTS)->shown);
}
