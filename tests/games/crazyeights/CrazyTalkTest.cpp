// Table talk: for each event and position, whether a remark is made and every field of the
// request it fills. The random computer seat is pinned to North so that each case is one answer.
#include "CrazyTestSupport.h"

#include "shell/SpeechRequest.h"
#include "base/RandomNumbers.h"

#include <array>
#include <functional>

namespace {

// A row pairs a change to the common table with the answer expected from ChooseTalk. Check
// rebuilds that table, applies the row's change, asks for a remark and compares the request field
// by field, so rows do not depend on their order. The last two tests call Lay and ChooseTalk
// themselves, because they need an unpinned speaker or a known random sequence.
struct TalkCase {
    const char* what;
    int event;
    int talkSeat;
    // Runs after Lay and after the talk event and seat are set, so it may override them; an empty
    // function keeps the common position.
    std::function<void(CrazyTable&)> lay;  // beyond the common position
    bool speaks;
    int seat;
    // -1 where only the alternative is offered, as in the plain draws. In silent rows this and the
    // other request fields are filler that Check does not compare.
    int situation;
    int alternative;
    double probability;
    double importance;
};

// Must be a seat that Lay leaves to a computer, since rows where a computer remarks on a human's
// action expect it as the speaker.
constexpr int RANDOM = 2;  // the pinned random computer seat

// South human, West and East computers, North a computer (the random pick): four seats with
// five cards each, three in the stock, the upcard 7H, West to move.
class CrazyTalk : public CrazyTable {
public:
    // Start turns all four seats back into computers, which undoes a Human call made by an earlier
    // row, so Human(0) has to come after it.
    void Lay()
    {
        Start(4, 1);
        Options(0, false, 0);
        Human(0);
        context.forcedComputerSeat = RANDOM;
        SetStockOf(3);
        SetDiscard("7H");
        // The same five clubs go to every seat. None is a two, so a victim cannot pass a two on
        // unless the row deals it one.
        for (int seat = 0; seat < 4; ++seat)
            SetHand(seat, "3C 4C 5C 6C 9C");
    }
    void Check(const TalkCase& c)
    {
        Lay();
        R().talkEvent = c.event;
        R().talkSeat = c.talkSeat;
        if (c.lay)
            c.lay(*this);
        SpeechRequest request;
        // A seat that no table has: if ChooseTalk declines to speak, finding 99 still there shows
        // that it left the seat alone.
        request.seat = 99;
        const bool speaks = ai.ChooseTalk(c.event, &request);
        EXPECT_EQ(speaks, c.speaks) << c.what;
        if (!speaks) {
            EXPECT_EQ(request.seat, 99) << c.what;
            return;
        }
        EXPECT_EQ(request.seat, c.seat) << c.what;
        EXPECT_EQ(request.situation, c.situation) << c.what;
        EXPECT_EQ(request.alternative, c.alternative) << c.what;
        EXPECT_DOUBLE_EQ(request.alternativeProbability, c.probability) << c.what;
        EXPECT_DOUBLE_EQ(request.importance, c.importance) << c.what;
    }
};

// Each two counts -2, so three of them are -6, while the queen is the positive 105. The victim is
// the seat to move, hence currentSeat changes together with the penalty.
void Penalty(CrazyTable& t, int penalty, int victim)
{
    t.R().penalty = penalty;
    t.R().currentSeat = victim;
}

} // namespace

