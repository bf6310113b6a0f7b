// The Old Maid computer player: the draw from the neighbour (its edge cases and the uniform slot)
// and the table talk, case by case with every field of the request.
#include "OldMaidTestSupport.h"

#include "base/RandomNumbers.h"
#include "shell/SpeechRequest.h"

namespace {

constexpr int COMMENTER = -2;  // the computer seat drawn to speak about the human
constexpr int UNTOUCHED = -3;  // no remark: the request keeps what it held

}  // namespace

TEST_F(OldMaidTable, DrawingFromANeighbourWithOneCardOrNone)
{
    LaterTurn(2, "", "Troll1", "Cat1", "");
    int slot = -1;
    ASSERT_TRUE(ai.DrawCard(&slot));
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(state.DrawFromNeighbour(slot), OldMaidCard("Troll1"));
    EXPECT_EQ(HandText(2), "Cat1 Troll1");
    // With the one card the computer player says it had no choice.
    LaterTurn(2, "", "Troll1", "Cat1", "");
    SpeechRequest request;
    ASSERT_TRUE(ai.ChooseRemark(OLDMAID_REMARK_FEW_CHOICES, &request, 2));
    EXPECT_EQ(request.seat, 2);
    EXPECT_EQ(request.situation, OLD_MAID_MY_NO_CHOICE);

    // An empty neighbour: nothing to draw, and no number drawn for it.
    LaterTurn(3, "Cat1", "Dog1", "", "Cat2");
    context.Seed(5);
    slot = -1;
    EXPECT_FALSE(ai.DrawCard(&slot));
    EXPECT_EQ(slot, -1);
    const int next = RandomBelow(1000);
    context.Seed(5);
    EXPECT_EQ(RandomBelow(1000), next);
    EXPECT_EQ(oldMaidAssertsSeen, 0);
}

TEST_F(OldMaidTable, EverySlotOfTheNeighbourIsEquallyLikely)
{
    LaterTurn(1, "Cat1 Cow1 Dog1 Duck1 Goat1 Horse1 Mouse1 Pig1 Rooster1 Sheep1", "Troll1", "", "");
    constexpr int kDraws = 100000;
    constexpr int kSlots = 10;
    int taken[kSlots] = {};
    for (int i = 0; i < kDraws; ++i) {
        int slot = -1;
        ASSERT_TRUE(ai.DrawCard(&slot));
        ASSERT_TRUE(slot >= 0 && slot < kSlots) << slot;
        ++taken[slot];
    }
    double chiSquare = 0;
    const double expected = static_cast<double>(kDraws) / kSlots;
    for (int n : taken)
        chiSquare += (n - expected) * (n - expected) / expected;
    // 9 degrees of freedom: above 27.88 one time in a thousand.
    EXPECT_LT(chiSquare, 27.88);
}

TEST_F(OldMaidTable, TableTalk)
{
    struct Case {
        const char* name;
        int kind;
        int seat;     // the remark is about this seat, the current player
        const char* neighbourHand;  // the seat before it
        bool drawn;
        bool chosen;
        int speaker;  // a seat, COMMENTER or UNTOUCHED
        int situation, alternative;
        double probability, importance;
        int assertions;
    };
    const Case cases[] = {
        {"a computer's pair", 0, 2, "Cat1 Dog1 Pig1 Cow1", false, true, 2, OLD_MAID_I_GOT_PAIR, GENERIC_GOOD_FOR_ME, 0.5, 0.5, 0},
        {"the human's pair", 0, 0, "Cat1 Dog1 Pig1 Cow1", false, true, COMMENTER, OLD_MAID_YOU_GOT_PAIR, GENERIC_GOOD_FOR_YOU, 0.5, 0.5, 0},
        {"a computer out of cards", 1, 3, "Cat1", true, true, 3, OLD_MAID_I_AM_OUT_OF_CARDS, GENERIC_MY_NICE_MOVE, 0.25, 0.75, 0},
        {"the human out of cards", 1, 0, "Cat1", true, true, COMMENTER, OLD_MAID_YOU_ARE_OUT_OF_CARDS, GENERIC_YOUR_NICE_MOVE, 0.25, 0.75, 0},
        {"a computer's one choice", 2, 1, "Troll1", false, true, 1, OLD_MAID_MY_NO_CHOICE, -1, 0, 0.5, 0},
        {"a computer's empty neighbour", 2, 1, "", false, true, 1, OLD_MAID_MY_FEW_CHOICES, -1, 0, 0.25, 0},
        {"a computer's three choices", 2, 2, "Cat1 Dog1 Troll1", false, true, 2, OLD_MAID_MY_FEW_CHOICES, -1, 0, 0.25, 0},
        // The one card's holder tells the human there is no choice.
        {"the human's one choice", 2, 0, "Cat1", false, true, 3, OLD_MAID_YOUR_NO_CHOICE, -1, 0, 0.5, 0},
        {"the human's two choices", 2, 0, "Cat1 Dog1", false, true, COMMENTER, OLD_MAID_YOUR_FEW_CHOICES, -1, 0, 0.25, 0},
        {"few choices after the draw", 2, 0, "Cat1", true, false, UNTOUCHED, 0, 0, 0, 0, 0},
        {"few choices among four", 2, 1, "Cat1 Dog1 Pig1 Cow1", false, false, UNTOUCHED, 0, 0, 0, 0, 1},
        {"a computer becomes the troll", 3, 2, "", false, true, 2, OLD_MAID_I_BECOME_TROLL, GENERIC_NEGATIVE_EXCLAMATION, 0.5, 1.0, 0},
        {"the human becomes the troll", 3, 0, "", false, true, COMMENTER, OLD_MAID_YOU_BECOME_TROLL, -1, 0, 1.0, 0},
        {"no such remark", 7, 1, "", false, false, UNTOUCHED, 0, 0, 0, 0, 1},
    };
    const int computers[] = {1, 2, 3};
    for (const Case& c : cases) {
        // Over several seeds, so that the commenter is each computer seat in turn.
        for (int seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            const char* hands[OLDMAID_NUM_PLAYERS] = {"", "", "", ""};
            hands[OldMaidState::GetPreviousSeat(c.seat)] = c.neighbourHand;
            LaterTurn(c.seat, hands[0], hands[1], hands[2], hands[3]);
            if (c.drawn)
                state.SetDrawn();
            // The commenter is drawn first, on every call, and nothing else is drawn.
            context.Seed(seed);
            const int commenter = computers[RandomBelow(3)];
            const int after = RandomBelow(1 << 20);
            context.Seed(seed);
            oldMaidAssertsSeen = 0;
            SpeechRequest request;
            request.seat = UNTOUCHED;
            EXPECT_EQ(ai.ChooseRemark(c.kind, &request, c.seat), c.chosen);
            EXPECT_EQ(RandomBelow(1 << 20), after);
            EXPECT_EQ(oldMaidAssertsSeen, c.assertions);
            EXPECT_EQ(request.seat, c.speaker == COMMENTER ? commenter : c.speaker);
            if (!c.chosen)
                continue;
            EXPECT_EQ(request.situation, c.situation);
            EXPECT_EQ(request.alternative, c.alternative);
            EXPECT_DOUBLE_EQ(request.alternativeProbability, c.probability);
            EXPECT_DOUBLE_EQ(request.importance, c.importance);
        }
    }
}
