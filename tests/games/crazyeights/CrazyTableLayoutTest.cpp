// The table's layout and card art as data: which cel shows a card where under each rule set,
// where the k-th card of a hand lies (wrapping past 13, West's columns growing left), and West
// across the table when only two play.
#include "CrazyTestSupport.h"

#include "games/crazyeights/CrazyTable.h"

TEST(CrazyCardCel, EachCardPlaceAndRuleSetHasItsCel)
{
    using P = CrazyCardPlace;
    const struct {
        const char* card;
        P place;
        int rules;
        int discards;
        i32 cel;
    } cases[] = {
        {"AS", P::Hand, 0, 1, 0},      {"KS", P::Hand, 0, 1, 12},     {"AC", P::Pile, 0, 5, 13},
        {"7D", P::Pile, 1, 5, 32},     {"10H", P::Hand, 1, 1, 48},    {"8H", P::Hand, 1, 1, 46},
        // Special art: a two, a jack and a king by suit, the queen of spades; plain rules keep the faces.
        {"2S", P::Hand, 1, 1, 53},     {"2C", P::Hand, 1, 1, 54},     {"2D", P::Pile, 1, 2, 55},
        {"2H", P::Hand, 1, 1, 56},     {"2H", P::Hand, 0, 1, 40},     {"JS", P::Hand, 1, 1, 69},
        {"JH", P::Pile, 1, 3, 72},     {"QS", P::Hand, 1, 1, 73},     {"QH", P::Hand, 1, 1, 50},
        {"KC", P::Hand, 1, 1, 75},     {"KD", P::Pile, 1, 9, 76},     {"KH", P::Hand, 0, 9, 51},
        // The first upcard (the discard pile holds it alone) is never special.
        {"JC", P::Pile, 1, 1, 23},     {"KS", P::Pile, 1, 1, 12},     {"QS", P::Pile, 1, 0, 11},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetCrazyCardCel(Card(c.card), false, c.place, c.rules, c.discards), c.cel)
            << c.card << " rules " << c.rules << " discards " << c.discards;
    EXPECT_EQ(GetCrazyCardCel(HIDDEN_CARD, false, P::Hand, 1, 5), CRAZY_CEL_BACK);
    EXPECT_EQ(GetCrazyCardCel(Card("QS"), true, P::Hand, 1, 5), CRAZY_CEL_BACK);
    // A rank of 14 is the ace's cel.
    EXPECT_EQ(GetCrazyCardCel(MakeCard(ACEHIGH, HEARTS), false, P::Hand, 0, 1), 39);
}

class CrazyLayout : public CrazyTable {};

TEST_F(CrazyLayout, HandsRunFromTheirSeatsAndWrapPastThirteen)
{
    Seats(4);
    const struct {
        int seat, k, n;
        i32 x, y;
    } cases[] = {
        {0, 0, 5, 255, 290},  {0, 4, 5, 315, 290},  {0, 13, 14, 255, 310}, {2, 1, 5, 270, 15},
        // West and East centre a short column and add columns past 13: West's to the left.
        {1, 0, 5, 85, 140},   {1, 4, 5, 85, 220},   {1, 0, 13, 85, 100},  {1, 13, 14, 85, 100},
        {1, 0, 14, 70, 100},  {3, 0, 5, 500, 140},  {3, 13, 14, 515, 100}, {3, 12, 13, 500, 340},
    };
    for (const auto& c : cases) {
        i32 x = 0, y = 0;
        GetCrazyCardPosition(c.seat, c.k, c.n, &x, &y);
        EXPECT_EQ(x, c.x) << "seat " << c.seat << " card " << c.k << " of " << c.n;
        EXPECT_EQ(y, c.y) << "seat " << c.seat << " card " << c.k << " of " << c.n;
    }
    EXPECT_EQ(GetCrazySeatLayout(1).characterX, 10);
}

TEST_F(CrazyLayout, WithTwoPlayersWestSitsInNorthsPlace)
{
    Seats(2);
    EXPECT_EQ(GetCrazySeatLayout(1).characterX, 165);
    EXPECT_EQ(GetCrazySeatLayout(1).characterY, 10);
    i32 x = 0, y = 0;
    GetCrazyCardPosition(1, 14, 15, &x, &y);
    EXPECT_EQ(x, 240 + 2 * 15);
    EXPECT_EQ(y, 15 + 20);
}