TEST_F(CrazyTalk, EveryEventAndItsRequest)
{
    auto suit = [](int s) { return [s](CrazyTable& t) { t.R().chosenSuit = s; }; };
    // The returned function outlives this call, so it captures by value; the hand pointer stays
    // good because the rows pass string literals.
    auto cards = [](int seat, const char* hand) { return [seat, hand](CrazyTable& t) { t.SetHand(seat, hand); }; };
    const TalkCase cases[] = {
        {"suit named: clubs", 0, 1, suit(CLUBS), true, 1, 2185, -1, 0.0, 1.0},
        {"suit named: diamonds", 0, 1, suit(DIAMONDS), true, 1, 2187, -1, 0.0, 1.0},
        {"suit named: hearts", 0, 3, suit(HEARTS), true, 3, 2186, -1, 0.0, 1.0},
        {"suit named: spades", 0, 3, suit(SPADES), true, 3, 2188, -1, 0.0, 1.0},
        {"a human named the suit", 0, 0, suit(SPADES), false, 0, 0, 0, 0, 0},
        {"a draw, many cards held", 1, 1, {}, true, 1, -1, 2269, 1.0, 0.25},
        {"a draw, two cards held", 1, 1, cards(1, "3C 4C"), true, 1, -1, 2269, 1.0, 1.0},
        {"a human's draw", 1, 0, {}, true, RANDOM, -1, 1003, 1.0, 0.25},
        {"a draw that emptied the stock", 1, 1, [](CrazyTable& t) { t.SetStockOf(0); }, false, 0, 0, 0, 0, 0},
        {"many draws", 2, 3, {}, true, 3, 2173, 2269, 0.5, 0.5},
        {"a human's many draws", 2, 0, {}, true, RANDOM, 2174, 1003, 0.5, 0.5},
        {"many draws, empty stock", 2, 3, [](CrazyTable& t) { t.SetStockOf(0); }, false, 0, 0, 0, 0, 0},
        {"playing at last", 3, 1, {}, false, 0, 0, 0, 0, 0},
        {"a two on a computer", 4, 0, [](CrazyTable& t) { Penalty(t, -2, 1); }, true, 1, 2180, 2269, 0.5, 1.0},
        {"two twos", 4, 0, [](CrazyTable& t) { Penalty(t, -4, 1); }, true, 1, 2181, 2269, 0.5, 1.0},
        {"three twos", 4, 1, [](CrazyTable& t) { Penalty(t, -6, 2); }, true, 2, 2182, 2269, 0.5, 1.0},
        {"four twos", 4, 2, [](CrazyTable& t) { Penalty(t, -8, 3); }, true, 3, 2183, 2269, 0.5, 1.0},
        {"the queen on a computer", 6, 0, [](CrazyTable& t) { Penalty(t, 105, 1); }, true, 1, 2175, 2269, 0.5,
         1.0},
        {"a penalty of no size: only the alternative", 4, 0, [](CrazyTable& t) { Penalty(t, 3, 1); }, true, 1, -1,
         2269, 0.5, 1.0},
        {"the victim can pass the two on", 4, 0,
         [](CrazyTable& t) {
             // Penalty and victim match the row of a two on a computer; the new hand with its 2S
             // is what brings silence.
             Penalty(t, -2, 1);
             t.SetHand(1, "2S 4C");
         },
         false, 0, 0, 0, 0, 0},
        {"a two with an empty stock", 4, 0,
         [](CrazyTable& t) {
             Penalty(t, -2, 1);
             t.SetStockOf(0);
         },
         false, 0, 0, 0, 0, 0},
        {"a two on the human", 4, 3, [](CrazyTable& t) { Penalty(t, -2, 0); }, true, 3, 2184, -1, 0.0, 1.0},
        {"a human's two on a human", 4, 1,
         [](CrazyTable& t) {
             // West, who laid the two, becomes human as well. With a computer as the talk seat the
             // same penalty on South is remarked on.
             t.Human(1);
             Penalty(t, -2, 0);
         },
         false, 0, 0, 0, 0, 0},
        {"a jack on the human", 5, 0, {}, true, RANDOM, 2178, -1, 0.0, 1.0},
        {"a jack on a computer", 5, 3, {}, true, 3, 2177, 2269, 0.5, 1.0},
        {"a computer's king", 7, 1, {}, true, 1, 2179, -1, 0.0, 1.0},
        {"a human's king", 7, 0, {}, false, 0, 0, 0, 0, 0},
        {"the human passes", 8, 0, {}, true, RANDOM, 1037, 1003, 0.2, 1.0},
        {"a computer passes", 8, 1, {}, true, 1, 2249, -1, 0.0, 1.0},
        {"a blocked hand", 10, -1, {}, false, 0, 0, 0, 0, 0},
        {"an unknown event", 9, 1, {}, false, 0, 0, 0, 0, 0},
    };
    for (const TalkCase& c : cases)
        Check(c);
}

