/*
 * Puts a headless euchre table into a fixed position, has the game talk about one numbered case,
 * and reads the outcome from what the host recorded. The first test checks the speech request
 * itself: seat, situation, alternative, probability and importance. The second checks the silent
 * path, where no request may appear but the host must still be left pending so that play can
 * continue.
 */
#include "EuchreTestSupport.h"

#include <gtest/gtest.h>

// Each remark to its speaker, situation, alternative and importance. South deals; West made trump
// unless a case says otherwise.
TEST(EuchreTalk, CasesToSpeakers)
{
    struct Case {
        int talkCase;
        int southTricks, westTricks;
        int southScore, westScore;
        int maker;
        const char* speakers;  // the seats that may speak
        int situation, alternative;
        double importance;
    };
    // Rows sharing a talk case differ in which side leads: case 18 at 2 tricks to 3 expects West
    // or East, at 3 to 2 North. Case 19 reverses this, so the trailing side speaks. South is human
    // here, so seat 0 is in no speaker list.
    const Case cases[] = {
        {1, 0, 0, 0, 0, 1, "1", 2205, -1, 1.0},
        {3, 0, 0, 0, 0, 1, "1", 2208, 2206, 1.0},
        {4, 0, 0, 0, 0, 3, "3", 2207, -1, 1.0},
        {5, 0, 0, 0, 0, 1, "1", 2209, 2206, 1.0},
        {6, 0, 0, 0, 0, 1, "3", 2249, -1, 1.0},  // the current player
        {8, 3, 1, 0, 0, 1, "2", 2257, -1, 1.0},
        {8, 2, 3, 0, 0, 1, "13", 2256, -1, 1.0},
        {9, 3, 0, 0, 0, 1, "2", 2258, -1, 1.0},
        {9, 1, 3, 0, 0, 1, "13", 2259, -1, 1.0},
        {10, 5, 0, 0, 0, 1, "2", 2262, -1, 0.75},
        {10, 0, 5, 0, 0, 1, "13", 2263, -1, 0.75},
        {11, 3, 2, 0, 0, 1, "2", 2264, -1, 0.75},
        {11, 2, 3, 0, 0, 1, "13", 2265, -1, 0.75},
        {12, 0, 0, 5, 3, 1, "2", 2266, -1, 1.0},
        {12, 0, 0, 3, 5, 1, "13", 2267, -1, 1.0},
        {13, 0, 0, 0, 0, 1, "123", 2270, -1, 1.0},  // the dealer is human: a random computer
        {14, 0, 0, 0, 0, 1, "1", 2229, -1, 1.0},
        {15, 0, 0, 0, 0, 1, "1", 2231, -1, 1.0},
        {16, 0, 0, 0, 0, 1, "1", 2235, -1, 1.0},
        {17, 0, 0, 0, 0, 1, "1", 2233, -1, 1.0},
        {18, 2, 3, 0, 0, 1, "13", -1, 2268, 0.75},
        {18, 3, 2, 0, 0, 1, "2", -1, 2268, 0.75},
        {19, 2, 3, 0, 0, 1, "2", -1, 2269, 0.75},
        {19, 3, 2, 0, 0, 1, "13", -1, 2269, 0.75},
        {20, 0, 0, 0, 0, 1, "1", -1, 1000, 0.75},
        {21, 0, 0, 0, 0, 1, "1", -1, 1002, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << c.talkCase << " tricks " << c.southTricks);
        EuchreTable table;
        table.context.seats[0] = HeadlessSeat::Human;
        RunEuchreState(table.game, table.host, EUCHRE_START_HAND);
        EuchreGame& game = table.game;
        // Set after the start state has run, so that nothing it does can overwrite the position.
        // With West as maker, the current seat 3 lets case 6 tell the current player from the
        // maker.
        game.dealer = 0;
        game.current = 3;
        game.maker = c.maker;
        game.players[0].tricks = c.southTricks;
        game.players[1].tricks = c.westTricks;
        game.players[0].score = game.players[2].score = c.southScore;
        game.players[1].score = game.players[3].score = c.westScore;
        // Repeated because some cases may pick among several seats; each draw must land in the
        // allowed set, though no draw has to reach every seat.
        for (int draw = 0; draw < 6; ++draw) {
            table.host.spoken.clear();
            game.Talk(c.talkCase);
            ASSERT_EQ(table.host.spoken.size(), 1u);
            const SpeechRequest& said = table.host.spoken[0];
            EXPECT_NE(std::string(c.speakers).find(static_cast<char>('0' + said.seat)), std::string::npos)
                << said.seat;
            EXPECT_EQ(said.situation, c.situation);
            EXPECT_EQ(said.alternative, c.alternative);
            EXPECT_EQ(said.alternativeProbability, 0.5);
            EXPECT_EQ(said.importance, c.importance);
        }
    }
}

// Nothing is said and the script goes on at once when the speaker is human or every seat is.
TEST(EuchreTalk, HumansAreNotSpokenFor)
{
    for (bool everyone : {false, true}) {
        EuchreTable table;
        table.context.seats[1] = HeadlessSeat::Human;
        if (everyone)
            for (HeadlessSeat& seat : table.context.seats)
                seat = HeadlessSeat::Human;
        RunEuchreState(table.game, table.host, EUCHRE_START_HAND);
        table.game.maker = 1;
        // Every seat human: not even a random computer is sought.
        const std::vector<int> talkCases = everyone ? std::vector<int>{0, 13, 12} : std::vector<int>{1, 4, 14, 20};
        for (int talkCase : talkCases) {
            // Cleared first, so a true value afterwards can only come from this Talk call.
            table.host.pending = false;
            table.game.Talk(talkCase);
            EXPECT_TRUE(table.host.spoken.empty()) << talkCase;
            EXPECT_TRUE(table.host.pending);
        }
    }
}
