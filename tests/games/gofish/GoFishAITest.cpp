// The computer player's choices: whom to ask for which rank from what the table has shown, and
// which fish to catch.
#include "GoFishTestSupport.h"

#include "base/RandomNumbers.h"

#include <functional>
#include <set>

namespace {

using GoFishChoices = GoFishTable;

// Sets up hands and remembered questions on the fixture's state and AI, lets ChooseAsk write its
// pick into the state, and compares it with the expected seat and rank. ChooseFish takes a pond
// instead and returns an index. Both draw random numbers, so they run under several seeds: either
// one answer must hold for all of them, or the answers are gathered in a set. These seat numbers
// also index the hands, in the order South, West, North, East.
constexpr int SOUTH = 0, WEST = 1, NORTH = 2, EAST = 3;

struct AskCase {
    const char* name;
    int skill;
    int turn;
    const char* hands[4];
    std::function<void(GoFishAI&, GoFishState&)> memory;  // what the game has shown so far
    int player;
    int rank;
};

// The memory as questions and fish leave it, each at its own turn.
void AskedAt(GoFishAI& ai, GoFishState& state, int turn, int giver, int asker, int rank)
{
    // RecordAsk stamps the asker's entry with the state's current turn. The real turn has to be
    // put back, or ChooseAsk would measure the age of its memories from the wrong one.
    const i32 now = state.GetTurnNumber();
    state.SetTurnNumber(turn);
    ai.RecordAsk(giver, asker, rank);
    state.SetTurnNumber(now);
}

TEST_F(GoFishChoices, ChooseAskFromMemory)
{
    const char* const someCards[] = {"2S 3S", "4S 5S 6S", "KC"};
    // East holds only a 7, so just the seat is in question, and West's hand has no 7: the pick
    // comes from memory, not from the cards. Turns 10 to 13 are the four remembered turns; on turn
    // 14, 14 - 10 = 4, West's entry has lapsed and North, of whom nothing is known, is asked.
    auto spanCase = [&](int turn, int player) {
        return AskCase{"skill 1 remembers a rank shown on turn 10 for four turns",
                       1,
                       turn,
                       {someCards[0], someCards[1], someCards[2], "7H"},
                       [](GoFishAI& a, GoFishState& s) { AskedAt(a, s, 10, SOUTH, WEST, 7); },
                       player,
                       7};
    };
    const AskCase cases[] = {
        spanCase(11, WEST),
        spanCase(12, WEST),
        spanCase(13, WEST),
        spanCase(14, NORTH),
        {"skill 2 asks again for its own rank, of the unknown seat with the most cards",
         2,
         30,
         {"2S 3S", "4S 5S 6S 8S JD QD", "KC 4C", "7H 9C"},
         [](GoFishAI& a, GoFishState& s) {
             // East's own question showed its 7, which is why 7 is preferred to the 9. North
             // lacked it, and its two draws do not lift it above the unknown seats; West's six
             // cards beat South's two.
             AskedAt(a, s, 22, NORTH, EAST, 7);
             a.RecordDraw(NORTH);
             a.RecordDraw(NORTH);
         },
         WEST,
         7},
        {"skill 3 asks again for its own rank, of the lapsed seat with the most draws",
         3,
         30,
         {"2S 3S", "4S 5S", "KC 4C", "7H 9C"},
         [](GoFishAI& a, GoFishState& s) {
             // All three seats hold two cards and lacked the 7, so only draws tell them apart:
             // North 3, South 1, West 0.
             AskedAt(a, s, 21, WEST, EAST, 7);
             AskedAt(a, s, 22, SOUTH, EAST, 7);
             AskedAt(a, s, 23, NORTH, EAST, 7);
             for (int k = 0; k < 3; ++k)
                 a.RecordDraw(NORTH);
             a.RecordDraw(SOUTH);
         },
         NORTH,
         7},
        {"a seat that fished since it lacked the rank beats those that did not",
         1,
         30,
         {"2S 3S", "4S 5S", "KC 4C", "8D"},
         [](GoFishAI& a, GoFishState& s) {
             AskedAt(a, s, 21, SOUTH, EAST, 8);
             AskedAt(a, s, 22, WEST, EAST, 8);
             AskedAt(a, s, 23, NORTH, EAST, 8);
             a.RecordDraw(NORTH);
         },
         NORTH,
         8},
        {"a seat that lacked the rank loses to one nothing is known of, even after a fish",
         1,
         30,
         {"2S 3S", "4S 5S", "KC 4C", "8D"},
         [](GoFishAI& a, GoFishState& s) {
             AskedAt(a, s, 21, SOUTH, EAST, 8);
             AskedAt(a, s, 22, WEST, EAST, 8);
             a.RecordDraw(WEST);
             a.RecordDraw(WEST);
         },
         NORTH,
         8},
    };
    for (const AskCase& c : cases) {
        for (i32 seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(::testing::Message() << c.name << ", turn " << c.turn << ", seed " << seed);
            // The fixture's state and AI outlive the iteration, so both are cleared; memory left
            // from an earlier seed could steer this choice.
            state.Init();
            ai.ForgetAll();
            SetSkill(c.skill);
            SetTurn(EAST, c.turn, GOFISH_GS_ASKING_FOR_CARDS, GOFISH_GS_CHECKING_FOR_BOOKS);
            for (int seat = 0; seat < 4; ++seat)
                SetHand(seat, c.hands[seat]);
            state.SortHands();
            c.memory(ai, state);
            context.Seed(seed);
            ai.ChooseAsk();
            EXPECT_EQ(state.GetChosenPlayer(), c.player);
            EXPECT_EQ(state.GetChosenRank(), c.rank);
        }
    }
    EXPECT_TRUE(goFishAsserts.empty());
}

TEST_F(GoFishChoices, ChooseAskWithoutKnowledgeIsAnyLegalPair)
{
    // Every pair is worth the same: the random start and rotation spread the choice over every
    // card of the hand and every seat with cards.
    std::set<std::pair<int, int>> seen;
    for (i32 seed = 1; seed <= 200; ++seed) {
        state.Init();
        ai.ForgetAll();
        SetSkill(3);
        SetTurn(WEST, 9, GOFISH_GS_ASKING_FOR_CARDS, GOFISH_GS_CHECKING_FOR_BOOKS);
        SetHand(SOUTH, "2C");
        SetHand(WEST, "3C 5D 9H");
        SetHand(NORTH, "-");
        SetHand(EAST, "4C 4D");
        context.Seed(seed);
        ai.ChooseAsk();
        seen.insert({state.GetChosenPlayer(), state.GetChosenRank()});
    }
    // West's three ranks times the two other seats that hold cards make six pairs; North's hand is
    // empty, so a pair with North fails the test.
    const std::set<std::pair<int, int>> all = {{SOUTH, 3}, {SOUTH, 5}, {SOUTH, 9}, {EAST, 3}, {EAST, 5}, {EAST, 9}};
    EXPECT_EQ(seen, all);

    // With nothing worth anything the player is drawn anew from the rotated seats.
    seen.clear();
    for (i32 seed = 1; seed <= 100; ++seed) {
        state.Init();
        ai.ForgetAll();
        SetSkill(1);
        SetTurn(WEST, 9, GOFISH_GS_ASKING_FOR_CARDS, GOFISH_GS_CHECKING_FOR_BOOKS);
        SetHand(SOUTH, "2C");
        SetHand(WEST, "3C");
        SetHand(NORTH, "KD");
        SetHand(EAST, "4C 4D");
        for (int seat : {SOUTH, NORTH, EAST})
            AskedAt(ai, state, 8, seat, WEST, 3);
        context.Seed(seed);
        ai.ChooseAsk();
        seen.insert({state.GetChosenPlayer(), state.GetChosenRank()});
    }
    EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{SOUTH, 3}, {NORTH, 3}, {EAST, 3}}));
    EXPECT_TRUE(goFishAsserts.empty());
}