// The hand's winner: the size of the win, or at the game's end whether it was close.
TEST_F(CrazyTalk, HandAndGameWon)
{
    // The winner's hand is empty; the others hold the given cards; the scores after the hand.
    using Hands = std::array<const char*, 4>;
    // The points replace the 0 that Lay set. With 0 the one hand is the whole game; the rows with
    // 200 keep a win of 100 or more from ending it.
    auto out = [](Hands hands, int points, int winner, int winnerScore, int otherScore) {
        return [=](CrazyTable& t) {
            t.state.SetPointsToWin(points);
            for (int seat = 0; seat < 4; ++seat) {
                t.SetHand(seat, hands[static_cast<size_t>(seat)]);
                t.R().seats[seat].score = seat == winner ? winnerScore : otherScore;
            }
        };
    };
    // The sums sit on the limits. 10 + 10 + 4 = 24 is small and 25 is middling; two eights at 50
    // each make 100, still middling, and an ace more makes 101, a big win. At the end of a game to
    // points, 110 - 86 = 24 is close and 110 - 85 = 25 is not, even though two losers hold a
    // single card.
    const TalkCase cases[] = {
        {"a small hand: 24 left", 11, 1, out({"10C", "", "10D", "4S"}, 100, 1, 24, 0), true, 1, 1018, -1, 0.0, 1.0},
        {"25 left is middling", 11, 1, out({"10C", "", "10D", "5S"}, 100, 1, 25, 0), true, 1, 2250, -1, 0.0, 1.0},
        {"100 left is middling", 11, 1, out({"8C", "", "8D", ""}, 200, 1, 100, 0), true, 1, 2250, -1, 0.0, 1.0},
        {"a big hand: 101 left", 11, 1, out({"8C", "", "8D", "AS"}, 200, 1, 101, 0), true, 1, 1016, -1, 0.0, 1.0},
        {"the human's small hand", 11, 0, out({"", "3C", "4D", "5S"}, 100, 0, 12, 0), true, RANDOM, 1019, -1, 0.0,
         1.0},
        {"the human's hand of 19", 11, 0, out({"", "KC", "4D", "5S"}, 100, 0, 19, 0), true, RANDOM, 1019, -1, 0.0,
         1.0},
        {"the human's middling hand", 11, 0, out({"", "KC", "KD", "5S"}, 100, 0, 25, 0), true, RANDOM, 2251, -1, 0.0,
         1.0},
        {"the human's big hand", 11, 0, out({"", "8C", "8D", "9S"}, 200, 0, 109, 0), true, RANDOM, 1017, -1, 0.0,
         1.0},
        {"one hand, another seat had one card left", 11, 3, out({"3C 4C", "3D", "3H 4H", ""}, 0, 3, 17, 0), true, 3,
         2252, -1, 0.0, 1.0},
        {"one hand, nobody close", 11, 3, out({"3C 4C", "3D 4D", "3H 4H", ""}, 0, 3, 21, 0), true, 3, 1004, -1,
         0.0, 1.0},
        {"the human wins a close game", 11, 0, out({"", "3C", "3D 4D", "3H 4H"}, 0, 0, 17, 0), true, RANDOM, 2253,
         -1, 0.0, 1.0},
        {"the human wins clearly", 11, 0, out({"", "3C 4C", "3D 4D", "3H 4H"}, 0, 0, 21, 0), true, RANDOM, 1005,
         -1, 0.0, 1.0},
        {"to points, another within 25", 11, 1, out({"3C 4C", "", "3D", "3H"}, 100, 1, 110, 86), true, 1, 2252, -1,
         0.0, 1.0},
        {"to points, all 25 or more behind", 11, 1, out({"3C 4C", "", "3D", "3H"}, 100, 1, 110, 85), true, 1, 1004,
         -1, 0.0, 1.0},
    };
    for (const TalkCase& c : cases)
        Check(c);
}

// With no computer seat nobody speaks; an unpinned pick draws among the computer seats.
TEST_F(CrazyTalk, SpeakerWhenNobodyOrAnybodyCanSpeak)
{
    Lay();
    for (int seat = 0; seat < 4; ++seat)
        Human(seat);
    // Has to follow Lay, which pins the speaker to North again.
    context.forcedComputerSeat = -1;
    R().talkSeat = 0;
    SpeechRequest request;
    EXPECT_FALSE(ai.ChooseTalk(CRAZY_TALK_PASS, &request));

    // Laying the table afresh gives seats 1 to 3 back to computers; South stays human, so its own
    // remark must come from one of them.
    Lay();
    context.forcedComputerSeat = -1;
    R().talkSeat = 0;
    for (int i = 0; i < 20; ++i) {
        // Stops at the first refusal, because the seat in the request means nothing without a
        // remark.
        ASSERT_TRUE(ai.ChooseTalk(CRAZY_TALK_JACK, &request));
        EXPECT_TRUE(request.seat >= 1 && request.seat <= 3) << request.seat;
    }
}

// The queen's penalty on a human is remarked on one time in two: one draw, after the speaker.
TEST_F(CrazyTalk, QueenOnTheHumanHalfTheTime)
{
    int spoken = 0, silent = 0;
    for (i32 seed = 1; seed <= 30; ++seed) {
        Lay();
        Penalty(*this, 105, 0);
        R().talkSeat = 3;
        // Seeded after the table is laid, so that nothing drawn during the layout can shift the
        // sequence.
        context.Seed(seed);
        const bool expected = RandomBelow(2) != 0;
        // The second number of the sequence serves as a mark of how far the generator has
        // advanced.
        const i32 after = RandomBelow(1000);
        // Rewinds to the same start, so ChooseTalk meets the very draw that gave the expected
        // answer.
        context.Seed(seed);
        SpeechRequest request;
        EXPECT_EQ(ai.ChooseTalk(CRAZY_TALK_QUEEN, &request), expected) << "seed " << seed;
        // Matches if ChooseTalk took exactly one number, whether it spoke or not. The talk seat is
        // a computer, so picking the speaker needs no draw.
        EXPECT_EQ(RandomBelow(1000), after);
        if (expected) {
            EXPECT_EQ(request.situation, 2184);
        }
        (expected ? spoken : silent)++;
    }
    // Both outcomes must turn up among the 30 seeds, or the loop would have tested only one of
    // them.
    EXPECT_GT(spoken, 0);
    EXPECT_GT(silent, 0);
}
