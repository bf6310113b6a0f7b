// Table talk: for each event of a turn, who speaks, from which situation, and how likely.
#include "GoFishTestSupport.h"

#include "base/RandomNumbers.h"
#include "shell/SpeechRequest.h"

#include <functional>

namespace {

using GoFishTalk = GoFishTable;

// These numbers are also the indexes into the seat arrays, so South is the human at 0 and the
// computers are 1 to 3.
constexpr int SOUTH = 0, WEST = 1, NORTH = 2, EAST = 3;
// A marker for the expected seat column only. It is negative so that it can't be mistaken for a
// real seat.
constexpr int RANDOM_COMPUTER = -2;  // the speaker is 1 + RandomBelow(3)

class StandInCharacters : public GoFishCharacters {
public:
    // The seat is used as the index unchecked, so it must be 0 to 3.
    int GetCharacterId(int seat) const override { return ids[seat]; }
    int ids[4] = {-1, 9, 12, 11};  // East's character is not in the address table
};

TEST_F(GoFishTalk, Requests)
{
    // One row is one call of Talk and the whole request it must leave behind. In the situation and
    // alternative columns -1 means that the request names none. The count matters to the rows of
    // event 4, where it is the number of cards handed over.
    struct Case {
        const char* name;
        int event;
        int count;
        std::function<void()> setup;
        bool says;
        int seat;
        int situation;
        int alternative;
        double probability;
        double importance;
    };
    // West holds an ace, a ten, a two and a king, and asks the seat for the rank at the index.
    auto westAsks = [&](int asked, int index) {
        // The seat and the index are captured by value, because the setup runs long after this
        // call has returned.
        return [this, asked, index] {
            SetTurn(WEST, 9, GOFISH_GS_ASKING_FOR_CARDS, GOFISH_GS_CHECKING_FOR_BOOKS);
            // The text order is the index order: 0 is the two, 1 the ten, 2 the king and 3 the
            // ace. The rank remarks below follow the rank with the ace lowest: 2293 for the ace,
            // 2294 for the two, 2302 for the ten and 2305 for the king.
            SetHand(WEST, "2D 10C KS AH");
            Choose(asked, index);
        };
    };
    auto southAsks = [this] {
        SetTurn(SOUTH, 9, GOFISH_GS_ASKING_FOR_CARDS, GOFISH_GS_CHECKING_FOR_BOOKS);
        SetHand(SOUTH, "5H");
        Choose(NORTH, 0);
    };
    // Sets the books by seat, with the given seat to move, and empties all four hands. The rows
    // about a finished game share out 13 books, such as 5, 3, 3 and 2.
    auto books = [this](int seat, int b0, int b1, int b2, int b3) {
        return [this, seat, b0, b1, b2, b3] {
            SetTurn(seat, 20, GOFISH_GS_CHECKING_FOR_BOOKS, GOFISH_GS_FISHING);
            const int b[] = {b0, b1, b2, b3};
            for (int s = 0; s < 4; ++s) {
                state.SetBooks(s, b[s]);
                SetHand(s, "-");
            }
        };
    };
    // Puts one card back into West's hand so that the game still goes on. The wrapped setup must
    // run first, because it empties that hand.
    auto handsLeft = [this](std::function<void()> setup) {
        return [this, setup] {
            setup();
            SetHand(WEST, "9D");
        };
    };
    // Silent rows check the probability and importance too. A seat that is neither ahead nor
    // behind says nothing but still leaves 0.5 and 0.5, while book talk after the end of the game
    // leaves 0.0 and 1.0.
    const Case cases[] = {
        {"a computer addresses South", 1, 0, westAsks(SOUTH, 0), true, WEST, 2321, -1, 0.0, 1.0},
        {"a computer addresses a computer by its character", 1, 0, westAsks(NORTH, 0), true, WEST, 2320, -1, 0.0, 1.0},
        {"a character missing from the table", 1, 0, westAsks(EAST, 0), false, WEST, -1, -1, 0.0, 1.0},
        {"South's own question is not spoken", 1, 0, southAsks, false, SOUTH, -1, -1, 0.0, 1.0},
        {"twos", 2, 0, westAsks(NORTH, 0), true, WEST, 2294, -1, 0.0, 1.0},
        {"tens", 2, 0, westAsks(NORTH, 1), true, WEST, 2302, -1, 0.0, 1.0},
        {"kings", 2, 0, westAsks(NORTH, 2), true, WEST, 2305, -1, 0.0, 1.0},
        {"aces", 2, 0, westAsks(NORTH, 3), true, WEST, 2293, -1, 0.0, 1.0},
        {"South names no rank aloud", 2, 0, southAsks, false, SOUTH, -1, -1, 0.0, 1.0},
        {"the asked computer says go fish", 3, 0, westAsks(NORTH, 0), true, NORTH, 2322, -1, 0.0, 1.0},
        {"with the stock empty it says sorry", 3, 0,
         [&] {
             // westAsks returns a function, so it is called here at once. The stock position is
             // then moved to the end, which makes the stock empty.
             westAsks(NORTH, 0)();
             state.SetStockPosition(GOFISH_STOCK_SIZE);
         },
         true, NORTH, 2328, -1, 0.0, 1.0},
        {"South's go fish is its bottle", 3, 0, westAsks(SOUTH, 0), false, WEST, -1, -1, 0.0, 1.0},
        {"one card handed over", 4, 1, westAsks(EAST, 0), true, EAST, 2323, -1, 0.0, 1.0},
        {"three cards handed over", 4, 3, westAsks(NORTH, 0), true, NORTH, 2325, -1, 0.0, 1.0},
        {"South hands over in silence", 4, 2, westAsks(SOUTH, 0), false, WEST, -1, -1, 0.0, 1.0},
        {"a computer's lucky fish", 5, 0, westAsks(NORTH, 0), true, WEST, 2327, -1, 0.0, 1.0},
        {"South's lucky fish: a computer says good for you", 5, 0, southAsks, true, RANDOM_COMPUTER, -1, 1001, 1.0, 1.0},
        {"a computer alone ahead", 6, 0, handsLeft(books(WEST, 1, 3, 2, 2)), true, WEST, -1, 1006, 0.5, 0.5},
        {"South alone ahead", 6, 0, handsLeft(books(SOUTH, 4, 3, 2, 2)), true, RANDOM_COMPUTER, -1, 1007, 0.5, 0.5},
        {"a computer alone behind", 6, 0, handsLeft(books(EAST, 5, 4, 4, 0)), true, EAST, -1, 1008, 0.5, 0.5},
        {"South alone behind is never told so", 6, 0, handsLeft(books(SOUTH, 0, 1, 1, 1)), false, SOUTH, -1, -1, 0.5, 0.5},
        {"neither ahead nor behind", 6, 0, handsLeft(books(NORTH, 3, 3, 2, 1)), false, NORTH, -1, -1, 0.5, 0.5},
        {"no book talk once the game is over", 6, 0, books(NORTH, 1, 4, 3, 5), false, NORTH, -1, -1, 0.0, 1.0},
        {"South won alone", 8, 0, books(EAST, 5, 3, 3, 2), true, RANDOM_COMPUTER, -1, 1005, 1.0, 1.0},
        {"a computer won", 8, 0, books(EAST, 2, 3, 6, 2), true, NORTH, -1, 1004, 1.0, 1.0},
        {"a tie for the most books", 8, 0, books(EAST, 5, 5, 3, 0), false, EAST, -1, -1, 1.0, 1.0},
        {"an event without talk", 7, 0, westAsks(NORTH, 0), false, WEST, -1, -1, 0.0, 1.0},
    };
    StandInCharacters characters;
    // The player object is a member of the fixture and outlives this local, so the pointer is
    // taken back at the end of the test.
    ai.SetCharacters(&characters);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a fresh state and an empty assertion list, so nothing carries over
        // from the row before.
        state.Init();
        goFishAsserts.clear();
        c.setup();
        // The first draw after seeding tells which computer will speak. Seeding again lets Talk
        // make the same draw, so the expected seat holds only while choosing the speaker is Talk's
        // first use of the generator.
        context.Seed(kSeed);
        const int randomSeat = 1 + RandomBelow(3);
        context.Seed(kSeed);
        SpeechRequest request;
        // No seat has this number, so the check below shows that Talk writes the seat even when it
        // has nothing to say.
        request.seat = 99;
        EXPECT_EQ(ai.Talk(c.event, c.count, &request), c.says);
        EXPECT_EQ(request.seat, c.seat == RANDOM_COMPUTER ? randomSeat : c.seat);
        EXPECT_EQ(request.situation, c.situation);
        EXPECT_EQ(request.alternative, c.alternative);
        EXPECT_DOUBLE_EQ(request.alternativeProbability, c.probability);
        EXPECT_DOUBLE_EQ(request.importance, c.importance);
        // Only the character missing from the address table is reported.
        const bool missing = c.event == GOFISH_TALK_ADDRESS && c.seat == WEST && c.situation == -1;
        // South's unspoken question also ends with situation -1, but its seat is South, so it must
        // report nothing.
        EXPECT_EQ(goFishAsserts.size(), missing ? 1u : 0u);
    }
    ai.SetCharacters(nullptr);
}

} // namespace