TEST_F(GoFishChoices, MemoryKeepsTurnNumbersInEightBits)
{
    state.SetTurnNumber(130);
    ai.RecordAsk(SOUTH, WEST, 12);
    // 130 does not fit in a signed byte and reads back as 130 - 256 = -126. West's draw then takes
    // it one lower, to -127, while South, who was asked, has the plain -1 and North, who did not
    // draw, stays at -126.
    EXPECT_EQ(ai.GetMemory(WEST, 12), static_cast<i8>(130 - 256));
    ai.RecordAsk(-1, NORTH, 5);
    ai.RecordDraw(WEST);
    EXPECT_EQ(ai.GetMemory(WEST, 12), static_cast<i8>(130 - 256 - 1));
    EXPECT_EQ(ai.GetMemory(SOUTH, 12), -1);
    EXPECT_EQ(ai.GetMemory(NORTH, 5), static_cast<i8>(130 - 256));
}

class StandInPond : public GoFishPond {
public:
    bool IsOnScreen(int fish) const override { return onScreen[fish]; }
    bool IsHidden(int fish) const override { return hidden[fish]; }
    int GetX(int fish) const override { return x[fish]; }

    bool onScreen[GOFISH_NUM_FISH] = {};
    // Each true is spelled out, since an element left out of the list would start as false, that
    // is, not hidden.
    bool hidden[GOFISH_NUM_FISH] = {true, true, true, true, true};
    int x[GOFISH_NUM_FISH] = {};
};

TEST_F(GoFishChoices, ChooseFish)
{
    constexpr int kFirstDraw = -1;  // the fish of the first random draw, 0..3
    struct Case {
        const char* name;
        const char* onScreen;  // a character per fish, 'y' on screen
        const char* shown;     // 'y' not hidden
        int x[GOFISH_NUM_FISH];
        int fish;
    };
    const Case cases[] = {
        {"the one fish swimming across", "nnynn", "nnynn", {0, 0, 300, 0, 0}, 2},
        {"a fish in the middle of the pond stops the search", "nynyn", "nynyn", {0, 100, 0, 250, 0}, 3},
        {"the fifth fish only when none of the first four swims", "nnnny", "nnnny", {0, 0, 0, 0, 260}, 4},
        {"one of the first four before the fifth", "nynny", "nynny", {0, 40, 0, 0, 260}, 1},
        {"none catchable: the first fish not hidden", "nnnnn", "nnnyn", {0, 0, 0, 0, 0}, 3},
        {"none catchable, all hidden: where the search stood", "nnnnn", "nnnnn", {0, 0, 0, 0, 0}, kFirstDraw},
    };
    for (const Case& c : cases) {
        for (i32 seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(::testing::Message() << c.name << ", seed " << seed);
            StandInPond pond;
            for (int f = 0; f < GOFISH_NUM_FISH; ++f) {
                pond.onScreen[f] = c.onScreen[f] == 'y';
                pond.hidden[f] = c.shown[f] != 'y';
                pond.x[f] = c.x[f];
            }
            context.Seed(seed);
            // ChooseFish is expected to start its search at its first draw, RandomBelow(4).
            // Drawing it here and seeding again gives the test the same number, which is the
            // answer when all fish are hidden.
            const int first = RandomBelow(4);
            context.Seed(seed);
            EXPECT_EQ(ai.ChooseFish(pond), c.fish == kFirstDraw ? first : c.fish);
        }
    }
}

} // namespace
