// The table talk of seat 1's computer character: what it may say when a game ends, a war begins
// or a battle is won by a war or by a hair, and how many random draws each choice takes (the
// program's one generator also shuffles the deck).
#include "WarFlowSupport.h"

#include "base/RandomNumbers.h"
#include "shell/SpeechRequest.h"

#include <set>

namespace {

class WarTalk : public WarFlowTable {
public:
    // The remark chosen from the seed, and whether exactly the given draws were taken.
    bool Choose(i32 seed, int kind, bool manyCards, int winner, bool war, bool close, const std::vector<int>& draws)
    {
        context.Seed(seed);
        request = SpeechRequest{};
        said = ai.ChooseRemark(kind, request, manyCards, winner, war, close);
        const i32 after = RandomBelow(1000000);
        context.Seed(seed);
        for (int n : draws)
            RandomBelow(n);
        return RandomBelow(1000000) == after;
    }

    SpeechRequest request;
    bool said = false;
};

TEST_F(WarTalk, OnlySeatOnesComputerCharacterSpeaks)
{
    context.seats[1] = HeadlessSeat::Human;
    for (int kind : {1, 2, 3}) {
        EXPECT_TRUE(Choose(3, kind, true, 1, true, true, {})) << kind;
        EXPECT_FALSE(said) << kind;
    }
}

TEST_F(WarTalk, FixedRemarksTakeNoDraw)
{
    const struct {
        const char* name;
        int kind;
        i32 result;
        bool manyCards;
        int winner;
        bool war, close;
        int situation, alternative;
        double probability, importance;
    } kCases[] = {
        {"the computer won", 1, WAR_SEAT1_WON, false, -1, false, false, -1, GENERIC_I_WON, 0.5, 1.0},
        {"the human won", 1, WAR_SEAT0_WON, false, -1, false, false, -1, GENERIC_YOU_WON, 0.5, 1.0},
        {"drawn", 1, WAR_DRAWN, false, -1, false, false, -1, GENERIC_TIED_GAME, 0.5, 1.0},
        {"a first war", 2, 0, false, -1, false, false, WAR_TIME_FOR_WAR, -1, 0.5, 1.0},
        {"the computer wins a war", 3, 0, true, 1, true, false, WAR_I_WIN_WAR, CARD_SHARED_POSITIVE, 0.1, 1.0},
        {"the human wins a war", 3, 0, false, 0, true, true, WAR_YOU_WIN_WAR, CARD_SHARED_NEGATIVE, 0.1, 1.0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        R().result = c.result;
        EXPECT_TRUE(Choose(11, c.kind, c.manyCards, c.winner, c.war, c.close, {}));
        ASSERT_TRUE(said);
        EXPECT_EQ(request.seat, 1);
        EXPECT_EQ(request.situation, c.situation);
        EXPECT_EQ(request.alternative, c.alternative);
        EXPECT_DOUBLE_EQ(request.alternativeProbability, c.probability);
        EXPECT_DOUBLE_EQ(request.importance, c.importance);
    }
    // A battle neither close nor a war says nothing.
    EXPECT_TRUE(Choose(11, 3, false, 1, false, false, {}));
    EXPECT_FALSE(said);
}

TEST_F(WarTalk, AWarInsideAWarMayBeTheMultipleWarsRemark)
{
    std::set<int> situations;
    for (i32 seed = 1; seed <= 60; ++seed) {
        EXPECT_TRUE(Choose(seed, 2, true, -1, false, false, {2})) << seed;
        situations.insert(request.situation);
    }
    EXPECT_EQ(situations, (std::set<int>{WAR_TIME_FOR_WAR, WAR_MULTIPLE_WARS}));
}

// A close battle: a one-in-ten remark on a big lead of seat 1's or seat 0's stock when the
// computer won it, else a good-for-me or bad-for-me remark by a coin.
TEST_F(WarTalk, ACloseBattleRemarksOnTheLeadOrOnTheLuck)
{
    const struct {
        const char* name;
        int winner;
        int stock1;  // cards in seat 1's stock, seat 0 the rest of the 52
        std::set<int> situations, alternatives;
    } kCases[] = {
        {"the human won", 0, 26, {-1}, {GENERIC_BAD_FOR_ME, CARD_SHARED_NEGATIVE}},
        {"the computer won, no lead", 1, 26, {-1}, {GENERIC_GOOD_FOR_ME, CARD_SHARED_POSITIVE}},
        {"the computer won and leads", 1, 40,
         {-1, GENERIC_I_AM_AHEAD, GENERIC_YOU_ARE_BEHIND}, {GENERIC_GOOD_FOR_ME, CARD_SHARED_POSITIVE, WAR_I_AM_WINNING}},
        {"the computer won and trails", 1, 10,
         {-1, GENERIC_YOU_ARE_AHEAD, GENERIC_I_AM_BEHIND}, {GENERIC_GOOD_FOR_ME, CARD_SHARED_POSITIVE, WAR_I_AM_WINNING}},
    };
    const std::vector<CardCode> deck = WarCards(
        "2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD AD "
        "2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH AH 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        R() = WarRecord{};
        for (int i = 0; i < 52; ++i) {
            const int seat = i < c.stock1 ? 1 : 0;
            R().seats[seat].piles[WAR_STOCK][seat == 1 ? i : i - c.stock1] = deck[static_cast<size_t>(i)];
        }
        std::set<int> situations, alternatives;
        for (i32 seed = 1; seed <= 300; ++seed) {
            // The draws: the first lead test, its coin when it holds, the second lead test, its
            // coin when it holds, and the luck coin when neither held.
            context.Seed(seed);
            std::vector<int> expected;
            const bool first = RandomBelow(10) == 0 && c.winner == 1 && c.stock1 > 35;
            expected.push_back(10);
            if (first) {
                RandomBelow(2);
                expected.push_back(2);
            }
            const bool second = RandomBelow(10) == 0 && c.winner == 1 && 52 - c.stock1 > 35;
            expected.push_back(10);
            if (second)
                expected.push_back(2);
            if (!first && !second)
                expected.push_back(2);
            EXPECT_TRUE(Choose(seed, 3, false, c.winner, false, true, expected)) << seed;
            ASSERT_TRUE(said);
            EXPECT_DOUBLE_EQ(request.importance, 0.5);
            situations.insert(request.situation);
            alternatives.insert(request.alternative);
        }
        EXPECT_EQ(situations, c.situations);
        EXPECT_EQ(alternatives, c.alternatives);
    }
}

} // namespace
