#include "PitchTestSupport.h"

#include <gtest/gtest.h>

// Every dealt hand is shown in this order: longest suits first (the display shows the array from
// its last slot), ties broken by the top cards, colours alternating where they can.
TEST_F(PitchTest, SortHandOrdersSuitsByLengthTopCardAndColour)
{
    struct Case {
        const char* what;
        const char* hand;
        const char* sorted;
    } cases[] = {
        {"two pairs, the higher top first", "AS 7D 3H 10C 3S 3D", "3H 10C 3D 7D 3S AS"},
        {"two pairs, the first keeps its place on a lower top", "KS AD 3S 8H 2D 7C", "7C 8H 3S KS 2D AD"},
        {"three pairs, the suit of the highest top first", "AH 3D KC 4H 9D 2C", "3D 9D 2C KC 4H AH"},
        {"three pairs with two equal tops", "6H KD 3C 5H 4D KC", "5H 6H 3C KC 4D KD"},
        {"two threes, the higher top first", "KH 2C JH 9C 3H 5C", "2C 5C 9C 3H JH KH"},
        {"three suits, colours alternate", "QS 2C 9H 8S 6C 4S", "2C 6C 9H 4S 8S QS"},
        {"four suits already alternating", "9H 2D 4S 5D 3C 8D", "4S 9H 3C 2D 5D 8D"},
        {"four suits, a black pair split up", "KS 5C 6H 9C 4D 3S", "6H 5C 9C 4D 3S KS"},
        {"one suit", "AS 4S 2S 6S 3S 5S", "2S 3S 4S 5S 6S AS"},
    };
    for (const Case& c : cases) {
        SetHand(2, c.hand);
        state.SortHand(state.GetHand(2), PITCH_HAND_SIZE, 2);
        EXPECT_EQ(Text(state.GetHand(2), PITCH_HAND_SIZE), c.sorted) << c.what;
    }
    EXPECT_EQ(pitchAsserts, 0);
}
