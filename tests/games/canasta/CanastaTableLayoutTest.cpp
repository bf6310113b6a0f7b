// The Canasta table's layout: hands by their size, the human's rank columns, the meld buttons
// and their pictures, the discard area and the slots a dragged card is tried on.
#include "CanastaTestSupport.h"
#include "games/canasta/CanastaTableLayout.h"

#include <vector>

namespace {

// Sorts the hand before laying it out, so the places come back in sorted order and not in the
// order of the text. An index into the result therefore counts sorted cards.
std::vector<CanastaCardPlace> Lay(int seat, const char* text, bool open = false, bool faces = false)
{
    std::vector<CardCode> hand = Cards(text);
    SortHand(hand.data(), static_cast<int>(hand.size()));
    std::vector<CanastaCardPlace> places(hand.size());
    // The buffer must already have one element for each card when the layout writes through the
    // pointer. Shrinking it to the returned count lets the tests check that number through size().
    places.resize(LayOutCanastaHand(seat, hand.data(), static_cast<int>(hand.size()), open, faces, places.data()));
    return places;
}

// The space left after the last card adds no card, as Cards stops at the first word without a
// rank.
std::string Repeat(const char* card, int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += std::string(card) + " ";
    return text;
}

TEST(CanastaTableLayout, ComputerHandsCloseUpAsTheyGrowAndAreCentred)
{
    // Seat 2 pins the edge of a step: 19 cards still stand 10 apart, 20 cards only 5. Seat 1 shows
    // that an open hand of 11 is spread wider than a closed one, 17 against 10.
    struct Case {
        int seat;
        int cards;
        bool open;
        int step;
    } cases[] = {{1, 11, false, 10}, {1, 11, true, 17}, {1, 20, false, 5}, {3, 20, true, 5},
                 {3, 40, false, 2},  {2, 19, false, 10}, {2, 20, false, 5}, {2, 40, false, 2}};
    for (const Case& c : cases) {
        const CanastaHandLayout layout = GetCanastaHandLayout(c.seat, c.cards, c.open);
        EXPECT_EQ(layout.horizontal ? layout.dx : layout.dy, c.step) << c.seat << " " << c.cards;
        // One card repeated is enough here, because the expected steps depend on the seat, the
        // count and the open flag, not on ranks.
        const auto places = Lay(c.seat, Repeat("5C", c.cards).c_str(), c.open);
        ASSERT_EQ(places.size(), static_cast<size_t>(c.cards));
        // Centred in the span: the space before the first card and after the last differ by at most 1.
        const i32 first = layout.horizontal ? places.front().x - layout.firstX : places.front().y - layout.firstY;
        // A place is a card's top left corner, so the card's own width or height is added to reach
        // the far edge of the hand. The tolerance of 1 allows for an odd remainder: 7 spare pixels
        // split into 3 and 4.
        const i32 end = layout.horizontal ? places.back().x + CANASTA_CARD_WIDTH - layout.firstX
                                          : places.back().y + CANASTA_CARD_HEIGHT - layout.firstY;
        EXPECT_LE(std::abs(first - (layout.span - end)), 1) << c.seat << " " << c.cards;
    }
    // The second card gets 502 with both flags set and 2 with neither, so the flags lift the hand
    // by 500 while the order within it stays.
    EXPECT_EQ(Lay(1, "5C 6C", true, true)[1].priority, 1 + 501);
    EXPECT_EQ(Lay(1, "5C 6C")[1].priority, 1 + 1);
}

TEST(CanastaTableLayout, TheHumansHandStandsInRankColumnsJokersFirst)
{
    // Jokers, then the fives (five of them: the long column closes up), then a king.
    const auto places = Lay(0, "KH 5C 5D 5H 5S 5C JoC JoD");
    ASSERT_EQ(places.size(), 8u);
    // Three columns take two steps of 20 and one card of 54, which is 94. Centred in 314 from 195
    // that leaves 110 on the left, so the columns start at 305, 325 and 345.
    const i32 x0 = 195 + (314 - (2 * 20 + 54)) / 2;
    const std::vector<std::pair<i32, i32>> expected = {{x0, 300},      {x0, 320},      {x0 + 20, 300}, {x0 + 20, 310},
                                                       {x0 + 20, 320}, {x0 + 20, 330}, {x0 + 20, 340}, {x0 + 40, 300}};
    for (size_t k = 0; k < places.size(); ++k) {
        EXPECT_EQ(places[k].x, expected[k].first) << k;
        EXPECT_EQ(places[k].y, expected[k].second) << k;
        EXPECT_EQ(places[k].priority, 150 + static_cast<i32>(k) + 1) << "over South's figure";
    }
    // The fourth card lies at 300 + 3 * 20 = 360, lower than the fifth of the five fives above at
    // 340, whose step is 10.
    EXPECT_EQ(Lay(0, "5C 5D 5H 5S")[3].y, 360) << "four of a rank keep the full step";
}

TEST(CanastaTableLayout, MeldButtonsStandInARowAndShowTheirCount)
{
    for (int p = 0; p < 2; ++p) {
        const i32 y = p == 0 ? 251 : 116;
        EXPECT_EQ(GetCanastaMeldPosition(p, FOUR).x, 150);
        EXPECT_EQ(GetCanastaMeldPosition(p, ACEHIGH).x, 490);
        EXPECT_EQ(GetCanastaMeldPosition(p, KING).y, y);
        EXPECT_EQ(GetCanastaMeldPosition(p, CANASTA_RED_THREE_SLOT).x, 116);
        EXPECT_EQ(GetCanastaMeldPosition(p, CANASTA_BLACK_THREE_SLOT).x, 136);
        EXPECT_EQ(GetCanastaMeldPosition(p, CANASTA_BLACK_THREE_SLOT).y, p == 0 ? 197 : 169);
        // Starts at FIVE because each slot is compared with the one before it. Ten steps of 34
        // lead from 150 to the 490 checked above.
        for (int slot = FIVE; slot <= ACEHIGH; ++slot)
            EXPECT_EQ(GetCanastaMeldPosition(p, slot).x - GetCanastaMeldPosition(p, slot - 1).x, 34);
    }
    EXPECT_EQ(CanastaMeldControlId(1, ACEHIGH), 29);
    struct Case {
        int slot, n;
        bool wild;
        i32 view;
    } cases[] = {{KING, 0, false, 3115100}, {KING, 3, false, 3115101}, {KING, 3, true, 3115102},
                 {KING, 7, false, 3115107}, {KING, 10, true, 3115108}, {3, 0, false, 3115103},
                 {3, 4, false, 3115104},    {2, 0, false, 3115105},    {2, 3, false, 3115106}};
    for (const Case& c : cases)
        EXPECT_EQ(GetCanastaMeldButtonView(c.slot, c.n, c.wild), c.view) << c.slot << " " << c.n;
}

TEST(CanastaTableLayout, ACardCountsAsDiscardedOnlyWhollyInsideTheArea)
{
    // The limits are inclusive and apply to the top left corner: x from 174 to 466, y from 85 to
    // 197. Each failing case is one pixel beyond a single limit.
    struct Case {
        i32 x, y;
        bool inside;
    } cases[] = {{174, 85, true}, {466, 197, true}, {173, 85, false}, {174, 84, false}, {467, 197, false},
                 {466, 198, false}, {300, 150, true}};
    for (const Case& c : cases)
        EXPECT_EQ(IsInsidePlayArea(CANASTA_TABLE, Rect{c.x, c.y, c.x + CANASTA_CARD_WIDTH, c.y + CANASTA_CARD_HEIGHT}),
                  c.inside)
            << c.x << "," << c.y;
}

TEST(CanastaTableLayout, ADraggedCardIsTriedOnItsSlotsLowerRankFirst)
{
    int slots[CANASTA_SLOTS];
    // The array starts uninitialised, so the count is asserted before any entry is read.
    ASSERT_EQ(GetCanastaDropSlots(Card("JoC"), false, slots), 11);
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(slots[k], FOUR + k);
    EXPECT_EQ(GetCanastaDropSlots(Card("2S"), false, slots), 11);
    ASSERT_EQ(GetCanastaDropSlots(Card("9H"), false, slots), 1);
    EXPECT_EQ(slots[0], NINE);
    EXPECT_EQ(GetCanastaDropSlots(Card("3D"), true, slots), 0) << "red threes are laid out, never dragged";
    EXPECT_EQ(GetCanastaDropSlots(Card("3C"), false, slots), 0);
    // The flag opens the slot for a black three, which has none without it; the red three above
    // gets none even with it.
    ASSERT_EQ(GetCanastaDropSlots(Card("3S"), true, slots), 1);
    EXPECT_EQ(slots[0], CANASTA_BLACK_THREE_SLOT);
}

}  // namespace
